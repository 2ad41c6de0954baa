#pragma once
// A printer service that prints each document through QPrinter into a PDF
// file of its own, for machines without a printer and for tests that check
// what a real print run puts on paper.

#include <string>
#include <vector>

#include "platform/Services.h"

namespace lagwell::platform {

class PdfPrinterService : public PrinterService {
public:
    // Files go to the folder as print-1.pdf, print-2.pdf and on.
    explicit PdfPrinterService(std::string folder) : mFolder(std::move(folder)) {}

    void Print(const QTextDocument& document) override;

    // The files written so far, in printing order.
    const std::vector<std::string>& Files() const { return mFiles; }

private:
    std::string mFolder;
    std::vector<std::string> mFiles;
};

}  // namespace lagwell::platform

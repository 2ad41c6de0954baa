#pragma once
// A print dialog that answers at once with a PDF file, for tests that check
// what a real print run through QPrinter puts on paper: print-1.pdf,
// print-2.pdf and on in its folder, one file per job.

#include <QPageSize>

#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace lagwell::platform {

class PdfPrintDialog : public PrintDialogService {
public:
    explicit PdfPrintDialog(std::string folder) : Folder(std::move(folder)) {}

    bool Ask(QPrinter& printer, int sheets) override;

    // Where the next files go; a folder that does not exist makes the job
    // fail when it starts, as a printer that cannot be reached does.
    std::string Folder;
    // Every job from now on is cancelled.
    bool Cancel = false;
    // The paper of the next jobs; none keeps the printer's own.
    std::optional<QPageSize::PageSizeId> Paper;
    // The pages a user would type ("2-3", "1,3"); empty prints them all.
    std::string Pages;
    int Copies = 1;

    // The sheet count of every job asked for, cancelled ones included.
    std::vector<int> Requests;
    // The files of the jobs not cancelled, in order.
    const std::vector<std::string>& Files() const { return mFiles; }

private:
    std::vector<std::string> mFiles;
};

}  // namespace lagwell::platform

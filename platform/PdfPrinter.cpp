#include "platform/PdfPrinter.h"

#include <QPrinter>
#include <QTextDocument>

#include "platform/PlatformError.h"

namespace lagwell::platform {

void PdfPrinterService::Print(const QTextDocument& document) {
    const std::string path = mFolder + "/print-" + std::to_string(mFiles.size() + 1) + ".pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    if (!printer.isValid()) Raise(errPrinter);
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error) Raise(errPrinter);
    mFiles.push_back(path);
}

}  // namespace lagwell::platform

/*
 * Answers a print request without a window by pointing the printer at a numbered PDF file and
 * copying the preset options onto it.
 */
#include "platform/PdfPrinter.h"

#include <QPageRanges>
#include <QPrinter>

namespace lagwell::platform {

bool PdfPrintDialog::Ask(QPrinter& printer, int sheets) {
    Requests.push_back(sheets);
    if (Cancel) return false;
    // Cancelled jobs use no number: after two files and one cancel the next is print-3.pdf.
    const std::string path = Folder + "/print-" + std::to_string(mFiles.size() + 1) + ".pdf";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    if (Paper) printer.setPageSize(QPageSize(*Paper));
    if (!Pages.empty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(QString::fromStdString(Pages)));
    }
    printer.setCopyCount(Copies);
    mFiles.push_back(path);
    return true;
}

}  // namespace lagwell::platform

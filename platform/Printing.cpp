/*
 * Runs one print job from start to finish. PrintSheets sets the margins, lets the dialog service
 * adjust the printer, works out the order of sheets from the answer, and then lays out, scales and
 * draws them one by one. Layout and scale depend on the printer's resolution and paper, so both
 * are computed only after the dialog has answered. A failed job leaves as an EngineError, a
 * cancelled one as false.
 */
#include "platform/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <string>

#include "model/EngineError.h"
#include "platform/PageLayout.h"
#include "platform/PlatformError.h"
#include "platform/Services.h"

namespace lagwell::platform {

namespace {

[[noreturn]] void Fail(const QPrinter& printer, const char* what) {
    std::string reason;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        reason = "The file " + printer.outputFileName().toStdString() + " " + what + ".";
    } else {
        reason = "The printer \"" + printer.printerName().toStdString() + "\" " + what + ".";
    }
    throw EngineError(errPrinter, reason);
}

// The sheet laid out for the printer's resolution, without wrapping and
// without the document's own margin.
std::unique_ptr<QTextDocument> LaidOut(const QTextDocument& sheet, QPrinter& printer) {
    // The clone takes the print font and device, so the caller's document keeps its own layout.
    std::unique_ptr<QTextDocument> copy(sheet.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    QFont font(kPageFontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(kPageFontPoints);
    copy->setDefaultFont(font);
    copy->setDocumentMargin(0);
    copy->setTextWidth(-1);
    return copy;
}

double ScaleOf(const QTextDocument& laidOut, const QPrinter& printer) {
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = laidOut.idealWidth();
    const double height = laidOut.size().height();
    // The tighter direction wins and nothing is enlarged: 1000 by 2000 on an area of 800 by 1800
    // gives 0.8 and 0.9, so 0.8.
    double scale = 1.0;
    if (width > area.width()) scale = std::min(scale, area.width() / width);
    if (height > area.height()) scale = std::min(scale, area.height() / height);
    return scale;
}

// The sheets to print, 0-based, in printing order: the pages the user chose
// ("2-3", "1,4"), in as many copies as the printer does not make itself.
std::vector<int> SheetOrder(const QPrinter& printer, int count) {
    const QPageRanges ranges = printer.pageRanges();
    std::vector<int> chosen;
    for (int i = 1; i <= count; ++i)
        if (printer.printRange() != QPrinter::PageRange || ranges.isEmpty() || ranges.contains(i))
            chosen.push_back(i - 1);
    // A printer that makes copies itself gets one pass; otherwise the copies are drawn here, at
    // least one.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    std::vector<int> order;
    // For sheets 0 and 1 in two copies, the collated order is 0, 1, 0, 1 and the other 0, 0, 1, 1.
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c) order.insert(order.end(), chosen.begin(), chosen.end());
    } else {
        for (const int i : chosen) order.insert(order.end(), static_cast<size_t>(copies), i);
    }
    return order;
}

}  // namespace

double SheetScale(const QTextDocument& sheet, QPrinter& printer) { return ScaleOf(*LaidOut(sheet, printer), printer); }

bool PrintSheets(const std::vector<const QTextDocument*>& sheets) {
    if (sheets.empty()) return true;
    const int count = static_cast<int>(sheets.size());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(kPageMarginPoints, kPageMarginPoints, kPageMarginPoints, kPageMarginPoints),
                           QPageLayout::Point);
    printer.setFromTo(1, count);
    printer.setPrintRange(QPrinter::AllPages);
    if (!Services::PrintDialogs().Ask(printer, count)) return false;

    const std::vector<int> order = SheetOrder(printer, count);
    if (order.empty()) return true;
    QPainter painter;
    if (!painter.begin(&printer)) Fail(printer, "could not be opened for printing");
    for (size_t k = 0; k < order.size(); ++k) {
        // The painter's begin has already opened the first page, so a new one is needed only from
        // the second sheet on.
        if (k > 0 && !printer.newPage()) Fail(printer, "did not take the next sheet");
        const std::unique_ptr<QTextDocument> sheet = LaidOut(*sheets[static_cast<size_t>(order[k])], printer);
        const double scale = ScaleOf(*sheet, printer);
        // Undone after each sheet, or the scales would multiply: two sheets at 0.8 would draw the
        // second at 0.64.
        painter.save();
        painter.scale(scale, scale);
        sheet->drawContents(&painter);
        painter.restore();
    }
    // Ending the painter closes the job, so the state is read after it.
    if (!painter.end() || printer.printerState() == QPrinter::Error) Fail(printer, "reported an error");
    return true;
}

}  // namespace lagwell::platform

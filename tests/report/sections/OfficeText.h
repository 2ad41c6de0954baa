#pragma once
// What a word processor makes of a report: LibreOffice converts the file to
// PDF and pdftotext reads the text back. Empty when either is missing, so
// the tests that need them skip.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <string>
#include <vector>

#include "report/ReportPages.h"
#include "tests/support/PdfText.h"

namespace lagwell::test {

inline bool HaveOffice() {
    return !QStandardPaths::findExecutable("soffice").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// Converts the rich-text file with LibreOffice into a PDF in `work`; the
// PDF's path, or an empty text when the conversion fails.
inline QString OfficePdf(const std::string& rtfPath, const QTemporaryDir& work) {
    const QString profile = QUrl::fromLocalFile(work.filePath("profile")).toString();
    QProcess convert;
    convert.start("soffice", {"-env:UserInstallation=" + profile, "--headless", "--norestore", "--convert-to", "pdf",
                              "--outdir", work.path(), QString::fromStdString(rtfPath)});
    if (!convert.waitForFinished(180000) || convert.exitCode() != 0) return {};
    return work.filePath(QFileInfo(QString::fromStdString(rtfPath)).completeBaseName() + ".pdf");
}

// The PDF text of the rich-text file as LibreOffice lays it out; an empty
// text when the conversion fails.
inline std::string OfficeText(const std::string& rtfPath) {
    QTemporaryDir work;
    const QString pdf = OfficePdf(rtfPath, work);
    if (pdf.isEmpty()) return {};
    QProcess read;
    read.start("pdftotext", {"-layout", pdf, "-"});
    if (!read.waitForFinished(60000)) return {};
    return read.readAllStandardOutput().toStdString();
}

// The sheets of the rich-text file as LibreOffice lays it out (PdfSheets).
inline std::vector<std::string> OfficeSheets(const std::string& rtfPath) {
    QTemporaryDir work;
    const QString pdf = OfficePdf(rtfPath, work);
    if (pdf.isEmpty()) return {};
    return PdfSheets(pdf.toStdString());
}

// What the sheets of a report should hold: the squeezed lines of each page
// of its plain text, the page's separator line too when `withSeparators`
// (a word processor shows them, print leaves them out).
inline std::vector<std::string> ExpectedSheets(const std::string& plain, bool withSeparators) {
    std::vector<std::string> sheets;
    for (const ReportPiece& piece : ReportPieces(plain)) {
        std::string sheet = SqueezedLines(plain.substr(piece.Start, piece.Length));
        if (withSeparators) sheet += (sheet.empty() ? "" : "\n") + std::string(kSeparatorLength, '-');
        if (!sheet.empty()) sheets.push_back(sheet);
    }
    return sheets;
}

}  // namespace lagwell::test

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

namespace lagwell::test {

inline bool HaveOffice() {
    return !QStandardPaths::findExecutable("soffice").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// The PDF text of the rich-text file as LibreOffice lays it out; an empty
// text when the conversion fails.
inline std::string OfficeText(const std::string& rtfPath) {
    QTemporaryDir work;
    const QString profile = QUrl::fromLocalFile(work.filePath("profile")).toString();
    QProcess convert;
    convert.start("soffice", {"-env:UserInstallation=" + profile, "--headless", "--norestore", "--convert-to", "pdf",
                              "--outdir", work.path(), QString::fromStdString(rtfPath)});
    if (!convert.waitForFinished(180000) || convert.exitCode() != 0) return {};
    const QString pdf = work.filePath(QFileInfo(QString::fromStdString(rtfPath)).completeBaseName() + ".pdf");
    QProcess read;
    read.start("pdftotext", {"-layout", pdf, "-"});
    if (!read.waitForFinished(60000)) return {};
    return read.readAllStandardOutput().toStdString();
}

}  // namespace lagwell::test

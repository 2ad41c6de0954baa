#pragma once
// What is on the sheets of a PDF file, as pdftotext reads them: one text per
// sheet, each line with its blanks run together and trimmed, empty lines
// left out. Empty when pdftotext is missing, so the tests that need it skip.

#include <QProcess>
#include <QStandardPaths>

#include <string>
#include <vector>

namespace lagwell::test {

inline bool HavePdfText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// The line with its blanks run together and trimmed.
inline std::string Squeezed(const std::string& line) {
    std::string out;
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The text's lines squeezed, empty ones left out, joined by LF.
inline std::string SqueezedLines(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Squeezed(text.substr(start, end - start));
        if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
        start = end + 1;
    }
    return out;
}

inline std::vector<std::string> PdfSheets(const std::string& pdf) {
    QProcess read;
    read.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    if (!read.waitForFinished(60000)) return {};
    const std::string text = read.readAllStandardOutput().toStdString();
    std::vector<std::string> sheets;
    size_t start = 0;
    for (size_t end = text.find('\f'); end != std::string::npos; end = text.find('\f', start)) {
        sheets.push_back(SqueezedLines(text.substr(start, end - start)));
        start = end + 1;
    }
    return sheets;
}

}  // namespace lagwell::test

#include "report/ReportPages.h"

#include <algorithm>
#include <cctype>

#include "platform/RichText.h"

namespace lagwell {

namespace {

bool IsSeparatorAt(const std::string& text, size_t at) {
    if (at > 0 && text[at - 1] != '\n') return false;
    if (text.compare(at, kSeparatorLength, std::string(kSeparatorLength, '-')) != 0) return false;
    const size_t end = at + kSeparatorLength;
    return end == text.size() || text.compare(end, 2, "\r\n") == 0;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whether the control word `word` (with its backslash) stands at `at`, not
// as the start of a longer word (\par, not \pard) and not as escaped text.
bool ControlWordAt(const std::string& rtf, size_t at, const std::string& word) {
    if (rtf.compare(at, word.size(), word) != 0) return false;
    const size_t end = at + word.size();
    if (end < rtf.size() &&
        (IsLetter(rtf[end]) || rtf[end] == '-' || std::isdigit(static_cast<unsigned char>(rtf[end]))))
        return false;
    size_t backslashes = 0;
    for (size_t i = at; i > 0 && rtf[i - 1] == '\\'; --i) ++backslashes;
    return backslashes % 2 == 0;
}

// Whether a line of the text starts at `at`: only a paragraph end (and the
// blanks and line breaks of the source) before it.
bool StartsLine(const std::string& rtf, size_t at) {
    size_t i = at;
    while (i > 0 && (rtf[i - 1] == '\r' || rtf[i - 1] == '\n')) --i;
    if (i > 0 && rtf[i - 1] == ' ') --i;
    for (const char* word : {"\\par", "\\page"}) {
        const size_t n = std::char_traits<char>::length(word);
        if (i >= n && ControlWordAt(rtf, i - n, word)) return true;
    }
    return false;
}

// Whether anything but the document's closing braces follows `at`.
bool TextFollows(const std::string& rtf, size_t at) {
    for (size_t i = at; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c != '}' && c != ' ' && c != '\r' && c != '\n') return true;
    }
    return false;
}

}  // namespace

std::vector<ReportPiece> ReportPieces(const std::string& text) {
    std::vector<ReportPiece> pieces;
    const std::string hyphens(kSeparatorLength, '-');
    size_t start = 0;
    for (size_t at = text.find(hyphens, start); at != std::string::npos; at = text.find(hyphens, at + 1)) {
        if (!IsSeparatorAt(text, at)) continue;
        pieces.push_back({static_cast<int32_t>(start), static_cast<int32_t>(at - start)});
        start = std::min(text.size(), at + kSeparatorLength + 2);
        at = start - 1;
        if (start >= text.size()) break;
    }
    return pieces;
}

std::string PageBreaksAtSeparators(const std::string& rtf) {
    const std::string hyphens(kSeparatorLength, '-');
    std::string out;
    out.reserve(rtf.size() + 64);
    size_t copied = 0;
    for (size_t at = rtf.find(hyphens); at != std::string::npos; at = rtf.find(hyphens, at + 1)) {
        const size_t end = at + kSeparatorLength;
        const bool whole = (at == 0 || rtf[at - 1] != '-') && (end == rtf.size() || rtf[end] != '-');
        if (!whole || !StartsLine(rtf, at) || !ControlWordAt(rtf, end, "\\par")) {
            // Past the rest of a longer run of hyphens.
            while (at + 1 < rtf.size() && rtf[at + 1] == '-') ++at;
            continue;
        }
        if (!TextFollows(rtf, end + 4)) break;
        out.append(rtf, copied, end - copied);
        out += "\\page";
        copied = end + 4;
        at = copied - 1;
    }
    out.append(rtf, copied, std::string::npos);
    return out;
}

void BreakPagesAtSeparators(platform::RichText& report) {
    const std::string source = report.TextRTF();
    const std::string paged = PageBreaksAtSeparators(source);
    if (paged != source) report.SetTextRTF(paged);
}

}  // namespace lagwell

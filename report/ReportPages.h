#pragma once
// The pages of a report text: a line of exactly 65 hyphens ends each page.
// The viewer prints the text before each such line on a sheet of its own;
// the saved report breaks the page after each one, so a word processor shows
// the same pages.

#include <cstdint>
#include <string>
#include <vector>

namespace lagwell {

namespace platform {
class RichText;
}

inline constexpr int kSeparatorLength = 65;

struct ReportPiece {
    int32_t Start = 0;   // in the bytes of the plain text, a line break two
    int32_t Length = 0;  // up to the separator line
};

// The printed pieces of a plain text (CR LF line breaks), in order: the text
// before each separator line, nothing after the last one. A separator line
// is a whole line of exactly 65 hyphens, also as the text's very end.
std::vector<ReportPiece> ReportPieces(const std::string& text);

// The RTF source with a page break in place of the paragraph end of every
// separator line that more text follows; the plain text stays as it was
// (the reader takes \page as a line break, as it takes \par).
std::string PageBreaksAtSeparators(const std::string& rtf);

// The same for the content itself.
void BreakPagesAtSeparators(platform::RichText& report);

}  // namespace lagwell

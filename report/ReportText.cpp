/*
 * Lays out report text by character count instead of byte count, so a multi-byte character such as
 * the degree sign takes one column. Centering, right alignment and wrapping build on TextLength
 * and Blanks, which turn a wanted width into padding. FillHeaderLines puts centred values into a
 * box that already holds its template. The date and failure-message helpers are independent of the
 * layout, and nothing is remembered between calls.
 */
#include "report/ReportText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>

#include "model/EngineError.h"
#include "platform/RichText.h"

namespace lagwell {

int TextLength(const std::string& text) {
    int n = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so the two bytes of a degree
    // sign count once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// nearbyint follows the current rounding mode, which is half-to-even unless the program changes
// it.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string Blanks(int count) { return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string(); }

int CenteringBlanks(const std::string& value) {
    const int n = RoundHalfEven((kReportColumns - TextLength(value)) / 2.0);
    return n > 0 ? n : 0;
}

std::string Centered(const std::string& value) { return Blanks(CenteringBlanks(value)) + value; }

namespace {

// The first `count` characters of a UTF-8 text, in bytes.
size_t BytesOf(const std::string& text, int count) {
    size_t at = 0;
    for (int n = 0; at < text.size(); ++at) {
        // Stops at the lead byte of the character after the last wanted one, so a cut never splits
        // a character; a shorter text gives its whole size.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && n++ == count) break;
    }
    return at;
}

}  // namespace

std::vector<std::string> WrappedLines(int column, const std::string& lead, const std::string& text) {
    const int indent = column + TextLength(lead);
    // At least 1, or the cutting loop below would make no progress when the lead fills the line.
    const int room = std::max(1, kReportColumns - indent);
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        lines.push_back((lines.empty() ? lead : Blanks(indent)) + line);
        line.clear();
    };
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (!line.empty() && TextLength(line) + 1 + TextLength(word) > room) flush();
        while (TextLength(word) > room) {
            if (!line.empty()) flush();
            const size_t cut = BytesOf(word, room);
            line = word.substr(0, cut);
            word.erase(0, cut);
            flush();
        }
        if (word.empty()) continue;
        line += (line.empty() ? "" : " ") + word;
    }
    // An empty text still gives one line, the lead alone.
    if (!line.empty() || lines.empty()) flush();
    return lines;
}

std::string RightAligned(const std::string& text, int width, int floor) {
    const int n = width - TextLength(text);
    return Blanks(n < floor ? floor : n) + text;
}

std::string ReportDate(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

std::string ReportDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ReportDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void FillHeaderLines(platform::RichText& box, const std::string& companyName, const std::string& address,
                     const std::string& cityStateZip, const std::string& phoneNumber) {
    box.ReplaceTag("<CompanyName/>", Centered(companyName));
    box.ReplaceTag("<Address/>", Centered(address));
    box.ReplaceTag("<CityStateZip/>", Centered(cityStateZip));
    box.ReplaceTag("<PhoneNumber/>", Centered(phoneNumber));
}

std::string FailureMessage(const std::string& lead, const std::exception& failure) {
    if (const auto* engine = dynamic_cast<const EngineError*>(&failure)) return lead + engine->Text();
    return lead + std::to_string(static_cast<int>(errInvalidCall)) + ": " + failure.what();
}

}  // namespace lagwell

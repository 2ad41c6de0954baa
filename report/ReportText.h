#pragma once
// The text forms every report shares: header lines centred in 80 columns,
// space-padded cells, rounding of blank counts, the report date, and filling
// a template's header lines. Padding never fails a report: a text wider than
// its cell or line gets no blanks and stands as it is.

#include <exception>
#include <string>
#include <vector>

namespace lagwell {

namespace platform {
class RichText;
}

inline constexpr int kReportColumns = 80;

// Characters of a UTF-8 text (the degree sign is one).
int TextLength(const std::string& text);

// Nearest whole number, halves to the even one (2.5 gives 2, -0.5 gives 0).
int RoundHalfEven(double value);

// `count` blanks; none for a count of 0 or less.
std::string Blanks(int count);

// The blanks before a header value: (80 - length) / 2, halves to even,
// never negative (15 characters give 32, 13 and 11 give 34, none give 40).
int CenteringBlanks(const std::string& value);
std::string Centered(const std::string& value);

// A cell of `width`: blanks, then the text. A text wider than the cell gets
// `floor` blanks (none unless the writer gives its cell a floor).
std::string RightAligned(const std::string& text, int width, int floor = 0);

// A text that starts at `column` with `lead`, in lines that end by column
// 80, broken at blanks: the first line is the lead and what fits after it,
// every further line is indented under the text after the lead (counted from
// the line's start). A word longer than the room is cut.
std::vector<std::string> WrappedLines(int column, const std::string& lead, const std::string& text);

// "mm/dd/yyyy".
std::string ReportDate(int year, int month, int day);
// Today's date, local time.
std::string ReportDate();

// The four header lines every report but the disclaimer starts with,
// replaced in this order by the centred values.
void FillHeaderLines(platform::RichText& box, const std::string& companyName, const std::string& address,
                     const std::string& cityStateZip, const std::string& phoneNumber);

// The message a writer shows for a failure: its lead text, then
// "number: description".
std::string FailureMessage(const std::string& lead, const std::exception& failure);

}  // namespace lagwell

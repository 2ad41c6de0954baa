// The text forms the reports share: centred header lines, cells, number
// forms, the report date, and the shipped templates' shape.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/NumberText.h"
#include "platform/PageLayout.h"
#include "platform/RichText.h"
#include "report/ReportText.h"

using namespace lagwell;

TEST(ReportText, HeaderLinesAreCentredInEightyColumnsAndNeverFail) {
    struct Case {
        int length;
        int blanks;
    };
    // The count is half of what 80 columns leave over, with halves going to the even number, and
    // never below zero. Length 15 leaves 65, so 32.5 becomes 32, while 13 leaves 67 and 33.5
    // becomes 34. Length 81 gives -0.5 and 120 gives -20, and both must end as 0 so that a long
    // line is returned whole.
    const Case cases[] = {{15, 32}, {13, 34}, {11, 34}, {0, 40}, {81, 0}, {82, 0}, {120, 0}};
    for (const Case& c : cases) {
        const std::string value(static_cast<size_t>(c.length), 'x');
        EXPECT_EQ(CenteringBlanks(value), c.blanks) << c.length;
        EXPECT_EQ(Centered(value), std::string(static_cast<size_t>(c.blanks), ' ') + value) << c.length;
    }
    // Characters, not bytes: "°C Ltd" is six.
    EXPECT_EQ(CenteringBlanks("\xC2\xB0"
                              "C Ltd"),
              37);
}

TEST(ReportText, CellsAreRightAlignedWithTheirFloors) {
    struct Case {
        const char* text;
        int width;
        // The fewest blanks put before the text, even when the text already fills the cell.
        int floor;
        const char* cell;
    };
    // Blanks are the width less the characters, but at least the floor. Nine digits in a cell of 8
    // get no blank with floor 0 and one with floor 1, which keeps them apart from the column
    // before. The degree sign counts as one character though it is two bytes, so the last text is
    // five wide and gets three blanks.
    const Case cases[] = {
        {"700", 8, 0, "     700"},
        {"12345678", 8, 0, "12345678"},
        {"123456789", 8, 0, "123456789"},  // wider than the cell: stands as it is
        {"123456789", 8, 1, " 123456789"},
        {"CO2 Reduction", 18, 0, "     CO2 Reduction"},
        {"Particulates Reduction", 18, 0, "Particulates Reduction"},
        {"1.5", 16, 0, "             1.5"},
        {"75 \xC2\xB0"
         "F",
         8, 0,
         "   75 \xC2\xB0"
         "F"},
    };
    for (const Case& c : cases) EXPECT_EQ(RightAligned(c.text, c.width, c.floor), c.cell) << c.text;
}

TEST(ReportText, NumberFormsOfTheReports) {
    struct Case {
        double value;
        const char* pattern;  // empty: the general number form
        const char* text;
    };
    // Patterns round halves away from zero: 2.5 becomes 3 and -2.5 becomes -3, unlike the blank
    // counts in the next test. These halves are exact in binary, so the cases really test the tie.
    // A # prints nothing where there is no digit.
    const Case cases[] = {
        {0.125, "0.00", "0.13"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1.25, "#####0.0", "1.3"},
        {700, "#######0", "700"},
        {12.3, "####0.00", "12.30"},
        {75, "", "75"},
        {0.9, "", "0.9"},
        {1.125, "", "1.125"},
        {1e-5, "", "1E-05"},
        {12500000, "", "1.25E+07"},
        {-3.5, "", "-3.5"},
    };
    for (const Case& c : cases) {
        // The general form takes a float, so 0.9 arrives slightly off and must still print as 0.9.
        const std::string text =
            *c.pattern ? FormatNumber(c.value, c.pattern) : NumberText(static_cast<float>(c.value));
        EXPECT_EQ(text, c.text) << c.value << " " << c.pattern;
    }
}

TEST(ReportText, BlankCountsRoundHalvesToEven) {
    // 2.5 goes down to 2 and 3.5 up to 4, since both are the even neighbour.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {4.889, 5}, {14.667, 15}, {-1.11, -1}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    // A negative count must give an empty string; converted to size_t it would ask for an enormous
    // one.
    EXPECT_EQ(Blanks(-3), "");
    EXPECT_EQ(ReportDate(2026, 3, 7), "03/07/2026");
    // Today's date changes from run to run, so only its length is checked.
    EXPECT_EQ(ReportDate().size(), 10u);
}

TEST(ReportText, HeaderLinesAreFilledEscaped) {
    platform::RichText box;
    box.SetTextRTF("{\\rtf1 <CompanyName/>\\par <Address/>\\par <CityStateZip/>\\par <PhoneNumber/>\\par}");
    // Braces and backslashes are RTF syntax. Put in raw, {East} would read as a group and \jobs as
    // a control word, and both would be lost from the text.
    FillHeaderLines(box, "North {East}", "C:\\jobs", "", std::string(90, 'p'));
    // Blanks are counted on the value as read, not on its escaped form: "C:\jobs" has 7
    // characters, so 36.5 becomes 36. An empty value still gets its 40 blanks, and 90 characters
    // get none.
    EXPECT_EQ(box.Text(), std::string(34, ' ') + "North {East}\r\n" + std::string(36, ' ') + "C:\\jobs\r\n" +
                              std::string(40, ' ') + "\r\n" + std::string(90, 'p') + "\r\n");
}

// Every shipped template reads as rich text, is laid out on the report
// page, ends its text with a line break and every page with exactly 65
// hyphens, and fits 80 columns where it holds no tag.
TEST(ReportTemplates, EveryPageEndsWithTheSeparator) {
    const char* names[] = {"CoverTemplate.rtf",         "GeneralEconomicTemplate.rtf",
                           "EconomicTemplate.rtf",      "EconomicEngineerTemplate.rtf",
                           "EnvironmentalTemplate.rtf", "EnvironmentalEngineerTemplate.rtf",
                           "DisclaimerTemplate.rtf",    "TableTemplate.rtf",
                           "ShortReportTemplate.rtf"};
    for (const char* name : names) {
        platform::RichText text;
        text.LoadFile((std::filesystem::path(LAGWELL_SOURCE_DIR) / "data" / name).string());
        EXPECT_NE(text.TextRTF().find(platform::kRtfPageSettings), std::string::npos) << name;
        const std::string plain = text.Text();
        const std::string separator = std::string(65, '-') + "\r\n";
        // The subtraction in the next check would wrap around for a shorter text. A failure here
        // leaves the whole test, so the templates after it are not looked at.
        ASSERT_GE(plain.size(), separator.size()) << name;
        EXPECT_EQ(plain.substr(plain.size() - separator.size()), separator) << name;
        size_t start = 0;
        for (size_t end = plain.find("\r\n"); end != std::string::npos; end = plain.find("\r\n", start)) {
            const std::string line = plain.substr(start, end - start);
            // A line with a tag is exempt, because its length changes once the tag is filled.
            if (line.find('<') == std::string::npos) EXPECT_LE(TextLength(line), 80) << name << ": " << line;
            // Five hyphens in a row mark a line as meant for a separator, so one with 64 or 66
            // hyphens fails here.
            if (line.find("-----") != std::string::npos) EXPECT_EQ(line, std::string(65, '-')) << name;
            // Steps over both characters of the break; starting at the break itself would find it
            // again without end.
            start = end + 2;
        }
    }
}

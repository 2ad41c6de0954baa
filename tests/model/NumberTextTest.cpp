#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "model/EngineError.h"
#include "model/NumberText.h"

using namespace lagwell;

TEST(NumberText, ShortestTextOfTheSingle) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {0.9f, "0.9"},
        {1.125f, "1.125"},
        {1.0f / 3.0f, "0.3333333"},
        {350.0f, "350"},
        {80.0f, "80"},
        {1031.5f, "1031.5"},
        {535.123456f, "535.1235"},
        {-75.5f, "-75.5"},
        {-1.0f / 3.0f, "-0.3333333"},
        {3600000.0f, "3600000"},
        {9999999.0f, "9999999"},
        // Exponent form from ten million up, decided after rounding.
        {9999999.5f, "1E+07"},
        {1e7f, "1E+07"},
        {12500000.0f, "1.25E+07"},
        {37290000.0f, "3.729E+07"},
        {38440000.0f, "3.844E+07"},
        {-38440000.0f, "-3.844E+07"},
        {123456789.0f, "1.234568E+08"},
        {FLT_MAX, "3.402823E+38"},
        // ... and below 1E-04.
        {0.0001f, "0.0001"},
        {0.000123456f, "0.000123456"},
        {0.00001f, "1E-05"},
        {-0.0000123f, "-1.23E-05"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        // Seven digits, the exact half rounding away from zero.
        {1234567.5f, "1234568"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
}

TEST(NumberText, SevenDigitsWhenNoShorterTextReadsBack) {
    // 1.234 rounded by a single step lands one single above 1.234f.
    float above = std::nextafter(1.234f, 2.0f);
    EXPECT_EQ(NumberText(above), "1.234");
    EXPECT_EQ(NumberText(std::nextafter(0.1f, 1.0f)), "0.1");
}

TEST(FormatNumber, FixedPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {3.14159, "0", "3"},
        {3.14159, "0.0", "3.1"},
        {3.14159, "0.00", "3.14"},
        {3.14159, "0.000", "3.142"},
        {0.25, "0.0", "0.3"},
        {9.96, "0.0", "10.0"},
        {0.06, "0.0", "0.1"},
        {0.04, "0.0", "0.0"},
        {0.0, "0.00", "0.00"},
        {1234567.891, "0.00", "1234567.89"},
        {38443612, "0", "38443612"},
        {1e20, "0", "100000000000000000000"},
        {-3.14159, "0.0", "-3.1"},
        // Rounding to zero leaves no minus sign.
        {-0.04, "0.0", "0.0"},
        {-0.4, "0", "0"},
        // The '#' positions add nothing; the reports pad the text themselves.
        {3.14159, "#####0.0", "3.1"},
        {12.5, "#######0", "13"},
        {0.5, "#####0", "1"},
        {0.25, "####0.00", "0.25"},
        {-0.75, "#####0.0", "-0.8"},
        {123456789.4, "#######0", "123456789"},
        // Whole number with thousands separators, empty below a half.
        {38440, "#,###", "38,440"},
        {1234567, "#,###", "1,234,567"},
        {999.5, "#,###", "1,000"},
        {100, "#,###", "100"},
        {0.5, "#,###", "1"},
        {0.4, "#,###", ""},
        {0, "#,###", ""},
        {-1234, "#,###", "-1,234"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(FormatNumber, HalvesRoundAwayFromZeroOnTheExactValue) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {3.5, "0", "4"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1234.5, "0", "1235"},
        // 0.15f is 0.150000006, above the half; the double 0.15 is below it.
        {0.15f, "0.0", "0.2"},
        {0.15, "0.0", "0.1"},
        // 1.005 is 1.00499999999999989 as a double.
        {1.005, "0.00", "1.00"},
        {0.0625, "0.000", "0.063"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(FormatNumber, Scientific) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {38443612, "3.84E+07"},
        {38300000, "3.83E+07"},
        {123000, "1.23E+05"},
        {1, "1.00E+00"},
        {0, "0.00E+00"},
        {-0.000123456, "-1.23E-04"},
        {9995, "1.00E+04"},  // the exact half carries into the
                             // exponent
        {1.5e100, "1.50E+100"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, "scientific"), c.text) << c.value;
}

TEST(FormatNumber, FaultsAreErrorsNotTexts) {
    auto expectError = [](auto&& call, int32_t number) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Number, number);
        }
    };
    double nan = std::numeric_limits<double>::quiet_NaN();
    double inf = std::numeric_limits<double>::infinity();
    expectError([&] { FormatNumber(nan, "0.0"); }, errInvalidCall);
    expectError([&] { FormatNumber(inf, "scientific"); }, errOverflow);
    expectError([&] { NumberText(static_cast<float>(inf)); }, errOverflow);
    expectError([] { FormatNumber(1.0, "0.0 %"); }, errInvalidCall);
    expectError([] { FormatNumber(1.0, ""); }, errInvalidCall);
}

TEST(ParseNumber, AcceptsTypedNumbers) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0", 0},           {"12", 12},
        {"007", 7},         {" 12 ", 12},
        {"\t-3.5\t", -3.5}, {"+4", 4},
        {".5", 0.5},        {"5.", 5},
        {"-.5", -0.5},      {"1e3", 1000},
        {"1E+03", 1000},    {"2.5e-3", 0.0025},
        {"38,440", 38440},  {"1,234,567.5", 1234567.5},
        {"-1,000", -1000},  {"1e-400", 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_TRUE(TryParseNumber(c.text, v)) << '"' << c.text << '"';
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
        EXPECT_TRUE(IsNumber(c.text)) << '"' << c.text << '"';
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, RejectsEverythingElse) {
    for (const char* text : {"",     " ",        ".",        "abc",   "1,5",    "1e",   "1e+",   "e5",   "+",
                             "-",    "--1",      "+-1",      "1 2",   "12abc",  "1..2", "1.2.3", "1,",   ",100",
                             "1,00", "1,000,00", "1000,000", "1e400", "-1e400", "inf",  "nan",   "0x10", "1.5%"}) {
        double v = 0;
        EXPECT_FALSE(TryParseNumber(text, v)) << '"' << text << '"';
        EXPECT_FALSE(IsNumber(text)) << '"' << text << '"';
        EXPECT_EQ(ParseNumber(text), 0.0) << '"' << text << '"';
    }
}

TEST(NumberTexts, TheMachinesLocaleChangesNothing) {
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no comma-decimal locale on this machine";
    std::locale previous = std::locale::global(std::locale(chosen));
    std::setlocale(LC_ALL, chosen);

    EXPECT_EQ(NumberText(1031.5f), "1031.5");
    EXPECT_EQ(NumberText(38440000.0f), "3.844E+07");
    EXPECT_EQ(FormatNumber(1234.25, "0.0"), "1234.3");
    EXPECT_EQ(FormatNumber(38440, "#,###"), "38,440");
    EXPECT_EQ(FormatNumber(38443612, "scientific"), "3.84E+07");
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_EQ(ParseNumber("38,440"), 38440);
    EXPECT_FALSE(IsNumber("1,5"));

    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
}

// Nominal sizes such as 3/8 in are sold by those digits; one decimal would
// label them 0.4.
TEST(NumberText, InchThicknessKeepsTheLibraryDigits) {
    struct Case {
        float inches;
        const char* text;
    };
    const Case cases[] = {{0.375f, "0.375"}, {0.75f, "0.75"}, {1.0f, "1.0"},   {1.5f, "1.5"},
                          {0.0f, "0.0"},     {2.25f, "2.25"}, {12.0f, "12.0"}, {1.0625f, "1.063"}};
    for (const auto& c : cases) EXPECT_EQ(InchThicknessText(c.inches), c.text) << c.inches;
}

TEST(NumberText, PriceKeepsItsDigitsAndShowsCents) {
    struct Case {
        float price;
        const char* text;
    };
    const Case cases[] = {{0.081f, "0.081"}, {5.0f, "5.00"}, {2.5f, "2.50"},
                          {10.56f, "10.56"}, {0.0f, "0.00"}, {2.85262f, "2.85262"}};
    for (const auto& c : cases) EXPECT_EQ(PriceText(c.price), c.text) << c.price;
}

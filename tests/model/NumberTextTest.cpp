/*
 * Checks the code that turns numbers into text and typed text back into numbers. NumberText gives
 * the short text of a single, FormatNumber applies a pattern to a double, and TryParseNumber,
 * IsNumber and ParseNumber are run on the same inputs so that their answers must agree. Most tests
 * walk a table of literal cases; one compares thousands of generated values with a slow reference
 * built on the exact decimal expansion. The locale test changes state of the whole process and has
 * to put it back for the tests that run after it.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>

#include "model/EngineError.h"
#include "model/NumberText.h"

using namespace lagwell;

// The text is the shortest one that reads back as the same single, capped at seven significant
// digits. The smallest denormal therefore shows as 1E-45 and not 1.401298E-45, because one digit
// already identifies it, while a third stops at 0.3333333. Negative zero loses its sign.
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

// Neighbouring singles can share a text. Near 1.234 they lie about 0.00000012 apart, which the
// seventh digit cannot show, so the neighbour rounds to 1.234000 and the trailing zeros go. A
// caller cannot count on NumberText to tell any two singles apart.
TEST(NumberText, SevenDigitsWhenNoShorterTextReadsBack) {
    // 1.234 rounded by a single step lands one single above 1.234f.
    float above = std::nextafter(1.234f, 2.0f);
    EXPECT_EQ(NumberText(above), "1.234");
    EXPECT_EQ(NumberText(std::nextafter(0.1f, 1.0f)), "0.1");
}

// The zeros after the point set the number of decimals, and rounding comes before the text is laid
// out: 9.96 with one decimal carries into a new digit and gives 10.0, and 999.5 becomes 1000
// before the separator goes in. The grouped pattern yields an empty string, not 0, when the value
// rounds to zero.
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
        // A double, so that 0.15f widens unchanged and keeps its single-precision error. With a
        // float field the two 0.15 rows would hold the same value and could not expect different
        // texts.
        double value;
        const char* pattern;
        const char* text;
    };
    // Rounding halves to even would give 2 for 2.5 and 0.12 for 0.125; these rows pin the other
    // rule, with negative values mirroring the positive ones.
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

// Rounding reads only the leading digits unless a value lies within rounding
// error of a half; either way the text is the one the exact value gives.
TEST(FormatNumber, NextToAHalfTheExactValueDecides) {
    struct Case {
        double value;
        const char* pattern;
        const char* below;  // the double just below the value
        const char* at;
        const char* above;  // and just above it
    };
    // The large rows use the spacing of doubles. From 2^51 up they are 0.5 apart, so both
    // neighbours of 2251799813685248.5 are whole numbers; near 1e20 they are 16384 apart, so each
    // neighbour has a text of its own even without decimals.
    const Case cases[] = {
        {0.125, "0.00", "0.12", "0.13", "0.13"},
        {2.5, "0", "2", "3", "3"},
        {0.0625, "0.000", "0.062", "0.063", "0.063"},
        {1e-20, "0", "0", "0", "0"},
        {2251799813685248.5, "0", "2251799813685248", "2251799813685249", "2251799813685249"},
        {1e20 + 16384, "0.0", "100000000000000000000.0", "100000000000000016384.0", "100000000000000032768.0"},
        {9.5, "0", "9", "10", "10"},
        {0.95, "0.0", "0.9", "0.9", "1.0"},  // 0.95 is 0.94999999999999995559
        {1.5e-5, "scientific", "1.50E-05", "1.50E-05", "1.50E-05"},
        {1.0125, "scientific", "1.01E+00", "1.01E+00", "1.01E+00"},
        {1.125e10, "scientific", "1.12E+10", "1.13E+10", "1.13E+10"},
    };
    for (const auto& c : cases) {
        // The table values are all positive, so stepping towards 0 gives the next smaller double
        // and stepping towards 1e300 the next larger one.
        EXPECT_EQ(FormatNumber(std::nextafter(c.value, 0.0), c.pattern), c.below) << c.value << " " << c.pattern;
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.at) << c.value << " " << c.pattern;
        EXPECT_EQ(FormatNumber(std::nextafter(c.value, 1e300), c.pattern), c.above) << c.value << " " << c.pattern;
        // The same digits below zero, signed unless they are all zeros.
        const std::string at = c.at;
        // True when the text holds nothing but zeros and a point. For 1e-20 with pattern 0 the
        // text is 0, so the negated value must give 0 as well and not -0.
        const bool zero = at.find_first_not_of("0.") == std::string::npos;
        EXPECT_EQ(FormatNumber(-c.value, c.pattern), zero ? at : "-" + at) << c.value << " " << c.pattern;
    }
    // Beyond the digits read first: every digit of a large value is its own.
    EXPECT_EQ(FormatNumber(1e30, "0.0"), "1000000000000000019884624838656.0");
    EXPECT_EQ(FormatNumber(0.5f + 1e-7f, "0"), "1");
    EXPECT_EQ(NumberText(0.125f), "0.125");
    EXPECT_EQ(NumberText(1234567.5f), "1234568");
    // Singles of this size are 0.125 apart, so the one below the half is 1234567.375 and rounds
    // down.
    EXPECT_EQ(NumberText(std::nextafter(1234567.5f, 0.0f)), "1234567");
}

// Fixed patterns against the exact decimal expansion, rounded by hand.
TEST(FormatNumber, FixedTextsAreThoseOfTheExactExpansion) {
    // Rounds on the decimal string instead of with floating-point arithmetic, so the reference
    // adds no rounding error of its own. It works on the magnitude and puts the sign back at the
    // end.
    const auto reference = [](double value, int decimals) {
        char buffer[1200];
        // A double has at most 1074 decimals, so 1100 print it exactly and snprintf has nothing to
        // round. The values below stay within about 1e12 in size, so 13 digits, the point and the
        // decimals fit the buffer; much larger ones would be cut off.
        std::snprintf(buffer, sizeof buffer, "%.1100f", std::fabs(value));
        std::string digits(buffer);
        const size_t point = digits.find('.');
        // Because the expansion is exact, the first dropped digit alone tells whether the rest is
        // at least a half.
        const bool up = digits[point + 1 + static_cast<size_t>(decimals)] >= '5';
        digits.resize(point + 1 + static_cast<size_t>(decimals));
        // With no decimals the resize leaves a text such as 12. whose point must go too.
        if (decimals == 0) digits.pop_back();
        // Carries the rounding leftwards. For 9.96 with one decimal the kept text is 9.9: the last
        // 9 turns to 0, the point is skipped, the first 9 turns to 0, and a 1 is put in front to
        // give 10.0.
        for (size_t i = digits.size(); up && i-- > 0;) {
            if (digits[i] == '.') continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0) digits.insert(0, 1, '1');
        }
        const bool zero = digits.find_first_not_of("0.") == std::string::npos;
        return (value < 0 && !zero ? "-" : "") + digits;
    };
    const char* const patterns[] = {"0", "0.0", "0.00", "0.000"};
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same values on
    // each run, so a failure can be repeated.
    unsigned seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    // The pattern follows i modulo 4 and the kind of value i modulo 3. As 3 and 4 share no factor,
    // all twelve combinations come up.
    for (int i = 0; i < 20000; ++i) {
        const int decimals = i % 4;
        // Singles and doubles of every size the program shows, and exact
        // thousandths with their neighbours.
        const double scale = std::pow(10.0, static_cast<int>(next() % 16) - 6);
        // A whole number of thousandths from -1000.000 to 999.999, as near as a double can hold
        // it.
        double value = (static_cast<double>(next() % 2000000) - 1000000.0) / 1000.0;
        if (i % 3 == 0) value = static_cast<float>(value * scale);
        if (i % 3 == 1) value = std::nextafter(value, (next() & 1) ? 1e300 : -1e300);
        if (i % 3 == 2) value *= scale;
        // An ASSERT, so the first mismatch ends the test instead of printing up to 20000 of them.
        // The hexadecimal output gives the exact value to reproduce.
        ASSERT_EQ(FormatNumber(value, patterns[decimals]), reference(value, decimals))
            << std::hexfloat << value << " " << patterns[decimals];
    }
}

// The exponent has a sign and at least two digits, and grows to three when needed, as in
// 1.50E+100. Zero has no leading digit to scale by and gets exponent +00.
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
        // The exact half carries into the exponent.
        {9995, "1.00E+04"},
        {1.5e100, "1.50E+100"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, "scientific"), c.text) << c.value;
}

TEST(FormatNumber, FaultsAreErrorsNotTexts) {
    // Passes only when the call throws an EngineError with the given number. Any other exception
    // leaves the lambda and fails the test through the framework.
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
        // No case expects -99, so a parser that returned true without storing a result would be
        // caught.
        double v = -99;
        EXPECT_TRUE(TryParseNumber(c.text, v)) << '"' << c.text << '"';
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
        EXPECT_TRUE(IsNumber(c.text)) << '"' << c.text << '"';
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// Commas count only as thousands separators: one to three digits first, then groups of exactly
// three, so 1,5 and 1000,000 are refused. A value too large for a double is refused as well,
// whereas 1e-400 above is accepted as 0.
TEST(ParseNumber, RejectsEverythingElse) {
    for (const char* text : {"",     " ",        ".",        "abc",   "1,5",    "1e",   "1e+",   "e5",   "+",
                             "-",    "--1",      "+-1",      "1 2",   "12abc",  "1..2", "1.2.3", "1,",   ",100",
                             "1,00", "1,000,00", "1000,000", "1e400", "-1e400", "inf",  "nan",   "0x10", "1.5%"}) {
        double v = 0;
        EXPECT_FALSE(TryParseNumber(text, v)) << '"' << text << '"';
        EXPECT_FALSE(IsNumber(text)) << '"' << text << '"';
        // ParseNumber answers 0 for a rejected text, the same as for a typed 0. Code that must
        // tell them apart needs IsNumber or TryParseNumber.
        EXPECT_EQ(ParseNumber(text), 0.0) << '"' << text << '"';
    }
}

TEST(NumberTexts, TheMachinesLocaleChangesNothing) {
    const char* chosen = nullptr;
    // Systems spell locale names differently. A setlocale call that returns null has changed
    // nothing, so skipping below leaves no trace.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no comma-decimal locale on this machine";
    // The C++ global locale and the C locale are both switched, so neither streams nor
    // printf-style functions could hide a dependence on the decimal comma.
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

    // Both locales are shared by the whole process. The checks above are EXPECTs, which carry on
    // after a failure, so the restore still runs; an ASSERT there could return before it.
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
    // At least one decimal is shown and trailing zeros beyond it are dropped; 1.0625 shows the
    // limit of three, its half rounding up to 1.063.
    const Case cases[] = {{0.375f, "0.375"}, {0.75f, "0.75"}, {1.0f, "1.0"},   {1.5f, "1.5"},
                          {0.0f, "0.0"},     {2.25f, "2.25"}, {12.0f, "12.0"}, {1.0625f, "1.063"}};
    for (const auto& c : cases) EXPECT_EQ(InchThicknessText(c.inches), c.text) << c.inches;
}

// Two decimals are a minimum and not a rounding: 5 is padded to 5.00, while 2.85262 keeps all five
// of its decimals.
TEST(NumberText, PriceKeepsItsDigitsAndShowsCents) {
    struct Case {
        float price;
        const char* text;
    };
    const Case cases[] = {{0.081f, "0.081"}, {5.0f, "5.00"}, {2.5f, "2.50"},
                          {10.56f, "10.56"}, {0.0f, "0.00"}, {2.85262f, "2.85262"}};
    for (const auto& c : cases) EXPECT_EQ(PriceText(c.price), c.text) << c.price;
}

/*
 * Checks the conversions between attribute text and whole numbers, singles and booleans. The
 * readers return an empty optional for text they refuse, except XmlTrueOnly, which gives false.
 * The writers must produce text that the readers accept, which the round-trip test checks over
 * fixed and generated singles. Neither direction may depend on the C locale.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>

#include "app/XmlValue.h"

namespace lagwell {
namespace {

TEST(XmlValue, WholeRoundsHalvesToEvenAndRefusesOtherText) {
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.51 is past
    // the half and gives 3. The lowest value is spelled as a subtraction because 2147483648 does
    // not fit an int before the minus is applied.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"12", 12},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.51", 3},
        {"0.5", 0},
        {"1.5E+01", 15},
        {" 7 ", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"3e9", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {"True", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlWhole(c.text), c.value);
    }
}

TEST(XmlValue, NumberReadsSinglesAndRefusesOtherText) {
    // A decimal comma, an exponent without digits and a value above FLT_MAX are refused as a
    // whole; no leading part is used.
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"0.25", 0.25f},
        {"-20", -20.0f},
        {"1.5E-05", 1.5e-5f},
        {"+3", 3.0f},
        {"3.4028235E+38", FLT_MAX},
        {"1E+39", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"0,25", std::nullopt},
        {"1e", std::nullopt},
        {"NaN", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlNumber(c.text), c.value);
    }
}

TEST(XmlValue, BooleanAndTrueOnly) {
    // XmlBoolean ignores case and takes numbers other than zero as true, but refuses a trailing
    // blank. XmlTrueOnly accepts exactly "True", so "true" and "1" give false.
    const struct {
        const char* text;
        std::optional<bool> boolean;
        bool trueOnly;
    } cases[] = {
        {"True", true, true},         {"true", true, false},     {"TRUE", true, false},
        {"False", false, false},      {"fAlSe", false, false},   {"1", true, false},
        {"0", false, false},          {"-1", true, false},       {"2.5", true, false},
        {"yes", std::nullopt, false}, {"", std::nullopt, false}, {"True ", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlBoolean(c.text), c.boolean);
        EXPECT_EQ(XmlTrueOnly(c.text), c.trueOnly);
    }
    EXPECT_EQ(XmlBooleanText(true), "True");
    EXPECT_EQ(XmlBooleanText(false), "False");
}

TEST(XmlValue, NumberTextKeepsTheProgramsTextWhereItReadsBack) {
    // Negative zero loses its sign and is written as "0".
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.25f, "0.25"},         {-20.0f, "-20"}, {1.5e-5f, "1.5E-05"}, {0.1f, "0.1"},
        {1000000.0f, "1000000"}, {0.0f, "0"},     {-0.0f, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlNumberText(c.value), c.text);
    }
    EXPECT_EQ(XmlWholeText(-42), "-42");
}

TEST(XmlValue, NumberTextReadsBackToTheSameSingle) {
    // Includes both ends of the finite range, the smallest normal single, a subnormal one and
    // neighbours that need more than seven digits to be told apart.
    std::vector<float> values = {
        1.0000001f, 16777217.0f, 3.0000002e-7f, FLT_MAX, -FLT_MAX, FLT_MIN, std::nextafter(0.3f, 1.0f),
        123456.79f, 1e-45f};
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(4711);
    std::uniform_int_distribution<uint32_t> bits;
    while (values.size() < 20000) {
        const uint32_t b = bits(random);
        float f;
        // Copying the bits lets every exponent turn up, very small and very large values included.
        // Infinities and NaN are dropped next, as they have no text that reads back.
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
    }
    for (float v : values) {
        const std::string text = XmlNumberText(v);
        const auto back = XmlNumber(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Negative zero passes although its text is "0", because the two zeros compare equal.
        ASSERT_EQ(*back, v) << text;
    }
}

TEST(XmlValue, NumberTextNeverWritesWhatTheReaderRefuses) {
    // The reader refuses "NaN", so values that are not finite are written as "0".
    EXPECT_EQ(XmlNumberText(INFINITY), "0");
    EXPECT_EQ(XmlNumberText(NAN), "0");
}

TEST(XmlValue, TextsDoNotFollowTheMachinesLocale) {
    // The name is copied into a string because later setlocale calls may overwrite the returned
    // buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    bool changed = false;
    for (const char* name : names) {
        // Stops switching at the first locale that is installed; the names cover two spellings of
        // the same encoding.
        if (!changed && std::setlocale(LC_ALL, name)) changed = true;
    }
    if (!changed) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(XmlNumberText(1.5f), "1.5");
    EXPECT_EQ(XmlNumber("1.5"), 1.5f);
    EXPECT_EQ(XmlNumberText(1.0000001f).find(','), std::string::npos);
    // The locale belongs to the whole process. The checks above use EXPECT, so a failed one still
    // reaches this line and later tests are unaffected.
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace lagwell

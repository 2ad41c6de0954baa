/*
 * Checks the unit conversions and the significant-digit rounding against results worked out by
 * hand. A table of function pointers pairs the number and text forms of a conversion with one
 * input and its expected value, and three tests run that table with good text, unreadable text and
 * values too large for a single. The remaining tests spell out single calls: formatted results,
 * overload choice, overflow and rounding steps. Two outcomes are kept apart: an input that is no
 * usable number gives 0, while a usable input whose result does not fit a single raises
 * errOverflow.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/EngineError.h"
#include "model/NumberText.h"
#include "model/modConversion.h"

using namespace lagwell;

namespace {

using NumberForm = float (*)(double);
using TextForm = float (*)(std::string_view);

struct Conversion {
    const char* name;
    NumberForm number;  // null for the conversions that take only a text
    TextForm text;
    const char* input;
    double expected;  // by hand from the factor
};

// Fills the first three fields of a row. The name of an overloaded function has no single address,
// so the casts pick the overload by its signature.
#define BOTH(f) #f, static_cast < NumberForm>(f), static_cast < TextForm>(f)
#define TEXT_ONLY(f) #f, nullptr, static_cast < TextForm>(f)

const Conversion kConversions[] = {
    {BOTH(CubicFeetToCubicMeters), "1", 0.02831685},
    {BOTH(CubicMetersToCubicFeet), "0.02831685", 1},
    {BOTH(BtuToJoules), "1", 1055.87},
    {BOTH(JoulesToBtu), "1055.87", 1},
    {BOTH(TonsToTonnes), "1", 0.90718},
    {BOTH(TonnesToTons), "0.90718", 1},
    {BOTH(FahrenheitToCelsius), "212", 100},
    {BOTH(FahrenheitToCelsius), "-40", -40},
    {BOTH(CelsiusToFahrenheit), "100", 212},
    {BOTH(CelsiusToFahrenheit), "-40", -40},
    {BOTH(MphToMetersPerSecond), "1", 0.447028},
    {BOTH(MetersPerSecondToMph), "0.447028", 1},
    {BOTH(BtuPerHourFootToWattsPerMeter), "1", 0.9614},
    // The heat-flux pair uses 0.092903, not 0.3048² = 0.09290304.
    {BOTH(BtuPerHourSquareFootToWattsPerSquareMeter), "0.092903", 0.293071},
    {BOTH(WattsPerSquareMeterToBtuPerHourSquareFoot), "0.293071", 0.092903},
    {BOTH(FeetToMeters), "1", 0.3048},
    {BOTH(MetersToFeet), "0.3048", 1},
    {BOTH(SquareFeetToSquareMeters), "1", 0.09290304},
    {BOTH(SquareMetersToSquareFeet), "0.09290304", 1},
    {BOTH(InchesToMillimeters), "1", 25.4},
    {BOTH(MillimetersToInches), "25.4", 1},
    {TEXT_ONLY(YardsToCentimeters), "1", 91.44},
    {TEXT_ONLY(CentimetersToYards), "91.44", 1},
    {TEXT_ONLY(SquareCentimetersToSquareYards), "8361.2736", 1},
    {TEXT_ONLY(LitersToGallons), "3.7854", 1},
    {TEXT_ONLY(GallonsToLiters), "1", 3.7854},
};

#undef BOTH
#undef TEXT_ONLY

// Within what a single can hold of the decimal value: a wrong factor in the
// seventh digit (0.092903 against 0.09290304) fails this.
void ExpectSingleOf(float actual, double expected, const std::string& what) {
    // The bound is relative: 0.092903 against 0.09290304 differs by about 4.3e-7 of the value,
    // over four times what is allowed. An expected value of 0 would demand an exact match.
    EXPECT_LE(std::fabs(actual - expected), 1e-7 * std::fabs(expected))
        << what << ": " << actual << " against " << expected;
}

}  // namespace

TEST(Conversion, NumberAndTextGiveTheFactorsResult) {
    for (const auto& c : kConversions) {
        // The number form gets the same text after ParseNumber, so one input column serves both
        // forms.
        if (c.number) ExpectSingleOf(c.number(ParseNumber(c.input)), c.expected, c.name);
        ExpectSingleOf(c.text(c.input), c.expected, std::string(c.name) + "(\"" + c.input + "\")");
    }
}

TEST(Conversion, TextThatIsNotANumberGivesZeroWhateverTheFormula) {
    // Fahrenheit to Celsius of an empty box is 0, not -17.8.
    for (const auto& c : kConversions) {
        for (std::string_view bad : {"", "abc", "1,5", "12 ft"})
            EXPECT_EQ(c.text(bad), 0.0f) << c.name << "(\"" << bad << "\")";
    }
    EXPECT_EQ(FahrenheitToCelsius(std::string()), 0.0f);
}

TEST(Conversion, ValueBeyondSingleRangeGivesZeroLikeANonNumber) {
    for (const auto& c : kConversions) {
        // 3.5e38 lies just above the largest single, about 3.4028e38. Feet to meters would bring
        // it down to 1.07e38, which fits, so a result of 0 shows that the input is tested and not
        // only the result.
        for (std::string_view big : {"1e39", "-1e39", "3.5e38"})
            EXPECT_EQ(c.text(big), 0.0f) << c.name << "(\"" << big << "\")";
        if (!c.number) continue;
        for (double big : {1e39, -1e39, HUGE_VAL, std::nan("")})
            EXPECT_EQ(c.number(big), 0.0f) << c.name << "(" << big << ")";
    }
    // The largest single is still a number.
    EXPECT_FLOAT_EQ(FahrenheitToCelsius(static_cast<double>(FLT_MAX)), static_cast<float>((FLT_MAX - 32.0) / 1.8));
}

TEST(Conversion, WorkedExamples) {
    EXPECT_FLOAT_EQ(FahrenheitToCelsius("212"), 100.0f);
    EXPECT_FLOAT_EQ(CelsiusToFahrenheit("100"), 212.0f);
    EXPECT_FLOAT_EQ(InchesToMillimeters(" 2 "), 50.8f);
    EXPECT_FLOAT_EQ(InchesToMillimeters("\t2\t"), 50.8f);
    EXPECT_FLOAT_EQ(YardsToCentimeters("1"), 91.44f);
    EXPECT_FLOAT_EQ(SquareCentimetersToSquareYards("8361.2736"), 1.0f);
    EXPECT_FLOAT_EQ(ConductivityToSI(6.933472f), 1.0f);

    // The unit switch's examples, converted then written with the box's pattern.
    EXPECT_EQ(FormatNumber(FahrenheitToCelsius("350"), "0.0"), "176.7");
    EXPECT_EQ(FormatNumber(FahrenheitToCelsius("75"), "0.0"), "23.9");
    EXPECT_EQ(FormatNumber(MphToMetersPerSecond("5"), "0.0"), "2.2");
    EXPECT_EQ(FormatNumber(BtuPerHourSquareFootToWattsPerSquareMeter("8"), "0.000"), "25.237");
    EXPECT_EQ(FormatNumber(InchesToMillimeters(""), "0.0"), "0.0");
}

TEST(Conversion, CallsWithAnyKindOfArgumentResolve) {
    const std::string text = "2";
    const int32_t whole = 2;
    // A literal 0 is also a null pointer constant, so it could match a pointer parameter as well
    // as a number; the call must compile and be read as the number.
    EXPECT_FLOAT_EQ(InchesToMillimeters(0), 0.0f);
    EXPECT_FLOAT_EQ(InchesToMillimeters(whole), 50.8f);
    EXPECT_FLOAT_EQ(InchesToMillimeters(2.0f), 50.8f);
    EXPECT_FLOAT_EQ(InchesToMillimeters("2"), 50.8f);
    EXPECT_FLOAT_EQ(InchesToMillimeters(text), 50.8f);
    EXPECT_FLOAT_EQ(InchesToMillimeters(std::string_view(text)), 50.8f);
}

TEST(Conversion, ResultBeyondSingleRangeIsOverflow) {
    auto expectOverflow = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Number, errOverflow);
        }
    };
    // The input fits a single but the product, 1e36 × 1055.87 = 1.06e39, does not. For the gallons
    // below it is 1e38 × 3.7854 = 3.79e38.
    expectOverflow([] { BtuToJoules(1e36); });
    expectOverflow([] { BtuToJoules("1e36"); });
    expectOverflow([] { GallonsToLiters("1e38"); });
    expectOverflow([] {
        float largest = FLT_MAX;  // rounds up past the single range
        RoundSignificant(largest);
    });
}

TEST(Conversion, TextBeyondDoubleRangeIsNoNumber) {
    // 1e400 is past the largest double, about 1.8e308, so it counts as unreadable text and gives 0
    // instead of raising overflow.
    EXPECT_EQ(BtuToJoules("1e400"), 0.0f);
    EXPECT_EQ(FahrenheitToCelsius("-1e400"), 0.0f);
}

TEST(RoundSignificant, StepsByMagnitude) {
    struct Case {
        float x, expected;
    };
    // Values below 1, negative ones included, come back unchanged. From 1 up four digits are kept
    // until the step reaches 10,000. Exact ties go up: 1234.5 gives 1235 and 12345 gives 12350,
    // where rounding to even would give 1234 and 12340.
    const Case cases[] = {
        {0.5f, 0.5f},
        {-1234.5f, -1234.5f},
        {0.0f, 0.0f},
        {0.9999f, 0.9999f},
        {1.0f, 1.0f},
        {1234.5f, 1235.0f},
        {1234.4f, 1234.0f},
        {12345.0f, 12350.0f},
        {123.456f, 123.5f},
        {9.9996f, 10.0f},
        {999999.5f, 1000000.0f},
        {1234567.0f, 1230000.0f},
        // A step of 10,000, not 1,000, also below ten million.
        {9994999.0f, 9990000.0f},
        {123456789.0f, 123460000.0f},
        // Decimal ties that are not exact in single precision.
        {1.2345f, 1.234f},
        {123.45f, 123.4f},
        {12.345f, 12.35f},
    };
    for (const auto& c : cases) {
        // RoundSignificant writes to its argument, so it needs a copy of the const table entry.
        float x = c.x;
        EXPECT_FLOAT_EQ(RoundSignificant(x), c.expected) << c.x;
    }
}

TEST(RoundSignificant, RoundsTheCallersVariable) {
    float heatFlow = 1234.5f;
    float returned = RoundSignificant(heatFlow);
    EXPECT_EQ(heatFlow, 1235.0f);
    EXPECT_EQ(returned, heatFlow);
}

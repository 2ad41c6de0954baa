/*
 * Turns amounts and prices from English into SI units and back by plain arithmetic on the
 * constants below, keeping no state between calls. A text goes through FromText, which parses it,
 * tests its range and hands the number to a function taking a double. Most of those end in
 * FromValue, which tests the input again and narrows the double result through checked::Single.
 * Prices divide where the matching quantity multiplies, because the unit sits below the line in a
 * price. RoundSignificant stands apart: it converts nothing and only shortens a value for display.
 */
#include "model/modConversion.h"

#include <cfloat>
#include <cmath>

#include "model/EngineError.h"
#include "model/NumberText.h"

namespace lagwell {

namespace {

constexpr double kCubicMetersPerCubicFoot = 0.02831685;
constexpr double kJoulesPerBtu = 1055.87;
constexpr double kTonnesPerTon = 0.90718;
constexpr double kFahrenheitDegreesPerCelsiusDegree = 1.8;
constexpr double kFahrenheitAtFreezing = 32.0;
// Not the exact 0.44704 (1609.344 m per 3600 s): SI wind speeds have always been
// converted with this one both ways, and their last digits depend on it.
constexpr double kMetersPerSecondPerMph = 0.447028;
// Stands on its own: 0.293071 / 0.3048 would give about 0.96152, so deriving it from the other
// constants would shift the results.
constexpr double kWattsPerMeterPerBtuPerHourFoot = 0.9614;
constexpr double kWattsPerBtuPerHour = 0.293071;
// The heat-flux conversions use this rounded area factor, not 0.3048²; the
// last digits of every W/m² figure depend on it.
constexpr double kSquareMetersPerSquareFootForHeatFlux = 0.092903;
constexpr double kMetersPerFoot = 0.3048;
// Comes to 0.09290304 and serves plain areas and the price per area; the heat-flux factor above is
// the rounded 0.092903, so the two cannot be merged.
constexpr double kSquareMetersPerSquareFoot = kMetersPerFoot * kMetersPerFoot;
constexpr double kMillimetersPerInch = 25.4;
constexpr double kCentimetersPerInch = 2.54;
constexpr double kInchesPerYard = 36.0;
constexpr double kCentimetersPerYard = 91.44;
constexpr double kSquareCentimetersPerSquareYard = kCentimetersPerYard * kCentimetersPerYard;
constexpr double kLitersPerGallon = 3.7854;
constexpr double kConductivityEnglishPerSI = 6.933472;

// A value beyond the single range is no single-precision number: like a text
// that is no number it converts to 0, so a typed "1e39" cannot stop a caller
// that the conversions promise never to stop. A result beyond the range
// still overflows.
bool FitsSingle(double x) { return std::fabs(x) <= static_cast<double>(FLT_MAX); }

// The caller has already computed result when x is tested, so for an unfit x it may be infinite or
// not a number; it is then dropped unread. A NaN x fails the comparison in FitsSingle and also
// gives 0.
float FromValue(double x, double result) { return FitsSingle(x) ? checked::Single(result) : 0.0f; }

// A text that is not a number converts to 0 whatever the formula: an empty
// box must not turn into -17.8 °C.
float FromText(std::string_view text, float (*convert)(double)) {
    double x = 0.0;
    // The order matters: x is tested only after a successful parse, and the formula runs only on a
    // number that passed both tests.
    return TryParseNumber(text, x) && FitsSingle(x) ? convert(x) : 0.0f;
}

}  // namespace

float CubicFeetToCubicMeters(double x) { return FromValue(x, x * kCubicMetersPerCubicFoot); }
// Passing the function's own name is no recursion: FromText wants a pointer to a function taking a
// double, so the compiler picks that overload. The other text overloads below rely on the same
// rule.
float CubicFeetToCubicMeters(std::string_view text) { return FromText(text, CubicFeetToCubicMeters); }
float CubicMetersToCubicFeet(double x) { return FromValue(x, x / kCubicMetersPerCubicFoot); }
float CubicMetersToCubicFeet(std::string_view text) { return FromText(text, CubicMetersToCubicFeet); }
float BtuToJoules(double x) { return FromValue(x, x * kJoulesPerBtu); }
float BtuToJoules(std::string_view text) { return FromText(text, BtuToJoules); }
float JoulesToBtu(double x) { return FromValue(x, x / kJoulesPerBtu); }
float JoulesToBtu(std::string_view text) { return FromText(text, JoulesToBtu); }
float TonsToTonnes(double x) { return FromValue(x, x * kTonnesPerTon); }
float TonsToTonnes(std::string_view text) { return FromText(text, TonsToTonnes); }
float TonnesToTons(double x) { return FromValue(x, x / kTonnesPerTon); }
float TonnesToTons(std::string_view text) { return FromText(text, TonnesToTons); }
// The offset comes off before the scaling, and the inverse adds it after: 212 °F gives (212 - 32)
// / 1.8 = 100 °C, and 100 × 1.8 + 32 leads back to 212.
float FahrenheitToCelsius(double x) {
    return FromValue(x, (x - kFahrenheitAtFreezing) / kFahrenheitDegreesPerCelsiusDegree);
}
float FahrenheitToCelsius(std::string_view text) { return FromText(text, FahrenheitToCelsius); }
float CelsiusToFahrenheit(double x) {
    return FromValue(x, x * kFahrenheitDegreesPerCelsiusDegree + kFahrenheitAtFreezing);
}
float CelsiusToFahrenheit(std::string_view text) { return FromText(text, CelsiusToFahrenheit); }
float MphToMetersPerSecond(double x) { return FromValue(x, x * kMetersPerSecondPerMph); }
float MphToMetersPerSecond(std::string_view text) { return FromText(text, MphToMetersPerSecond); }
float MetersPerSecondToMph(double x) { return FromValue(x, x / kMetersPerSecondPerMph); }
float MetersPerSecondToMph(std::string_view text) { return FromText(text, MetersPerSecondToMph); }
float BtuPerHourFootToWattsPerMeter(double x) { return FromValue(x, x * kWattsPerMeterPerBtuPerHourFoot); }
float BtuPerHourFootToWattsPerMeter(std::string_view text) { return FromText(text, BtuPerHourFootToWattsPerMeter); }
float WattsPerMeterToBtuPerHourFoot(double x) { return FromValue(x, x / kWattsPerMeterPerBtuPerHourFoot); }
float BtuPerHourSquareFootToWattsPerSquareMeter(double x) {
    return FromValue(x, x * kWattsPerBtuPerHour / kSquareMetersPerSquareFootForHeatFlux);
}
float BtuPerHourSquareFootToWattsPerSquareMeter(std::string_view text) {
    return FromText(text, BtuPerHourSquareFootToWattsPerSquareMeter);
}
float WattsPerSquareMeterToBtuPerHourSquareFoot(double x) {
    return FromValue(x, x / kWattsPerBtuPerHour * kSquareMetersPerSquareFootForHeatFlux);
}
float WattsPerSquareMeterToBtuPerHourSquareFoot(std::string_view text) {
    return FromText(text, WattsPerSquareMeterToBtuPerHourSquareFoot);
}
float FeetToMeters(double x) { return FromValue(x, x * kMetersPerFoot); }
float FeetToMeters(std::string_view text) { return FromText(text, FeetToMeters); }
float MetersToFeet(double x) { return FromValue(x, x / kMetersPerFoot); }
float MetersToFeet(std::string_view text) { return FromText(text, MetersToFeet); }
float SquareFeetToSquareMeters(double x) { return FromValue(x, x * kSquareMetersPerSquareFoot); }
float SquareFeetToSquareMeters(std::string_view text) { return FromText(text, SquareFeetToSquareMeters); }
float SquareMetersToSquareFeet(double x) { return FromValue(x, x / kSquareMetersPerSquareFoot); }
float SquareMetersToSquareFeet(std::string_view text) { return FromText(text, SquareMetersToSquareFeet); }
float InchesToMillimeters(double x) { return FromValue(x, x * kMillimetersPerInch); }
float InchesToMillimeters(std::string_view text) { return FromText(text, InchesToMillimeters); }
float MillimetersToInches(double x) { return FromValue(x, x / kMillimetersPerInch); }
float MillimetersToInches(std::string_view text) { return FromText(text, MillimetersToInches); }

namespace {
// These helpers take a double and skip FromValue, because they are reached through FromText, which
// has already tested the range. The result can still overflow: "3e38" yards passes the test, but
// times 91.44 it exceeds the single range. One yard goes 1 × 2.54 × 36 = 91.44 cm, the number the
// inverse divides by.
float YardsToCentimetersValue(double x) { return checked::Single(x * kCentimetersPerInch * kInchesPerYard); }
float CentimetersToYardsValue(double x) { return checked::Single(x / kCentimetersPerYard); }
float SquareCentimetersToSquareYardsValue(double x) { return checked::Single(x / kSquareCentimetersPerSquareYard); }
float LitersToGallonsValue(double x) { return checked::Single(x / kLitersPerGallon); }
float GallonsToLitersValue(double x) { return checked::Single(x * kLitersPerGallon); }
}  // namespace

float YardsToCentimeters(std::string_view text) { return FromText(text, YardsToCentimetersValue); }
float CentimetersToYards(std::string_view text) { return FromText(text, CentimetersToYardsValue); }
float SquareCentimetersToSquareYards(std::string_view text) {
    return FromText(text, SquareCentimetersToSquareYardsValue);
}
float LitersToGallons(std::string_view text) { return FromText(text, LitersToGallonsValue); }
float GallonsToLiters(std::string_view text) { return FromText(text, GallonsToLitersValue); }

// A difference only scales: 18 Fahrenheit degrees are 10 Celsius degrees, whereas the reading 18
// °F is about -7.8 °C. Only the result is checked here, not x.
float FahrenheitDegreesToCelsiusDegrees(double x) { return checked::Single(x / kFahrenheitDegreesPerCelsiusDegree); }
float CelsiusDegreesToFahrenheitDegrees(double x) { return checked::Single(x * kFahrenheitDegreesPerCelsiusDegree); }

// Per metre divides by the single-precision length factor and per foot
// multiplies by the exact one: the report pages and the stored values have
// always been converted so, and their last digits depend on it.
float DollarsPerFootToDollarsPerMeter(double x) { return checked::Div(x, FeetToMeters(1.0)); }
float DollarsPerMeterToDollarsPerFoot(double x) { return checked::Single(x * kMetersPerFoot); }
float DollarsPerSquareFootToDollarsPerSquareMeter(double x) { return checked::Div(x, SquareFeetToSquareMeters(1.0)); }
float DollarsPerSquareMeterToDollarsPerSquareFoot(double x) {
    // Multiplies by the foot twice instead of once by kSquareMetersPerSquareFoot; the roundings
    // fall differently, so the two forms may differ in the last bit of the double.
    return checked::Single(x * kMetersPerFoot * kMetersPerFoot);
}
float DollarsPerMillionBtuToDollarsPerMillionJoules(double x) { return checked::Div(x, BtuToJoules(1.0)); }
// A Btu holds 1055.87 joules, so the price per Btu is the price per joule times that number, the
// same multiplication as for an energy.
float DollarsPerMillionJoulesToDollarsPerMillionBtu(double x) { return BtuToJoules(x); }
float DollarsPerGallonToDollarsPerLiter(double x) { return FromValue(x, x / kLitersPerGallon); }
float DollarsPerLiterToDollarsPerGallon(double x) { return FromValue(x, x * kLitersPerGallon); }

double ShownDollarsPerFootInDollarsPerMeter(double x) { return x / FeetToMeters(1.0); }
// The divisor is the factor of metres to feet, about 3.28084, already rounded to single: 10 per
// metre gives about 3.048 per foot. Multiplying by 0.3048 instead would change the last digits.
double ShownDollarsPerMeterInDollarsPerFoot(double x) { return x / MetersToFeet(1.0); }
double ShownDollarsPerSquareFootInDollarsPerSquareMeter(double x) { return x / SquareFeetToSquareMeters(1.0); }
double ShownDollarsPerSquareMeterInDollarsPerSquareFoot(double x) { return x / SquareMetersToSquareFeet(1.0); }
double ShownDollarsPerMillionBtuInDollarsPerMillionJoules(double x) { return checked::Div(x, BtuToJoules(1.0)); }
double ShownDollarsPerMillionJoulesInDollarsPerMillionBtu(double x) { return checked::Div(x, JoulesToBtu(1.0)); }

float ConductivityToSI(float k) { return checked::Single(k / kConductivityEnglishPerSI); }

float RoundSignificant(float& x) {
    // The steps are singles on purpose: the shown digits of a decimal tie
    // depend on it (1.2345 gives 1.234, 12.345 gives 12.35).
    constexpr float kBounds[] = {10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f, 1000000.0f};
    constexpr float kSteps[] = {0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 100.0f};
    constexpr float kStepFromOneMillion = 10000.0f;

    // Written as a negation so that a NaN is returned untouched as well, along with negative
    // values and those below 1.
    if (!(x >= 1.0f)) return x;
    float step = kStepFromOneMillion;
    for (int i = 0; i < 6; ++i) {
        // The bounds are exclusive: exactly 10 falls into the next band and gets the step 0.01. A
        // value that meets no bound keeps the step of 10,000.
        if (x < kBounds[i]) {
            step = kSteps[i];
            break;
        }
    }
    // Counts steps in double and rounds half up by adding 0.5 before the floor. 12345 has the step
    // 10: 1234.5 + 0.5 = 1235, giving 12350. 1,234,567 has the step 10,000: 123.4567 + 0.5 floors
    // to 123, giving 1,230,000.
    double q = static_cast<double>(x) / static_cast<double>(step) + 0.5;
    x = checked::Single(std::floor(q) * static_cast<double>(step));
    return x;
}

}  // namespace lagwell

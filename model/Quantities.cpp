/*
 * Holds the table of quantities and the few rules by which their values are converted and shown.
 * Each constant ties units, conversion functions and patterns together, and the methods pick one
 * side by the si flag. That flag names the target system in Into and Switched, but the system the
 * value is already in for English and Text. Conversions narrow to single precision, except where a
 * quantity brings its own pair for shown values.
 */
#include "model/Quantities.h"

#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"

namespace lagwell::units {

namespace {

// Gives a one-argument conversion the signature the table stores. As the function is a template
// argument, each instance is an ordinary function whose address fits the pointer, and the fuel is
// ignored.
template <float (*Convert)(double)>
float Plain(double value, int32_t) {
    return Convert(value);
}

// Fuel conversions work on a pair of heat content and price; the slot not wanted is filled with 0
// and its result dropped.
float FuelHeatToSI(double value, int32_t fuel) {
    return FuelValuesToSI(fuel, {checked::Single(value), 0.0f}).HeatContent;
}
float FuelHeatToEnglish(double value, int32_t fuel) {
    return FuelValuesToEnglish(fuel, {checked::Single(value), 0.0f}).HeatContent;
}
float FuelPriceToSI(double value, int32_t fuel) { return FuelValuesToSI(fuel, {0.0f, checked::Single(value)}).Price; }
float FuelPriceToEnglish(double value, int32_t fuel) {
    return FuelValuesToEnglish(fuel, {0.0f, checked::Single(value)}).Price;
}

}  // namespace

// A null conversion means the number is the same in both systems. Converts() looks at mToSI alone,
// so a quantity must set both pointers or neither.
float Quantity::ToSI(double english, int32_t fuel) const {
    return mToSI ? mToSI(english, fuel) : checked::Single(english);
}

float Quantity::ToEnglish(double si, int32_t fuel) const {
    return mToEnglish ? mToEnglish(si, fuel) : checked::Single(si);
}

float Quantity::English(bool si, double shown, int32_t fuel) const {
    return si ? ToEnglish(shown, fuel) : checked::Single(shown);
}

// The quantity's own pair takes precedence and keeps double precision; it gets no fuel. Without
// one, 212 in Temperature goes through Into and becomes 100 °C.
double Quantity::Switched(bool si, double shown, int32_t fuel) const {
    const ShownConversion convert = si ? mShownToSI : mShownToEnglish;
    return convert ? convert(shown) : Into(si, shown, fuel);
}

// Nothing is converted here, so the value must already be in si's system; 21.25 as a Temperature
// reads 21.3.
std::string Quantity::Text(bool si, double shown) const { return FormatNumber(shown, Pattern(si)); }

// The extern declarations in the header give these constants external linkage. Their constexpr
// constructor and constant arguments make them ready before any dynamic initialization runs.
const Quantity Temperature{"°F", "°C", Plain<FahrenheitToCelsius>, Plain<CelsiusToFahrenheit>, "0.0", "0.0"};
const Quantity WholeTemperature{"°F", "°C", Plain<FahrenheitToCelsius>, Plain<CelsiusToFahrenheit>, "0", "0"};
// A step of 18 °F is 10 °C, where Temperature would make it -7.8.
const Quantity TemperatureDifference{
    "°F", "°C", Plain<FahrenheitDegreesToCelsiusDegrees>, Plain<CelsiusDegreesToFahrenheitDegrees>, "0", "0"};
const Quantity Length{"in", "mm", Plain<InchesToMillimeters>, Plain<MillimetersToInches>, "0.0", "0.0"};
// 0.375 in shows as 0.38 here, but as 0.4 under Length.
const Quantity LayerThickness{"in", "mm", Plain<InchesToMillimeters>, Plain<MillimetersToInches>, "0.00", "0.00"};
const Quantity LengthInFeet{"ft", "m", Plain<FeetToMeters>, Plain<MetersToFeet>, "0.0", "0.0"};
const Quantity WindSpeed{"mph", "m/s", Plain<MphToMetersPerSecond>, Plain<MetersPerSecondToMph>, "0.0", "0.0"};
const Quantity HeatFlowPerLength{
    "BTU/hr/ft", "W/m", Plain<BtuPerHourFootToWattsPerMeter>, Plain<WattsPerMeterToBtuPerHourFoot>, "0.000", "0.000"};
const Quantity HeatFlowPerArea{"BTU/hr/ft^2",
                               "W/m^2",
                               Plain<BtuPerHourSquareFootToWattsPerSquareMeter>,
                               Plain<WattsPerSquareMeterToBtuPerHourSquareFoot>,
                               "0.000",
                               "0.000"};
// The last pair serves Switched only; ToSI and ToEnglish keep using the first.
const Quantity PricePerLength{
    "$/ft", "$/m", Plain<DollarsPerFootToDollarsPerMeter>, Plain<DollarsPerMeterToDollarsPerFoot>,
    "0.0",  "0.0", ShownDollarsPerFootInDollarsPerMeter,   ShownDollarsPerMeterInDollarsPerFoot};
const Quantity PricePerArea{"$/sqft",
                            "$/m^2",
                            Plain<DollarsPerSquareFootToDollarsPerSquareMeter>,
                            Plain<DollarsPerSquareMeterToDollarsPerSquareFoot>,
                            "0.0",
                            "0.0",
                            ShownDollarsPerSquareFootInDollarsPerSquareMeter,
                            ShownDollarsPerSquareMeterInDollarsPerSquareFoot};
// The per-gallon functions fit prices per 1000 units, since the factor 1000 stands on both sides
// and cancels.
const Quantity WaterPrice{"$/1000 gallons",
                          "$/1000 liters",
                          Plain<DollarsPerGallonToDollarsPerLiter>,
                          Plain<DollarsPerLiterToDollarsPerGallon>,
                          "0.00",
                          "0.00"};
const Quantity CapacityPrice{"$/MMBtu/hr",
                             "$/MMJ/hr",
                             Plain<DollarsPerMillionBtuToDollarsPerMillionJoules>,
                             Plain<DollarsPerMillionJoulesToDollarsPerMillionBtu>,
                             "0.00",
                             "0.00",
                             ShownDollarsPerMillionBtuInDollarsPerMillionJoules,
                             ShownDollarsPerMillionJoulesInDollarsPerMillionBtu};
// The unit depends on the fuel, so Unit() gives an empty text, and callers must pass the fuel's
// position.
const Quantity FuelHeatingValue{"", "", FuelHeatToSI, FuelHeatToEnglish, "0.00", "scientific"};
const Quantity FuelPrice{"", "", FuelPriceToSI, FuelPriceToEnglish, "0.00", "0.00"};
const Quantity Number{"", "", nullptr, nullptr, "0", "0"};

}  // namespace lagwell::units

/*
 * Builds pairs of text-to-number functions: the first of each pair turns an English entry into SI,
 * the second turns it back. Temperatures, lengths, speeds and heat flux use fixed functions chosen
 * at compile time. The fuel pairs also carry the list position, which decides the units.
 */
#include "ui/input/PageUnits.h"

#include <string_view>

#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"

namespace lagwell {

namespace {

template <float (*ToSI)(std::string_view), float (*ToEnglish)(std::string_view)>
UnitConversion Through() {
    return {[](std::string_view text) { return ToSI(text); }, [](std::string_view text) { return ToEnglish(text); }};
}

// Text that IsSingleNumber rejects counts as 0 and isn't parsed, so an empty or half-typed fuel
// entry converts as 0.
float Single(std::string_view text) { return IsSingleNumber(text) ? checked::Single(ParseNumber(text)) : 0.0f; }

}  // namespace

UnitConversion TemperatureUnits() { return Through<FahrenheitToCelsius, CelsiusToFahrenheit>(); }
UnitConversion LengthUnits() { return Through<InchesToMillimeters, MillimetersToInches>(); }
UnitConversion SpeedUnits() { return Through<MphToMetersPerSecond, MetersPerSecondToMph>(); }
UnitConversion HeatFluxUnits() {
    return Through<BtuPerHourSquareFootToWattsPerSquareMeter, WattsPerSquareMeterToBtuPerHourSquareFoot>();
}

// The price goes in as 0 because only HeatContent is read back. The position is captured by value,
// since the lambdas outlive this call.
UnitConversion FuelHeatUnits(int32_t position) {
    return {[position](std::string_view text) {
                return FuelValuesToSI(position, {Single(text), 0.0f}).HeatContent;
            },
            [position](std::string_view text) {
                return FuelValuesToEnglish(position, {Single(text), 0.0f}).HeatContent;
            }};
}

UnitConversion FuelPriceUnits(int32_t position) {
    return {[position](std::string_view text) {
                return FuelValuesToSI(position, {0.0f, Single(text)}).Price;
            },
            [position](std::string_view text) {
                return FuelValuesToEnglish(position, {0.0f, Single(text)}).Price;
            }};
}

}  // namespace lagwell

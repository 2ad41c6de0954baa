/*
 * Converts a fuel's heating value and price between English and SI units and builds their captions
 * and box texts, with the fuel's list position choosing the rule. Where the fuel unit changes, a
 * value per old unit is mostly divided by the number of new units in one old unit, after the heat
 * has gone between Btu and joules. The text functions convert through FuelValuesToSI, so they
 * agree with the other callers.
 */
#include "model/FuelUnits.h"

#include "model/EngineError.h"
#include "model/NumberText.h"
#include "model/modConversion.h"

namespace lagwell {

namespace {

constexpr double kPoundsPerTonne = 2204.6226;

bool IsLiquid(int32_t position) { return position >= fpFirstLiquid && position <= fpLastLiquid; }

}  // namespace

bool HasSIFuelUnits(int32_t position) { return position >= fpGas && position <= fpElectricity; }

// Gas is priced per 1000 cubic metres.
const char* SIHeatContentCaption(int32_t position) {
    // Indexed by position, so the order must follow FuelPosition; the HasSIFuelUnits test keeps
    // the index inside the table.
    static constexpr const char* kCaptions[] = {"J/m^3", "J/l", "J/l", "J/tonne", "J/kwh"};
    return HasSIFuelUnits(position) ? kCaptions[position] : "";
}

const char* SIPriceCaption(int32_t position) {
    static constexpr const char* kCaptions[] = {"$/Mm^3", "$/l", "$/l", "$/tonne", "$/kwh"};
    return HasSIFuelUnits(position) ? kCaptions[position] : "";
}

FuelValues FuelValuesToSI(int32_t position, FuelValues english) {
    const float heat = english.HeatContent;
    const float price = english.Price;
    if (position == fpGas) {
        // A cubic foot is about 0.0283 cubic metres, so 1000 Btu per cubic foot becomes about 37.3
        // million joules per cubic metre. The price covers 1000 units on both sides, so the same
        // divisor serves it.
        const float cubicMeters = CubicFeetToCubicMeters(1.0);
        return {checked::Div(BtuToJoules(heat), cubicMeters), checked::Div(price, cubicMeters)};
    }
    if (IsLiquid(position)) {
        const float liters = GallonsToLiters("1");
        return {checked::Div(BtuToJoules(heat), liters), checked::Div(price, liters)};
    }
    // The two values start from different units: heat per pound is multiplied by the pounds in a
    // tonne, while price per short ton is divided by the tonnes in a ton. A price of 100 per ton
    // becomes about 110 per tonne.
    if (position == fpSolid)
        return {checked::Single(static_cast<double>(BtuToJoules(heat)) * kPoundsPerTonne),
                checked::Div(price, TonsToTonnes(1.0))};
    if (position == fpElectricity) return {BtuToJoules(heat), price};
    return english;
}

FuelValues FuelValuesToEnglish(int32_t position, FuelValues si) {
    const float heat = si.HeatContent;
    const float price = si.Price;
    if (position == fpGas) {
        const float cubicFeet = CubicMetersToCubicFeet(1.0);
        return {checked::Div(JoulesToBtu(heat), cubicFeet), checked::Div(price, cubicFeet)};
    }
    if (IsLiquid(position)) {
        const float gallons = LitersToGallons("1");
        return {checked::Div(JoulesToBtu(heat), gallons), checked::Div(price, gallons)};
    }
    if (position == fpSolid)
        return {checked::Div(JoulesToBtu(heat), kPoundsPerTonne), checked::Div(price, TonnesToTons(1.0))};
    if (position == fpElectricity) return {JoulesToBtu(heat), price};
    return si;
}

float SIUnitCostFactor(int32_t position, float unitCostFactor) {
    if (position != fpSolid) return unitCostFactor;
    // For a factor of 1/2000, 2204.6226 / 2000 / 1.1023 gives about 1, as both SI values are
    // already per tonne.
    return checked::Single(static_cast<double>(unitCostFactor) * kPoundsPerTonne / TonnesToTons(1.0));
}

std::string FuelHeatContentText(int32_t position, float btu, bool si) {
    if (!si || !HasSIFuelUnits(position)) return NumberText(btu);
    // Only the heat is wanted, so the price goes in as 0, which converts without a fault.
    float heat = FuelValuesToSI(position, {btu, 0.0f}).HeatContent;
    return NumberText(RoundSignificant(heat));
}

// A price that is not converted keeps its digits.
std::string FuelPriceText(int32_t position, float cost, bool si) {
    // Electricity is priced per kWh in both systems, so 0.0825 stays as it is, where a converted
    // price is rounded to two decimals.
    if (!si || !HasSIFuelUnits(position) || position == fpElectricity) return PriceText(cost);
    return FormatNumber(FuelValuesToSI(position, {0.0f, cost}).Price, "0.00");
}

}  // namespace lagwell

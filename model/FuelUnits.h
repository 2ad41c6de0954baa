#pragma once
// The shipped fuels' list positions choose their SI units; fuels that users
// add after them have none and keep their English values.
//
// The library keeps every fuel in English units: gas per cubic foot (priced
// per 1000 cubic feet), the liquids per gallon, the solid fuel's heating value
// per pound and its price per short ton, electricity per kWh. In SI the page
// shows gas per cubic metre (priced per 1000 cubic metres), the liquids per
// litre, the solid fuel per tonne (both values) and electricity's heating
// value in joules.

#include <cstdint>
#include <string>

namespace lagwell {

enum FuelPosition : int32_t {
    fpGas = 0,
    fpFirstLiquid = 1,
    fpLastLiquid = 2,
    fpSolid = 3,
    fpElectricity = 4,
};

bool HasSIFuelUnits(int32_t position);

// The SI unit captions of the input page's heat content and price; empty for
// a position without SI units.
const char* SIHeatContentCaption(int32_t position);
const char* SIPriceCaption(int32_t position);

// A heating value and a price, each per fuel unit.
struct FuelValues {
    float HeatContent = 0.0f;
    float Price = 0.0f;
};

// Every conversion of fuel values between the two systems goes through this
// pair, so the fuel list, the unit switch, the calculation's write-back and
// the reports agree. Positions without SI units return the values unchanged.
FuelValues FuelValuesToSI(int32_t position, FuelValues english);
FuelValues FuelValuesToEnglish(int32_t position, FuelValues si);

// A library unit cost factor fits the English units: the solid fuel's 1/2000
// turns a price per ton over a heating value per pound into a price per
// pound. Over the SI values (both per tonne) the factor is 2000 times larger.
float SIUnitCostFactor(int32_t position, float unitCostFactor);

// The texts that the input page's heat content and price boxes show for a
// library fuel's English values in the chosen unit system.
std::string FuelHeatContentText(int32_t position, float btu, bool si);
std::string FuelPriceText(int32_t position, float cost, bool si);

}  // namespace lagwell

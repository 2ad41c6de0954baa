#pragma once
// The shipped fuels' list positions choose their SI units; fuels that users
// add after them have none and keep their English values.

#include <cstdint>

namespace lagwell {

enum FuelPosition : int32_t {
    fpGas = 0,
    fpFirstLiquid = 1,
    fpLastLiquid = 2,
    fpSolid = 3,
    fpElectricity = 4,
};

bool HasSIFuelUnits(int32_t position);

// What a price or heating value per fuel unit is divided by on the way into
// SI (toSI) or back into English units; 0 where no factor applies
// (electricity, user fuels). For liquids the factor is the gallons in a litre
// both ways, so the page, the switch and the calculation agree.
float FuelUnitDivisor(int32_t position, bool toSI);

}  // namespace lagwell

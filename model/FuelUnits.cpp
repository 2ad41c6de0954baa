#include "model/FuelUnits.h"

#include "model/modConversion.h"

namespace lagwell {

bool HasSIFuelUnits(int32_t position) { return position >= fpGas && position <= fpElectricity; }

float FuelUnitDivisor(int32_t position, bool toSI) {
    if (position == fpGas) return toSI ? CubicFeetToCubicMeters(1.0) : CubicMetersToCubicFeet(1.0);
    if (position >= fpFirstLiquid && position <= fpLastLiquid)
        return toSI ? LitersToGallons("1") : GallonsToLiters("1");
    if (position == fpSolid) return toSI ? TonsToTonnes(1.0) : TonnesToTons(1.0);
    return 0.0f;
}

}  // namespace lagwell

#pragma once
// How the input page's converted boxes convert between the unit systems. The
// unit switch writes by these, and the page's value and the humidity inputs
// read a box showing another system's entry by them.

#include <cstdint>

#include "model/KeptValue.h"

namespace lagwell {

UnitConversion TemperatureUnits();  // °F, °C
UnitConversion LengthUnits();       // in, mm
UnitConversion SpeedUnits();        // mph, m/s
UnitConversion HeatFluxUnits();     // BTU/hr/ft^2, W/m^2
// By the fuel list's position; positions without SI units convert nothing.
UnitConversion FuelHeatUnits(int32_t position);
UnitConversion FuelPriceUnits(int32_t position);

}  // namespace lagwell

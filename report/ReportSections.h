#pragma once
// Figures of the environmental result pages, apart from the writers that lay
// them out.

namespace lagwell {

// Pounds of a pollutant saved per year per foot of pipe (per square foot of
// flat surface): the heat-flow reduction (Btu/hr per ft or ft²) times the
// hours of operation, per million Btu, over the fuel's conversion
// efficiency, times the pollutant's pounds per million Btu; in this order,
// in single precision. An efficiency of 0 is a division-by-zero failure.
float PollutantReduction(float heatFlowReduction, float operatingHours, float efficiencyPercent,
                         float poundsPerMillionBtu);

}  // namespace lagwell

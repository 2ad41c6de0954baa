/*
 * Holds a pipe size's dimensions in inches and millimetres as separate fields, so code that sets
 * one must set the other, along with its table of insulation rows.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/CInsulationThickness.h"
#include "model/Collection.h"
namespace lagwell {

// One pipe size.
class CPipe {
public:
    Collection<CInsulationThickness> InsulationThicknesses;
    float WallThicknessmm = 0.0f;
    float WallThicknessInches = 0.0f;
    float ActualPipeSizemm = 0.0f;
    float ActualPipeSizeInches = 0.0f;  // outside diameter
    float European = 0.0f;
    float USMetric = 0.0f;  // mm
    float USNPS = 0.0f;     // in
    int32_t ID = 0;
};

}  // namespace lagwell

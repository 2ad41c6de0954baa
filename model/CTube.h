/*
 * Holds a tube's dimensions and its insulation rows; copying the record shares those rows, since
 * the collection stores shared pointers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/CInsulationThickness.h"
#include "model/Collection.h"
namespace lagwell {

// One tube size.
class CTube {
public:
    Collection<CInsulationThickness> InsulationThicknesses;
    float WallThicknessInches = 0.0f;
    float ActualTubeSizeInches = 0.0f;  // outside diameter
    float USNTS = 0.0f;
    int32_t ID = 0;
};

}  // namespace lagwell

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// One measured conductivity point of an insulation.
class CTemperaturePoint {
public:
    int32_t Row = 0;            // row 1 to 10 of the paired-data grid
    float Temperature = 0.0f;   // mean temperature, °F
    float Conductivity = 0.0f;  // Btu·in/(hr·ft²·°F)
};

}  // namespace lagwell

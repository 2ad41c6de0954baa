#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// One row of a size's installed-insulation table.
class CInsulationThickness {
public:
    float NominalThickness = 0.0f;  // in, the key of the row
    float ActualThickness = 0.0f;   // in
    float OD = 0.0f;                // in
    int32_t InsulationType = 0;     // sizing standard: 1 ASTM C585, 2 US Elastomeric
};

}  // namespace lagwell

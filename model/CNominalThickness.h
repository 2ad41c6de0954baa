#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// One nominal insulation thickness of the library.
class CNominalThickness {
public:
    float US = 0.0f;        // in
    float USMetric = 0.0f;  // mm
    float European = 0.0f;
    float EuropeanFlat = 0.0f;
};

}  // namespace lagwell

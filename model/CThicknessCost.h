#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// One cell of the installed-cost grid.
class CThicknessCost {
public:
    float Thickness = 0.0f;  // in
    float Cost = 0.0f;
};

}  // namespace lagwell

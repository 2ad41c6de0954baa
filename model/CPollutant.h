#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// One emission factor of a fuel, in lb per million Btu.
class CPollutant {
public:
    int32_t ID = 0;
    std::string CreatedBy;
    float Amount = 0.0f;
    std::string Name;
};

}  // namespace lagwell

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// The outer cover of the insulation.
class CJacketMaterial {
public:
    float Emittance = 0.0f;
    int32_t ID = 0;
    std::string CreatedBy;
    std::string Name;
    bool Active = false;
};

}  // namespace lagwell

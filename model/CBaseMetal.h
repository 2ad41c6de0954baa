#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// The pipe or vessel wall material; its ID also selects the conductivity law.
class CBaseMetal {
public:
    float OutsideTemp = 0.0f;  // engine result: outer face of the metal, °F
    float Emittance = 0.0f;
    int32_t ID = 0;
    std::string CreatedBy;
    std::string Name;
    bool Active = false;
};

}  // namespace lagwell

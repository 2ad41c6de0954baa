#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// Regional labour productivity.
class CProductivityFactor {
public:
    std::string Region;
    float Factor = 0.0f;  // percent
};

}  // namespace lagwell

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// A unit of reporting with its default size and base metal.
class CReportingUnit {
public:
    float DefaultSizeSI = 0.0f;
    float DefaultSize = 0.0f;
    std::string PipeLabel;
    bool IsPipe = false;
    float DefaultInsulationThicknessSI = 0.0f;
    float DefaultInsulationThickness = 0.0f;
    int32_t DefaultBaseMetalID = 0;
    std::string Name;
    int32_t ID = 0;
};

}  // namespace lagwell

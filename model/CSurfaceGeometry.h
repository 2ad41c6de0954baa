#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Collection.h"

namespace lagwell {

// A surface geometry; ID 1 to 11 selects the heat-transfer case.
class CSurfaceGeometry {
public:
    int32_t ID = 0;
    std::string Name;
};

enum SurfaceGeometryCode : int32_t {
    sgHorizontalPipe = 1,
    sgVerticalPipe = 2,
    sgHorizontalTube = 3,
    sgVerticalTube = 4,
    sgVerticalFlat = 5,
    sgFlatTop = 6,
    sgFlatBottom = 7,
    sgHorizontalDuct = 8,
    sgVerticalDuct = 9,
    sgTankWall1 = 10,
    sgTankWall2 = 11,
};

}  // namespace lagwell

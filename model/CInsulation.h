#pragma once

#include <cstdint>
#include <string>

#include "model/CTemperaturePoint.h"
#include "model/Collection.h"

namespace lagwell {

enum InsulationTypeCode : int32_t {
    itFiberGlass = 1,
    itMineralWool = 2,
    itCalciumSilicateOrPerlite = 3,
    itCellularGlass = 4,
    itOther = 5,
};

// An insulation material of the library, and one insulation layer of a
// calculation. k = A + B·T + C·T² (T in °F, k in Btu·in/(hr·ft²·°F)).
class CInsulation {
public:
    // Copies this material into Target. The temperature points are shared,
    // appended after any Target already holds; MinTemp and NominalThicknessID
    // stay Target's own.
    void Copy(CInsulation& Target) const;

    // Least-squares quadratic through TemperaturePoints into A, B, C.
    // A singular system is an arithmetic fault; A, B, C then stay as they were.
    void CalculateQuadratic();

    Collection<CTemperaturePoint> TemperaturePoints;
    float Conductivity = 0.0f;  // engine result: mean over the layer's span
    float OutsideTemp = 0.0f;   // engine result: outer face, °F
    float Thickness = 0.0f;     // in
    int32_t NominalThicknessID = 0;
    int32_t ID = 0;
    float C = 0.0f;
    float B = 0.0f;
    float A = 0.0f;
    float MaxTemp = 0.0f;  // °F
    float MinTemp = 0.0f;  // °F
    int32_t InsulationType = 0;
    std::string CreatedBy;
    std::string Name;
    bool Active = false;
};

}  // namespace lagwell

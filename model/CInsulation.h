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

// Whether k = A + B·T + C·T² stays above 0 for every T from Low to High °F.
bool ConductivityPositiveBetween(double A, double B, double C, double Low, double High);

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

    // Whether k stays above 0 from Low to High °F with the constants the
    // engine would use: those fitted to the points when there are points. A
    // singular fit is the same fault as in CalculateQuadratic.
    bool ConductivityPositiveBetween(double Low, double High) const;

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

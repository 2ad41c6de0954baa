#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/CBaseMetal.h"
#include "model/CFuel.h"
#include "model/CInsulation.h"
#include "model/CJacketMaterial.h"
#include "model/CNominalThickness.h"
#include "model/CPipe.h"
#include "model/CReportingUnit.h"
#include "model/CSurfaceGeometry.h"
#include "model/CTube.h"
#include "model/Collection.h"

namespace lagwell {

enum CalculationTypeCode : int32_t {
    ctPersonnelProtection = 1,
    ctCondensationControl = 2,
    ctHeatFlowLimitation = 3,
    ctInterfaceTemperatures = 4,
    ctHeatLossPerYear = 5,
    ctHeatLossPerHour = 6,
    ctInsulationThicknessTable = 7,
};

enum BaseMetalCode : int32_t {
    bmCubicDecreasing = 1,
    bmCubicIncreasing = 2,
    bmConstant2700 = 3,
};

// Steady one-dimensional heat flow through a metal wall and up to ten
// insulation layers to the air. Everything in English units: °F, inches,
// mph, Btu/hr. Results go into UnitHeatFlow and into the base metal and
// layer objects it was given.
class CHeatLossCalculator {
public:
    static constexpr int32_t kMaxLayers = 10;

    void Qcalc();
    void Solve();

    // Outer surface coefficient, Btu/(hr·ft²·°F). Lengths in feet, wind in ft/hr.
    static void Hpipe(float TS, float Ta, float Al, float V, float Emitt, float& Htot);
    static void Vpipe(float TS, float Ta, float Al, float V, float Emitt, float& Htot, float Diameter);
    static void Flat(float TS, float Ta, float Phi, float Al, int16_t Iflag, float V, float Emiss, float& Htot);
    static void AirProp(float& K, float& Mu, float& Pr, float& Beta, float Dt, float& Rho, float& Nu, float& Cp,
                        float Tk, float Tf1, float& Ra, float Al);

    std::shared_ptr<CTube> Tube;
    std::shared_ptr<CPipe> Pipe;
    std::shared_ptr<CReportingUnit> ReportingUnit;
    std::shared_ptr<CSurfaceGeometry> SurfaceGeometry;
    std::shared_ptr<CJacketMaterial> JacketMaterial;
    std::shared_ptr<CBaseMetal> BaseMetal;
    std::shared_ptr<CFuel> FuelType;
    Collection<CInsulation> InsulationLayers;
    std::shared_ptr<Collection<CNominalThickness>> NominalThicknesses =
        std::make_shared<Collection<CNominalThickness>>();

    float InsulationOD = 0.0f;  // in; exactly -1 = not given
    float HeatFlowLimit = 0.0f;
    float RelativeHumidity = 0.0f;
    float PipeSize = 0.0f;
    float DuctDepth = 0.0f;  // in
    float DuctWidth = 0.0f;  // in
    int32_t CalculationType = 0;
    float TempIncrement = 0.0f;
    float StartingTemp = 0.0f;
    float WindSpeed = 0.0f;  // mph
    float MaxSurfaceTemp = 0.0f;
    float DewPointTemp = 0.0f;
    float UnitHeatFlow = 0.0f;
    float AmbientTemp = 0.0f;  // °F
    float ProcessTemp = 0.0f;  // °F
    float HoursPerYear = 0.0f;

    // Iterations of the last completed layer solve (for benchmarks).
    int32_t LastIterations() const { return mIterations; }

private:
    // Qcalc without the fit of paired-point layers when this solve has
    // already fitted them.
    void Iterate();
    void CalculateLayers();
    void UpdateConductivities();

    std::vector<float> msngInterfaceTemps;
    std::vector<float> msngLayerConductivities;
    std::vector<float> msngLayerThicknesses;
    bool mbNotConverged = false;
    // Paired-point layers are fitted at the next conductivity update.
    bool mbFitPending = true;
    int32_t mIterations = 0;
};

}  // namespace lagwell

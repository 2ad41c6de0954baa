#pragma once
// The report inputs the report tests and benchmarks start from: the loaded
// library's first fuel, insulation, jacket and base metal, and one set of
// economic figures. For tests and benchmarks only.

#include "app/CApplication.h"
#include "report/CReport.h"

namespace lagwell {

inline void SetUpShippedReport(CApplication& app) {
    if (!app.Report) AttachReport(app);
    CReport& r = *app.Report;
    r.mParent = &app;
    r.mFuel = app.Fuels->Item(1);
    r.msngFuelPrice = 5.0f;
    r.msngFuelHeatingValue = 1031.0f;
    r.msngFuelEfficiency = 80.0f;
    r.mInsulationMaterial = app.Insulations->Item(1);
    r.mJacketMaterial = app.JacketMaterials->Item(1);
    r.mBaseMetal = app.BaseMetals->Item(1);
    r.msngInterestRate = 8.0f;
    r.msngAnnualInflation = 4.0f;
    r.msngTaxRate = 30.0f;
    r.msngPlantDepreciationPeriod = 20.0f;
    r.msngInsulationDepreciationPeriod = 15.0f;
    r.msngOperatingHours = 8000.0f;
    r.msngAverageTemp = 75.0f;
    r.msngAverageWindSpeed = 5.0f;
    r.msngStartingTemp = 200.0f;
    r.msngTempIncrement = 100.0f;
    r.mlInstallationComplexity = 2;
    r.msngInvestmentRate = 20.0f;
}

}  // namespace lagwell

// The economic analysis of a six-temperature report over all 29 surfaces,
// with the shipped library and the costs estimated from the shipped cost
// data file: 29 x 6 x 19 solves at most.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "app/CApplication.h"
#include "report/CReport.h"

namespace {

using lagwell::CApplication;
using lagwell::CReport;

void SetUp(CApplication& app) {
    if (!app.LoadConfigurationFile(LAGWELL_SOURCE_DIR "/data/TarvoConfig.xml").empty())
        throw std::runtime_error("the shipped library does not load");
    CReport& r = *app.Report;
    r.msProgramFolder = LAGWELL_SOURCE_DIR "/data";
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
    if (!r.GetFEA()) throw std::runtime_error("the shipped cost data file does not estimate");
}

void BM_SixTemperatureReportAllSurfaces(benchmark::State& state) {
    CApplication app;
    SetUp(app);
    lagwell::ReportSurfaces all;
    all.All = true;
    lagwell::NoReportProgress progress;
    for (auto _ : state) {
        app.Report->PerformAnalysis(all, progress);
        benchmark::DoNotOptimize(app.Report->Result(6, 1, 29));
    }
}
BENCHMARK(BM_SixTemperatureReportAllSurfaces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The economic analysis of a six-temperature report over all 29 surfaces,
// with the shipped library and the costs estimated from the shipped cost
// data file: 29 x 6 x 19 solves at most.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "app/CApplication.h"
#include "report/CReport.h"
#include "tests/support/ShippedReport.h"

namespace {

using lagwell::CApplication;
using lagwell::CReport;

void SetUp(CApplication& app) {
    if (!app.LoadConfigurationFile(LAGWELL_SOURCE_DIR "/data/TarvoConfig.xml").empty())
        throw std::runtime_error("the shipped library does not load");
    lagwell::SetUpShippedReport(app);
    CReport& r = *app.Report;
    r.msProgramFolder = LAGWELL_SOURCE_DIR "/data";
    if (!r.GetFEA([](const std::string&) {})) throw std::runtime_error("the shipped cost data file does not estimate");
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

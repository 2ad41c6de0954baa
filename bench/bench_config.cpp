// Start-up cost of the library: loading the shipped configuration file.

#include <benchmark/benchmark.h>

#include "app/CApplication.h"

namespace {

void BM_LoadShippedConfiguration(benchmark::State& state) {
    for (auto _ : state) {
        lagwell::CApplication app;
        const std::string message = app.LoadConfigurationFile(LAGWELL_SHIPPED_CONFIG);
        if (!message.empty()) {
            state.SkipWithError(message.c_str());
            break;
        }
        benchmark::DoNotOptimize(app.Pipes->Count());
    }
}
BENCHMARK(BM_LoadShippedConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace

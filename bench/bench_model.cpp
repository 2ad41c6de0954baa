/*
 * Times the heat-loss solver and the number texts by themselves, with no window, library file or
 * job. Each solver benchmark takes a ready calculator for one geometry, adds its layers, then
 * hands it to a loop that solves that same object repeatedly. Set-up stays outside the timed loop,
 * so only solving counts.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "model/CHeatLossCalculator.h"
#include "model/NumberText.h"

using namespace lagwell;

namespace {

// Conductivity comes either as four temperature points or as A and B, never both. Each call makes
// a new object, because a solve leaves results such as OutsideTemp in its layers.
std::shared_ptr<CInsulation> Layer(float thickness, bool paired) {
    auto layer = std::make_shared<CInsulation>();
    layer->Thickness = thickness;
    if (paired) {
        const float points[][2] = {{75, 0.24f}, {200, 0.29f}, {300, 0.34f}, {400, 0.40f}};
        for (auto& p : points) {
            auto pt = std::make_shared<CTemperaturePoint>();
            pt->Temperature = p[0];
            pt->Conductivity = p[1];
            layer->TemperaturePoints.Add(pt);
        }
    } else {
        layer->A = 0.25f;
        layer->B = 0.0004f;
    }
    return layer;
}

// Pipe and duct sizes are both filled in whatever the geometry, so one set-up serves every shape.
// The base metal is new per call, since solves write to it too.
CHeatLossCalculator Calculator(int32_t geometry) {
    CHeatLossCalculator c;
    c.SurfaceGeometry = std::make_shared<CSurfaceGeometry>();
    c.SurfaceGeometry->ID = geometry;
    c.BaseMetal = std::make_shared<CBaseMetal>();
    c.BaseMetal->ID = 1;
    c.BaseMetal->Emittance = 0.8f;
    c.JacketMaterial = std::make_shared<CJacketMaterial>();
    c.JacketMaterial->Emittance = 0.1f;
    c.Pipe = std::make_shared<CPipe>();
    c.Pipe->ActualPipeSizeInches = 2.375f;
    c.Pipe->WallThicknessInches = 0.154f;
    c.DuctWidth = 24.0f;
    c.DuctDepth = 12.0f;
    c.ProcessTemp = 350.0f;
    c.AmbientTemp = 75.0f;
    c.InsulationOD = -1.0f;
    c.CalculationType = 5;
    return c;
}

void Run(benchmark::State& state, CHeatLossCalculator& c) {
    for (auto _ : state) {
        c.Solve();
        benchmark::DoNotOptimize(c.UnitHeatFlow);
    }
    // Read once after the loop: the figure belongs to the last solve and is not a total.
    state.counters["iterations_per_solve"] = c.LastIterations();
}

void BM_BarePipe(benchmark::State& state) {
    auto c = Calculator(sgHorizontalPipe);
    Run(state, c);
}

void BM_OneLayerPipe(benchmark::State& state) {
    auto c = Calculator(sgHorizontalPipe);
    c.InsulationLayers.Add(Layer(1.5f, false));
    Run(state, c);
}

void BM_ThreeLayerPairedPipe(benchmark::State& state) {
    auto c = Calculator(sgHorizontalPipe);
    for (int i = 0; i < 3; ++i) c.InsulationLayers.Add(Layer(1.0f, true));
    Run(state, c);
}

void BM_HorizontalDuct(benchmark::State& state) {
    auto c = Calculator(sgHorizontalDuct);
    c.InsulationLayers.Add(Layer(2.0f, false));
    Run(state, c);
}

void BM_FlatSurface(benchmark::State& state) {
    auto c = Calculator(sgVerticalFlat);
    c.InsulationLayers.Add(Layer(2.0f, false));
    Run(state, c);
}

// The texts a results row writes: a temperature, a heat flow, a percentage
// and a label.
void BM_NumberTexts(benchmark::State& state) {
    float value = 123.456f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(value, "0.0"));
        benchmark::DoNotOptimize(FormatNumber(value * 10.0f, "0.00"));
        benchmark::DoNotOptimize(FormatNumber(value / 7.0f, "0.000"));
        benchmark::DoNotOptimize(NumberText(value));
        // A new value each pass, 123.456 then about 123.826, keeps the loop from formatting one
        // constant.
        value += 0.37f;
    }
}

}  // namespace

// With no Unit given, times appear in the library's default, nanoseconds.
BENCHMARK(BM_BarePipe);
BENCHMARK(BM_OneLayerPipe);
BENCHMARK(BM_ThreeLayerPairedPipe);
BENCHMARK(BM_HorizontalDuct);
BENCHMARK(BM_FlatSurface);
BENCHMARK(BM_NumberTexts);

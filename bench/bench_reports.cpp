// The two report runs that must take seconds, not minutes, each beside the
// floor it is measured against: the insulation thickness table over the
// whole shipped pipe list at eight temperatures, from the Calculate button to
// the table saved, beside its heat-flow solves run alone; and the full
// economic report over all 29 surfaces at six temperatures, analysis, writing
// and saving, beside its analysis alone and the analysis's solves alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "bench/ProgramFolder.h"
#include "calc/CalculationRun.h"
#include "model/CHeatLossCalculator.h"
#include "model/NumberText.h"
#include "platform/ComboBox.h"
#include "platform/FakeServices.h"
#include "platform/RichText.h"
#include "platform/TextBox.h"
#include "report/CReport.h"
#include "report/ThicknessTable.h"
#include "tests/support/ShippedReport.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/frmMain.h"

using namespace lagwell;

namespace {

namespace fs = std::filesystem;

// The main window over the shipped library and default job, on the
// insulation thickness page with the table's calculation type.
struct TableWindow {
    TableWindow() {
        bench::SkipStartupPrompts(services);
        environment.ProgramFolder = folder.Path();
        environment.ShowModal = [this](QDialog&) { ++shown; };
        window = std::make_unique<frmMain>(environment);
        window->Load();
        window->show();
        window->imgCategoryButtons_Click(0);
        InsulationThicknessPage& input = *window->mInputPage;
        input.txtAmbientTemp->SetText("75");
        input.txtWindSpeed->SetText("0");
        input.txtMaxSurfaceTemp->SetText("140");
        input.cboInsulationThicknessCalculationType->SetListIndex(6);
    }
    int Sizes() const { return window->mInputPage->cboPipeSize->ListCount(); }

    bench::ProgramFolder folder;
    platform::FakeServices services;
    ShellEnvironment environment;
    int shown = 0;
    std::unique_ptr<frmMain> window;
};

bool Failed(benchmark::State& state, const platform::FakeServices& services) {
    if (services.Messages.Shown.empty()) return false;
    state.SkipWithError(services.Messages.Shown.front().c_str());
    return true;
}

void BM_ThicknessTable(benchmark::State& state) {
    TableWindow w;
    if (Failed(state, w.services)) return;
    for (auto _ : state) {
        w.window->cmdShowReport->click();
        QCoreApplication::processEvents();
        if (Failed(state, w.services)) break;
    }
    if (w.shown != static_cast<int>(state.iterations()) || !fs::exists(w.folder.File("NewTable.rtf")))
        state.SkipWithError("the table was not shown");
    state.counters["sizes"] = w.Sizes();
    state.counters["calculations"] = w.Sizes() * kTableTemperatures;
}
BENCHMARK(BM_ThicknessTable)->Unit(benchmark::kMillisecond);

// The table's floor: every solve of its calculations, set up beforehand by
// the calculation's own steps for each size and temperature, then solved
// again and again with nothing around them.
void BM_ThicknessTableSolves(benchmark::State& state) {
    TableWindow w;
    if (Failed(state, w.services)) return;
    CApplication& app = *w.window->mcApplication();
    const platform::ComboBox& sizes = *w.window->mInputPage->cboPipeSize;
    const InsulationPageValue page = w.window->mInputPage->Value();
    std::vector<CHeatLossCalculator> solves;
    for (int i = 0; i < sizes.ListCount(); ++i) {
        for (const float t : ThicknessTableTemperatures(app.SI)) {
            InsulationPageValue copy = page;
            copy.PipeSize = ListChoice{i, sizes.ItemData(i), sizes.List(i)};
            copy.ProcessTemp = FormatNumber(t, "0");
            SetUpCalculator(app, copy, 0);
            SolveTable(app, copy.Layers, [&](int, int) { solves.push_back(*app.HeatLossCalculator); });
        }
    }
    for (auto _ : state)
        for (CHeatLossCalculator& calc : solves) calc.Solve();
    state.counters["solves"] = static_cast<double>(solves.size());
}
BENCHMARK(BM_ThicknessTableSolves)->Unit(benchmark::kMillisecond);

// Six single, six double and six triple layer systems on every surface, so
// every temperature solves all 19 rows: 29 x 6 x 19 = 3,306 solves.
struct FullReport {
    FullReport() {
        const std::string failure = app.LoadConfigurationFile(folder.File("TarvoConfig.xml"));
        if (!failure.empty()) throw std::runtime_error(failure);
        SetUpShippedReport(app);
        CReport& r = *app.Report;
        r.msProgramFolder = folder.Path();
        r.msPath = folder.File("NewJob.rtf");
        r.msCompanyName = "Benchmark Engineering";
        r.mExistingInsulationMaterial = app.Insulations->Item(1);
        r.msngReferenceThickness = 1.0f;
        r.msngInsulationMaintenancePercent = 2.0f;
        r.msngFuelMaintenancePercent = 5.0f;
        const float thicknesses[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f};
        for (int s = 1; s <= CReport::kSurfaces; ++s)
            for (int slot = 1; slot <= 18; ++slot) {
                auto cell = std::make_shared<CThicknessCost>();
                const int group = (slot - 1) / 6;
                cell->Thickness = thicknesses[(slot - 1) % 6] + 2.0f * static_cast<float>(group);
                cell->Cost = 5.0f + 2.0f * static_cast<float>(slot);
                r.CostData->SetCostData(s, slot, cell);
            }
        all.All = true;
    }

    bench::ProgramFolder folder;
    platform::FakeServices services;
    CApplication app;
    ReportSurfaces all;
    NoReportProgress progress;
};

void BM_FullEconomicReport(benchmark::State& state) {
    FullReport f;
    CReport& r = *f.app.Report;
    platform::RichText target;
    platform::RichText full;
    for (auto _ : state) {
        if (!r.CreateReport(target, full, f.all, f.progress, platform::MsgBox)) {
            state.SkipWithError(f.services.Messages.Shown.empty() ? "no report"
                                                                  : f.services.Messages.Shown.front().c_str());
            break;
        }
    }
    if (fs::exists(r.msPath)) state.counters["bytes"] = static_cast<double>(fs::file_size(r.msPath));
}
BENCHMARK(BM_FullEconomicReport)->Unit(benchmark::kMillisecond);

void BM_FullReportAnalysis(benchmark::State& state) {
    FullReport f;
    CReport& r = *f.app.Report;
    for (auto _ : state) {
        r.PerformAnalysis(f.all, f.progress);
        benchmark::DoNotOptimize(r.Result(6, 1, 29));
    }
}
BENCHMARK(BM_FullReportAnalysis)->Unit(benchmark::kMillisecond);

int32_t GeometryOfSurface(int32_t s) {
    if (s <= CReport::kPipeSurfaces) return sgHorizontalPipe;
    if (s == 27) return sgVerticalFlat;
    if (s == 28) return sgFlatTop;
    return sgFlatBottom;
}

// The analysis's floor: its solves, each set up beforehand as the analysis
// sets it up (new insulation on every surface, at every temperature, bare
// and at each costed thickness), then solved with nothing around them. The
// surface temperatures must come out as the analysis's own.
void BM_FullReportSolves(benchmark::State& state) {
    FullReport f;
    CApplication& app = f.app;
    CReport& r = *app.Report;
    r.PerformAnalysis(f.all, f.progress);
    struct Solve {
        int32_t k, j, s;
        CHeatLossCalculator calc;
    };
    std::vector<Solve> solves;
    for (int32_t s = 1; s <= CReport::kSurfaces; ++s) {
        std::shared_ptr<CSurfaceGeometry> geometry;
        for (const auto& g : *app.SurfaceGeometries)
            if (g->ID == GeometryOfSurface(s)) geometry = g;
        for (int32_t k = 1; k <= CReport::kMaxTemperatures; ++k) {
            for (int32_t j = 0; j < CReport::kThicknessRows; ++j) {
                CHeatLossCalculator c;
                c.SurfaceGeometry = geometry;
                if (s <= CReport::kPipeSurfaces) c.Pipe = app.Pipes->Item(s);
                c.ProcessTemp =
                    static_cast<float>(r.msngStartingTemp + (k - 1) * static_cast<double>(r.msngTempIncrement));
                c.AmbientTemp = r.msngAverageTemp;
                c.WindSpeed = r.msngAverageWindSpeed;
                c.HoursPerYear = r.msngOperatingHours;
                c.JacketMaterial = r.mJacketMaterial;
                c.BaseMetal = r.mBaseMetal;
                c.InsulationOD = -1.0f;
                if (j > 0) {
                    const float nominal = r.CostData->GetCostData(s, j)->Thickness;
                    auto layer = std::make_shared<CInsulation>();
                    r.mInsulationMaterial->Copy(*layer);
                    layer->Thickness = app.GetInsulationThickness(geometry->ID, layer->Name, nominal, c.Pipe, nullptr);
                    c.InsulationOD = app.GetInsulationOD(geometry->ID, layer->Name, nominal, c.Pipe, nullptr);
                    c.InsulationLayers.Add(layer);
                }
                solves.push_back({k, j, s, c});
            }
        }
    }
    for (auto _ : state)
        for (Solve& solve : solves) solve.calc.Solve();
    for (Solve& solve : solves) {
        // Solved once more: the base metal, whose face the bare row reads, is shared.
        solve.calc.Solve();
        const auto& layers = solve.calc.InsulationLayers;
        const float surface =
            layers.Count() == 0 ? solve.calc.BaseMetal->OutsideTemp : layers.Item(layers.Count())->OutsideTemp;
        if (surface != r.SurfaceTemp(solve.k, solve.j, solve.s)) {
            state.SkipWithError("the solves measured are not the analysis's");
            break;
        }
    }
    state.counters["solves"] = static_cast<double>(solves.size());
}
BENCHMARK(BM_FullReportSolves)->Unit(benchmark::kMillisecond);

}  // namespace

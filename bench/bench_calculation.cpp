// One calculation of the usual job shape, from the Calculate button to the
// results page filled: the shipped library and default job, a 2 in pipe at
// 350 °F, one insulation layer varied over the whole nominal thickness list,
// under the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/CApplication.h"
#include "bench/ProgramFolder.h"
#include "calc/ResultsPage.h"
#include "platform/FakeServices.h"
#include "platform/Grid.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/frmMain.h"

using namespace lagwell;

namespace {

void BM_CalculateVariedLayer(benchmark::State& state) {
    bench::ProgramFolder folder;
    platform::FakeServices services;
    bench::SkipStartupPrompts(services);
    ShellEnvironment environment;
    environment.ProgramFolder = folder.Path();

    frmMain window(environment);
    window.Load();
    window.show();
    window.imgCategoryButtons_Click(0);
    if (!services.Messages.Shown.empty()) {
        state.SkipWithError(services.Messages.Shown.front().c_str());
        return;
    }
    platform::Grid& layers = *window.mInputPage->flxInsulationLayers;
    layers.SetRows(4);
    layers.SetTextMatrix(2, 1, "Insulation");
    layers.SetTextMatrix(2, 2, window.mcApplication()->Insulations->Item(1)->Name);
    layers.SetTextMatrix(2, 3, "Vary");
    layers.SetTextMatrix(2, 4, "");
    const platform::Grid& results = *window.mResultsPage->flxResults;
    const int expectedRows = window.mcApplication()->NominalThicknesses->Count() + 2;

    for (auto _ : state) {
        state.PauseTiming();
        window.UpdateMenu(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window.cmdShowReport->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(results.Rows());
        if (!services.Messages.Shown.empty() || results.Rows() != expectedRows) break;
    }
    if (!services.Messages.Shown.empty()) state.SkipWithError(services.Messages.Shown.front().c_str());
    else if (results.Rows() != expectedRows) state.SkipWithError("the results page was not filled");
    state.counters["rows"] = results.Rows();
}
BENCHMARK(BM_CalculateVariedLayer)->Unit(benchmark::kMillisecond);

}  // namespace

// The shipped default job opened into the real main window and saved again,
// under the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

#include "app/CApplication.h"
#include "bench/ProgramFolder.h"
#include "platform/FakeServices.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/frmMain.h"

using namespace lagwell;

namespace {

struct Window {
    Window() {
        bench::SkipStartupPrompts(services);
        ShellEnvironment environment;
        environment.ProgramFolder = folder.Path();
        window = std::make_unique<frmMain>(environment);
        window->Load();
        window->show();
        QCoreApplication::processEvents();
    }
    std::string Path(const char* name) const { return folder.File(name); }

    bench::ProgramFolder folder;
    platform::FakeServices services;
    std::unique_ptr<frmMain> window;
};

// Stops the run at the first message: every one here is a failure.
bool Failed(benchmark::State& state, const Window& w) {
    if (w.services.Messages.Shown.empty()) return false;
    state.SkipWithError(w.services.Messages.Shown.front().c_str());
    return true;
}

void BM_OpenDefaultJob(benchmark::State& state) {
    Window w;
    w.window->mcApplication()->JobPath = w.Path("Default.lgw");
    if (Failed(state, w)) return;
    for (auto _ : state) {
        if (!w.window->OpenJob()) state.SkipWithError("the default job did not open");
        if (Failed(state, w)) break;
    }
}
BENCHMARK(BM_OpenDefaultJob)->Unit(benchmark::kMillisecond);

// Each iteration opens a job in the other unit system with three layers, then
// the default job again, so every open switches units and rebuilds the grid;
// the first, asking for estimated costs, has them estimated.
void BM_OpenJobsInTurn(benchmark::State& state) {
    Window w;
    CApplication& app = *w.window->mcApplication();
    w.window->UnitsChange("SI");
    w.window->mInputPage->mLayerGrid.cmdAddLayer_Click();
    w.window->mInputPage->mLayerGrid.cmdAddLayer_Click();
    app.JobPath = w.Path("Other.lgw");
    w.window->SaveJob();
    if (Failed(state, w)) return;
    for (auto _ : state) {
        app.JobPath = w.Path("Other.lgw");
        const bool other = w.window->OpenJob();
        app.JobPath = w.Path("Default.lgw");
        if (!other || !w.window->OpenJob()) state.SkipWithError("a job did not open");
        if (Failed(state, w)) break;
    }
}
BENCHMARK(BM_OpenJobsInTurn)->Unit(benchmark::kMillisecond);

void BM_SaveDefaultJob(benchmark::State& state) {
    Window w;
    w.window->mcApplication()->JobPath = w.Path("Saved.lgw");
    if (Failed(state, w)) return;
    for (auto _ : state) {
        w.window->SaveJob();
        if (Failed(state, w)) break;
    }
}
BENCHMARK(BM_SaveDefaultJob)->Unit(benchmark::kMillisecond);

}  // namespace

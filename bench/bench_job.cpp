// The shipped default job opened into the real main window and saved again,
// under the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

#include "app/CApplication.h"
#include "platform/FakeServices.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/Settings.h"
#include "ui/shell/frmMain.h"

using namespace lagwell;

namespace {

namespace fs = std::filesystem;

struct Window {
    Window() {
        const fs::path source(LAGWELL_SOURCE_DIR);
        const fs::path program(folder.path().toStdString());
        fs::copy_file(source / "data" / "TarvoConfig.xml", program / "TarvoConfig.xml");
        fs::copy_file(source / "data" / "Default.lgw", program / "Default.lgw");
        fs::copy_file(source / "data" / "FEAratio.dta", program / "FEAratio.dta");
        services.Settings.SaveSetting(settings::kApp, settings::kSection, settings::kShowDisclaimer, settings::kFalse);
        services.Settings.SaveSetting(settings::kApp, settings::kSection, settings::kFirstRun, settings::kFalse);
        ShellEnvironment environment;
        environment.ProgramFolder = program.string();
        window = std::make_unique<frmMain>(environment);
        window->Load();
        window->show();
        QCoreApplication::processEvents();
    }
    std::string Path(const char* name) const { return folder.path().toStdString() + "/" + name; }

    QTemporaryDir folder;
    platform::FakeServices services;
    std::unique_ptr<frmMain> window;
};

void BM_OpenDefaultJob(benchmark::State& state) {
    Window w;
    w.window->mcApplication()->JobPath = w.Path("Default.lgw");
    for (auto _ : state) benchmark::DoNotOptimize(w.window->OpenJob());
    if (!w.services.Messages.Shown.empty()) state.SkipWithError(w.services.Messages.Shown.front().c_str());
}
BENCHMARK(BM_OpenDefaultJob)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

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
    for (auto _ : state) {
        app.JobPath = w.Path("Other.lgw");
        benchmark::DoNotOptimize(w.window->OpenJob());
        app.JobPath = w.Path("Default.lgw");
        benchmark::DoNotOptimize(w.window->OpenJob());
    }
    if (!w.services.Messages.Shown.empty()) state.SkipWithError(w.services.Messages.Shown.front().c_str());
}
BENCHMARK(BM_OpenJobsInTurn)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

void BM_SaveDefaultJob(benchmark::State& state) {
    Window w;
    w.window->mcApplication()->JobPath = w.Path("Saved.lgw");
    for (auto _ : state) w.window->SaveJob();
    if (!w.services.Messages.Shown.empty()) state.SkipWithError(w.services.Messages.Shown.front().c_str());
}
BENCHMARK(BM_SaveDefaultJob)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

}  // namespace

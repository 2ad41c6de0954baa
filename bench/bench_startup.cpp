// Start-up of the main window: construction, the shipped library loaded into
// every list and grid, the default job applied, and the window shown, under
// the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/ProgramFolder.h"
#include "platform/FakeServices.h"
#include "ui/shell/frmMain.h"

using namespace lagwell;

namespace {

void BM_StartUp(benchmark::State& state) {
    bench::ProgramFolder folder;
    platform::FakeServices services;
    bench::SkipStartupPrompts(services);
    ShellEnvironment environment;
    environment.ProgramFolder = folder.Path();

    for (auto _ : state) {
        auto window = std::make_unique<frmMain>(environment);
        window->Load();
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->mlCurrentCategory);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!services.Messages.Shown.empty()) {
            state.SkipWithError(services.Messages.Shown.front().c_str());
            break;
        }
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace

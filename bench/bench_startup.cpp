// Start-up of the main window: construction, the shipped library loaded into
// every list and grid, and the window shown, under the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

#include "platform/FakeServices.h"
#include "ui/shell/Settings.h"
#include "ui/shell/frmMain.h"

using namespace lagwell;

namespace {

namespace fs = std::filesystem;

// A program folder of its own, so that nothing the run does reaches the
// build's copy of the library.
void CopyProgramFiles(const fs::path& folder) {
    const fs::path source(LAGWELL_SOURCE_DIR);
    fs::copy_file(source / "data" / "TarvoConfig.xml", folder / "TarvoConfig.xml");
    fs::copy_file(source / "data" / "Default.lgw", folder / "Default.lgw");
    fs::create_directory(folder / "images");
    for (const auto& entry : fs::directory_iterator(source / "images")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".gif" || ext == ".bmp" || ext == ".jpg")
            fs::copy_file(entry.path(), folder / "images" / entry.path().filename());
    }
}

void BM_StartUp(benchmark::State& state) {
    QTemporaryDir folder;
    CopyProgramFiles(folder.path().toStdString());
    platform::FakeServices services;
    services.Settings.SaveSetting(settings::kApp, settings::kSection, settings::kShowDisclaimer, settings::kFalse);
    services.Settings.SaveSetting(settings::kApp, settings::kSection, settings::kFirstRun, settings::kFalse);
    ShellEnvironment environment;
    environment.ProgramFolder = folder.path().toStdString();

    for (auto _ : state) {
        auto window = std::make_unique<frmMain>(environment);
        window->Load();
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->mlCurrentCategory);
        state.PauseTiming();
        if (!services.Messages.Shown.empty()) state.SkipWithError(services.Messages.Shown.front().c_str());
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

}  // namespace

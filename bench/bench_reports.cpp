// The two report runs that must take seconds, not minutes: the insulation
// thickness table over the whole shipped pipe list at eight temperatures,
// from the Calculate button to the table saved; and the full economic report
// over all 29 surfaces at six temperatures, analysis, writing and saving.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/CApplication.h"
#include "calc/ResultsPage.h"
#include "platform/ComboBox.h"
#include "platform/FakeServices.h"
#include "platform/RichText.h"
#include "platform/TextBox.h"
#include "report/CReport.h"
#include "tests/support/ShippedReport.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/Settings.h"
#include "ui/shell/frmMain.h"

using namespace lagwell;

namespace {

namespace fs = std::filesystem;

void CopyBesideProgram(const QTemporaryDir& folder) {
    for (const auto& entry : fs::directory_iterator(fs::path(LAGWELL_SOURCE_DIR) / "data")) {
        const auto ext = entry.path().extension();
        if (ext == ".rtf" || entry.path().filename() == "TarvoConfig.xml")
            fs::copy_file(entry.path(), fs::path(folder.path().toStdString()) / entry.path().filename());
    }
}

void BM_ThicknessTable(benchmark::State& state) {
    QTemporaryDir folder;
    CopyBesideProgram(folder);
    platform::FakeServices services;
    services.Settings.SaveSetting(settings::kApp, settings::kSection, settings::kShowDisclaimer, settings::kFalse);
    services.Settings.SaveSetting(settings::kApp, settings::kSection, settings::kFirstRun, settings::kFalse);
    ShellEnvironment environment;
    environment.ProgramFolder = folder.path().toStdString();
    int shown = 0;
    environment.ShowModal = [&shown](QDialog&) { ++shown; };

    frmMain window(environment);
    window.Load();
    window.show();
    window.imgCategoryButtons_Click(0);
    services.Messages.Shown.clear();  // start-up without a default job says so
    InsulationThicknessPage& input = *window.mInputPage;
    input.txtAmbientTemp->SetText("75");
    input.txtWindSpeed->SetText("0");
    input.txtMaxSurfaceTemp->SetText("140");
    input.cboInsulationThicknessCalculationType->SetListIndex(6);
    const int sizes = input.cboPipeSize->ListCount();

    for (auto _ : state) {
        window.cmdShowReport->click();
        QCoreApplication::processEvents();
    }
    if (!services.Messages.Shown.empty()) state.SkipWithError(services.Messages.Shown.front().c_str());
    if (shown != static_cast<int>(state.iterations())) state.SkipWithError("the table was not shown");
    state.counters["sizes"] = sizes;
    state.counters["calculations"] = sizes * 8;
}
BENCHMARK(BM_ThicknessTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

class Progress : public ReportProgress {
public:
    void Start(const std::string&, int32_t) override {}
    void Step() override {}
    void Close() override {}
};

void BM_FullEconomicReport(benchmark::State& state) {
    QTemporaryDir folder;
    CopyBesideProgram(folder);
    platform::FakeServices services;
    CApplication app;
    const std::string failure = app.LoadConfigurationFile(folder.path().toStdString() + "/TarvoConfig.xml");
    if (!failure.empty()) throw std::runtime_error(failure);
    SetUpShippedReport(app);
    CReport& r = *app.Report;
    r.msProgramFolder = folder.path().toStdString();
    r.msPath = r.msProgramFolder + "/NewJob.rtf";
    r.msCompanyName = "Benchmark Engineering";
    r.mExistingInsulationMaterial = app.Insulations->Item(1);
    r.msngReferenceThickness = 1.0f;
    r.msngInsulationMaintenancePercent = 2.0f;
    r.msngFuelMaintenancePercent = 5.0f;
    // Six single, six double and six triple layer systems on every surface.
    const float thicknesses[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f};
    for (int s = 1; s <= CReport::kSurfaces; ++s)
        for (int slot = 1; slot <= 18; ++slot) {
            auto cell = std::make_shared<CThicknessCost>();
            const int group = (slot - 1) / 6;
            cell->Thickness = thicknesses[(slot - 1) % 6] + 2.0f * static_cast<float>(group);
            cell->Cost = 5.0f + 2.0f * static_cast<float>(slot);
            r.CostData->SetCostData(s, slot, cell);
        }
    ReportSurfaces all;
    all.All = true;
    platform::RichText target;
    platform::RichText full;
    Progress progress;
    bool ok = true;
    for (auto _ : state) ok = r.CreateReport(target, full, all, progress) && ok;
    if (!ok || !services.Messages.Shown.empty())
        state.SkipWithError(services.Messages.Shown.empty() ? "no report" : services.Messages.Shown.front().c_str());
    state.counters["bytes"] = static_cast<double>(fs::file_size(r.msPath));
}
BENCHMARK(BM_FullEconomicReport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

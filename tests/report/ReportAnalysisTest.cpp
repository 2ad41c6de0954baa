// The economic analysis over the shipped library, checked against the
// calculator driven directly and against the formulas' own rules.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "platform/FakeServices.h"
#include "platform/RichText.h"
#include "report/CReport.h"
#include "report/EconomicFormulas.h"
#include "tests/support/ShippedReport.h"

namespace lagwell {
namespace {

// Records what the run shows in its progress window.
class RecordingProgress : public ReportProgress {
public:
    void Start(const std::string& label, int32_t maximum) override {
        Events.push_back("start " + label + " " + std::to_string(maximum));
        Value = 0;
        Shown = true;
    }
    void Step() override { ++Value; }
    void Close() override {
        Events.push_back("close at " + std::to_string(Value));
        Shown = false;
    }
    std::vector<std::string> Events;
    int32_t Value = 0;
    bool Shown = false;
};

ReportSurfaces Only(std::initializer_list<int> surfaces) {
    ReportSurfaces selection;
    for (int s : surfaces) selection.Checked[static_cast<size_t>(s - 1)] = true;
    return selection;
}

class ReportAnalysisTest : public ::testing::Test {
protected:
    ReportAnalysisTest() { Fresh(); }

    // A new application over the shipped library, with a working report.
    void Fresh() {
        mApp = std::make_unique<CApplication>();
        CApplication& app = *mApp;
        const std::string failure = app.LoadConfigurationFile(LAGWELL_SOURCE_DIR "/data/TarvoConfig.xml");
        if (!failure.empty()) throw std::runtime_error(failure);
        SetUpShippedReport(app);
        CReport& r = Report();
        r.mExistingInsulationMaterial = app.Insulations->Item(1);
        r.msngInsulationMaintenancePercent = 2.0f;
        r.msngFuelMaintenancePercent = 5.0f;
    }

    CReport& Report() { return *mApp->Report; }
    CApplication& App() { return *mApp; }

    void SetCost(int s, int slot, float thickness, float cost) {
        auto cell = std::make_shared<CThicknessCost>();
        cell->Thickness = thickness;
        cell->Cost = cost;
        Report().CostData->SetCostData(s, slot, cell);
    }

    // The heat flow of the given layers (material, installed thickness) on
    // surface s at temperature T, solved directly.
    float DirectHeatFlow(int s, float T, const std::vector<std::pair<int, float>>& layers, float od) {
        CApplication& app = *mApp;
        CHeatLossCalculator calc;
        calc.Pipe = app.Pipes->Item(s);
        calc.SurfaceGeometry = app.SurfaceGeometries->Item(1);
        calc.ProcessTemp = T;
        calc.AmbientTemp = 75.0f;
        calc.WindSpeed = 5.0f;
        calc.HoursPerYear = 8000.0f;
        calc.JacketMaterial = app.JacketMaterials->Item(1);
        calc.BaseMetal = std::make_shared<CBaseMetal>(*app.BaseMetals->Item(1));
        calc.InsulationOD = od;
        for (const auto& [material, thickness] : layers) {
            auto layer = std::make_shared<CInsulation>();
            app.Insulations->Item(material)->Copy(*layer);
            layer->Thickness = thickness;
            calc.InsulationLayers.Add(layer);
        }
        calc.Solve();
        return calc.UnitHeatFlow;
    }

    platform::FakeServices services;
    std::unique_ptr<CApplication> mApp;
    NoReportProgress progress;
};

TEST_F(ReportAnalysisTest, ComplexityBandFollowsTheNominalSizeInBothUnitSystems) {
    // NPS 1.5, 2, 6, 8, 12, 14 and a flat surface.
    struct Case {
        int surface;
        float average;
    };
    const Case cases[] = {{5, 1.30f}, {6, 1.20f}, {12, 1.20f}, {13, 1.15f}, {15, 1.15f}, {16, 1.20f}, {27, 1.20f}};
    for (bool si : {false, true}) {
        Report().mbIsSI = si;
        ReportSurfaces selection;
        for (const Case& c : cases) selection.Checked[static_cast<size_t>(c.surface - 1)] = true;
        Report().PerformAnalysis(selection, progress);
        // In SI, NPS 2 is 50 mm = 1.97 in: read as inches it would fall into
        // the band below 2, and the same job would cost more in SI.
        for (const Case& c : cases) EXPECT_FLOAT_EQ(Report().ComplexityFactor(c.surface), c.average) << c.surface;
    }
    EXPECT_FLOAT_EQ(Report().SurfacePipeSize(6), 50.0f / 25.4f);
    Report().mbIsSI = false;
    Report().PerformAnalysis(Only({6}), progress);
    EXPECT_FLOAT_EQ(Report().SurfacePipeSize(6), 2.0f);
}

TEST_F(ReportAnalysisTest, RowsMatchTheCalculatorAndTheFormulas) {
    const int s = 6;  // NPS 2
    SetCost(s, 1, 1.0f, 6.0f);
    SetCost(s, 2, 2.0f, 9.0f);
    SetCost(s, 4, 3.0f, 0.0f);  // no cost: not a system
    Report().mbIsEngineeringReport = true;
    Report().PerformAnalysis(Only({s}), progress);
    CReport& r = Report();

    const std::shared_ptr<CPipe> pipe = App().Pipes->Item(s);
    const float bare = DirectHeatFlow(s, 200.0f, {}, -1.0f);
    const float oneInch = DirectHeatFlow(s, 200.0f, {{1, App().GetInsulationThickness(1, "", 1.0f, pipe)}},
                                         App().GetInsulationOD(1, "", 1.0f, pipe));
    EXPECT_FLOAT_EQ(r.HeatFlow(1, 0, s), bare);
    EXPECT_FLOAT_EQ(r.HeatFlow(1, 1, s), oneInch);
    EXPECT_FLOAT_EQ(r.InstalledCost(1, 1, s), 6.0f * 1.20f);
    EXPECT_EQ(r.HeatFlow(1, 4, s), 0.0f);
    EXPECT_EQ(r.AnnualCost(1, 4, s), 0.0f);

    economics::Parameters p;
    p.i = 0.08;
    p.e = 0.04;
    p.t = 0.30;
    p.Mi = 0.02;
    p.Mf = 0.05;
    p.Np = 20.0;
    p.Ni = 15.0;
    p.P = 20.0 / 1e6;
    p.U = economics::UnitFuelCost(1, 5.0, 1031.0);
    p.H = 8000.0;
    p.E = 80.0;
    for (int j : {0, 1, 2}) {
        const double C = r.InstalledCost(1, j, s);
        const double expected = economics::AnnualCost(p, std::fabs(r.HeatFlow(1, j, s)), C).AC;
        EXPECT_NEAR(r.AnnualCost(1, j, s), expected, 0.0051) << j;
    }
    // A reference thickness of 0: every system pays back against the bare pipe.
    EXPECT_NEAR(r.Payback(1, 2, s), economics::Payback(p, bare, 0.0, r.InstalledCost(1, 2, s), r.HeatFlow(1, 2, s)),
                1e-5);
    EXPECT_GT(r.Savings(1, 1, s), 0.0f);

    const int e = r.EconomicRow(1, s);
    EXPECT_NE(e, 0);
    EXPECT_FLOAT_EQ(r.Result(1, 1, s), e == 1 ? 1.0f : 2.0f);
    EXPECT_FLOAT_EQ(r.Result(1, 5, s), r.AnnualCost(1, e, s));
    EXPECT_FLOAT_EQ(r.Result(1, 7, s), r.AnnualCost(1, 0, s) - r.AnnualCost(1, e, s));
    EXPECT_FLOAT_EQ(r.Result(1, 8, s), std::fabs(bare - r.HeatFlow(1, e, s)));
}

TEST_F(ReportAnalysisTest, AnEmptyCostGridLeavesTheBareSurface) {
    Report().PerformAnalysis(Only({27}), progress);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(Report().EconomicRow(k, 27), 0);
        EXPECT_EQ(Report().Result(k, 1, 27), 0.0f);
        EXPECT_EQ(Report().Result(k, 7, 27), 0.0f);
        EXPECT_EQ(Report().Result(k, 8, 27), 0.0f);
    }
    // The report's row tables hold the sixth temperature, 700 °F.
    EXPECT_EQ(Report().TemperatureCount(), 6);
    EXPECT_EQ(Report().HeatFlow(0, 27), Report().HeatFlow(6, 0, 27));
    EXPECT_GT(Report().HeatFlow(6, 0, 27), Report().HeatFlow(1, 0, 27));
}

TEST_F(ReportAnalysisTest, LibraryMaterialsAreNeverWrittenByTheSolve) {
    const std::shared_ptr<CInsulation> material = App().Insulations->Item(1);
    ASSERT_GT(material->TemperaturePoints.Count(), 0);
    const CInsulation before = *material;
    SetCost(6, 1, 2.0f, 9.0f);
    Report().PerformAnalysis(Only({6}), progress);
    // Solving on the library object itself would fit A, B and C into it
    // (lost as paired points at the next save) and leave its results there.
    EXPECT_EQ(material->A, before.A);
    EXPECT_EQ(material->B, before.B);
    EXPECT_EQ(material->C, before.C);
    EXPECT_EQ(material->OutsideTemp, before.OutsideTemp);
    EXPECT_EQ(material->Thickness, before.Thickness);
    EXPECT_EQ(material->TemperaturePoints.Count(), before.TemperaturePoints.Count());
}

TEST_F(ReportAnalysisTest, RetrofitKeepsBothLayersAndTheirOwnDiameter) {
    const int s = 6;
    SetCost(s, 1, 2.0f, 9.0f);
    CReport& r = Report();
    r.mbIsNew = false;
    r.msngExistingInsulationThickness = 1.0f;  // the same material as the new layer
    r.mbIsEngineeringReport = true;
    r.PerformAnalysis(Only({s}), progress);

    const std::shared_ptr<CPipe> pipe = App().Pipes->Item(s);
    const float added = App().GetInsulationThickness(1, "", 2.0f, pipe);
    EXPECT_FLOAT_EQ(r.HeatFlow(1, 0, s), DirectHeatFlow(s, 200.0f, {}, -1.0f));
    // One shared object would give both layers the new thickness; the
    // table's diameter of 2 in on the bare pipe would ignore the 1 in below.
    EXPECT_FLOAT_EQ(r.HeatFlow(1, 1, s), DirectHeatFlow(s, 200.0f, {{1, 1.0f}, {1, added}}, -1.0f));
    EXPECT_NE(r.HeatFlow(1, 1, s), DirectHeatFlow(s, 200.0f, {{1, added}, {1, added}}, -1.0f));
    EXPECT_NE(r.HeatFlow(1, 1, s),
              DirectHeatFlow(s, 200.0f, {{1, 1.0f}, {1, added}}, App().GetInsulationOD(1, "", 2.0f, pipe)));
}

TEST_F(ReportAnalysisTest, ColdServiceSavingsAreNotZero) {
    const int s = 6;
    SetCost(s, 1, 1.0f, 6.0f);
    CReport& r = Report();
    r.mbIsHotSurface = false;
    r.msngChillerCoefficientOfPerformance = 3.0f;
    r.msngStartingTemp = 40.0f;
    r.mbIsEngineeringReport = true;
    r.PerformAnalysis(Only({s}), progress);
    ASSERT_LT(r.HeatFlow(1, 0, s), 0.0f);
    EXPECT_GT(r.Savings(1, 1, s), 0.0f);
}

// No tax, maintenance or plant capacity cost: the payback of a system against
// the bare pipe is its installed cost over the fuel it saves, worked from the
// report's own heat flows.
class PaybackOfTheReportTest : public ReportAnalysisTest {
protected:
    PaybackOfTheReportTest() {
        CReport& r = Report();
        r.msngTaxRate = 0.0f;
        r.msngInsulationMaintenancePercent = 0.0f;
        r.msngFuelMaintenancePercent = 0.0f;
        r.msngInvestmentRate = 0.0f;
        r.mlInstallationComplexity = 4;  // factor 1
        r.mbIsEngineeringReport = true;
    }
    // Dollars of fuel a year that 1 in on NPS 2 saves against the bare pipe.
    double YearlyFuelSaving() {
        SetCost(kSurface, 1, 1.0f, 1.0f);
        Report().PerformAnalysis(Only({kSurface}), progress);
        const double dQ = std::fabs(Report().HeatFlow(0, kSurface) - Report().HeatFlow(1, kSurface));
        return dQ * Report().UnitFuelCostValue() * 8000.0 / 0.8;
    }
    static constexpr int kSurface = 6;
};

TEST_F(PaybackOfTheReportTest, ColdServiceDividesTheFuelSavingByTheCop) {
    CReport& r = Report();
    r.msngInterestRate = 0.0f;
    r.msngAnnualInflation = 0.0f;
    struct Case {
        bool hot;
        float cop;
    };
    for (const Case& c : {Case{true, 3.0f}, Case{false, 1.0f}, Case{false, 3.0f}, Case{false, 4.5f}}) {
        r.mbIsHotSurface = c.hot;
        r.msngChillerCoefficientOfPerformance = c.cop;
        r.msngStartingTemp = c.hot ? 350.0f : 40.0f;
        const double S = YearlyFuelSaving() / (c.hot ? 1.0 : c.cop);
        const double cost = 5.0 * S;  // five years of the saving
        SetCost(kSurface, 1, 1.0f, static_cast<float>(cost));
        r.PerformAnalysis(Only({kSurface}), progress);
        EXPECT_NEAR(r.Payback(1, kSurface), 5.0, 1e-4) << c.hot << " " << c.cop;
    }
}

TEST_F(PaybackOfTheReportTest, ARowThatNeverPaysBackWithinThreeLivesIsTheCap) {
    // At 8 % with fuel escalating at 4 %, a dollar a year is worth at most
    // 26 (1 - (1.04 / 1.08)^45) = 21.24 dollars over three insulation lives
    // of 15 years. 20 years of the saving is earned back at
    // n = ln(1 - 20 / 26) / ln(1.04 / 1.08) = 38.85; 22 years of it never is,
    // though its simple payback would read 22.
    const double S = YearlyFuelSaving();
    const double never = 1.0 - 20.0 / 26.0;
    struct Case {
        int slot;
        double years_of_saving;
        double payback;
    };
    const Case cases[] = {{1, 20.0, std::log(never) / std::log(1.04 / 1.08)}, {2, 22.0, 25.0}, {3, 60.0, 25.0}};
    for (const Case& c : cases) SetCost(kSurface, c.slot, 1.0f, static_cast<float>(c.years_of_saving * S));
    Report().PerformAnalysis(Only({kSurface}), progress);
    for (const Case& c : cases)
        EXPECT_NEAR(Report().Payback(c.slot, kSurface), c.payback, c.payback * 0.005) << c.years_of_saving;
}

TEST_F(ReportAnalysisTest, ZeroDivisorsFailTheAnalysis) {
    SetCost(6, 1, 1.0f, 6.0f);
    struct Case {
        const char* what;
        void (*set)(CReport&);
    };
    const Case cases[] = {
        {"efficiency", [](CReport& r) { r.msngFuelEfficiency = 0.0f; }},
        {"heating value", [](CReport& r) { r.msngFuelHeatingValue = 0.0f; }},
        {"insulation life", [](CReport& r) { r.msngInsulationDepreciationPeriod = 0.0f; }},
        {"COP",
         [](CReport& r) {
             r.mbIsHotSurface = false;
             r.msngChillerCoefficientOfPerformance = 0.0f;
         }},
        {"no jacket", [](CReport& r) { r.mJacketMaterial = nullptr; }},
    };
    for (const Case& c : cases) {
        Fresh();
        SetCost(6, 1, 1.0f, 6.0f);
        c.set(Report());
        EXPECT_THROW(Report().PerformAnalysis(Only({6}), progress), EngineError) << c.what;
    }
}

// k = 0.3 - 0.001 T falls to 0 at 300 °F: the six temperatures 200 to 700 °F
// over a 75 °F ambient reach it, the engineering report's 200 °F does not.
TEST_F(ReportAnalysisTest, AMaterialWithoutConductivityOverTheRunStopsItAndIsNamed) {
    for (bool retrofit : {false, true}) {
        SCOPED_TRACE(retrofit ? "existing insulation" : "new insulation");
        Fresh();
        SetCost(6, 1, 1.0f, 6.0f);
        auto foam = std::make_shared<CInsulation>();
        foam->Name = "Old Foam";
        foam->A = 0.3f;
        foam->B = -0.001f;
        if (retrofit) {
            Report().mbIsNew = false;
            Report().mExistingInsulationMaterial = foam;
        } else {
            Report().mInsulationMaterial = foam;
        }
        try {
            Report().PerformAnalysis(Only({6}), progress);
            ADD_FAILURE() << "no failure";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Text(), "5: The conductivity of \"Old Foam\" is 0 or less between 75 and 700 °F.");
        }
    }
    Fresh();
    SetCost(6, 1, 1.0f, 6.0f);
    auto foam = std::make_shared<CInsulation>();
    foam->Name = "Old Foam";
    foam->A = 0.3f;
    foam->B = -0.001f;
    Report().mInsulationMaterial = foam;
    Report().mbIsEngineeringReport = true;
    EXPECT_NO_THROW(Report().PerformAnalysis(Only({6}), progress));
}

class CreateReportTest : public ReportAnalysisTest {
protected:
    CreateReportTest() {
        folder = std::filesystem::temp_directory_path() / ("lagwell-report-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Report().msPath = (folder / "NewJob.rtf").string();
        // The section writers' templates lie beside the program.
        Report().msProgramFolder = folder.string();
        for (const auto& entry : std::filesystem::directory_iterator(LAGWELL_SOURCE_DIR "/data"))
            if (entry.path().extension() == ".rtf")
                std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    ~CreateReportTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    platform::RichText target;
    platform::RichText full;
    RecordingProgress recording;
};

TEST_F(CreateReportTest, StepsProgressAndSave) {
    ReportSurfaces selection = Only({3, 29});
    EXPECT_TRUE(Report().CreateReport(target, full, selection, recording, platform::MsgBox));
    EXPECT_EQ(recording.Events, (std::vector<std::string>{"start Performing Analysis... 2",
                                                          "start Creating Report ... 2", "close at 2"}));
    EXPECT_TRUE(std::filesystem::exists(Report().msPath));
    EXPECT_TRUE(services.Messages.Shown.empty());

    selection.All = true;
    recording.Events.clear();
    EXPECT_TRUE(Report().CreateReport(target, full, selection, recording, platform::MsgBox));
    EXPECT_EQ(recording.Events.front(), "start Performing Analysis... 29");
}

TEST_F(CreateReportTest, AFailedReportLeavesTheOldFileAndSaysWhy) {
    {
        std::ofstream old(Report().msPath);
        old << "old report";
    }
    Report().msngFuelEfficiency = 0.0f;
    EXPECT_FALSE(Report().CreateReport(target, full, Only({6}), recording, platform::MsgBox));
    EXPECT_FALSE(recording.Shown);
    ASSERT_EQ(services.Messages.Shown.size(), 1u);
    EXPECT_EQ(services.Messages.Shown[0], "An error occured while performing the analysis.  11: Division by zero");
    std::ifstream in(Report().msPath);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "old report");
}

TEST_F(CreateReportTest, EstimatedCostsAreEstimatedForTheReportAndTypedOnesKept) {
    std::filesystem::copy_file(LAGWELL_SOURCE_DIR "/data/FEAratio.dta", folder / "FEAratio.dta");
    CReport& r = Report();
    SetCost(6, 1, 1.0f, 6.0f);
    EXPECT_TRUE(r.CreateReport(target, full, Only({6}), recording, platform::MsgBox));
    EXPECT_FLOAT_EQ(r.CostData->GetCostData(6, 1)->Cost, 6.0f);
    EXPECT_EQ(r.CostData->GetCostData(6, 2)->Cost, 0.0f);

    // A report made straight from an empty grid: the estimate fills it first.
    r.CostData->ClearCostData();
    r.mbFEAMethod = true;
    EXPECT_TRUE(r.CreateReport(target, full, Only({6, 27}), recording, platform::MsgBox));
    EXPECT_TRUE(services.Messages.Shown.empty());
    for (int s : {6, 27}) {
        EXPECT_GT(r.CostData->GetCostData(s, 1)->Cost, 0.0f) << s;
        EXPECT_GT(r.Result(1, 1, s), 0.0f) << s;  // an economic thickness, not the bare surface
    }
}

TEST_F(CreateReportTest, AnEstimateThatCannotRunStopsTheReport) {
    Report().mbFEAMethod = true;
    // No cost data file: its own message, once.
    EXPECT_FALSE(Report().CreateReport(target, full, Only({6}), recording, platform::MsgBox));
    EXPECT_EQ(services.Messages.Shown,
              std::vector<std::string>{"File FEAratio.dta cannot be found in the Lagwell program directory."});
    EXPECT_FALSE(std::filesystem::exists(Report().msPath));
    EXPECT_TRUE(recording.Events.empty());

    // A damaged one: the report says which step failed.
    services.Messages.Shown.clear();
    std::ofstream(folder / "FEAratio.dta") << "0.5, one\r\n";
    EXPECT_FALSE(Report().CreateReport(target, full, Only({6}), recording, platform::MsgBox));
    ASSERT_EQ(services.Messages.Shown.size(), 1u);
    EXPECT_EQ(services.Messages.Shown[0].rfind("An error occured while estimating the installed costs.  ", 0), 0u)
        << services.Messages.Shown[0];
    EXPECT_FALSE(std::filesystem::exists(Report().msPath));
}

// The run shows nothing itself: its messages go to the caller, a section's
// while the progress window is still open, a failed step's after it closed.
TEST_F(CreateReportTest, MessagesGoToTheCallerWhenTheyArise) {
    const ReportMessages toEvents = [&](const std::string& m) { recording.Events.push_back("message " + m); };
    std::filesystem::remove(folder / "DisclaimerTemplate.rtf");
    EXPECT_FALSE(Report().CreateReport(target, full, Only({6}), recording, toEvents));
    EXPECT_EQ(recording.Events,
              (std::vector<std::string>{"start Performing Analysis... 1", "start Creating Report ... 1",
                                        "message An error occured while appending the disclaimer.  53: File not found",
                                        "close at 1"}));

    recording.Events.clear();
    Report().msngFuelEfficiency = 0.0f;
    EXPECT_FALSE(Report().CreateReport(target, full, Only({6}), recording, toEvents));
    EXPECT_EQ(recording.Events, (std::vector<std::string>{
                                    "start Performing Analysis... 1", "close at 1",
                                    "message An error occured while performing the analysis.  11: Division by zero"}));
    EXPECT_TRUE(services.Messages.Shown.empty());
}

TEST_F(CreateReportTest, AnUnwritablePathIsAFailure) {
    Report().msPath = (folder / "missing" / "NewJob.rtf").string();
    EXPECT_FALSE(Report().CreateReport(target, full, Only({6}), recording, platform::MsgBox));
    ASSERT_EQ(services.Messages.Shown.size(), 1u);
    EXPECT_EQ(services.Messages.Shown[0],
              "The report could not be saved to " + Report().msPath + ".\nThe folder does not exist.");
}

}  // namespace
}  // namespace lagwell

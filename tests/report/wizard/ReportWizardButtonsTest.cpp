// The wizard's buttons on the real main window over the shipped library.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "report/CReport.h"
#include "report/ReportInputs.h"
#include "report/wizard/ReportWizard.h"
#include "report/wizard/WizardFields.h"
#include "tests/support/MainWindowFixture.h"

namespace lagwell {
namespace {

class ReportWizardButtonsTest : public MainWindowTest {
protected:
    ReportWizardButtonsTest() {
        std::filesystem::copy_file(LAGWELL_SOURCE_DIR "/data/FEAratio.dta", Folder() + "/FEAratio.dta",
                                   std::filesystem::copy_options::overwrite_existing);
        for (const auto& entry : std::filesystem::directory_iterator(LAGWELL_SOURCE_DIR "/data"))
            if (entry.path().extension() == ".rtf")
                std::filesystem::copy_file(entry.path(), Folder() + "/" + entry.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
        Report().msProgramFolder = Folder();
        Report().msPath = Folder() + "/NewJob.rtf";
        Wizard().txtProjectNumber->SetText("P-1");
        Wizard().txtDate->SetText("12/19/2026");
        // What the economic pages hold once typed.
        CReport& r = Report();
        r.msngInterestRate = 8.0f;
        r.msngAnnualInflation = 4.0f;
        r.msngTaxRate = 30.0f;
        r.msngPlantDepreciationPeriod = 20.0f;
        r.msngInsulationDepreciationPeriod = 15.0f;
        r.msngOperatingHours = 8000.0f;
        r.msngAverageTemp = 75.0f;
        r.msngAverageWindSpeed = 5.0f;
        r.msngStartingTemp = 200.0f;
        r.msngTempIncrement = 100.0f;
        // Every number box holds a number, or Next and Finish refuse it: the
        // report's own value where it has one.
        for (const wizard::Field& field : wizard::Fields()) {
            if (field.Kind != wizard::FieldKind::Number || !field.Box) continue;
            platform::TextBox& box = *(Wizard().*field.Box);
            if (box.Text().empty()) box.SetText(NumberText(ReportValue(r, field.Number).value_or(0.0f)));
        }
        mWindow->ShowPage(11);
    }

    void Next() { Wizard().cmdNext[Shown() - 11]->click(); }
    void Back() {
        const int page = Shown();
        Wizard().cmdBack[page <= 16 ? page - 11 : page == 17 ? 7 : 8]->click();
    }
    // The one wizard page shown, 0 when none or more are.
    int Shown() const {
        const std::vector<int> pages = ShownPages();
        return pages.size() == 1 ? pages[0] : 0;
    }
    std::string SurfaceShown() const {
        return Wizard().lblSurfaceNumber[0]->Caption() + " " + Wizard().lblReportPipeSize->Caption();
    }
};

TEST_F(ReportWizardButtonsTest, ColdServiceWithChosenSurfacesAndEstimatedCosts) {
    ReportWizard& w = Wizard();
    w.optCold->SetValue(true);
    w.optFEA->SetValue(true);
    w.optReportSelectSurfaces->SetValue(true);
    std::vector<int> pages{Shown()};
    for (int i = 0; i < 6; ++i) {
        Next();
        pages.push_back(Shown());
    }
    EXPECT_EQ(pages, (std::vector<int>{11, 12, 17, 13, 14, 15, 18}));

    Next();  // no surface chosen
    EXPECT_EQ(Messages(), std::vector<std::string>{"At least one surface must be selected."});
    EXPECT_EQ(Shown(), 18);

    w.chkSurface[2]->SetValue(platform::vbChecked);
    w.chkSurface[28]->SetValue(platform::vbChecked);
    Next();
    EXPECT_EQ(Shown(), 16);
    EXPECT_EQ(SurfaceShown(), "3 1");
    // The estimate filled the grid: 0.5 in single layer on NPS 1.
    EXPECT_EQ(w.txtThickness[0]->Text(), "0.5");
    EXPECT_NE(w.txtCost[0]->Text(), "0.00");
    EXPECT_TRUE(w.cmdNext[5]->Enabled());
    Next();
    EXPECT_EQ(SurfaceShown(), "29 Bottom of Vessel or Duct");
    EXPECT_FALSE(w.cmdNext[5]->Enabled());
    Back();
    EXPECT_EQ(SurfaceShown(), "3 1");
    EXPECT_TRUE(w.cmdNext[5]->Enabled());
    Back();
    EXPECT_EQ(Shown(), 18);
    EXPECT_EQ(Report().mlCurrectCostDataSurface, -1);
}

// Every number box the report uses, with letters, nothing and a number beyond
// single precision: Next and Finish name it, the page stays, no report is made.
TEST_F(ReportWizardButtonsTest, NextAndFinishRefuseANumberBoxWithoutANumber) {
    ReportWizard& w = Wizard();
    w.optCold->SetValue(true);
    w.optRetrofit->SetValue(true);
    int boxes = 0;
    for (const wizard::Field& field : wizard::Fields()) {
        if (field.Kind != wizard::FieldKind::Number || !field.Box) continue;
        platform::TextBox& box = *(w.*field.Box);
        int page = 0;
        for (int n = ReportWizard::kFirstPage; n <= ReportWizard::kLastPage; ++n)
            if (w.Page(n)->isAncestorOf(&box)) page = n;
        ASSERT_NE(page, 0) << field.Name;
        ++boxes;
        const std::string good = box.Text();
        const std::string refusal = std::string("Please enter a number for ") + field.DisplayName + ".";
        for (const char* text : {"abc", "", "1e39"}) {
            SCOPED_TRACE(std::string(field.Name) + " \"" + text + "\"");
            mWindow->ShowPage(static_cast<int16_t>(page));
            box.SetText(text);
            Messages().clear();
            w.cmdNext[page - ReportWizard::kFirstPage]->click();
            w.cmdFinish[page - ReportWizard::kFirstPage]->click();
            EXPECT_EQ(Messages(), (std::vector<std::string>{refusal, refusal}));
            EXPECT_EQ(Shown(), page);
            EXPECT_EQ(box.Text(), text);
            EXPECT_TRUE(mModals.empty());
        }
        box.SetText(good);
    }
    EXPECT_EQ(boxes, 27);

    // A box the report does not use never stops it: the chiller page's for
    // hot service, the existing insulation's for a new application.
    w.optHot->SetValue(true);
    w.optNew->SetValue(true);
    w.txtChillerMakeUpWaterCost->SetText("abc");
    w.txtReportExistingInsulationThickness->SetText("");
    mWindow->ShowPage(15);
    Messages().clear();
    w.cmdNext[15 - ReportWizard::kFirstPage]->click();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_NE(Shown(), 15);
}

// The cost page shows the grid's rows, in SI as metric nominal sizes and
// costs per metre or square metre; the grid gets back exactly its English
// row, so tabbing through the page changes nothing in either system.
TEST_F(ReportWizardButtonsTest, CostPageGivesTheGridItsOwnRows) {
    ReportWizard& w = Wizard();
    w.optFEA->SetValue(true);
    w.optReportAllSurfaces->SetValue(true);
    for (int i = 0; i < 5; ++i) Next();
    ASSERT_EQ(SurfaceShown(), "1 0.5");
    auto row = [this](int32_t s, int n) {
        const auto cell = Report().CostData->GetCostData(s, n);
        return std::pair{cell->Thickness, cell->Cost};
    };
    std::vector<std::pair<float, float>> estimated;
    for (int n = 1; n <= ReportWizard::kCostRows; ++n) estimated.push_back(row(1, n));
    ASSERT_GT(estimated[0].first, 0.0f);
    ASSERT_NE(FormatNumber(estimated[0].second, "0.00"), NumberText(estimated[0].second));
    auto tabThrough = [&] {
        for (int i = 0; i < ReportWizard::kCostRows; ++i) w.txtCost[i]->OnLeave();
        for (int n = 1; n <= ReportWizard::kCostRows; ++n) EXPECT_EQ(row(1, n), estimated[n - 1]) << n;
    };

    EXPECT_EQ(w.Label4[142]->Caption(), "Thick (in)");
    EXPECT_EQ(w.Label4[143]->Caption(), "Cost ($/ft)");
    EXPECT_EQ(w.txtThickness[0]->Text(), "0.5");
    EXPECT_EQ(w.txtCost[0]->Text(), FormatNumber(estimated[0].second, "0.00"));
    tabThrough();

    // A switch while the page is open leaves it in the units its headings
    // name until the next surface.
    mWindow->UnitsChange("SI");
    EXPECT_EQ(w.Label4[142]->Caption(), "Thick (in)");
    w.txtThickness[17]->SetText("2");
    w.txtCost[17]->SetText("10");
    w.txtCost[17]->OnLeave();
    EXPECT_EQ(row(1, 18), std::pair(2.0f, 10.0f));
    Back();
    Next();  // the estimate again, shown in SI
    ASSERT_EQ(SurfaceShown(), "1 15");
    EXPECT_EQ(w.Label4[146]->Caption(), "Thick (mm)");
    EXPECT_EQ(w.Label4[147]->Caption(), "Cost ($/m)");
    EXPECT_EQ(w.txtThickness[0]->Text(), "13");
    EXPECT_EQ(w.txtCost[0]->Text(), FormatNumber(estimated[0].second / 0.3048, "0.00"));
    tabThrough();

    // Typed: 25 mm is the nominal 1 in, 10 $/m is 3.048 $/ft.
    w.txtThickness[0]->SetText("25");
    w.txtCost[0]->SetText("10");
    w.txtCost[0]->OnLeave();
    EXPECT_EQ(row(1, 1), std::pair(1.0f, static_cast<float>(10 * 0.3048)));
    // A typed thickness alone keeps the row's cost.
    w.txtThickness[1]->SetText("38");
    w.txtCost[1]->OnLeave();
    EXPECT_EQ(row(1, 2), std::pair(MillimetersToInches(38.0), estimated[1].second));

    // Flat surfaces cost per square metre.
    for (int s = 2; s <= 27; ++s) Next();
    ASSERT_EQ(SurfaceShown(), "27 Vertical Flat");
    EXPECT_EQ(w.Label4[143]->Caption(), "Cost ($/m^2)");
    w.txtCost[0]->SetText("10");
    w.txtCost[0]->OnLeave();
    EXPECT_EQ(row(27, 1).second, static_cast<float>(10 * 0.09290304));
    mWindow->UnitsChange("English");
    Back();
    EXPECT_EQ(w.Label4[143]->Caption(), "Cost ($/ft)");
    Next();
    EXPECT_EQ(w.Label4[143]->Caption(), "Cost ($/sqft)");
}

TEST_F(ReportWizardButtonsTest, RequiredFieldsOnTheFirstPageOnly) {
    Wizard().txtDate->SetText("");
    Next();
    Wizard().cmdFinish[0]->click();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"The Project Number and Date are required fields.",
                                                    "The Project Number and Date are required fields."}));
    EXPECT_EQ(Shown(), 11);
    EXPECT_TRUE(mModals.empty());
}

TEST_F(ReportWizardButtonsTest, FinishMakesAndShowsTheReport) {
    ReportWizard& w = Wizard();
    w.optFEA->SetValue(true);
    w.optReportAllSurfaces->SetValue(true);
    for (int i = 0; i < 4; ++i) Next();
    ASSERT_EQ(Shown(), 15);
    Next();
    EXPECT_EQ(SurfaceShown(), "1 0.5");
    w.cmdFinish[5]->click();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(mModals, std::vector<std::string>{"frmViewReport"});
    EXPECT_TRUE(std::filesystem::exists(Report().msPath));
    // The analysis covered all 29 surfaces with the estimated costs.
    EXPECT_GT(Report().Result(1, 1, 1), 0.0f);
    EXPECT_GT(Report().Result(6, 1, 29), 0.0f);
    EXPECT_EQ(Report().mBaseMetal, App().BaseMetals->Item(1));
    EXPECT_FALSE(Report().mbIsEnvironmentalReport);
    for (int n = 11; n <= 18; ++n) EXPECT_TRUE(w.Page(n)->isEnabled()) << n;
}

// Calculate on the Reporting Options page, before the Insulation System page
// was ever left, prices the systems as walking every page does.
TEST_F(ReportWizardButtonsTest, EstimatedCostsRunFromEveryPage) {
    ReportWizard& w = Wizard();
    w.optFEA->SetValue(true);
    w.optReportAllSurfaces->SetValue(true);
    auto saved = [&] {
        std::ifstream in(Report().msPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    Report().CostData->ClearCostData();
    for (int i = 0; i < 3; ++i) Next();
    ASSERT_EQ(Shown(), 14);
    w.cmdFinish[3]->click();
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(mModals, std::vector<std::string>{"frmViewReport"});
    const std::string fromOptions = saved();
    EXPECT_EQ(fromOptions.find("single layer 0.00 inches"), std::string::npos);
    for (int s : {1, 26, 29}) EXPECT_GT(Report().Result(1, 1, s), 0.0f) << s;

    // Every page, every surface, then Calculate on the last one.
    Report().CostData->ClearCostData();
    std::filesystem::remove(Report().msPath);
    Back();
    for (int i = 0; i < 3; ++i) Next();
    ASSERT_EQ(SurfaceShown(), "1 0.5");
    for (int s = 1; s < 29; ++s) Next();
    ASSERT_EQ(SurfaceShown(), "29 Bottom of Vessel or Duct");
    w.cmdFinish[5]->click();
    EXPECT_EQ(saved(), fromOptions);

    // Typed costs: nothing is estimated.
    w.optUserSuppliedThickness->SetValue(true);
    Report().CostData->ClearCostData();
    w.cmdFinish[5]->click();
    EXPECT_EQ(Report().CostData->GetCostData(1, 1)->Cost, 0.0f);
    EXPECT_EQ(Report().Result(1, 1, 1), 0.0f);
}

TEST_F(ReportWizardButtonsTest, AMissingCostFileStopsAnEstimatedReport) {
    std::filesystem::remove(Folder() + "/FEAratio.dta");
    Wizard().optFEA->SetValue(true);
    Wizard().optReportAllSurfaces->SetValue(true);
    Wizard().cmdFinish[0]->click();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"File FEAratio.dta cannot be found in the Lagwell program directory."});
    EXPECT_TRUE(mModals.empty());
    EXPECT_FALSE(std::filesystem::exists(Report().msPath));
}

TEST_F(ReportWizardButtonsTest, AFailedReportIsNotShown) {
    {
        std::ofstream old(Report().msPath);
        old << "{\\rtf1 old}";
    }
    Wizard().optReportAllSurfaces->SetValue(true);
    Report().msngFuelEfficiency = 0.0f;
    Wizard().cmdFinish[0]->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("An error occured while performing the analysis.  11: ", 0), 0u);
    EXPECT_TRUE(mModals.empty());
    EXPECT_EQ(Shown(), 11);
}

TEST_F(ReportWizardButtonsTest, ContextHelpShowsItsText) {
    Wizard().cmdContextHelp[3]->click();
    EXPECT_EQ(mModals, std::vector<std::string>{"frmContextHelp"});
    EXPECT_EQ(std::string(ReportWizardButtons::ContextHelpText(3)),
              "Effective Income Tax Rate - This is the tax rate paid on corporate income. It is the sum of federal and "
              "state income taxes.");
    EXPECT_EQ(std::string(ReportWizardButtons::ContextHelpText(11)).substr(0, 40),
              "Labor rate, $ / hr. including overhead -");
    EXPECT_NE(std::string(ReportWizardButtons::ContextHelpText(0)).find("coal’s fuel content"), std::string::npos);
}

}  // namespace
}  // namespace lagwell

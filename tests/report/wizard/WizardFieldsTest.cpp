// The table of the wizard's fields, and the wizard's text, number and option
// fields, the cost rows and the user information page through it, on the
// real main window.

#include <QDate>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "job/JobFile.h"
#include "model/NumberText.h"
#include "report/CReport.h"
#include "report/ReportInputs.h"
#include "report/wizard/ReportWizard.h"
#include "report/wizard/WizardFields.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/library/UserInformationPage.h"

namespace lagwell {
namespace {

using ReportFieldsTest = MainWindowTest;

// Typing a text and leaving the box.
void Leave(platform::TextBox* box, const std::string& text) {
    // Goes through the text first because OnLeave takes no argument: whatever it stores has to be
    // in the box already.
    box->SetText(text);
    // A failed check here returns from this helper only, so the calling test runs on to its own
    // expectations.
    ASSERT_TRUE(box->OnLeave);
    box->OnLeave();
}

// Each row sets the unit system, leaves one box and compares one member of the report. The rows
// share one window and run from top to bottom, so a row sees what earlier rows stored.
TEST_F(ReportFieldsTest, NumberBoxesStoreEnglishUnits) {
    struct Case {
        platform::TextBox* Box;
        float CReport::*Member;
        bool SI;
        const char* Text;
        float Stored;
    };
    ReportWizard& w = Wizard();
    // A price of 10 per square metre, as the price per square foot: a foot is 0.3048 m, so 10 x
    // 0.0929 gives about 0.929.
    const float perSquareFoot = 10.0f * 0.3048f * 0.3048f;
    // The order matters at the end: the three refused texts expect the 30 that the second row
    // stored as the tax rate. A temperature and a temperature step convert differently: 20 °C is
    // 20 x 1.8 + 32 = 68, while a step of 10 is 10 x 1.8 = 18 without the offset. A length of 50.8
    // mm is 2 inches, and a price of 10 per metre of pipe is 3.048 per foot.
    const Case cases[] = {
        {w.txtInterestRate, &CReport::msngInterestRate, true, "8", 8.0f},
        {w.txtTaxRate, &CReport::msngTaxRate, false, "30", 30.0f},
        {w.txtPlantDepreciationPeriod, &CReport::msngPlantDepreciationPeriod, false, "20", 20.0f},
        {w.txtInsulationDepreciationPeriod, &CReport::msngInsulationDepreciationPeriod, false, "15", 15.0f},
        {w.txtInvestmentRate, &CReport::msngInvestmentRate, false, "20", 20.0f},
        {w.txtInvestmentRate, &CReport::msngInvestmentRate, true, "1", 1055.87f},
        {w.txtInsulationMaintenancePercent, &CReport::msngInsulationMaintenancePercent, false, "2", 2.0f},
        {w.txtFuelMaintenancePercent, &CReport::msngFuelMaintenancePercent, false, "5", 5.0f},
        {w.txtAnnualOperation, &CReport::msngOperatingHours, true, "8,760", 8760.0f},
        {w.txtAnnualAverageTemp, &CReport::msngAverageTemp, true, "20", 68.0f},
        {w.txtAnnualAverageWindSpeed, &CReport::msngAverageWindSpeed, true, "1", 2.237f},
        {w.txtPaybackReferenceThickness, &CReport::msngReferenceThickness, true, "50.8", 2.0f},
        {w.txtReportStartingTemperature, &CReport::msngStartingTemp, true, "100", 212.0f},
        {w.txtReportTemperatureIncrement, &CReport::msngTempIncrement, true, "10", 18.0f},
        {w.txtReportPipeInsulationPrice, &CReport::msngPipeInsulationCost, true, "10", 3.048f},
        {w.txtReportBoardInsulationPrice, &CReport::msngBoardInsulationCost, true, "10", perSquareFoot},
        {w.txtReportLaborRate, &CReport::msngLaborRate, true, "40", 40.0f},
        {w.txtReportEfficiency, &CReport::msngFuelEfficiency, false, "82", 82.0f},
        {w.txtReportAnnualInflationRate, &CReport::msngAnnualInflation, false, "1e1", 10.0f},
        // Not a number, or beyond single precision: the text stays for the
        // user to mend, the value stays.
        {w.txtTaxRate, &CReport::msngTaxRate, false, "x", 30.0f},
        {w.txtTaxRate, &CReport::msngTaxRate, false, "1e39", 30.0f},
        {w.txtTaxRate, &CReport::msngTaxRate, false, "", 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Box->Name() + " \"" + c.Text + "\"");
        // Sets the flag directly instead of calling UnitsChange, which would convert the texts in
        // the boxes. Only the reading of the typed text changes from row to row.
        App().SI = c.SI;
        Leave(c.Box, c.Text);
        // The tolerance is a thousandth of the expected value, 0.068 for 68, because factors such
        // as 2.237 are written here in rounded form.
        EXPECT_NEAR(Report().*c.Member, c.Stored, std::fabs(c.Stored) * 1e-3);
        // Leaving a box does not reformat it: "8,760" keeps its comma although 8760 is stored.
        EXPECT_EQ(c.Box->Text(), c.Text);
    }
}

// These four boxes are never left here: SetText alone must bring the number into the report,
// unlike the boxes that go through Leave.
TEST_F(ReportFieldsTest, ChillerBoxesStoreOnEveryChange) {
    ReportWizard& w = Wizard();
    w.txtChillerCondensorFactor->SetText("1.5");
    w.txtChillerCoefficientOfPerformance->SetText("3");
    w.txtChillerRelativeHumidity->SetText("60");
    w.txtChillerMakeUpWaterInflationRate->SetText("2");
    EXPECT_FLOAT_EQ(Report().msngChillerCondensorFactor, 1.5f);
    EXPECT_FLOAT_EQ(Report().msngChillerCoefficientOfPerformance, 3.0f);
    EXPECT_FLOAT_EQ(Report().msngChillerRelativeHumidity, 60.0f);
    EXPECT_FLOAT_EQ(Report().msngChillerMakeUpWaterInflationRate, 2.0f);
    // A lone minus sign is what a box holds while a negative number is being typed. It stays in
    // the box, and the 3 stored before it must survive.
    w.txtChillerCoefficientOfPerformance->SetText("-");
    EXPECT_EQ(w.txtChillerCoefficientOfPerformance->Text(), "-");
    EXPECT_FLOAT_EQ(Report().msngChillerCoefficientOfPerformance, 3.0f);
}

TEST_F(ReportFieldsTest, TextBoxesAndTheUserInformation) {
    ReportWizard& w = Wizard();
    Leave(w.txtJobName, "Plant 4");
    Leave(w.txtReportName, "Steam mains");
    // An empty text is a value like any other for a text box and is stored, whereas an empty
    // number box leaves its member alone.
    Leave(w.txtProjectNumber, "");
    Leave(w.txtPath, "/tmp/r.rtf");
    EXPECT_EQ(Report().msJobName, "Plant 4");
    EXPECT_EQ(Report().msProjectName, "Steam mains");
    EXPECT_EQ(Report().msProjectNumber, "");
    EXPECT_EQ(Report().msPath, "/tmp/r.rtf");

    // These boxes sit on another page than the wizard but write to the same report, and they do so
    // on the change, without being left.
    UserInformationPage& user = *mWindow->mUserInformationPage;
    user.txtCompanyName->SetText("Acme Insulation");
    user.txtPhoneNumber->SetText("555-0100");
    EXPECT_EQ(Report().msCompanyName, "Acme Insulation");
    EXPECT_EQ(Report().msPhoneNumber, "555-0100");
}

TEST_F(ReportFieldsTest, ProjectDate) {
    ReportWizard& w = Wizard();
    Leave(w.txtDate, "2026-12-19");
    EXPECT_FALSE(Report().msDate.empty());
    // Kept for comparison instead of a fixed text, because the stored form follows the system's
    // locale.
    const std::string stored = Report().msDate;
    EXPECT_TRUE(Messages().empty());

    // Two kinds of refusal: a good date with a character too many, and a well-formed date for a
    // day that February does not have. Each adds its own message, so two are expected.
    Leave(w.txtDate, "12/31/2026x");
    Leave(w.txtDate, "2026-02-31");
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"The project date is not valid.", "The project date is not valid."}));
    // Neither refused text may replace the date stored from 2026-12-19.
    EXPECT_EQ(Report().msDate, stored);
    EXPECT_FALSE(w.txtDate->Text().empty());
}

// A two-digit year is this century's, and a time of day is read with the date.
TEST_F(ReportFieldsTest, ProjectDateForms) {
    ReportWizard& w = Wizard();
    // The expected texts are built with the system locale, so the test holds whatever short date
    // format the machine uses.
    const QLocale locale = QLocale::system();
    struct Case {
        const char* Typed;
        QDateTime Read;
    };
    // Slashed dates are read month first: "1/2/24" is 2 January 2024, not 1 February. A year of 24
    // becomes 2024 and not 1924.
    const Case cases[] = {
        {"1/2/24", QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
        {"12/19/2026 3:45 PM", QDateTime(QDate(2026, 12, 19), QTime(15, 45))},
        {"12/19/26 3:45 PM", QDateTime(QDate(2026, 12, 19), QTime(15, 45))},
        {"2026-12-19", QDateTime(QDate(2026, 12, 19), QTime(0, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Leave(w.txtDate, c.Typed);
        // Midnight stands for a date typed without a time, and then the date alone is stored. With
        // 3:45 PM the time is 15:45, and date and time are stored together.
        const std::string expected = c.Read.time() == QTime(0, 0)
                                         ? locale.toString(c.Read.date(), QLocale::ShortFormat).toStdString()
                                         : locale.toString(c.Read, QLocale::ShortFormat).toStdString();
        EXPECT_EQ(Report().msDate, expected);
        EXPECT_EQ(w.txtDate->Text(), c.Typed);
    }
    EXPECT_TRUE(Messages().empty());
    // There is no month 13, and reading the day first does not help, as there is no month 45
    // either. The list was empty just before, so exactly this one message is expected.
    Leave(w.txtDate, "13/45/24");
    EXPECT_EQ(Messages(), std::vector<std::string>{"The project date is not valid."});
}

TEST_F(ReportFieldsTest, OptionsSetFlagsAndShowControls) {
    ReportWizard& w = Wizard();
    // Cold first, then hot: the flag is seen in both states, so the result does not depend on the
    // option the window starts with.
    w.optCold->SetValue(true);
    EXPECT_FALSE(Report().mbIsHotSurface);
    w.optHot->SetValue(true);
    EXPECT_TRUE(Report().mbIsHotSurface);

    // The controls for the existing insulation belong to a retrofit only. They are checked shown
    // first, so that finding them hidden after optNew proves a change.
    w.optRetrofit->SetValue(true);
    EXPECT_FALSE(Report().mbIsNew);
    EXPECT_TRUE(w.cboReportExistingInsulationMaterials->Visible());
    EXPECT_TRUE(w.txtReportExistingInsulationThickness->Visible());
    w.optNew->SetValue(true);
    EXPECT_TRUE(Report().mbIsNew);
    EXPECT_FALSE(w.Label4[58]->Visible());
    EXPECT_FALSE(w.txtReportExistingInsulationThickness->Visible());

    // Both kinds of report share one temperature box. The choice renames its label and decides
    // whether the increment box can be used.
    w.optEngineeringReport->SetValue(true);
    EXPECT_TRUE(Report().mbIsEngineeringReport);
    EXPECT_EQ(w.Label4[36]->Caption(), "Operating Temperature:");
    EXPECT_FALSE(w.txtReportTemperatureIncrement->Enabled());
    w.optTablesReport->SetValue(true);
    EXPECT_FALSE(Report().mbIsEngineeringReport);
    EXPECT_EQ(w.Label4[36]->Caption(), "Starting Temperature:");
    EXPECT_TRUE(w.txtReportTemperatureIncrement->Enabled());
}

TEST_F(ReportFieldsTest, RegionalProductivityByName) {
    ReportWizard& w = Wizard();
    // List positions count from 0 and library items from 1, so position 2 is Item(3). The factor
    // is set after the window has started, which shows that it is looked up when the region is
    // chosen.
    App().ProductivityFactors->Item(3)->Factor = 91.0f;
    w.cboReportRegionalProductivity->SetListIndex(2);
    EXPECT_FLOAT_EQ(Report().msngRegionalProductivityFactor, 91.0f);
    // A region the library does not name leaves the factor.
    App().ProductivityFactors->Item(3)->Region = "Elsewhere";
    // Choosing position 0 first puts the factor of Item(1) into the report. Position 2 then names
    // a region that the library no longer has, so the factor of Item(1) must still be there.
    w.cboReportRegionalProductivity->SetListIndex(0);
    w.cboReportRegionalProductivity->SetListIndex(2);
    EXPECT_FLOAT_EQ(Report().msngRegionalProductivityFactor, App().ProductivityFactors->Item(1)->Factor);
}

TEST_F(ReportFieldsTest, CostRowsReachTheGrid) {
    ReportWizard& w = Wizard();
    // Selects the surface by hand in place of a walk through the wizard's pages; the cost rows are
    // written to whichever surface this member names.
    Report().mlCurrectCostDataSurface = 5;
    // The boxes count from 0 and the rows of GetCostData from 1, so box 3 is row 4.
    w.txtThickness[3]->SetText("2");
    EXPECT_EQ(Report().CostData->GetCostData(5, 4)->Cost, 0.0f);  // only the cost box stores
    // Leaving the cost box stores the pair: the thickness typed earlier arrives together with the
    // cost.
    Leave(w.txtCost[3], "12.5");
    EXPECT_FLOAT_EQ(Report().CostData->GetCostData(5, 4)->Thickness, 2.0f);
    EXPECT_FLOAT_EQ(Report().CostData->GetCostData(5, 4)->Cost, 12.5f);

    // Shown in SI: the thickness in millimetres, the cost per metre of pipe.
    App().SI = true;
    // The cost boxes have a flag of their own for the units they show. UnitsChange is not called
    // here, so both flags are set by hand.
    w.mCostShownSI = true;
    // 50.8 mm is 2 inches, and 7 per metre is 7 x 0.3048 = 2.1336 per foot.
    w.txtThickness[0]->SetText("50.8");
    Leave(w.txtCost[0], "7");
    EXPECT_FLOAT_EQ(Report().CostData->GetCostData(5, 1)->Thickness, 2.0f);
    EXPECT_FLOAT_EQ(Report().CostData->GetCostData(5, 1)->Cost, 7.0f * 0.3048f);
    // Not a number, or out of range: 0, which is no system.
    w.txtThickness[1]->SetText("two");
    // 1e39 is a well-formed number but lies above the largest float, about 3.4e38.
    Leave(w.txtCost[1], "1e39");
    EXPECT_EQ(Report().CostData->GetCostData(5, 2)->Thickness, 0.0f);
    EXPECT_EQ(Report().CostData->GetCostData(5, 2)->Cost, 0.0f);
    // No surface shown: nothing to write, nothing fails.
    Report().mlCurrectCostDataSurface = -1;
    Leave(w.txtCost[0], "9");
    // Row 1 of surface 5, the last surface selected, still holds 2.1336; the 9 went nowhere.
    EXPECT_FLOAT_EQ(Report().CostData->GetCostData(5, 1)->Cost, 7.0f * 0.3048f);
}

TEST_F(ReportFieldsTest, SurfaceCaptionsFromStartUp) {
    ReportWizard& w = Wizard();
    EXPECT_EQ(w.cboReportUnits->Text(), "ASTM C585");
    // The check boxes count from 0: number 25 still carries a pipe size, and number 26 is already
    // a flat surface.
    EXPECT_EQ(w.chkSurface[0]->Caption(), "0.5\"");
    EXPECT_EQ(w.chkSurface[25]->Caption(), "34\"");
    EXPECT_EQ(w.chkSurface[26]->Caption(), "Vertical Flat");
    // The switch has to rewrite both the sizes and the unit named in the labels.
    mWindow->UnitsChange("SI");
    EXPECT_EQ(w.chkSurface[5]->Caption(), "50 mm");
    EXPECT_EQ(w.Label4[34]->Caption(), "Average Annual Ambient Temperature (°C):");
}

TEST_F(ReportFieldsTest, UnitSwitchConvertsTheWizardBoxes) {
    ReportWizard& w = Wizard();
    // 68 °F is (68 - 32) / 1.8 = 20 °C, while a step of 18 is 18 / 1.8 = 10 with no offset. The
    // two boxes also show different numbers of decimals.
    w.txtAnnualAverageTemp->SetText("68");
    w.txtReportTemperatureIncrement->SetText("18");
    mWindow->UnitsChange("SI");
    EXPECT_EQ(w.txtAnnualAverageTemp->Text(), "20.0");
    EXPECT_EQ(w.txtReportTemperatureIncrement->Text(), "10");
    // A box that holds no number refuses the switch; nothing is converted.
    w.txtReportPipeInsulationPrice->SetText("abc");
    mWindow->UnitsChange("English");
    // The refusal covers the whole switch: the flag stays SI, and a box with a good number keeps
    // its 20.0 instead of going back to 68.
    EXPECT_TRUE(App().SI);
    EXPECT_EQ(w.txtAnnualAverageTemp->Text(), "20.0");
    // One message in all, so the first switch, to SI, went through without any.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Please enter a number for the pipe insulation Material Price before changing the units."});
}

// Every element of the wizard and the user information page has one row,
// and each row names a control of its kind with its design caption.
TEST_F(ReportFieldsTest, OneRowForEachFieldOfTheJob) {
    std::set<job::Element> elements;
    std::set<std::string> names;
    for (const wizard::Field& f : wizard::Fields()) {
        SCOPED_TRACE(f.Name);
        // insert reports false for a value already in the set, so a second row for the same
        // element or name fails here.
        EXPECT_TRUE(elements.insert(f.Element).second);
        EXPECT_TRUE(names.insert(f.Name).second);
        EXPECT_NE(Find<QWidget>(f.Name), nullptr);
        ASSERT_NE(f.DisplayName, nullptr);
        // Compares addresses: both lookups must return this very row, not another one with equal
        // contents.
        EXPECT_EQ(wizard::FieldOf(f.Element), &f);
        EXPECT_EQ(wizard::FieldNamed(f.Name), &f);
        // The kind and the member pointers have to agree in both directions. A number row needs
        // its member and its quantity, and a row of another kind must not have both.
        EXPECT_EQ(f.Kind == wizard::FieldKind::Number, f.Number != nullptr && f.Quantity != nullptr);
        EXPECT_EQ(f.Kind == wizard::FieldKind::Option, f.Flag != nullptr);
        EXPECT_EQ(f.Kind == wizard::FieldKind::List, f.Choice != nullptr);
        // The fuel values' captions come with the fuel.
        if (f.Label >= 0 && !f.FuelValue()) EXPECT_EQ(Wizard().Label4[f.Label]->Caption(), f.EnglishCaption);
    }
    // The other half of the rule: starting from UserName, an element without a row is found too.
    // The range from ItemDescription to ConversionEfficiency belongs to the input page and must
    // have no row.
    for (int e = job::UserName; e < job::kElementCount; ++e) {
        const bool inputPage = e >= job::ItemDescription && e <= job::ConversionEfficiency;
        EXPECT_EQ(elements.count(static_cast<job::Element>(e)), inputPage ? 0u : 1u) << job::kElements[e].Name;
    }
}

// A job's report fields opened into the window, read back as the wizard's
// value and saved again, in both unit systems: every text comes back as it
// was, and the value's numbers are the texts in English units.
TEST_F(ReportFieldsTest, EveryFieldGoesFromTheJobThroughTheValueBackUnchanged) {
    namespace fs = std::filesystem;
    const std::string today = QDate::currentDate().toString("MM/dd/yyyy").toStdString();
    // Both passes use the same window, so the SI job is opened over what the English one left
    // behind.
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "English");
        job::Job job;
        job.Set(job::Units, si ? "SI" : "English");
        // The row number goes into the texts, such as "7.25" for a number in the seventh row, so
        // two number fields or two text fields that were swapped would show up.
        int n = 0;
        for (const wizard::Field& f : wizard::Fields()) {
            ++n;
            std::string text;
            switch (f.Kind) {
            case wizard::FieldKind::Text:
            case wizard::FieldKind::Date:
                text = std::string(f.DisplayName) + " " + std::to_string(n);
                break;
            case wizard::FieldKind::Number:
                text = std::to_string(n) + ".25";
                break;
            case wizard::FieldKind::List:
                text = "1";
                break;
            // An option row with a partner gets False, which makes the partner the chosen one.
            // This is why the report ends with mbIsHotSurface false.
            case wizard::FieldKind::Option:
                // The partners' other sides, and one cost source of three.
                text = f.Partner ? "False" : (f.Element == job::UserSuppliedCostData ? "True" : "False");
                break;
            }
            job.Set(f.Element, text);
        }
        // Two files, so that what is read back at the end can only come from the save and not from
        // the job written here.
        const fs::path in = fs::path(Folder()) / "in.lgw";
        const fs::path out = fs::path(Folder()) / "out.lgw";
        ASSERT_FALSE(job::WriteJob(job, in));
        // The file dialog answers with the queued path, so the answer has to be queued before the
        // menu item is clicked.
        mServices.FileDialogs.Answers.push_back(in.string());
        mWindow->mnuFileOpen_Click();
        // No message means that the window accepted every text of the job.
        ASSERT_EQ(Messages(), std::vector<std::string>{});
        // Opening the job also switches the window to the job's units.
        ASSERT_EQ(App().SI, si);

        const ReportInputs value = Wizard().Value(si);
        EXPECT_EQ(value.SI, si);
        mServices.FileDialogs.Answers.push_back(out.string());
        mWindow->mnuFileSave_Click();
        const job::ReadResult saved = job::ReadJob(out);
        ASSERT_EQ(saved.Status, job::ReadStatus::Read);
        for (const wizard::Field& f : wizard::Fields()) {
            SCOPED_TRACE(f.Name);
            // The project date is the day the job is opened.
            const std::string expected = f.Element == job::Date ? today : job.Text(f.Element);
            EXPECT_EQ(wizard::JobText(value, f), expected);
            EXPECT_EQ(saved.Value.Text(f.Element), expected);
            if (f.Kind != wizard::FieldKind::Number) continue;
            // A fuel value's conversion depends on the chosen fuel, so its position is passed; the
            // other quantities get -1.
            const float english =
                f.Quantity->English(si, ParseNumber(expected), f.FuelValue() ? value.ReportFuel.Position : -1);
            // Has to be a fatal check, since the next line dereferences the number.
            ASSERT_TRUE((value.*f.Number).English.has_value());
            EXPECT_FLOAT_EQ(*(value.*f.Number).English, english);
        }
        // The report took the value.
        EXPECT_FLOAT_EQ(Report().msngAverageTemp, *value.AnnualAverageTemp.English);
        EXPECT_FLOAT_EQ(Report().msngChillerMakeUpWaterCost, *value.ChillerMakeUpWaterCost.English);
        EXPECT_EQ(Report().msEngineer, value.Engineer);
        EXPECT_FALSE(Report().mbIsHotSurface);
    }
}

// The value applied to a report object without a window.
TEST(ReportInputsTest, ApplyCopiesTextsNumbersFlagsAndCostRows) {
    ReportInputs in;
    in.JobName = "Plant 4";
    in.UserName = "A. Engineer";
    // An input number is a pair: the text as typed and its value in English units, here 20 °C and
    // 68 °F. Applying it takes the second and converts nothing.
    in.AnnualAverageTemp = {"20", 68.0f};
    // A text that is no number carries no value, and the report then keeps the 30 set below.
    in.TaxRate = {"x", std::nullopt};
    in.PrintReport = true;
    in.HotSurface = false;
    in.FEA = true;
    // The rows count from 0 here and from 1 in GetCostData, so CostRows[2] is read back as row 3.
    in.CostRows[2] = {{"2", 2.0f}, {"12.5", 12.5f}};
    CReport report;
    report.msngTaxRate = 30.0f;
    // The cost rows go to the report's current surface, so it has to be set before the inputs are
    // applied.
    report.mlCurrectCostDataSurface = 4;
    ApplyReportInputs(in, report);
    EXPECT_EQ(report.msJobName, "Plant 4");
    EXPECT_EQ(report.msUserName, "A. Engineer");
    EXPECT_FLOAT_EQ(report.msngAverageTemp, 68.0f);
    EXPECT_FLOAT_EQ(report.msngTaxRate, 30.0f);  // no number: kept
    // Printing and saving share one flag in the report: PrintReport true is stored as mbSaveReport
    // false.
    EXPECT_FALSE(report.mbSaveReport);
    EXPECT_FALSE(report.mbIsHotSurface);
    EXPECT_TRUE(report.mbFEAMethod);
    EXPECT_FLOAT_EQ(report.CostData->GetCostData(4, 3)->Thickness, 2.0f);
    EXPECT_FLOAT_EQ(report.CostData->GetCostData(4, 3)->Cost, 12.5f);
    EXPECT_FLOAT_EQ(report.CostData->GetCostData(4, 1)->Cost, 0.0f);
}

}  // namespace
}  // namespace lagwell

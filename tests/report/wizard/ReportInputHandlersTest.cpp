/*
 * Checks that typing in a box or picking from a list on the wizard changes the report at once. The
 * tests run on the fixture's main window: they set the unit system, drive a control through
 * SetText or SetListIndex, then read back both the control and the CReport member. The report
 * keeps English units whatever the user sees, so metric input is paired with English results.
 * Steps share one report and run in order, and some expect a value left by an earlier step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CApplication.h"
#include "report/CReport.h"
#include "report/wizard/ReportWizard.h"
#include "tests/support/MainWindowFixture.h"

namespace lagwell {
namespace {

using ReportHandlersTest = MainWindowTest;

TEST_F(ReportHandlersTest, ChangeBoxesStoreEnglishUnits) {
    struct Case {
        platform::TextBox* Box;
        // A pointer to member lets one loop check different fields of the report through
        // Report().*c.Member.
        float CReport::*Member;
        bool SI;
        const char* Text;
        // English value expected after the edit; for a text that is not a number, the value the
        // row before left.
        float Stored;
        const char* Shown;
    };
    ReportWizard& w = Wizard();
    // Row order matters, since the rejected texts rely on the value stored just above them. Worked
    // values: 1 x 3.7854 = 3.7854, 26 x 1.8 + 32 = 78.8 and 50.8 / 25.4 = 2.
    const Case cases[] = {
        {w.txtChillerMakeUpWaterCost, &CReport::msngChillerMakeUpWaterCost, false, "2.5", 2.5f, "2.5"},
        {w.txtChillerMakeUpWaterCost, &CReport::msngChillerMakeUpWaterCost, true, "1", 3.7854f, "1"},
        // Not a number: the text stays for the user to mend and the member
        // keeps its value.
        {w.txtChillerMakeUpWaterCost, &CReport::msngChillerMakeUpWaterCost, false, "abc", 3.7854f, "abc"},
        {w.txtChillerWetBulbTemperature, &CReport::msngChillerWetBulbTemperature, false, "78", 78.0f, "78"},
        {w.txtChillerWetBulbTemperature, &CReport::msngChillerWetBulbTemperature, true, "26", 78.8f, "26"},
        {w.txtChillerWetBulbTemperature, &CReport::msngChillerWetBulbTemperature, true, "-", 78.8f, "-"},
        {w.txtReportExistingInsulationThickness, &CReport::msngExistingInsulationThickness, false, "1.5", 1.5f, "1.5"},
        {w.txtReportExistingInsulationThickness, &CReport::msngExistingInsulationThickness, true, "50.8", 2.0f, "50.8"},
        {w.txtReportExistingInsulationThickness, &CReport::msngExistingInsulationThickness, true, ".", 2.0f, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Box->Name() + " \"" + c.Text + "\"");
        // Must come before SetText, because the conversion happens while the text changes.
        App().SI = c.SI;
        c.Box->SetText(c.Text);
        EXPECT_FLOAT_EQ(Report().*c.Member, c.Stored);
        // In these rows the text stays as typed, so storing a converted value must not rewrite the
        // box.
        EXPECT_EQ(c.Box->Text(), c.Shown);
    }
}

TEST_F(ReportHandlersTest, ListsStoreTheLibraryEntryAtTheItemValue) {
    ReportWizard& w = Wizard();
    // An inactive insulation makes list position and collection position part.
    App().Insulations->Item(1)->Active = false;
    // The lists have to be rebuilt after the change of Active, or they would still offer the first
    // insulation.
    mWindow->LoadDropdowns();

    // With Item(1) left out, list positions 0, 1 and 2 stand for Item(2), Item(3) and Item(4).
    w.cboReportInsulationMaterials->SetListIndex(2);
    EXPECT_EQ(Report().mInsulationMaterial, App().Insulations->Item(4));
    w.cboReportExistingInsulationMaterials->SetListIndex(1);
    EXPECT_EQ(Report().mExistingInsulationMaterial, App().Insulations->Item(3));
    w.cboReportJacketMaterials->SetListIndex(2);
    EXPECT_EQ(Report().mJacketMaterial, App().JacketMaterials->Item(3));
    // This list stores a number, not an object: zero-based position 3 gives 4.
    w.cboReportInstallationComplexity->SetListIndex(3);
    EXPECT_EQ(Report().mlInstallationComplexity, 4);

    // While the library editor refills the lists only the job's insulation
    // keeps its object.
    mWindow->mbLoading = true;
    w.cboReportInsulationMaterials->SetListIndex(0);
    w.cboReportExistingInsulationMaterials->SetListIndex(0);
    mWindow->mbLoading = false;
    EXPECT_EQ(Report().mInsulationMaterial, App().Insulations->Item(4));
    // Position 0 is Item(2) here, so the existing insulation did follow the list during loading.
    EXPECT_EQ(Report().mExistingInsulationMaterial, App().Insulations->Item(2));
}

TEST_F(ReportHandlersTest, FuelListFillsThePageAndStoresEnglishUnits) {
    struct Case {
        bool SI;
        int Position;
        const char* Cost;
        const char* Heating;
        const char* CostCaption;
        const char* HeatingCaption;
        // Stays English in the SI rows too. Reading back the rounded 0.79 would give 0.79 x 3.7854
        // = 2.99, not 3.
        float Price;
        float HeatingValue;
    };
    const Case cases[] = {
        {false, 0, "5.00", "1,031",
         "First Year Cost ($ per 1000 cubic feet (Mcf)):", "Heating Value (Btu per cubic foot):", 5.0f, 1031.0f},
        // 5 / 0.02831685 and 1031 x 1055.87 / 0.02831685 shown; the report
        // takes the fuel's own values, not the rounded texts read back.
        {true, 0, "176.57", "3.84E+07", "First Year Cost ($/Mm^3):", "Heating Value (J/m^3):", 5.0f, 1031.0f},
        // Liquids per litre: divided by 3.7854 on the way out.
        {true, 1, "0.79", "3.87E+07", "First Year Cost ($/l):", "Heating Value (J/l):", 3.0f, 138690.0f},
        // Electricity's price is not converted and keeps its digits.
        {true, 4, "0.081", "3.60E+06", "First Year Cost ($/kwh):", "Heating Value (J/kwh):", 0.081f, 3412.0f},
        {false, 4, "0.081", "3,412", "First Year Cost ($ per kWh):", "Heating Value (Btu per kWh):", 0.081f, 3412.0f},
    };
    ReportWizard& w = Wizard();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Position) + (c.SI ? " SI" : " English"));
        App().SI = c.SI;
        // Clearing the choice first makes the next pick a real change, also for the last two rows,
        // which both choose position 4 and differ only in units.
        w.cboReportFuels->SetListIndex(-1);
        w.cboReportFuels->SetListIndex(c.Position);
        EXPECT_EQ(w.txtReportFuelCost->Text(), c.Cost);
        EXPECT_EQ(w.txtReportHeatingValue->Text(), c.Heating);
        // Efficiency is a percentage, so it is the same in both unit systems.
        EXPECT_EQ(w.txtReportEfficiency->Text(), c.Position == 4 ? "100" : c.Position == 1 ? "82" : "80");
        EXPECT_EQ(w.Label4[26]->Caption(), c.CostCaption);
        EXPECT_EQ(w.Label4[24]->Caption(), c.HeatingCaption);
        EXPECT_EQ(Report().mFuel, App().Fuels->Item(c.Position + 1));
        EXPECT_FLOAT_EQ(Report().msngFuelPrice, c.Price);
        EXPECT_FLOAT_EQ(Report().msngFuelHeatingValue, c.HeatingValue);
        EXPECT_FLOAT_EQ(Report().msngFuelEfficiency, c.Position == 4 ? 100.0f : c.Position == 1 ? 82.0f : 80.0f);
    }
}

}  // namespace
}  // namespace lagwell

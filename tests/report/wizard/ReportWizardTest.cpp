/*
 * Checks the wizard's pages as they are built, without a main window or a library: where the
 * controls stand, their names, kinds, captions and starting values, how the option groups behave
 * and whether the pages are tidy. The fixture puts a ReportWizard on a bare QWidget. Controls are
 * reached by object name through Qt's child search or through the wizard's members, and one test
 * ties the two ways together. The fixture does not show the parent, so a control's visibility is
 * asked relative to its page.
 */
#include "report/wizard/ReportWizard.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Twips.h"
#include "tests/support/PageChecks.h"

namespace lagwell {
namespace {

using test::Kind;

// GoogleTest builds a new fixture for each test, so options chosen or rows shown in one test do
// not reach the next. Qt needs a QApplication before the first QWidget is made, so one must exist
// before these tests run.
class ReportWizardTest : public ::testing::Test {
protected:
    // Declared before the wizard because members are built in this order and destroyed in reverse:
    // the parent exists when the wizard takes its address and outlives the wizard object.
    QWidget picMain;
    ReportWizard wizard{&picMain};

    // Searches all levels below picMain and gives nullptr when no widget has the name. Among
    // several of the same name it returns just one, so uniqueness needs a check of its own.
    QWidget* Find(const std::string& name) const { return picMain.findChild<QWidget*>(QString::fromStdString(name)); }
    // The page frame that holds w, or nullptr.
    QFrame* PageOf(QWidget* w) const {
        // isAncestorOf looks through any depth, so an option inside a frame still counts as on the
        // page. A widget is not its own ancestor, so passing a page frame itself gives nullptr.
        for (int n = ReportWizard::kFirstPage; n <= ReportWizard::kLastPage; ++n)
            if (wizard.Page(n)->isAncestorOf(w)) return wizard.Page(n);
        return nullptr;
    }
    // The caption label beside a box: a label of the same page with that text.
    bool PageHasCaption(int page, const std::string& caption) const {
        // The text must match exactly, but the label may stand anywhere on the page: one "Thick"
        // label answers for all eighteen thickness boxes.
        for (auto* label : wizard.Page(page)->findChildren<platform::Label*>())
            if (label->Caption() == caption) return true;
        return false;
    }
};

TEST_F(ReportWizardTest, CreatesTheEightHiddenPagesWithTheirCaptions) {
    // Indexed by page number less 11, so page 17 takes captions[6], "Chiller Information".
    const char* captions[] = {"Job Information",     "Fuel Information",  "Economic Information",
                              "Reporting Options",   "Insulation System", "Cost and Thickness Data",
                              "Chiller Information", "Select Surfaces"};
    for (int n = 11; n <= 18; ++n) {
        SCOPED_TRACE(n);
        // Page() hands out the frame type, while Caption() is read from WizardPage. The cast gives
        // nullptr for any other type, and the ASSERT then leaves the test before the pointer is
        // used.
        auto* page = dynamic_cast<WizardPage*>(wizard.Page(n));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName().toStdString(), "fraData(" + std::to_string(n) + ")");
        EXPECT_EQ(page->parentWidget(), &picMain);
        // isHidden reads the page's own flag. isVisible would be false here whatever that flag
        // says, because the parent is not on screen.
        EXPECT_TRUE(page->isHidden());
        EXPECT_EQ(page->Caption(), captions[n - 11]);
    }
    // Numbers just below, just above and far beyond the range 11 to 18 must give nullptr, so a
    // caller can test the result instead of the number.
    EXPECT_EQ(wizard.Page(10), nullptr);
    EXPECT_EQ(wizard.Page(19), nullptr);
    EXPECT_EQ(wizard.Page(500), nullptr);
}

// Fills one table with the expected controls, partly by hand and partly by loops for the numbered
// ones, then runs the same checks on each row. A new control on a page needs a row here to be
// covered, and one that starts hidden also needs an entry in the hidden set.
TEST_F(ReportWizardTest, EveryControlExistsOnceByNameOnItsPage) {
    struct Case {
        int page;
        std::string name;
        Kind kind;
        // Own caption, or for a box or list the caption beside it.
        std::string caption;
    };
    // Controls that belong to an array carry their index in the object name, as in "Label4(26)".
    // Captions are those the controls are built with, before a unit system or fuel changes them;
    // the fuel price label, for example, still reads "First Year Price:".
    std::vector<Case> cases = {
        {11, "txtJobName", Kind::Text, "Job Name:"},
        {11, "txtReportName", Kind::Text, "Project Name:"},
        {11, "txtProjectNumber", Kind::Text, "Project Number:"},
        {11, "txtSystem", Kind::Text, "System:"},
        {11, "txtDate", Kind::Text, "Date:"},
        {11, "txtLocation", Kind::Text, "Location:"},
        {11, "txtEngineer", Kind::Text, "Engineer:"},
        {11, "txtContact", Kind::Text, "Contact:"},
        {11, "txtPhone", Kind::Text, "Phone Number:"},
        {11, "txtPath", Kind::Text, ""},
        {11, "cboReportUnits", Kind::List, "System Units:"},
        {11, "fraSurfaceService", Kind::Frame, "Will this analysis be for a hot surface, or a cold surface?"},
        {11, "optHot", Kind::Option, "Hot"},
        {11, "optCold", Kind::Option, "Cold"},
        {11, "fraApplication", Kind::Frame, "Is this a new application or a retrofit?"},
        {11, "optNew", Kind::Option, "New"},
        {11, "optRetrofit", Kind::Option, "Retrofit"},
        {11, "optPrint", Kind::Option, "Print Report"},
        {11, "optSave", Kind::Option, "Save Report"},

        {12, "cboReportFuels", Kind::List, "Fuel Type:"},
        {12, "Label4(26)", Kind::Label, "First Year Price:"},
        {12, "txtReportFuelCost", Kind::Text, "First Year Price:"},
        {12, "Label4(24)", Kind::Label, "Heating Value:"},
        {12, "txtReportHeatingValue", Kind::Text, "Heating Value:"},
        {12, "txtReportEfficiency", Kind::Text, "Efficiency (%):"},
        {12, "txtReportAnnualInflationRate", Kind::Text, "Annual Fuel Inflation Rate (%):"},

        {13, "txtInterestRate", Kind::Text, "Discount Rate (%):"},
        {13, "txtTaxRate", Kind::Text, "Effective Income Tax Rate (%):"},
        {13, "txtPlantDepreciationPeriod", Kind::Text, "Physical Plant Depreciation Period (yrs.):"},
        {13, "txtInsulationDepreciationPeriod", Kind::Text, "New Insulation Depreciation Period (yrs.):"},
        {13, "Label4(19)", Kind::Label, "Incremental Cost of Plant Capacity ($/MMBtu/hr):"},
        {13, "txtInvestmentRate", Kind::Text, "Incremental Cost of Plant Capacity ($/MMBtu/hr):"},
        {13, "txtInsulationMaintenancePercent", Kind::Text,
         "Percent of New Insulation Cost for Annual Insulation Maintenance:"},
        {13, "txtFuelMaintenancePercent", Kind::Text, "Percent of Annual Fuel Bill for Physical Plant Maintenance:"},
        {13, "txtAnnualOperation", Kind::Text, "Annual Hours of Operation:"},
        {13, "Label4(34)", Kind::Label, "Average Annual Ambient Temperature (°F):"},
        {13, "txtAnnualAverageTemp", Kind::Text, "Average Annual Ambient Temperature (°F):"},
        {13, "Label4(33)", Kind::Label, "Average Annual Wind Speed (mph):"},
        {13, "txtAnnualAverageWindSpeed", Kind::Text, "Average Annual Wind Speed (mph):"},
        {13, "txtPaybackReferenceThickness", Kind::Text, "Reference Thickness for Payback Calculations:"},

        {14, "optUserSuppliedThickness", Kind::Option,
         "User-Supplied Thickness and Installed Cost Information for Each Surface"},
        {14, "optPreviousCostDate", Kind::Option, "Cost Data from Previous Reports"},
        {14, "optFEA", Kind::Option, "Estimated Installation Cost by FEA Method"},
        {14, "fraReportType", Kind::Frame, "Select the Report Type"},
        {14, "optEngineeringReport", Kind::Option, "Detailed Engineering Report"},
        {14, "optTablesReport", Kind::Option, "Tables Style Report"},
        {14, "optReportSelectSurfaces", Kind::Option, "Select Each Surface Individually"},
        {14, "optReportAllSurfaces", Kind::Option,
         "Report on ALL Surfaces, NPS or Tubing Sizes, and Top/Vertical/Bottom Flat Surfaces"},
        {14, "Label4(36)", Kind::Label, "Starting Temperature:"},
        {14, "txtReportStartingTemperature", Kind::Text, "Starting Temperature:"},
        {14, "Label4(37)", Kind::Label, "Temperature Increment:"},
        {14, "txtReportTemperatureIncrement", Kind::Text, "Temperature Increment:"},

        {15, "cboReportInsulationMaterials", Kind::List, "Insulation Material for Job:"},
        {15, "cboReportJacketMaterials", Kind::List, "External Jacket Material:"},
        {15, "Label4(58)", Kind::Label, "Existing Insulation Material:"},
        {15, "cboReportExistingInsulationMaterials", Kind::List, "Existing Insulation Material:"},
        {15, "Label4(59)", Kind::Label, "Thickness (in):"},
        {15, "txtReportExistingInsulationThickness", Kind::Text, "Thickness (in):"},
        {15, "cboReportInstallationComplexity", Kind::List, "Installation Complexity:"},
        {15, "cboReportRegionalProductivity", Kind::List, "Regional Productivity Factor:"},
        {15, "txtReportLaborRate", Kind::Text, "Labor Rate, $/hr. including overhead:"},
        {15, "Label4(35)", Kind::Label, "Material Price, $/ft for 2 x 2 pipe insulation, including jacket:"},
        {15, "txtReportPipeInsulationPrice", Kind::Text,
         "Material Price, $/ft for 2 x 2 pipe insulation, including jacket:"},
        {15, "Label4(41)", Kind::Label, "Material Price, $/sqft for 2 inch thick board or block, including jacket:"},
        {15, "txtReportBoardInsulationPrice", Kind::Text,
         "Material Price, $/sqft for 2 inch thick board or block, including jacket:"},

        {16, "lblSurfaceNumber(0)", Kind::Label, ""},
        {16, "lblReportPipeSize", Kind::Label, ""},
        {16, "fraSingleLayer", Kind::Frame, "Single Layer"},
        {16, "fraDoubleLayer", Kind::Frame, "Double Layer"},
        {16, "fraTripleLayer", Kind::Frame, "Triple Layer"},

        {17, "txtChillerCondensorFactor", Kind::Text, "Water Operated Condensor Factor:"},
        {17, "txtChillerCoefficientOfPerformance", Kind::Text, "Coefficient of Performance:"},
        {17, "Label4(54)", Kind::Label, "Wet Bulb Design Temperature (F):"},
        {17, "txtChillerWetBulbTemperature", Kind::Text, "Wet Bulb Design Temperature (F):"},
        {17, "txtChillerRelativeHumidity", Kind::Text, "Design Relative Humidity (%):"},
        {17, "Label4(56)", Kind::Label, "Cost of Chiller Make-Up Water ($/1000 gallons):"},
        {17, "txtChillerMakeUpWaterCost", Kind::Text, "Cost of Chiller Make-Up Water ($/1000 gallons):"},
        {17, "txtChillerMakeUpWaterInflationRate", Kind::Text, "Annual Inflation Rate of Make-Up Water (%):"},

        {18, "chkSurface(26)", Kind::Check, "Vertical Flat"},
        {18, "chkSurface(27)", Kind::Check, "Top of Vessel or Duct"},
        {18, "chkSurface(28)", Kind::Check, "Bottom of Vessel or Duct"},
    };
    // Builds the object name of an array element: element("cmdNext", 3) gives "cmdNext(3)".
    auto element = [](const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; };
    // Next and Calculate share one index per page, the page number less 11, so page 16 has
    // cmdNext(5) and cmdFinish(5). The & in a caption marks the shortcut letter.
    for (int i = 0; i < 8; ++i) {
        cases.push_back({11 + i, element("cmdNext", i), Kind::Button, "&Next >"});
        cases.push_back({11 + i, element("cmdFinish", i), Kind::Button, "&Calculate"});
    }
    // Back buttons skip index 6, so the simple rule of page less 11 holds only up to page 16: page
    // 17 has cmdBack(7) and page 18 has cmdBack(8).
    const int backIndex[] = {0, 1, 2, 3, 4, 5, 7, 8};
    for (int i = 0; i < 8; ++i) cases.push_back({11 + i, element("cmdBack", backIndex[i]), Kind::Button, "< &Back"});
    // The position in this array is the button's index and the value its page: 0 and 1 are on page
    // 12, 2 to 8 on page 13, 9 to 12 on page 15.
    const int helpPage[] = {12, 12, 13, 13, 13, 13, 13, 13, 13, 15, 15, 15, 15};
    for (int i = 0; i < 13; ++i) cases.push_back({helpPage[i], element("cmdContextHelp", i), Kind::Button, "?"});
    for (int i = 0; i < 18; ++i) {
        cases.push_back({16, element("txtThickness", i), Kind::Text, "Thick"});
        cases.push_back({16, element("txtCost", i), Kind::Text, "Cost"});
    }
    // These 26 boxes have no caption of their own. With the three flat surfaces listed above,
    // indexes 26 to 28, they make up the 29 counted below.
    for (int i = 0; i < 26; ++i) cases.push_back({18, element("chkSurface", i), Kind::Check, ""});

    // Shown only for a retrofit, or never.
    const std::set<std::string> hidden = {"Label4(58)", "cboReportExistingInsulationMaterials",
                                          "Label4(59)", "txtReportExistingInsulationThickness",
                                          "txtPath",    "optPrint",
                                          "optSave"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find(c.name);
        // The checks after this use the pointer, so a missing control ends the whole test here and
        // later rows are not tried.
        ASSERT_NE(w, nullptr);
        // Find would be content with one of two widgets sharing a name, so the count is checked
        // too.
        EXPECT_EQ(picMain.findChildren<QWidget*>(QString::fromStdString(c.name)).size(), 1);
        EXPECT_EQ(PageOf(w), wizard.Page(c.page));
        // The pages start hidden, so the question is whether the control would be seen once its
        // page is shown. The expected answer is yes unless the name is in the hidden set.
        EXPECT_EQ(test::Shown(w, wizard.Page(c.page)), hidden.count(c.name) == 0);
        EXPECT_TRUE(test::IsKind(w, c.kind));
        // Boxes and lists have no caption, so a label on the page is looked for instead. An empty
        // entry, as for txtPath, skips that check.
        if (c.kind == Kind::Text || c.kind == Kind::List) {
            EXPECT_TRUE(c.caption.empty() || PageHasCaption(c.page, c.caption));
        } else {
            // Here an empty entry is a demand, not a skip: lblSurfaceNumber(0) and the numbered
            // surface boxes must have a blank caption.
            EXPECT_EQ(test::CaptionOf(w), c.caption);
        }
    }
    EXPECT_FALSE(wizard.cmdBack.Exists(6));  // the calculation pages' Back button is frmMain's
    EXPECT_EQ(wizard.chkSurface.Count(), 29);
    EXPECT_EQ(wizard.txtThickness.Count(), 18);
    EXPECT_EQ(wizard.cmdContextHelp.Count(), 13);
}

TEST_F(ReportWizardTest, MembersAreTheNamedControls) {
    // A sample with at least one control from each of the eight pages, including the last cost box
    // and the first surface box. The members have different control types, and the pair turns them
    // all into QWidget pointers.
    const std::pair<const char*, QWidget*> members[] = {
        {"txtJobName", wizard.txtJobName},
        {"txtPath", wizard.txtPath},
        {"optSave", wizard.optSave},
        {"cboReportFuels", wizard.cboReportFuels},
        {"txtPaybackReferenceThickness", wizard.txtPaybackReferenceThickness},
        {"optFEA", wizard.optFEA},
        {"txtReportBoardInsulationPrice", wizard.txtReportBoardInsulationPrice},
        {"lblReportPipeSize", wizard.lblReportPipeSize},
        {"txtCost(17)", wizard.txtCost[17]},
        {"txtChillerMakeUpWaterInflationRate", wizard.txtChillerMakeUpWaterInflationRate},
        {"chkSurface(0)", wizard.chkSurface[0]},
    };
    // Compares addresses, so a member set to some other control of the same kind would be caught.
    for (const auto& [name, member] : members) EXPECT_EQ(Find(name), member) << name;
}

TEST_F(ReportWizardTest, StartsInTheDesignState) {
    ReportWizard& w = wizard;
    EXPECT_EQ(w.txtJobName->Text(), "New Job");
    EXPECT_EQ(w.txtJobName->toolTip(), "Name of the overall job.");
    EXPECT_EQ(w.txtReportName->toolTip(), "Name of the specific project within the job.");
    EXPECT_EQ(w.txtProjectNumber->Text(), "");

    // This list brings its own two entries. The six lists below start empty and are filled from
    // outside the wizard, as LoadDropdowns does for the insulation lists in the handler tests.
    ASSERT_EQ(w.cboReportUnits->ListCount(), 2);
    EXPECT_EQ(w.cboReportUnits->List(0), "ASTM C585");
    EXPECT_EQ(w.cboReportUnits->List(1), "US Elastomeric");
    for (platform::ComboBox* list :
         {w.cboReportFuels, w.cboReportInsulationMaterials, w.cboReportJacketMaterials,
          w.cboReportExistingInsulationMaterials, w.cboReportInstallationComplexity, w.cboReportRegionalProductivity})
        EXPECT_EQ(list->ListCount(), 0) << list->Name();

    // One answer from each of four questions is already chosen. The loop after this checks that
    // the partner of each is off.
    for (platform::OptionButton* on : {w.optHot, w.optNew, w.optSave, w.optTablesReport})
        EXPECT_TRUE(on->Value()) << on->Name();
    for (platform::OptionButton* off : {w.optCold, w.optRetrofit, w.optPrint, w.optEngineeringReport})
        EXPECT_FALSE(off->Value()) << off->Name();

    // The list type is spelled out because the controls have different classes, from which the
    // compiler could not deduce a common one.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{w.Label4[58], w.cboReportExistingInsulationMaterials, w.Label4[59],
                                         w.txtReportExistingInsulationThickness, w.fraReportOutput, w.txtPath})
        EXPECT_FALSE(test::Shown(hidden, PageOf(hidden))) << hidden->objectName().toStdString();
    // A child cannot be seen while its frame is hidden, so together with the check of
    // fraReportOutput above this settles both options.
    EXPECT_EQ(w.optPrint->parentWidget(), w.fraReportOutput);
    EXPECT_EQ(w.optSave->parentWidget(), w.fraReportOutput);

    // Page 11 is the first, so its Back button has nowhere to lead; the one on page 12 does.
    EXPECT_FALSE(w.cmdBack[0]->Enabled());
    EXPECT_TRUE(w.cmdBack[1]->Enabled());
    // The Next button of the cost page starts enabled. The button tests show it going off at the
    // last chosen surface and on again after Back.
    EXPECT_TRUE(w.cmdNext[5]->Enabled());
    EXPECT_TRUE(w.Label4[37]->Enabled());
    EXPECT_TRUE(w.txtReportTemperatureIncrement->Enabled());
    // No surface is preselected, so a user who picks surfaces one by one has to tick at least one
    // before Next moves on. The index is printed on failure to tell the boxes apart.
    for (const auto& [i, box] : w.chkSurface) EXPECT_EQ(box->Value(), platform::vbUnchecked) << i;
}

TEST_F(ReportWizardTest, OptionGroupsExcludeOnlyWithinTheirGroup) {
    // Each pair of choices stands in a frame of its own, so choosing one
    // answer never clears another question's.
    wizard.optCold->SetValue(true);
    // The picks go through six separate questions, and four of them reverse an answer set in the
    // design state, such as New to Retrofit.
    wizard.optRetrofit->SetValue(true);
    wizard.optPrint->SetValue(true);
    wizard.optEngineeringReport->SetValue(true);
    wizard.optFEA->SetValue(true);
    wizard.optReportAllSurfaces->SetValue(true);
    // Read only after all six picks, because a group that shared its parent with a later one would
    // have lost its answer by then.
    for (platform::OptionButton* on : {wizard.optCold, wizard.optRetrofit, wizard.optPrint, wizard.optEngineeringReport,
                                       wizard.optFEA, wizard.optReportAllSurfaces})
        EXPECT_TRUE(on->Value()) << on->Name();
    // Seven options for six questions, since the choice of cost data has three answers and both of
    // the others must be off.
    for (platform::OptionButton* off :
         {wizard.optHot, wizard.optNew, wizard.optSave, wizard.optTablesReport, wizard.optUserSuppliedThickness,
          wizard.optPreviousCostDate, wizard.optReportSelectSurfaces})
        EXPECT_FALSE(off->Value()) << off->Name();
}

TEST_F(ReportWizardTest, EveryPageFitsTheSmallestPage) {
    for (int n = 11; n <= 18; ++n) {
        SCOPED_TRACE(n);
        // Looks at the pages in their starting state, in which the existing insulation rows of
        // page 15 are still hidden.
        test::ExpectTidy(wizard.Page(n));
    }
    // A retrofit shows the existing insulation rows.
    for (QWidget* w : std::initializer_list<QWidget*>{wizard.Label4[58], wizard.cboReportExistingInsulationMaterials,
                                                      wizard.Label4[59], wizard.txtReportExistingInsulationThickness})
        w->show();
    // Checked a second time because the four controls just shown now take up room that was empty
    // in the loop above.
    test::ExpectTidy(wizard.Page(InsulationSystemPage));
}

}  // namespace
}  // namespace lagwell

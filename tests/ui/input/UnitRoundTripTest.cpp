// A unit switch changes only what the page shows: switching there and back
// gives every box, every cell and every result as entered, and the readers
// of a converted box take the value entered, not its rounded text.

#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "calc/ResultsPage.h"
#include "model/CHeatLossCalculator.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/Controls.h"
#include "report/wizard/ReportWizard.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/frmMain.h"

namespace lagwell {
namespace {

class UnitRoundTripTest : public test::MainWindowFixture {
protected:
    // The files are copied before Start, so they are already in the folder when the window comes
    // up. Overwriting is allowed because a file of the same name may already be there.
    UnitRoundTripTest() {
        CopyShippedLibrary();
        CopyShippedDefaultJob();
        std::filesystem::copy_file(LAGWELL_SOURCE_DIR "/data/FEAratio.dta", Folder() + "/FEAratio.dta",
                                   std::filesystem::copy_options::overwrite_existing);
        for (const auto& entry : std::filesystem::directory_iterator(LAGWELL_SOURCE_DIR "/data"))
            if (entry.path().extension() == ".rtf")
                std::filesystem::copy_file(entry.path(), Folder() + "/" + entry.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
        Start();
    }

    // Runs once from the constructor and again for each case of the first test, so that entries of
    // one case do not carry over into the next. The program folder is set on the report of the new
    // window, which is why it belongs here and not in the constructor.
    void Start() {
        StartWindow();
        mWindow->imgCategoryButtons_Click(0);
        App().Report->msProgramFolder = Folder();
    }

    // Typed, then left with Tab.
    void Type(const std::string& name, const std::string& text) {
        platform::TextBox& box = Box(name);
        box.SetText(text);
        // SetText alone does not run the leave handler, so it is called by hand where one is set.
        if (box.OnLeave) box.OnLeave();
    }

    // Every box of the wizard's pages left without an edit.
    void TabThroughTheWizard() {
        // Fires the leave handlers with the texts as they stand. After a switch these are
        // converted texts, and leaving such a box must not count as entering its rounded text.
        for (int page = 11; page <= 18; ++page)
            for (auto* box : mWindow->fraData.at(static_cast<int16_t>(page))->findChildren<platform::TextBox*>())
                if (box->OnLeave) box->OnLeave();
    }

    // The economic report the wizard's Finish writes.
    std::string Report() {
        // Old messages are dropped first, so the check after the click concerns this report alone.
        // The path goes into both the report and the wizard's box, so the two agree whichever one
        // Finish uses.
        Messages().clear();
        App().Report->msPath = Folder() + "/Report.rtf";
        Box("txtPath").SetText(App().Report->msPath);
        mWindow->mReportWizard->cmdFinish[0]->click();
        // The streamed part is evaluated only when the check fails, so front is not called on an
        // empty list.
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        return Read(App().Report->msPath);
    }

    InsulationThicknessPage& Page() const { return *mWindow->mInputPage; }
    platform::Grid& Layers() const { return *Page().flxInsulationLayers; }
    platform::TextBox& Box(const std::string& name) const { return *Find<platform::TextBox>(name); }

    void Calculate() {
        // Clearing first lets the caller check Messages afterwards for this calculation alone.
        Messages().clear();
        mWindow->cmdShowReport->click();
    }

    // Every text of the pages, the layer grid and the results grid.
    std::map<std::string, std::string> Everything() const {
        std::map<std::string, std::string> all;
        for (const auto& [number, page] : mWindow->fraData) {
            const std::string at = std::to_string(number) + ":";
            for (auto* box : page->findChildren<platform::TextBox*>()) all[at + box->Name()] = box->Text();
            for (auto* label : page->findChildren<platform::Label*>()) all[at + label->Name()] = label->Caption();
        }
        // Grid cells are keyed by grid name, row and column, so the two grids cannot overwrite
        // each other in the map.
        const platform::Grid* grids[] = {&Layers(), Results().flxResults};
        for (const platform::Grid* grid : grids)
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    all[grid->Name() + " " + std::to_string(r) + "," + std::to_string(c)] = grid->TextMatrix(r, c);
        return all;
    }

    static std::vector<std::string> Differences(const std::map<std::string, std::string>& now,
                                                const std::map<std::string, std::string>& before) {
        std::vector<std::string> out;
        // Walks the keys of the earlier snapshot: a key that has since vanished makes at throw,
        // while a key that is new goes unreported. The result is a list of readable lines, so a
        // failed comparison with the empty list shows what moved.
        for (const auto& [key, value] : before)
            if (now.at(key) != value) out.push_back(key + ": \"" + value + "\" became \"" + now.at(key) + "\"");
        return out;
    }

    // Two fixed layers and the varied one outside them.
    void SetLayers(const char* inner, const char* middle) {
        Page().mLayerGrid.cmdAddLayer_Click();
        Page().mLayerGrid.cmdAddLayer_Click();
        // Six rows are the heading, the base metal, three layers and the jacket. Rows 2 and 3
        // therefore take the fixed thicknesses and row 4 stays varied. A failed ASSERT leaves this
        // helper only; the calling test runs on.
        ASSERT_EQ(Layers().Rows(), 6);
        Layers().SetTextMatrix(2, 4, inner);
        Layers().SetTextMatrix(3, 4, middle);
    }

    // A file that cannot be opened gives an empty string. Binary mode keeps line ends as written,
    // so two files compare byte for byte.
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string SavedJob(const std::string& name) {
        // Sets the application's job path as well, so SaveJob writes to the named file in the
        // test's folder.
        App().JobPath = Folder() + "/" + name;
        mWindow->SaveJob();
        return Read(App().JobPath);
    }
};

struct Entry {
    const char* Name;
    const char* Text;
};

// A cold pipe at 40 °F read back from "4.4" would be 39.9 °F; 7.5 mph from
// "3.4" m/s 7.6; a duct depth of 12 in from "304.8" 12.0; "1.5" in stands
// for "40.0" mm, which reads as 1.575 in.
TEST_F(UnitRoundTripTest, EveryConvertedBoxOfTheInputPageComesBackAsEntered) {
    // Start is the unit system the values are typed in and Other the one visited in between. Inner
    // and Middle are the thicknesses of the two fixed layers.
    struct Case {
        const char* Start;
        const char* Other;
        std::vector<Entry> Boxes;
        const char* Inner;
        const char* Middle;
        std::vector<Entry> Wizard;
    };
    // The values are picked so that rounding shows. An investment rate of 10 becomes 10 / 1055.87
    // = 0.0095, displayed as "0.01", which read back would give 10.56. The empty and the "x" duct
    // width check that text without a number returns as well.
    const Case cases[] = {
        {"English",
         "SI",
         {{"txtProcessTemp", "40"},
          {"txtAmbientTemp", "75"},
          {"txtWindSpeed", "7.5"},
          {"txtDuctWidth", ""},
          {"txtDuctDepth", "12"},
          {"txtMaxSurfaceTemp", "140"},
          {"txtHeatFlowLimit", "8"},
          {"txtDewPoint", "50"},
          {"txtHeatContent", "1031"},
          {"txtFuelCost", "5.25"}},
         "1.5",
         "0.75",
         {{"txtReportFuelCost", "5.25"},
          {"txtInvestmentRate", "10"},
          {"txtAnnualAverageTemp", "55"},
          {"txtAnnualAverageWindSpeed", "7.5"},
          {"txtPaybackReferenceThickness", "1"},
          {"txtReportStartingTemperature", "150"},
          {"txtReportTemperatureIncrement", "50"},
          {"txtReportPipeInsulationPrice", "5"},
          {"txtReportBoardInsulationPrice", "3"},
          {"txtChillerWetBulbTemperature", "78"},
          {"txtChillerMakeUpWaterCost", "2"}}},
        {"SI",
         "English",
         {{"txtProcessTemp", "4.4"},
          {"txtAmbientTemp", "23.9"},
          {"txtWindSpeed", "3.4"},
          {"txtDuctWidth", "x"},
          {"txtDuctDepth", "300"},
          {"txtMaxSurfaceTemp", "60"},
          {"txtHeatFlowLimit", "25.237"},
          {"txtDewPoint", "10"},
          {"txtHeatContent", "3.844E+07"},
          {"txtFuelCost", "176.57"}},
         "40.0",
         "19",
         {{"txtReportHeatingValue", "3.2E+07"},
          {"txtReportFuelCost", "180"},
          {"txtInvestmentRate", "0.01"},
          {"txtAnnualAverageTemp", "12.5"},
          {"txtAnnualAverageWindSpeed", "3.4"},
          {"txtPaybackReferenceThickness", "25"},
          {"txtReportStartingTemperature", "66"},
          {"txtReportTemperatureIncrement", "28"},
          {"txtReportPipeInsulationPrice", "16.4"},
          {"txtReportBoardInsulationPrice", "32.3"},
          {"txtChillerWetBulbTemperature", "26"},
          {"txtChillerMakeUpWaterCost", "0.53"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start);
        Start();
        // The system is chosen before anything is typed, so the texts below count as entries in
        // that system and not as conversions.
        mWindow->UnitsChange(c.Start);
        Page().cboFuelType->SetListIndex(0);
        // Makes the dew point the humidity entry; otherwise its box would be derived from another
        // one and not keep the typed text.
        Page().optDewPoint->SetValue(true);
        SetLayers(c.Inner, c.Middle);
        for (const Entry& e : c.Boxes) Box(e.Name).SetText(e.Text);
        for (const Entry& e : c.Wizard) Type(e.Name, e.Text);
        // Leaving the date box stores the date in the system's own form.
        TabThroughTheWizard();
        Calculate();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        const std::string report = Report();
        ASSERT_FALSE(report.empty());
        // Taken after the calculation and the report, as in the second pass below, so both
        // snapshots cover the same steps.
        const auto before = Everything();
        const std::string job = SavedJob("Before.lgw");

        mWindow->UnitsChange(c.Other);
        // Leaves the wizard's boxes while they show converted texts, the moment when a handler
        // could store a rounded value.
        TabThroughTheWizard();
        mWindow->UnitsChange(c.Start);
        for (const Entry& e : c.Boxes) EXPECT_EQ(Box(e.Name).Text(), e.Text) << e.Name;
        for (const Entry& e : c.Wizard) EXPECT_EQ(Box(e.Name).Text(), e.Text) << e.Name;
        Calculate();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(Report(), report);
        EXPECT_EQ(Differences(Everything(), before), std::vector<std::string>{});
        // The two jobs have different file names but must have the same contents.
        EXPECT_EQ(SavedJob("After.lgw"), job);
    }
}

// The calculation and the job file take the value entered, not the text the
// switch wrote; an edit in the new system replaces it.
TEST_F(UnitRoundTripTest, ReadersTakeTheValueBehindAConvertedBox) {
    SetLayers("1.5", "2");
    Page().cboInsulationThicknessCalculationType->SetListIndex(3);  // Interface Temperatures
    Box("txtProcessTemp").SetText("40");
    Box("txtWindSpeed").SetText("7.5");
    Calculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    // Read again after later calculations, so the test relies on the button refilling this
    // calculator and not replacing it.
    const CHeatLossCalculator& calc = *App().HeatLossCalculator;
    ASSERT_GE(calc.InsulationLayers.Count(), 2);
    // The installed thicknesses of the nominal 1.5 and 2 in.
    const float inner = calc.InsulationLayers.Item(1)->Thickness;
    const float middle = calc.InsulationLayers.Item(2)->Thickness;

    mWindow->UnitsChange("SI");
    ASSERT_EQ(Box("txtProcessTemp").Text(), "4.4");
    ASSERT_EQ(Layers().TextMatrix(2, 4), "40.0");
    Calculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    // Exact equality is meant: the displayed "4.4" would give 39.92 and the displayed "3.4" m/s
    // about 7.6 mph.
    EXPECT_EQ(calc.ProcessTemp, 40.0f);
    EXPECT_EQ(calc.WindSpeed, 7.5f);
    ASSERT_GE(calc.InsulationLayers.Count(), 2);
    EXPECT_EQ(calc.InsulationLayers.Item(1)->Thickness, inner);
    EXPECT_EQ(calc.InsulationLayers.Item(2)->Thickness, middle);
    // The cell must show the installed thickness converted from inches, not one derived from the
    // "40.0" in the layer grid.
    EXPECT_EQ(Results().flxResults->TextMatrix(2, 1), FormatNumber(InchesToMillimeters(inner), "0.00"));

    // The SI job holds values that read back as entered.
    const std::string job = SavedJob("SI.lgw");
    // Cuts out the text between an element's tags. The 2 stands for the angle brackets, so
    // "<ProcessTemp>" is skipped as 11 + 2 characters. The element must be present and written
    // without attributes.
    auto element = [&job](const std::string& name) {
        const size_t start = job.find("<" + name + ">") + name.size() + 2;
        return job.substr(start, job.find("</" + name + ">") - start);
    };
    EXPECT_EQ(CelsiusToFahrenheit(element("ProcessTemp")), 40.0f);
    EXPECT_EQ(MetersPerSecondToMph(element("WindSpeed")), 7.5f);

    // The same text as the one displayed, but now an entry: the value behind the box becomes 4.4
    // °C, which is 39.92 °F and shows as "39.9". The thickness cell was not edited, so it still
    // returns to "1.5".
    Box("txtProcessTemp").SetText("4.4");
    Calculate();
    EXPECT_EQ(calc.ProcessTemp, CelsiusToFahrenheit("4.4"));
    mWindow->UnitsChange("English");
    EXPECT_EQ(Box("txtProcessTemp").Text(), "39.9");
    EXPECT_EQ(Layers().TextMatrix(2, 4), "1.5");
}

// Opening the thickness box on a converted cell and leaving it unedited
// changes nothing; typing replaces the value.
TEST_F(UnitRoundTripTest, TheThicknessBoxLeftWithoutAnEditKeepsTheCell) {
    SetLayers("1.5", "2");
    mWindow->UnitsChange("SI");
    platform::TextBox& inches = Box("txtInches");
    // Places the grid on the thickness column and runs the click handler, which shows the box over
    // that cell.
    auto open = [&](int row) {
        Layers().SetRow(row);
        Layers().SetCol(4);
        Page().mLayerGrid.flxInsulationLayers_Click();
        ASSERT_TRUE(inches.Visible());
    };
    open(2);
    EXPECT_EQ(inches.Text(), "40.0");
    EXPECT_EQ(Layers().TextMatrix(2, 4), "40.0");
    Page().mLayerGrid.txtInches_LostFocus();
    open(3);
    inches.setText("60");  // as the user's typing
    Page().mLayerGrid.txtInches_LostFocus();
    mWindow->UnitsChange("English");
    EXPECT_EQ(Layers().TextMatrix(2, 4), "1.5");
    // 60 / 25.4 = 2.362, so the typed value was converted. The untouched cell above would have
    // read 1.57 if its "40.0" had been taken as an entry.
    EXPECT_EQ(Layers().TextMatrix(3, 4), "2.36");
}

// Nominal sizes are labelled by the library's digits in English units.
TEST_F(UnitRoundTripTest, ThicknessLabelsOfTheResultsGrid) {
    Page().cboSystemUnits->SetListIndex(1);  // US Elastomeric
    Calculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const platform::Grid& grid = *Results().flxResults;
    struct Label {
        int Row;
        const char* English;
        const char* SI;
    };
    // SI labels are nominal sizes too, not exact conversions: 0.375 in is 9.525 mm but reads
    // "10.0", and 6 in is 152.4 mm but reads "150.0".
    const Label labels[] = {{2, "0.375", "10.0"}, {3, "0.5", "13.0"}, {4, "0.75", "19.0"},
                            {5, "1.0", "25.0"},   {6, "1.5", "40.0"}, {15, "6.0", "150.0"}};
    // The table reads up to row 15, so the grid needs at least 16 rows.
    ASSERT_GE(grid.Rows(), 16);
    for (const Label& l : labels) EXPECT_EQ(grid.TextMatrix(l.Row, 0), l.English) << l.Row;
    mWindow->UnitsChange("SI");
    // The SI labels are checked after a new calculation, not straight after the switch.
    Calculate();
    for (const Label& l : labels) EXPECT_EQ(grid.TextMatrix(l.Row, 0), l.SI) << l.Row;
}

}  // namespace
}  // namespace lagwell

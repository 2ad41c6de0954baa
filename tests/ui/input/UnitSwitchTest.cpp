/*
 * Checks what UnitsChange does to the boxes, captions, grid, size list and menu of the loaded
 * window, and to values stored in the report. The tests type texts, switch by a direct call or
 * through the menu, and compare the displayed texts with tables of expected ones. Three outcomes
 * are covered: values convert and return as entered, a switch to the system already in force
 * converts nothing, and a value that cannot be converted refuses the switch and leaves the state
 * as it was. Tests that loop over cases share one window, so the system and texts a case leaves
 * behind matter to the next.
 */
#include <QAction>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "model/NumberText.h"
#include "model/Psychrometrics.h"
#include "model/modConversion.h"
#include "report/CReport.h"
#include "report/wizard/ReportWizard.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/frmMain.h"

namespace lagwell {
namespace {

using UnitSwitchTest = MainWindowTest;

// English is the text typed, SI the text after the first switch and Back the text after the
// second, which in this table equals English character for character, down to "5.00" and "1,031".
struct Field {
    int Page;
    const char* Name;
    const char* English;
    const char* SI;
    const char* Back;
};

// Fills the boxes and the layer grid in English units, switches to SI and back, and checks the
// texts after both switches, together with three values the report stores.
TEST_F(UnitSwitchTest, EveryEnteredValueConvertsToSIAndBack) {
    // The dew point is the humidity entry, so its own text is the one converted.
    Input().optDewPoint->SetValue(true);
    // A starting temperature of 50 °F is 10 °C, but an increment of 50 is a difference, so it is
    // divided by 1.8 without taking off 32 and gives 28. Prices per length or area grow in SI: $10
    // per foot is $32.8 per metre and $10 per square foot $107.6 per square metre. Hours,
    // efficiencies and the interest rate have no other unit and stay.
    const Field fields[] = {
        {0, "txtProcessTemp", "350", "176.7", "350"},
        {0, "txtAmbientTemp", "75", "23.9", "75"},
        {0, "txtDuctWidth", "", "0.0", ""},
        {0, "txtDuctDepth", "12", "304.8", "12"},
        {0, "txtWindSpeed", "5", "2.2", "5"},
        {0, "txtMaxSurfaceTemp", "140", "60.0", "140"},
        {0, "txtHeatFlowLimit", "8", "25.237", "8"},
        {0, "txtDewPoint", "50", "10.0", "50"},
        {0, "txtHoursPerYear", "8320", "8320", "8320"},
        {0, "txtHeatContent", "1031", "3.844E+07", "1031"},
        {0, "txtFuelCost", "5.00", "176.57", "5.00"},
        {0, "txtConversionEfficiency", "80", "80", "80"},
        {12, "txtReportHeatingValue", "1,031", "3.84E+07", "1,031"},
        {12, "txtReportFuelCost", "5.00", "176.57", "5.00"},
        {12, "txtReportEfficiency", "80", "80", "80"},
        {13, "txtInterestRate", "7", "7", "7"},
        {13, "txtInvestmentRate", "1055.87", "1.00", "1055.87"},
        {13, "txtAnnualAverageTemp", "50", "10.0", "50"},
        {13, "txtAnnualAverageWindSpeed", "5", "2.2", "5"},
        {13, "txtPaybackReferenceThickness", "2", "50.8", "2"},
        {14, "txtReportStartingTemperature", "50", "10", "50"},
        {14, "txtReportTemperatureIncrement", "50", "28", "50"},
        {15, "txtReportPipeInsulationPrice", "10", "32.8", "10"},
        {15, "txtReportBoardInsulationPrice", "10", "107.6", "10"},
        {15, "txtReportExistingInsulationThickness", "2", "50.8", "2"},
        {17, "txtChillerWetBulbTemperature", "78", "26", "78"},
        {17, "txtChillerMakeUpWaterCost", "3.7854", "1.00", "3.7854"},
    };
    for (const Field& f : fields) Box(f.Page, f.Name).SetText(f.English);

    // Base metal, four layers, jacket; only the layer rows' thicknesses move.
    // Back in English every box and cell holds the text entered.
    platform::Grid& grid = Layers();
    // Seven rows: the heading and the six listed in the table below.
    grid.SetRows(7);
    // Columns are English, SI and English again. The "7" in the first and last rows is a marker: a
    // loop running one row too far would turn it into 177.80. The exact text "1.5" goes to the
    // nominal 40.0 mm, while "1.50" is multiplied out to 38.10.
    const char* const thickness[][3] = {
        {"7", "7", "7"},                                    // base metal row
        {"1.5", "40.0", "1.5"},                             // the default fixed thickness
        {"2", "50.80", "2"},    {"1.50", "38.10", "1.50"},  // not the text "1.5"
        {"", "", ""},                                       // the varied layer
        {"7", "7", "7"},                                    // jacket row
    };
    // The table counts from 0 and the grid's data rows from 1, hence r - 1.
    for (int r = 1; r <= 6; ++r) grid.SetTextMatrix(r, 4, thickness[r - 1][0]);

    mWindow->UnitsChange("SI");
    EXPECT_TRUE(App().SI);
    for (const Field& f : fields) EXPECT_EQ(Box(f.Page, f.Name).Text(), f.SI) << f.Name;
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(grid.TextMatrix(r, 4), thickness[r - 1][1]) << "row " << r;
    // The three boxes whose change handlers store them again, in English
    // units: the values entered, not their rounded SI texts read back.
    EXPECT_FLOAT_EQ(Report().msngChillerWetBulbTemperature, 78.0f);
    // Of the three, the wet bulb checked above tells entry and text apart: 78 °F shows as "26",
    // which read back would be 78.8. The "1.00" here and the "50.8" below read back to about the
    // values entered.
    EXPECT_FLOAT_EQ(Report().msngChillerMakeUpWaterCost, 3.7854f);
    EXPECT_FLOAT_EQ(Report().msngExistingInsulationThickness, 2.0f);

    mWindow->UnitsChange("English");
    EXPECT_FALSE(App().SI);
    for (const Field& f : fields) EXPECT_EQ(Box(f.Page, f.Name).Text(), f.Back) << f.Name;
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(grid.TextMatrix(r, 4), thickness[r - 1][2]) << "row " << r;
    // The way back runs through the same boxes, so the stored values are checked a second time.
    EXPECT_FLOAT_EQ(Report().msngChillerWetBulbTemperature, 78.0f);
    EXPECT_FLOAT_EQ(Report().msngChillerMakeUpWaterCost, 3.7854f);
    EXPECT_FLOAT_EQ(Report().msngExistingInsulationThickness, 2.0f);
}

// The arrays are indexed by step: 0 is the text typed in English units, 1 the text after the
// switch to SI and 2 the text back in English. English units are not listed because the test takes
// them from the fuel itself.
struct FuelCase {
    int Position;
    const char* Heat[3];  // English, SI, English again
    const char* Cost[3];
    const char* ReportHeat[3];
    const char* ReportCost[3];
    const char* HeatUnitSI;
    const char* CostUnitSI;
    const char* ReportHeatCaptionSI;
    const char* ReportCostCaptionSI;
};

// Runs one switch there and back for several positions of the fuel lists and checks heat, price
// and their captions on both pages, including a fuel added at run time.
TEST_F(UnitSwitchTest, FuelFieldsConvertByListPosition) {
    auto wood = std::make_shared<CFuel>();
    wood->ID = 6;
    wood->Active = true;
    wood->Name = "Wood";
    wood->BTUUnits = "Btu per cord";
    wood->CostUnits = "$ per cord";
    // Added behind the library's five fuels, so it becomes position 5 in the lists.
    App().Fuels->Add(wood);
    // The lists are filled from the collection here; without this call the new fuel could not be
    // selected.
    mWindow->LoadDropdowns();

    // Position 1 divides by volume: 2 / 3.7854 = 0.53. Position 3 goes to tonnes, where 150 ×
    // 1.1023 = 165.35. For position 4 the heat is 3600000, the joules in a kilowatt-hour, and not
    // 3412 × 1055.87, which would be about 3602628. The wizard shows the same heat with fewer
    // digits than the input page.
    const FuelCase cases[] = {
        {1,
         {"138690", "3.869E+07", "138690"},
         {"2", "0.53", "2"},
         {"138690", "3.87E+07", "138690"},
         {"2", "0.53", "2"},
         "J/l",
         "$/l",
         "Heating Value (J/l):",
         "First Year Cost ($/l):"},
        {3,
         {"12500", "2.909744E+10", "12500"},
         {"150", "165.35", "150"},
         {"12500", "2.91E+10", "12500"},
         {"150", "165.35", "150"},
         "J/tonne",
         "$/tonne",
         "Heating Value (J/tonne):",
         "First Year Cost ($/tonne):"},
        // Electricity: the price has no other unit.
        {4,
         {"3412", "3600000", "3412"},
         {"0.08", "0.08", "0.08"},
         {"3412", "3.60E+06", "3412"},
         {"0.08", "0.08", "0.08"},
         "J/kwh",
         "$/kwh",
         "Heating Value (J/kwh):",
         "First Year Cost ($/kwh):"},
        // A fuel the user added has no SI units: values and captions stay.
        {5,
         {"20", "20", "20"},
         {"150.00", "150.00", "150.00"},
         {"20", "20", "20"},
         {"150.00", "150.00", "150.00"},
         "Btu per cord",
         "$ per cord",
         "Heating Value (Btu per cord):",
         "First Year Cost ($ per cord):"},
    };
    for (const FuelCase& c : cases) {
        SCOPED_TRACE(c.Position);
        SelectFuel(c.Position);
        // List positions count from 0 and Item from 1. The + 1 is enough here because no fuel is
        // inactive.
        const CFuel& fuel = *App().Fuels->Item(c.Position + 1);
        Input().txtHeatContent->SetText(c.Heat[0]);
        Input().txtFuelCost->SetText(c.Cost[0]);
        Wizard().txtReportHeatingValue->SetText(c.ReportHeat[0]);
        Wizard().txtReportFuelCost->SetText(c.ReportCost[0]);
        // Step 2 ends in English units, which the next case needs because it types English texts.
        for (int step = 1; step <= 2; ++step) {
            mWindow->UnitsChange(step == 1 ? "SI" : "English");
            EXPECT_EQ(Input().txtHeatContent->Text(), c.Heat[step]);
            EXPECT_EQ(Input().txtFuelCost->Text(), c.Cost[step]);
            EXPECT_EQ(Wizard().txtReportHeatingValue->Text(), c.ReportHeat[step]);
            EXPECT_EQ(Wizard().txtReportFuelCost->Text(), c.ReportCost[step]);
            const bool si = step == 1;
            // In English the caption must repeat the fuel's own unit text, which also covers the
            // added fuel.
            EXPECT_EQ(Caption(0, "lblHeatContent(1)"), si ? c.HeatUnitSI : fuel.BTUUnits);
            EXPECT_EQ(Caption(0, "lblFuelCost(1)"), si ? c.CostUnitSI : fuel.CostUnits);
            EXPECT_EQ(Caption(12, "Label4(24)"), si ? c.ReportHeatCaptionSI : "Heating Value (" + fuel.BTUUnits + "):");
            EXPECT_EQ(Caption(12, "Label4(26)"),
                      si ? c.ReportCostCaptionSI : "First Year Cost (" + fuel.CostUnits + "):");
        }
    }
}

// With a fuel inactive, list position and collection position part; the
// English captions still name the fuel chosen.
TEST_F(UnitSwitchTest, EnglishFuelCaptionsNameTheSelectedFuel) {
    // Removes the second fuel from the lists but not from the collection. Electricity then moves
    // from list position 4 to 3 while it stays Item(5), so captions looked up with position + 1
    // would name the fourth fuel.
    App().Fuels->Item(2)->Active = false;
    mWindow->LoadDropdowns();
    SelectFuel(3);  // electricity, fifth in the library
    // The switch rewrites the captions, so the English ones are checked after a full round and not
    // as first displayed.
    mWindow->UnitsChange("SI");
    mWindow->UnitsChange("English");
    EXPECT_EQ(Caption(0, "lblHeatContent(1)"), "Btu per kWh");
    EXPECT_EQ(Caption(0, "lblFuelCost(1)"), "$ per kWh");
    EXPECT_EQ(Caption(12, "Label4(24)"), "Heating Value (Btu per kWh):");
    EXPECT_EQ(Caption(12, "Label4(26)"), "First Year Cost ($ per kWh):");
}

// Compares the captions, the thickness heading, the menu marks and the pipe size list with their
// expected texts after each of three switches.
TEST_F(UnitSwitchTest, CaptionsFollowTheUnitSystemBothWays) {
    struct Row {
        int Page;
        const char* Name;
        const char* English;
        const char* SI;
    };
    // Names the caption expected in each system. Pipe sizes are nominal, so 0.5" becomes 15 mm and
    // not 12.7. The percent sign and the last two surface names have no unit and must stay the
    // same.
    const Row rows[] = {
        {0, "lblProcessTemp(1)", "°F", "°C"},
        {0, "lblAmbientTemp(1)", "°F", "°C"},
        {0, "lblDuctWidth(1)", "in", "mm"},
        {0, "lblDuctDepth(1)", "in", "mm"},
        {0, "lblWindSpeed(1)", "mph", "m/s"},
        {0, "lblMaxSurfaceTemp(1)", "°F", "°C"},
        {0, "lblHeatFlowLimit(1)", "BTU/hr/ft^2", "W/m^2"},
        {0, "lblWetBulbTemperature(1)", "°F", "°C"},
        {0, "lblDewPoint(1)", "°F", "°C"},
        {0, "lblRelativeHumidity(1)", "%", "%"},
        // Natural gas in both lists, priced per 1000 m³ on both pages.
        {0, "lblHeatContent(1)", "Btu per cubic foot", "J/m^3"},
        {0, "lblFuelCost(1)", "$ per 1000 cubic feet (Mcf)", "$/Mm^3"},
        {12, "Label4(26)", "First Year Cost ($ per 1000 cubic feet (Mcf)):", "First Year Cost ($/Mm^3):"},
        {12, "Label4(24)", "Heating Value (Btu per cubic foot):", "Heating Value (J/m^3):"},
        {13, "Label4(19)",
         "Incremental Cost of Plant Capacity ($/MMBtu/hr):", "Incremental Cost of Plant Capacity ($/MMJ/hr):"},
        {13, "Label4(34)", "Average Annual Ambient Temperature (°F):", "Average Annual Ambient Temperature (°C):"},
        {13, "Label4(33)", "Average Annual Wind Speed (mph):", "Average Annual Wind Speed (m/s):"},
        {15, "Label4(35)", "Material Price, $/ft for 2 x 2 pipe insulation, including jacket:",
         "Material Price, $/m for 50 x 50 pipe insulation, including jacket:"},
        {15, "Label4(41)", "Material Price, $/sqft for 2 inch thick board or block, including jacket:",
         "Material Price, $/m^2 for 50 mm thick board or block, including jacket:"},
        {15, "Label4(59)", "Thickness (in):", "Thickness (mm):"},
        {17, "Label4(54)", "Wet Bulb Design Temperature (F):", "Wet Bulb Design Temperature (C):"},
        {17, "Label4(56)",
         "Cost of Chiller Make-Up Water ($/1000 gallons):", "Cost of Chiller Make-Up Water ($/1000 liters):"},
        {18, "chkSurface(0)", "0.5\"", "15 mm"},
        {18, "chkSurface(1)", "0.75\"", "20 mm"},
        {18, "chkSurface(26)", "Vertical Flat", "Vertical Flat"},
        {18, "chkSurface(28)", "Bottom of Vessel or Duct", "Bottom of Vessel or Duct"},
    };
    platform::ComboBox& sizes = *Input().cboPipeSize;
    ASSERT_EQ(sizes.Text(), "2");
    // The selection is remembered by position, because the texts of the list change with the
    // units: the same entry reads "2" in English and "50" in SI.
    const int sizePosition = sizes.ListIndex();
    // The design's heading comes back in English as it was.
    const std::string englishHeading = Layers().TextMatrix(0, 4);
    ASSERT_EQ(englishHeading, "Thickness, Inches");

    // SI, English, SI again: the second SI equals the first.
    for (const char* system : {"SI", "English", "SI"}) {
        // The second pass to SI would show a caption that had been altered in place instead of set
        // afresh, for example one with its unit replaced twice.
        SCOPED_TRACE(system);
        mWindow->UnitsChange(system);
        const bool si = std::string(system) == "SI";
        for (const Row& r : rows) EXPECT_EQ(Caption(r.Page, r.Name), si ? r.SI : r.English) << r.Name;
        // The SI heading carries a line break and the English one does not, so returning to
        // English has to restore the whole text, not just the unit.
        EXPECT_EQ(Layers().TextMatrix(0, 4), si ? "Thickness,\rmm" : englishHeading);
        EXPECT_EQ(mWindow->mnuUnitsSI->isChecked(), si);
        EXPECT_EQ(mWindow->mnuUnitsEnglish->isChecked(), !si);
        EXPECT_EQ(sizes.ListIndex(), sizePosition);
        EXPECT_EQ(sizes.Text(), si ? "50" : "2");
    }
}

// The comparison is case-sensitive, and any other argument tried here, the empty one included,
// selects English units.
TEST_F(UnitSwitchTest, OnlyTheExactTextSISelectsSI) {
    const struct {
        const char* Argument;
        bool SI;
    } cases[] = {{"SI", true}, {"si", false}, {"Si", false}, {"", false}, {"English", false}};
    for (const auto& c : cases) {
        // Starts each case in SI, since the previous one may have ended in English units. The text
        // is set after this switch, so it counts as an entry in °C.
        mWindow->UnitsChange("SI");
        Input().txtProcessTemp->SetText("100");
        mWindow->UnitsChange(c.Argument);
        EXPECT_EQ(App().SI, c.SI) << '"' << c.Argument << '"';
        // 100 °C is 212 °F. The unchanged "100" in the first case shows that asking for SI while
        // in SI converts nothing.
        EXPECT_EQ(Input().txtProcessTemp->Text(), c.SI ? "100" : "212.0") << '"' << c.Argument << '"';
    }
}

// The job file reader sets the flag itself and then calls the switch: the
// captions and the size list follow, and no value is converted.
TEST_F(UnitSwitchTest, ASwitchToTheSystemInForceConvertsNothing) {
    Input().txtProcessTemp->SetText("350");
    // A caption no unit system would produce, so finding "°C" later proves that the captions were
    // written again although no value was converted.
    Input().lblProcessTemp[1]->SetCaption("?");
    // Set before the call, so UnitsChange finds the requested system already in force. The 350
    // must then stay, where a conversion would give 176.7.
    App().SI = true;
    mWindow->UnitsChange("SI");
    EXPECT_EQ(Input().txtProcessTemp->Text(), "350");
    EXPECT_EQ(Caption(0, "lblProcessTemp(1)"), "°C");
    EXPECT_EQ(Input().cboPipeSize->Text(), "50");
    EXPECT_TRUE(mWindow->mnuUnitsSI->isChecked());
    EXPECT_FALSE(mWindow->mnuUnitsEnglish->isChecked());
}

// Enters one bad text at a time, asks for a switch through the menu and expects a message naming
// the field, with nothing else changed. A layer thickness is tried at the end.
TEST_F(UnitSwitchTest, AValueThatCannotBeConvertedRefusesTheWholeSwitch) {
    struct Case {
        const char* From;
        int Page;
        const char* Name;
        const char* Text;
        const char* Field;
    };
    // "1,5" is refused although "1,031" converts in the same box in the first test. 1e39 lies
    // beyond the single range, which ends near 3.4e38. The last two are numbers themselves but
    // their results overflow: 3e38 × 1.8 = 5.4e38 is too large for single precision, and 1e308 ×
    // 10.76 too large for double precision.
    const Case cases[] = {
        // Read as plain numbers.
        {"English", 0, "txtHeatContent", "abc", "Heat Content"},
        {"English", 0, "txtFuelCost", "5 $", "Fuel Cost"},
        {"English", 12, "txtReportHeatingValue", "1,5", "Heating Value"},
        {"English", 12, "txtReportFuelCost", "x", "First Year Cost"},
        {"English", 13, "txtInvestmentRate", "n/a", "Incremental Cost of Plant Capacity"},
        {"English", 15, "txtReportPipeInsulationPrice", "ten", "the pipe insulation Material Price"},
        {"SI", 15, "txtReportBoardInsulationPrice", "-", "the board insulation Material Price"},
        {"SI", 0, "txtHeatContent", "3,84E+07", "Heat Content"},
        {"English", 0, "txtFuelCost", "1e39", "Fuel Cost"},
        // Results beyond single or double precision.
        {"SI", 0, "txtProcessTemp", "3e38", "Process Temperature"},
        {"English", 15, "txtReportBoardInsulationPrice", "1e308", "the board insulation Material Price"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + c.Name + " " + c.Text);
        // Sets the system to switch away from. This call must succeed itself, which is why the
        // loop ends by putting a plain number into the box.
        mWindow->UnitsChange(c.From);
        SelectFuel(0);
        Box(c.Page, c.Name).SetText(c.Text);
        // Taken with the bad text already in place, so the comparison also demands that this text
        // is kept.
        const auto before = Everything();
        Messages().clear();
        // Through the menu, whose item toggles its own check mark.
        (std::string(c.From) == "SI" ? mWindow->mnuUnitsEnglish : mWindow->mnuUnitsSI)->trigger();
        // The snapshot holds the SI flag and both menu marks as well as the texts. A refused
        // switch therefore has to undo the mark the menu item toggled, and no box may have been
        // converted before the bad one was found.
        EXPECT_EQ(Everything(), before);
        EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Please enter a number for ") + c.Field +
                                                       " before changing the units."});
        // Replaces the bad text, which would otherwise make the next case's first switch fail too.
        Box(c.Page, c.Name).SetText("1");
    }

    // A layer thickness that would overflow names its layer.
    Layers().SetTextMatrix(2, 3, "Fix");
    // 1e38 × 25.4 = 2.54e39 is beyond the single range. Row 2 is Insulation Layer 1, because row 0
    // is the heading and row 1 the base metal.
    Layers().SetTextMatrix(2, 4, "1e38");
    Messages().clear();
    mWindow->UnitsChange("SI");
    EXPECT_FALSE(App().SI);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Please enter a number for the thickness of Insulation Layer 1 before changing the units."});
}

// A box read through a conversion holds no number when its value is beyond
// the single range: it converts to the formatted zero, as letters do, and the
// switch goes ahead.
TEST_F(UnitSwitchTest, AValueBeyondSingleRangeConvertsLikeLetters) {
    // The same text refuses the switch when it stands in the fuel cost box, as the test above
    // shows; a temperature or wind speed box lets it through.
    Input().txtProcessTemp->SetText("1e39");
    Input().txtWindSpeed->SetText("-1e39");
    mWindow->UnitsChange("SI");
    EXPECT_TRUE(App().SI);
    // The result is a formatted zero, not 0 °F converted, which would read "-17.8".
    EXPECT_EQ(Input().txtProcessTemp->Text(), "0.0");
    EXPECT_EQ(Input().txtWindSpeed->Text(), "0.0");
}

// An empty plain-number field has nothing to convert: it stays empty and the
// switch goes ahead.
TEST_F(UnitSwitchTest, EmptyPlainNumberFieldsStayEmpty) {
    // These seven boxes are read as plain numbers, and letters in such a box refuse the switch. An
    // empty one must not be treated the same way.
    for (platform::TextBox* box :
         {Input().txtHeatContent, Input().txtFuelCost, Wizard().txtReportHeatingValue, Wizard().txtReportFuelCost,
          Wizard().txtInvestmentRate, Wizard().txtReportPipeInsulationPrice, Wizard().txtReportBoardInsulationPrice})
        box->SetText("");
    // One ordinary value, 350 °F to 176.7 °C, proves that the switch really converted and did not
    // merely pass over the empty boxes.
    Input().txtProcessTemp->SetText("350");
    mWindow->mnuUnitsSI->trigger();
    EXPECT_TRUE(App().SI);
    EXPECT_EQ(Input().txtProcessTemp->Text(), "176.7");
    EXPECT_EQ(Input().txtHeatContent->Text(), "");
    EXPECT_EQ(Wizard().txtReportBoardInsulationPrice->Text(), "");
}

// Whichever humidity entry is chosen, the two derived boxes agree with the
// entry and the ambient temperature in the new units.
TEST_F(UnitSwitchTest, HumidityBoxesAgreeAfterASwitch) {
    // The values serve as indexes into the boxes array and into the vector that solved returns, so
    // all three must keep the same order.
    enum { WetBulb, RelativeHumidity, DewPoint };
    const struct {
        int Entry;
        platform::OptionButton* Option;
        const char* Text;
        const char* SIText;
    } cases[] = {
        {WetBulb, Input().optWetBulbTemperature, "60", "15.6"},
        {RelativeHumidity, Input().optRelativeHumidity, "50", "50"},
        {DewPoint, Input().optDewPoint, "50", "10.0"},
    };
    platform::TextBox* const boxes[] = {Input().txtWetBulbTemperature, Input().txtRelativeHumidity,
                                        Input().txtDewPoint};
    // Derived from the values entered (75 °F and the entry), not from their
    // rounded SI texts.
    auto solved = [&](int entry, const char* text, bool si) {
        auto temperature = [si](float f) { return FormatNumber(si ? FahrenheitToCelsius(f) : f, "0.0"); };
        const float dryBulb = 75.0f;
        const float value = static_cast<float>(ParseNumber(text));
        const PsychrometricState air = entry == WetBulb            ? SolveFromWetBulb(dryBulb, value)
                                       : entry == RelativeHumidity ? SolveFromRelativeHumidity(dryBulb, value)
                                                                   : SolveFromDewPoint(dryBulb, value);
        return std::vector<std::string>{temperature(air.WetBulb), FormatNumber(air.RelativeHumidity, "0.0"),
                                        temperature(air.DewPoint)};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(boxes[c.Entry]->Name());
        // The texts of the table are English, so the system is set before they are typed.
        mWindow->UnitsChange("English");
        // Chosen before the text is set, so that the box is already the humidity entry when its
        // value arrives.
        c.Option->SetValue(true);
        Input().txtAmbientTemp->SetText("75");
        boxes[c.Entry]->SetText(c.Text);
        // The way back matters as well: in English the derived boxes must again match the 75 °F
        // and the entry as typed.
        for (const char* system : {"SI", "English"}) {
            SCOPED_TRACE(system);
            mWindow->UnitsChange(system);
            const bool si = std::string(system) == "SI";
            EXPECT_EQ(Input().txtAmbientTemp->Text(), si ? "23.9" : "75");
            EXPECT_EQ(boxes[c.Entry]->Text(), si ? c.SIText : c.Text);
            const std::vector<std::string> expected = solved(c.Entry, c.Text, si);
            for (int i = 0; i < 3; ++i) {
                // The entry box is left out because it keeps the typed text, such as "50", while
                // solved would format the same humidity as "50.0". Its text was checked above.
                if (i != c.Entry) {
                    EXPECT_EQ(boxes[i]->Text(), expected[i]) << boxes[i]->Name();
                }
            }
        }
    }
}

}  // namespace
}  // namespace lagwell

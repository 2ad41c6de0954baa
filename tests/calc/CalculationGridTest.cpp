// The results grid of whole calculations, through the widgets. Expected
// values come from the engine's tested worked cases (bare 2 in pipe at
// 350/75 °F: 535 Btu/hr·ft, surface 349.6 °F; with 1.5 in of k = 0.25 +
// 0.0004·T: 51.6 Btu/hr·ft, surface 115.5 °F; the 24 × 12 in duct at 120 °F
// with 2 in: 29.5 Btu/hr per foot, 90.8 °F; the vertical flat face at 120 °F
// with 2 in: 5.15 Btu/hr·ft²), carried through each page's formula by hand.
// Where a tested value is known to a tolerance only, the cell is checked to
// that tolerance and for its number of decimals.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "calc/ResultsGrid.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "tests/calc/CalculationFixture.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell::test {

namespace {

// A cell's text exactly, or a number with so many decimals within a tolerance
// of the expected value (plus the half unit the shown decimals round by).
struct Cell {
    // Compared only when the tolerance is negative, its default. A cell written as just a text in
    // braces is therefore an exact match.
    std::string Text;
    double Value = 0.0;
    double Tolerance = -1.0;  // below 0: the text exactly
    int Decimals = 0;
};

// The text stays empty because a tolerance of 0 or more makes ExpectCell compare numbers instead.
Cell Near(double value, double tolerance, int decimals) { return {"", value, tolerance, decimals}; }
// An infinite tolerance accepts any finite number, so only the number of decimals is checked. It
// serves cells for which no worked value is at hand.
Cell Digits(int decimals) { return {"", 0.0, std::numeric_limits<double>::infinity(), decimals}; }

// Compares one cell by text or by number. A failed parse ends this call only, so the remaining
// cells are still compared.
void ExpectCell(const Cell& expected, const std::string& actual, const std::string& where) {
    if (expected.Tolerance < 0) {
        EXPECT_EQ(actual, expected.Text) << where;
        return;
    }
    double value = 0.0;
    ASSERT_TRUE(TryParseNumber(actual, value)) << where << ": \"" << actual << "\"";
    // The shown number is already rounded, so half of its last digit is added to the tolerance.
    // For 51.6 within 0.05 at two decimals the allowance is 0.05 + 0.005 = 0.055.
    EXPECT_NEAR(value, expected.Value, expected.Tolerance + 0.5 * std::pow(10.0, -expected.Decimals)) << where;
    const size_t point = actual.find('.');
    // In "51.60" the point is at index 2 of 5 characters, which leaves 5 - 2 - 1 = 2 decimals. A
    // text without a point has 0.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(actual.size() - point - 1);
    EXPECT_EQ(decimals, expected.Decimals) << where << ": \"" << actual << "\"";
}

using Row = std::vector<Cell>;

// The carriage return separates the two header lines, and the leading space is part of the text
// compared.
const Cell kThickness{" Variable Insulation\rThickness"};
const Cell kSurfaceF{"Surface Temp\r(°F)"};
const Cell kSurfaceC{"Surface Temp\r(°C)"};
const Cell kEfficiency{"Efficiency\r(%)"};
// For cells that have nothing to show, such as the efficiency of the bare row, which is the
// reference for the others.
const Cell kEmpty{""};
// (535 - 51.6) / 535, to the tested values' tolerances.
const Cell kPipeEfficiency = Near(90.355, 0.02, 2);

}  // namespace

TEST_F(CalculationTest, GridOfEveryPageTypeAndGeometry) {
    // The setup runs on a newly started window, before Calculate, and changes only what differs
    // from the worked pipe case. The expected rows include the header, so a wrong number of
    // columns shows up as well.
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<Row> expected;
    };
    // Sets up the worked duct case for either orientation. The cases that use it capture by
    // reference, which holds because they run before this test function ends.
    const auto duct = [this](int geometry) {
        SetGeometry(geometry);
        SetText("txtDuctWidth", "24");
        SetText("txtDuctDepth", "12");
        SetText("txtProcessTemp", "120");
        SetLayers({{kPipeCover, "2"}});
    };
    const Case cases[] = {
        {"pipe, heat loss per hour",
         [this] { SetType(HeatLossPerHour); },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft)"}, kEfficiency},
          {{"Bare"}, {"349.6"}, Near(535, 0.5, 2), kEmpty},
          {{"Layer 1"}, {"115.5"}, Near(51.6, 0.05, 2), kPipeEfficiency}}},
        {"pipe, heat loss per year over the nominal list up to its 0 entry",
         [this] {
             SetType(HeatLossPerYear);
             SetText("txtHoursPerYear", "1000");
             // With a varied layer the rows are named after the nominal thicknesses rather than
             // numbered as layers. The library lists 1.5, 2, 0, 3, and the run stops at the 0, so
             // no row for 3 is expected.
             SetLayers({{kPipeCover, ""}});
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/ft/yr)"}, kEfficiency},
          {{"Bare"}, {"349.6"}, Near(535000, 500, 0), kEmpty},
          {{"1.5"}, {"115.5"}, Near(51600, 50, 0), kPipeEfficiency},
          {{"2.0"}, Digits(1), Digits(0), Digits(2)}}},
        {"pipe, heat flow limitation per square foot of the outer surface",
         [this] { SetType(HeatFlowLimitation); },
         // 535 / (π × 2.375 / 12) and 51.6 / (π × 5.375 / 12).
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft^2)"}},
          {{"Bare"}, {"349.6"}, Near(860.4, 0.8, 2)},
          {{"Layer 1"}, {"115.5"}, Near(36.67, 0.04, 2)}}},
        {"tube, heat loss per hour",
         [this] {
             // The library's tube has the 2 in pipe's diameter and wall, 2.375 in and 0.154 in, so
             // the pipe's results must come out again.
             SetType(HeatLossPerHour);
             SetGeometry(HorizontalTube);
             Input().cboPipeSize->SetListIndex(0);
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft)"}, kEfficiency},
          {{"Bare"}, {"349.6"}, Near(535, 0.5, 2), kEmpty},
          {{"Layer 1"}, {"115.5"}, Near(51.6, 0.05, 2), kPipeEfficiency}}},
        {"horizontal duct, per foot of duct",
         [&] {
             SetType(HeatLossPerHour);
             duct(HorizontalDuct);
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft)"}, kEfficiency},
          {{"Bare"}, Digits(1), Digits(2), kEmpty},
          {{"Layer 1"}, {"90.8"}, Near(29.5, 0.05, 2), Digits(2)}}},
        {"horizontal duct, heat flow limitation per square foot of its 6 ft perimeter",
         [&] {
             // The worked 29.5 Btu/hr per foot is spread over a perimeter of 2 × (24 + 12) = 72
             // in, or 6 ft, which gives about 4.92 Btu/hr·ft².
             SetType(HeatFlowLimitation);
             duct(HorizontalDuct);
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft^2)"}},
          {{"Bare"}, Digits(1), Digits(2)},
          {{"Layer 1"}, Digits(1), Near(29.5 / 6, 0.01, 2)}}},
        {"vertical duct",
         [&] {
             SetType(HeatLossPerHour);
             duct(VerticalDuct);
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft)"}, kEfficiency},
          {{"Bare"}, Digits(1), Digits(2), kEmpty},
          {{"Layer 1"}, Digits(1), Near(30.9, 0.05, 2), Digits(2)}}},
        {"vertical flat surface, per square foot",
         [this] {
             // A flat face has no length to refer to, so even the hourly type reports per square
             // foot.
             SetType(HeatLossPerHour);
             SetGeometry(VerticalFlat);
             SetText("txtProcessTemp", "120");
             SetLayers({{kPipeCover, "2"}});
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft^2)"}, kEfficiency},
          {{"Bare"}, Digits(1), Digits(2), kEmpty},
          {{"Layer 1"}, Digits(1), Near(5.15, 0.01, 2), Digits(2)}}},
        {"interface temperatures",
         [this] { SetType(InterfaceTemperatures); },
         {{{"Insulation\rLayers"}, {"Thickness\r(in)"}, {"Interface Temp\r(°F)"}, {"k\r(BTU*in/hr*sf*°F)"}},
          {{"Layer 0"}, kEmpty, Near(349.5, 0.5, 1), kEmpty},
          {{"Layer 1"}, {"1.50"}, Near(115.5, 0.55, 0), Near(0.343, 0.0006, 3)}}},
        {"interface temperatures of two layers",
         [this] {
             // The second cover has B and C of 0, so its conductivity is 0.300 at any temperature
             // and can be compared as text. The pipe cover's depends on the mean of its two faces:
             // in the single-layer case above, (349.5 + 115.5) / 2 = 232.5 °F gives 0.25 + 0.0004
             // × 232.5 = 0.343.
             SetType(InterfaceTemperatures);
             SetLayers({{kPipeCover, "1.5"}, {kSecondCover, "1"}});
         },
         {{{"Insulation\rLayers"}, {"Thickness\r(in)"}, {"Interface Temp\r(°F)"}, {"k\r(BTU*in/hr*sf*°F)"}},
          {{"Layer 0"}, kEmpty, Digits(1), kEmpty},
          {{"Layer 1"}, {"1.50"}, Digits(0), Digits(3)},
          {{"Layer 2"}, {"1.00"}, Digits(0), {"0.300"}}}},
        {"fixed layers grow one at a time",
         [this] {
             // Each row adds the next layer to those before it, so the Layer 1 row has the 1.5 in
             // cover alone and must repeat the worked pipe result.
             SetType(HeatLossPerHour);
             SetLayers({{kPipeCover, "1.5"}, {kSecondCover, "1"}, {kSecondCover, "1"}});
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft)"}, kEfficiency},
          {{"Bare"}, {"349.6"}, Near(535, 0.5, 2), kEmpty},
          {{"Layer 1"}, {"115.5"}, Near(51.6, 0.05, 2), kPipeEfficiency},
          {{"Layer 2"}, Digits(1), Digits(2), Digits(2)},
          {{"Layer 3"}, Digits(1), Digits(2), Digits(2)}}},
        {"SI: °C and W/m",
         [this] {
             SetType(HeatLossPerHour);
             // The switch comes before the inputs, which are the worked case restated: 176.66667
             // °C is 350 °F, 23.888889 °C is 75 °F and 38.1 mm is 1.5 in.
             mWindow->UnitsChange("SI");
             SetText("txtProcessTemp", "176.66667");
             SetText("txtAmbientTemp", "23.888889");
             SetLayers({{kPipeCover, "38.1"}});
         },
         // (349.6 - 32) / 1.8, (115.5 - 32) / 1.8; 535 × 0.9614, 51.6 × 0.9614.
         {{kThickness, kSurfaceC, {"Heat Loss\r(W/m)"}, kEfficiency},
          {{"Bare"}, Near(176.44, 0.03, 1), Near(514.35, 0.5, 2), kEmpty},
          {{"Layer 1"}, Near(46.39, 0.03, 1), Near(49.61, 0.05, 2), kPipeEfficiency}}},
        {"SI heat loss per year in Wh",
         [this] {
             SetType(HeatLossPerYear);
             mWindow->UnitsChange("SI");
             SetText("txtProcessTemp", "176.66667");
             SetText("txtAmbientTemp", "23.888889");
             // Over 1000 hours the bare pipe's 514.35 W/m adds up to 514350 Wh/m, shown without
             // decimals like the other yearly figures.
             SetText("txtHoursPerYear", "1000");
         },
         {{kThickness, kSurfaceC, {"Heat Loss\r(Wh/m/yr)"}, kEfficiency},
          {{"Bare"}, Digits(1), Near(514350, 500, 0), kEmpty},
          {{"Layer 1"}, Digits(1), Digits(0), Digits(2)}}},
        {"heat gain",
         [this] {
             SetType(HeatLossPerHour);
             // The process is now colder than the 75 °F air, so heat flows inwards and the column
             // header changes from loss to gain.
             SetText("txtProcessTemp", "35");
         },
         {{kThickness, kSurfaceF, {"Heat Gain\r(BTU/hr/ft)"}, kEfficiency},
          {{"Bare"}, Digits(1), Digits(2), kEmpty},
          {{"Layer 1"}, Digits(1), Digits(2), Digits(2)}}},
        {"no temperature difference: no efficiency to show",
         [this] {
             SetType(HeatLossPerHour);
             // With both sides at 75 °F no heat flows. The efficiency would be a division by the
             // bare row's 0, so its cell is left empty.
             SetText("txtProcessTemp", "75");
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/hr/ft)"}, kEfficiency},
          {{"Bare"}, {"75.0"}, {"0.00"}, kEmpty},
          {{"Layer 1"}, {"75.0"}, {"0.00"}, kEmpty}}},
        {"energy loss or gain page: a yearly heat loss",
         [this] {
             // The type is set to personnel protection on purpose: this page must give the yearly
             // heat loss grid whatever type is chosen.
             SetType(PersonnelProtection);
             Open(0, 1);
             SetText("txtHoursPerYear", "1000");
         },
         {{kThickness, kSurfaceF, {"Heat Loss\r(BTU/ft/yr)"}, kEfficiency},
          {{"Bare"}, {"349.6"}, Near(535000, 500, 0), kEmpty},
          {{"Layer 1"}, {"115.5"}, Near(51600, 50, 0), kPipeEfficiency}}},
        {"cost of energy: gas at 1000 Btu/cf, 80 %, $5 per Mcf, 1000 h",
         [this] {
             // This page replaces surface temperature and efficiency with cost and savings.
             // Savings are the bare row's cost less that of the row, here about 3.344 - 0.32 =
             // 3.02.
             Open(0, 2);
             SetText("txtHoursPerYear", "1000");
         },
         // 535 × 1000 / (1000 × 0.8) × 5 × 0.001, then 51.6 for the layer.
         {{kThickness, {"Cost\r($/ft/yr)"}, {"Heat Loss\r(BTU/ft/yr)"}, {"Savings\r($/ft/yr)"}},
          {{"Bare"}, Near(3.344, 0.004, 2), Near(535000, 500, 0), kEmpty},
          {{"Layer 1"}, Near(0.3225, 0.006, 2), Near(51600, 50, 0), Near(3.344 - 0.32, 0.01, 3)}}},
        {"cost of energy on a flat surface, per square foot",
         [this] {
             Open(0, 2);
             SetGeometry(VerticalFlat);
         },
         {{kThickness, {"Cost\r($/ft^2/yr)"}, {"Heat Loss\r(BTU/ft^2/yr)"}, {"Savings\r($/ft^2/yr)"}},
          {{"Bare"}, Digits(2), Digits(0), kEmpty},
          {{"Layer 1"}, Digits(2), Digits(0), Digits(3)}}},
        {"cost of energy in SI of a fuel the page keeps in Btu",
         [this] {
             Open(0, 2);
             // The heat is in watts but this fuel's heating value stays at 5000 Btu per pound, so
             // the joules have to be divided by 1055.87 first. That gives about 1.754 million Btu,
             // or 501 lb at 70 %, and at $0.02 a cost of 10.02.
             mWindow->UnitsChange("SI");
             SetText("txtProcessTemp", "176.66667");
             SetText("txtAmbientTemp", "23.888889");
             SetLayers({{kPipeCover, "38.1"}});
             SetFuel(WoodChips);
             SetText("txtHoursPerYear", "1000");
         },
         // 514.35 W/m × 1000 h × 3600 s / 1055.87 J/Btu / (5000 × 0.7) × 0.02.
         {{kThickness, {"Cost\r($/m/yr)"}, {"Heat Loss\r(Wh/m/yr)"}, {"Savings\r($/m/yr)"}},
          {{"Bare"}, Near(10.02, 0.015, 2), Near(514350, 500, 0), kEmpty},
          {{"Layer 1"}, Digits(2), Digits(0), Digits(3)}}},
        {"emission reduction: one column per pollutant",
         [this] {
             // Natural gas lists CO2 and NOx in the library, and the columns follow that list in
             // name and order.
             Open(1, 0);
             SetText("txtHoursPerYear", "1000");
         },
         // 116.98 and 0.098 lb/10⁶ Btu × 535 × 1000 / 10⁶ / 0.8, and 51.6 for the layer.
         {{kThickness, {"CO2\r(lb/ft/yr)"}, {"NOx\r(lb/ft/yr)"}},
          {{"Bare"}, Near(78.23, 0.08, 3), Near(0.0655, 0.0011, 3)},
          {{"Layer 1"}, Near(7.545, 0.01, 3), Near(0.0063, 0.0011, 3)}}},
        {"emission reduction on a flat surface, per square foot",
         [this] {
             Open(1, 0);
             SetGeometry(VerticalFlat);
             // No hours are set here, so the figures are checked for their decimals only; the case
             // is about the kg/m^2 headers.
             mWindow->UnitsChange("SI");
         },
         {{kThickness, {"CO2\r(kg/m^2/yr)"}, {"NOx\r(kg/m^2/yr)"}},
          {{"Bare"}, Digits(3), Digits(3)},
          {{"Layer 1"}, Digits(3), Digits(3)}}},
        {"emission reduction of a fuel without pollutants",
         [this] {
             Open(1, 0);
             // This fuel has no pollutants in the library, so the thickness column is all that
             // remains.
             SetFuel(FuelOil6);
         },
         {{kThickness}, {{"Bare"}}, {{"Layer 1"}}}},
        {"cost and thickness report page: surface temperatures",
         [this] { Open(1, 1); },
         {{kThickness, kSurfaceF}, {{"Bare"}, {"349.6"}}, {{"Layer 1"}, {"115.5"}}}},
    };

    // Runs each case through the real window from a new start, then compares the whole grid cell
    // by cell.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        c.setup();
        // Drops messages caused by changing the inputs, leaving only those of the calculation to
        // be checked.
        Messages().clear();
        Calculate();
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        const auto cells = Cells();
        // The sizes must agree before the loops index the expected rows; a mismatch ends the whole
        // test, so later cases do not run.
        ASSERT_EQ(cells.size(), c.expected.size());
        for (size_t r = 0; r < cells.size(); ++r) {
            ASSERT_EQ(cells[r].size(), c.expected[r].size()) << "row " << r;
            for (size_t col = 0; col < cells[r].size(); ++col)
                ExpectCell(c.expected[r][col], cells[r][col],
                           "cell (" + std::to_string(r) + "," + std::to_string(col) + ")");
        }
        // The library heads page 500 with "Calculation Results": the run must have ended there,
        // with no other page left showing.
        EXPECT_EQ(ShownPages(), std::vector<int>{500});
    }
}

// Calls the formulas directly, without a window, using numbers that can be followed by hand.
TEST(ResultsGridFormulas, WorkedExamples) {
    // Rounded to a step of 1 first, then two decimals.
    EXPECT_EQ(results::HeatFlowText(1234.5f, false), "1235.00");
    // A small value rounds to a step of 0.01, so 12.346 becomes 12.35.
    EXPECT_EQ(results::HeatFlowText(12.346f, false), "12.35");
    EXPECT_EQ(results::HeatFlowText(0.567f, false), "0.57");
    // A yearly figure has no decimals, and at this size it is rounded to a step of 10000: 4686600
    // becomes 4690000.
    EXPECT_EQ(results::HeatFlowText(4686600.0f, true), "4690000");
    // (50 - 12.346) / 50 = 75.308 %.
    EXPECT_EQ(results::EfficiencyText(50.0f, 12.346f), "75.31");
    // A bare heat flow of 0 gives an empty text instead of a division by zero.
    EXPECT_EQ(results::EfficiencyText(0.0f, 0.0f), "");
    // 52 Btu/hr·ft × 8000 h / (1000 × 0.8) × $5 × 0.001.
    float cost = results::EnergyCost(52.0f, 8000.0f, {1000.0f, 80.0f, 5.0f, false}, 0.001f, false);
    // 52 × 8000 is 416000 Btu; divided by 800 that is 520 units of gas, and times 5 × 0.001 it
    // costs 2.60.
    EXPECT_EQ(FormatNumber(RoundSignificant(cost), "0.00"), "2.60");
    // The same heat in SI: 52 × 0.9614 W/m over 8000 h is 1.4398E+09 J against a
    // heating value of 1000 Btu given in joules.
    cost = results::EnergyCost(52.0f * 0.9614f, 8000.0f, {1055870.0f, 80.0f, 5.0f, false}, 0.001f, true);
    // The factor 0.9614 × 3600 / 1055.87 is about 3.28, the number of feet in a metre, so the cost
    // per foot of 2.60 becomes about 8.52 per metre.
    EXPECT_NEAR(cost, 2.60 * 0.9614 * 3600 / 1055.87, 0.01);
}

}  // namespace lagwell::test

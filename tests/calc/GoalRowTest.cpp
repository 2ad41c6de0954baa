// The goal row found on a calculation's values, as the thickness table finds
// it: the same row the results grid marks, with nothing written to the page.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "calc/CalculationDriver.h"
#include "calc/GoalRow.h"
#include "calc/ResultsPage.h"
#include "calc/ResultsSummary.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/Grid.h"
#include "tests/calc/CalculationFixture.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell::test {

namespace {

// The goal search's reading of a surface temperature cell, through its text.
float ReadFromTheGrid(float fahrenheit, bool si) {
    // Rounding happens in the unit shown, so the two systems can read back differently. In SI,
    // 139.95 °F is 59.97 °C, shown as "60.0" and read back as 140 °F.
    const std::string shown = FormatNumber(si ? FahrenheitToCelsius(fahrenheit) : fahrenheit, "0.0");
    return si ? CelsiusToFahrenheit(shown) : static_cast<float>(ParseNumber(shown));
}

}  // namespace

TEST(GoalRow, ShownSurfaceTemperatureIsTheGridsTextReadBack) {
    std::vector<float> values = {0.05f,  -0.05f,  0.25f, 139.95f, 140.05f, -40.0f,    32.0f,
                                 1e-30f, -1e-30f, 1e30f, -1e30f,  3.4e38f, 99.94999f, 212.0f};
    // Exact tenths and hundredths of degrees and their neighbours, in both systems.
    for (int i = -20000; i <= 20000; i += 7) {
        // Steps of 0.35 from -1000 up to 999.9. Odd i lands on a half tenth, where one decimal can
        // round either way, so the floats just above and below are tried as well.
        const float v = static_cast<float>(i) / 20.0f;
        values.push_back(v);
        values.push_back(std::nextafter(v, 1e9f));
        values.push_back(std::nextafter(v, -1e9f));
        // Takes the same number as Celsius, which puts the half tenths where the SI text rounds.
        values.push_back(CelsiusToFahrenheit(static_cast<double>(i) / 20.0));
    }
    uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same sequence on
        // every run.
        bits = bits * 1664525u + 1013904223u;
        float v = 0.0f;
        // Using the bits as a float spreads the samples over both signs and widely different
        // exponents, which a range of plain numbers would not.
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v) && std::fabs(v) < 1e37f) values.push_back(v);
    }
    for (const float v : values)
        for (const bool si : {false, true}) {
            const float expected = ReadFromTheGrid(v, si);
            const float found = ShownSurfaceTemperature(v, si);
            // Equality is exact, since a tiny difference could move a temperature across the goal.
            // NaN never equals itself, so a pair of NaNs is accepted separately.
            ASSERT_TRUE(found == expected || (std::isnan(found) && std::isnan(expected)))
                << std::hexfloat << v << (si ? " SI " : " ") << found << " " << expected;
        }
}

// For each case the page is calculated once on its values and once into the
// grid; the label found must be the label of the grey row, or empty for none.
TEST_F(CalculationTest, GoalRowOnTheValuesIsTheRowTheGridMarks) {
    Start();
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"personnel protection, varied layer", [] {}},
        {"the bare row", [this] { SetText("txtMaxSurfaceTemp", "400"); }},
        {"no row meets the goal", [this] { SetText("txtMaxSurfaceTemp", "50"); }},
        {"thickness table type, hot",
         [this] {
             SetType(ThicknessTable);
             SetText("txtProcessTemp", "600");
             SetText("txtMaxSurfaceTemp", "160");
         }},
        {"fixed layers under a varied one",
         [this] {
             SetType(ThicknessTable);
             SetLayers({{kSecondCover, "1"}, {kPipeCover, ""}});
             SetText("txtProcessTemp", "800");
             SetText("txtMaxSurfaceTemp", "130");
         }},
        {"a fixed layer is the goal",
         [this] {
             SetLayers({{kSecondCover, "2"}, {kPipeCover, ""}});
             SetText("txtMaxSurfaceTemp", "150");
         }},
        {"condensation control, cold service",
         [this] {
             SetType(CondensationControl);
             Input().optDewPoint->SetValue(true);
             SetText("txtDewPoint", "60");
             SetText("txtProcessTemp", "20");
         }},
        {"SI on a tube",
         [this] {
             // Units change before the texts are typed, so 150 and 60 are read as °C, that is 302
             // and 140 °F.
             mWindow->UnitsChange("SI");
             SetGeometry(HorizontalTube);
             Input().cboPipeSize->SetListIndex(0);
             SetText("txtProcessTemp", "150");
             SetText("txtMaxSurfaceTemp", "60");
         }},
        {"a flat surface", [this] { SetGeometry(VerticalFlat); }},
        {"inputs that fail their checks", [this] { SetText("txtProcessTemp", "hot"); }},
        {"interface temperatures mark nothing", [this] { SetType(InterfaceTemperatures); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A run whose inputs fail leaves the grid as it was, so a window kept from the previous
        // case could still show that case's grey row.
        mWindow.reset();
        Start();
        // The empty thickness makes this the varied layer. It is set before the case's own
        // changes, which may replace it.
        SetLayers({{kPipeCover, ""}});
        ASSERT_NO_THROW(c.set());
        // Found before the run below fills the grid, so the label cannot have been read from the
        // marked row.
        const std::string found = GoalRowLabel(App(), Input().Value(), 0);
        Results().mCalculation.RunCalculation(CalculationDriver::Feedback::Quiet);
        std::string marked;
        const platform::Grid& grid = Grid();
        // Starts below the heading row and stops at the first grey row with a label. With none,
        // marked stays empty, which is also what the search must return.
        for (int r = 1; r < grid.Rows() && marked.empty(); ++r)
            if (grid.CellBackColor(r, 1) == kGoalRowColor) marked = grid.TextMatrix(r, 0);
        EXPECT_EQ(found, marked);
    }
}

}  // namespace lagwell::test

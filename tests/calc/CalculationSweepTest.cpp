/*
 * Drives a single window through nested loops of unit system, page, calculation type and geometry,
 * and calculates at the innermost step. Start runs only once, so box contents carry over from one
 * combination to the next, while type, geometry and layers are set again each time. A combination
 * passes on its messages, the page in front and the text of its cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ComboBox.h"
#include "tests/calc/CalculationFixture.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell::test {
namespace {

// Matches anywhere in the text, so a signed "-inf" or "-nan" counts too.
bool LooksBroken(const std::string& cell) {
    for (const char* bad : {"nan", "NaN", "inf", "Inf"})
        if (cell.find(bad) != std::string::npos) return true;
    return false;
}

// Every calculation page, calculation type, geometry and unit system, from the
// window's start-up values, gives a whole results page without a message and
// without a non-number in any cell.
TEST_F(CalculationTest, EveryCombinationOfTheStartValuesCalculates) {
    Start();
    // An empty duct size stops a duct run with a message, so both are filled before the loops
    // begin.
    SetText("txtDuctWidth", "24");
    SetText("txtDuctDepth", "12");
    struct Page {
        int16_t category, menuItem;
    };
    const Page pages[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    for (bool si : {false, true}) {
        // English goes first because the window is never switched back.
        if (si) mWindow->UnitsChange("SI");
        const std::string fixed = si ? "40.0" : "1.5";
        for (const Page& page : pages) {
            Open(page.category, page.menuItem);
            for (int type = PersonnelProtection; type <= HeatLossPerHour; ++type) {
                for (int geometry = HorizontalPipe; geometry <= TankWall2; ++geometry) {
                    SCOPED_TRACE(std::string(si ? "SI" : "English") + ", page " + std::to_string(page.category) +
                                 std::to_string(page.menuItem) + ", type " + std::to_string(type) + ", geometry " +
                                 std::to_string(geometry));
                    SetType(type);
                    SetGeometry(geometry);
                    // A size list with nothing selected would end the run with a request to select
                    // one; an empty list is left alone.
                    if (Input().cboPipeSize->ListCount() > 0 && Input().cboPipeSize->ListIndex() < 0)
                        Input().cboPipeSize->SetListIndex(0);
                    // Interface Temperatures keeps no varied layer.
                    SetLayers({{kPipeCover, fixed}, {kSecondCover, type == InterfaceTemperatures ? fixed : ""}});
                    Messages().clear();
                    Calculate();
                    EXPECT_TRUE(Messages().empty()) << Messages().front();
                    EXPECT_EQ(ShownPages(), std::vector<int>{500});
                    for (const auto& row : Cells())
                        for (const auto& cell : row) EXPECT_FALSE(LooksBroken(cell)) << cell;
                    mWindow->cmdBack[6]->click();
                }
            }
        }
    }
}

}  // namespace
}  // namespace lagwell::test

#pragma once
// A main window over a small library of its own: the engine's worked case (a
// 2 in carbon-steel pipe, emittance 0.8, a jacket of emittance 0.1, an
// insulation with k = 0.25 + 0.0004·T), so that the grid's cells can be
// checked against the engine's tested results.

#include <string>
#include <vector>

#include "tests/support/MainWindowFixture.h"

namespace lagwell {
class CApplication;
class CFuel;
class InsulationThicknessPage;
class ResultsPage;
namespace platform {
class Grid;
}
}  // namespace lagwell

namespace lagwell::test {

// Calculation type list positions and geometry list positions of the library.
enum TypePosition {
    PersonnelProtection,
    CondensationControl,
    HeatFlowLimitation,
    InterfaceTemperatures,
    HeatLossPerYear,
    HeatLossPerHour,
    ThicknessTable
};
enum GeometryPosition {
    HorizontalPipe,
    VerticalPipe,
    HorizontalTube,
    VerticalTube,
    VerticalFlat,
    FlatTop,
    FlatBottom,
    HorizontalDuct,
    VerticalDuct,
    TankWall1,
    TankWall2
};
// Fuel list positions: the five fuels with SI units, then one of a user's.
enum FuelPosition { Gas, FuelOil2, FuelOil6, Coal, Electricity, WoodChips };

inline constexpr const char* kPipeCover = "Test Pipe Cover";
inline constexpr const char* kSecondCover = "Second Cover";
inline constexpr const char* kDuctWrap = "Test Duct Wrap";
inline constexpr const char* kNoConductivity = "No Conductivity";

struct Layer {
    std::string Material;
    std::string Thickness;  // empty: the varied layer
};

class CalculationTest : public MainWindowFixture {
protected:
    CalculationTest();
    ~CalculationTest() override;

    // Starts the window on the insulation thickness page with the worked
    // case's inputs: 350 °F inside, 75 °F air, no wind, the 2 in pipe.
    void Start();
    // Shows category c at menu item m, as the user's clicks do.
    void Open(int16_t category, int16_t menuItem);
    void SetType(int position);
    void SetGeometry(int position);
    void SetFuel(int position);
    void SetLayers(const std::vector<Layer>& layers);
    void SetText(const std::string& box, const std::string& text);
    // Presses Calculate.
    void Calculate();
    void FileCalculate();

    std::vector<std::vector<std::string>> Cells() const;
    std::string Caption(const std::string& label) const;
    bool Shown(const std::string& control) const;

    CFuel& LibraryFuel(int position);
    platform::Grid& Grid() const;
};

}  // namespace lagwell::test

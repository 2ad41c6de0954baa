// The input checks on the page's value, without a window.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/InputChecks.h"
#include "tests/calc/PageValueLibrary.h"

namespace lagwell::test {
namespace {

using InputChecksTest = ValueLibraryTest;

// Each case puts one change on a fresh RunnableValue and compares the whole text that
// ValidateInputs returns, so the wording, the field named and the choice between two faults are
// all held fixed. An empty text means the run may go ahead.
TEST_F(InputChecksTest, TheFirstFieldAtFaultIsNamed) {
    struct Case {
        const char* what;
        int16_t pageCode;
        // Edits the value in place. The cases pass generic lambdas, which std::function binds to
        // InsulationPageValue&.
        std::function<void(InsulationPageValue&)> change;
        std::string message;
    };
    // Choices are checked by item data: Choice(1, 3, "2") has a valid list position and text, but
    // no pipe in the library has ID 3. Choice(2, 3) makes the surface a Horizontal Tube while the
    // size still holds pipe ID 1, and the library's one tube has ID 7.
    const Case cases[] = {
        {"nothing wrong", 0, [](auto&) {}, ""},
        {"no calculation type", 0, [](auto& v) { v.InsulationThicknessCalculationType = {}; },
         "Please select a Calculation Type."},
        {"a type past the list", 0, [](auto& v) { v.InsulationThicknessCalculationType.Position = 7; },
         "Please select a Calculation Type."},
        {"other pages have no type", 1, [](auto& v) { v.InsulationThicknessCalculationType = {}; }, ""},
        {"geometry beyond the library", 0, [](auto& v) { v.SurfaceGeometry = Choice(9, 10); },
         "Please select a System Application."},
        {"no sizing standard", 0, [](auto& v) { v.SystemUnits = {}; }, "Please select the System Units."},
        {"a size by position, not ID", 0, [](auto& v) { v.PipeSize = Choice(1, 3, "2"); },
         "Please select a Pipe Size."},
        {"a pipe ID on a tube", 0, [](auto& v) { v.SurfaceGeometry = Choice(2, 3); }, "Please select a Tube Size."},
        {"horizontal duct width", 0,
         [](auto& v) {
             // ID 8 is the horizontal duct. Only the depth is filled in, so the width is the field
             // at fault, and it is reported under its caption for horizontal ducts.
             v.SurfaceGeometry = Choice(7, 8);
             v.DuctDepth = "12";
         },
         "Please enter a number for Duct Horiz. Dimension."},
        {"vertical duct depth", 0,
         [](auto& v) {
             v.SurfaceGeometry = Choice(8, 9);
             v.DuctWidth = "12";
         },
         "Please enter a number for Duct Depth."},
        {"goal temperature", 0, [](auto& v) { v.MaxSurfaceTemp = "hot"; },
         "Please enter a number for Max Surface Temperature."},
        {"heat flow limit", 0,
         [](auto& v) {
             // Type 2 reads the heat flow limit. RunnableValue fills it with "8", so it has to be
             // blanked as well.
             v.InsulationThicknessCalculationType.Position = 2;
             v.HeatFlowLimit = "";
         },
         "Please enter a number for Heat Flow Limit."},
        {"hours on a yearly page", 1, [](auto& v) { v.HoursPerYear = ""; },
         "Please enter a number for Annual Operation."},
        {"hours where nothing is yearly", 0, [](auto& v) { v.HoursPerYear = ""; }, ""},
        {"page order: conditions before the layers", 0,
         [](auto& v) {
             // Two faults at once: the process temperature must be named and the missing base
             // metal left for later.
             v.ProcessTemp = "x";
             v.BaseMetal = {};
         },
         "Please enter a number for Process Temperature."},
        {"wind", 0, [](auto& v) { v.WindSpeed = ""; }, "Please enter a number for Wind Speed."},
        {"fuel on the cost page", 2, [](auto& v) { v.Fuel = {}; }, "Please select a Fuel Type."},
        {"heat content of 0", 2,
         [](auto& v) {
             // RunnableValue sets no fuel fields, so the other three get usable values here and
             // the heat content of 0 is the only fault.
             v.Fuel = Choice(0, 1);
             v.HeatContent = "0";
             v.ConversionEfficiency = "80";
             v.FuelCost = "5";
         },
         "Please enter a number greater than 0 for Heat Content."},
        {"the emission page reads no heat content", 10,
         [](auto& v) {
             // Heat content and efficiency are both 0 and the price is not set, yet Efficiency is
             // the one named.
             v.Fuel = Choice(0, 1);
             v.HeatContent = "0";
             v.ConversionEfficiency = "0";
         },
         "Please enter a number greater than 0 for Efficiency."},
        {"price on the cost page", 2,
         [](auto& v) {
             v.Fuel = Choice(1, 2);
             v.HeatContent = "138690";
             v.ConversionEfficiency = "82";
         },
         "Please enter a number for Fuel Cost."},
        {"dew point for condensation", 0, [](auto& v) { v.InsulationThicknessCalculationType.Position = 1; },
         "Please enter a number for Dew Point."},
        {"base metal", 0, [](auto& v) { v.BaseMetal = {}; }, "Please select a Base Metal."},
        {"a fixed thickness", 0,
         [](auto& v) {
             // "thick" is not empty, so Rows marks layer 2 as fixed and its thickness must be a
             // number. Layer 1 passes with "1".
             v.Layers = Rows({{kPipeCover, "1"}, {kPipeCover, "thick"}});
         },
         "Please enter a number for the thickness of Insulation Layer 2."},
        {"the varied layer has none", 0,
         [](auto& v) {
             v.Layers = Rows({{kPipeCover, "1"}, {kPipeCover, ""}});
         },
         ""},
        {"Interface Temperatures varies none", 0,
         [](auto& v) {
             // With type 3 even a layer that Rows marks as varied needs a thickness, unlike the
             // case before, which keeps type 0.
             v.InsulationThicknessCalculationType.Position = 3;
             v.Layers = Rows({{kPipeCover, ""}});
         },
         "Please enter a number for the thickness of Insulation Layer 1."},
        {"a material the library lacks stops the run", 0,
         [](auto& v) {
             // The layer has two faults, an unknown material and a thickness that is no number.
             // The material must be reported first.
             v.Layers = Rows({{"Gone", "thick"}});
         },
         "The material of Insulation Layer 1, \"Gone\", is not in the library.  Please choose one from the list."},
        {"jacket", 0, [](auto& v) { v.Jacket = Choice(1, 2); }, "Please select a Jacket Material."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that one case's change can't reach the next.
        InsulationPageValue v = RunnableValue();
        c.change(v);
        EXPECT_EQ(ValidateInputs(v, c.pageCode, app), c.message);
    }
}

}  // namespace
}  // namespace lagwell::test

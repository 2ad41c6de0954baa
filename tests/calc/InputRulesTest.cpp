// The input checks' rules beyond "is it a number", on the page's value without
// a window: each field with a value out of its range, in English and SI
// units, where the run uses the field and where it does not.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/InputChecks.h"
#include "tests/calc/PageValueLibrary.h"

namespace lagwell::test {
namespace {

using InputRulesTest = ValueLibraryTest;

// Page codes as ValidateInputs takes them. The page decides which boxes count: in the cases below
// the thickness page ignores the hours and the efficiency, while the energy page checks the hours.
constexpr int16_t kThicknessPage = 0;
constexpr int16_t kEnergyPage = 1;
constexpr int16_t kCostPage = 2;
// Checks hours and efficiency, but passes over heat content and fuel cost, which the cost page
// does check.
constexpr int16_t kEmissionPage = 10;
// These two are list positions of the calculation type, counted from 0, and not item data.
constexpr int kCondensationControl = 1;
constexpr int kHeatLossPerHour = 5;

// Expected for text that is no number, and also for a number too large for single precision.
std::string Number(const std::string& field) { return "Please enter a number for " + field + "."; }
std::string Positive(const std::string& field) { return "Please enter a number greater than 0 for " + field + "."; }
// The limit comes in as text, so that -459.67 appears in the message digit for digit with no float
// formatting in between.
std::string AtLeast(const std::string& least, const std::string& field) {
    return "Please enter a number of " + least + " or more for " + field + ".";
}

// Fills the four fuel fields that RunnableValue leaves unset, with Natural Gas as the fuel. Call
// it first in a case and then spoil one field, because it overwrites all four. The emission cases
// use it too.
void CostPage(InsulationPageValue& v) {
    v.Fuel = Choice(0, 1);
    v.HeatContent = "1000";
    v.ConversionEfficiency = "80";
    v.FuelCost = "5";
}

// Sets up condensation control with one of the three moisture boxes marked as entered by the user;
// the other two count as derived. The name must be exactly "wet bulb", "humidity" or "dew point",
// since any other text marks none of them. The values agree with the rules, with dew point 55 and
// wet bulb 65 both below the ambient 75. Change a box after this call, or the change is lost.
void Condensation(InsulationPageValue& v, const char* entered) {
    v.InsulationThicknessCalculationType.Position = kCondensationControl;
    v.AmbientTemp = "75";
    // The name is turned into a std::string because == on two char pointers would compare
    // addresses and not the letters.
    v.WetBulbTemperature = {"65", std::string(entered) == "wet bulb"};
    v.RelativeHumidity = {"50", std::string(entered) == "humidity"};
    v.DewPoint = {"55", std::string(entered) == "dew point"};
}

// Limits are tried close to the edge where it matters: -459.68 fails and -459.67 passes, 8785
// hours fail and 8784 pass. Beside them stand cases where the same kind of bad value must be let
// through because the page, the calculation type or the geometry doesn't use the box.
TEST_F(InputRulesTest, EachFieldOutsideItsRangeIsNamedWhereTheRunUsesIt) {
    struct Case {
        const char* what;
        // Copied to app.SI before the check. It selects the units in which the value's texts are
        // read, and so which absolute zero applies.
        bool si;
        int16_t pageCode;
        std::function<void(InsulationPageValue&)> change;
        std::string message;  // empty: the run goes ahead
    };
    // The two limits are the same temperature: -273.15 * 1.8 + 32 = -459.67.
    const std::string zeroF = "-459.67";
    const std::string zeroC = "-273.15";
    const Case cases[] = {
        {"process temperature below absolute zero", false, kThicknessPage, [](auto& v) { v.ProcessTemp = "-459.68"; },
         AtLeast(zeroF, "Process Temperature")},
        {"process temperature at absolute zero", false, kThicknessPage, [](auto& v) { v.ProcessTemp = "-459.67"; }, ""},
        {"process temperature below absolute zero, SI", true, kThicknessPage,
         [](auto& v) { v.ProcessTemp = "-273.16"; }, AtLeast(zeroC, "Process Temperature")},
        {"-273 °C is above absolute zero", true, kThicknessPage, [](auto& v) { v.ProcessTemp = "-273"; }, ""},
        {"ambient below absolute zero", false, kEnergyPage, [](auto& v) { v.AmbientTemp = "-500"; },
         AtLeast(zeroF, "Ambient Temperature")},
        {"ambient below absolute zero, SI", true, kCostPage,
         [](auto& v) {
             // The cost page also wants fuel inputs, so they are made valid to leave the ambient
             // temperature as the only fault.
             CostPage(v);
             v.AmbientTemp = "-300";
         },
         AtLeast(zeroC, "Ambient Temperature")},
        {"goal temperature below absolute zero", false, kThicknessPage, [](auto& v) { v.MaxSurfaceTemp = "-1000"; },
         AtLeast(zeroF, "Max Surface Temperature")},
        {"goal temperature unused", true, kThicknessPage,
         [](auto& v) {
             // Type 5 has no goal temperature, so even -1000 in that box must not stop the run.
             v.InsulationThicknessCalculationType.Position = kHeatLossPerHour;
             v.MaxSurfaceTemp = "-1000";
         },
         ""},
        {"negative wind", false, kThicknessPage, [](auto& v) { v.WindSpeed = "-0.1"; }, AtLeast("0", "Wind Speed")},
        {"negative wind, SI", true, kEnergyPage, [](auto& v) { v.WindSpeed = "-1"; }, AtLeast("0", "Wind Speed")},
        {"no wind", true, kThicknessPage, [](auto& v) { v.WindSpeed = "0"; }, ""},
        {"a zero fixed thickness", false, kThicknessPage,
         [](auto& v) {
             // "0" is not the same as an empty thickness: Rows marks the layer as fixed, and a
             // fixed layer must be thicker than 0.
             v.Layers = Rows({{kPipeCover, "0"}});
         },
         Positive("the thickness of Insulation Layer 1")},
        {"a negative fixed thickness, SI", true, kEnergyPage,
         [](auto& v) {
             v.Layers = Rows({{kPipeCover, "25"}, {kPipeCover, "-25"}});
         },
         Positive("the thickness of Insulation Layer 2")},
        {"the varied layer has no thickness to check", false, kThicknessPage,
         [](auto& v) {
             v.Layers = Rows({{kPipeCover, "1"}, {kPipeCover, ""}});
         },
         ""},
        {"hours below 0", false, kEnergyPage, [](auto& v) { v.HoursPerYear = "-1"; },
         "Please enter a number from 0 to 8784 for Annual Operation."},
        {"hours of more than a leap year, SI", true, kEmissionPage,
         [](auto& v) {
             // 366 days of 24 hours are 8784, so 8785 is one hour too many. The limit is the same
             // in SI units.
             CostPage(v);
             v.HoursPerYear = "8785";
         },
         "Please enter a number from 0 to 8784 for Annual Operation."},
        {"a leap year's hours", false, kEnergyPage, [](auto& v) { v.HoursPerYear = "8784"; }, ""},
        {"hours unused", false, kThicknessPage, [](auto& v) { v.HoursPerYear = "9000"; }, ""},
        {"negative price", false, kCostPage,
         [](auto& v) {
             CostPage(v);
             v.FuelCost = "-0.01";
         },
         AtLeast("0", "Fuel Cost")},
        {"a free fuel", true, kCostPage,
         [](auto& v) {
             // A price of 0 is allowed, while heat content and efficiency must be greater than 0.
             CostPage(v);
             v.FuelCost = "0";
         },
         ""},
        {"price unused on the emission page", false, kEmissionPage,
         [](auto& v) {
             CostPage(v);
             v.FuelCost = "-5";
         },
         ""},
        {"negative heat content, SI", true, kCostPage,
         [](auto& v) {
             // Text with an exponent is read as a number, so the message is about the range and
             // does not ask for a number.
             CostPage(v);
             v.HeatContent = "-3.8E+07";
         },
         Positive("Heat Content")},
        {"heat content unused on the emission page", true, kEmissionPage,
         [](auto& v) {
             CostPage(v);
             v.HeatContent = "0";
         },
         ""},
        {"efficiency above 100", false, kEmissionPage,
         [](auto& v) {
             // Efficiency has two limits with a message each: above 100 gives this one, 0 or less
             // gives the "greater than 0" one.
             CostPage(v);
             v.ConversionEfficiency = "100.5";
         },
         "Please enter a number of 100 or less for Efficiency."},
        {"negative efficiency, SI", true, kCostPage,
         [](auto& v) {
             CostPage(v);
             v.ConversionEfficiency = "-80";
         },
         Positive("Efficiency")},
        {"efficiency unused on the thickness page", false, kThicknessPage,
         [](auto& v) { v.ConversionEfficiency = "250"; }, ""},
        {"zero duct width", false, kThicknessPage,
         [](auto& v) {
             // A width of "0" is a number, so it gets the range message, where an empty width is
             // asked for as a number.
             v.SurfaceGeometry = Choice(7, 8);
             v.DuctWidth = "0";
             v.DuctDepth = "12";
         },
         Positive("Duct Horiz. Dimension")},
        {"negative duct depth, SI", true, kEnergyPage,
         [](auto& v) {
             v.SurfaceGeometry = Choice(8, 9);
             v.DuctWidth = "300";
             v.DuctDepth = "-300";
         },
         Positive("Duct Depth")},
        {"duct sizes unused on a pipe", false, kThicknessPage,
         [](auto& v) {
             // The geometry is still the horizontal pipe of RunnableValue, so neither duct size is
             // looked at.
             v.DuctWidth = "0";
             v.DuctDepth = "-1";
         },
         ""},
        {"entered humidity above 100", false, kThicknessPage,
         [](auto& v) {
             Condensation(v, "humidity");
             // Only the text is replaced. Assigning the whole box would risk losing the mark that
             // it was entered, on which this check depends.
             v.RelativeHumidity.Text = "100.1";
         },
         "Please enter a number from 0 to 100 for Relative Humidity."},
        {"entered humidity below 0, SI", true, kThicknessPage,
         [](auto& v) {
             Condensation(v, "humidity");
             v.RelativeHumidity.Text = "-5";
         },
         "Please enter a number from 0 to 100 for Relative Humidity."},
        {"entered dew point above the ambient", false, kThicknessPage,
         [](auto& v) {
             // The limit is the ambient of 75 that Condensation set, so 75.1 is just over it.
             Condensation(v, "dew point");
             v.DewPoint.Text = "75.1";
         },
         "Please enter a Dew Point no higher than the Ambient Temperature."},
        {"entered dew point below absolute zero, SI", true, kThicknessPage,
         [](auto& v) {
             // -274 is well below the ambient, so the lower limit of -273.15 is what stops it.
             Condensation(v, "dew point");
             v.DewPoint.Text = "-274";
         },
         AtLeast(zeroC, "Dew Point")},
        {"entered wet bulb above the ambient, SI", true, kThicknessPage,
         [](auto& v) {
             Condensation(v, "wet bulb");
             v.AmbientTemp = "0";
             v.WetBulbTemperature.Text = "0.5";
         },
         "Please enter a Wet Bulb Temperature no higher than the Ambient Temperature."},
        {"a derived dew point above the ambient is the page's own", true, kThicknessPage,
         [](auto& v) {
             // Humidity is the entered box here, so the dew point of 0.1 over an ambient of 0 is a
             // derived value and isn't held against the user. At 100 % humidity the two
             // temperatures coincide, and a small difference in the calculation can put the dew
             // point on top.
             Condensation(v, "humidity");
             v.AmbientTemp = "0";
             v.RelativeHumidity.Text = "100";
             v.DewPoint.Text = "0.1";
         },
         ""},
        {"humidity unused outside condensation control", false, kThicknessPage,
         [](auto& v) {
             // The humidity is marked as entered and is out of range, but type 0 reads neither
             // box.
             v.RelativeHumidity = {"150", true};
             v.DewPoint = {"200", false};
         },
         ""},
        {"beyond single precision in a box the run uses", false, kThicknessPage,
         [](auto& v) { v.AmbientTemp = "1e39"; }, Number("Ambient Temperature")},
        {"beyond single precision in a thickness, SI", true, kThicknessPage,
         [](auto& v) {
             // The largest float is about 3.4e38. This thickness is both too large and negative,
             // and the message shows that the size is checked before the sign.
             v.Layers = Rows({{kPipeCover, "-1e39"}});
         },
         Number("the thickness of Insulation Layer 1")},
        {"beyond single precision in a box the run does not use", false, kThicknessPage,
         [](auto& v) {
             // On the thickness page with type 0 none of these three is read, so a number that a
             // float can't hold does no harm.
             v.HeatFlowLimit = "1e39";
             v.HoursPerYear = "1e39";
             v.FuelCost = "1e39";
         },
         ""},
        {"a process temperature the engine may not solve is no input fault", false, kThicknessPage,
         [](auto& v) { v.ProcessTemp = "1e30"; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The app is shared by all cases of this test, so the units are set each time. Otherwise a
        // case would run in the units of the one before it.
        app.SI = c.si;
        // The texts are the same in both unit systems and are not converted; they lie within the
        // limits of either.
        InsulationPageValue v = RunnableValue();
        c.change(v);
        EXPECT_EQ(ValidateInputs(v, c.pageCode, app), c.message);
    }
}

// The material is checked for fixed and varied layers alike, although a varied layer's empty
// thickness is let through. An empty material gets a request to select one, since there is no name
// to quote.
TEST_F(InputRulesTest, ALayerWhoseMaterialIsNotInTheLibraryStopsTheRun) {
    struct Case {
        const char* what;
        LayerRows layers;
        // List position of the calculation type: 0 lets a layer be varied, 3 does not.
        int32_t type;
        std::string message;
    };
    const Case cases[] = {
        {"a fixed layer", Rows({{kPipeCover, "1"}, {"Gone", "1"}}), 0,
         "The material of Insulation Layer 2, \"Gone\", is not in the library.  Please choose one from the list."},
        {"the varied layer", Rows({{"Old Foam", ""}}), 0,
         "The material of Insulation Layer 1, \"Old Foam\", is not in the library.  Please choose one from the "
         "list."},
        {"an empty material", Rows({{"", "1"}}), 3, "Please select a material for Insulation Layer 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InsulationPageValue v = RunnableValue();
        v.InsulationThicknessCalculationType.Position = c.type;
        // Replaces the whole grid, with its heading, base metal and jacket rows, which Rows has
        // built again around the new layers.
        v.Layers = c.layers;
        EXPECT_EQ(ValidateInputs(v, kThicknessPage, app), c.message);
    }
}

}  // namespace
}  // namespace lagwell::test

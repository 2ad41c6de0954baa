// The named quantities and the unit switch's text rules, by hand from the
// factors.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/Quantities.h"
#include "model/UnitTexts.h"

namespace lagwell::units {
namespace {

TEST(QuantitiesTest, ConvertBothWaysByTheirFactors) {
    struct Case {
        const char* Name;
        const Quantity& Q;
        double English;
        double SI;
        const char* EnglishUnit;
        const char* SIUnit;
    };
    const Case cases[] = {
        {"Temperature", Temperature, 212.0, 100.0, "°F", "°C"},
        {"WholeTemperature", WholeTemperature, -40.0, -40.0, "°F", "°C"},
        {"TemperatureDifference", TemperatureDifference, 18.0, 10.0, "°F", "°C"},
        {"Length", Length, 2.0, 50.8, "in", "mm"},
        {"LengthInFeet", LengthInFeet, 10.0, 3.048, "ft", "m"},
        {"WindSpeed", WindSpeed, 10.0, 4.47028, "mph", "m/s"},
        {"HeatFlowPerLength", HeatFlowPerLength, 100.0, 96.14, "BTU/hr/ft", "W/m"},
        {"HeatFlowPerArea", HeatFlowPerArea, 10.0, 10.0 * 0.293071 / 0.092903, "BTU/hr/ft^2", "W/m^2"},
        {"PricePerLength", PricePerLength, 3.048, 10.0, "$/ft", "$/m"},
        {"PricePerArea", PricePerArea, 0.3048 * 0.3048, 1.0, "$/sqft", "$/m^2"},
        {"WaterPrice", WaterPrice, 3.7854, 1.0, "$/1000 gallons", "$/1000 liters"},
        {"CapacityPrice", CapacityPrice, 1055.87, 1.0, "$/MMBtu/hr", "$/MMJ/hr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(c.Q.Converts());
        EXPECT_NEAR(c.Q.ToSI(c.English), c.SI, std::fabs(c.SI) * 1e-6 + 1e-6);
        EXPECT_NEAR(c.Q.ToEnglish(c.SI), c.English, std::fabs(c.English) * 1e-6 + 1e-6);
        EXPECT_NEAR(c.Q.Into(true, c.English), c.SI, std::fabs(c.SI) * 1e-6 + 1e-6);
        EXPECT_NEAR(c.Q.English(true, c.SI), c.English, std::fabs(c.English) * 1e-6 + 1e-6);
        EXPECT_FLOAT_EQ(c.Q.English(false, c.English), static_cast<float>(c.English));
        EXPECT_STREQ(c.Q.Unit(false), c.EnglishUnit);
        EXPECT_STREQ(c.Q.Unit(true), c.SIUnit);
    }
}

TEST(QuantitiesTest, FuelQuantitiesFollowTheFuel) {
    // No. 2 oil: per gallon in English, per litre in SI.
    EXPECT_NEAR(FuelPrice.ToSI(3.0, fpFirstLiquid), 3.0 / 3.7854, 1e-6);
    EXPECT_NEAR(FuelHeatingValue.ToEnglish(1.0e7, fpFirstLiquid), 1.0e7 / 1055.87 * 3.7854, 1e-2 * 3.7854);
    // A fuel the user added has no SI units and keeps its values.
    EXPECT_FLOAT_EQ(FuelPrice.ToSI(3.0, 7), 3.0f);
    EXPECT_STREQ(FuelHeatingValue.Pattern(true), "scientific");
    EXPECT_STREQ(FuelHeatingValue.Pattern(false), "0.00");
}

TEST(QuantitiesTest, PlainNumbersAndPatterns) {
    EXPECT_FALSE(Number.Converts());
    EXPECT_FLOAT_EQ(Number.English(true, 8.5), 8.5f);
    EXPECT_EQ(Temperature.Text(true, 37.777f), "37.8");
    EXPECT_EQ(WholeTemperature.Text(false, 99.5), "100");
    EXPECT_EQ(LayerThickness.Text(true, 25.4), "25.40");
    // A price whose result leaves the single range refuses rather than
    // turning into 0.
    EXPECT_THROW(PricePerLength.ToSI(3e38), EngineError);
    EXPECT_FLOAT_EQ(WaterPrice.ToSI(1e39), 0.0f);
}

// The switch divides a shown price by the single-precision factor of the
// other way; a stored value is multiplied by the exact one. At the exact
// half 1.5 x 1055.87 = 1583.805 the two fall on either side.
TEST(QuantitiesTest, TheSwitchConvertsShownPricesItsOwnWay) {
    EXPECT_EQ(CapacityPrice.Text(false, CapacityPrice.Switched(false, 1.5f)), "1583.80");
    EXPECT_EQ(CapacityPrice.Text(false, CapacityPrice.English(true, 1.5)), "1583.81");
    EXPECT_DOUBLE_EQ(PricePerLength.Switched(true, 10.0), 10.0 / static_cast<double>(0.3048f));
    EXPECT_DOUBLE_EQ(PricePerArea.Switched(false, 10.0),
                     10.0 / static_cast<double>(static_cast<float>(1.0 / (0.3048 * 0.3048))));
    // Quantities without a pair of their own switch as they convert.
    EXPECT_DOUBLE_EQ(Temperature.Switched(true, 212.0), 100.0);
}

TEST(UnitTextsTest, LenientAndStrictTexts) {
    const Converter toSI = Through(Temperature, true);
    EXPECT_EQ(toSI("212"), "100.0");
    // No number converts to 0 itself, not to -17.8.
    EXPECT_EQ(toSI("abc"), "0.0");
    EXPECT_EQ(toSI(""), "0.0");
    EXPECT_EQ(toSI("1e39"), "0.0");

    const Converter strict = PlainSingle([](float value) { return std::to_string(static_cast<int>(value * 2)); });
    EXPECT_EQ(strict("  "), "  ");
    EXPECT_EQ(strict("21"), "42");
    EXPECT_THROW(strict("2x"), NotANumber);
    EXPECT_THROW(strict("1e39"), EngineError);
    EXPECT_TRUE(IsBlank(" \t"));
    EXPECT_FALSE(IsBlank(" 0"));
}

}  // namespace
}  // namespace lagwell::units

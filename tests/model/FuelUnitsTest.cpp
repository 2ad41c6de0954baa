#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/FuelUnits.h"

using namespace lagwell;

namespace {

void ExpectNear(float actual, double expected, const char* what) {
    EXPECT_LE(std::fabs(actual - expected), 2e-7 * std::fabs(expected))
        << what << ": " << actual << " against " << expected;
}

}  // namespace

// The shipped fuels' library values, their SI values worked out by hand from
// the factors, and back.
TEST(FuelUnits, EveryPositionRoundTripsThroughSI) {
    struct Case {
        int32_t position;
        float btu;
        float cost;
        double heatSI;
        double priceSI;
    };
    const Case cases[] = {
        // Btu/ft³ × 1055.87 / 0.02831685 m³/ft³; $ per 1000 ft³ to per 1000 m³.
        {fpGas, 1031.0f, 5.0f, 1031.0 * 1055.87 / 0.02831685, 5.0 / 0.02831685},
        // Per gallon to per litre: divided by 3.7854 litres per gallon.
        {fpFirstLiquid, 138690.0f, 3.0f, 138690.0 * 1055.87 / 3.7854, 3.0 / 3.7854},
        {fpLastLiquid, 149690.0f, 2.3f, 149690.0 * 1055.87 / 3.7854, 2.3 / 3.7854},
        // Btu per pound to J per tonne; $ per short ton to per tonne.
        {fpSolid, 12500.0f, 150.0f, 12500.0 * 1055.87 * 2204.6226, 150.0 / 0.90718},
        {fpElectricity, 3412.0f, 0.081f, 3412.0 * 1055.87, 0.081},
        // A user's fuel keeps its English values.
        {5, 5000.0f, 0.02f, 5000.0, 0.02},
        {-1, 20.0f, 150.0f, 20.0, 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const FuelValues si = FuelValuesToSI(c.position, {c.btu, c.cost});
        ExpectNear(si.HeatContent, c.heatSI, "heat content to SI");
        ExpectNear(si.Price, c.priceSI, "price to SI");
        const FuelValues english = FuelValuesToEnglish(c.position, si);
        ExpectNear(english.HeatContent, c.btu, "heat content back");
        ExpectNear(english.Price, c.cost, "price back");
    }
}

// The same fuel costs the same per joule in both systems: price × factor /
// heating value, SI in $/J, English in $/Btu.
TEST(FuelUnits, UnitCostFactorFitsTheSIValues) {
    const float factors[] = {0.001f, 1.0f, 1.0f, 0.0005f, 1.0f};
    const FuelValues english[] = {{1031, 5}, {138690, 3}, {149690, 2.3f}, {12500, 150}, {3412, 0.081f}};
    for (int32_t p = fpGas; p <= fpElectricity; ++p) {
        SCOPED_TRACE(p);
        const FuelValues si = FuelValuesToSI(p, english[p]);
        const double perBtu = english[p].Price * factors[p] / english[p].HeatContent;
        const double perJoule = si.Price * SIUnitCostFactor(p, factors[p]) / si.HeatContent;
        EXPECT_NEAR(perJoule * 1055.87 / perBtu, 1.0, 1e-5);
    }
    EXPECT_EQ(SIUnitCostFactor(5, 0.0005f), 0.0005f);
}

TEST(FuelUnits, BoxTextsOfLibraryValues) {
    EXPECT_EQ(FuelHeatContentText(fpFirstLiquid, 138690.0f, false), "138690");
    EXPECT_EQ(FuelPriceText(fpFirstLiquid, 3.0f, false), "3.00");
    // 38,685,109 to a step of 10,000; 0.7925.
    EXPECT_EQ(FuelHeatContentText(fpFirstLiquid, 138690.0f, true), "3.869E+07");
    EXPECT_EQ(FuelPriceText(fpFirstLiquid, 3.0f, true), "0.79");
    // A price that is not converted keeps its digits.
    EXPECT_EQ(FuelPriceText(fpElectricity, 0.081f, true), "0.081");
    EXPECT_EQ(FuelPriceText(fpElectricity, 0.081f, false), "0.081");
    EXPECT_EQ(FuelHeatContentText(5, 5000.0f, true), "5000");
    EXPECT_STREQ(SIPriceCaption(fpGas), "$/Mm^3");
    EXPECT_STREQ(SIHeatContentCaption(fpSolid), "J/tonne");
    EXPECT_STREQ(SIPriceCaption(5), "");
}

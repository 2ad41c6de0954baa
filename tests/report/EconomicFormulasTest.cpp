#include "report/EconomicFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/EngineError.h"

namespace lagwell::economics {
namespace {

// The worked example: all rates 0, q 100, C 20, U 1e-5, H 8000, E 80,
// Ni = Np = 10.
Parameters Plain() {
    Parameters p;
    p.Np = 10.0;
    p.Ni = 10.0;
    p.U = 1e-5;
    p.H = 8000.0;
    p.E = 80.0;
    return p;
}

TEST(UnitFuelCostTest, EveryFuelId) {
    struct Case {
        int id;
        double expected;
    };
    const Case cases[] = {{1, 1e-5}, {2, 0.01}, {3, 0.01}, {4, 5e-6}, {5, 10.0 / 3412.87}, {6, 1e-5}, {0, 1e-5}};
    for (const Case& c : cases) EXPECT_NEAR(UnitFuelCost(c.id, 10.0, 1000.0), c.expected, c.expected * 1e-12) << c.id;
    // Electricity never reads the heating value; the others divide by it.
    EXPECT_NEAR(UnitFuelCost(5, 10.0, 0.0), 10.0 / 3412.87, 1e-12);
    for (int id : {1, 2, 3, 4}) EXPECT_THROW(UnitFuelCost(id, 10.0, 0.0), EngineError) << id;
}

TEST(ComplexityFactorTest, BandEdgesBelongToTheUpperBand) {
    struct Case {
        double size;
        bool flat;
        double factors[4];
    };
    const Case cases[] = {
        {1.99, false, {1.60, 1.30, 1.20, 1.0}},  {2.0, false, {1.25, 1.20, 1.15, 1.0}},
        {7.99, false, {1.25, 1.20, 1.15, 1.0}},  {8.0, false, {1.25, 1.15, 1.12, 1.0}},
        {13.99, false, {1.25, 1.15, 1.12, 1.0}}, {14.0, false, {1.30, 1.20, 1.15, 1.0}},
        {36.0, false, {1.30, 1.20, 1.15, 1.0}},  {0.0, true, {1.30, 1.20, 1.15, 1.0}},
    };
    for (const Case& c : cases) {
        for (int complexity = 1; complexity <= 4; ++complexity)
            EXPECT_DOUBLE_EQ(ComplexityFactor(complexity, c.flat, c.size), c.factors[complexity - 1])
                << c.size << " complexity " << complexity;
        EXPECT_DOUBLE_EQ(ComplexityFactor(0, c.flat, c.size), 1.0);
        EXPECT_DOUBLE_EQ(ComplexityFactor(5, c.flat, c.size), 1.0);
    }
}

TEST(AnnualCostTest, WorkedExamples) {
    EXPECT_NEAR(AnnualCost(Plain(), 100.0, 20.0).AC, 12.0, 1e-9);

    // Real rates, by hand: CRF at 8 % over 20 and 15 years, fuel escalating at
    // 4 %, tax 30 %, maintenance 2 % and 5 %, plant capacity $20/MMBtu/hr.
    Parameters p = Plain();
    p.i = 0.08;
    p.e = 0.04;
    p.t = 0.30;
    p.Mi = 0.02;
    p.Mf = 0.05;
    p.Np = 20.0;
    p.Ni = 15.0;
    p.P = 20.0 / 1e6;
    const AnnualCostTerms hot = AnnualCost(p, 100.0, 20.0);
    EXPECT_NEAR(hot.AC, 11.955275021, 1e-8);
    EXPECT_NEAR(hot.L, 1.313041994, 1e-8);

    // Cold: the fuel term over the COP, and the make-up water term at 3 %.
    p.Hot = false;
    p.COP = 3.0;
    p.CF = 1.5;
    p.W = 2.0;
    p.w = 0.03;
    EXPECT_NEAR(AnnualCost(p, 100.0, 20.0).AC, 176.976074701, 1e-7);
}

TEST(AnnualCostTest, LimitFormsOfTheRates) {
    // i = e exactly: the levelizer is CRFi x Ni.
    Parameters p = Plain();
    p.i = 0.05;
    p.e = 0.05;
    const double crf = 0.05 * std::pow(1.05, 10) / (std::pow(1.05, 10) - 1.0);
    EXPECT_NEAR(AnnualCost(p, 100.0, 0.0).L, crf * 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(SeriesPresentWorthFactor(0.0, 7.0), 7.0);
    EXPECT_DOUBLE_EQ(EscalatedPresentWorthFactor(0.05, 7.0, 0.05), 7.0);
}

TEST(AnnualCostTest, ZeroDivisorsAreEngineErrors) {
    Parameters noEfficiency = Plain();
    noEfficiency.E = 0.0;
    Parameters noLife = Plain();
    noLife.Ni = 0.0;
    Parameters noLifeAtRate = noLife;
    noLifeAtRate.i = 0.05;
    Parameters noCop = Plain();
    noCop.Hot = false;
    for (const Parameters& p : {noEfficiency, noLife, noLifeAtRate, noCop})
        EXPECT_THROW(AnnualCost(p, 100.0, 20.0), EngineError);
    EXPECT_THROW(Savings(noCop, 100.0, 50.0, 1.0), EngineError);
    EXPECT_THROW(Payback(noEfficiency, 100.0, 0.0, 20.0, 0.0), EngineError);
}

TEST(PaybackTest, SimpleAndBisectionPaths) {
    // S = 100 Btu/hr x 8000 h x 1e-5 $/Btu / 0.8 = $10 a year against $20.
    EXPECT_NEAR(Payback(Plain(), 100.0, 0.0, 20.0, 0.0), 2.0, 1e-12);

    // At 10 % the discounted saving 100 (1 - 1.1^-n) reaches 20 at
    // n = ln 1.25 / ln 1.1 = 2.3412; the bisection stops within 0.5 %.
    Parameters p = Plain();
    p.i = 0.10;
    EXPECT_NEAR(Payback(p, 100.0, 0.0, 20.0, 0.0), 2.3412, 2.3412 * 0.005);

    // A quick payback is reported as at least 0.1 year.
    EXPECT_DOUBLE_EQ(Payback(Plain(), 100.0, 0.0, 0.5, 0.0), 0.1);
    EXPECT_NEAR(Payback(p, 100.0, 0.0, 0.5, 0.0), 0.1, 1e-12);
    // 150 years simple is reported as the cap.
    EXPECT_DOUBLE_EQ(Payback(Plain(), 100.0, 0.0, 1500.0, 0.0), 25.0);
}

// The factors kept between searches give every payback exactly as computed
// afresh, hot and cold, whatever searches came before.
TEST(PaybackTest, KeptFactorsChangeNoPayback) {
    Parameters hot = Plain();
    hot.i = 0.10;
    hot.e = 0.04;
    Parameters cold = hot;
    cold.Hot = false;
    cold.COP = 3.0;
    cold.w = 0.03;
    cold.W = 2.0;
    cold.CF = 1.0;
    for (const Parameters& p : {hot, cold}) {
        PresentWorthFactors factors(p);
        for (int row = 0; row < 200; ++row) {
            const double q2 = 100.0 - 0.45 * row;
            const double C2 = 5.0 + 1.7 * row;
            EXPECT_EQ(Payback(p, 100.0, 0.0, C2, q2, &factors), Payback(p, 100.0, 0.0, C2, q2)) << row;
        }
    }
}

TEST(PaybackTest, NoYearlySavingNeverPaysBack) {
    // Read literally, the first divides by zero and the second gives 0.1
    // (simple path) or 0 (no sign change): a system that only costs would
    // look like the best buy.
    Parameters noFuelCost = Plain();
    noFuelCost.U = 0.0;
    Parameters maintenanceEatsTheSaving = Plain();
    maintenanceEatsTheSaving.Mi = 0.6;  // $12 a year on $20 against $10 saved
    Parameters atRates = maintenanceEatsTheSaving;
    atRates.i = 0.10;
    for (const Parameters& p : {noFuelCost, maintenanceEatsTheSaving, atRates})
        EXPECT_DOUBLE_EQ(Payback(p, 100.0, 0.0, 20.0, 0.0), 25.0);
    // Nothing saved and nothing spent: nothing to pay back.
    EXPECT_DOUBLE_EQ(Payback(noFuelCost, 100.0, 0.0, 0.0, 100.0), 0.1);
}

TEST(PaybackTest, ColdServiceSavesFuelOverTheCop) {
    // The chiller's fuel for the 100 Btu/hr is a COP-th of the heating fuel:
    // $10 / COP a year against $20.
    struct Case {
        double i;
        double cop;
        double years;
    };
    const Case cases[] = {
        {0.0, 3.0, 6.0},  // simple: 20 / (10 / 3)
        {0.0, 1.0, 2.0},
        // 50 (1 - 1.1^-n) = 20 at n = ln(1 / 0.6) / ln 1.1
        {0.10, 2.0, std::log(1.0 / 0.6) / std::log(1.1)},
    };
    for (const Case& c : cases) {
        Parameters p = Plain();
        p.i = c.i;
        p.Hot = false;
        p.COP = c.cop;
        EXPECT_NEAR(Payback(p, -100.0, 0.0, 20.0, 0.0), c.years, c.years * 0.005) << c.i << " " << c.cop;
        p.Hot = true;
        const double hot = c.i == 0.0 ? 2.0 : 2.3412;
        EXPECT_NEAR(Payback(p, 100.0, 0.0, 20.0, 0.0), hot, hot * 0.005) << c.i;
    }
}

TEST(PaybackTest, ADiscountedSavingThatNeverCatchesUpIsTheCap) {
    // At 10 % the $10 a year is worth at most 100 (1 - 1.1^-30) = $94.27
    // within three insulation lives of 10 years. $90 pays back at
    // n = ln 10 / ln 1.1 = 24.16; $95 never does, though its simple payback is
    // 9.5 years, and it must not read as the quicker one.
    Parameters p = Plain();
    p.i = 0.10;
    struct Case {
        double cost;
        double years;
    };
    const Case cases[] = {{90.0, std::log(10.0) / std::log(1.1)}, {95.0, 25.0}, {200.0, 25.0}};
    for (const Case& c : cases) EXPECT_NEAR(Payback(p, 100.0, 0.0, c.cost, 0.0), c.years, c.years * 0.005) << c.cost;
    // The same for cold service, where the saving is over the COP.
    p.Hot = false;
    p.COP = 2.0;
    EXPECT_DOUBLE_EQ(Payback(p, -100.0, 0.0, 48.0, 0.0), 25.0);  // worth at most $47.13
    // Ahead from the start (the plant capacity it avoids pays for it): 0.
    p.Hot = true;
    p.P = 0.5;  // $50 of plant for 100 Btu/hr
    EXPECT_DOUBLE_EQ(Payback(p, 100.0, 0.0, 40.0, 0.0), 0.0);
}

TEST(SavingsTest, SizeOfTheReduction) {
    // 50 Btu/hr less over 8000 h at 1e-5 $/Btu, efficiency 80 %: $5 a year.
    Parameters p = Plain();
    EXPECT_NEAR(Savings(p, 100.0, 50.0, 1.0), 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(Savings(p, 50.0, 100.0, 1.0), 0.0);
    // Cold: heat gains are negative; the signed difference would make every
    // saving 0. Divided by the COP.
    p.Hot = false;
    p.COP = 2.0;
    EXPECT_NEAR(Savings(p, -100.0, -50.0, 1.0), 2.5, 1e-12);
}

TEST(EconomicRowTest, LowestPositiveCostLowerRowOnTies) {
    struct Case {
        std::vector<float> costs;
        int32_t row;
    };
    const Case cases[] = {
        {{5.0f, 3.0f, 3.0f, 4.0f}, 1}, {{5.0f, 0.0f, 4.0f, 4.0f}, 2}, {{0.0f, 0.0f, 0.0f}, 0}, {{2e6f, 1e6f}, 0},
        {{2e6f, 999999.0f}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(EconomicRow(c.costs), c.row);
}

TEST(RoundCentsTest, HalvesGoToEven) {
    EXPECT_FLOAT_EQ(RoundCents(0.125), 0.12f);
    EXPECT_FLOAT_EQ(RoundCents(0.375), 0.38f);
    EXPECT_FLOAT_EQ(RoundCents(11.955275), 11.96f);
}

}  // namespace
}  // namespace lagwell::economics

// The calculator's set-up and the table loop on the page's value, without a
// window: what each solve of a run was given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/CalculationRun.h"
#include "model/modConversion.h"
#include "tests/calc/PageValueLibrary.h"

namespace lagwell::test {
namespace {

// One solve as the results grid would see it.
struct Solve {
    int k;
    int j;
    std::vector<std::string> materials;
    std::vector<float> thicknesses;
    std::vector<int32_t> nominalIDs;
};

class TableRunTest : public ValueLibraryTest {
protected:
    // Sets the calculator up from `page` and records every solve of the run.
    std::vector<Solve> Run(const InsulationPageValue& page, int16_t pageCode = 0) {
        SetUpCalculator(app, page, pageCode);
        std::vector<Solve> solves;
        table = SolveTable(app, page.Layers, [&](int k, int j) {
            Solve s{k, j, {}, {}, {}};
            for (const auto& layer : app.HeatLossCalculator->InsulationLayers) {
                s.materials.push_back(layer->Name);
                s.thicknesses.push_back(layer->Thickness);
                s.nominalIDs.push_back(layer->NominalThicknessID);
            }
            solves.push_back(s);
        });
        return solves;
    }

    static InsulationPageValue Flat(const LayerRows& layers) {
        InsulationPageValue v = RunnableValue();
        v.SurfaceGeometry = Choice(4, 5, "Vertical Flat Surface");
        v.Layers = layers;
        return v;
    }

    TableRows table;
};

TEST_F(TableRunTest, TheScanCountsFixedAndVariedRows) {
    struct Case {
        const char* what;
        LayerRows layers;
        bool interfaceTemperatures;
        TableRows expected;
    };
    LayerRows twoRows = Rows({});
    twoRows.Rows.pop_back();
    const Case cases[] = {
        {"three fixed layers", Rows({{kPipeCover, "1"}, {kPipeCover, "1"}, {kPipeCover, "1"}}), false, {-1, 3, 0}},
        {"varied outermost", Rows({{kPipeCover, "1"}, {kPipeCover, "1"}, {kPipeCover, ""}}), false, {4, 2, 4}},
        {"Interface Temperatures", Rows({{kPipeCover, "1"}, {kPipeCover, ""}}), true, {3, 1, 0}},
        {"headings and base metal only", twoRows, false, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TableRows t = ScanLayers(c.layers, c.interfaceTemperatures, 4);
        EXPECT_EQ(t.VaryRow, c.expected.VaryRow);
        EXPECT_EQ(t.Fixed, c.expected.Fixed);
        EXPECT_EQ(t.Varied, c.expected.Varied);
    }
}

TEST_F(TableRunTest, FixedRowsGrowThenTheVariedLayerTakesEachNominalThickness) {
    // The nominal list reads 1.5, 2, 0, 3: the entry of 0 ends the table.
    const auto solves = Run(Flat(Rows({{kPipeCover, "1"}, {"Not In The Library", "7"}, {kDuctWrap, ""}})));
    ASSERT_EQ(solves.size(), 5u);
    EXPECT_EQ(solves[0].k, 0);
    EXPECT_TRUE(solves[0].materials.empty());

    // Two fixed rows; the second holds no more than the first, since the
    // material the library lacks is left out of every row.
    for (int k : {1, 2}) {
        EXPECT_EQ(solves[k].k, k);
        EXPECT_EQ(solves[k].j, 0);
        EXPECT_EQ(solves[k].materials, std::vector<std::string>{kPipeCover});
    }
    EXPECT_EQ(solves[3].k, 3);
    EXPECT_EQ(solves[3].j, 1);
    EXPECT_EQ(solves[3].materials, (std::vector<std::string>{kPipeCover, kDuctWrap}));
    EXPECT_EQ(solves[3].nominalIDs, (std::vector<int32_t>{-1, 1}));
    // Duct wrap is installed at 75% of its nominal thickness.
    EXPECT_FLOAT_EQ(solves[3].thicknesses[1], 1.5f * 0.75f);
    EXPECT_EQ(solves[4].j, 2);
    EXPECT_FLOAT_EQ(solves[4].thicknesses[0], 1.0f);
    EXPECT_FLOAT_EQ(solves[4].thicknesses[1], 2.0f * 0.75f);
    EXPECT_EQ(table.Fixed, 2);
    EXPECT_EQ(table.Varied, 4);
}

TEST_F(TableRunTest, InterfaceTemperaturesSolvesTheWholeWallOnce) {
    InsulationPageValue v = Flat(Rows({{kPipeCover, "1"}, {kPipeCover, "2.5"}}));
    v.InsulationThicknessCalculationType.Position = 3;
    v.Layers.Rows[3].Lock = kVaryText;
    const auto solves = Run(v);
    ASSERT_EQ(solves.size(), 2u);
    EXPECT_EQ(solves[1].k, 1);
    EXPECT_EQ(solves[1].thicknesses, (std::vector<float>{1.0f, 2.5f}));
    EXPECT_EQ(solves[1].nominalIDs, (std::vector<int32_t>{-1, -1}));
}

TEST_F(TableRunTest, SIEntriesReachTheCalculatorInEnglishUnits) {
    app.SI = true;
    InsulationPageValue v = Flat(Rows({{kPipeCover, "40.0"}}));
    v.ProcessTemp = "100";
    v.AmbientTemp = "20";
    v.WindSpeed = "1";
    v.MaxSurfaceTemp = "60";
    v.DewPoint.Text = "dew";
    app.HeatLossCalculator->DewPointTemp = 41.0f;
    const auto solves = Run(v);

    const CHeatLossCalculator& calc = *app.HeatLossCalculator;
    EXPECT_FLOAT_EQ(calc.ProcessTemp, 212.0f);
    EXPECT_FLOAT_EQ(calc.AmbientTemp, 68.0f);
    EXPECT_FLOAT_EQ(calc.MaxSurfaceTemp, 140.0f);
    EXPECT_NEAR(calc.WindSpeed, 2.23694f, 1e-4f);
    // A dew point that is not a number leaves the calculator's as it was.
    EXPECT_FLOAT_EQ(calc.DewPointTemp, 41.0f);
    ASSERT_EQ(solves.size(), 2u);
    EXPECT_FLOAT_EQ(solves[1].thicknesses[0], 40.0f / 25.4f);
}

TEST_F(TableRunTest, ThePipeIsTakenByIDAndItsSizeInInches) {
    struct Case {
        bool si;
        const char* shown;
    };
    for (const Case& c : {Case{false, "2"}, Case{true, "50"}}) {
        SCOPED_TRACE(c.shown);
        app.SI = c.si;
        InsulationPageValue v = RunnableValue();
        v.PipeSize = Choice(1, 1, c.shown);
        v.ProcessTemp = c.si ? "150" : "350";
        v.AmbientTemp = c.si ? "25" : "75";
        v.MaxSurfaceTemp = c.si ? "60" : "140";
        v.Layers = Rows({{kPipeCover, c.si ? "25" : "1"}});
        Run(v);
        const CHeatLossCalculator& calc = *app.HeatLossCalculator;
        ASSERT_TRUE(calc.Pipe);
        EXPECT_EQ(calc.Pipe->ID, 1);
        EXPECT_FLOAT_EQ(calc.PipeSize, 2.0f);
        EXPECT_EQ(calc.Tube, nullptr);
    }
}

TEST_F(TableRunTest, TheShownFuelIsWrittenBackToTheLibraryFuel) {
    app.SI = true;
    InsulationPageValue v = RunnableValue();
    v.Fuel = Choice(1, 2, "No. 2 Fuel Oil");
    // Per litre: 38655000 J/l / 1055.87 J/Btu / (1 / 3.7854) gal/l is 138582
    // Btu/gal, rounded to its step of 100. $0.79/l is what the library's $3 a
    // gallon shows as, so the price stays exactly as it was.
    v.HeatContent = "38655000";
    v.FuelCost = "0.79";
    v.ConversionEfficiency = "82";
    v.ProcessTemp = "150";
    v.AmbientTemp = "25";
    v.MaxSurfaceTemp = "60";
    v.Layers = Rows({{kPipeCover, "25"}});
    const FuelInputs shown = SetUpCalculator(app, v, 2);
    const CFuel& oil = *app.Fuels->Item(2);
    EXPECT_EQ(app.HeatLossCalculator->FuelType.get(), &oil);
    EXPECT_FLOAT_EQ(shown.HeatContent, 38655000.0f);
    EXPECT_FLOAT_EQ(shown.Price, 0.79f);
    EXPECT_FALSE(shown.HeatContentInBtu);
    EXPECT_FLOAT_EQ(oil.BTU, 138600.0f);
    EXPECT_FLOAT_EQ(oil.Cost, 3.0f);
}

}  // namespace
}  // namespace lagwell::test

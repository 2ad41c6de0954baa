// The run itself: which inputs it checks and how it reports, the fuel it
// writes back into the library, the layers of each table row, and which page
// it leaves in front.

#include <QAction>

#include <functional>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "calc/ResultsPage.h"
#include "model/CFuel.h"
#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "tests/calc/CalculationFixture.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell::test {

TEST_F(CalculationTest, InputsAtFaultAreNamedAndNothingIsShown) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* message;
    };
    const Case cases[] = {
        {"process temperature", [this] { SetText("txtProcessTemp", "abc"); },
         "Please enter a number for Process Temperature."},
        {"ambient temperature", [this] { SetText("txtAmbientTemp", ""); },
         "Please enter a number for Ambient Temperature."},
        {"maximum surface temperature of personnel protection", [this] { SetText("txtMaxSurfaceTemp", "x"); },
         "Please enter a number for Max Surface Temperature."},
        {"heat flow limit",
         [this] {
             SetType(HeatFlowLimitation);
             SetText("txtHeatFlowLimit", "x");
         },
         "Please enter a number for Heat Flow Limit."},
        {"hours of a yearly heat loss",
         [this] {
             SetType(HeatLossPerYear);
             SetText("txtHoursPerYear", "");
         },
         "Please enter a number for Annual Operation."},
        {"dew point of condensation control",
         [this] {
             SetType(CondensationControl);
             SetText("txtDewPoint", "");
         },
         "Please enter a number for Dew Point."},
        {"duct size",
         [this] {
             SetGeometry(HorizontalDuct);
             SetText("txtDuctWidth", "");
             SetText("txtDuctDepth", "12");
         },
         "Please enter a number for Duct Horiz. Dimension."},
        {"tube size",
         [this] {
             SetGeometry(HorizontalTube);
             Input().cboPipeSize->SetListIndex(-1);
         },
         "Please select a Tube Size."},
        {"fixed layer thickness",
         [this] {
             SetLayers({{kSecondCover, "1"}, {kPipeCover, "abc"}});
         },
         "Please enter a number for the thickness of Insulation Layer 2."},
        {"heat content of the cost of energy",
         [this] {
             Open(0, 2);
             SetText("txtHeatContent", "0");
         },
         "Please enter a number greater than 0 for Heat Content."},
        {"efficiency of the cost of energy",
         [this] {
             Open(0, 2);
             SetText("txtConversionEfficiency", "");
         },
         "Please enter a number for Efficiency."},
        {"efficiency of the emission reduction",
         [this] {
             Open(1, 0);
             SetText("txtConversionEfficiency", "0");
         },
         "Please enter a number greater than 0 for Efficiency."},
        {"a temperature below absolute zero",
         [this] {
             mWindow->UnitsChange("SI");
             SetText("txtAmbientTemp", "-274");
         },
         "Please enter a number of -273.15 or more for Ambient Temperature."},
        {"beyond single precision in a box the run uses", [this] { SetText("txtWindSpeed", "1e39"); },
         "Please enter a number for Wind Speed."},
        {"a layer whose material is not in the library",
         [this] {
             SetLayers({{kPipeCover, "1"}, {"Missing Material", "1"}});
         },
         "The material of Insulation Layer 2, \"Missing Material\", is not in the library.  Please choose one from "
         "the list."},
        // Every layer lies between 75 and 350 °F, where k = 0 has no solution.
        {"a material without conductivity",
         [this] {
             SetLayers({{kNoConductivity, "1.5"}});
         },
         "The material of Insulation Layer 1, \"No Conductivity\", has a conductivity of 0 or less between 75 and "
         "350 °F.  Please correct it in the library."},
        // The fourth power of the surface temperature leaves single precision.
        {"an engine failure: a process temperature beyond the engine", [this] { SetText("txtProcessTemp", "1e30"); },
         "An error occurred during the calculation.  6: Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        SetText("txtItemDescription", "first run");
        Calculate();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        const auto before = Cells();
        const std::string description = Caption("lblDescription");
        const CFuel gas = LibraryFuel(Gas);

        Open(0, 0);
        SetText("txtItemDescription", "second run");
        SetText("txtHeatContent", "1234");
        c.setup();
        Messages().clear();
        Calculate();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_NE(ShownPages(), std::vector<int>{500});
        EXPECT_EQ(Caption("lblDescription"), description);
        const bool engineFailure = std::string(c.message).rfind("An error", 0) == 0;
        if (engineFailure) {
            // No partial rows: the heading row and an empty bare row.
            ASSERT_EQ(Grid().Rows(), 2);
            for (int col = 0; col < Grid().Cols(); ++col) EXPECT_EQ(Grid().TextMatrix(1, col), "");
        } else {
            EXPECT_EQ(Cells(), before);
            EXPECT_EQ(LibraryFuel(Gas).BTU, gas.BTU);
        }
    }
}

TEST_F(CalculationTest, BoxesThePageDoesNotUseNeverBlockTheRun) {
    struct Case {
        const char* name;
        std::function<void()> setup;
    };
    const Case cases[] = {
        {"personnel protection",
         [this] {
             for (const char* box : {"txtHeatFlowLimit", "txtHoursPerYear", "txtDewPoint", "txtRelativeHumidity",
                                     "txtHeatContent", "txtFuelCost", "txtConversionEfficiency", "txtDuctWidth"})
                 SetText(box, "x");
         }},
        {"beyond single precision in boxes the run does not use",
         [this] {
             for (const char* box : {"txtHeatFlowLimit", "txtHoursPerYear", "txtDewPoint", "txtRelativeHumidity",
                                     "txtHeatContent", "txtFuelCost", "txtConversionEfficiency", "txtDuctWidth"})
                 SetText(box, "1e39");
         }},
        {"emission reduction uses the efficiency only",
         [this] {
             Open(1, 0);
             SetText("txtHeatContent", "x");
             SetText("txtFuelCost", "");
             SetText("txtMaxSurfaceTemp", "x");
         }},
        {"a varied layer has no thickness of its own",
         [this] {
             SetLayers({{kPipeCover, ""}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        const CFuel gas = LibraryFuel(Gas);
        c.setup();
        Messages().clear();
        Calculate();
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(ShownPages(), std::vector<int>{500});
        EXPECT_GE(Grid().Rows(), 3);
        // Not both fuel boxes are numbers: the library keeps its fuel.
        EXPECT_EQ(LibraryFuel(Gas).BTU, gas.BTU);
        EXPECT_EQ(LibraryFuel(Gas).Cost, gas.Cost);
    }
}

TEST_F(CalculationTest, PageFuelIsWrittenBackInEnglishUnits) {
    struct Case {
        const char* name;
        bool si;
        int fuel;
        const char* heatContent;
        const char* price;
        float btu;
        float cost;
    };
    const Case cases[] = {
        {"English", false, Gas, "1200", "6.5", 1200.0f, 6.5f},
        // 3.729E+07 J/m³ / 1055.87 / 35.3147 cf/m³ = 1000.06; 176.57 / 35.3147 = 5.00.
        {"SI gas", true, Gas, "3.729E+07", "176.57", 1000.0f, 5.0f},
        // 1000 Btu per litre × 3.7854 = 3785.4; 3.79 × 3.7854 = 14.346666,
        // a price that keeps its digits.
        {"SI liquid", true, FuelOil2, "1055870", "3.79", 3785.0f, 14.346666f},
        // 3E+10 J per tonne / 1055.87 / 2204.6226 = 12887.9 per pound;
        // 9.07 × 0.90718 = 8.2281226 per short ton.
        {"SI solid", true, Coal, "3E+10", "9.07", 12890.0f, 8.2281226f},
        // 3700000 J / 1055.87 = 3504.2; the price per kWh as entered.
        {"SI electricity", true, Electricity, "3700000", "0.09", 3504.0f, 0.09f},
        {"SI fuel without SI units", true, WoodChips, "1", "1", 5000.0f, 0.02f},
        {"a heat content that is no number", false, Gas, "abc", "6.5", 1000.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.si) mWindow->UnitsChange("SI");
        SetFuel(c.fuel);
        SetText("txtHeatContent", c.heatContent);
        SetText("txtFuelCost", c.price);
        Calculate();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_FLOAT_EQ(LibraryFuel(c.fuel).BTU, c.btu);
        EXPECT_FLOAT_EQ(LibraryFuel(c.fuel).Cost, c.cost);
        EXPECT_EQ(App().HeatLossCalculator->FuelType.get(), &LibraryFuel(c.fuel));
    }
}

// A box that still shows the library value leaves that value exactly as it
// is, run after run: only what the user typed is written back.
TEST_F(CalculationTest, UnchangedFuelBoxesLeaveTheLibraryAsItIs) {
    for (const bool si : {false, true}) {
        for (int position = Gas; position <= WoodChips; ++position) {
            SCOPED_TRACE((si ? "SI " : "English ") + std::to_string(position));
            Start();
            // A price that "0.00" shows rounded.
            LibraryFuel(position).Cost = 2.995f;
            const CFuel before = LibraryFuel(position);
            if (si) mWindow->UnitsChange("SI");
            SetFuel(-1);
            SetFuel(position);
            for (int run = 0; run < 3; ++run) Calculate();
            ASSERT_TRUE(Messages().empty()) << Messages().front();
            EXPECT_EQ(LibraryFuel(position).BTU, before.BTU);
            EXPECT_EQ(LibraryFuel(position).Cost, before.Cost);

            // A new price alone leaves the heating value.
            if (position == Electricity || (si && position == WoodChips)) continue;
            SetText("txtFuelCost", "4.00");
            Calculate();
            EXPECT_EQ(LibraryFuel(position).BTU, before.BTU);
            EXPECT_NE(LibraryFuel(position).Cost, before.Cost);
        }
    }
}

// The same fuel typed in either system costs the same: SI per metre is
// English per foot / 0.3048, up to the rounded W/m factor (0.9614 against
// 0.96152) and the grid's two decimals.
TEST_F(CalculationTest, AFuelTypedInSICostsTheSameAsInEnglish) {
    struct Case {
        const char* name;
        int fuel;
        const char* heatSI;
        const char* priceSI;
        const char* heatEnglish;
        const char* priceEnglish;
    };
    const Case cases[] = {
        // 3.8E+07 J/m³ / 1055.87 × 0.02831685 m³/ft³; 176.57 × 0.02831685.
        {"gas", Gas, "3.8E+07", "176.57", "1019.103", "4.999906"},
        // 38.7 MJ/l / 1055.87 × 3.7854 l/gal; 0.80 × 3.7854.
        {"No. 2 oil", FuelOil2, "38700000", "0.80", "138743.4", "3.02832"},
        // 2.9E+10 J/tonne / 1055.87 / 2204.6226 lb/tonne; 165 × 0.90718.
        {"coal", Coal, "2.9E+10", "165", "12458.14", "149.6847"},
        // 3600000 J/kWh / 1055.87; the price per kWh is the same.
        {"electricity", Electricity, "3600000", "0.10", "3409.511", "0.10"},
    };
    const auto costs = [this](bool si, const Case& c) {
        Start();
        Open(0, 2);
        if (si) {
            mWindow->UnitsChange("SI");
            SetText("txtProcessTemp", "176.66667");
            SetText("txtAmbientTemp", "23.888889");
            SetLayers({{kPipeCover, "38.1"}});
        }
        SetText("txtHoursPerYear", "8760");
        SetFuel(c.fuel);
        SetText("txtHeatContent", si ? c.heatSI : c.heatEnglish);
        SetText("txtFuelCost", si ? c.priceSI : c.priceEnglish);
        Calculate();
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(ShownPages(), std::vector<int>{500});
        return std::vector<double>{std::stod(Grid().TextMatrix(1, 1)), std::stod(Grid().TextMatrix(2, 1))};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> english = costs(false, c);
        const std::vector<double> si = costs(true, c);
        for (size_t row = 0; row < english.size(); ++row) {
            const double expected = english[row] / 0.3048;
            EXPECT_NEAR(si[row], expected, 0.002 * expected + 0.02) << "row " << row + 1;
        }
    }
}

TEST_F(CalculationTest, TableRowsAndTheirLayers) {
    Start();
    // The pipe is the 2 in size, whose ID (1) is not its list position (2).
    SetType(HeatLossPerHour);
    Calculate();
    EXPECT_FLOAT_EQ(App().HeatLossCalculator->Pipe->USNPS, 2.0f);

    // A fixed row never takes in the varied layer.
    Open(0, 0);
    SetLayers({{kPipeCover, "1.5"}, {kSecondCover, ""}});
    Calculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[2][0], "Layer 1");
    EXPECT_EQ(cells[3][0], "1.5");
    EXPECT_EQ(cells[4][0], "2.0");

    // Installed outer diameters: the inner layer's table diameter grows by the
    // outer layer; an inner layer without a table row leaves none.
    struct Diameter {
        std::vector<Layer> layers;
        float od;
    };
    const Diameter diameters[] = {
        {{{kSecondCover, "1"}, {kPipeCover, "1.5"}}, 4.375f + 2 * 1.5f},
        {{{kPipeCover, "1.5"}, {kSecondCover, "1"}}, -1.0f},
    };
    for (const Diameter& d : diameters) {
        Open(0, 0);
        SetLayers(d.layers);
        Calculate();
        EXPECT_FLOAT_EQ(App().HeatLossCalculator->InsulationOD, d.od);
    }

    // A varied duct wrap is labelled with its nominal thickness. (A fixed
    // outer one on a varied row needed a varied layer missing from the
    // library, which now stops the run.)
    Open(0, 0);
    SetGeometry(VerticalFlat);
    SetLayers({{kDuctWrap, ""}});
    Calculate();
    EXPECT_EQ(Cells()[2][0], "1.5");
    EXPECT_EQ(Cells()[3][0], "2.0");
    EXPECT_FLOAT_EQ(App().HeatLossCalculator->InsulationLayers.Item(1)->Thickness, 2.0f * 0.75f);
    Open(0, 0);
    SetLayers({{kDuctWrap, "2"}, {"Missing Material", ""}});
    Messages().clear();
    Calculate();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The material of Insulation Layer 2, \"Missing Material\", is not in "
                                       "the library.  Please choose one from the list."});
    Messages().clear();
}

TEST_F(CalculationTest, WhichPageARunLeavesInFront) {
    Start();
    Calculate();
    const auto before = Cells();

    // Calculate with the thickness table starts the table report, whose runs
    // stay on the input page; this folder has no templates, so the table ends
    // with its one message. Its runs were of copies: the results page holds
    // the page's own calculation, now of the table's type.
    Open(0, 0);
    SetType(ThicknessTable);
    Calculate();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("An error occured while creating the thickness table.", 0), 0u) << Messages()[0];
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    EXPECT_EQ(Cells(), before);
    EXPECT_EQ(Caption("fraReport"), "Insulation Thickness Table");
    EXPECT_TRUE(mWindow->cmdBack[6]->isEnabled());
}

TEST_F(CalculationTest, FileCalculateRunsTheThicknessTableTypeOnTheInputPage) {
    Start();
    SetType(ThicknessTable);
    SetLayers({{kPipeCover, ""}});
    FileCalculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    EXPECT_EQ(Caption("fraReport"), "Insulation Thickness Table");
    EXPECT_EQ(Grid().CellBackColor(2, 0), QColor(224, 224, 224));
}

TEST_F(CalculationTest, OtherCategoriesOnlyShowTheLastResults) {
    Start();
    Calculate();
    const auto before = Cells();
    Open(3, 1);
    EXPECT_FALSE(mWindow->mnuFileCalculate->isEnabled());
    EXPECT_TRUE(Results().mCalculation.RunCalculation());
    EXPECT_EQ(ShownPages(), std::vector<int>{500});
    EXPECT_EQ(Cells(), before);
}

TEST_F(CalculationTest, EnergyPagesCalculateAYearlyHeatLoss) {
    for (auto [category, menuItem] : {std::pair<int16_t, int16_t>{0, 1}, {0, 2}, {1, 0}, {1, 1}}) {
        Start();
        SetType(InterfaceTemperatures);
        Open(category, menuItem);
        FileCalculate();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(App().HeatLossCalculator->CalculationType, ctHeatLossPerYear);
        EXPECT_EQ(Grid().TextMatrix(1, 0), "Bare");
        EXPECT_EQ(ShownPages(), std::vector<int>{500});
    }
}

}  // namespace lagwell::test

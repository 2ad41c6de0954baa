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
        {"an engine failure: a material without conductivity",
         [this] {
             SetLayers({{kNoConductivity, "1.5"}});
         },
         "An error occurred during the calculation.  11: Division by zero"},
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
        // 1000 Btu / 3.7854 = 264.17; 3.79 / 3.7854 = 1.00.
        {"SI liquid", true, FuelOil2, "1055870", "3.79", 264.2f, 1.0f},
        // 1000 Btu × 0.90718 = 907.18; 9.07 × 0.90718 = 8.23.
        {"SI solid", true, Coal, "1055870", "9.07", 907.2f, 8.23f},
        // 3600000 J / 1055.87 = 3409.5; the price per kWh as entered.
        {"SI electricity", true, Electricity, "3600000", "0.08", 3410.0f, 0.08f},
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

TEST_F(CalculationTest, TableRowsAndTheirLayers) {
    Start();
    // The pipe is the 2 in size, whose ID (1) is not its list position (2).
    SetType(HeatLossPerHour);
    Calculate();
    EXPECT_FLOAT_EQ(App().HeatLossCalculator->Pipe->USNPS, 2.0f);

    // A fixed row never takes in the varied layer, also when a material
    // before it is missing from the library.
    Open(0, 0);
    SetLayers({{"Missing Material", "1"}, {kPipeCover, "1.5"}, {kSecondCover, ""}});
    Calculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[2][0], "Layer 1");
    EXPECT_EQ(cells[3][0], "Layer 2");
    EXPECT_EQ(std::vector<std::string>(cells[3].begin() + 1, cells[3].end()),
              std::vector<std::string>(cells[2].begin() + 1, cells[2].end()));
    EXPECT_EQ(cells[4][0], "1.5");
    EXPECT_EQ(cells[5][0], "2.0");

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

    // A varied duct wrap is labelled with its nominal thickness, a fixed outer
    // one with its installed thickness over 0.75.
    Open(0, 0);
    SetGeometry(VerticalFlat);
    SetLayers({{kDuctWrap, ""}});
    Calculate();
    EXPECT_EQ(Cells()[2][0], "1.5");
    EXPECT_EQ(Cells()[3][0], "2.0");
    EXPECT_FLOAT_EQ(App().HeatLossCalculator->InsulationLayers.Item(1)->Thickness, 2.0f * 0.75f);
    Open(0, 0);
    SetLayers({{kDuctWrap, "2"}, {"Missing Material", ""}});
    Calculate();
    EXPECT_EQ(Cells()[1][0], "Bare");
    EXPECT_EQ(Cells()[2][0], "Layer 1");
    EXPECT_EQ(Cells()[3][0], "2.0");
}

TEST_F(CalculationTest, WhichPageARunLeavesInFront) {
    Start();
    Calculate();
    const auto before = Cells();

    // Calculate with the thickness table starts the table report, which does
    // not exist yet: nothing runs.
    Open(0, 0);
    SetType(ThicknessTable);
    SetText("txtHeatContent", "1234");
    Calculate();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    EXPECT_EQ(Cells(), before);
    EXPECT_EQ(LibraryFuel(Gas).BTU, 1000.0f);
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

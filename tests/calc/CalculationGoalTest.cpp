// The goal row per calculation type, judged on a grid filled by hand, and the
// goal and summary of whole runs.

#include <QColor>

#include <array>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "calc/ResultsPage.h"
#include "calc/ResultsSummary.h"
#include "model/modConversion.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "tests/calc/CalculationFixture.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell::test {

namespace {

// Compares with the same colour constant that the marking code exports, so a change of shade does
// not break the tests.
bool IsGrey(const platform::Grid& grid, int row, int col) { return grid.CellBackColor(row, col) == kGoalRowColor; }

// Collects the rows painted from the first to the last column, header row included. A row painted
// only in part is reported as a failure and left out of the result.
std::vector<int> GreyRows(const platform::Grid& grid) {
    std::vector<int> rows;
    for (int r = 0; r < grid.Rows(); ++r) {
        bool all = true;
        bool any = false;
        for (int c = 0; c < grid.Cols(); ++c) {
            all = all && IsGrey(grid, r, c);
            any = any || IsGrey(grid, r, c);
        }
        EXPECT_EQ(all, any) << "row " << r << " is partly grey";
        if (all) rows.push_back(r);
    }
    return rows;
}

constexpr const char* kPersonnel = "Personnel Protection Thickness:";
// Doubles as the caption when no goal of another kind is named, which is why cases of other types
// below expect it with N/A.
constexpr const char* kCondensation = "Condensation Control Thickness:";
constexpr const char* kHeatFlow = "Heat Flow Limitation Thickness:";

}  // namespace

// Feeds hand-written rows to MarkGoalRow and checks its three results together: the returned row,
// the summary's caption and value, and the cells painted.
TEST(GoalRow, RulesPerCalculationType) {
    using Rows = std::vector<std::array<const char*, 3>>;
    struct Case {
        const char* name;
        GoalInputs goal;
        Rows rows;  // label, surface temperature, heat flow
        // Counted in grid rows with the header as row 0, so the bare row is 1. A value of -1 means
        // that no row is painted, though the summary may still name a thickness.
        int row;
        const char* caption;
        const char* value;
    };
    // Hot service, as the process is warmer than the air. Temperatures in the goal are in °F even
    // when the grid shows °C.
    const GoalInputs hot{.CalculationType = ctPersonnelProtection,
                         .AmbientTemp = 75,
                         .ProcessTemp = 350,
                         .DewPointTemp = 60,
                         .MaxSurfaceTemp = 140};
    // Takes the goal by value, so each case changes a copy and the shared starting goal stays as
    // it is.
    auto with = [](GoalInputs goal, int32_t type, float process) {
        goal.CalculationType = type;
        goal.ProcessTemp = process;
        return goal;
    };
    GoalInputs limit = with(hot, ctHeatFlowLimitation, 350);
    limit.HeatFlowLimit = 8;
    GoalInputs siLimit = limit;
    siLimit.SI = true;
    // The limit is held in Btu/hr·ft² while the grid shows W/m². 25 W/m² is about 7.92 Btu/hr·ft²,
    // and a cell of 25.00 must still count as meeting it after being converted back.
    siLimit.HeatFlowLimit = WattsPerSquareMeterToBtuPerHourSquareFoot(25.0);
    GoalInputs siPersonnel = hot;
    siPersonnel.SI = true;
    siPersonnel.MaxSurfaceTemp = CelsiusToFahrenheit(60.0);

    // The first row that meets the limit wins: with 140 °F allowed, 152.3 fails, 140.0 passes, and
    // 128.6 is no longer considered. For condensation the surface must be above 60 + 0.75 = 60.75
    // °F, so 60.7 fails and 60.8 passes. The thickness table paints by the surface temperature
    // limit, since 152.3 is passed over for 140.0, but takes its name from the condensation test,
    // which names a row in cold service only.
    const Case cases[] = {
        {"personnel protection: equality counts",
         hot,
         {{"Bare", "152.3", ""}, {"1.0", "140.0", ""}, {"1.5", "128.6", ""}},
         2,
         kPersonnel,
         "1.0"},
        {"the bare row can be the goal", hot, {{"Bare", "120.0", ""}, {"1.0", "100.0", ""}}, 1, kPersonnel, "Bare"},
        {"personnel protection met by no row",
         hot,
         {{"Bare", "152.3", ""}, {"1.0", "150.0", ""}},
         -1,
         kCondensation,
         "N/A"},
        {"condensation control, cold service: more than 0.75 above the dew point",
         with(hot, ctCondensationControl, 40),
         {{"Bare", "60.7", ""}, {"1.0", "60.8", ""}, {"1.5", "62.0", ""}},
         2,
         kCondensation,
         "1.0"},
        {"condensation control, hot service: grey but not named",
         with(hot, ctCondensationControl, 350),
         {{"Bare", "61.0", ""}, {"1.0", "62.0", ""}},
         1,
         kCondensation,
         "N/A"},
        {"heat loss per hour, cold service: named, never grey",
         with(hot, ctHeatLossPerHour, 40),
         {{"Bare", "58.0", ""}, {"1.0", "61.0", ""}, {"1.5", "62.0", ""}},
         -1,
         kCondensation,
         "1.0"},
        {"heat flow limitation: equality counts",
         limit,
         {{"Bare", "300.0", "20.00"}, {"1.0", "100.0", "8.00"}, {"1.5", "90.0", "5.00"}},
         2,
         kHeatFlow,
         "1.0"},
        {"heat flow limitation in SI: W/m2 shown, converted back",
         siLimit,
         {{"Bare", "150.0", "30.00"}, {"1.0", "40.0", "25.00"}},
         2,
         kHeatFlow,
         "1.0"},
        {"SI: 60.0 °C shown is 140 °F", siPersonnel, {{"Bare", "70.0", ""}, {"1.0", "60.0", ""}}, 2, kPersonnel, "1.0"},
        {"thickness table: grey, named only by the condensation test",
         with(hot, ctInsulationThicknessTable, 350),
         {{"Bare", "152.3", ""}, {"1.0", "140.0", ""}},
         2,
         kCondensation,
         "N/A"},
        {"thickness table, cold service",
         with(hot, ctInsulationThicknessTable, 40),
         {{"Bare", "61.0", ""}, {"1.0", "65.0", ""}},
         1,
         kCondensation,
         "Bare"},
        {"interface temperatures: no surface temperature per row",
         with(hot, ctInterfaceTemperatures, 40),
         {{"Layer 0", "", "349.0"}, {"Layer 1", "1.50", "70"}},
         -1,
         kCondensation,
         "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Grid grid("flxResults");
        grid.SetFixedCols(0);
        grid.SetCols(3);
        // One row more than the case lists, for the header, which stays blank here and must not be
        // painted.
        grid.SetRows(static_cast<int>(c.rows.size()) + 1);
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (int col = 0; col < 3; ++col) grid.SetTextMatrix(static_cast<int>(r) + 1, col, c.rows[r][col]);
        // Made anew for each case, so a caption or value left by the one before cannot satisfy the
        // checks.
        GoalSummary summary;
        EXPECT_EQ(MarkGoalRow(grid, c.goal, summary), c.row);
        EXPECT_EQ(summary.Caption, c.caption);
        EXPECT_EQ(summary.Value, c.value);
        // The painted rows are read back from the grid, so returning the right row without
        // painting it, or painting a second one, also fails.
        EXPECT_EQ(GreyRows(grid), c.row < 0 ? std::vector<int>{} : std::vector<int>{c.row});
    }
}

// No type is chosen here: the page starts on personnel protection, and the report title checked
// below confirms it.
TEST_F(CalculationTest, GoalAndSummaryOfAPersonnelProtectionRun) {
    Start();
    SetText("txtItemDescription", "Steam line 4");
    // The varied layer runs through the library's nominal thicknesses, so row 1 is the bare pipe
    // and row 2 is 1.5 in.
    SetLayers({{kPipeCover, ""}});
    Calculate();
    // Bare 349.6, 1.5 in 115.5 against 140 °F.
    EXPECT_EQ(GreyRows(Grid()), std::vector<int>{2});
    EXPECT_EQ(Caption("Label4(66)"), kPersonnel);
    // This label carries the goal thickness for personnel protection as well, whatever its name
    // says.
    EXPECT_EQ(Caption("lblCondensationControlThickness"), "1.5");
    EXPECT_EQ(Caption("fraReport"), "Personnel Protection Report");

    // Inputs that this calculation type does not use, humidity and dew point, are echoed as N/A.
    // The geometry text joins the base metal's name to that of the surface.
    const std::vector<std::pair<const char*, const char*>> echo = {
        {"lblDescription", "Steam line 4"},
        {"lblSystemUnits", "ASTM C585"},
        {"lblGeometry", "Carbon Steel Horizontal Pipe"},
        {"lblBareSurfaceEmittance", "0.8"},
        {"Label4(2)", "Nominal Pipe Size:"},
        {"lblPipeSize(1)", "2 in."},
        {"lblProcessTemp(2)", "350 °F"},
        {"lblAmbientTemp(2)", "75 °F"},
        {"lblWindSpeed(2)", "0 mph"},
        {"lblRelativeHumidity(2)", "N/A"},
        {"lblDewPoint(2)", "N/A"},
        {"lblOuterJacketMaterial", "Aluminum"},
        {"lblOuterSurfaceEmittance", "0.1"},
        {"lblInsulationLayer(0)", kPipeCover},
        {"lblInsulationThickness(0)", "Varied"},
    };
    for (const auto& [label, text] : echo) EXPECT_EQ(Caption(label), text) << label;
    for (const char* shown : {"Label4(66)", "lblCondensationControlThickness", "Label4(8)", "Label4(65)"})
        EXPECT_TRUE(Shown(shown)) << shown;
    // The fuel lines belong to the cost and pollutant pages and the hours to a yearly run. With
    // one insulation layer, slot 1 and its caption Label4(61) have nothing to show.
    for (const char* hidden : {"lblFuelName", "Label4(72)", "Label4(77)", "lblHoursPerYear(3)", "Label4(61)",
                               "lblInsulationLayer(1)", "lblInsulationThickness(1)"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    for (const char* disabled : {"cmdAppendToAudit", "lblAuditPath", "cmdAuditBrowse"})
        EXPECT_FALSE(Find<QWidget>(disabled)->isEnabled()) << disabled;

    // A second run paints only its own goal row.
    Open(0, 0);
    // The bare pipe's 349.6 °F is within 400 °F, so the goal moves up to row 1. Row 2, painted by
    // the first run, must have lost its colour.
    SetText("txtMaxSurfaceTemp", "400");
    Calculate();
    EXPECT_EQ(GreyRows(Grid()), std::vector<int>{1});
    EXPECT_EQ(Caption("lblCondensationControlThickness"), "Bare");
}

// Checks which of the five layer slots appear in the summary and the thickness each one shows,
// which can differ from the thickness entered.
TEST_F(CalculationTest, LayerSummarySlots) {
    struct Case {
        const char* name;
        int type;
        int geometry;
        std::vector<Layer> layers;
        std::vector<std::string> thicknesses;  // one per shown slot
    };
    // The duct wrap case enters 2 in and expects 2 × 0.75 = 1.5 in. The 0.5 in layer has no
    // installed-thickness row in the library and is shown as entered.
    const Case cases[] = {
        // The 2 in pipe's installed row gives 1 in. for the nominal 1.
        {"two fixed layers under a varied one",
         HeatLossPerHour,
         HorizontalPipe,
         {{kSecondCover, "1"}, {kSecondCover, "1"}, {kPipeCover, ""}},
         {"1 in.", "1 in.", "Varied"}},
        {"interface temperatures: every thickness",
         InterfaceTemperatures,
         HorizontalPipe,
         {{kPipeCover, "1.5"}, {kSecondCover, "1"}, {kSecondCover, "0.5"}},
         {"1.5 in.", "1 in.", "0.5 in."}},
        {"duct wrap is installed at 75 %", HeatLossPerHour, VerticalFlat, {{kDuctWrap, "2"}}, {"1.5 in."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with a newly started window, so no layer, type or geometry carries over
        // from the one before.
        Start();
        SetType(c.type);
        SetGeometry(c.geometry);
        SetLayers(c.layers);
        // Messages raised while the inputs were being changed are dropped, so the check below
        // concerns the calculation alone.
        Messages().clear();
        Calculate();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        using Labels = platform::ControlArray<platform::Label>;
        // All five slots are visited, not just the used ones, because an unused slot must be
        // hidden. Slot 0 has its caption in Label4(60) and slot 4 in Label4(64).
        for (int slot = 0; slot < 5; ++slot) {
            const std::string thickness = Labels::ElementName("lblInsulationThickness", slot);
            const bool shown = slot < static_cast<int>(c.thicknesses.size());
            EXPECT_EQ(Shown(thickness), shown) << slot;
            EXPECT_EQ(Shown(Labels::ElementName("Label4", 60 + slot)), shown) << slot;
            if (shown) {
                EXPECT_EQ(Caption(thickness), c.thicknesses[slot]) << slot;
            }
        }
    }
}

// Checks what depends on the page rather than on the numbers: the title, whether the fuel or the
// goal summary is shown, and which audit controls are enabled.
TEST_F(CalculationTest, TitleFuelSummaryAndAuditControlsByPage) {
    struct Case {
        const char* name;
        int16_t category;
        int16_t menuItem;
        int type;
        // Whether an audit file has been chosen before the run. This alone decides if results can
        // be appended, while browsing depends on the page.
        bool auditPath;
        const char* title;
        const char* heatContent;  // nullptr: fuel summary hidden
        bool browseEnabled;
    };
    // The last case selects heat flow limitation, yet the energy loss page reports heat loss per
    // year: there the page overrides the chosen type. Heat content is compared to the letter, and
    // the cost page puts a space before the unit where the pollutant page does not.
    const Case cases[] = {
        {"cost of energy", 0, 2, PersonnelProtection, false, "Cost of Energy", "1000 Btu per cubic foot", true},
        {"pollutant reduction", 1, 0, PersonnelProtection, false, "Pollutant Reduction", "1000Btu per cubic foot",
         true},
        {"thickness page with an audit file chosen", 0, 0, HeatLossPerYear, true, "Heat Loss Per Year Report", nullptr,
         false},
        {"energy loss or gain", 0, 1, HeatFlowLimitation, false, "Heat Loss Per Year Report", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        SetType(c.type);
        Open(c.category, c.menuItem);
        // Only the path is set; no file is created here. The case that follows expects the append
        // button disabled again, so the path must not outlast the next Start.
        if (c.auditPath) App().AuditPath = mFolder.filePath("Audit.aud").toStdString();
        SetText("txtHoursPerYear", "8000");
        Calculate();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(Caption("fraReport"), c.title);
        EXPECT_EQ(Shown("lblFuelName"), c.heatContent != nullptr);
        // The goal summary and the fuel summary exclude each other, so one is shown exactly when
        // the other is not.
        EXPECT_EQ(Shown("lblCondensationControlThickness"), c.heatContent == nullptr);
        // Heat Loss Per Year shows the hours beside the condensation summary.
        EXPECT_TRUE(Shown("lblHoursPerYear(3)"));
        EXPECT_EQ(Caption("lblHoursPerYear(3)"), "8000");
        if (c.heatContent) {
            EXPECT_EQ(Caption("lblFuelName"), "Natural Gas");
            EXPECT_EQ(Caption("lblReportHeatContent"), c.heatContent);
            EXPECT_EQ(Caption("lblReportFuelCost"), "5.00 $ per 1000 cubic feet (Mcf)");
            EXPECT_EQ(Caption("lblReportEfficiency"), "80%");
        } else {
            // The service is hot, 350 °F against 75 °F, so the condensation test names no
            // thickness.
            EXPECT_EQ(Caption("lblCondensationControlThickness"), "N/A");
        }
        EXPECT_EQ(Find<QWidget>("cmdAuditBrowse")->isEnabled(), c.browseEnabled);
        EXPECT_EQ(Find<QWidget>("lblAuditPath")->isEnabled(), c.browseEnabled);
        EXPECT_EQ(Find<QWidget>("cmdAppendToAudit")->isEnabled(), c.auditPath);
    }
}

TEST_F(CalculationTest, SiEchoAndTubeSize) {
    Start();
    // The units are switched before the boxes are filled, so the numbers that follow are read as
    // °C, m/s and mm. 176.66667 °C is 350 °F and 38.1 mm is 1.5 in.
    mWindow->UnitsChange("SI");
    SetText("txtProcessTemp", "176.66667");
    SetText("txtWindSpeed", "2");
    SetLayers({{kPipeCover, "38.1"}});
    Calculate();
    // The 2 in pipe is listed as 50 in the library's US-Metric column, and that nominal figure is
    // shown, not 2 × 25.4.
    EXPECT_EQ(Caption("lblPipeSize(1)"), "50 mm");
    EXPECT_EQ(Caption("lblProcessTemp(2)"), "176.7 °C");
    EXPECT_EQ(Caption("lblWindSpeed(2)"), "2.0 m/s");
    EXPECT_EQ(Caption("lblInsulationThickness(0)"), "38.1 mm");

    Open(0, 0);
    SetGeometry(HorizontalTube);
    Input().cboPipeSize->SetListIndex(0);
    Calculate();
    EXPECT_EQ(Caption("Label4(2)"), "Nominal Tube Size:");
    // The library gives its tube a US size only, so inches are expected here although the page was
    // switched to SI.
    EXPECT_EQ(Caption("lblPipeSize(1)"), "2 in.");

    // A flat surface leaves the size and its caption as they were.
    Open(0, 0);
    SetGeometry(VerticalFlat);
    Calculate();
    EXPECT_EQ(Caption("lblPipeSize(1)"), "2 in.");
}

TEST_F(CalculationTest, CondensationControlEchoesTheHumidity) {
    Start();
    SetType(CondensationControl);
    // Makes the dew point the entered value, which leaves the relative humidity to be worked out
    // by the program.
    Input().optDewPoint->SetValue(true);
    SetText("txtDewPoint", "55");
    Calculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Caption("lblDewPoint(2)"), "55.0 °F");
    const std::string humidity = Caption("lblRelativeHumidity(2)");
    // Guards the substr call below: on a text shorter than two characters, size minus 2 would wrap
    // round to a huge position and throw. Three characters are at least one digit and the " %"
    // ending. The humidity figure itself is not compared.
    ASSERT_GE(humidity.size(), 3u);
    EXPECT_EQ(humidity.substr(humidity.size() - 2), " %");
    EXPECT_EQ(Caption("fraReport"), "Condensation Control Report");
    // The bare pipe at 349.6 °F is far above the dew point; the service is hot.
    EXPECT_EQ(GreyRows(Grid()), std::vector<int>{1});
    EXPECT_EQ(Caption("lblCondensationControlThickness"), "N/A");
}

}  // namespace lagwell::test

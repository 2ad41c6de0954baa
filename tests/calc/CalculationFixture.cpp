/*
 * Writes a small materials library and an empty job, then drives the main window through its
 * widgets so that tests can run whole calculations and read back what is displayed. A test calls
 * Start first, changes the type, geometry, layers or text boxes, calls Calculate, and then reads
 * the outcome through Cells, Caption and Shown. The setters work on the input page's controls by
 * list position or control name, and the readers return displayed text, so units and rounding are
 * part of what gets compared. The helpers share one window and one message list, and those that
 * touch the window rely on Start having opened it.
 */
#include "tests/calc/CalculationFixture.h"

#include <QAction>

#include "app/CApplication.h"
#include "calc/ResultsPage.h"
#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/Settings.h"

namespace lagwell::test {

namespace {

// The pipe list holds the 1 in size first, so that a size taken by list
// position instead of ID is the wrong one. Only the 2 in pipe's nominal 1 in
// has an installed-thickness row; a 9 in row puts each size on the list.
constexpr const char* kLibrary = R"xml(<Configuration>
  <HeaderText><Item ID="500">Calculation Results</Item></HeaderText>
  <SurfaceGeometries>
    <Item ID="1" Name="Horizontal Pipe"/>
    <Item ID="2" Name="Vertical Pipe"/>
    <Item ID="3" Name="Horizontal Tube"/>
    <Item ID="4" Name="Vertical Tube"/>
    <Item ID="5" Name="Vertical Flat Surface"/>
    <Item ID="6" Name="Top"/>
    <Item ID="7" Name="Bottom"/>
    <Item ID="8" Name="Horizontal Rectangular Duct"/>
    <Item ID="9" Name="Vertical Rectangular Duct"/>
    <Item ID="10" Name="Horizontal Tank Wall"/>
    <Item ID="11" Name="Vertical Tank Wall"/>
  </SurfaceGeometries>
  <ReportingUnits>
    <Item ID="1" Name="Pipe (NPS)" DefaultBaseMetalID="1" DefaultInsulationThickness="1" DefaultInsulationThicknessSI="25" Pipe="True" PipeLabel="NPS Pipe Size:" DefaultSize="2" DefaultSizeSI="50"/>
  </ReportingUnits>
  <Insulations>
    <Insulation ID="1" Active="True" Name="Test Pipe Cover" CreatedBy="System" InsulationType="1" MaxTemp="1200" MinTemp="-300" A="0.25" B="0.0004" C="0"/>
    <Insulation ID="2" Active="True" Name="Second Cover" CreatedBy="System" InsulationType="2" MaxTemp="1200" MinTemp="-300" A="0.3" B="0" C="0"/>
    <Insulation ID="3" Active="True" Name="Test Duct Wrap" CreatedBy="System" InsulationType="1" MaxTemp="1200" MinTemp="-300" A="0.25" B="0.0004" C="0"/>
    <Insulation ID="4" Active="True" Name="No Conductivity" CreatedBy="System" InsulationType="5" MaxTemp="1200" MinTemp="-300" A="0" B="0" C="0"/>
  </Insulations>
  <BaseMetals>
    <BaseMetal ID="1" Active="True" Name="Carbon Steel" CreatedBy="System" Emittance="0.8"/>
  </BaseMetals>
  <JacketMaterials>
    <JacketMaterial ID="1" Active="True" Name="Aluminum" CreatedBy="System" Emittance="0.1"/>
  </JacketMaterials>
  <Fuels>
    <Fuel ID="1" Active="True" Name="Natural Gas" CreatedBy="System" Cost="5" CostUnits="$ per 1000 cubic feet (Mcf)" BTU="1000" BTUUnits="Btu per cubic foot" ConversionEfficiency="80" ConversionEfficiencyChange="False" UnitCostFactor="0.001">
      <Pollutant ID="1" Name="CO2" Amount="116.98"/>
      <Pollutant ID="2" Name="NOx" Amount="0.098"/>
    </Fuel>
    <Fuel ID="2" Active="True" Name="No. 2 Fuel Oil" CreatedBy="System" Cost="3" CostUnits="$ per gallon" BTU="138690" BTUUnits="Btu per gallon" ConversionEfficiency="82" ConversionEfficiencyChange="False" UnitCostFactor="1">
      <Pollutant ID="1" Name="CO2" Amount="163.05"/>
    </Fuel>
    <Fuel ID="3" Active="True" Name="No. 6 Fuel Oil" CreatedBy="System" Cost="2.3" CostUnits="$ per gallon" BTU="149690" BTUUnits="Btu per gallon" ConversionEfficiency="84" ConversionEfficiencyChange="False" UnitCostFactor="1"/>
    <Fuel ID="4" Active="True" Name="Coal" CreatedBy="System" Cost="150" CostUnits="$ per short ton (2000 lb)" BTU="12500" BTUUnits="Btu per pound" ConversionEfficiency="78" ConversionEfficiencyChange="False" UnitCostFactor="0.0005"/>
    <Fuel ID="5" Active="True" Name="Electricity" CreatedBy="System" Cost="0.081" CostUnits="$ per kWh" BTU="3412" BTUUnits="Btu per kWh" ConversionEfficiency="100" ConversionEfficiencyChange="False" UnitCostFactor="1"/>
    <Fuel ID="6" Active="True" Name="Wood Chips" CreatedBy="User" Cost="0.02" CostUnits="$ per pound" BTU="5000" BTUUnits="Btu per pound" ConversionEfficiency="70" ConversionEfficiencyChange="False" UnitCostFactor="1"/>
  </Fuels>
  <PipeSizes>
    <Item ID="2" US-NPS="1" US-Metric="25" European="33.7" ActualPipeSizeInches="1.315" ActualPipeSizemm="33.4" WallThicknessInches="0.133" WallThicknessmm="3.38">
      <Item NominalThickness="9" ActualThickness="9" OD="19.315" InsulationType="1"/>
    </Item>
    <Item ID="1" US-NPS="2" US-Metric="50" European="60.3" ActualPipeSizeInches="2.375" ActualPipeSizemm="60.3" WallThicknessInches="0.154" WallThicknessmm="3.91">
      <Item NominalThickness="9" ActualThickness="9" OD="20.375" InsulationType="1"/>
      <Item NominalThickness="1" ActualThickness="1" OD="4.375" InsulationType="1"/>
    </Item>
  </PipeSizes>
  <TubeSizes>
    <Item ID="1" US-NTS="2" ActualTubeSizeInches="2.375" WallThicknessInches="0.154">
      <Item NominalThickness="9" ActualThickness="9" OD="20.375" InsulationType="1"/>
    </Item>
  </TubeSizes>
  <NominalInsulationThicknesses>
    <Item US="1.5" USMetric="40" European="40" EuropeanFlat="40"/>
    <Item US="2" USMetric="50" European="50" EuropeanFlat="50"/>
    <Item US="0" USMetric="0" European="0" EuropeanFlat="0"/>
    <Item US="3" USMetric="75" European="75" EuropeanFlat="75"/>
  </NominalInsulationThicknesses>
  <ProductivityFactors><Item Region="U.S. Average" Factor="100"/></ProductivityFactors>
</Configuration>
)xml";

}  // namespace

// An empty default job: start-up keeps the pages' own starting values.
CalculationTest::CalculationTest() {
    // The window is opened later, in Start, so both the library and the job are in place before
    // anything reads them.
    WriteLibrary(kLibrary);
    WriteDefaultJob("<Job Version=\"4\"/>");
}

CalculationTest::~CalculationTest() = default;

// Tests call this once per case inside a loop, so messages left by an earlier case are dropped
// before the window opens. The assertions here end only this function, not the test that called
// it.
void CalculationTest::Start() {
    Messages().clear();
    StartWindow();
    Open(0, 0);
    SetLayers({{kPipeCover, "1.5"}});
    SetText("txtProcessTemp", "350");
    SetText("txtAmbientTemp", "75");
    SetText("txtWindSpeed", "0");
    // The 2 in pipe comes second in the library's list, after the 1 in one. If the default size
    // were taken by position, every expected number built on the 2 in pipe would be wrong, so the
    // selection is checked before a test goes on.
    ASSERT_EQ(Input().cboPipeSize->Text(), "2");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
}

// Menu item 0 stands for the page that the category click itself shows, so UpdateMenu is called
// for the other items only.
void CalculationTest::Open(int16_t category, int16_t menuItem) {
    mWindow->imgCategoryButtons_Click(category);
    if (menuItem != 0) mWindow->UpdateMenu(menuItem);
}

void CalculationTest::SetType(int position) { Input().cboInsulationThicknessCalculationType->SetListIndex(position); }
// The position is that of the entry in the library, counted from 0: VerticalFlat is 4 and picks
// the fifth surface geometry. Reordering the library's entries means reordering the enums in the
// header too.
void CalculationTest::SetGeometry(int position) { Input().cboSurfaceGeometries->SetListIndex(position); }
void CalculationTest::SetFuel(int position) { Input().cboFuelType->SetListIndex(position); }

// Fills the layer grid from the inside out: row 0 is left alone, row 1 is the base metal, the
// layers start at row 2 and the jacket takes the last row. One layer therefore needs 1 + 3 = 4
// rows, with the layer in row 2 and the jacket in row 3.
void CalculationTest::SetLayers(const std::vector<Layer>& layers) {
    platform::Grid& grid = *Input().flxInsulationLayers;
    const int rows = static_cast<int>(layers.size()) + 3;
    grid.SetRows(rows);
    grid.SetTextMatrix(1, 1, "Base Metal");
    grid.SetTextMatrix(1, 2, Input().cboBaseMetals->Text());
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        const int r = i + 2;
        grid.SetTextMatrix(r, 0, std::to_string(i + 1));
        grid.SetTextMatrix(r, 1, "Insulation");
        grid.SetTextMatrix(r, 2, layers[i].Material);
        // An empty thickness marks the layer whose thickness the calculation varies; a layer with
        // a given thickness is fixed.
        grid.SetTextMatrix(r, 3, layers[i].Thickness.empty() ? "Vary" : "Fix");
        grid.SetTextMatrix(r, 4, layers[i].Thickness);
    }
    // When the list gets shorter, the jacket lands on a row that held a layer before. Going from
    // three layers to one puts it in row 3, where layer 2 was, so the number, the Fix or Vary mark
    // and the thickness have to be blanked.
    grid.SetTextMatrix(rows - 1, 0, "");
    grid.SetTextMatrix(rows - 1, 1, "Jacket Material");
    grid.SetTextMatrix(rows - 1, 2, Input().cboJacketMaterials->Text());
    grid.SetTextMatrix(rows - 1, 3, "");
    grid.SetTextMatrix(rows - 1, 4, "");
}

void CalculationTest::SetText(const std::string& box, const std::string& text) {
    auto* control = Find<platform::TextBox>(box);
    // Leaves before the null pointer is used, and names the box that was not found.
    ASSERT_NE(control, nullptr) << box;
    control->SetText(text);
}

void CalculationTest::Calculate() {
    // Clicking a disabled Qt button does nothing, so without this check a test would go on to read
    // the results of an earlier run.
    ASSERT_TRUE(mWindow->cmdShowReport->isEnabled());
    mWindow->cmdShowReport->click();
}

void CalculationTest::FileCalculate() {
    // A disabled action ignores trigger just as a disabled button ignores a click.
    ASSERT_TRUE(mWindow->mnuFileCalculate->isEnabled());
    mWindow->mnuFileCalculate->trigger();
}

// Copies the results grid as text, rows outside and columns inside. The header is row 0 of the
// copy, so indexes match those of the grid.
std::vector<std::vector<std::string>> CalculationTest::Cells() const {
    const platform::Grid& grid = Grid();
    std::vector<std::vector<std::string>> cells(static_cast<size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) cells[static_cast<size_t>(r)].push_back(grid.TextMatrix(r, c));
    return cells;
}

// Looks for a label first and then for a frame, because the report title sits on a frame. An
// unknown name records a failure and yields an empty text, so the test carries on.
std::string CalculationTest::Caption(const std::string& name) const {
    if (auto* label = Find<platform::Label>(name)) return label->Caption();
    if (auto* frame = Find<platform::Frame>(name)) return frame->Caption();
    ADD_FAILURE() << "no label " << name;
    return {};
}

bool CalculationTest::Shown(const std::string& name) const {
    auto* control = Find<QWidget>(name);
    EXPECT_NE(control, nullptr) << name;
    // isHidden looks at the control's own state, where isVisible would also be false whenever a
    // parent is not on screen.
    return control && !control->isHidden();
}

// List positions count from 0 and the fuel collection from 1, so Gas at position 0 is item 1.
CFuel& CalculationTest::LibraryFuel(int position) { return *App().Fuels->Item(position + 1); }
platform::Grid& CalculationTest::Grid() const { return *mWindow->mResultsPage->flxResults; }

}  // namespace lagwell::test

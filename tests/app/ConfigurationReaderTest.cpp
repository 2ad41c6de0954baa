/*
 * Writes small XML libraries into a temporary folder, loads each with
 * CApplication::LoadConfigurationFile, and checks the returned message and the collections the
 * application then holds. An empty message means success; a failed load returns one fixed text and
 * leaves ConfigurationLoaded false. The first tests cover what a good file yields: attribute
 * mapping, number and Boolean forms, and the header text table addressed by the digits of an ID.
 * The later ones feed faulty files and check two things together: how much had been read when the
 * fault was met, and that a following SaveConfigurationFile leaves the bytes on disk alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestFiles.h"
#include "app/CApplication.h"
#include "model/EngineError.h"

namespace lagwell {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Compared character for character with what the load returns, so the spelling here has to stay in
// step with the program's text. The same message stands for a missing, malformed or refused file.
constexpr const char* kMessage = "An error occured while loading material data.";

// Keeps the application next to the message, because after a failed load the tests still look at
// what it holds and call its save.
struct Loaded {
    std::unique_ptr<CApplication> app = std::make_unique<CApplication>();
    std::string message;
};

// Leaves the written file in the folder after loading, so a test can save to the same path and
// compare the bytes with the text it passed in. The folder belongs to the caller and has to
// outlive those later steps.
Loaded LoadText(const TempFolder& folder, const std::string& text) {
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, text);
    Loaded l;
    l.message = l.app->LoadConfigurationFile(file);
    return l;
}

// Adds the root element as plain text without checking the body. A body that ends inside an open
// tag therefore swallows the closing root tag, which is how some of the broken files below are
// made.
std::string Wrap(const std::string& body) { return "<Configuration>\n" + body + "\n</Configuration>\n"; }

// Covers one entry of the common sections, with nested points, pollutants and thickness rows, and
// shows that sections missing from the file leave empty collections and not null ones.
TEST(ConfigurationReader, ReadsTheMinimalExampleFile) {
    TempFolder folder;
    // The text starts with spaces before the root element and has no XML declaration, and its
    // attributes are in single quotes; the load has to accept all of this.
    const auto l = LoadText(folder, R"(    <Configuration>
      <HeaderText>
        <Item ID='0'>Thickness for a process line</Item>
        <Item ID='500'>Calculation results</Item>
      </HeaderText>
      <SurfaceGeometries>
        <Item ID='1' Name='Horizontal Pipe'/>
      </SurfaceGeometries>
      <Insulations>
        <Insulation ID='1' Active='True' Name='Sample Board' CreatedBy='System' InsulationType='1' MaxTemp='450' MinTemp='0' A='0.22' B='0.0004' C='0'/>
        <Insulation ID='2' Active='True' Name='Sample Wrap' CreatedBy='User' InsulationType='5' MaxTemp='250' MinTemp='-20' A='0' B='0' C='0'>
          <TemperaturePoint Row='1' Temperature='75' Conductivity='0.25'/>
          <TemperaturePoint Row='2' Temperature='200' Conductivity='0.31'/>
        </Insulation>
      </Insulations>
      <Fuels>
        <Fuel ID='1' Active='True' Name='Sample Gas' CreatedBy='System' Cost='8.5' CostUnits='$ per unit' BTU='1000000' BTUUnits='Btu per unit' ConversionEfficiency='80' ConversionEfficiencyChange='False' UnitCostFactor='1'>
          <Pollutant ID='1' Name='CO2' Amount='117'/>
        </Fuel>
      </Fuels>
      <PipeSizes>
        <Item ID='1' US-NPS='1' US-Metric='25' ActualPipeSizeInches='1.3' WallThicknessInches='0.13'>
          <Item NominalThickness='1' ActualThickness='1.1' OD='3.5' InsulationType='1'/>
        </Item>
      </PipeSizes>
    </Configuration>
)");
    const CApplication& app = *l.app;
    EXPECT_EQ(l.message, "");
    EXPECT_TRUE(app.ConfigurationLoaded());

    // Item counts from 1, so Item(2) is the last of two. The count is checked with ASSERT because
    // the lines after it dereference the items.
    ASSERT_EQ(app.Insulations->Count(), 2);
    const auto& board = *app.Insulations->Item(1);
    EXPECT_EQ(board.ID, 1);
    EXPECT_TRUE(board.Active);
    EXPECT_EQ(board.Name, "Sample Board");
    EXPECT_EQ(board.CreatedBy, "System");
    EXPECT_EQ(board.InsulationType, 1);
    EXPECT_EQ(board.MaxTemp, 450.0f);
    // The members are compared as single-precision values, hence the f suffix: 0.22 as a double
    // differs from 0.22f, and the comparison allows no tolerance.
    EXPECT_EQ(board.A, 0.22f);
    EXPECT_EQ(board.B, 0.0004f);
    EXPECT_EQ(board.TemperaturePoints.Count(), 0);
    const auto& wrap = *app.Insulations->Item(2);
    EXPECT_EQ(wrap.MinTemp, -20.0f);
    ASSERT_EQ(wrap.TemperaturePoints.Count(), 2);
    EXPECT_EQ(wrap.TemperaturePoints.Item(2)->Row, 2);
    EXPECT_EQ(wrap.TemperaturePoints.Item(2)->Temperature, 200.0f);
    EXPECT_EQ(wrap.TemperaturePoints.Item(2)->Conductivity, 0.31f);

    ASSERT_EQ(app.SurfaceGeometries->Count(), 1);
    EXPECT_EQ(app.SurfaceGeometries->Item(1)->Name, "Horizontal Pipe");
    ASSERT_EQ(app.Fuels->Count(), 1);
    const auto& gas = *app.Fuels->Item(1);
    EXPECT_EQ(gas.Cost, 8.5f);
    EXPECT_EQ(gas.CostUnits, "$ per unit");
    EXPECT_EQ(gas.BTU, 1000000.0f);
    EXPECT_EQ(gas.UnitCostFactor, 1.0f);
    ASSERT_EQ(gas.Pollutants.Count(), 1);
    EXPECT_EQ(gas.Pollutants.Item(1)->Name, "CO2");
    EXPECT_EQ(gas.Pollutants.Item(1)->Amount, 117.0f);
    ASSERT_EQ(app.Pipes->Count(), 1);
    const auto& pipe = *app.Pipes->Item(1);
    // The hyphenated attributes US-NPS and US-Metric fill members whose names have no hyphen.
    EXPECT_EQ(pipe.USNPS, 1.0f);
    EXPECT_EQ(pipe.USMetric, 25.0f);
    EXPECT_EQ(pipe.ActualPipeSizeInches, 1.3f);
    ASSERT_EQ(pipe.InsulationThicknesses.Count(), 1);
    EXPECT_EQ(pipe.InsulationThicknesses.Item(1)->OD, 3.5f);

    // None of these six sections is in the file, so each collection must exist with no entries.
    EXPECT_EQ(app.BaseMetals->Count(), 0);
    EXPECT_EQ(app.JacketMaterials->Count(), 0);
    EXPECT_EQ(app.ReportingUnits->Count(), 0);
    EXPECT_EQ(app.Tubes->Count(), 0);
    EXPECT_EQ(app.NominalThicknesses->Count(), 0);
    EXPECT_EQ(app.ProductivityFactors->Count(), 0);
    // The digits of an ID address the table: 0 is category 0, menu item 0, selection 0, and 500 is
    // category 5 with the other two at 0. The two-argument call reaches the same cell as a
    // selection of 0. A cell that the file never filled, such as (1, 0), reads as an empty string
    // and is not an error.
    EXPECT_EQ(app.HeaderText(0, 0, 0), "Thickness for a process line");
    EXPECT_EQ(app.HeaderText(5, 0), "Calculation results");
    EXPECT_EQ(app.HeaderText(1, 0), "");
}

// Sets the attributes to distinct values where it can, so that two swapped members would show. The
// file also holds things the reader must pass over without failing: an unknown section, an unknown
// Colour attribute, and a CreatedBy on a pollutant.
TEST(ConfigurationReader, MapsEveryAttributeOfEverySection) {
    TempFolder folder;
    const auto l = LoadText(folder, Wrap(R"(
  <Unknown><Item ID="99"/></Unknown>
  <ReportingUnits>
    <Item ID="1" Name="Pipe" DefaultBaseMetalID="2" DefaultInsulationThickness="1.5" DefaultInsulationThicknessSI="40" Pipe="True" PipeLabel="NPS Pipe Size:" DefaultSize="2" DefaultSizeSI="50" Colour="red"/>
  </ReportingUnits>
  <BaseMetals><BaseMetal ID="1" Active="True" Name="Steel" CreatedBy="System" Emittance="0.8"/></BaseMetals>
  <JacketMaterials><JacketMaterial ID="3" Active="False" Name="Aluminium" CreatedBy="User" Emittance="0.04"/></JacketMaterials>
  <Fuels>
    <Fuel ID="2" Name="Oil" ConversionEfficiencyChange="True">
      <Pollutant ID="1" Name="CO2" CreatedBy="User" Amount="163.05"/>
      <Pollutant ID="2" Name="NOx" Amount="0.1429"/>
      <Pollutant ID="3" Name="CE" Amount="44.47"/>
    </Fuel>
  </Fuels>
  <PipeSizes>
    <Item ID="4" US-NPS="0.5" US-Metric="15" European="21.3" ActualPipeSizeInches="0.84" ActualPipeSizemm="21.3" WallThicknessInches="0.109" WallThicknessmm="2.77">
      <Item NominalThickness="0.5" ActualThickness="0.53" OD="1.9" InsulationType="1"/>
      <Row NominalThickness="1" ActualThickness="1.02" OD="2.88" InsulationType="2.0"/>
      <Item NominalThickness="1.5" ActualThickness="1.5" OD="3.84" InsulationType="1.5"/>
    </Item>
  </PipeSizes>
  <TubeSizes><Item ID="1" US-NTS="0.5" ActualTubeSizeInches="0.625" WallThicknessInches="0.04"><Item NominalThickness="1" ActualThickness="1" OD="2.625" InsulationType="2"/></Item></TubeSizes>
  <NominalInsulationThicknesses><Item US="0.375" USMetric="10" European="9" EuropeanFlat="8"/></NominalInsulationThicknesses>
  <ProductivityFactors><Item Region="Alabama" Factor="84.5"/></ProductivityFactors>
  <BaseMetals><BaseMetal ID="2" Name="Stainless"/></BaseMetals>)"));
    const CApplication& app = *l.app;
    ASSERT_EQ(l.message, "");

    ASSERT_EQ(app.ReportingUnits->Count(), 1);
    const auto& unit = *app.ReportingUnits->Item(1);
    EXPECT_EQ(unit.ID, 1);
    EXPECT_EQ(unit.Name, "Pipe");
    EXPECT_EQ(unit.DefaultBaseMetalID, 2);
    EXPECT_EQ(unit.DefaultInsulationThickness, 1.5f);
    EXPECT_EQ(unit.DefaultInsulationThicknessSI, 40.0f);
    // The attribute is called Pipe in the file and IsPipe in the object.
    EXPECT_TRUE(unit.IsPipe);
    EXPECT_EQ(unit.PipeLabel, "NPS Pipe Size:");
    EXPECT_EQ(unit.DefaultSize, 2.0f);
    EXPECT_EQ(unit.DefaultSizeSI, 50.0f);

    // A section that occurs twice accumulates.
    ASSERT_EQ(app.BaseMetals->Count(), 2);
    EXPECT_EQ(app.BaseMetals->Item(1)->Emittance, 0.8f);
    EXPECT_EQ(app.BaseMetals->Item(2)->Name, "Stainless");
    // The second BaseMetal has just an ID and a name: a missing Active reads as false and a
    // missing CreatedBy as empty text, and neither stops the load.
    EXPECT_FALSE(app.BaseMetals->Item(2)->Active);
    EXPECT_EQ(app.BaseMetals->Item(2)->CreatedBy, "");
    const auto& jacket = *app.JacketMaterials->Item(1);
    EXPECT_EQ(jacket.ID, 3);
    EXPECT_FALSE(jacket.Active);
    EXPECT_EQ(jacket.CreatedBy, "User");
    EXPECT_EQ(jacket.Emittance, 0.04f);

    const auto& oil = *app.Fuels->Item(1);
    EXPECT_TRUE(oil.ConversionEfficiencyChange);
    EXPECT_EQ(oil.Cost, 0.0f);
    ASSERT_EQ(oil.Pollutants.Count(), 3);
    // The file gives this pollutant CreatedBy="User", but the reader does not take that attribute
    // from pollutants, so the member stays empty.
    EXPECT_EQ(oil.Pollutants.Item(1)->CreatedBy, "");
    EXPECT_EQ(oil.Pollutants.Item(2)->Name, "NOx");
    EXPECT_EQ(oil.Pollutants.Item(3)->Amount, 44.47f);

    const auto& pipe = *app.Pipes->Item(1);
    EXPECT_EQ(pipe.ID, 4);
    EXPECT_EQ(pipe.USNPS, 0.5f);
    EXPECT_EQ(pipe.USMetric, 15.0f);
    EXPECT_EQ(pipe.European, 21.3f);
    EXPECT_EQ(pipe.ActualPipeSizeInches, 0.84f);
    EXPECT_EQ(pipe.ActualPipeSizemm, 21.3f);
    EXPECT_EQ(pipe.WallThicknessInches, 0.109f);
    EXPECT_EQ(pipe.WallThicknessmm, 2.77f);
    ASSERT_EQ(pipe.InsulationThicknesses.Count(), 3);
    EXPECT_EQ(pipe.InsulationThicknesses.Item(1)->ActualThickness, 0.53f);
    // The second row element is named Row and not Item. It is still read, in its place between the
    // other two, so the rows do not depend on that element name.
    EXPECT_EQ(pipe.InsulationThicknesses.Item(2)->NominalThickness, 1.0f);
    // "2.0" is accepted for a whole number; a fraction is rounded and not refused, as the next row
    // shows.
    EXPECT_EQ(pipe.InsulationThicknesses.Item(2)->InsulationType, 2);
    EXPECT_EQ(pipe.InsulationThicknesses.Item(3)->InsulationType, 2);  // 1.5, half to even

    const auto& tube = *app.Tubes->Item(1);
    EXPECT_EQ(tube.USNTS, 0.5f);
    EXPECT_EQ(tube.ActualTubeSizeInches, 0.625f);
    EXPECT_EQ(tube.WallThicknessInches, 0.04f);
    EXPECT_EQ(tube.InsulationThicknesses.Item(1)->OD, 2.625f);

    // This entry has no ID attribute in the file; its four measures are all that is read here.
    const auto& nominal = *app.NominalThicknesses->Item(1);
    EXPECT_EQ(nominal.US, 0.375f);
    EXPECT_EQ(nominal.USMetric, 10.0f);
    EXPECT_EQ(nominal.European, 9.0f);
    EXPECT_EQ(nominal.EuropeanFlat, 8.0f);
    EXPECT_EQ(app.ProductivityFactors->Item(1)->Region, "Alabama");
    EXPECT_EQ(app.ProductivityFactors->Item(1)->Factor, 84.5f);
}

// Whole numbers with a fraction go to the nearest even number at a half: 2.5 gives 2, 3.5 gives 4
// and -2.5 gives -2. Booleans are of two kinds. Active accepts "true", "True", "1" and "0" and
// makes the load fail on other words such as "yes", while Pipe and ConversionEfficiencyChange are
// true for "True" and quietly false for the other spellings tried here.
TEST(ConfigurationReader, AttributeKindsInTheFile) {
    TempFolder folder;
    const auto l = LoadText(folder, Wrap(R"(
  <Insulations>
    <Insulation ID="2.5" Active="true" Name="  spaced  &amp; kept  " CreatedBy="User"/>
    <Insulation ID="3.5" Active="1" MaxTemp="1.5E+03"/>
    <Insulation ID="-2.5" Active="0"/>
    <Insulation ID="7"/>
  </Insulations>
  <ReportingUnits><Item Pipe="true"/><Item Pipe="True"/><Item Pipe="1"/></ReportingUnits>
  <Fuels><Fuel ConversionEfficiencyChange="yes"/></Fuels>)"));
    const CApplication& app = *l.app;
    ASSERT_EQ(l.message, "");
    ASSERT_EQ(app.Insulations->Count(), 4);
    EXPECT_EQ(app.Insulations->Item(1)->ID, 2);
    EXPECT_TRUE(app.Insulations->Item(1)->Active);
    // Spaces inside an attribute value survive at both ends and in the middle, and the entity is
    // decoded. Header texts differ: they are trimmed.
    EXPECT_EQ(app.Insulations->Item(1)->Name, "  spaced  & kept  ");
    EXPECT_EQ(app.Insulations->Item(2)->ID, 4);
    EXPECT_TRUE(app.Insulations->Item(2)->Active);
    // 1.5E+03 shows that exponent notation is a valid number in the file.
    EXPECT_EQ(app.Insulations->Item(2)->MaxTemp, 1500.0f);
    EXPECT_EQ(app.Insulations->Item(3)->ID, -2);
    EXPECT_FALSE(app.Insulations->Item(3)->Active);
    // No Active attribute: inactive, and not a failure.
    EXPECT_FALSE(app.Insulations->Item(4)->Active);
    // The same spelling "true" that makes an insulation active leaves IsPipe false, so the two
    // kinds of Boolean cannot share one parser.
    EXPECT_FALSE(app.ReportingUnits->Item(1)->IsPipe);
    EXPECT_TRUE(app.ReportingUnits->Item(2)->IsPipe);
    EXPECT_FALSE(app.ReportingUnits->Item(3)->IsPipe);
    EXPECT_FALSE(app.Fuels->Item(1)->ConversionEfficiencyChange);
}

// Each case gives the header sections and the cell where the text must land. ID 345 is cell (3, 4,
// 5), and 20 is (0, 2, 0) because missing leading digits count as 0. An item without an ID takes
// the last ID seen, starting from 0, and that memory runs on into a second HeaderText section. A
// later text for a cell replaces the earlier one.
TEST(ConfigurationReader, HeaderTextKeys) {
    const struct {
        const char* name;
        const char* body;
        int16_t category, menuItem, selection;
        const char* text;
    } cases[] = {
        {"three digits", "<HeaderText><Item ID='345'>Three four five</Item></HeaderText>", 3, 4, 5, "Three four five"},
        {"results page", "<HeaderText><Item ID='500'>Results</Item></HeaderText>", 5, 0, 0, "Results"},
        {"first item without ID", "<HeaderText><Item>Start</Item></HeaderText>", 0, 0, 0, "Start"},
        {"ID carries over", "<HeaderText><Item ID='300'>a</Item><Item>b</Item></HeaderText>", 3, 0, 0, "b"},
        {"second replaces first", "<HeaderText><Item ID='110'>a</Item><Item ID='110'>b</Item></HeaderText>", 1, 1, 0,
         "b"},
        {"carries across sections",
         "<HeaderText><Item ID='210'>a</Item></HeaderText><HeaderText><Item>b</Item></HeaderText>", 2, 1, 0, "b"},
        {"trimmed", "<HeaderText><Item ID='20'>\n   Cost of  Energy \t\n</Item></HeaderText>", 0, 2, 0,
         "Cost of  Energy"},
        {"descendant text", "<HeaderText><Item ID='10'>Energy <b>Loss</b> or Gain</Item></HeaderText>", 0, 1, 0,
         "Energy Loss or Gain"},
    };
    // A new application for each case keeps texts and the carried-over ID of one case out of the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto l = LoadText(folder, Wrap(c.body));
        EXPECT_EQ(l.message, "");
        EXPECT_EQ(l.app->HeaderText(c.category, c.menuItem, c.selection), c.text);
    }
}

// Pins the table's bounds: category and menu item run from 0 to 5 and selection from 0 to 10. Each
// row is one step outside in a single index, with the other two valid, so every bound is tested by
// itself.
TEST(ConfigurationReader, HeaderTextOutsideTheTableIsASubscriptError) {
    CApplication app;
    const struct {
        int16_t category, menuItem, selection;
    } outside[] = {{6, 0, 0}, {0, 6, 0}, {0, 0, 11}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    for (const auto& c : outside) {
        SCOPED_TRACE(testing::Message() << c.category << "," << c.menuItem << "," << c.selection);
        try {
            (void)app.HeaderText(c.category, c.menuItem, c.selection);
            // Reached when the call above returns normally; without it, a lookup that quietly gave
            // back a text would pass.
            ADD_FAILURE() << "no error";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Number, errSubscript);
        }
    }
    // The last cell on all three axes is still inside the table, and is empty since nothing was
    // loaded.
    EXPECT_EQ(app.HeaderText(5, 5, 10), "");
}

// What a broken file leaves: the message, the entries read before the fault,
// and no save afterwards.
TEST(ConfigurationReader, BrokenFilesShowTheMessageAndKeepWhatWasRead) {
    // Stands ahead of the fault in most cases. A count of 1 for it shows that the reader got past
    // this section; a count of 0 shows that the document was turned down before any entry was
    // read.
    const std::string geometries = "<SurfaceGeometries><Item ID='1' Name='Horizontal Pipe'/></SurfaceGeometries>";
    const std::string first = "<Insulation ID='1' Active='True' Name='First' CreatedBy='User' MaxTemp='450'/>";
    // The four numbers are the entries left of each kind. Text that does not parse leaves 0
    // everywhere, since parsing comes before reading. Otherwise reading stops at the fault, and
    // the entry being built is dropped whole: with a bad Row in the second insulation's point the
    // count stays 1, and with a bad second row in a pipe it is 0. On the ranges: 1E+39 is above
    // the largest single, about 3.4E+38, and 3000000000 is above 2147483647. Header 600 means
    // category 6 and 67 means menu item 6, both outside the table.
    const struct {
        const char* name;
        std::string text;
        int geometries, insulations, fuels, pipes;
    } cases[] = {
        {"not well-formed", Wrap(geometries + "<Insulations>" + first + "<Insulation ID='2'"), 0, 0, 0, 0},
        {"mismatched tags", Wrap(geometries + "<Insulations>" + first + "</Insulation>"), 0, 0, 0, 0},
        {"empty file", "", 0, 0, 0, 0},
        {"no root element", "<!-- nothing here -->", 0, 0, 0, 0},
        {"comment between items",
         Wrap(geometries + "<Insulations>" + first + "<!-- x --><Insulation ID='2'/></Insulations>"), 1, 1, 0, 0},
        {"comment between sections", Wrap(geometries + "<!-- x --><Insulations>" + first + "</Insulations>"), 1, 0, 0,
         0},
        {"character data in a section",
         Wrap(geometries + "<Insulations>" + first + "stray<Insulation ID='2'/></Insulations>"), 1, 1, 0, 0},
        {"instruction among pollutants",
         Wrap(geometries + "<Fuels><Fuel ID='1'><Pollutant ID='1' Name='CO2' Amount='117'/><?pi x?></Fuel></Fuels>"), 1,
         0, 0, 0},
        {"mistyped Boolean",
         Wrap(geometries + "<Insulations>" + first + "<Insulation ID='2' Active='yes'/></Insulations>"), 1, 1, 0, 0},
        {"number that is not a number",
         Wrap(geometries + "<Insulations>" + first + "<Insulation ID='2' MaxTemp='abc'/></Insulations>"), 1, 1, 0, 0},
        {"empty number", Wrap(geometries + "<Insulations>" + first + "<Insulation ID='2' MinTemp=''/></Insulations>"),
         1, 1, 0, 0},
        {"decimal comma", Wrap(geometries + "<Fuels><Fuel ID='1' Cost='8,5'/></Fuels>"), 1, 0, 0, 0},
        {"number too large for a single", Wrap(geometries + "<Fuels><Fuel ID='1' BTU='1E+39'/></Fuels>"), 1, 0, 0, 0},
        {"whole out of range",
         Wrap(geometries + "<Insulations>" + first + "<Insulation ID='3000000000'/></Insulations>"), 1, 1, 0, 0},
        {"mistyped row",
         Wrap(geometries + "<PipeSizes><Item ID='1'><Item NominalThickness='1'/><Item InsulationType='x'/></Item>"
                           "</PipeSizes>"),
         1, 0, 0, 0},
        {"mistyped point",
         Wrap(geometries + "<Insulations>" + first +
              "<Insulation ID='2'><TemperaturePoint Row='one'/></Insulation></Insulations>"),
         1, 1, 0, 0},
        {"header 600",
         Wrap(geometries + "<HeaderText><Item ID='600'>x</Item></HeaderText><Insulations>" + first + "</Insulations>"),
         1, 0, 0, 0},
        {"header 67", Wrap(geometries + "<HeaderText><Item ID='67'>x</Item></HeaderText>"), 1, 0, 0, 0},
        {"header -5", Wrap(geometries + "<HeaderText><Item ID='-5'>x</Item></HeaderText>"), 1, 0, 0, 0},
        {"header ID not a number", Wrap(geometries + "<HeaderText><Item ID='x'>x</Item></HeaderText>"), 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto l = LoadText(folder, c.text);
        const CApplication& app = *l.app;
        EXPECT_EQ(l.message, kMessage);
        EXPECT_FALSE(app.ConfigurationLoaded());
        EXPECT_EQ(app.SurfaceGeometries->Count(), c.geometries);
        EXPECT_EQ(app.Insulations->Count(), c.insulations);
        EXPECT_EQ(app.Fuels->Count(), c.fuels);
        EXPECT_EQ(app.Pipes->Count(), c.pipes);
        // The first insulation can be looked at in just those cases where it was read before the
        // fault.
        if (c.insulations > 0) {
            EXPECT_EQ(app.Insulations->Item(1)->Name, "First");
        }
        // The user's entries of the file are not lost by writing back a
        // partial library.
        l.app->Insulations->Clear();
        // Where an insulation had been read, clearing the list gives the run a deletion to write.
        // Unchanged bytes then show that the failed load holds back the save, and not merely that
        // there was nothing to do.
        l.app->SaveConfigurationFile(folder / "TarvoConfig.xml");
        EXPECT_EQ(ReadFile(folder / "TarvoConfig.xml"), c.text);
    }
}

// A missing file gives the same message as a broken one, and the save that follows must not create
// a file from an empty application.
TEST(ConfigurationReader, MissingFileShowsTheMessage) {
    TempFolder folder;
    CApplication app;
    EXPECT_EQ(app.LoadConfigurationFile(folder / "TarvoConfig.xml"), kMessage);
    EXPECT_EQ(app.Insulations->Count(), 0);
    app.SaveConfigurationFile(folder / "TarvoConfig.xml");
    EXPECT_FALSE(std::filesystem::exists(folder / "TarvoConfig.xml"));
}

// Uses a data file from the source tree and does not save, so that file stays as it is. The path
// macro is joined to the literal after it and therefore has to be a string literal itself.
TEST(ConfigurationReader, DeclarationAndCommentBeforeTheRootAreSkipped) {
    CApplication app;
    EXPECT_EQ(app.LoadConfigurationFile(LAGWELL_TEST_DATA "/config_declaration.xml"), "");
    EXPECT_TRUE(app.ConfigurationLoaded());
    EXPECT_EQ(app.HeaderText(0, 0), "Insulation Thickness");
    ASSERT_EQ(app.Insulations->Count(), 2);
    EXPECT_EQ(app.Insulations->Item(2)->Name, "My Board");
    EXPECT_EQ(app.SurfaceGeometries->Count(), 1);
}

}  // namespace
}  // namespace lagwell

namespace lagwell {
namespace {

// Damaged files fail the load with its message and are never rewritten.
TEST(ConfigurationReader, DamagedFilesAreRefusedAndLeftAsTheyAre) {
    // Nests 44000 elements inside one header item and closes them all again, so the text is
    // well-formed and its depth alone is the reason for refusing it. A reader that recursed once
    // per level could run out of stack here.
    std::string deepHeader = "<HeaderText><Item ID='0'>";
    for (int i = 0; i < 44000; ++i) deepHeader += "<b>";
    for (int i = 0; i < 44000; ++i) deepHeader += "</b>";
    deepHeader += "</Item></HeaderText>";
    // The same idea at a far smaller depth: 70 levels below a pollutant of a user's entry are
    // already refused.
    std::string deepChild = "<Fuels><Fuel ID='1' CreatedBy='User'><Pollutant ID='1'>";
    for (int i = 0; i < 70; ++i) deepChild += "<p>";
    for (int i = 0; i < 70; ++i) deepChild += "</p>";
    deepChild += "</Pollutant></Fuel></Fuels>";
    // A repeated CreatedBy is tried in both orders, so neither taking the first value nor taking
    // the last would pass. The UTF-16 text needs its explicit length of 10 because it holds NUL
    // bytes, and a plain C string would end at the first of them.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"deep header item", Wrap(deepHeader)},
        {"deep child of a user entry", Wrap(deepChild)},
        {"CreatedBy System then User",
         Wrap("<Insulations><Insulation ID='1' CreatedBy='System' CreatedBy='User'/></Insulations>")},
        {"CreatedBy User then System",
         Wrap("<Insulations><Insulation ID='1' CreatedBy='User' CreatedBy='System'/></Insulations>")},
        // Only UTF-8 text of XML characters is XML; the parser alone takes these.
        {"a Latin-1 letter", Wrap("<Fuels><Fuel ID='2' Name='M\xFCller' CreatedBy='User'/></Fuels>")},
        {"a control character", Wrap("<Fuels><Fuel ID='2' Name='a&#1;b' CreatedBy='User'/></Fuels>")},
        {"NUL as a reference", Wrap("<Fuels><Fuel ID='2' Name='a&#0;b' CreatedBy='User'/></Fuels>")},
        {"an undefined entity", Wrap("<Fuels><Fuel ID='2' Name='&eacute;' CreatedBy='User'/></Fuels>")},
        {"UTF-16", std::string("\xFF\xFE<\0C\0/\0>\0", 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto l = LoadText(folder, c.text);
        EXPECT_EQ(l.message, kMessage);
        // Unlike the broken files above, these are turned down before a single entry is read.
        EXPECT_EQ(l.app->Insulations->Count() + l.app->Fuels->Count(), 0);
        // Nothing has changed since the refused load, so the save has no unsaved entries to report
        // and returns no message.
        EXPECT_EQ(l.app->SaveConfigurationFile(folder / "TarvoConfig.xml"), "");
        EXPECT_EQ(ReadFile(folder / "TarvoConfig.xml"), c.text);
    }
}

}  // namespace
}  // namespace lagwell

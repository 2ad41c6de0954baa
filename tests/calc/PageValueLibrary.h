/*
 * Gives a test a loaded application and a page value that passes the input checks, so that the
 * test only has to change the field it is about. The fixture writes the XML below to a temporary
 * file, loads it into app and deletes it before the test body runs. RunnableValue and Rows then
 * build inputs whose IDs and names are looked up in that library. The two sides must agree: an ID
 * or name changed in the XML has to be changed in the helpers and in the tests that use it.
 */
#pragma once
// A small library loaded without a window, and a page value that runs on it:
// a 2 in pipe (list item 2, ID 1), Personnel Protection, one fixed layer.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CApplication.h"
#include "app/InsulationPageValue.h"

namespace lagwell::test {

// Pipe list positions carry IDs, other lists library positions.
inline constexpr const char* kValueLibrary = R"xml(<Configuration>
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
  </SurfaceGeometries>
  <Insulations>
    <Insulation ID="1" Active="True" Name="Test Pipe Cover" CreatedBy="System" InsulationType="1" MaxTemp="1200" MinTemp="-300" A="0.25" B="0.0004" C="0"/>
    <Insulation ID="2" Active="True" Name="Test Duct Wrap" CreatedBy="System" InsulationType="1" MaxTemp="1200" MinTemp="-300" A="0.25" B="0.0004" C="0"/>
  </Insulations>
  <BaseMetals>
    <BaseMetal ID="1" Active="True" Name="Carbon Steel" CreatedBy="System" Emittance="0.8"/>
  </BaseMetals>
  <JacketMaterials>
    <JacketMaterial ID="1" Active="True" Name="Aluminum" CreatedBy="System" Emittance="0.1"/>
  </JacketMaterials>
  <Fuels>
    <Fuel ID="1" Active="True" Name="Natural Gas" CreatedBy="System" Cost="5" CostUnits="$ per 1000 cubic feet (Mcf)" BTU="1000" BTUUnits="Btu per cubic foot" ConversionEfficiency="80" ConversionEfficiencyChange="False" UnitCostFactor="0.001"/>
    <Fuel ID="2" Active="True" Name="No. 2 Fuel Oil" CreatedBy="System" Cost="3" CostUnits="$ per gallon" BTU="138690" BTUUnits="Btu per gallon" ConversionEfficiency="82" ConversionEfficiencyChange="False" UnitCostFactor="1"/>
  </Fuels>
  <PipeSizes>
    <Item ID="2" US-NPS="1" US-Metric="25" European="33.7" ActualPipeSizeInches="1.315" ActualPipeSizemm="33.4" WallThicknessInches="0.133" WallThicknessmm="3.38"/>
    <Item ID="1" US-NPS="2" US-Metric="50" European="60.3" ActualPipeSizeInches="2.375" ActualPipeSizemm="60.3" WallThicknessInches="0.154" WallThicknessmm="3.91"/>
  </PipeSizes>
  <TubeSizes>
    <Item ID="7" US-NTS="2" ActualTubeSizeInches="2.375" WallThicknessInches="0.154"/>
  </TubeSizes>
  <NominalInsulationThicknesses>
    <Item US="1.5" USMetric="40" European="40" EuropeanFlat="40"/>
    <Item US="2" USMetric="50" European="50" EuropeanFlat="50"/>
    <Item US="0" USMetric="0" European="0" EuropeanFlat="0"/>
    <Item US="3" USMetric="75" European="75" EuropeanFlat="75"/>
  </NominalInsulationThicknesses>
</Configuration>
)xml";

// Layer rows refer to insulation by name and not by ID, so these must match the Name attributes in
// the XML letter for letter.
inline constexpr const char* kPipeCover = "Test Pipe Cover";
inline constexpr const char* kDuctWrap = "Test Duct Wrap";

// The position counts from 0 and the item data is the ID: Choice(7, 8) is the eighth geometry, the
// horizontal duct with ID 8.
inline ListChoice Choice(int position, int32_t itemData, std::string text = {}) {
    return {position, itemData, std::move(text)};
}

// Insulation layers innermost first; an empty thickness is the varied layer.
inline LayerRows Rows(const std::vector<std::pair<std::string, std::string>>& layers) {
    // Row order is heading, base metal, layers, jacket, so layer 1 is at index 2 and two layers
    // make five rows.
    LayerRows rows;
    rows.Rows.push_back({"#", "Type", "Name", "Lock Thickness", kDesignThicknessHeading});
    rows.Rows.push_back({"", kBaseMetalType, "Carbon Steel", "", ""});
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto& [material, thickness] = layers[i];
        // The lock text follows from the thickness: "" gives a varied layer, while any other text,
        // even "0" or "thick", gives a fixed one. Layer numbers start at 1.
        rows.Rows.push_back(
            {std::to_string(i + 1), kInsulationType, material, thickness.empty() ? kVaryText : kFixText, thickness});
    }
    rows.Rows.push_back({"", kJacketMaterialType, "0.1 Aluminum", "", ""});
    return rows;
}

// Fuel, duct sizes and wet bulb are not set, so a test for a page or geometry that reads them must
// fill them in itself.
inline InsulationPageValue RunnableValue() {
    InsulationPageValue v;
    v.InsulationThicknessCalculationType = Choice(0, 0, "Personnel Protection");
    v.SurfaceGeometry = Choice(0, 1, "Horizontal Pipe");
    v.SystemUnits = Choice(0, 0, "ASTM C585");
    v.PipeSize = Choice(1, 1, "2");
    v.MaxSurfaceTemp = "140";
    v.HeatFlowLimit = "8";
    v.HoursPerYear = "8320";
    v.ProcessTemp = "350";
    v.AmbientTemp = "75";
    v.WindSpeed = "0";
    v.RelativeHumidity = {"50", false};
    // Blank is fine for type 0, but a test that switches to condensation control gets a Dew Point
    // fault until it fills this in.
    v.DewPoint = {"", false};
    v.BaseMetal = Choice(0, 1, "Carbon Steel");
    v.Jacket = Choice(0, 1, "0.1 Aluminum");
    v.Layers = Rows({{kPipeCover, "1.5"}});
    return v;
}

class ValueLibraryTest : public ::testing::Test {
protected:
    ValueLibraryTest() {
        // The process ID keeps test processes that run side by side from writing to the same file.
        const auto file =
            std::filesystem::temp_directory_path() / ("lagwell-values-" + std::to_string(::getpid()) + ".xml");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(file) << kValueLibrary;
        const std::string fault = app.LoadConfigurationFile(file);
        std::filesystem::remove(file);
        // Checked after the file is removed, so a failed load leaves nothing behind. It has to be
        // EXPECT, because the ASSERT macros return and can't be used in a constructor.
        EXPECT_EQ(fault, "");
    }

    CApplication app;
};

}  // namespace lagwell::test

/*
 * Loads a library file, changes entries in memory, saves, and checks both the file and the message
 * that SaveConfigurationFile returns. A save merges the run's own additions, edits and deletions
 * into the file as it stands at that moment; shipped entries, marked CreatedBy "System", are not
 * changed by it. The helpers build a base file, a set of user entries and field-by-field
 * comparisons, and most tests end by loading the file again. The last groups cover trouble at save
 * time: damaged, missing or replaced files, links, permissions, size limits and a full disk, some
 * of them run in a child process. In those cases the old file must survive and the message must
 * name what was not saved.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#ifdef __unix__
#include <sys/resource.h>
#include <csignal>
#endif

#include <pugixml.hpp>

#include "ChildProcess.h"
#include "TestFiles.h"
#include "app/CApplication.h"
#include "app/XmlDocument.h"

namespace lagwell {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// The common starting library. Its materials and fuels are all CreatedBy "System", with two
// insulations and one entry of each other kind, so whatever a test finds beyond those counts came
// from the run. Its size also sets the file-size limits used further down.
const std::string kBase = R"(<Configuration>
  <HeaderText><Item ID="0">Insulation Thickness</Item></HeaderText>
  <SurfaceGeometries><Item ID="1" Name="Horizontal Pipe"/></SurfaceGeometries>
  <Insulations>
    <Insulation ID="1" Active="True" Name="Shipped Board" CreatedBy="System" InsulationType="1" MaxTemp="450" MinTemp="0" A="0.22" B="0.0004" C="0"/>
    <Insulation ID="2" Active="True" Name="Shipped Pipe" CreatedBy="System" InsulationType="1" MaxTemp="850" MinTemp="0" A="0" B="0" C="0">
      <TemperaturePoint Row="1" Temperature="75" Conductivity="0.23"/>
      <TemperaturePoint Row="2" Temperature="300" Conductivity="0.34"/>
    </Insulation>
  </Insulations>
  <BaseMetals><BaseMetal ID="1" Active="True" Name="Carbon Steel" CreatedBy="System" Emittance="0.8"/></BaseMetals>
  <JacketMaterials><JacketMaterial ID="1" Active="True" Name="All Service Jacket" CreatedBy="System" Emittance="0.9"/></JacketMaterials>
  <Fuels>
    <Fuel ID="1" Active="True" Name="Natural Gas" CreatedBy="System" Cost="5" CostUnits="$ per Mcf" BTU="1031" BTUUnits="Btu per cubic foot" ConversionEfficiency="80" ConversionEfficiencyChange="False" UnitCostFactor="0.001">
      <Pollutant ID="1" Name="CO2" Amount="116.98"/>
    </Fuel>
  </Fuels>
  <PipeSizes><Item ID="1" US-NPS="1"><Item NominalThickness="1" ActualThickness="1.1" OD="3.5" InsulationType="1"/></Item></PipeSizes>
</Configuration>
)";

// The document as pugixml reads it, written without layout: two files with
// the same canonical text hold the same data.
std::string Canonical(const std::filesystem::path& file) {
    // By default pugixml drops comments, the declaration and text made of white space alone, so
    // these do not count in the comparison. The order of elements and attributes still does.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str()));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// The same form for a text in memory, so that a saved file can be compared with the literal it
// started from.
std::string CanonicalText(const std::string& text) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// Records a failure if the load gives a message but still returns the application, so a caller
// goes on with whatever was read. It is for files that are expected to load.
std::unique_ptr<CApplication> Load(const std::filesystem::path& file) {
    auto app = std::make_unique<CApplication>();
    EXPECT_EQ(app->LoadConfigurationFile(file), "");
    return app;
}

// Each call makes a new point, so no two materials share one.
std::shared_ptr<CTemperaturePoint> Point(int32_t row, float t, float k) {
    auto p = std::make_shared<CTemperaturePoint>();
    p->Row = row;
    p->Temperature = t;
    p->Conductivity = k;
    return p;
}

// Adds one entry of each editable kind, and two insulations because the writer treats them
// differently: one has constants, the other has measured points. The IDs follow on from kBase
// (insulations 3 and 4, the rest 2), so on that file they need no renumbering.
void AddUserEntries(CApplication& app) {
    auto constants = std::make_shared<CInsulation>();
    constants->ID = 3;
    constants->Active = true;
    // Holds the five characters that XML has entities for and a two-byte UTF-8 letter, so the name
    // comes back unchanged only if escaping and encoding both work.
    constants->Name = "Caf\xC3\xA9 & <Board> \"A\" 'B'";
    constants->CreatedBy = "User";
    constants->InsulationType = 5;
    constants->MaxTemp = 1.0000001f;  // needs more than the default seven digits
    constants->MinTemp = -40.5f;
    // B and C keep their defaults, and a later test expects them in the file as "0" and not left
    // out.
    constants->A = 0.2f;
    app.Insulations->Add(constants);

    auto points = std::make_shared<CInsulation>();
    points->ID = 4;
    points->Active = false;
    points->Name = "Measured Wrap";
    points->CreatedBy = "User";
    points->InsulationType = 2;
    points->MaxTemp = 650.0f;
    points->MinTemp = 0.1f;
    points->TemperaturePoints.Add(Point(1, 75.0f, 0.25f));
    points->TemperaturePoints.Add(Point(2, 200.0f, 0.31f));
    // Very small and very large values, which a fixed number of decimals could not carry through
    // the file and back.
    points->TemperaturePoints.Add(Point(3, 3.0e-7f, 1.5e7f));
    app.Insulations->Add(points);

    auto metal = std::make_shared<CBaseMetal>();
    metal->ID = 2;
    metal->Active = true;
    metal->Name = "Duplex";
    metal->CreatedBy = "User";
    metal->Emittance = 0.35f;
    app.BaseMetals->Add(metal);

    auto jacket = std::make_shared<CJacketMaterial>();
    jacket->ID = 2;
    jacket->Active = false;
    jacket->Name = "Painted Canvas";
    jacket->CreatedBy = "User";
    jacket->Emittance = 0.93f;
    app.JacketMaterials->Add(jacket);

    auto fuel = std::make_shared<CFuel>();
    fuel->ID = 2;
    fuel->Active = true;
    fuel->Name = "Wood Pellets";
    fuel->CreatedBy = "User";
    fuel->Cost = 212.5f;
    fuel->CostUnits = "$ per ton";
    fuel->BTU = 16500000.0f;
    fuel->BTUUnits = "Btu per ton";
    fuel->ConversionEfficiency = 83.3f;
    fuel->ConversionEfficiencyChange = true;
    fuel->UnitCostFactor = 0.0005f;
    // Makes three pollutants with amounts near 10.01, 20.01 and 30.01, all different so that a
    // mixed-up order shows. Their CreatedBy is set although a reload leaves it empty.
    for (int i = 1; i <= 3; ++i) {
        auto p = std::make_shared<CPollutant>();
        p->ID = i;
        p->Name = i == 1 ? "CO2" : i == 2 ? "NOx" : "CE";
        p->CreatedBy = "User";
        p->Amount = 10.0f * i + 0.01f;
        fuel->Pollutants.Add(p);
    }
    app.Fuels->Add(fuel);
}

// Compares numbers exactly, without a tolerance: a single written to the file has to read back as
// the very same single.
void ExpectSameInsulation(const CInsulation& a, const CInsulation& b) {
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Active, b.Active);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.CreatedBy, b.CreatedBy);
    EXPECT_EQ(a.InsulationType, b.InsulationType);
    EXPECT_EQ(a.MaxTemp, b.MaxTemp);
    EXPECT_EQ(a.MinTemp, b.MinTemp);
    EXPECT_EQ(a.A, b.A);
    EXPECT_EQ(a.B, b.B);
    EXPECT_EQ(a.C, b.C);
    // Stops this helper when the counts differ, since the loop below asks both lists for the same
    // index.
    ASSERT_EQ(a.TemperaturePoints.Count(), b.TemperaturePoints.Count());
    for (int32_t i = 1; i <= a.TemperaturePoints.Count(); ++i) {
        EXPECT_EQ(a.TemperaturePoints.Item(i)->Row, b.TemperaturePoints.Item(i)->Row);
        EXPECT_EQ(a.TemperaturePoints.Item(i)->Temperature, b.TemperaturePoints.Item(i)->Temperature);
        EXPECT_EQ(a.TemperaturePoints.Item(i)->Conductivity, b.TemperaturePoints.Item(i)->Conductivity);
    }
}

// Serves base metals and jacket materials, which have the same five members.
template <typename T>
void ExpectSameMaterial(const T& a, const T& b) {
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Active, b.Active);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.CreatedBy, b.CreatedBy);
    EXPECT_EQ(a.Emittance, b.Emittance);
}

void ExpectSameFuel(const CFuel& a, const CFuel& b) {
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Active, b.Active);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.CreatedBy, b.CreatedBy);
    EXPECT_EQ(a.Cost, b.Cost);
    EXPECT_EQ(a.CostUnits, b.CostUnits);
    EXPECT_EQ(a.BTU, b.BTU);
    EXPECT_EQ(a.BTUUnits, b.BTUUnits);
    EXPECT_EQ(a.ConversionEfficiency, b.ConversionEfficiency);
    EXPECT_EQ(a.ConversionEfficiencyChange, b.ConversionEfficiencyChange);
    EXPECT_EQ(a.UnitCostFactor, b.UnitCostFactor);
    ASSERT_EQ(a.Pollutants.Count(), b.Pollutants.Count());
    // CreatedBy is left out of the comparison on purpose: the reader does not fill it for
    // pollutants, so a reloaded one would differ from the one added.
    for (int32_t i = 1; i <= a.Pollutants.Count(); ++i) {
        EXPECT_EQ(a.Pollutants.Item(i)->ID, b.Pollutants.Item(i)->ID);
        EXPECT_EQ(a.Pollutants.Item(i)->Name, b.Pollutants.Item(i)->Name);
        EXPECT_EQ(a.Pollutants.Item(i)->Amount, b.Pollutants.Item(i)->Amount);
    }
}

// Compares the four kinds of entry that a user can add, position by position, so a changed order
// counts as a difference. Header texts and pipe sizes are not covered; tests that need them check
// them apart.
void ExpectSameLibrary(const CApplication& a, const CApplication& b) {
    ASSERT_EQ(a.Insulations->Count(), b.Insulations->Count());
    for (int32_t i = 1; i <= a.Insulations->Count(); ++i) {
        SCOPED_TRACE(a.Insulations->Item(i)->Name);
        ExpectSameInsulation(*a.Insulations->Item(i), *b.Insulations->Item(i));
    }
    ASSERT_EQ(a.BaseMetals->Count(), b.BaseMetals->Count());
    for (int32_t i = 1; i <= a.BaseMetals->Count(); ++i)
        ExpectSameMaterial(*a.BaseMetals->Item(i), *b.BaseMetals->Item(i));
    ASSERT_EQ(a.JacketMaterials->Count(), b.JacketMaterials->Count());
    for (int32_t i = 1; i <= a.JacketMaterials->Count(); ++i) {
        ExpectSameMaterial(*a.JacketMaterials->Item(i), *b.JacketMaterials->Item(i));
    }
    ASSERT_EQ(a.Fuels->Count(), b.Fuels->Count());
    for (int32_t i = 1; i <= a.Fuels->Count(); ++i) ExpectSameFuel(*a.Fuels->Item(i), *b.Fuels->Item(i));
}

// The round trip: what the run holds in memory after adding entries must equal what a new
// application reads from the saved file. The texts and pipe sizes of the base file must come
// through the same save.
TEST(ConfigurationWriter, UserEntriesOfEveryKindReadBackIdentical) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, kBase);
    auto app = Load(file);
    AddUserEntries(*app);
    app->SaveConfigurationFile(file);

    auto back = Load(file);
    ExpectSameLibrary(*app, *back);
    // The two shipped insulations and the two added ones.
    EXPECT_EQ(back->Insulations->Count(), 4);
    EXPECT_EQ(back->HeaderText(0, 0), "Insulation Thickness");
    EXPECT_EQ(back->Pipes->Count(), 1);

    // A pollutant's CreatedBy is written but never read.
    EXPECT_EQ(back->Fuels->Item(2)->Pollutants.Item(1)->CreatedBy, "");

    // Runs with nothing changed write the same file again.
    back->SaveConfigurationFile(file);
    // Taken after a save by a run that had just loaded the file. The next load and save must give
    // the same data again, so opening and closing the program does not drift.
    const std::string second = Canonical(file);
    Load(file)->SaveConfigurationFile(file);
    EXPECT_EQ(Canonical(file), second);
    EXPECT_EQ(Load(file)->Insulations->Count(), 4);
}

// Attribute order means nothing to an XML parser, so this test compares it explicitly, as lists of
// names, and also pins a few pieces of the raw text.
TEST(ConfigurationWriter, WritesAttributesInTheFormatsOrder) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, kBase);
    auto app = Load(file);
    AddUserEntries(*app);
    app->SaveConfigurationFile(file);

    XmlDocument doc;
    ASSERT_TRUE(doc.Load(file));
    std::vector<std::vector<std::string>> userItems;
    // Gives the element's name followed by its attribute names in file order, so one list
    // describes one written element.
    const auto names = [](const XmlElement& e) {
        std::vector<std::string> n{std::string(e.Name())};
        e.ForEachAttribute([&](std::string_view name, std::string_view) { n.emplace_back(name); });
        return n;
    };
    for (XmlElement section : doc.Root().Children()) {
        for (XmlElement item : section.Children()) {
            // An item with no CreatedBy also compares unequal to "User" and is passed over, so
            // header texts and pipe sizes need no special case.
            if (item.Attribute("CreatedBy") != "User") continue;
            userItems.push_back(names(item));
            for (XmlElement child : item.Children()) userItems.push_back(names(child));
        }
    }
    // Follows the section order of kBase. The first insulation, which has constants, is written
    // with A, B and C; the second has points, and is written without those three attributes but
    // with its points as children.
    const std::vector<std::vector<std::string>> expected = {
        {"Insulation", "ID", "Active", "Name", "CreatedBy", "InsulationType", "MaxTemp", "MinTemp", "A", "B", "C"},
        {"Insulation", "ID", "Active", "Name", "CreatedBy", "InsulationType", "MaxTemp", "MinTemp"},
        {"TemperaturePoint", "Row", "Temperature", "Conductivity"},
        {"TemperaturePoint", "Row", "Temperature", "Conductivity"},
        {"TemperaturePoint", "Row", "Temperature", "Conductivity"},
        {"BaseMetal", "ID", "Active", "Name", "CreatedBy", "Emittance"},
        {"JacketMaterial", "ID", "Active", "Name", "CreatedBy", "Emittance"},
        {"Fuel", "ID", "Active", "Name", "CreatedBy", "Cost", "CostUnits", "BTU", "BTUUnits", "ConversionEfficiency",
         "ConversionEfficiencyChange", "UnitCostFactor"},
        {"Pollutant", "ID", "Name", "CreatedBy", "Amount"},
        {"Pollutant", "ID", "Name", "CreatedBy", "Amount"},
        {"Pollutant", "ID", "Name", "CreatedBy", "Amount"},
    };
    EXPECT_EQ(userItems, expected);

    const std::string text = ReadFile(file);
    // A match at position 0 means that the file starts with the root element, with no declaration
    // before it.
    EXPECT_EQ(text.rfind("<Configuration>", 0), 0u);
    EXPECT_NE(text.find("Active=\"False\" Name=\"Measured Wrap\""), std::string::npos);
    EXPECT_NE(text.find("ConversionEfficiencyChange=\"True\""), std::string::npos);
    // Constants left at zero are still written, and 0.2f appears in its short form and not with
    // the digits of its binary value.
    EXPECT_NE(text.find("A=\"0.2\" B=\"0\" C=\"0\""), std::string::npos);
}

// Fitting a curve to the points changes A, B and C in the shared object. The points are the user's
// data and the constants are derived from them, so the file must keep the points and must not take
// on the fitted values.
TEST(ConfigurationWriter, MaterialWithPointsKeepsThemAfterTheEngineRefitsItsConstants) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, kBase);
    auto app = Load(file);
    auto measured = std::make_shared<CInsulation>();
    measured->ID = 3;
    measured->Name = "Measured";
    measured->CreatedBy = "User";
    measured->TemperaturePoints.Add(Point(1, 75.0f, 0.25f));
    measured->TemperaturePoints.Add(Point(2, 200.0f, 0.31f));
    measured->TemperaturePoints.Add(Point(3, 400.0f, 0.45f));
    measured->CalculateQuadratic();  // as a solve with the library object as a layer does
    // Makes sure that the fit really produced a constant; if A were still zero, the zeros expected
    // after the reload would prove nothing.
    ASSERT_NE(measured->A, 0.0f);
    app->Insulations->Add(measured);
    app->SaveConfigurationFile(file);

    auto back = Load(file);
    const auto& read = *back->Insulations->Item(3);
    ASSERT_EQ(read.TemperaturePoints.Count(), 3);
    EXPECT_EQ(read.TemperaturePoints.Item(3)->Conductivity, 0.45f);
    EXPECT_EQ(read.A, 0.0f);
    EXPECT_EQ(read.B, 0.0f);
    EXPECT_EQ(read.C, 0.0f);
}

// Changes three shipped entries in memory and saves. None of the changes may reach the file, so
// its data must equal the starting text, and the next load finds the fuel active again.
TEST(ConfigurationWriter, SystemItemsStayAsTheFileHasThem) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, kBase);
    auto app = Load(file);
    app->Fuels->Item(1)->Active = false;
    app->Insulations->Item(1)->Name = "Renamed";
    app->BaseMetals->Item(1)->Emittance = 0.1f;
    app->SaveConfigurationFile(file);
    EXPECT_EQ(Canonical(file), CanonicalText(kBase));
    EXPECT_TRUE(Load(file)->Fuels->Item(1)->Active);
}

// Lists the item names section by section in file order. A section that occurs twice gives two
// lists, so the result shows where an entry stands and not just that it exists; an item without a
// name gives an empty string.
std::vector<std::vector<std::string>> NamesBySection(const std::filesystem::path& file) {
    XmlDocument doc;
    EXPECT_TRUE(doc.Load(file));
    std::vector<std::vector<std::string>> sections;
    for (XmlElement section : doc.Root().Children()) {
        std::vector<std::string> names;
        for (XmlElement item : section.Children()) names.emplace_back(item.Attribute("Name").value_or(""));
        sections.push_back(names);
    }
    return sections;
}

// Mixes shipped, deleted, edited and untouched entries over two sections of one kind, to show that
// a save works on single entries and does not rebuild whole sections.
TEST(ConfigurationWriter, WritesOnlyWhatTheRunChanged) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, R"(<Configuration>
  <Insulations>
    <Insulation ID="1" Name="Shipped" CreatedBy="System" A="0.2"/>
    <Insulation ID="2" Name="Deleted" CreatedBy="User" A="0.3"/>
    <Insulation ID="3" Name="Kept" CreatedBy="User" A="0.3"/>
    <Insulation ID="4" Name="Shipped Too" CreatedBy="System" A="0.25"/>
    <Insulation ID="5" Name="Lower Case" CreatedBy="system" A="0.3"/>
    <Insulation ID="7" Name="No CreatedBy" A="0.3"/>
  </Insulations>
  <Insulations><Insulation ID="6" Name="Second Section" CreatedBy="System"/></Insulations>
</Configuration>
)");
    auto app = Load(file);
    ASSERT_EQ(app->Insulations->Count(), 7);
    app->Insulations->Remove(2);                  // "Deleted"
    // Removing the second entry moved the following ones up by one, so index 2, which was
    // "Deleted", is now "Kept".
    app->Insulations->Item(2)->MaxTemp = 300.0f;  // "Kept", edited

    auto fuel = std::make_shared<CFuel>();
    fuel->ID = 1;
    fuel->Name = "First Fuel";
    fuel->CreatedBy = "User";
    app->Fuels->Add(fuel);
    EXPECT_EQ(app->SaveConfigurationFile(file), "");

    // An edited entry keeps its place; the entries the run did not touch
    // ("system" is not "System", an item without CreatedBy is the user's too)
    // stay as the file has them; a section the file lacks is added for a new
    // entry.
    const std::vector<std::vector<std::string>> expected = {
        {"Shipped", "Kept", "Shipped Too", "Lower Case", "No CreatedBy"},
        {"Second Section"},
        {"First Fuel"},
    };
    EXPECT_EQ(NamesBySection(file), expected);
    auto back = Load(file);
    EXPECT_EQ(back->Insulations->Item(2)->MaxTemp, 300.0f);
    EXPECT_EQ(back->Fuels->Item(1)->Name, "First Fuel");
    // The entry comes back without added attributes: no CreatedBy and no Active, though the object
    // in memory has both members.
    EXPECT_NE(ReadFile(file).find("<Insulation ID=\"7\" Name=\"No CreatedBy\" A=\"0.3\" />"), std::string::npos);

    // Nothing changed since: nothing written.
    const std::string written = ReadFile(file);
    // With the file gone, a save that wrote anything would create it again, so its absence shows
    // that the first save had settled this run's changes.
    std::filesystem::remove(file);
    EXPECT_EQ(app->SaveConfigurationFile(file), "");
    EXPECT_FALSE(std::filesystem::exists(file));
    WriteFile(file, written);
    EXPECT_EQ(back->SaveConfigurationFile(file), "");
    EXPECT_EQ(ReadFile(file), written);
}

// Two runs on one library, each adding, editing and deleting entries, closed
// in both orders: neither loses the other's work, and where both changed one
// entry the later close wins for that entry.
TEST(ConfigurationWriter, TwoRunsKeepEachOthersWork) {
    // Each user entry has one part to play. "Shared" is edited by both runs, "Doomed" is deleted
    // by B, and "Contested" is deleted by A but edited by B. MaxTemp starts at 100, which neither
    // run writes, so a lost edit would be seen.
    const std::string start = R"(<Configuration>
  <Insulations>
    <Insulation ID="1" Name="Shipped" CreatedBy="System" A="0.2"/>
    <Insulation ID="3" Name="Shared" CreatedBy="User" A="0.3" MaxTemp="100"/>
    <Insulation ID="4" Name="Doomed" CreatedBy="User" A="0.3" MaxTemp="100"/>
    <Insulation ID="5" Name="Contested" CreatedBy="User" A="0.3" MaxTemp="100"/>
  </Insulations>
</Configuration>
)";
    // Both runs choose ID 6, so the second one to save finds it taken and its entry must get the
    // next free number, 7.
    const auto add = [](CApplication& app, const std::string& name) {
        auto entry = std::make_shared<CInsulation>();
        entry->ID = 6;  // the next ID both runs see
        entry->Name = name;
        entry->CreatedBy = "User";
        entry->A = 0.25f;
        app.Insulations->Add(entry);
    };
    // Returns an empty pointer when no entry has that name.
    const auto named = [](CApplication& app, const std::string& name) {
        for (const auto& e : *app.Insulations)
            if (e->Name == name) return e;
        return std::shared_ptr<CInsulation>();
    };
    // Returns right after the removal, so the loop does not go on over a list whose positions have
    // just shifted.
    const auto remove = [](CApplication& app, const std::string& name) {
        for (int32_t i = 1; i <= app.Insulations->Count(); ++i)
            if (app.Insulations->Item(i)->Name == name) return app.Insulations->Remove(i);
    };
    using Entry = std::tuple<std::string, int32_t, float>;
    // If A saves first, "Contested" leaves the file, and B's edit then brings it back with ID 5
    // and 333, placed after "From A". If B saves first, A's later deletion removes it for good.
    // "Shared" ends with the value of the run that saves last, 222 or 111. "Doomed" is absent in
    // both orders because A never changed it.
    const struct {
        const char* order;
        bool aFirst;
        std::vector<Entry> expected;
    } cases[] = {
        {"A then B",
         true,
         {{"Shipped", 1, 0.0f},
          {"Shared", 3, 222.0f},
          {"From A", 6, 0.0f},
          {"Contested", 5, 333.0f},
          {"From B", 7, 0.0f}}},
        {"B then A", false, {{"Shipped", 1, 0.0f}, {"Shared", 3, 111.0f}, {"From B", 6, 0.0f}, {"From A", 7, 0.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        TempFolder folder;
        const auto file = folder / "TarvoConfig.xml";
        WriteFile(file, start);
        // Both runs load before either saves, so the second save works from a view of the file
        // that is out of date.
        auto a = Load(file);
        auto b = Load(file);
        ASSERT_EQ(a->Insulations->Count(), 4);
        add(*a, "From A");
        ASSERT_TRUE(named(*a, "Shared"));
        named(*a, "Shared")->MaxTemp = 111.0f;
        remove(*a, "Contested");
        add(*b, "From B");
        named(*b, "Shared")->MaxTemp = 222.0f;
        named(*b, "Contested")->MaxTemp = 333.0f;
        remove(*b, "Doomed");
        // Loaded from the starting file as well. Its old copy must not undo the two saves when it
        // closes last.
        auto untouched = Load(file);

        EXPECT_EQ((c.aFirst ? a : b)->SaveConfigurationFile(file), "");
        EXPECT_EQ((c.aFirst ? b : a)->SaveConfigurationFile(file), "");
        const std::string both = ReadFile(file);
        // A run that changed nothing closes last and writes nothing.
        EXPECT_EQ(untouched->SaveConfigurationFile(file), "");
        EXPECT_EQ(ReadFile(file), both);

        std::vector<Entry> entries;
        const auto back = Load(file);
        // MaxTemp is 0 for entries that had none in the file and for the two added ones.
        for (const auto& e : *back->Insulations) entries.emplace_back(e->Name, e->ID, e->MaxTemp);
        EXPECT_EQ(entries, c.expected);
        // The renumbered entry carries its new ID in memory too.
        const auto renumbered = named(*(c.aFirst ? b : a), c.aFirst ? "From B" : "From A");
        ASSERT_TRUE(renumbered);
        EXPECT_EQ(renumbered->ID, 7);
    }
}

// At close the file may be damaged, gone or replaced by a folder. A damaged
// one or a folder is left as it is, with a message that names the file, the
// reason and the entries not saved; a missing one is written afresh.
TEST(ConfigurationWriter, DamagedMissingOrFolderLibraryAtClose) {
    namespace fs = std::filesystem;
    // One kind of damage: what happens to the file between load and save, and the reason that the
    // message must then give.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> meanwhile;
        const char* reason;
    };
    // The third text is well-formed XML but has a fuel ID that is not a number. It is reported as
    // damaged all the same, so the save judges the file by what the reader accepts and not by
    // syntax alone.
    const Case cases[] = {
        {"not well-formed", [](const fs::path& f) { WriteFile(f, "<Configuration><Insulations>"); },
         "The file is damaged: it is not a library that the program can read."},
        {"a control character", [](const fs::path& f) { WriteFile(f, "<Configuration>\x01</Configuration>"); },
         "The file is damaged: it is not a library that the program can read."},
        {"a value the reader refuses",
         [](const fs::path& f) { WriteFile(f, "<Configuration><Fuels><Fuel ID='x'/></Fuels></Configuration>"); },
         "The file is damaged: it is not a library that the program can read."},
        {"a folder",
         [](const fs::path& f) {
             // A folder cannot be created where a file of that name exists, so the file goes
             // first.
             fs::remove(f);
             fs::create_directory(f);
         },
         "It is a folder, not a file."},
    };
    // Each unsaved entry is named with its kind and with new, changed or deleted. The order goes
    // by kind: insulations, base metals, fuels.
    const std::string notSaved =
        "\nThese entries were not saved: insulation material \"Measured Wrap\" (new), base metal \"Carbon Steel\" "
        "(changed), fuel \"Mine\" (deleted).";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto file = folder / "TarvoConfig.xml";
        WriteFile(file, R"(<Configuration>
  <BaseMetals><BaseMetal ID="1" Active="True" Name="Carbon Steel" CreatedBy="User" Emittance="0.8"/></BaseMetals>
  <Fuels><Fuel ID="2" Name="Mine" CreatedBy="User"/></Fuels>
</Configuration>)");
        auto app = Load(file);
        auto wrap = std::make_shared<CInsulation>();
        wrap->ID = 1;
        wrap->Name = "Measured Wrap";
        wrap->CreatedBy = "User";
        app->Insulations->Add(wrap);
        // Together with the insulation added above and the fuel removed below, this gives one
        // change of each sort for the message to list.
        app->BaseMetals->Item(1)->Active = false;
        app->Fuels->Remove(1);
        c.meanwhile(file);
        // Stays empty in the folder case, where there are no bytes to compare.
        const std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";
        EXPECT_EQ(app->SaveConfigurationFile(file),
                  "The library could not be saved to " + file.string() + ".\n" + c.reason + notSaved);
        EXPECT_EQ(fs::is_directory(file), std::string(c.what) == "a folder");
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(ReadFile(file), before);
        }
        // The library itself, as a file or a folder, must be the one thing there; a second entry
        // would be a temporary file left behind.
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.Path())) ++entries;
        EXPECT_EQ(entries, 1);
    }

    // Missing: written afresh, the shipped entries and the other sections as
    // the file was read, the user's as the run holds them.
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, kBase);
    auto app = Load(file);
    AddUserEntries(*app);
    app->Fuels->Item(1)->Active = false;  // a shipped entry's change ends with the run
    fs::remove(file);
    EXPECT_EQ(app->SaveConfigurationFile(file), "");
    auto back = Load(file);
    EXPECT_TRUE(back->Fuels->Item(1)->Active);
    // The file rightly has this shipped fuel active while the first run still holds it as
    // inactive. Setting it here removes that one expected difference, so the comparison below
    // covers the rest.
    back->Fuels->Item(1)->Active = false;
    ExpectSameLibrary(*app, *back);
    EXPECT_EQ(back->HeaderText(0, 0), "Insulation Thickness");
    EXPECT_EQ(back->Pipes->Count(), 1);

    // A run that never read the file has nothing to write it from.
    TempFolder empty;
    // This load fails, so the application has no earlier content to write the shipped sections
    // from. Even with user entries waiting, the save must refuse and must not create a file
    // holding those alone.
    CApplication never;
    EXPECT_NE(never.LoadConfigurationFile(empty / "TarvoConfig.xml"), "");
    AddUserEntries(never);
    EXPECT_NE(never.SaveConfigurationFile(empty / "TarvoConfig.xml").find("The file is missing"), std::string::npos);
    EXPECT_FALSE(fs::exists(empty / "TarvoConfig.xml"));
}

// An entry whose text holds a character XML cannot hold is not written (the
// next start would refuse the whole file); the others are, and the message
// names it.
TEST(ConfigurationWriter, AnEntryWithACharacterTheFileCannotKeepIsNamedAndLeftOut) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, kBase);
    auto app = Load(file);
    AddUserEntries(*app);
    // Item 2 is the base metal that AddUserEntries appended after the shipped one. Character 1
    // cannot appear in XML 1.0, not even as a reference.
    app->BaseMetals->Item(2)->Name = "Du\x01plex";
    EXPECT_EQ(app->SaveConfigurationFile(file), "These entries were not saved to " + file.string() +
                                                    ": each holds a character that the file cannot keep: base metal "
                                                    "\"Du\x01plex\" (new).");
    auto back = Load(file);
    // Just the shipped metal is in the file, while both new insulations were written: one bad
    // entry does not hold back the others.
    EXPECT_EQ(back->BaseMetals->Count(), 1);
    EXPECT_EQ(back->Insulations->Count(), 4);
    // Still a change of the run: the next write-back tries it again.
    EXPECT_NE(app->SaveConfigurationFile(file), "");
}

// Works on a copy, so the shared data file is not altered. The edit is needed because a run
// without changes writes nothing, and the declaration would then still be there. The count of 2 at
// the end shows that the entry was replaced and not added a second time.
TEST(ConfigurationWriter, FileWithADeclarationGetsTheUserEntriesAndNoDeclaration) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    std::filesystem::copy_file(LAGWELL_TEST_DATA "/config_declaration.xml", file);
    auto app = Load(file);
    app->Insulations->Item(2)->Name = "My Board, edited";
    app->SaveConfigurationFile(file);
    const std::string text = ReadFile(file);
    EXPECT_EQ(text.find("<?xml"), std::string::npos);
    auto back = Load(file);
    ASSERT_EQ(back->Insulations->Count(), 2);
    EXPECT_EQ(back->Insulations->Item(2)->Name, "My Board, edited");
}

#ifdef __unix__
// Runs in the test process itself, so the signal and the limit it changes have to be put back
// before it goes on.
TEST(ConfigurationWriter, WriteThatRunsOutOfSpaceLeavesTheOldFile) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    WriteFile(file, kBase);
    auto app = Load(file);
    AddUserEntries(*app);

    // Going over the file-size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the save can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Half the size of the starting file, while the new file would be larger than the whole of it,
    // so the write must fail partway. The hard limit is left alone, because an ordinary user could
    // not raise it again afterwards.
    limit.rlim_cur = kBase.size() / 2;
    setrlimit(RLIMIT_FSIZE, &limit);
    app->SaveConfigurationFile(file);
    // Restored before the checks, since the limit holds for the whole process and would also apply
    // to a test log being written to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFile(file), kBase);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// A save that simply put a new file at the given path would replace the link with a plain file and
// leave the target old. The test therefore checks the link, the target's content and the target's
// mode.
TEST(ConfigurationWriter, SavesThroughALinkIntoItsTargetAndKeepsItsMode) {
    namespace fs = std::filesystem;
    TempFolder folder;
    fs::create_directory(folder / "store");
    const auto target = folder / "store" / "TarvoConfig.xml";
    const auto link = folder / "TarvoConfig.xml";
    WriteFile(target, kBase);
    // Readable and writable by the owner alone. A newly created file commonly gets wider rights,
    // so finding this mode after the save means that it was carried over.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // The link is relative, so its target is found from the folder that holds the link and not
    // from the current directory.
    fs::create_symlink("store/TarvoConfig.xml", link);

    auto app = Load(link);
    AddUserEntries(*app);
    EXPECT_EQ(app->SaveConfigurationFile(link), "");

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "store/TarvoConfig.xml");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Load(target)->Insulations->Count(), 4);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(folder.Path())) ++entries;
    EXPECT_EQ(entries, 3);  // the link, the folder and its file
}

// Each failure leaves the old file, no temporary file, and a message that
// names the file and says why.
TEST(ConfigurationWriter, AFailedWriteBackLeavesTheFileAndSaysWhy) {
    namespace fs = std::filesystem;
    // The two steps surround the making of the library: some conditions must exist before the file
    // does, others may come only once it has been loaded. Both receive the folder and not the
    // file.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> before;  // before the file is written
        std::function<void(const fs::path&)> after;   // after the load
        const char* reason;
    };
    // A step that does nothing, because calling an empty std::function would throw.
    const auto nothing = [](const fs::path&) {};
    // The full disk needs both steps: the small file system is mounted first so that the library
    // is created on it, and it is filled after the load so that there is no room left for the
    // save.
    const Case cases[] = {
        {"read-only file", nothing,
         [](const fs::path& f) {
             // The user is not changed here, so the same message is expected when the tests run as
             // root, whom the mode bits do not stop from writing.
             fs::permissions(f / "TarvoConfig.xml", fs::perms::owner_read | fs::perms::group_read);
         },
         "The file is read-only."},
        {"read-only folder", nothing,
         [](const fs::path& f) {
             // Lets everybody write the file itself, so that the refusal must come from the
             // folder.
             fs::permissions(f / "TarvoConfig.xml", fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                                        ~fs::perms::others_exec);
             fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             // Has to come last: once the child is no longer root it does not own these paths and
             // could not change their modes. It is needed because root may create files in a
             // read-only folder.
             test::BecomeNonRoot();
         },
         "Permission denied."},
        {"file-size limit", nothing, [](const fs::path&) { test::LimitFileSize(kBase.size() / 2); },
         "The file would exceed the file size limit."},
        {"full file system", [](const fs::path& f) { test::MountSmallFileSystem(f, "64k"); },
         [](const fs::path& f) { test::FillFileSystem(f); }, "The disk is full."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto file = folder / "TarvoConfig.xml";
        // The user change, the limit and the mount last for the life of the child and do not touch
        // later cases. The file is also read back in here, because a file system mounted by the
        // child is not visible to the parent. The parent gets a single text: message, "same" or
        // "changed", and the number of files left, joined by "|".
        const auto result = test::RunInChild([&] {
            c.before(folder.Path());
            WriteFile(file, kBase);
            auto app = Load(file);
            AddUserEntries(*app);
            c.after(folder.Path());
            const std::string message = app->SaveConfigurationFile(file);
            int entries = 0;
            // The filler belongs to the test and is not counted; any other extra file would be a
            // leftover of the save.
            for (const auto& e : fs::directory_iterator(folder.Path())) entries += e.path().filename() != "filler";
            return message + "|" + (ReadFile(file) == kBase ? "same" : "changed") + "|" + std::to_string(entries);
        });
        // Gives the owner full rights on the folder again, without which an ordinary user could
        // not delete the file in it. It comes before the ASSERT, which may leave the test at once.
        fs::permissions(folder.Path(), fs::perms::owner_all);
        ASSERT_FALSE(result.crashed);
        // A machine that cannot provide the condition, for instance one that allows no mount,
        // skips that case and goes on with the next.
        if (result.skipped) {
            std::cout << "[ skipped  ] " << c.what << ": " << result.text << "\n";
            continue;
        }
        // Names stand in the message as the user typed them, without XML escaping. The end,
        // "|same|1", says that the old bytes are intact and that the library is the one file in
        // the folder.
        const std::string expected =
            "The library could not be saved to " + file.string() + ".\n" + c.reason +
            "\nThese entries were not saved: insulation material \"Caf\xC3\xA9 & <Board> \"A\" 'B'\" (new), "
            "insulation material \"Measured Wrap\" (new), base metal \"Duplex\" (new), jacket material \"Painted "
            "Canvas\" (new), fuel \"Wood Pellets\" (new).|same|1";
        EXPECT_EQ(result.text, expected);
    }
}
#endif

// A section that comes twice is read twice; each user entry is written back
// where it stands, a new one into the first copy, so none ever multiplies
// from run to run.
TEST(ConfigurationWriter, ARepeatedSectionKeepsEachUserEntryOnce) {
    TempFolder folder;
    const auto file = folder / "TarvoConfig.xml";
    // Each copy of the section holds one shipped and one user fuel, so an entry written back into
    // the wrong copy would show in the lists at the end.
    WriteFile(file, R"(<Configuration>
  <Fuels><Fuel ID="1" Name="Gas" CreatedBy="System"/><Fuel ID="2" Name="Mine" CreatedBy="User"/></Fuels>
  <Fuels><Fuel ID="3" Name="Oil" CreatedBy="System"/><Fuel ID="4" Name="Also Mine" CreatedBy="User"/></Fuels>
</Configuration>
)");
    for (int run = 1; run <= 5; ++run) {
        SCOPED_TRACE(run);
        auto app = Load(file);
        // Four fuels are read up to the fourth run; the fifth also reads the one added in the
        // fourth. An entry written twice would raise the count in the next run.
        ASSERT_EQ(app->Fuels->Count(), run < 5 ? 4 : 5);
        // Flips Active on the user's fuels so that each run has an edit to save; with nothing
        // changed the file would not be written and the loop would test nothing.
        for (const auto& fuel : *app->Fuels)
            if (fuel->CreatedBy == "User") fuel->Active = !fuel->Active;
        // Added one run before the end, so the last run reads it from the file, edits it and
        // writes it back like the others.
        if (run == 4) {
            auto added = std::make_shared<CFuel>();
            added->ID = 5;
            added->Name = "Added";
            added->CreatedBy = "User";
            app->Fuels->Add(added);
        }
        EXPECT_EQ(app->SaveConfigurationFile(file), "");
    }
    // "Added" stands at the end of the first list although its ID, 5, is higher than those in the
    // second: position goes by section and not by ID.
    const std::vector<std::vector<std::string>> expected = {{"Gas", "Mine", "Added"}, {"Oil", "Also Mine"}};
    EXPECT_EQ(NamesBySection(file), expected);
}

}  // namespace
}  // namespace lagwell

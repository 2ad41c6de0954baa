/*
 * Checks what the main window's drop-down lists hold after start-up and after a refill, and which
 * position stays selected. Library lists are compared with entries read again from the
 * configuration file in the test's folder, while pipe and tube sizes are compared with fixed
 * tables. A test that edits the file does so before Start(), because the lists are filled by the
 * time it returns. Later changes go into the application object and reach the lists through
 * LoadDropdowns() or LoadPipeSizes().
 */
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CApplication.h"
#include "platform/ComboBox.h"
#include "tests/ui/shell/ShellFixture.h"

namespace lagwell::test {

namespace {

using platform::ComboBox;

// One row of a list. For library lists Value is the entry's position in its section, counted from
// 1, not its row in the list.
struct Item {
    std::string Text;
    int32_t Value;
};

std::vector<Item> Items(const ComboBox& list) {
    std::vector<Item> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back({list.List(i), list.ItemData(i)});
    return items;
}

std::vector<std::string> Texts(const ComboBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.ListCount(); ++i) texts.push_back(list.List(i));
    return texts;
}

// What a list must show of one section of the shipped file, read straight
// from the file: the listed entries' texts with their positions.
std::vector<Item> Expected(const std::string& file, const char* section, bool activeOnly, bool jacketText) {
    pugi::xml_document doc;
    // An ASSERT cannot be used in a function that returns a value. After a failed load the
    // document is empty, so the result is empty too and the caller's check for that also fails.
    EXPECT_TRUE(doc.load_file(file.c_str()));
    std::vector<Item> items;
    int32_t position = 0;
    for (pugi::xml_node entry : doc.first_child().child(section).children()) {
        // Counted before the filter, so an inactive entry still uses up a number: active,
        // inactive, active gives the positions 1 and 3.
        ++position;
        // A missing attribute reads as an empty text and so counts as inactive.
        if (activeOnly && std::string(entry.attribute("Active").value()) != "True") continue;
        std::string text = entry.attribute("Name").value();
        if (jacketText) text = std::string(entry.attribute("Emittance").value()) + " " + text;
        items.push_back({text, position});
    }
    return items;
}

// Stands in the namespace of Item so that comparing two vectors finds it. Both fields count: the
// right text at a wrong position is a mismatch.
bool operator==(const Item& a, const Item& b) { return a.Text == b.Text && a.Value == b.Value; }

// GoogleTest finds this by its name and argument type, and a failed comparison then prints
// readable rows instead of raw bytes.
void PrintTo(const Item& item, std::ostream* os) { *os << "{" << item.Text << ", " << item.Value << "}"; }

// Replaces the first occurrence only. Binary mode on both streams keeps the line ends as they are.
void ReplaceInFile(const std::string& path, const std::string& from, const std::string& to) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const size_t at = s.find(from);
    // A failed ASSERT leaves this function with the file untouched, but the calling test records
    // the failure and runs on.
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
    // The temporary stream is closed at the end of this statement, so the new text is on disk
    // before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << s;
}

// Runs parallel to kPipesSI, with 27 sizes in each: index 4 is 1.5 and 40, index 5 is 2 and 50.
// The tests that switch units rely on equal indexes meaning the same size.
const std::vector<std::string> kPipesEnglish = {"0.5", "0.75", "1",  "1.25", "1.5", "2",  "2.5", "3",  "3.5",
                                                "4",   "5",    "6",  "8",    "10",  "12", "14",  "16", "18",
                                                "20",  "22",   "24", "26",   "28",  "30", "32",  "34", "36"};
const std::vector<std::string> kPipesSI = {"15",  "20",  "25",  "32",  "40",  "50",  "65",  "80",  "90",
                                           "100", "125", "150", "200", "250", "300", "350", "400", "450",
                                           "500", "550", "600", "650", "700", "750", "800", "850", "900"};
const std::vector<std::string> kTubesEnglish = {"0.25", "0.375", "0.5", "0.625", "0.75", "1", "1.25", "1.5",
                                                "2",    "2.5",   "3",   "3.5",   "4",    "5", "6"};

// n must not exceed the size of v. With 13 the pipe tables end at 8 and 200.
std::vector<std::string> First(const std::vector<std::string>& v, size_t n) { return {v.begin(), v.begin() + n}; }

}  // namespace

TEST_F(ShellTest, LibraryListsShowTheShippedEntriesWithTheirPositions) {
    Start();
    const std::string file = Folder() + "/TarvoConfig.xml";
    struct ListCase {
        const char* List;
        const char* Section;
        bool ActiveOnly;
        bool JacketText;
    };
    const ListCase cases[] = {
        {"cboSurfaceGeometries", "SurfaceGeometries", false, false},
        {"cboInsulation", "Insulations", true, false},
        {"cboReportInsulationMaterials", "Insulations", true, false},
        {"cboReportExistingInsulationMaterials", "Insulations", true, false},
        {"cboFuelType", "Fuels", true, false},
        {"cboReportFuels", "Fuels", true, false},
        {"cboJacketMaterials", "JacketMaterials", true, true},
        {"cboReportJacketMaterials", "JacketMaterials", true, false},
        {"cboBaseMetals", "BaseMetals", true, false},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.List);
        const ComboBox* list = Find<ComboBox>(c.List);
        // Ends the test here, since the checks below dereference the pointer.
        ASSERT_NE(list, nullptr);
        const std::vector<Item> expected = Expected(file, c.Section, c.ActiveOnly, c.JacketText);
        // Without this, an empty list would match an empty expectation and the case would prove
        // nothing.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(Items(*list), expected);
        EXPECT_EQ(list->ListIndex(), 0);
    }
    const ComboBox& geometries = *Find<ComboBox>("cboSurfaceGeometries");
    EXPECT_EQ(geometries.ListCount(), 11);
    EXPECT_EQ(geometries.List(0), "Horizontal Pipe");
    // The same entry in two lists: this one puts the emittance before the name, the report list
    // shows the name alone.
    EXPECT_EQ(Find<ComboBox>("cboJacketMaterials")->List(2), "0.1 Aluminum, oxidized, in service");
    EXPECT_EQ(Find<ComboBox>("cboReportJacketMaterials")->List(2), "Aluminum, oxidized, in service");

    const ComboBox& complexity = *Find<ComboBox>("cboReportInstallationComplexity");
    EXPECT_EQ(Texts(complexity), (std::vector<std::string>{"Complex", "Average", "Simple", "Very Simple"}));
    EXPECT_EQ(complexity.ListIndex(), 1);
    const ComboBox& regions = *Find<ComboBox>("cboReportRegionalProductivity");
    EXPECT_EQ(regions.ListCount(), 52);
    EXPECT_EQ(regions.List(0), "U.S. Average");
    EXPECT_EQ(Find<ComboBox>("cboSystemUnits")->ListIndex(), 0);
    EXPECT_EQ(Find<ComboBox>("cboInsulationThicknessCalculationType")->ListIndex(), 0);
}

TEST_F(ShellTest, InactiveEntriesAreLeftOutButCounted) {
    ReplaceInFile(Folder() + "/TarvoConfig.xml", R"(<Insulation ID="2" Active="True")",
                  R"(<Insulation ID="2" Active="False")");
    Start();
    const std::vector<Item> items = Items(*Find<ComboBox>("cboInsulation"));
    // The section has 14 entries. Without the second, 13 rows remain and their data runs 1, 3, 4
    // up to 14.
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(items[0].Value, 1);
    EXPECT_EQ(items[1].Value, 3);
    EXPECT_EQ(items[1].Text, "Mineral Fiber Pipe, Type II (mineral wool), ASTM C547");
    EXPECT_EQ(items[12].Value, 14);
}

TEST_F(ShellTest, RefillKeepsPositionsAndReportsAListWithoutEntries) {
    frmMain& w = Start();
    CApplication& app = *w.mcApplication();
    ComboBox& insulation = *Find<ComboBox>("cboInsulation");
    ComboBox& report = *Find<ComboBox>("cboReportInsulationMaterials");
    insulation.SetListIndex(4);
    // The last of 14 rows. After the refill the list has 13, so row 13 no longer exists and the
    // selection falls back to 0.
    report.SetListIndex(13);
    app.Insulations->Item(1)->Active = false;
    w.LoadDropdowns();
    // The position is kept, so it now shows the entry after the old one.
    EXPECT_EQ(insulation.ListIndex(), 4);
    // Row 4 held position 5 before. With one earlier entry gone, the same row holds position 6.
    EXPECT_EQ(insulation.ItemData(4), 6);
    EXPECT_EQ(report.ListIndex(), 0);
    EXPECT_TRUE(mServices.Messages.Shown.empty());
    // The fixed lists were filled a second time as well; unchanged counts show that the rows were
    // replaced, not appended.
    EXPECT_EQ(Find<ComboBox>("cboReportInstallationComplexity")->ListCount(), 4);
    EXPECT_EQ(Find<ComboBox>("cboReportRegionalProductivity")->ListCount(), 52);

    for (const auto& fuel : *app.Fuels) fuel->Active = false;
    w.LoadDropdowns();
    EXPECT_EQ(mServices.Messages.Shown, std::vector<std::string>{"An error has occured loading the dropdowns."});
    EXPECT_EQ(Find<ComboBox>("cboFuelType")->ListCount(), 0);
    // Still five rows although no fuel is active any more, so this list was not refilled after the
    // error.
    EXPECT_EQ(Find<ComboBox>("cboReportFuels")->ListCount(), 5);
}

TEST_F(ShellTest, PipeSizesInEnglishAndSIKeepTheirPosition) {
    frmMain& w = Start();
    ComboBox& sizes = *Find<ComboBox>("cboPipeSize");
    EXPECT_EQ(Texts(sizes), kPipesEnglish);
    for (int i = 0; i < sizes.ListCount(); ++i) EXPECT_EQ(sizes.ItemData(i), i + 1);
    EXPECT_EQ(sizes.Text(), "2");
    EXPECT_EQ(Find<platform::Label>("lblPipeSize(0)")->Caption(), "NPS Pipe Size:");

    sizes.SetListIndex(4);
    w.mcApplication()->SI = true;
    // The position is carried over, not the text: row 4 turns from 1.5 into 40 and back again.
    w.LoadPipeSizes();
    EXPECT_EQ(Texts(sizes), kPipesSI);
    EXPECT_EQ(sizes.ListIndex(), 4);
    EXPECT_EQ(sizes.Text(), "40");
    w.mcApplication()->SI = false;
    w.LoadPipeSizes();
    EXPECT_EQ(sizes.Text(), "1.5");

    // The first size is a choice like any other.
    for (bool si : {false, true}) {
        // Row 0 must not be mistaken for "nothing selected", which would bring in the default size
        // at row 5.
        w.mcApplication()->SI = si;
        sizes.SetListIndex(0);
        w.LoadPipeSizes();
        EXPECT_EQ(sizes.ListIndex(), 0) << si;
    }
}

TEST_F(ShellTest, PipeSizesOfTheElastomericStandard) {
    frmMain& w = Start();
    ComboBox& sizes = *Find<ComboBox>("cboPipeSize");
    Find<ComboBox>("cboSystemUnits")->SetListIndex(1);
    w.LoadPipeSizes();
    EXPECT_EQ(Texts(sizes), First(kPipesEnglish, 13));
    // The default sits at row 5, inside the 13 sizes, so it is found in the short list too and
    // becomes 50 in SI.
    EXPECT_EQ(sizes.Text(), "2");
    w.mcApplication()->SI = true;
    w.LoadPipeSizes();
    EXPECT_EQ(Texts(sizes), First(kPipesSI, 13));
    EXPECT_EQ(sizes.Text(), "50");
}

TEST_F(ShellTest, TubeSizesInEnglishAndSI) {
    frmMain& w = Start();
    ComboBox& sizes = *Find<ComboBox>("cboPipeSize");
    for (int standard : {0, 1}) {
        SCOPED_TRACE(standard);
        // The first pass ends in SI, so the second has to go back to English before it compares
        // texts.
        w.mcApplication()->SI = false;
        Find<ComboBox>("cboSystemUnits")->SetListIndex(standard);
        Find<ComboBox>("cboSurfaceGeometries")->SetListIndex(2);
        // Set after the geometry, whose Click handler refills this list and could change the
        // selection.
        sizes.SetListIndex(3);
        w.LoadPipeSizes();
        EXPECT_EQ(Texts(sizes), kTubesEnglish);
        for (int i = 0; i < sizes.ListCount(); ++i) EXPECT_EQ(sizes.ItemData(i), i + 1);
        EXPECT_EQ(Find<platform::Label>("lblPipeSize(0)")->Caption(), "NTS Tube Size:");
        EXPECT_EQ(sizes.Text(), "0.625");

        w.mcApplication()->SI = true;
        w.LoadPipeSizes();
        // Tube sizes in SI are the inches times 25.4 with one decimal: 0.625 gives 15.875, shown
        // as 15.9, and 2 gives 50.8.
        EXPECT_EQ(sizes.Text(), "15.9");
        EXPECT_EQ(sizes.List(2), "12.7");
        EXPECT_EQ(sizes.List(8), "50.8");
    }
}

TEST_F(ShellTest, SizeListDefaultsAndLostPositions) {
    frmMain& w = Start();
    CApplication& app = *w.mcApplication();
    ComboBox& sizes = *Find<ComboBox>("cboPipeSize");

    // Nothing selected: English looks for the default size, SI keeps none.
    sizes.SetListIndex(-1);
    w.LoadPipeSizes();
    EXPECT_EQ(sizes.Text(), "2");
    app.SI = true;
    sizes.SetListIndex(-1);
    w.LoadPipeSizes();
    EXPECT_EQ(sizes.ListIndex(), -1);

    // A list that was empty takes the default size, in SI too.
    sizes.Clear();
    w.LoadPipeSizes();
    EXPECT_EQ(sizes.Text(), "50");

    // A position past the end of the tube list leaves nothing selected; the
    // geometry's Click handler refills the list.
    app.SI = false;
    // Valid among the 27 pipe sizes, but the tube list has rows 0 to 14.
    sizes.SetListIndex(20);
    Find<ComboBox>("cboSurfaceGeometries")->SetListIndex(3);
    EXPECT_EQ(sizes.ListCount(), 15);
    EXPECT_EQ(sizes.ListIndex(), -1);

    // The SI default of reporting unit 1 (50 mm) is no tube size's text.
    sizes.Clear();
    app.SI = true;
    w.LoadPipeSizes();
    EXPECT_EQ(sizes.ListCount(), 15);
    // The 2 inch tube reads 50.8 in SI, so the search for 50 finds no row.
    EXPECT_EQ(sizes.ListIndex(), -1);
}

}  // namespace lagwell::test

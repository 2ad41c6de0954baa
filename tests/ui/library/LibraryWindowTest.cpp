// The library editor in the main window: the lists that follow an edit, the
// layer grid it leaves alone, and the entries that outlive a restart.

#include <gtest/gtest.h>

#include <QDialog>

#include <QFile>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/ResultsPage.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/library/LibraryForms.h"

namespace lagwell {
namespace {

// The box is found by its object name, so the name must match the dialog's own spelling, such as
// "txtTemp(2)" for one row of a group. A failed ASSERT records the failure and returns from this
// helper alone. The caller carries on with its next step.
void Type(QDialog& d, const std::string& name, const std::string& text) {
    auto* box = d.findChild<platform::TextBox*>(QString::fromStdString(name));
    ASSERT_NE(box, nullptr) << name;
    box->SetText(text);
}
// The index counts from 0, as everywhere with SetListIndex. An unknown name fails the test and
// leaves the dialog's other fields as they were.
void Choose(QDialog& d, const char* name, int index) {
    auto* list = d.findChild<platform::ComboBox*>(name);
    ASSERT_NE(list, nullptr) << name;
    list->SetListIndex(index);
}
// Takes a QWidget so that it serves both the main window and a dialog. A button of the main window
// that opens a dialog has the dialog answered by the user callback during the click, so the
// callback must be set before Press is called.
void Press(QWidget& w, const char* name) {
    auto* button = w.findChild<platform::Button*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Runs the main window on a copy of the shipped library and answers its dialogs from code. A test
// sets user, presses a button of the window, and then reads the grids, lists and messages.
class LibraryWindow : public test::MainWindowFixture {
protected:
    // The library has to be in place before Start, because the window takes its entries from the
    // program folder when it loads.
    LibraryWindow() {
        CopyShippedLibrary();
        Start();
    }

    // Like the fixture's start, but the test answers each dialog.
    void Start() {
        // The callback holds a pointer to this fixture and reads user each time a dialog opens. A
        // test can therefore give the next dialog another answer without starting the window
        // again. With user empty, the dialog returns with nothing typed or pressed.
        ShellEnvironment environment;
        environment.ProgramFolder = Folder();
        environment.ShowModal = [this](QDialog& dialog) {
            mModals.push_back(dialog.objectName().toStdString());
            if (user) user(dialog);
        };
        // The new window is built before the assignment destroys the one that mWindow held. A test
        // that needs the old one gone first resets mWindow before it calls Start.
        mWindow = std::make_unique<frmMain>(environment);
        mWindow->Load();
    }

    // The reference belongs to the current window. After a restart the grid has to be looked up
    // again, as the restart test does.
    platform::Grid& GridOf(const char* name) const { return *Find<platform::Grid>(name); }
    // Selects the grid row whose ID cell reads id.
    void SelectID(const char* grid, const std::string& id) {
        // The search starts at row 1 because row 0 holds the headings. If no ID matches, the
        // current row stays where it was and the ASSERT below reports it.
        platform::Grid& g = GridOf(grid);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == id) g.SetRow(r);
        ASSERT_EQ(g.TextMatrix(g.Row(), 0), id);
    }
    // Flattens the whole grid row by row, headings included, so that one comparison notices a
    // changed text as well as an added or removed cell. It does not cover the current row and
    // column, which a test has to compare itself.
    std::vector<std::string> LayerCells() const {
        std::vector<std::string> cells;
        const platform::Grid& g = *Input().flxInsulationLayers;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) cells.push_back(g.TextMatrix(r, c));
        return cells;
    }

    // The name is captured by value because the callback outlives this call. It also stays in user
    // afterwards, so a later dialog would get these same answers until a test sets another
    // callback.
    void AddBaseMetal(const std::string& name) {
        user = [name](QDialog& d) {
            Type(d, "txtName", name);
            Choose(d, "cboActive", library::kActiveTrue);
            Type(d, "txtEmittance", "0.4");
            Press(d, "cmdApply");
        };
        Press(*mWindow, "cmdAddBaseMetal");
    }
    // The pollutant goes into row 4 with both its name and its amount, since a name without an
    // amount is refused. The restart test later expects SO2 as the fourth pollutant of this fuel.
    void AddFuel(const std::string& name) {
        user = [name](QDialog& d) {
            Type(d, "txtName", name);
            Type(d, "txtCost", "2.5");
            Type(d, "txtPollutantName(4)", "SO2");
            Type(d, "txtPollutantAmount(4)", "0.25");
            Press(d, "cmdApply");
        };
        Press(*mWindow, "cmdAddFuel");
    }

    // Called once for each dialog the window opens, with the dialog as its argument. The callback
    // must press the button that ends the dialog's work, because nothing else here does.
    std::function<void(QDialog&)> user;
};

// Chooses the added metal and fuel in the lists, deletes both, and checks that no list falls back
// to another entry. The choices come before the snapshot of the layer grid, because choosing a
// metal writes its name into that grid.
TEST_F(LibraryWindow, DeletingTheChosenEntryLeavesItsListWithoutAChoice) {
    AddBaseMetal("Nickel");
    AddFuel("Propane");
    platform::ComboBox& metals = *Input().cboBaseMetals;
    platform::ComboBox& fuels = *Input().cboFuelType;
    // Four shipped metals and Nickel make five. List indexes count from 0, so Nickel is at index 4
    // while its ID is 5. In the same way Propane is at index 5 with ID 6.
    ASSERT_EQ(metals.ListCount(), 5);
    ASSERT_EQ(metals.List(4), "Nickel");
    metals.SetListIndex(4);
    fuels.SetListIndex(5);
    Wizard().cboReportFuels->SetListIndex(5);
    // The cost was typed as 2.5, and choosing the fuel shows it with two decimals. This text and
    // the heat content are the values that must still stand after the deletion.
    ASSERT_EQ(Input().txtFuelCost->Text(), "2.50");
    const std::string heatContent = Input().txtHeatContent->Text();
    // The layer grid's cell keeps the deleted metal's name.
    ASSERT_EQ(Input().flxInsulationLayers->TextMatrix(1, 2), "Nickel");
    const std::vector<std::string> layers = LayerCells();
    // Drops whatever the setup raised, so that the check for no messages below covers the two
    // deletions alone.
    Messages().clear();

    SelectID("flxBaseMetals", "5");
    Press(*mWindow, "cmdDeleteBaseMetal");
    SelectID("flxFuel", "6");
    Press(*mWindow, "cmdDeleteFuel");

    // An index of -1 means no choice. The old index 4 would lie past the end of the four remaining
    // metals, and index 3 would silently pick a different metal.
    EXPECT_EQ(metals.ListCount(), 4);
    EXPECT_EQ(metals.ListIndex(), -1);
    EXPECT_EQ(fuels.ListCount(), 5);
    EXPECT_EQ(fuels.ListIndex(), -1);
    EXPECT_EQ(Wizard().cboReportFuels->ListIndex(), -1);
    // No neighbour's values slid into the fuel boxes.
    EXPECT_EQ(Input().txtFuelCost->Text(), "2.50");
    EXPECT_EQ(Input().txtHeatContent->Text(), heatContent);
    EXPECT_EQ(LayerCells(), layers);
    // The metal list kept no choice through the fuel's refill too. Lists whose
    // entry was not deleted keep their position.
    EXPECT_EQ(Input().cboJacketMaterials->ListIndex(), 0);
    EXPECT_TRUE(Messages().empty());

    // The next calculation asks for a choice instead of using a neighbour.
    mWindow->UpdateCategory(0);
    // Messages from the category update are dropped too, so the comparison below sees what the
    // calculation says. It compares the whole list, so a second message would fail it as well.
    Messages().clear();
    mWindow->mnuFileCalculate_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please select a Base Metal."});
}

// The layer grid's current cell is an insulation cell, where a refill without
// the loading flag would write the list's item and show its warnings.
TEST_F(LibraryWindow, EveryOperationLeavesTheLayerGridAndItsCurrentCellAlone) {
    // Puts the grid's current cell on an insulation layer and then runs add, edit, deactivate and
    // delete on the library. Each of these can refill the insulation list, which is tied to that
    // cell.
    platform::Grid& layers = *Input().flxInsulationLayers;
    layers.SetRow(2);
    layers.SetCol(2);
    Input().txtProcessTemp->SetText("2000");
    Input().cboInsulation->SetListIndex(3);
    // Choosing from the list wrote a library name into the current cell. This text replaces it
    // with one that no library entry has, so a refill that wrote to the cell would show up in the
    // comparison.
    layers.SetTextMatrix(2, 2, "A material of the job");
    const std::vector<std::string> before = LayerCells();
    Messages().clear();

    // Gives the new material three temperature and conductivity pairs: 100, 200 and 300 °F, all at
    // 0.3. Fewer pairs can be refused, as the refusal test shows with two.
    user = [](QDialog& d) {
        Type(d, "txtName", "Board");
        Type(d, "txtMaxTemp", "450");
        Type(d, "txtMinTemp", "0");
        for (int i = 1; i <= 3; ++i) {
            Type(d, "txtTemp(" + std::to_string(i) + ")", std::to_string(i * 100));
            Type(d, "txtConductivity(" + std::to_string(i) + ")", "0.3");
        }
        Choose(d, "cboActive", library::kActiveTrue);
        Press(d, "cmdApply");
    };
    Press(*mWindow, "cmdAddMaterial");
    // After an add, the grid's current row is the new material. Its ID is kept because the steps
    // below move the selection away and have to find it again.
    const std::string id = GridOf("flxInsulationMaterial").TextMatrix(GridOf("flxInsulationMaterial").Row(), 0);
    // The edit applies the dialog unchanged, so it goes through the same update of the lists
    // without altering the material.
    user = [](QDialog& d) { Press(d, "cmdApply"); };
    Press(*mWindow, "cmdEdit");
    Press(*mWindow, "cmdActivateMaterial");
    // Deactivates a shipped material too. The new one must be selected again before the delete,
    // which acts on the current row.
    SelectID("flxInsulationMaterial", "1");
    Press(*mWindow, "cmdActivateMaterial");
    SelectID("flxInsulationMaterial", id);
    Press(*mWindow, "cmdDeleteMaterial");

    EXPECT_EQ(LayerCells(), before);
    EXPECT_EQ(layers.Row(), 2);
    EXPECT_EQ(layers.Col(), 2);
    EXPECT_TRUE(Messages().empty());
    // A loading flag left on would keep later choices in the lists from reaching the layer grid.
    EXPECT_FALSE(mWindow->mbLoading);
    // The deactivated system material left the lists.
    EXPECT_EQ(Input().cboInsulation->ListCount(), App().Insulations->Count() - 1);
}

TEST_F(LibraryWindow, AddedEntriesOfEachKindSurviveARestart) {
    // Row 3 is left empty on purpose. The loop fills rows 1, 2 and 4 with conductivities 0.21,
    // 0.22 and 0.24, so the gap has to survive the save as well.
    user = [](QDialog& d) {
        Type(d, "txtName", "Shop Board");
        Choose(d, "cboActive", library::kActiveTrue);
        Type(d, "txtMaxTemp", "650");
        Type(d, "txtMinTemp", "-20");
        for (int i : {1, 2, 4}) {
            Type(d, "txtTemp(" + std::to_string(i) + ")", std::to_string(i * 100));
            Type(d, "txtConductivity(" + std::to_string(i) + ")", "0.2" + std::to_string(i));
        }
        Press(d, "cmdApply");
    };
    Press(*mWindow, "cmdAddMaterial");
    AddFuel("Propane");
    // No choice is made in cboActive here, so the jacket is added inactive. The last check of this
    // test depends on that.
    user = [](QDialog& d) {
        Type(d, "txtName", "Painted Steel");
        Type(d, "txtEmittance", "0.45");
        Press(d, "cmdApply");
    };
    Press(*mWindow, "cmdAddJacket");
    AddBaseMetal("Nickel");
    const std::vector<std::string> grids = {"flxInsulationMaterial", "flxFuel", "flxJacket", "flxBaseMetals"};
    std::map<std::string, std::vector<std::string>> added;
    // Each added entry is the last row of its grid, so that row is the one remembered, cell by
    // cell, for comparison after the restart.
    for (const std::string& grid : grids) {
        platform::Grid& g = GridOf(grid.c_str());
        for (int c = 0; c < g.Cols(); ++c) added[grid].push_back(g.TextMatrix(g.Rows() - 1, c));
    }

    // Closing is what writes the library. The old window is then destroyed before Start loads the
    // file, so the values compared below can have come from the file alone.
    mWindow->close();
    mWindow.reset();
    Start();

    for (const std::string& grid : grids) {
        SCOPED_TRACE(grid);
        platform::Grid& g = GridOf(grid.c_str());
        std::vector<std::string> last;
        for (int c = 0; c < g.Cols(); ++c) last.push_back(g.TextMatrix(g.Rows() - 1, c));
        // The fuel grid writes every cost with two decimals at start-up.
        if (grid == "flxFuel") added[grid][4] = "2.50";
        EXPECT_EQ(last, added[grid]);
    }
    // These collections count from 1, so Item(Count()) is the last entry, here the added one.
    const CInsulation& board = *App().Insulations->Item(App().Insulations->Count());
    ASSERT_EQ(board.TemperaturePoints.Count(), 3);
    // Three points are stored, and the third still carries row 4. Its conductivity is the typed
    // 0.24, compared exactly as a float, so the text in the file must read back to the same value.
    EXPECT_EQ(board.TemperaturePoints.Item(3)->Row, 4);
    EXPECT_EQ(board.TemperaturePoints.Item(3)->Conductivity, 0.24f);
    const CFuel& propane = *App().Fuels->Item(App().Fuels->Count());
    ASSERT_EQ(propane.Pollutants.Count(), 4);
    EXPECT_EQ(propane.Pollutants.Item(4)->Name, "SO2");
    EXPECT_EQ(Input().cboBaseMetals->List(4), "Nickel");
    // The jacket was added inactive: the lists do not offer it.
    EXPECT_EQ(Input().cboJacketMaterials->ListCount(), App().JacketMaterials->Count() - 1);
}

// ---- Every refusal of every dialog, through the window ----

constexpr const char* kUserInsulations =
    "<Insulation ID=\"15\" Active=\"True\" Name=\"Shop Board\" CreatedBy=\"User\" InsulationType=\"5\" "
    "MaxTemp=\"850\" MinTemp=\"-40\" A=\"0.3\" B=\"0.0001\" C=\"0\"/>"
    "<Insulation ID=\"16\" Active=\"True\" Name=\"Shop Felt\" CreatedBy=\"User\" InsulationType=\"5\" "
    "MaxTemp=\"850\" MinTemp=\"-40\" A=\"0\" B=\"0\" C=\"0\">"
    "<TemperaturePoint Row=\"1\" Temperature=\"75\" Conductivity=\"0.25\"/>"
    "<TemperaturePoint Row=\"2\" Temperature=\"200\" Conductivity=\"0.3\"/>"
    "<TemperaturePoint Row=\"3\" Temperature=\"400\" Conductivity=\"0.42\"/></Insulation>"
    // Entered before the dialogs refused it: k is below 0 above 300 °F.
    "<Insulation ID=\"17\" Active=\"True\" Name=\"Old Foam\" CreatedBy=\"User\" InsulationType=\"5\" "
    "MaxTemp=\"850\" MinTemp=\"-40\" A=\"0.3\" B=\"-0.001\" C=\"0\"/>";
// ID 6 follows the five shipped fuels. Three pollutants leave row 4 of the dialog free for the
// refusal case that types a name there without an amount.
constexpr const char* kUserFuel =
    "<Fuel ID=\"6\" Active=\"True\" Name=\"Shop Gas\" CreatedBy=\"User\" Cost=\"4\" CostUnits=\"$ per Mcf\" "
    "BTU=\"1000\" BTUUnits=\"Btu per cubic foot\" ConversionEfficiency=\"80\" ConversionEfficiencyChange=\"False\" "
    "UnitCostFactor=\"0.001\"><Pollutant ID=\"1\" Name=\"CO2\" Amount=\"117\"/>"
    "<Pollutant ID=\"2\" Name=\"NOx\" Amount=\"0.1\"/><Pollutant ID=\"3\" Name=\"CE\" Amount=\"32\"/></Fuel>";
constexpr const char* kUserJacket =
    "<JacketMaterial ID=\"17\" Active=\"True\" Name=\"Painted\" CreatedBy=\"User\" Emittance=\"0.5\"/>";
constexpr const char* kUserMetal =
    "<BaseMetal ID=\"5\" Active=\"True\" Name=\"Shop Pipe\" CreatedBy=\"User\" Emittance=\"0.7\"/>";

// Adds user entries of all four kinds to the library, so that the edit dialogs have something
// valid to spoil. The IDs in these entries are the ones the cases select by.
class LibraryRefusals : public LibraryWindow {
protected:
    // The base constructor has already started a window on the plain library. It is dropped before
    // the files are replaced, and no new one is started here, so each test must call Start itself.
    LibraryRefusals() {
        mWindow.reset();
        CopyShippedDefaultJob();
        CopyShippedLibraryWith("Insulations", kUserInsulations);
        // Reads back the file with the insulations already in it, then inserts each element just
        // before the closing tag of its section, such as </Fuels>. The new entry thus becomes the
        // last one there. A section without its closing tag would make insert throw.
        std::string xml = Library();
        for (auto [section, element] :
             {std::pair{"Fuels", kUserFuel}, {"JacketMaterials", kUserJacket}, {"BaseMetals", kUserMetal}})
            xml.insert(xml.find(std::string("</") + section + ">"), element);
        WriteLibrary(xml);
    }
    // Returns the file's bytes for comparison, or an empty string if it cannot be opened.
    std::string Library() const {
        QFile file(QString::fromStdString(Folder() + "/TarvoConfig.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(LibraryRefusals, EachRefusalNamesItsFieldKeepsTheDialogOpenAndTheLibraryUnchanged) {
    // The library as a close writes it back unchanged.
    Start();
    // The entries above were inserted as plain text, which the program may lay out differently
    // when it saves. One start and close gives its own form, and the cases can then compare the
    // file byte for byte.
    ASSERT_TRUE(mWindow->close());
    mWindow.reset();
    const std::string library = Library();
    // Guards against an empty or unreadable file, with which the later comparisons would prove
    // nothing.
    ASSERT_NE(library.find("Shop Felt"), std::string::npos);

    using Typing = std::vector<std::pair<std::string, std::string>>;
    // One refusal: the entry to select, the button that opens the dialog, the texts to type in
    // order, and the single message expected. With polynomial set, the constants A, B and C are
    // switched on before the typing.
    struct Case {
        const char* grid;  // nullptr: Add
        const char* id;
        const char* button;
        Typing typing;
        bool polynomial;
        std::string refusal;
    };
    const std::string max = "Max. Temp (°F)";
    const std::string min = "Min. Temp (°F)";
    // The limits in the text are those of entry 15. With B at -0.001 and A at 0.3, the
    // conductivity at 850 °F is 0.3 - 0.85 = -0.55, so the constants are refused.
    const std::string range =
        "Please enter constants A, B and C that give a conductivity greater than 0 from -40 to "
        "850 °F.";
    // Each case spoils an otherwise valid entry or leaves a new one incomplete. 1e39 is more than
    // a float can hold and counts as no number, and -459.67 °F is absolute zero. With -500 and
    // -600 both temperatures are too low, and the message names the maximum. A temperature of 500
    // alone in row 4 is half a pair, while emptying row 3 leaves two whole pairs, which are too
    // few.
    const Case cases[] = {
        // The insulation material dialog.
        {nullptr, "", "cmdAddMaterial", {}, false, "Please enter a number for " + max + "."},
        {"flxInsulationMaterial",
         "15",
         "cmdEdit",
         {{"txtMaxTemp", ""}},
         false,
         "Please enter a number for " + max + "."},
        {"flxInsulationMaterial",
         "15",
         "cmdEdit",
         {{"txtMinTemp", "abc"}},
         false,
         "Please enter a number for " + min + "."},
        {"flxInsulationMaterial",
         "15",
         "cmdEdit",
         {{"txtMinTemp", "1e39"}},
         false,
         "Please enter a number for " + min + "."},
        {"flxInsulationMaterial",
         "15",
         "cmdEdit",
         {{"txtMaxTemp", "-500"}, {"txtMinTemp", "-600"}},
         false,
         "Please enter a number of -459.67 or more for " + max + "."},
        {"flxInsulationMaterial",
         "15",
         "cmdEdit",
         {{"txtMinTemp", "-460"}},
         false,
         "Please enter a number of -459.67 or more for " + min + "."},
        {"flxInsulationMaterial",
         "15",
         "cmdEdit",
         {{"txtMaxTemp", "100"}, {"txtMinTemp", "200"}},
         false,
         "Please enter a " + max + " no lower than the " + min + "."},
        {"flxInsulationMaterial", "15", "cmdEdit", {{"txtA", "abc"}}, true, "Please enter a number for A."},
        {"flxInsulationMaterial", "15", "cmdEdit", {{"txtC", ""}}, true, "Please enter a number for C."},
        {"flxInsulationMaterial",
         "15",
         "cmdEdit",
         {{"txtA", "0"}, {"txtB", "0"}},
         true,
         library::kZeroConstantsMessage},
        {"flxInsulationMaterial", "15", "cmdEdit", {{"txtB", "-0.001"}}, true, range},
        {"flxInsulationMaterial",
         "16",
         "cmdEdit",
         {{"txtConductivity(2)", "0"}},
         false,
         "Please enter a number greater than 0 for the Conductivity of row 2."},
        {"flxInsulationMaterial",
         "16",
         "cmdEdit",
         {{"txtConductivity(3)", "-0.3"}},
         false,
         "Please enter a number greater than 0 for the Conductivity of row 3."},
        {"flxInsulationMaterial",
         "16",
         "cmdEdit",
         {{"txtTemp(1)", "abc"}},
         false,
         "Please enter a number for the Temp (°F) of row 1."},
        {"flxInsulationMaterial",
         "16",
         "cmdEdit",
         {{"txtTemp(4)", "500"}},
         false,
         "Please enter a number for the Conductivity of row 4."},
        {"flxInsulationMaterial",
         "16",
         "cmdEdit",
         {{"txtTemp(3)", ""}, {"txtConductivity(3)", ""}},
         false,
         library::kTooFewPairsMessage},
        // The fuel dialog.
        {nullptr,
         "",
         "cmdAddFuel",
         {{"txtName", "Propane"}, {"txtCost", "-2"}},
         false,
         "Please enter a number greater than 0 for Cost."},
        {"flxFuel", "6", "cmdEditFuel", {{"txtCost", ""}}, false, "Please enter a number for Cost."},
        {"flxFuel", "6", "cmdEditFuel", {{"txtCost", "abc"}}, false, "Please enter a number for Cost."},
        {"flxFuel", "6", "cmdEditFuel", {{"txtCost", "0"}}, false, "Please enter a number greater than 0 for Cost."},
        {"flxFuel",
         "6",
         "cmdEditFuel",
         {{"txtBTU", "-91,500"}},
         false,
         "Please enter a number greater than 0 for BTU."},
        {"flxFuel", "6", "cmdEditFuel", {{"txtBTU", ""}}, false, "Please enter a number for BTU."},
        {"flxFuel",
         "6",
         "cmdEditFuel",
         {{"txtUnitCostFactor", "x"}},
         false,
         "Please enter a number for Unit Cost Factor."},
        {"flxFuel",
         "6",
         "cmdEditFuel",
         {{"txtEfficiency", "101"}},
         false,
         "Please enter a number of 100 or less for Efficiency (%)."},
        {"flxFuel",
         "6",
         "cmdEditFuel",
         {{"txtEfficiency", "0"}},
         false,
         "Please enter a number greater than 0 for Efficiency (%)."},
        {"flxFuel",
         "6",
         "cmdEditFuel",
         {{"txtPollutantName(4)", "SO2"}},
         false,
         "Please enter a number for the Lbs / 10^6 Btu of SO2."},
        // The jacket and base metal dialogs.
        {nullptr, "", "cmdAddJacket", {{"txtName", "Tape"}}, false, "Please enter a number from 0 to 1 for Emittance."},
        {"flxJacket",
         "17",
         "cmdEditJacket",
         {{"txtEmittance", "abc"}},
         false,
         "Please enter a number from 0 to 1 for Emittance."},
        {"flxJacket",
         "17",
         "cmdEditJacket",
         {{"txtEmittance", "1.5"}},
         false,
         "Please enter a number from 0 to 1 for Emittance."},
        {"flxJacket",
         "17",
         "cmdEditJacket",
         {{"txtEmittance", "-0.1"}},
         false,
         "Please enter a number from 0 to 1 for Emittance."},
        {"flxBaseMetals",
         "5",
         "cmdEditBaseMetal",
         {{"txtEmittance", ""}},
         false,
         "Please enter a number from 0 to 1 for Emittance."},
    };
    // Every case gets the same library and a new window, so nothing typed or refused in one case
    // reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.id + " " + c.refusal);
        WriteLibrary(library);
        Start();
        bool stayedOpen = false;
        bool efficiencyShown = false;
        // The callback writes to the two flags above by reference. It runs while the button is
        // pressed below, within the same pass of the loop.
        user = [&](QDialog& d) {
            if (c.polynomial) d.findChild<platform::OptionButton*>("optPolynomial")->SetValue(true);
            for (const auto& [box, text] : c.typing) Type(d, box, text);
            Press(d, "cmdApply");
            // The result of a QDialog stays 0 until it is accepted. It has to be read before
            // Cancel is pressed, since after that 0 would say nothing about Apply.
            stayedOpen = d.result() == 0;
            // The other dialogs have no efficiency box, hence the test for null. isHidden asks
            // about the box itself, whereas isVisible would be false for any box of a dialog that
            // is not on screen.
            if (auto* efficiency = d.findChild<platform::TextBox*>("txtEfficiency"))
                efficiencyShown = !efficiency->isHidden();
            Press(d, "cmdCancel");
        };
        if (c.grid) SelectID(c.grid, c.id);
        Messages().clear();
        Press(*mWindow, c.button);
        // Exactly one message is expected, so a dialog that went on to report a second field would
        // fail too.
        EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
        EXPECT_TRUE(stayedOpen);
        // The hidden efficiency box shows itself when it refuses.
        if (c.refusal.find("Efficiency") != std::string::npos) EXPECT_TRUE(efficiencyShown);
        // The close must succeed and write the same bytes as before, which shows that neither the
        // refused Apply nor the Cancel changed an entry.
        EXPECT_TRUE(mWindow->close());
        mWindow.reset();
        EXPECT_EQ(Library(), library);
    }
}

// An entry of the library file that the dialogs would refuse still loads; a
// calculation with it stops before solving and names it.
TEST_F(LibraryRefusals, ACalculationWithAnOldNegativeConductivityStopsAndNamesIt) {
    Start();
    ASSERT_EQ(App().Insulations->Item(App().Insulations->Count())->Name, "Old Foam");
    platform::Grid& layers = *Input().flxInsulationLayers;
    // The insulation list writes into the grid's current cell, so the cell is set before the
    // choice. Row 1 holds the base metal, which makes row 2 the "Insulation Layer 1" of the
    // message.
    layers.SetRow(2);
    layers.SetCol(2);
    platform::ComboBox& list = *Input().cboInsulation;
    // The material is looked up by name, because its position in the list depends on how many
    // entries before it are active.
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == "Old Foam") list.SetListIndex(i);
    ASSERT_EQ(layers.TextMatrix(2, 2), "Old Foam");
    mWindow->UpdateCategory(0);
    Messages().clear();
    mWindow->mnuFileCalculate_Click();
    // With A = 0.3 and B = -0.001, the conductivity at 350 °F is 0.3 - 0.35 = -0.05. At 75 °F it
    // is still 0.225, so a check of the cold end alone would let it pass.
    EXPECT_EQ(Messages(), std::vector<std::string>{"The material of Insulation Layer 1, \"Old Foam\", has a "
                                                   "conductivity of 0 or less between 75 and 350 °F.  Please "
                                                   "correct it in the library."});
    EXPECT_NE(ShownPages(), std::vector<int>{500});
    // Below 300 °F its conductivity holds: the same layer calculates.
    Input().txtProcessTemp->SetText("250");
    // At 250 °F the conductivity is 0.3 - 0.25 = 0.05, still above 0. The earlier refusal is
    // cleared so that it does not count against this run.
    Messages().clear();
    mWindow->mnuFileCalculate_Click();
    // The streamed part is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(ShownPages(), std::vector<int>{500});
}

// Two runs of the program on one library, each adding an entry: whichever
// closes last, both entries are there at the next start.
TEST_F(LibraryWindow, TwoRunsOnOneLibraryKeepBothAdditions) {
    // Both closing orders are tried, because the run that closes last finds a file that the other
    // has changed since it was loaded.
    for (bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst ? "first run closes first" : "second run closes first");
        CopyShippedLibrary();
        Start();
        // Moving the window out leaves mWindow empty, so the next Start does not destroy the first
        // run. Both have now loaded the same library, and neither knows of the other's addition.
        std::unique_ptr<frmMain> first = std::move(mWindow);
        Start();
        AddBaseMetal("Nickel");
        // AddBaseMetal works on mWindow, so the windows are swapped to add Tin in the first run
        // and swapped back afterwards.
        std::swap(first, mWindow);
        AddBaseMetal("Tin");
        std::swap(first, mWindow);  // the second run in mWindow again
        Messages().clear();
        (firstClosesFirst ? first : mWindow)->close();
        (firstClosesFirst ? mWindow : first)->close();
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        first.reset();
        mWindow.reset();

        Start();
        std::vector<std::string> metals;
        for (const auto& m : *App().BaseMetals) metals.push_back(m->Name);
        // Four shipped metals and the two additions. Counting each name below also rules out one
        // addition saved twice in place of the other.
        ASSERT_EQ(metals.size(), 6u);
        EXPECT_EQ(std::count(metals.begin(), metals.end(), "Nickel"), 1);
        EXPECT_EQ(std::count(metals.begin(), metals.end(), "Tin"), 1);
        // Each run numbered its new metal without knowing of the other, so both could have taken
        // ID 5. The saved library must still give them different IDs.
        EXPECT_NE(App().BaseMetals->Item(5)->ID, App().BaseMetals->Item(6)->ID);
        mWindow.reset();
    }
}

// A library damaged while the program ran is left as it is; closing says so,
// naming the file, the reason and the entry that was not saved.
TEST_F(LibraryWindow, ADamagedLibraryAtCloseIsReportedWithTheEntriesNotSaved) {
    AddBaseMetal("Nickel");
    const std::string file = Folder() + "/TarvoConfig.xml";
    // The window has already loaded the good library and holds Nickel. The file is then replaced
    // with XML whose elements are never closed, which cannot be parsed when the close comes to
    // save.
    WriteLibrary("<Configuration><BaseMetals>");
    Messages().clear();
    mWindow->close();
    // The whole text is compared, including the path, the line breaks and the "(new)" after the
    // entry. Any change to the wording in the program has to be made here too.
    EXPECT_EQ(Messages(), std::vector<std::string>{"The library could not be saved to " + file +
                                                   ".\nThe file is damaged: it is not a library that the program "
                                                   "can read.\nThese entries were not saved: base metal \"Nickel\" "
                                                   "(new)."});
    mWindow.reset();
}

}  // namespace
}  // namespace lagwell

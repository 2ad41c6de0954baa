/*
 * Starts the main window with chosen settings and library files, then checks the dialogs and
 * messages it raises, the grids it fills and what closing writes to disk. The tests prepare the
 * state first, call Start, and read the results through the fixture's records, mModals and
 * mServices. Those records add up until a test clears them, so a second start within one test
 * needs them emptied.
 */
#include <QAction>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CApplication.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "tests/ui/shell/ShellFixture.h"
#include "ui/shell/Settings.h"

namespace lagwell::test {

namespace {

const char* const kFirstRunMessage =
    "As this is your first time running Lagwell, please fill out the user information.";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(ShellTest, FirstRunAsksForTheUserInformationAfterTheDisclaimer) {
    // An empty settings store stands for a first run; the start itself must write both settings
    // checked below.
    mServices.Settings.Values.clear();
    frmMain& w = Start();
    EXPECT_EQ(Setting(settings::kShowDisclaimer), "TRUE");
    EXPECT_EQ(Setting(settings::kFirstRun), "FALSE");
    EXPECT_EQ(mModals, std::vector<std::string>{"frmDisclaimer"});
    EXPECT_EQ(mServices.Messages.Shown, std::vector<std::string>{kFirstRunMessage});
    EXPECT_EQ(w.mlCurrentCategory, 3);
    EXPECT_EQ(ShownPages(), std::vector<int>{30});

    // The next start shows the disclaimer only.
    mModals.clear();
    mServices.Messages.Shown.clear();
    frmMain& again = Start();
    EXPECT_EQ(mModals, std::vector<std::string>{"frmDisclaimer"});
    EXPECT_TRUE(mServices.Messages.Shown.empty());
    EXPECT_EQ(again.mlCurrentCategory, -1);
    EXPECT_TRUE(ShownPages().empty());
}

// The three stored values differ from "TRUE" in case or in the word itself, and a start must
// neither show the disclaimer for them nor rewrite them.
TEST_F(ShellTest, OnlyTheExactTrueShowsTheDisclaimer) {
    for (const char* stored : {"True", "false", "FALSE"}) {
        SCOPED_TRACE(stored);
        mModals.clear();
        SetSetting(settings::kShowDisclaimer, stored);
        Start();
        EXPECT_TRUE(mModals.empty());
        EXPECT_EQ(Setting(settings::kShowDisclaimer), stored);
    }
}

TEST_F(ShellTest, StartUpFillsTheLibraryGridsAndTheLayerGrid) {
    frmMain& w = Start();
    EXPECT_TRUE(mServices.Messages.Shown.empty());
    const platform::Grid& fuels = *Find<platform::Grid>("flxFuel");
    // Row 0 holds the headings, so six rows are five shipped fuels. ASSERT ends the test here
    // before cells of missing rows are read.
    ASSERT_EQ(fuels.Rows(), 6);
    EXPECT_EQ(fuels.TextMatrix(0, 1), "Fuel Name");
    EXPECT_EQ(fuels.TextMatrix(1, 1), "Natural Gas");
    EXPECT_EQ(fuels.TextMatrix(3, 4), "2.30");
    EXPECT_EQ(Find<platform::Grid>("flxInsulationMaterial")->Rows(), 15);
    EXPECT_EQ(Find<platform::Grid>("flxJacket")->Rows(), 17);
    EXPECT_EQ(Find<platform::Grid>("flxBaseMetals")->Rows(), 5);
    EXPECT_EQ(Find<platform::Grid>("flxResults")->TextMatrix(0, 0), "Insulation\rThickness");

    const platform::Grid& layers = *Find<platform::Grid>("flxInsulationLayers");
    ASSERT_EQ(layers.Rows(), 4);
    EXPECT_EQ(layers.TextMatrix(0, 4), "Thickness, Inches");
    EXPECT_EQ(layers.TextMatrix(1, 1), "Base Metal");
    EXPECT_EQ(layers.TextMatrix(2, 0), "1");
    EXPECT_EQ(layers.TextMatrix(2, 1), "Insulation");
    EXPECT_EQ(layers.TextMatrix(3, 1), "Jacket Material");
    // The buttons are numbered by the grid row they serve, so rows 1 to 3 have one and a fourth
    // must not exist.
    for (int i = 1; i <= 3; ++i) EXPECT_NE(Find<QWidget>("picDropDown(" + std::to_string(i) + ")"), nullptr) << i;
    EXPECT_EQ(Find<QWidget>("picDropDown(4)"), nullptr);
    (void)w;
}

TEST_F(ShellTest, ALibraryThatFailsToLoadIsReportedAndNotWrittenBack) {
    const std::string file = Folder() + "/TarvoConfig.xml";
    std::string text = ReadFile(file);
    // Half of an XML file is not a complete document, which forces the load failure. The shortened
    // text is kept for the comparison after closing.
    text.resize(text.size() / 2);
    // The unnamed stream closes at the end of this statement, so the file is complete before Start
    // reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    frmMain& w = Start();
    EXPECT_EQ(mServices.Messages.Shown.front(), CApplication::kLoadFailedMessage);
    w.close();
    EXPECT_EQ(ReadFile(file), text);
}

TEST_F(ShellTest, ClosingWritesTheUsersEntriesBack) {
    frmMain& w = Start();
    auto fuel = std::make_shared<CFuel>();
    fuel->ID = 6;
    fuel->Name = "Wood Chips";
    fuel->Active = true;
    fuel->CreatedBy = "User";
    fuel->CostUnits = "$ per ton";
    fuel->BTUUnits = "Btu per pound";
    w.mcApplication()->Fuels->Add(fuel);
    w.show();
    w.mnuFileExit->trigger();
    EXPECT_FALSE(w.isVisible());

    Start();
    // The five shipped fuels hold positions 0 to 4, so the added one is expected at 5.
    EXPECT_EQ(Find<platform::ComboBox>("cboFuelType")->List(5), "Wood Chips");
}

TEST_F(ShellTest, ALibraryThatCannotBeSavedIsReportedOnceAtClose) {
    namespace fs = std::filesystem;
    const std::string file = Folder() + "/TarvoConfig.xml";
    frmMain& w = Start();
    const std::string before = ReadFile(file);
    auto fuel = std::make_shared<CFuel>();
    fuel->Name = "Wood Chips";
    fuel->CreatedBy = "User";
    w.mcApplication()->Fuels->Add(fuel);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Drops whatever the start reported, so that the count below covers closing alone.
    mServices.Messages.Shown.clear();
    w.close();
    // Write permission returns before the assertions, because a failing ASSERT leaves the test at
    // once and would skip this step.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_EQ(mServices.Messages.Shown.size(), 1u);
    const std::string& message = mServices.Messages.Shown.front();
    // Searching backwards from position 0 can match at the start of the message alone, so this is
    // a starts-with test.
    EXPECT_EQ(message.rfind("The library could not be saved to " + file + ".", 0), 0u) << message;
    EXPECT_NE(message.find("The file is read-only."), std::string::npos) << message;
    EXPECT_EQ(ReadFile(file), before);
}

TEST_F(ShellTest, AMissingLibraryLeavesNoFileBehind) {
    std::filesystem::remove(Folder() + "/TarvoConfig.xml");
    frmMain& w = Start();
    EXPECT_FALSE(mServices.Messages.Shown.empty());
    w.close();
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/TarvoConfig.xml"));
}

}  // namespace lagwell::test

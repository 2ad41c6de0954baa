/*
 * Drives the main window with clicks and mouse moves on controls found by name, then checks the
 * page, pictures, header, colours, buttons and menus that result. Tables hold the expected state
 * for each category and menu item, and Cat and Item build the control and picture names from their
 * indexes. A click on a category also selects its first menu item, which several tests use as
 * their starting point. Picture checks come in two kinds: the name a control was given, and
 * whether an image was really loaded.
 */
#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <filesystem>
#include <string>
#include <type_traits>

#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/TextBox.h"
#include "tests/ui/shell/ShellFixture.h"

namespace lagwell::test {

namespace {

using platform::ImageBox;

// The state expected after a click on the category picture and then on the menu item. BackEnabled
// concerns cmdBack(6) and is checked even where that button is hidden.
struct MenuCase {
    int Category;
    int MenuItem;
    int Page;  // -1: no page
    const char* Header;
    bool BackEnabled;
};

// Header texts as the shipped library words them, by category and item.
const MenuCase kMenuCases[] = {
    {0, 0, 0, "Insulation Thickness", false},
    {0, 1, 0, "Energy Loss or Gain", false},
    {0, 2, 0, "Cost of Energy", false},
    {1, 0, 0, "Emission Reduction Table", false},
    {1, 1, 11, "Cost and Thickness Report", true},
    {2, 0, 11, "New Report Project", true},
    {2, 1, -1, "Previous Report Project", true},
    {3, 0, 30, "Program Options and User Information", true},
    {3, 1, 31, "Insulation Materials", true},
    {3, 2, 32, "Fuel Types", true},
    {3, 3, 33, "Jacket Materials", true},
    {3, 4, 34, "Base Metals", true},
};

// Menu items per category, which bounds the loop over a category's pictures. The sum, 12, equals
// the rows of kMenuCases, so a new item needs a change in both.
const int kMenuCounts[] = {3, 2, 2, 5};

// Joins texts and numbers into one text.
template <class... Parts>
std::string Cat(const Parts&... parts) {
    // Parts are added from left to right with nothing between them, so Cat(0, 2, "on.gif") gives
    // "02on.gif".
    std::string text;
    auto add = [&text](const auto& part) {
        // The decay is needed because part is a reference, and a reference type is not arithmetic.
        // A single char counts as a number here: 'a' would be added as 97.
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(part)>>) {
            text.append(std::to_string(part));
        } else {
            text.append(part);
        }
    };
    (add(parts), ...);
    return text;
}

// Name of one element of a control array: Item("imgMenu0", 2) gives "imgMenu0(2)".
std::string Item(const std::string& array, int index) { return Cat(array, "(", index, ")"); }

}  // namespace

TEST_F(ShellTest, StartsOnTheStartPictureWithTheCalculationCommandsDisabled) {
    frmMain& w = Start();
    // No category is current until the first click.
    EXPECT_EQ(w.mlCurrentCategory, -1);
    EXPECT_TRUE(ShownPages().empty());
    EXPECT_EQ(PictureOf<ImageBox>("imgBackground"), "colorback.jpg");
    // The name alone does not prove that the image was loaded, so the picture itself is checked as
    // well.
    EXPECT_FALSE(w.imgBackground->Picture().isNull());
    EXPECT_FALSE(Find<platform::Button>("cmdShowReport")->isEnabled());
    EXPECT_FALSE(Find<platform::Button>("cmdBack(6)")->isEnabled());
    // The button is disabled yet not hidden. isHidden() tells the widget's own state, whether or
    // not its parents are on screen.
    EXPECT_FALSE(Find<platform::Button>("cmdShowReport")->isHidden());
    for (const char* name : {"mnuFileCalculate", "mnuFileExportReport", "mnuFilePrintReport"})
        EXPECT_FALSE(Find<QAction>(name)->isEnabled()) << name;
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(Find<platform::Frame>(Item("fraMenu", c))->isHidden());
}

// Every category and menu item, clicked as the user does: the page, the
// pictures, the buttons, the File menu's report items and the header.
TEST_F(ShellTest, EveryMenuItemShowsItsPageAndPictures) {
    frmMain& w = Start();
    // All rows share one window, so each also checks that what the row before it left behind has
    // been replaced.
    for (const MenuCase& m : kMenuCases) {
        SCOPED_TRACE(Cat("category ", m.Category, " item ", m.MenuItem));
        Click(Find<ImageBox>(Item("imgCategoryButtons", m.Category)));
        const std::string menu = Cat("imgMenu", m.Category);
        Click(Find<ImageBox>(Item(menu, m.MenuItem)));

        EXPECT_EQ(w.mlCurrentCategory, m.Category);
        EXPECT_EQ(w.mlCurrentMenuItem, m.MenuItem);
        if (m.Page < 0) {
            // The row with page -1 follows one that shows page 11, so that page must have been
            // hidden.
            EXPECT_TRUE(ShownPages().empty());
        } else {
            EXPECT_EQ(ShownPages(), std::vector<int>{m.Page});
        }
        EXPECT_EQ(w.lblHeader->Caption(), m.Header);

        EXPECT_EQ(PictureOf<ImageBox>(Item("imgCategoryButtons", m.Category)), Cat(m.Category, "on.gif"));
        for (int i = 0; i < kMenuCounts[m.Category]; ++i) {
            // Exactly one picture of the menu is "on". For category 3 and item 4 that is
            // "34on.gif", with "30off.gif" to "33off.gif" beside it.
            const std::string expected = Cat(m.Category, i, i == m.MenuItem ? "on.gif" : "off.gif");
            EXPECT_EQ(PictureOf<ImageBox>(Item(menu, i)), expected);
        }
        // Category 3 has no header picture, so the one from category 2 must have been cleared.
        EXPECT_EQ(PictureOf<ImageBox>("Image1"), m.Category == 3 ? "" : Cat(m.Category, "header.bmp"));
        EXPECT_TRUE(w.imgBackground->Picture().isNull());
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Find<platform::Frame>(Item("fraMenu", k))->isHidden(), k != m.Category);

        const bool calculation = m.Category < 2;
        EXPECT_EQ(!Find<platform::Button>("cmdShowReport")->isHidden(), calculation);
        EXPECT_EQ(!Find<platform::Button>("cmdBack(6)")->isHidden(), calculation);
        // Stays enabled in categories 2 and 3 too, where it is merely hidden.
        EXPECT_TRUE(Find<platform::Button>("cmdShowReport")->isEnabled());
        EXPECT_EQ(Find<platform::Button>("cmdBack(6)")->isEnabled(), m.BackEnabled);
        for (const char* name : {"mnuFileCalculate", "mnuFileExportReport", "mnuFilePrintReport"})
            EXPECT_EQ(Find<QAction>(name)->isEnabled(), calculation) << name;
    }
}

TEST_F(ShellTest, PagesTakeTheColoursOfTheirCategories) {
    frmMain& w = Start();
    // at() throws for a page number that does not exist, so a missing page fails the test instead
    // of being added to a map.
    auto color = [&](int page) { return w.fraData.at(page)->palette().color(QPalette::Window); };
    const QColor energy(220, 197, 145);
    const QColor environment(189, 205, 230);
    EXPECT_EQ(color(0), energy);
    EXPECT_EQ(color(500), energy);
    for (int p = 11; p <= 18; ++p) EXPECT_EQ(color(p), QColor(137, 166, 120));
    for (int p = 30; p <= 34; ++p) EXPECT_EQ(color(p), QColor(90, 90, 90));

    Click(Find<ImageBox>("imgCategoryButtons(1)"));
    // Pages 0 and 500 serve both calculation categories and are recoloured when the category
    // changes. The checks above cover the pages with one fixed colour.
    EXPECT_EQ(color(0), environment);
    EXPECT_EQ(color(500), environment);
    EXPECT_EQ(w.picMain->BackColor(), environment);
    EXPECT_EQ(w.picLeft->BackColor(), environment);
    EXPECT_EQ(w.lblHeader->BackColor(), QColor(0, 128, 0));
    Click(Find<ImageBox>("imgCategoryButtons(0)"));
    EXPECT_EQ(color(0), energy);
    EXPECT_EQ(w.lblHeader->BackColor(), QColor(128, 0, 0));
}

TEST_F(ShellTest, ResultsPageAndBackReturnToTheMenuItem) {
    frmMain& w = Start();
    Click(Find<ImageBox>("imgCategoryButtons(0)"));
    Click(Find<ImageBox>("imgMenu0(2)"));
    // Called directly, without a calculation. The page changes, but the current category and menu
    // item stay, and the way back depends on them.
    w.ShowPage(500);
    EXPECT_EQ(w.mlCurrentSelection, 500);
    EXPECT_EQ(ShownPages(), std::vector<int>{500});
    EXPECT_EQ(w.lblHeader->Caption(), "Calculation Results");
    EXPECT_EQ(w.lblHeader->BackColor(), QColor(128, 0, 0));
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu0(2)"), "02on.gif");

    // Item 2 of category 0 leaves this button disabled, as kMenuCases shows, so it is enabled by
    // hand before the click.
    w.cmdBack[6]->SetEnabled(true);
    Click(Find<platform::Button>("cmdBack(6)"));
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    // Back returns to the item the user came from, not to the first one: page 0 is shared by
    // several items, so the page number alone would not prove it.
    EXPECT_EQ(w.mlCurrentMenuItem, 2);
    EXPECT_EQ(w.lblHeader->Caption(), "Cost of Energy");
}

TEST_F(ShellTest, CalculationMenuItemsShowTheirFieldsOfTheInputPage) {
    Start();
    struct Field {
        const char* Name;
        bool Shown[3];  // energy loss, cost of energy, emission reduction
    };
    const Field fields[] = {
        {"cboInsulationThicknessCalculationType", {false, false, false}},
        {"lblCalculationType", {false, false, false}},
        {"txtMaxSurfaceTemp", {false, false, false}},
        {"lblMaxSurfaceTemp(1)", {false, false, false}},
        {"fraCondensation", {false, false, false}},
        {"txtHeatFlowLimit", {false, false, false}},
        {"txtHoursPerYear", {true, true, true}},
        {"lblAnnualOperation(0)", {true, true, true}},
        {"cboFuelType", {false, true, true}},
        {"txtHeatContent", {false, true, true}},
        {"lblHeatContent(1)", {false, true, true}},
        {"txtFuelCost", {false, true, false}},
        {"lblFuelCost(0)", {false, true, false}},
        {"txtConversionEfficiency", {false, true, true}},
    };
    // In the order of the columns of Shown: items[k] is checked against Shown[k], so the two must
    // be changed together.
    const std::pair<int, int> items[] = {{0, 1}, {0, 2}, {1, 0}};
    for (int k = 0; k < 3; ++k) {
        Click(Find<ImageBox>(Item("imgCategoryButtons", items[k].first)));
        Click(Find<ImageBox>(Item(Cat("imgMenu", items[k].first), items[k].second)));
        for (const Field& f : fields) {
            QWidget* field = Find<QWidget>(f.Name);
            // The name is part of the message because a null pointer alone would not tell which
            // row is wrong.
            ASSERT_NE(field, nullptr) << f.Name;
            EXPECT_EQ(!field->isHidden(), f.Shown[k]) << f.Name << " on item " << k;
        }
    }

    Click(Find<ImageBox>("imgCategoryButtons(0)"));
    // The category click selects item 0, Insulation Thickness. Fields that were hidden for all
    // three items above must come back for it.
    EXPECT_FALSE(Find<QWidget>("cboInsulationThicknessCalculationType")->isHidden());
    EXPECT_FALSE(Find<QWidget>("lblCalculationType")->isHidden());
}

TEST_F(ShellTest, HoverHighlightsTheHoveredAndTheCurrentPictures) {
    Start();
    Click(Find<ImageBox>("imgCategoryButtons(0)"));
    MouseMove(Find<ImageBox>("imgCategoryButtons(2)"));
    // Category 0 is current and category 2 is under the mouse, so both are "on".
    const char* hovered[] = {"0on.gif", "1off.gif", "2on.gif", "3off.gif"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(PictureOf<ImageBox>(Item("imgCategoryButtons", c)), hovered[c]);

    MouseMove(Find<ImageBox>("imgMenu0(1)"));
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu0(0)"), "00on.gif");
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu0(1)"), "01on.gif");
    // Item 0 is "on" as the current item and item 1 as the hovered one; item 2 is neither.
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu0(2)"), "02off.gif");

    // Leaving the pictures for the window's background takes the highlight off what was hovered
    // and keeps it on what is current.
    MouseMove(mWindow->centralWidget());
    const char* rest[] = {"0on.gif", "1off.gif", "2off.gif", "3off.gif"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(PictureOf<ImageBox>(Item("imgCategoryButtons", c)), rest[c]);
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu0(0)"), "00on.gif");
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu0(1)"), "01off.gif");
}

TEST_F(ShellTest, ItemsOfTheEnvironmentCategoryHaveNoHoverPictures) {
    Start();
    Click(Find<ImageBox>("imgCategoryButtons(1)"));
    MouseMove(Find<ImageBox>("imgMenu1(1)"));
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu1(0)"), "10on.gif");
    // The mouse is over this item, yet its picture stays "off", unlike the items of category 0.
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu1(1)"), "11off.gif");
}

// The window background compares every menu array with the one current item,
// whichever category holds it.
TEST_F(ShellTest, WindowBackgroundResetsMenuItemsOtherThanTheCurrentIndex) {
    frmMain& w = Start();
    Click(Find<ImageBox>("imgCategoryButtons(3)"));
    Click(Find<ImageBox>("imgMenu3(4)"));
    // Emptied first, so that a name found afterwards must have been set by Form_MouseMove().
    for (int i = 0; i < 3; ++i) w.imgMenu0[i]->ClearPicture();
    w.imgMenu3[4]->ClearPicture();
    w.Form_MouseMove();
    // The current index is 4 and this array ends at 2, so no item matches and all three are reset
    // although their category is not current.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PictureOf<ImageBox>(Item("imgMenu0", i)), Cat(0, i, "off.gif"));
    // Index 4 is the current one, so its picture is left alone and stays empty.
    EXPECT_EQ(PictureOf<ImageBox>("imgMenu3(4)"), "");
}

TEST_F(ShellTest, MissingPicturesStopNeitherStartUpNorNavigation) {
    namespace fs = std::filesystem;
    // One picture of each kind: start background, header, category button and menu item. They are
    // removed before Start() so that start-up meets the gap as well.
    for (const char* name : {"colorback.jpg", "2header.bmp", "2on.gif", "20on.gif"})
        fs::remove(fs::path(Folder()) / "images" / name);
    frmMain& w = Start();
    EXPECT_TRUE(mServices.Messages.Shown.empty());
    EXPECT_TRUE(w.imgBackground->Picture().isNull());
    // A filled list shows that start-up ran on past the missing background.
    EXPECT_GT(Find<platform::ComboBox>("cboFuelType")->ListCount(), 0);

    Click(Find<ImageBox>("imgCategoryButtons(2)"));
    EXPECT_EQ(ShownPages(), std::vector<int>{11});
    // The control keeps the name although no image could be loaded, so later comparisons by name
    // still work.
    EXPECT_EQ(PictureOf<ImageBox>("Image1"), "2header.bmp");
    EXPECT_TRUE(w.Image1->Picture().isNull());
    EXPECT_TRUE(w.imgMenu2[0]->Picture().isNull());
    EXPECT_FALSE(w.imgMenu2[1]->Picture().isNull());
    EXPECT_EQ(w.lblHeader->Caption(), "New Report Project");
    MouseMove(Find<ImageBox>("imgCategoryButtons(1)"));
    // Redrawing the category pictures on a hover copes with the missing file too, and the current
    // category keeps its "on" name.
    EXPECT_EQ(PictureOf<ImageBox>("imgCategoryButtons(2)"), "2on.gif");
}

TEST_F(ShellTest, MenuBarHoldsTheItemsInOrder) {
    frmMain& w = Start();
    struct MenuItem {
        const char* Name;
        const char* Caption;
    };
    const std::vector<std::pair<QMenu*, std::vector<MenuItem>>> menus = {
        {w.mnuFile,
         {{"mnuFileOpen", "&Open Job"},
          {"mnuFileSave", "&Save Job"},
          {"mnuFileSpace", ""},
          {"mnuFileCalculate", "&Calculate"},
          {"mnuFileExportReport", "&Export Report"},
          {"mnuFilePrintReport", "&Print Report"},
          {"mnuFileSpace2", ""},
          {"mnuFileExit", "E&xit"}}},
        {w.mnuEdit, {{"mnuEditSaveAsDefault", "Save As Default"}, {"mnuEditLoadDefaults", "Load Defaults"}}},
        {w.mnuUnits, {{"mnuUnitsEnglish", "&English"}, {"mnuUnitsSI", "S&I"}}},
        {w.mnuHelp, {{"mnuHelpDisclaimer", "Disclaimer"}, {"mnuHelpSpace1", ""}, {"mnuHelpAbout", "About"}}},
    };
    const char* titles[] = {"&File", "&Edit", "&Units", "&Help"};
    for (size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(menus[m].first->title().toStdString(), titles[m]);
        const QList<QAction*> actions = menus[m].first->actions();
        // Must hold before the loop indexes actions. The cast avoids comparing a signed with an
        // unsigned size.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(menus[m].second.size()));
        for (size_t i = 0; i < menus[m].second.size(); ++i) {
            EXPECT_EQ(actions[i]->objectName().toStdString(), menus[m].second[i].Name);
            EXPECT_EQ(actions[i]->text().toStdString(), menus[m].second[i].Caption);
        }
    }
    EXPECT_TRUE(w.mnuUnitsEnglish->isChecked());
    EXPECT_FALSE(w.mnuUnitsSI->isChecked());
}

TEST_F(ShellTest, KeepsItsMinimumSizeAndStretchesThePanels) {
    frmMain& w = Start();
    EXPECT_EQ(w.minimumSize(), QSize(800, 600));
    w.show();
    // Smaller than the minimum on purpose; Qt raises the size to 800 by 600.
    w.resize(500, 400);
    // Lets pending resize events run, so that the sizes read below are the settled ones.
    QCoreApplication::processEvents();
    EXPECT_GE(w.width(), 800);
    EXPECT_GE(w.height(), 600);

    w.resize(800, 600);
    QCoreApplication::processEvents();
    // 12000 twips wide: the main panel is 3075 twips narrower, each page 180
    // twips narrower again; the panels end 675 twips above the status bar.
    EXPECT_EQ(w.picMain->width(), 595);
    EXPECT_EQ(w.fraData.at(0)->width(), 583);
    EXPECT_EQ(w.fraData.at(34)->width(), 583);
    // The 675 twips above the status bar are 45 pixels.
    EXPECT_EQ(w.picMain->height(), w.centralWidget()->height() - 45);
    EXPECT_EQ(w.picLeft->height(), w.picMain->height());
    EXPECT_EQ(w.fraData.at(500)->height(), w.picMain->height() - 12);
    EXPECT_EQ(w.imgBackground->size(), w.picMain->size());

    w.resize(1000, 700);
    QCoreApplication::processEvents();
    // The margins stay fixed while the window grows: 205 pixels beside the panel, and 205 + 12 =
    // 217 for a page.
    EXPECT_EQ(w.picMain->width(), 1000 - 205);
    EXPECT_EQ(w.fraData.at(11)->width(), 1000 - 217);
}

}  // namespace lagwell::test

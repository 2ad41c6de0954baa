/*
 * Drives the insulation layer grid of the main window with synthetic mouse, key and focus events,
 * then compares cell texts, widget visibility and recorded messages. Grid row 0 holds the
 * headings, row 1 the base metal, the insulation layers follow from row 2 outwards, and the jacket
 * is the last row. Columns 1 to 4 hold label, material, lock ("Fix" or "Vary") and thickness. One
 * combo box per kind of material and one text box are laid over the clicked cell, and their
 * handlers write back into the grid. The fixture's Start builds the window and fetches these
 * widgets, so it must run before the helpers are used.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "model/LayerRows.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/Settings.h"
#include "ui/shell/frmMain.h"

namespace lagwell {
namespace {

namespace fs = std::filesystem;
using platform::ComboBox;
using platform::Grid;
using platform::TextBox;
using Cells = std::vector<std::vector<std::string>>;

// The tests compare recorded messages as whole strings, so wording, punctuation and the double
// spaces between sentences must match what the window shows.
constexpr const char* kMaxTempCaution =
    "This insulation has a maximum temperature that is lower than the process temperature.  Please use caution.";
constexpr const char* kMinTempCaution =
    "This insulation has a minimum temperature that is higher than the process temperature.  Please use caution.";
constexpr const char* kDuctWrapNote =
    "For duct wrap material, the thickness that is entered should be the nominal packaged thickness.  All "
    "calculations will assume that the installed thickness is 75% of the nominal thickness.";

// These names are looked up by exact text in the filled insulation list, so they must equal the
// shipped library's entries. The temperature range beside each one is what the cases in
// MaterialCautions are built on.
constexpr const char* kBoard = "Mineral Fiber Board, Type IA/IB (glass), ASTM C612";       // 0 to 450 °F
constexpr const char* kCalSil = "Calcium Silicate Pipe and Block, Type I, ASTM C533";      // 80 to 1200 °F
constexpr const char* kDuctWrap = "Fiber Glass Duct Wrap, 0.75 pcf, ASTM C1290 Type III";  // 40 to 250 °F
// This is also the first entry of the insulation list, so it is the text expected wherever a
// refill or the Add button falls back to the first item.
constexpr const char* kPipeTypeI = "Mineral Fiber Pipe, Type I (glass), ASTM C547";        // 0 to 850 °F

// Sends a press and a release straight to the widget. Delivery is synchronous, so every direct
// effect of the click has happened when this returns. The point is in the target's own
// coordinates.
void SendClick(QWidget* target, const QPoint& at) {
    const QPointF p(at);
    // The last but one argument is the button state after the event: left is down after the press,
    // while the release below passes no button.
    QMouseEvent press(QEvent::MouseButtonPress, p, target->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, target->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// The main window after start-up, on the input page, with recording services.
class LayerGridTest : public test::MainWindowFixture {
protected:
    void SetUp() override { Start(); }

    // A fresh window; a table of cases starts one per case.
    void Start() {
        // The library, the default job and the prompt settings are read during start-up, so they
        // have to be in place before StartWindow.
        CopyShippedLibrary();
        WriteOneLayerDefaultJob();
        SkipStartupPrompts();
        window = &StartWindow();
        window->ShowPage(0);
        window->show();
        grid = Find<Grid>("flxInsulationLayers");
        insulation = Find<ComboBox>("cboInsulation");
        baseMetals = Find<ComboBox>("cboBaseMetals");
        jackets = Find<ComboBox>("cboJacketMaterials");
        inches = Find<TextBox>("txtInches");
        // Cleared last, so that a test sees only the messages its own steps cause and none from
        // start-up.
        Messages().clear();
    }

    // Looks a widget up by object name anywhere below the window. A missing widget records a
    // failure but does not stop the test, and the caller then receives null.
    template <class T>
    T* Find(const std::string& name) const {
        T* found = window->findChild<T*>(QString::fromStdString(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void ClickCell(int row, int col) {
        // Item views take mouse events on their viewport, and visualRect is in viewport
        // coordinates, so the two fit together without conversion. Row 0 is part of the model,
        // which lets a test click the headings too.
        SendClick(grid->viewport(), grid->visualRect(grid->model()->index(row, col)).center());
    }
    void ClickButton(const std::string& name) { Find<QAbstractButton>(name)->click(); }
    void ClickDropDown(int index) {
        // The number in the button's name is the grid row it belongs to; with two layers the
        // jacket's button is picDropDown(4).
        auto* button = Find<QWidget>("picDropDown(" + std::to_string(index) + ")");
        SendClick(button, button->rect().center());
    }
    // A user's pick from an open list.
    void Choose(ComboBox* list, int index) {
        // Setting the index from code does not emit activated, which Qt reserves for the user's
        // choice, so the signal is raised by hand. It also reaches the handlers when the same item
        // is picked again and the index does not change.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    void SetCalculationType(int position) {
        // Position 3 is the one the tests use for interface temperatures, where no layer may vary;
        // position 0 allows a varying layer.
        Find<ComboBox>("cboInsulationThicknessCalculationType")->SetListIndex(position);
    }
    // Finds an item by its exact text. An unknown text fails the test by name and yields -1, which
    // as a list index means no selection.
    int IndexOf(const ComboBox* list, const std::string& text) const {
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == text) return i;
        ADD_FAILURE() << text;
        return -1;
    }
    Cells Snapshot() const {
        // Copies the whole grid, indexed by row and then column. Comparing two copies also catches
        // writes into cells a test does not mention.
        Cells cells(grid->Rows(), std::vector<std::string>(grid->Cols()));
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c) cells[r][c] = grid->TextMatrix(r, c);
        return cells;
    }
    // n insulation layers by the Add button, the first one's material named.
    void MakeLayers(int n) {
        grid->SetTextMatrix(2, 2, kPipeTypeI);
        // One layer exists already, so n layers need n - 1 clicks. Each click fixes the former
        // outermost layer at the default thickness, so MakeLayers(3) leaves "Fix", "Fix", "Vary"
        // in rows 2 to 4.
        for (int i = 1; i < n; ++i) ClickButton("cmdAddLayer");
        // The heading, base metal and jacket rows come on top of the n layers. A failed assertion
        // here leaves only this helper, not the calling test.
        ASSERT_EQ(grid->Rows(), n + 3);
        Messages().clear();
    }

    // These point into the current window and own nothing. Start sets all of them again, because
    // each window has its own widgets.
    frmMain* window = nullptr;
    Grid* grid = nullptr;
    ComboBox* insulation = nullptr;
    ComboBox* baseMetals = nullptr;
    ComboBox* jackets = nullptr;
    TextBox* inches = nullptr;
};

TEST_F(LayerGridTest, StartUpFillsTheBaseMetalAndJacketCellsAndKeepsTheLabels) {
    EXPECT_EQ(grid->TextMatrix(1, 1), "Base Metal");
    EXPECT_EQ(grid->TextMatrix(1, 2), "Carbon Steel (oxidized)");
    EXPECT_EQ(grid->TextMatrix(2, 1), "Insulation");
    EXPECT_EQ(grid->TextMatrix(3, 1), "Jacket Material");
    EXPECT_EQ(grid->TextMatrix(3, 2), "0.9 All Service Jacket (ASJ)");
    // The number in front of a jacket's name keeps its leading zero, as in 0.04 rather than .04.
    EXPECT_EQ(jackets->List(1), "0.04 Aluminum, new, bright");
    EXPECT_EQ(jackets->List(3), "0.25 Aluminum, heavily weathered");
}

// Without a job the one layer starts as Add would make it, ready to calculate.
TEST_F(LayerGridTest, StartUpTakesTheLayerFromTheDefaultJob) {
    EXPECT_EQ(grid->TextMatrix(2, 2), kPipeTypeI);
    EXPECT_EQ(grid->TextMatrix(2, 3), "Vary");
    EXPECT_EQ(grid->TextMatrix(2, 4), "");
}

// The grid's formatting at start-up comes after the default job: a job in SI
// must keep its millimetre heading over the thickness column.
TEST_F(LayerGridTest, AnSIDefaultJobStartsWithTheMillimetreHeading) {
    // The window from SetUp has to go before a new one reads the SI job. Only window and grid are
    // fetched again below, so the list and text box pointers must not be used in the rest of this
    // test.
    mWindow.reset();
    WriteDefaultJob(
        "<Job Version=\"4\"><Units>SI</Units>"
        "<Insulation Layer=\"1\" Locked=\"Fix\" Thickness=\"50\">1</Insulation></Job>");
    window = &StartWindow();
    grid = Find<Grid>("flxInsulationLayers");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    // Proves that the job's units were taken over; otherwise the heading check would say nothing
    // about the order of start-up steps.
    ASSERT_TRUE(window->mcApplication()->SI);
    EXPECT_EQ(grid->TextMatrix(0, 4), ThicknessHeading(true));
    EXPECT_EQ(grid->TextMatrix(2, 4), "50");
    // Back to English the heading names inches again.
    window->mnuUnitsEnglish_Click();
    EXPECT_EQ(grid->TextMatrix(0, 4), ThicknessHeading(false));
}

// A refill of the lists runs their handlers whatever cell is current; each
// list may change only its own material cell.
TEST_F(LayerGridTest, ARefillWritesEachListOnlyIntoItsOwnCell) {
    MakeLayers(2);
    grid->SetTextMatrix(3, 2, kBoard);
    struct Case {
        int row, col;
        bool insulationCell;
    };
    // With two layers the material cells of insulation are (2,2) and (3,2), and only there may the
    // insulation list write. The other cases stand on labels, locks, a thickness and the base
    // metal and jacket rows.
    for (const Case& c : std::vector<Case>{{1, 1, false},
                                           {1, 2, false},
                                           {2, 1, false},
                                           {2, 2, true},
                                           {2, 3, false},
                                           {2, 4, false},
                                           {3, 2, true},
                                           {3, 3, false},
                                           {4, 1, false},
                                           {4, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        // Stale texts make the refill visible: base metal and jacket must be replaced in every
        // case, wherever the current cell is.
        grid->SetTextMatrix(1, 2, "old metal");
        grid->SetTextMatrix(4, 2, "old jacket");
        grid->SetRow(c.row);
        grid->SetCol(c.col);
        Cells expected = Snapshot();
        expected[1][2] = "Carbon Steel (oxidized)";
        expected[4][2] = "0.9 All Service Jacket (ASJ)";
        // The refill selects the first insulation of the list. At (3,2) this turns the board into
        // the pipe material; at (2,2) the text is already the same.
        if (c.insulationCell) expected[c.row][c.col] = kPipeTypeI;

        window->LoadDropdowns();
        EXPECT_EQ(Snapshot(), expected);
        EXPECT_EQ(grid->TextMatrix(1, 2), baseMetals->Text());
        EXPECT_EQ(grid->TextMatrix(4, 2), jackets->Text());
        // Puts the layer's material back, because the cases share one window and the next one
        // expects the same starting grid.
        if (c.insulationCell) grid->SetTextMatrix(c.row, c.col, c.row == 3 ? kBoard : kPipeTypeI);
    }
    EXPECT_TRUE(Messages().empty());
}

// The current cell is an insulation material cell and the duct wrap has a note of its own, so
// without the loading flag the last selection would both write and show a message.
TEST_F(LayerGridTest, WhileLoadingTheListsWriteNothingAndShowNoCautions) {
    grid->SetTextMatrix(2, 2, kPipeTypeI);
    grid->SetRow(2);
    grid->SetCol(2);
    // Hidden by hand, so that finding it shown at the end proves that a handler ran even though
    // nothing was written.
    Find<QWidget>("picDropDown(1)")->hide();
    const Cells before = Snapshot();
    window->mbLoading = true;
    baseMetals->SetListIndex(2);
    jackets->SetListIndex(2);
    insulation->SetListIndex(IndexOf(insulation, kDuctWrap));
    window->mbLoading = false;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Messages().empty());
    // The base-metal and jacket handlers still put the buttons back.
    EXPECT_FALSE(Find<QWidget>("picDropDown(1)")->isHidden());
}

TEST_F(LayerGridTest, ChoosingFromEachListWritesItsTextIntoTheClickedCell) {
    ClickCell(1, 2);
    EXPECT_TRUE(baseMetals->Visible());
    // The list opens on the item equal to the cell's text, here "Carbon Steel (oxidized)", the
    // first one.
    EXPECT_EQ(baseMetals->ListIndex(), 0);
    EXPECT_TRUE(Find<QWidget>("picDropDown(1)")->isHidden());
    // The cell's top is measured inside the viewport, so the offsets of viewport and grid are
    // added to reach the coordinates the list is placed in.
    EXPECT_EQ(baseMetals->y(), grid->y() + grid->visualRect(grid->model()->index(1, 2)).top() + grid->viewport()->y());
    Choose(baseMetals, 2);
    EXPECT_EQ(grid->TextMatrix(1, 2), "Copper (tarnished or oxidized)");
    // The other rows' buttons are back; the open list keeps its own arrow.
    EXPECT_FALSE(Find<QWidget>("picDropDown(2)")->isHidden());
    EXPECT_TRUE(Find<QWidget>("picDropDown(1)")->isHidden());

    ClickCell(3, 2);
    EXPECT_TRUE(jackets->Visible());
    EXPECT_FALSE(baseMetals->Visible());
    Choose(jackets, 1);
    EXPECT_EQ(grid->TextMatrix(3, 2), "0.04 Aluminum, new, bright");

    // A cell whose text is no item opens the list without a selection, and
    // its empty text goes into the cell.
    grid->SetTextMatrix(2, 2, "No such material");
    ClickCell(2, 2);
    EXPECT_TRUE(insulation->Visible());
    EXPECT_EQ(insulation->ListIndex(), -1);
    EXPECT_EQ(grid->TextMatrix(2, 2), "");
    Choose(insulation, IndexOf(insulation, kBoard));
    EXPECT_EQ(grid->TextMatrix(2, 2), kBoard);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LayerGridTest, ADropDownButtonOpensTheListOfItsRow) {
    MakeLayers(2);
    // The jacket is row 4 with two layers. Nothing has selected that row before, so the button
    // itself must make (4,2) the current cell.
    ClickDropDown(4);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_TRUE(jackets->Visible());
    EXPECT_EQ(jackets->Text(), "0.9 All Service Jacket (ASJ)");
    EXPECT_TRUE(Find<QWidget>("picDropDown(4)")->isHidden());
    // Going straight from one button to another must close the first list and give its row the
    // button back.
    ClickDropDown(3);
    EXPECT_FALSE(jackets->Visible());
    EXPECT_TRUE(insulation->Visible());
    EXPECT_FALSE(Find<QWidget>("picDropDown(4)")->isHidden());
}

// One click on a cell's arrow drops its list down. While the list is open its
// row's button stays hidden, so a click on the list's arrow is the list's
// own: it drops the list down again without closing and reopening it.
TEST_F(LayerGridTest, ADropDownArrowOpensItsListWithOneClick) {
    MakeLayers(1);
    const struct {
        int row;
        ComboBox* list;
    } cases[] = {{1, baseMetals}, {2, insulation}, {3, jackets}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QWidget* button = Find<QWidget>("picDropDown(" + std::to_string(c.row) + ")");
        ClickDropDown(c.row);
        ASSERT_TRUE(c.list->Visible());
        EXPECT_TRUE(c.list->view()->isVisible());

        Choose(c.list, 1);
        // A pick made from code leaves the popup open, so it is closed here; otherwise the later
        // check could not tell whether the arrow opened it.
        c.list->hidePopup();
        const std::string chosen = grid->TextMatrix(c.row, 2);
        EXPECT_EQ(chosen, c.list->List(1));
        EXPECT_TRUE(button->isHidden());
        // Four pixels in from the right edge, at half height, is on the list's arrow.
        const QPoint arrow(c.list->width() - 4, c.list->height() / 2);
        // childAt skips hidden widgets and returns the topmost one at that point. The row's button
        // would be found here if it still lay over the arrow.
        QWidget* hit = c.list->parentWidget()->childAt(c.list->mapToParent(arrow));
        EXPECT_TRUE(hit == c.list || c.list->isAncestorOf(hit));
        SendClick(c.list, arrow);
        EXPECT_TRUE(c.list->view()->isVisible());
        EXPECT_TRUE(c.list->Visible());
        EXPECT_EQ(grid->TextMatrix(c.row, 2), chosen);
        c.list->hidePopup();

        // Leaving the list hides it and brings its row's button back.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        // The event is sent directly, so the result does not depend on whether the test window
        // really has the keyboard focus.
        QCoreApplication::sendEvent(c.list, &leave);
        EXPECT_FALSE(c.list->Visible());
        EXPECT_FALSE(button->isHidden());
    }
    Messages().clear();
}

// A caution needs the process temperature to lie strictly outside the material's range: 450 °F is
// allowed for the board and 80 °F for the calcium silicate. In SI the entry is in °C and is
// converted first, so 300 becomes 572 °F and exceeds 450.
TEST_F(LayerGridTest, MaterialCautions) {
    struct Case {
        const char* name;
        const char* processTemp;
        bool si;
        std::vector<std::string> shown;
    };
    // An empty or non-numeric temperature skips the range check. Read as 0 it would fall below the
    // duct wrap's 40 °F and add the minimum caution, but only the note is expected. When both
    // apply, the caution comes before the note.
    const std::vector<Case> cases = {
        {kBoard, "500", false, {kMaxTempCaution}},
        {kBoard, "450", false, {}},
        {kBoard, "300", true, {kMaxTempCaution}},  // 572 °F
        {kBoard, "200", true, {}},                 // 392 °F
        {kCalSil, "50", false, {kMinTempCaution}},
        {kCalSil, "80", false, {}},
        {kCalSil, "20", true, {kMinTempCaution}},  // 68 °F
        {kDuctWrap, "350", false, {kMaxTempCaution, kDuctWrapNote}},
        {kDuctWrap, "", false, {kDuctWrapNote}},
        {kDuctWrap, "hot", false, {kDuctWrapNote}},
        {kPipeTypeI, "", false, {}},
    };
    // Makes the material cell current, since the insulation list writes only into the current
    // insulation cell.
    ClickCell(2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + c.processTemp);
        Find<TextBox>("txtProcessTemp")->SetText(c.processTemp);
        App().SI = c.si;
        Messages().clear();
        Choose(insulation, IndexOf(insulation, c.name));
        EXPECT_EQ(Messages(), c.shown);
        EXPECT_EQ(grid->TextMatrix(2, 2), c.name);
    }
}

TEST_F(LayerGridTest, OpeningTheInsulationListShowsItsCautionsAgain) {
    // Without a temperature only the duct wrap note can appear, which leaves the number of
    // messages as the thing being tested.
    Find<TextBox>("txtProcessTemp")->SetText("");
    grid->SetTextMatrix(2, 2, kDuctWrap);
    ClickCell(2, 2);  // the selection moves to the duct wrap and the opening shows it again
    EXPECT_EQ(Messages(), std::vector<std::string>(2, kDuctWrapNote));
    // Moves the current cell to the label column, so that the next click opens the list anew.
    ClickCell(2, 1);
    Messages().clear();
    ClickCell(2, 2);  // the list already stands on it
    EXPECT_EQ(Messages(), std::vector<std::string>{kDuctWrapNote});
}

// Covers both unit systems with and without interface temperatures. The former outermost layer
// always becomes fixed at the default, 1.5 in English units or 40.0 in SI; the new one varies
// unless interface temperatures are asked for, and is then fixed at the same default.
TEST_F(LayerGridTest, AddPutsANewOutermostLayerAboveTheJacket) {
    struct Case {
        bool si;
        bool interfaceTemperatures;
        const char* thickness;
    };
    for (const Case& c :
         std::vector<Case>{{false, false, "1.5"}, {true, false, "40.0"}, {false, true, "1.5"}, {true, true, "40.0"}}) {
        SCOPED_TRACE(std::to_string(c.si) + std::to_string(c.interfaceTemperatures));
        Start();
        App().SI = c.si;
        SetCalculationType(c.interfaceTemperatures ? 3 : 0);
        // The old outermost layer gets a material other than the list's first, so the test can
        // tell a kept material from a newly assigned one.
        grid->SetTextMatrix(2, 2, kBoard);
        grid->SetTextMatrix(2, 3, "Vary");
        grid->SetTextMatrix(2, 4, "");
        const std::string jacket = grid->TextMatrix(3, 2);

        ClickButton("cmdAddLayer");
        ASSERT_EQ(grid->Rows(), 5);
        EXPECT_EQ((std::vector<std::string>{"1", "Insulation", kBoard, "Fix", c.thickness}), Snapshot()[2]);
        // The new layer takes the first insulation of the list.
        const std::vector<std::string> added = {"2", "Insulation", kPipeTypeI, c.interfaceTemperatures ? "Fix" : "Vary",
                                                c.interfaceTemperatures ? c.thickness : ""};
        EXPECT_EQ(Snapshot()[3], added);
        EXPECT_EQ((std::vector<std::string>{"", "Jacket Material", jacket, "", ""}), Snapshot()[4]);
        // The jacket has moved from row 3 to row 4, and its material cell becomes the current one.
        EXPECT_EQ(grid->Row(), 4);
        EXPECT_EQ(grid->Col(), 2);
        auto* button = Find<QWidget>("picDropDown(4)");
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isHidden());
        const QRect cell = grid->visualRect(grid->model()->index(4, 2));
        // The new row's button must end at the right edge of its material cell, again after adding
        // the grid and viewport offsets.
        EXPECT_EQ(button->geometry().right(), grid->x() + grid->viewport()->x() + cell.right());
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(LayerGridTest, AFixedThicknessIsKeptAndFiveLayersAreTheMost) {
    MakeLayers(2);
    // Add fills in the default only where the thickness is empty, so this 2.5 must survive the
    // change to "Fix".
    grid->SetTextMatrix(3, 4, "2.5");  // the job file reader may load a "Vary" with a thickness
    ClickButton("cmdAddLayer");
    EXPECT_EQ(grid->TextMatrix(3, 3), "Fix");
    EXPECT_EQ(grid->TextMatrix(3, 4), "2.5");
    ClickButton("cmdAddLayer");
    ClickButton("cmdAddLayer");
    // Two layers and three clicks make five layers, and with the three other rows that is eight.
    ASSERT_EQ(grid->Rows(), 8);
    EXPECT_TRUE(Messages().empty());
    const Cells five = Snapshot();
    ClickButton("cmdAddLayer");
    EXPECT_EQ(Messages(), std::vector<std::string>{"You may not have more than five layers."});
    EXPECT_EQ(Snapshot(), five);
    // The jacket stands in row 7, so a button numbered 8 could only come from a sixth layer.
    EXPECT_EQ(window->findChild<QWidget*>("picDropDown(8)"), nullptr);
}

// The message depends on the current row first: on the base metal with a single layer, the base
// metal message appears and not the one about the last layer.
TEST_F(LayerGridTest, DeleteRefusesTheBaseMetalTheJacketAndTheLastLayer) {
    struct Case {
        int layers;
        int row;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{2, 1, "You may not remove the base material layer."},
                                           {2, 4, "You may not remove the jacket material layer."},
                                           {1, 2, "You must have at least one insulation layer."},
                                           {1, 1, "You may not remove the base material layer."}}) {
        SCOPED_TRACE(c.message);
        Start();
        MakeLayers(c.layers);
        // Column 1 holds the label, so this click selects the row without opening a list or
        // toggling a lock.
        ClickCell(c.row, 1);
        const Cells before = Snapshot();
        ClickButton("cmdDelete");
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(Snapshot(), before);
        // The jacket row is layers + 2, and its button is the highest numbered. A refused delete
        // must not remove it.
        EXPECT_NE(window->findChild<QWidget*>(QString("picDropDown(%1)").arg(c.layers + 2)), nullptr);
    }
}

TEST_F(LayerGridTest, DeletingAMiddleLayerRenumbersTheOthers) {
    MakeLayers(3);
    grid->SetTextMatrix(3, 2, kCalSil);
    grid->SetTextMatrix(4, 2, kBoard);
    // Row 3 is the middle layer of rows 2 to 4. After the delete the board moves up from row 4 to
    // row 3, takes number 2 and keeps its "Vary", and the jacket goes from row 5 to row 4 while
    // the last button disappears.
    ClickCell(3, 1);
    ClickButton("cmdDelete");
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(grid->Rows(), 5);
    EXPECT_EQ((std::vector<std::string>{"1", "Insulation", kPipeTypeI, "Fix", "1.5"}), Snapshot()[2]);
    EXPECT_EQ((std::vector<std::string>{"2", "Insulation", kBoard, "Vary", ""}), Snapshot()[3]);
    EXPECT_EQ(grid->TextMatrix(4, 1), "Jacket Material");
    EXPECT_EQ(window->findChild<QWidget*>("picDropDown(5)"), nullptr);
    EXPECT_NE(window->findChild<QWidget*>("picDropDown(4)"), nullptr);

    // Deleting the outermost layer leaves no "Vary" layer; nothing turns one.
    ClickCell(3, 1);
    ClickButton("cmdDelete");
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ((std::vector<std::string>{"1", "Insulation", kPipeTypeI, "Fix", "1.5"}), Snapshot()[2]);
}

// A click on the outermost lock turns "Vary" into "Fix", filling in the default if the thickness
// is empty, and turns anything else into "Vary", which clears the thickness. The steps build on
// each other's grid state.
TEST_F(LayerGridTest, TheLockOfTheOutermostLayerToggles) {
    MakeLayers(2);
    ClickCell(3, 3);
    EXPECT_EQ(grid->TextMatrix(3, 3), "Fix");
    EXPECT_EQ(grid->TextMatrix(3, 4), "1.5");
    ClickCell(3, 3);
    EXPECT_EQ(grid->TextMatrix(3, 3), "Vary");
    EXPECT_EQ(grid->TextMatrix(3, 4), "");

    App().SI = true;
    ClickCell(3, 3);
    EXPECT_EQ(grid->TextMatrix(3, 4), "40.0");
    App().SI = false;
    grid->SetTextMatrix(3, 3, "Vary");
    // A thickness already present beside "Vary" is kept when the layer is fixed, so 3 stays
    // instead of becoming 1.5.
    grid->SetTextMatrix(3, 4, "3");
    ClickCell(3, 3);
    EXPECT_EQ(grid->TextMatrix(3, 3), "Fix");
    EXPECT_EQ(grid->TextMatrix(3, 4), "3");
    // An empty lock text counts as not varying, so the click gives "Vary" and clears the 3.
    grid->SetTextMatrix(3, 3, "");
    ClickCell(3, 3);
    EXPECT_EQ(grid->TextMatrix(3, 3), "Vary");
    EXPECT_EQ(grid->TextMatrix(3, 4), "");

    // An inner layer and the rows of base metal and jacket change nothing;
    // nor does a click on the number column or the headings, which leaves
    // the outermost lock the current cell.
    const Cells before = Snapshot();
    for (auto [row, col] : {std::pair{2, 3}, std::pair{1, 3}, std::pair{4, 3}}) ClickCell(row, col);
    EXPECT_EQ(Snapshot(), before);
    // The lock is made current from code, without a click. If the handler looked only at the
    // current cell, a click on the number column or heading would toggle it by mistake.
    grid->SetRow(3);
    grid->SetCol(3);
    for (auto [row, col] : {std::pair{3, 0}, std::pair{0, 3}}) {
        ClickCell(row, col);
        EXPECT_EQ(Snapshot(), before) << row << "," << col;
    }
    ClickCell(3, 3);
    EXPECT_EQ(grid->TextMatrix(3, 3), "Fix");

    // No layer varies while interface temperatures are asked for.
    SetCalculationType(3);
    // Taken after the calculation type is set, so the comparison measures the click alone and not
    // what the switch itself may do to the grid.
    const Cells fixedAll = Snapshot();
    ClickCell(3, 3);
    EXPECT_EQ(Snapshot(), fixedAll);
}

TEST_F(LayerGridTest, AnEmptyFixedThicknessBecomesOneOnTheFirstOpening) {
    MakeLayers(1);
    // The box starts out as empty as the cell, so loading the cell's text into it changes nothing
    // in the box. The 1 must reach the cell all the same.
    ASSERT_EQ(inches->Text(), "");
    grid->SetTextMatrix(2, 3, "Fix");
    grid->SetTextMatrix(2, 4, "");
    ClickCell(2, 4);
    EXPECT_TRUE(inches->Visible());
    EXPECT_EQ(grid->TextMatrix(2, 4), "1");
}

TEST_F(LayerGridTest, TheThicknessBoxEditsFixedLayersOnly) {
    MakeLayers(2);
    ClickCell(3, 4);  // "Vary"
    EXPECT_FALSE(inches->Visible());

    ClickCell(2, 4);
    ASSERT_TRUE(inches->Visible());
    EXPECT_EQ(inches->Text(), "1.5");
    // The whole text is selected on opening, so the first key typed replaces the old thickness.
    EXPECT_EQ(inches->selectedText(), "1.5");
    const QRect cell = grid->visualRect(grid->model()->index(2, 4));
    EXPECT_EQ(inches->pos(), grid->pos() + grid->viewport()->pos() + cell.topLeft());

    // The cases run in order on the same cell. The cell gets the number in plain form while the
    // box keeps what was typed, as with 2.50 and 2.5. Text that is no number, or none at all,
    // becomes 1 in both. 1e39 exceeds the largest single precision value, about 3.4e38, so the
    // cell keeps 3.25 from the case before.
    struct Case {
        const char* typed;
        const char* box;
        const char* cell;
    };
    for (const Case& c : std::vector<Case>{{"2.50", "2.50", "2.5"},
                                           {".5", ".5", "0.5"},
                                           {"abc", "1", "1"},
                                           {"3.25", "3.25", "3.25"},
                                           {"1e39", "1e39", "3.25"},  // beyond single precision
                                           {"", "1", "1"}}) {
        SCOPED_TRACE(c.typed);
        inches->setText(c.typed);  // as the user's typing
        EXPECT_EQ(inches->Text(), c.box);
        EXPECT_EQ(grid->TextMatrix(2, 4), c.cell);
    }

    // The Return key closes the box; the cell already holds the value, since every change of text
    // was written at once.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(inches, &enter);
    EXPECT_FALSE(inches->Visible());

    // The box has been used by now and still holds 1 from the last case, unlike on a first
    // opening. An emptied cell must come out as 1 here as well.
    grid->SetTextMatrix(2, 4, "");
    ClickCell(2, 4);
    EXPECT_TRUE(inches->Visible());
    EXPECT_EQ(inches->Text(), "1");
    EXPECT_EQ(grid->TextMatrix(2, 4), "1");
}

}  // namespace
}  // namespace lagwell

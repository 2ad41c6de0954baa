// The flex grid: cells by row and column, rows added, removed and sorted,
// sizes in twips, colours, and the current cell under the user's clicks.

#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/EngineError.h"
#include "platform/Grid.h"

using namespace lagwell;
using namespace lagwell::platform;

namespace {

// Builds small grids in memory and checks them through their own row, column, text, colour and
// size calls, then shows some of them to test mouse clicks, scrolling and painted pixels. Row 0
// and column 0 are fixed, so data starts at 1, and a new grid already holds one empty data row
// that the filling tests must remove. Several calls act on the current cell, so the row and column
// have to be set before them. Painted checks combine viewport coordinates with a picture of the
// whole grid and must convert between the two.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const EngineError& e) {
        return e.Number;
    }
    return 0;
}

// Reads from row 0, so the first entry is the heading and not data.
std::vector<std::string> Column(const Grid& grid, int col) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, col));
    return cells;
}

}  // namespace

// The current cell starts at the first data cell, so calls that work on it have a valid target
// before any row or column is set.
TEST(Grid, StartsWithOneFixedRowAndColumn) {
    Grid grid("flxFuel");
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
}

TEST(Grid, CellsKeepTheirTextAndRefuseAddressesOutside) {
    Grid grid("flxResults");
    grid.SetCols(4);
    // The literal is split because a hex escape takes in all the hex digits after it: the letter F
    // would otherwise become part of the degree sign's last byte.
    grid.SetTextMatrix(0, 1,
                       "Surface Temp\r(\xC2\xB0"
                       "F)");
    EXPECT_EQ(grid.TextMatrix(0, 1),
              "Surface Temp\r(\xC2\xB0"
              "F)");
    // The carriage return is kept for callers, while the underlying item holds a line feed so that
    // it shows as two lines. Text read from the item therefore differs from what was set.
    EXPECT_EQ(grid.item(0, 1)->text(), QString::fromUtf8("Surface Temp\n(\xC2\xB0"
                                                         "F)"));
    // Row 2 is the first one outside a two-row grid, and column 4 the first outside four columns.
    // Cell text answers with 381 for both reading and writing, while moving the current cell has
    // separate numbers for row and column.
    EXPECT_EQ(ErrorNumber([&] { grid.TextMatrix(2, 0); }), 381);
    EXPECT_EQ(ErrorNumber([&] { grid.SetTextMatrix(0, 4, "x"); }), 381);
    EXPECT_EQ(ErrorNumber([&] { grid.SetRow(2); }), 30009);
    EXPECT_EQ(ErrorNumber([&] { grid.SetCol(-1); }), 30010);
}

TEST(Grid, RowsGrowEmptyAndShrinkFromTheEnd) {
    Grid grid("flxInsulationLayers");
    grid.SetCols(5);
    grid.SetRows(6);
    grid.SetTextMatrix(5, 2, "Jacket");
    grid.SetTextMatrix(3, 2, "kept");
    grid.SetRow(5);
    // Rows 4 and 5 go, together with "Jacket", and the current row drops from 5 to 3, the last one
    // left.
    grid.SetRows(4);
    EXPECT_EQ(grid.Row(), 3);  // the current row stays inside the grid
    EXPECT_EQ(grid.TextMatrix(3, 2), "kept");
    grid.SetRows(6);
    // Growing again brings back the row but not its old text.
    EXPECT_EQ(grid.TextMatrix(5, 2), "");
    EXPECT_EQ(ErrorNumber([&] { grid.SetRows(0); }), 380);  // below the fixed rows
}

TEST(Grid, AddItemSplitsTabsAndInsertsBeforeItsIndex) {
    Grid grid("flxJacket");
    grid.SetCols(3);
    // Without an index the row goes to the end. The first field lands in column 0, and the fourth
    // has no column in a grid of three.
    grid.AddItem("1\tAluminum\tTrue\textra");
    // Inserting at 1 pushes the empty starting row to 2 and the "1" row to 3, which gives the
    // column order checked below.
    grid.AddItem("2", 1);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"", "2", "", "1"}));
    EXPECT_EQ(grid.TextMatrix(3, 1), "Aluminum");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    // The grid has four rows now, so 6 lies beyond even the place after the last row.
    EXPECT_EQ(ErrorNumber([&] { grid.AddItem("x", 6); }), 30009);
}

// The library grids are filled by inserting row k and dropping the empty
// design row once: n entries give n data rows, none leaves the design row.
TEST(Grid, LibraryFillGivesOneRowPerEntry) {
    for (int n : {0, 1, 3}) {
        Grid grid("flxBaseMetals");
        grid.SetCols(5);
        for (int k = 1; k <= n; ++k) {
            // For k = 1 the new row pushes the design row to 2, where it can be removed because
            // another data row exists. From k = 2 on the index equals the row count, which is
            // accepted and appends.
            grid.AddItem(std::to_string(k), k);
            if (k == 1) grid.RemoveItem(2);
            grid.SetTextMatrix(k, 1, "metal " + std::to_string(k));
        }
        // The counts are 2, 2 and 4 for n = 0, 1 and 3: one heading row plus at least one data
        // row.
        EXPECT_EQ(grid.Rows(), std::max(n, 1) + 1) << n;
        if (n > 0) {
            EXPECT_EQ(grid.TextMatrix(n, 0), std::to_string(n));
        }
    }
}

TEST(Grid, TheLastDataRowCannotBeRemoved) {
    Grid grid("flxPollutants");
    grid.SetRows(3);
    grid.RemoveItem(2);
    // The refusals differ: 30015 for the last remaining data row, 30009 for a fixed row. Neither
    // changes the row count.
    EXPECT_EQ(ErrorNumber([&] { grid.RemoveItem(1); }), 30015);
    EXPECT_EQ(ErrorNumber([&] { grid.RemoveItem(0); }), 30009);
    EXPECT_EQ(grid.Rows(), 2);
}

// Numbers compare by value, so 9 comes before 10 and 100. In a mixed column sorted upwards the
// numbers come first, then the empty cell, then the text.
TEST(Grid, SortOrdersDataRowsByColumn) {
    struct Case {
        std::vector<std::string> keys;
        bool ascending;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{"10", "9", "100", "2.5"}, true, {"2.5", "9", "10", "100"}},
        {{"10", "9", "100", "2.5"}, false, {"100", "10", "9", "2.5"}},
        {{"steel", "Aluminum", "copper"}, true, {"Aluminum", "copper", "steel"}},
        {{"True", "False", "True"}, false, {"True", "True", "False"}},
        {{"Gas", "12", "", "3"}, true, {"3", "12", "", "Gas"}},
    };
    for (const Case& c : cases) {
        Grid grid("flxFuel");
        grid.SetCols(2);
        grid.SetTextMatrix(0, 1, "Cost");
        // The tab puts the key in column 1, the sorted one. Column 0 gets the key's original
        // position.
        for (size_t i = 0; i < c.keys.size(); ++i) grid.AddItem(std::to_string(i) + "\t" + c.keys[i]);
        // The empty design row is still at 1 and would otherwise be sorted in among the keys.
        grid.RemoveItem(1);
        grid.Sort(1, c.ascending);
        std::vector<std::string> keys = Column(grid, 1);
        // The heading must stay on top whatever the order. It is then taken off so that the data
        // can be compared alone.
        EXPECT_EQ(keys.front(), "Cost");
        keys.erase(keys.begin());
        EXPECT_EQ(keys, c.expected);
    }
}

TEST(Grid, SortMovesWholeRowsAndKeepsEqualKeysInOrder) {
    Grid grid("flxInsulationMaterial");
    grid.SetCols(3);
    grid.AddItem("1\tB\tfirst B");
    grid.AddItem("2\tA\tonly A");
    grid.AddItem("3\tB\tsecond B");
    grid.RemoveItem(1);
    // The colour is set on the "first B" row while it is row 1. After the sort it is found at row
    // 2, so formats travel with their row and not with the position.
    grid.SetCellBackColor(1, 2, QColor(224, 224, 224));
    grid.Sort(1, true);
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"", "only A", "first B", "second B"}));
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"", "2", "1", "3"}));
    EXPECT_EQ(grid.CellBackColor(2, 2), QColor(224, 224, 224));
    // Descending order is not the ascending result reversed: "first B" still stands before "second
    // B".
    grid.Sort(1, false);
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"", "first B", "second B", "only A"}));
}

// The form with a row and column names its cell, the one with a colour alone paints the current
// cell. Cells without a colour of their own report the default of their kind, fixed or ordinary.
TEST(Grid, ColoursReadBackByCellAndDefaultByKind) {
    Grid grid("flxResults");
    grid.SetRows(3);
    EXPECT_EQ(grid.CellBackColor(0, 0), grid.BackColorFixed());
    EXPECT_EQ(grid.CellBackColor(2, 1), grid.BackColor());
    grid.SetRow(2);
    grid.SetCol(1);
    grid.SetCellBackColor(QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(grid.CellBackColor(2, 1), QColor(224, 224, 224));
    EXPECT_EQ(grid.CellBackColor(1, 1), grid.BackColor());
}

// Sizes are kept in twips and rounded just for display: 400 / 15 is 26.7, shown as 27 pixels, yet
// 400 is read back. The minimum height of 315 gives 21 pixels and also holds for a row added
// later.
TEST(Grid, SizesAreTwipsShownAtFifteenPerPixel) {
    Grid grid("flxInsulationLayers");
    grid.SetCols(5);
    grid.SetRows(4);
    grid.SetColWidth(0, 400);
    grid.SetRowHeightMin(315);
    grid.SetRowHeight(0, 500);
    EXPECT_EQ(grid.ColWidth(0), 400);
    EXPECT_EQ(grid.columnWidth(0), 27);
    EXPECT_EQ(grid.RowHeight(0), 500);
    EXPECT_EQ(grid.RowHeight(2), 315);
    EXPECT_EQ(grid.rowHeight(2), 21);
    grid.AddItem("new");
    EXPECT_EQ(grid.RowHeight(4), 315);

    // An editor laid over the current cell fills it inside its grid line.
    grid.SetColWidth(2, 4005);
    grid.SetRow(2);
    grid.SetCol(2);
    // One pixel, 15 twips, goes to the grid line.
    EXPECT_EQ(grid.CellWidth(), 4005 - 15);
    // Both positions belong to the current cell, so they must be saved before the cell moves.
    const int32_t top2 = grid.CellTop();
    const int32_t left2 = grid.CellLeft();
    grid.SetRow(1);
    grid.SetCol(1);
    // Going from row 1 to row 2 moves the top by the height of row 1, and the left edge likewise
    // moves by the width of column 1.
    EXPECT_EQ(top2 - grid.CellTop(), 315);
    EXPECT_EQ(left2 - grid.CellLeft(), grid.ColWidth(1));
}

TEST(Grid, ColumnAndCellAlignment) {
    Grid grid("flxFuel");
    grid.SetCols(3);
    grid.SetTextMatrix(1, 1, "12.5");
    grid.SetTextMatrix(1, 2, "Gas");
    // With no alignment set, the content decides: a number stands right, other text left. A column
    // alignment then replaces this for its cells.
    EXPECT_EQ(grid.item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.item(1, 2)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    grid.SetColAlignment(1, Align::Center);
    EXPECT_EQ(grid.item(1, 1)->textAlignment(), int(Qt::AlignCenter));
    grid.SetRow(0);
    grid.SetCol(1);
    // The cell's own alignment beats the centred column and outlives the text being set
    // afterwards.
    grid.SetCellAlignment(Align::Right);
    grid.SetTextMatrix(0, 1, "Cost");
    EXPECT_EQ(grid.CellAlignment(), Align::Right);
    EXPECT_EQ(grid.item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
}

// The handler runs for both clicks. The pair (0, 1) shows a heading click leaving the current row
// at 1, and (3, 3) shows the current row already moved when the handler runs.
TEST(Grid, UserClicksMoveTheCurrentCellOnlyInsideTheData) {
    Grid grid("flxFuel");
    grid.SetCols(3);
    grid.SetRows(4);
    grid.resize(400, 300);
    std::vector<std::pair<int, int>> clicks;
    grid.OnClick = [&] { clicks.push_back({grid.MouseRow(), grid.Row()}); };
    grid.show();
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the grid.
    auto centre = [&](int r, int c) { return grid.visualRect(grid.model()->index(r, c)).center(); };

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(0, 2));
    EXPECT_EQ(grid.MouseCol(), 2);
    EXPECT_EQ(grid.Col(), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(3, 2));
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 1}, {3, 3}}));
}

namespace {

// What the grid shows above its scrolling cells, over its columns.
QImage TopStrip(Grid& grid, int height) {
    const int last = grid.Cols() - 1;
    // The strip ends at the right edge of the last column, so a scroll bar beside it cannot affect
    // the comparison.
    const int width = grid.viewport()->x() + grid.columnViewportPosition(last) + grid.columnWidth(last);
    return grid.grab(QRect(0, 0, width, height)).toImage();
}

}  // namespace

TEST(Grid, FixedRowsStayInViewWhileTheOtherRowsScroll) {
    Grid grid("flxResults");
    grid.SetCols(3);
    grid.SetRows(40);
    grid.SetRowHeight(0, 600);
    for (int c = 0; c < 3; ++c) grid.SetTextMatrix(0, c, "Heading " + std::to_string(c));
    for (int r = 1; r < 40; ++r) grid.SetTextMatrix(r, 0, "Row " + std::to_string(r));
    grid.resize(300, 200);
    int clicks = 0;
    grid.OnClick = [&] { ++clicks; };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // Taken before scrolling, to be compared afterwards: the heading's rectangle must not depend
    // on the scroll position.
    const QRect heading = grid.visualRect(grid.model()->index(0, 1));
    // 600 twips at 15 per pixel make 40 pixels.
    const int headingHeight = 600 / 15;
    const QImage before = TopStrip(grid, grid.viewport()->y());
    EXPECT_EQ(grid.TopRow(), 1);

    grid.SetTopRow(20);
    EXPECT_EQ(grid.TopRow(), 20);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.visualRect(grid.model()->index(0, 1)), heading);
    EXPECT_EQ(TopStrip(grid, grid.viewport()->y()), before);
    // The top data row starts just below the heading row, not under it.
    EXPECT_EQ(grid.viewport()->y(), grid.frameWidth() + headingHeight);
    // Zero is the viewport's upper edge, so row 20 meets it exactly with no part of row 19 above.
    EXPECT_EQ(grid.visualRect(grid.model()->index(20, 0)).top(), 0);

    // A user's click on the heading row where it is drawn: a fixed cell,
    // the current cell stays.
    grid.SetRow(31);
    grid.SetCol(1);
    // The heading lies above the viewport although its rectangle is given in viewport coordinates.
    // The point is converted to the grid's, the widget drawn there is looked up, and the click is
    // converted again to that widget's own coordinates.
    const QPoint at = grid.viewport()->mapTo(&grid, heading.center());
    QWidget* drawn = grid.childAt(at);
    ASSERT_NE(drawn, nullptr);
    QTest::mouseClick(drawn, Qt::LeftButton, {}, drawn->mapFrom(&grid, at));
    EXPECT_EQ(grid.MouseRow(), 0);
    EXPECT_EQ(grid.MouseCol(), 1);
    EXPECT_EQ(grid.Row(), 31);
    EXPECT_EQ(clicks, 1);
}

TEST(Grid, ACellsOwnColourShowsWhenItIsTheCurrentCell) {
    Grid grid("flxResults");
    grid.SetCols(3);
    grid.SetRows(4);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QColor goal(224, 224, 224);
    for (int c = 0; c < 3; ++c) grid.SetCellBackColor(2, c, goal);
    grid.setFocus();
    grid.SetRow(2);
    grid.SetCol(1);
    const QImage shown = grid.grab().toImage();
    // The picture covers the whole grid, so the cell's rectangle is shifted by the viewport's
    // position before a pixel is read.
    const QRect cell = grid.visualRect(grid.model()->index(2, 1)).translated(grid.viewport()->pos());
    EXPECT_EQ(shown.pixelColor(cell.center()), goal);
    EXPECT_EQ(grid.CellBackColor(2, 1), goal);

    // A plain current cell is highlighted as before.
    grid.SetRow(1);
    // The column is still 1, so the current cell is (1, 1), which has no colour of its own.
    const QImage plain = grid.grab().toImage();
    const QRect other = grid.visualRect(grid.model()->index(1, 1)).translated(grid.viewport()->pos());
    EXPECT_NE(plain.pixelColor(other.center()), grid.BackColor());
}

// What the user sees of the results grid: the heading row in view over
// scrolled rows, a new run from its first rows, the goal row in its colour.

#include <QCoreApplication>
#include <QScrollBar>

#include "calc/ResultsSummary.h"
#include "platform/Grid.h"
#include "tests/calc/CalculationFixture.h"
#include "ui/shell/frmMain.h"

namespace lagwell::test {

TEST_F(CalculationTest, HeadingRowStaysInViewAndANewRunShowsItsFirstRows) {
    Start();
    mWindow->show();
    QCoreApplication::processEvents();
    SetText("txtMaxSurfaceTemp", "100");
    SetLayers({{kPipeCover, "0.5"}, {kSecondCover, "0.5"}, {kPipeCover, "1"}, {kSecondCover, "1"}, {kPipeCover, "1"}});
    Calculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    platform::Grid& grid = Grid();
    ASSERT_EQ(grid.Rows(), 7);

    // Room for the heading row and two rows: the rest scroll.
    grid.resize(grid.width(), grid.viewport()->y() + 2 * grid.rowHeight(1) + 2 * grid.frameWidth());
    const QRect heading = grid.visualRect(grid.model()->index(0, 1));
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    ASSERT_GT(grid.TopRow(), 2);
    EXPECT_EQ(grid.visualRect(grid.model()->index(0, 1)), heading);
    // Drawn there above the scrolling cells, which start below it.
    const QPoint at = grid.viewport()->mapTo(&grid, heading.center());
    EXPECT_NE(grid.childAt(at), grid.viewport());
    EXPECT_GT(grid.viewport()->y(), grid.viewport()->mapTo(&grid, heading.bottomLeft()).y());

    int goal = -1;
    for (int r = 2; r < grid.Rows(); ++r)
        if (grid.CellBackColor(r, 0) == kGoalRowColor) goal = r;
    ASSERT_GT(goal, 1);
    EXPECT_NE(grid.Row(), goal);

    Calculate();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.visualRect(grid.model()->index(0, 1)), heading);
    EXPECT_NE(grid.Row(), goal);
}

}  // namespace lagwell::test

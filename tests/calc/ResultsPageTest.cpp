/*
 * Checks the results page by itself, on a bare parent widget and with no calculation run. The
 * fixture builds a new page for every test; the tests then look at its controls as constructed, at
 * the grid before and after SetupGrid, and at the sizes that ApplyLayout gives. Resizing the page
 * does not count as laying it out here: each layout test sets a size first and then calls
 * ApplyLayout. Sizes are stated in twips and rounded to whole pixels on the way, which is why some
 * comparisons allow a small difference.
 */
#include "calc/ResultsPage.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Twips.h"
#include "tests/support/PageChecks.h"

namespace lagwell {
namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;
using test::Kind;

class ResultsPageTest : public ::testing::Test {
protected:
    QWidget picMain;
    // Owned by picMain, which deletes it as its Qt child, so the fixture has no delete. It must
    // stay declared after picMain, whose address it takes while the members are being built.
    ResultsPage* page = new ResultsPage(&picMain);

    // Searches the page's children at any depth by object name and gives nullptr if there is none.
    // With duplicates it would return just one of them, so the controls test counts the matches as
    // well.
    QWidget* Find(const std::string& name) const { return page->findChild<QWidget*>(QString::fromStdString(name)); }
    // Only resizes, with each measure rounded to whole pixels. The caller runs ApplyLayout
    // afterwards.
    void SetPageSize(int32_t widthTwips, int32_t heightTwips) {
        page->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    }
};

TEST_F(ResultsPageTest, IsTheHiddenPageFrame500OfTheMainPanel) {
    EXPECT_EQ(page->objectName(), "fraData(500)");
    EXPECT_EQ(page->parentWidget(), &picMain);
    // isHidden asks for the page's own state. isVisible would be false in any case here, because
    // picMain is not shown.
    EXPECT_TRUE(page->isHidden());
}

// Every control is reached in two ways, by object name and through the page's member, and both
// must lead to the same widget. A control that is renamed, moved to another parent or assigned to
// the wrong member therefore fails under its own name.
TEST_F(ResultsPageTest, HoldsEveryControlByNameInTheReportFrame) {
    struct Case {
        std::string name;
        QWidget* member;
        Kind kind;
        std::string caption;
        // The state as built, measured relative to the page, since the page itself is hidden.
        bool visible;
        bool enabled;
    };
    ResultsPage& p = *page;
    // A vector and not an array, because the loop below appends the rows for the five insulation
    // layers.
    std::vector<Case> cases = {
        {"fraReport", p.fraReport, Kind::Frame, "", true, true},
        {"flxResults", p.flxResults, Kind::Grid, "", true, true},
        {"Label4(52)", p.Label4[52], Kind::Label, "Item Description:", true, true},
        {"lblDescription", p.lblDescription, Kind::Label, "", true, true},
        {"Label4(76)", p.Label4[76], Kind::Label, "System Units:", true, true},
        {"lblSystemUnits", p.lblSystemUnits, Kind::Label, "", true, true},
        {"Label4(0)", p.Label4[0], Kind::Label, "Geometry Description:", true, true},
        {"lblGeometry", p.lblGeometry, Kind::Label, "", true, true},
        {"Label4(1)", p.Label4[1], Kind::Label, "Bare Surface Emittance:", true, true},
        {"lblBareSurfaceEmittance", p.lblBareSurfaceEmittance, Kind::Label, "", true, true},
        {"Label4(2)", p.Label4[2], Kind::Label, "Nominal Pipe Size:", true, true},
        {"lblPipeSize(1)", p.lblPipeSize[1], Kind::Label, "", true, true},
        {"Label4(3)", p.Label4[3], Kind::Label, "Process Temp:", true, true},
        {"lblProcessTemp(2)", p.lblProcessTemp[2], Kind::Label, "", true, true},
        {"Label4(4)", p.Label4[4], Kind::Label, "Ave. Ambient Temp:", true, true},
        {"lblAmbientTemp(2)", p.lblAmbientTemp[2], Kind::Label, "", true, true},
        {"Label4(5)", p.Label4[5], Kind::Label, "Ave. Wind Speed:", true, true},
        {"lblWindSpeed(2)", p.lblWindSpeed[2], Kind::Label, "", true, true},
        {"Label4(6)", p.Label4[6], Kind::Label, "Outer Jacket Material:", true, true},
        {"lblOuterJacketMaterial", p.lblOuterJacketMaterial, Kind::Label, "", true, true},
        {"Label4(7)", p.Label4[7], Kind::Label, "Outer Surface Emittance:", true, true},
        {"lblOuterSurfaceEmittance", p.lblOuterSurfaceEmittance, Kind::Label, "", true, true},
        {"Label4(66)", p.Label4[66], Kind::Label, "Condensation Control Thickness:", true, true},
        {"lblCondensationControlThickness", p.lblCondensationControlThickness, Kind::Label, "", true, true},
        {"Label4(8)", p.Label4[8], Kind::Label, "Relative Humidity:", true, true},
        {"lblRelativeHumidity(2)", p.lblRelativeHumidity[2], Kind::Label, "", true, true},
        {"Label4(65)", p.Label4[65], Kind::Label, "Dew Point:", true, true},
        {"lblDewPoint(2)", p.lblDewPoint[2], Kind::Label, "", true, true},
        // The fuel summary belongs to the cost and pollutant pages only.
        {"Label4(72)", p.Label4[72], Kind::Label, "Fuel:", false, true},
        {"lblFuelName", p.lblFuelName, Kind::Label, "", false, true},
        {"Label4(73)", p.Label4[73], Kind::Label, "Heat Content:", false, true},
        {"lblReportHeatContent", p.lblReportHeatContent, Kind::Label, "", false, true},
        {"Label4(74)", p.Label4[74], Kind::Label, "Fuel Cost:", false, true},
        {"lblReportFuelCost", p.lblReportFuelCost, Kind::Label, "", false, true},
        {"Label4(75)", p.Label4[75], Kind::Label, "Efficiency:", false, true},
        {"lblReportEfficiency", p.lblReportEfficiency, Kind::Label, "", false, true},
        {"Label4(77)", p.Label4[77], Kind::Label, "Hours/Year:", false, true},
        {"lblHoursPerYear(3)", p.lblHoursPerYear[3], Kind::Label, "", false, true},
        {"cmdAppendToAudit", p.cmdAppendToAudit, Kind::Button, "Append To Audit", true, false},
        {"lblAuditPath", p.lblAuditPath, Kind::Label, "", true, true},
        {"cmdAuditBrowse", p.cmdAuditBrowse, Kind::Button, "Browse...", true, true},
    };
    // Captions count layers from 1 and control indexes from 0: i = 0 gives Label4(60) "Insulation
    // Layer 1:" with lblInsulationLayer(0), and Label4(67) "Thickness:" with
    // lblInsulationThickness(0).
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        cases.push_back({"Label4(" + std::to_string(60 + i) + ")", p.Label4[60 + i], Kind::Label,
                         "Insulation Layer " + std::to_string(i + 1) + ":", true, true});
        cases.push_back({"lblInsulationLayer(" + n + ")", p.lblInsulationLayer[i], Kind::Label, "", true, true});
        cases.push_back(
            {"Label4(" + std::to_string(67 + i) + ")", p.Label4[67 + i], Kind::Label, "Thickness:", true, true});
        cases.push_back(
            {"lblInsulationThickness(" + n + ")", p.lblInsulationThickness[i], Kind::Label, "", true, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find(c.name);
        // ASSERT, because the checks after it dereference the widget. A missing control ends the
        // test here.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w, c.member);
        EXPECT_EQ(page->findChildren<QWidget*>(QString::fromStdString(c.name)).size(), 1);
        EXPECT_TRUE(test::IsKind(w, c.kind));
        // All controls but the frame sit directly in the frame. The cast gives both branches of
        // the conditional the common type QWidget*.
        EXPECT_EQ(w->parentWidget(), c.name == "fraReport" ? static_cast<QWidget*>(page) : p.fraReport);
        EXPECT_EQ(test::CaptionOf(w), c.caption);
        EXPECT_EQ(test::Shown(w, page), c.visible);
        EXPECT_EQ(w->isEnabled(), c.enabled);
    }
    // Catches a label added to the page but not to the table: 9 for 0 to 8, 1 for 52 and 18 for 60
    // to 77 make 28.
    EXPECT_EQ(p.Label4.Count(), 28);  // 0 to 8, 52, 60 to 77
}

// SetupGrid is not called here, so this is the shape the constructor leaves: one fixed heading
// row, one empty row and four columns.
TEST_F(ResultsPageTest, GridStartsInItsDesignShape) {
    platform::Grid* grid = page->flxResults;
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 4);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 0);
}

TEST_F(ResultsPageTest, SetupGridGivesTheStartUpHeadingsWidthsAlignmentsAndHeights) {
    page->SetupGrid();
    platform::Grid* grid = page->flxResults;
    // The \r splits a heading into two lines within its cell, and is part of the text the grid
    // gives back.
    const std::string headings[] = {"Insulation\rThickness", "Surface Temp\r(°F)", "Heat Loss\r(BTU/hr/ft)",
                                    "Efficiency\r(%)"};
    for (int col = 0; col < 4; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(grid->TextMatrix(0, col), headings[col]);
        EXPECT_EQ(grid->TextMatrix(1, col), "");
        EXPECT_EQ(grid->ColWidth(col), 1500);
        EXPECT_EQ(grid->ColAlignment(col), platform::Align::Right);
        // CellAlignment reads the current cell, so row and column are set first. The heading cell
        // is centred although its column is aligned right; row 1 in the same column must still
        // follow the column.
        grid->SetRow(0);
        grid->SetCol(col);
        EXPECT_EQ(grid->CellAlignment(), platform::Align::Center);
        grid->SetRow(1);
        EXPECT_EQ(grid->CellAlignment(), platform::Align::Right);
    }
    EXPECT_EQ(grid->RowHeight(0), 600);
    EXPECT_EQ(grid->RowHeightMin(), 275);
    EXPECT_EQ(grid->RowHeight(1), 275);
    // The grid has two rows, so the new one gets index 2. Its height shows that the minimum
    // applies to rows added after SetupGrid.
    grid->AddItem("Bare");
    EXPECT_EQ(grid->RowHeight(2), 275);  // rows the driver appends keep the minimum too
    EXPECT_EQ(grid->Cols(), 4);
}

TEST_F(ResultsPageTest, ApplyLayoutSizesTheFrameFromThePageAndTheGridFromTheFrame) {
    struct Case {
        int32_t pageHeight;
        int32_t frameHeight;
        int32_t gridHeight;
    };
    // frame = page - 180; grid = frame - 3760 (whole pixels of 15 twips).
    const Case cases[] = {{7005, 6825, 3065}, {9000, 8820, 5060}, {15000, 14820, 11060}};
    // Taken before any layout: ApplyLayout may change only the heights, so position and width must
    // still equal these after every case.
    const QRect frameBefore = page->fraReport->geometry();
    const QRect gridBefore = page->flxResults->geometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageHeight);
        SetPageSize(8745, c.pageHeight);
        page->ApplyLayout();
        // Rounding to a pixel of 15 twips can move a height by up to 7.5, hence the 8. For a page
        // of 7005 the grid should be 3065, which is 204.33 pixels; 204 pixels read back as 3060,
        // which is 5 off.
        EXPECT_NEAR(PixelsToTwips(page->fraReport->height()), c.frameHeight, 8);
        EXPECT_NEAR(PixelsToTwips(page->flxResults->height()), c.gridHeight, 8);
        EXPECT_EQ(page->fraReport->pos(), frameBefore.topLeft());
        EXPECT_EQ(page->fraReport->width(), frameBefore.width());
        EXPECT_EQ(page->flxResults->pos(), gridBefore.topLeft());
        EXPECT_EQ(page->flxResults->width(), gridBefore.width());
    }
}

// A size that would fall below 0 is not applied, and the control keeps the height it had. The
// frame is worked out before the grid, so it can still change when the grid can't.
TEST_F(ResultsPageTest, ApplyLayoutStopsWhereASizeWouldBecomeNegative) {
    SetPageSize(8745, 9000);
    page->ApplyLayout();
    // Height from a page with room to spare, which the grid has to keep through both small sizes
    // below.
    const int gridHeight = page->flxResults->height();

    // 3750 - 180 = 3570 is still a valid frame height, but 3570 - 3760 = -190 is not one for the
    // grid. So the frame shrinks and the grid stays.
    SetPageSize(8745, 3750);  // frame 3570, grid would be -190
    page->ApplyLayout();
    // An exact comparison works here, as 3570 twips are 238 whole pixels.
    EXPECT_EQ(PixelsToTwips(page->fraReport->height()), 3570);
    EXPECT_EQ(page->flxResults->height(), gridHeight);

    // 150 - 180 = -30, so neither height changes and the frame keeps 3570 from the step before.
    SetPageSize(8745, 150);  // frame would be -30
    page->ApplyLayout();
    EXPECT_EQ(PixelsToTwips(page->fraReport->height()), 3570);
    EXPECT_EQ(page->flxResults->height(), gridHeight);
}

// The layout is checked twice at the same size, once with the controls shown at construction and
// once with the other summary, since one check sees only one of the two sets.
TEST_F(ResultsPageTest, LayoutFitsTheSmallestPageWithEitherSummary) {
    SetPageSize(8745, 7000);
    page->ApplyLayout();
    test::ExpectTidy(page);

    // The cost and pollutant pages show the fuel summary in place of the
    // condensation summary.
    ResultsPage& p = *page;
    // These six have to go before the second check; left visible, they would be on the page
    // together with the fuel summary that replaces them.
    for (QWidget* w : std::initializer_list<QWidget*>{p.Label4[66], p.lblCondensationControlThickness, p.Label4[8],
                                                      p.lblRelativeHumidity[2], p.Label4[65], p.lblDewPoint[2]})
        w->hide();
    // The same ten controls that the table of controls expects to be hidden at the start.
    for (QWidget* w : std::initializer_list<QWidget*>{p.Label4[72], p.lblFuelName, p.Label4[73], p.lblReportHeatContent,
                                                      p.Label4[74], p.lblReportFuelCost, p.Label4[75],
                                                      p.lblReportEfficiency, p.Label4[77], p.lblHoursPerYear[3]})
        w->show();
    test::ExpectTidy(page);
}

}  // namespace
}  // namespace lagwell

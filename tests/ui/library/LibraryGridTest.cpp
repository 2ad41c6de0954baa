/*
 * Sends synthetic mouse clicks to the four library pages that hold grids and checks what the user
 * would then see: the sorted rows, the pollutants of a fuel, and the points or constants of a
 * material. The fixture fills one CApplication with a small library, hands the pages a callback to
 * it, then sets up, fills, sizes and lays out the pages, in that order. Tests click a cell by row
 * and column and read the grid text back as strings. Sort state and the shown detail stay in the
 * pages between clicks, so the steps within a test build on one another.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "model/NumberText.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "ui/library/BaseMetalsPage.h"
#include "ui/library/FuelTypesPage.h"
#include "ui/library/InsulationMaterialPage.h"
#include "ui/library/JacketMaterialsPage.h"

namespace lagwell {
namespace {

// sendEvent delivers at once instead of queueing, so the page has reacted by the time this returns
// and the caller can check the grid on its next line.
void SendClick(QWidget* target, const QPoint& at) {
    const QPointF p(at);
    QMouseEvent press(QEvent::MouseButtonPress, p, target->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    // The buttons argument is the state after the event, so the release carries NoButton where the
    // press carried LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, p, target->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// The click goes to the viewport, because an item view takes its mouse input there and visualRect
// answers in viewport coordinates. Row 0 is the heading row, so the same helper clicks headings
// and entries.
void ClickCell(platform::Grid& grid, int row, int col) {
    SendClick(grid.viewport(), grid.visualRect(grid.model()->index(row, col)).center());
}

// Starts at row 1 to leave out the heading, and so gives the entries of one column from top to
// bottom.
std::vector<std::string> Column(const platform::Grid& grid, int col) {
    std::vector<std::string> texts;
    for (int r = 1; r < grid.Rows(); ++r) texts.push_back(grid.TextMatrix(r, col));
    return texts;
}

// Joins the cells of a row with "|" so that one string compares a whole row. A three-column row
// with 1 in its first cell and nothing else reads "1||".
std::vector<std::string> Rows(const platform::Grid& grid) {
    std::vector<std::string> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        std::string row;
        for (int c = 0; c < grid.Cols(); ++c) row += (c ? "|" : "") + grid.TextMatrix(r, c);
        rows.push_back(row);
    }
    return rows;
}

// Pollutant IDs count from 1 in the order given, which is what the expected detail rows show in
// their first column.
std::shared_ptr<CFuel> Fuel(int32_t id, const char* name, float cost, std::vector<std::pair<const char*, float>> p) {
    auto f = std::make_shared<CFuel>();
    f->ID = id;
    f->Name = name;
    f->Cost = cost;
    f->CreatedBy = "System";
    int32_t n = 0;
    for (const auto& [pollutant, amount] : p) {
        auto item = std::make_shared<CPollutant>();
        item->ID = ++n;
        item->Name = pollutant;
        item->Amount = amount;
        f->Pollutants.Add(item);
    }
    return f;
}

// A point is given as row, temperature, conductivity. The row travels as a float and is cast back,
// which is exact for small whole numbers.
std::shared_ptr<CInsulation> Material(int32_t id, float a, float b, float c,
                                      std::vector<std::array<float, 3>> points = {}) {
    auto m = std::make_shared<CInsulation>();
    m->ID = id;
    m->Name = "Material " + std::to_string(id);
    m->A = a;
    m->B = b;
    m->C = c;
    for (const auto& point : points) {
        auto p = std::make_shared<CTemperaturePoint>();
        p->Row = static_cast<int32_t>(point[0]);
        p->Temperature = point[1];
        p->Conductivity = point[2];
        m->TemperaturePoints.Add(p);
    }
    return m;
}

// Serves jackets and base metals alike, since both have these fields. ID 3 gives an emittance of
// about 0.3.
template <class T>
std::shared_ptr<T> Surface(int32_t id, const char* name) {
    auto e = std::make_shared<T>();
    e->ID = id;
    e->Name = name;
    e->Emittance = 0.1f * static_cast<float>(id);
    return e;
}

class LibraryGrids : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so picMain exists before the
    // pages take its address.
    LibraryGrids()
        : insulation(new InsulationMaterialPage(&picMain)),
          fuels(new FuelTypesPage(&picMain)),
          jackets(new JacketMaterialsPage(&picMain)),
          metals(new BaseMetalsPage(&picMain)) {
        app.Fuels->Add(Fuel(1, "Natural Gas", 9, {{"CO2", 116.98f}, {"NOx", 0.098f}, {"CE", 31.9f}}));
        app.Fuels->Add(Fuel(2, "coal", 10, {}));
        // Four pollutants here, three in the first fuel and none in coal make the detail grid grow
        // and shrink between clicks.
        app.Fuels->Add(Fuel(3, "Biomass", 0.5f, {{"CO2", 1}, {"NOx", 2}, {"CE", 3}, {"SO2", 0.25f}}));
        app.Insulations->Add(Material(1, 0, 0, 0));
        // The four materials cover the choice between points and constants: nothing at all, C
        // alone, points with a gap in their rows (1, 2, 5), and A with B.
        app.Insulations->Add(Material(2, 0, 0, 1.5e-7f));
        app.Insulations->Add(Material(3, 0, 0, 0, {{1, 75, 0.25f}, {2, 200, 0.3f}, {5, 400, 0.42f}}));
        app.Insulations->Add(Material(4, 0.2f, 0.0005f, 0));
        // Jackets and metals go in out of ID order, so that an ascending sort visibly moves rows.
        for (int id : {3, 1, 2}) app.JacketMaterials->Add(Surface<CJacketMaterial>(id, "Jacket"));
        for (int id : {2, 1}) app.BaseMetals->Add(Surface<CBaseMetal>(id, "Metal"));
        // The callback returns a reference to the fixture's own app, so a change a test makes to a
        // library object is there for the page at the next click.
        for (LibraryGridPage* page : std::initializer_list<LibraryGridPage*>{insulation, fuels, jackets, metals})
            page->Attach([this]() -> CApplication& { return app; });
        insulation->SetupGrids();
        fuels->SetupGrids();
        jackets->SetupGrids();
        metals->SetupGrids();
        insulation->FillGrid(app);
        fuels->FillGrid(app);
        jackets->FillGrid(app);
        metals->FillGrid(app);
        // Room for every row, so each cell can be clicked.
        picMain.resize(1400, 1000);
        for (QWidget* page : std::initializer_list<QWidget*>{insulation, fuels, jackets, metals}) {
            page->resize(1400, 1000);
        }
        // Layout follows the resize because the frames and grids take their size from the page.
        insulation->ApplyLayout();
        fuels->ApplyLayout();
        jackets->ApplyLayout();
        metals->ApplyLayout();
    }

    // The pages are raw pointers to children of this panel, which deletes them when it goes.
    QWidget picMain;
    CApplication app;
    InsulationMaterialPage* insulation;
    FuelTypesPage* fuels;
    JacketMaterialsPage* jackets;
    BaseMetalsPage* metals;
};

// Each click on a heading is one step; the rows and the sort state after it.
TEST_F(LibraryGrids, HeadingClicksSortAscendingThenReverseOnTheSameColumn) {
    platform::Grid& grid = *fuels->flxFuel;
    struct Step {
        int col;
        std::vector<std::string> ids;
        bool ascending;
    };
    const Step steps[] = {
        // Cost 9.00, 10.00, 0.50: compared as numbers, not as text.
        {4, {"3", "1", "2"}, true},
        {4, {"2", "1", "3"}, false},
        {4, {"3", "1", "2"}, true},
        // Names without regard to letter case: Biomass, coal, Natural Gas.
        {1, {"3", "2", "1"}, true},
        {1, {"1", "2", "3"}, false},
        // Column 0 after another column starts ascending again.
        {0, {"1", "2", "3"}, true},
        {0, {"3", "2", "1"}, false},
    };
    // The grid is not reset between steps. The third click on column 4 turns descending back to
    // ascending, and the later steps start from the column left by the one before.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.col);
        ClickCell(grid, 0, step.col);
        EXPECT_EQ(Column(grid, 0), step.ids);
        EXPECT_EQ(fuels->SortColumn(), step.col);
        EXPECT_EQ(fuels->SortAscending(), step.ascending);
    }
}

TEST_F(LibraryGrids, TheFirstClickOnColumnZeroSortsAscendingAndEachGridKeepsItsOwnState) {
    ClickCell(*metals->flxBaseMetals, 0, 0);
    EXPECT_EQ(Column(*metals->flxBaseMetals, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(metals->SortAscending());
    ClickCell(*metals->flxBaseMetals, 0, 0);
    EXPECT_FALSE(metals->SortAscending());

    // The jacket grid never sorted: its first click on column 0 is ascending.
    EXPECT_EQ(jackets->SortColumn(), 0);
    // The starting state is column 0 and not ascending, so reversing on a repeated column makes
    // the first click there ascending.
    EXPECT_FALSE(jackets->SortAscending());
    EXPECT_EQ(Column(*jackets->flxJacket, 0), (std::vector<std::string>{"3", "1", "2"}));
    ClickCell(*jackets->flxJacket, 0, 0);
    EXPECT_EQ(Column(*jackets->flxJacket, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(jackets->SortAscending());
    // Metals were left descending above, and the click on the jacket grid must not have touched
    // that.
    EXPECT_FALSE(metals->SortAscending());
}

// After the sort, grid row 1 holds fuel 3 and row 3 holds fuel 1. Using the grid row as a position
// in the collection would show the wrong pollutants.
TEST_F(LibraryGrids, AFuelRowListsThatFuelsPollutantsAfterASort) {
    platform::Grid& grid = *fuels->flxFuel;
    platform::Grid& pollutants = *fuels->flxPollutants;
    ClickCell(grid, 0, 1);  // Biomass, coal, Natural Gas
    struct Case {
        int row;
        int col;  // column 0 is a fixed cell: its row is meant all the same
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {1, 1, {"1|CO2|1", "2|NOx|2", "3|CE|3", "4|SO2|0.25"}},
        {3, 2, {"1|CO2|116.98", "2|NOx|0.098", "3|CE|31.9"}},
        // No pollutant: the heading row and one row reading "1".
        {2, 0, {"1||"}},
        {1, 0, {"1|CO2|1", "2|NOx|2", "3|CE|3", "4|SO2|0.25"}},
    };
    // The order matters: three rows give way to the single blank one and then to four, so rows
    // left over from the previous fuel would show up here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ClickCell(grid, c.row, c.col);
        EXPECT_EQ(grid.Row(), c.row);
        EXPECT_EQ(Rows(pollutants), c.shown);
        EXPECT_EQ(pollutants.TextMatrix(0, 2), "Lbs / 10^6 Btu");
    }
}

TEST_F(LibraryGrids, AMaterialRowShowsItsPointsOrItsConstants) {
    platform::Grid& grid = *insulation->flxInsulationMaterial;
    struct Case {
        int row;
        bool points;
        std::vector<std::string> shown;  // the points grid, or A, B, C
    };
    const Case cases[] = {
        {3, true, {"1|75|0.25", "2|200|0.3", "5|400|0.42"}},
        // No constants and no points: one row reading "1".
        {1, true, {"1||"}},
        // Only C other than 0 is a polynomial.
        {2, false, {"0", "0", "1.5E-07"}},
        {4, false, {"0.2", "0.0005", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ClickCell(grid, c.row, 1);
        // Exactly one of the two frames may be visible after a click.
        EXPECT_EQ(insulation->fraTemperaturePoints->Visible(), c.points);
        EXPECT_EQ(insulation->fraPolynomialConstants->Visible(), !c.points);
        if (c.points) {
            EXPECT_EQ(Rows(*insulation->flxTemperaturePoints), c.shown);
        } else {
            EXPECT_EQ((std::vector<std::string>{insulation->txtA->Text(), insulation->txtB->Text(),
                                                insulation->txtC->Text()}),
                      c.shown);
        }
    }
    // The hidden points grid keeps what it showed last.
    EXPECT_EQ(Rows(*insulation->flxTemperaturePoints), (std::vector<std::string>{"1||"}));
}

// The library objects themselves are the layers of the economic analysis,
// whose solve fits constants into a material that has points.
TEST_F(LibraryGrids, AMaterialWhoseConstantsWereFittedShowsThem) {
    // Item counts from 1. This is the material that shows its three points in the test above.
    CInsulation& material = *app.Insulations->Item(3);
    material.CalculateQuadratic();
    // With A still 0 the page could rightly show the points, and the checks below would say
    // nothing about fitted constants.
    ASSERT_NE(material.A, 0.0f);
    ClickCell(*insulation->flxInsulationMaterial, 3, 1);
    EXPECT_TRUE(insulation->fraPolynomialConstants->Visible());
    EXPECT_EQ(insulation->txtA->Text(), NumberText(material.A));
}

}  // namespace
}  // namespace lagwell

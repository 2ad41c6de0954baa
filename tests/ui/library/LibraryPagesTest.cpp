/*
 * Checks how the five library pages are built, filled and laid out on one panel, without clicking
 * anything. The fixture only creates the pages; a test then calls SetupAndFill for headings,
 * column widths and rows, or ResizePages for a new size followed by layout, and looks the controls
 * up by object name. Sizes are stated in twips and become whole pixels of 15 twips, which is why
 * some expected widths are slightly smaller than the plain subtraction. The user information page
 * has no grid and takes part only in the control and layout tests.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "ui/library/BaseMetalsPage.h"
#include "ui/library/FuelTypesPage.h"
#include "ui/library/InsulationMaterialPage.h"
#include "ui/library/JacketMaterialsPage.h"
#include "ui/library/UserInformationPage.h"

namespace lagwell {
namespace {

using platform::Align;
using platform::PixelsToTwips;
using platform::TwipsToPixels;

// The five pages as the main window holds them, on one main panel.
class LibraryPages : public ::testing::Test {
protected:
    // No grid is set up here, so a test can look at the controls just as their constructors leave
    // them.
    LibraryPages()
        : user(new UserInformationPage(&picMain)),
          insulation(new InsulationMaterialPage(&picMain)),
          fuels(new FuelTypesPage(&picMain)),
          jackets(new JacketMaterialsPage(&picMain)),
          metals(new BaseMetalsPage(&picMain)) {}

    // Searches the whole tree below the panel, not just its direct children, and gives null when
    // no object of that type has the name.
    template <class T>
    T* Find(const char* name) {
        return picMain.findChild<T*>(name);
    }
    platform::Grid* GridNamed(const char* name) { return Find<platform::Grid>(name); }

    // Takes twips and resizes in pixels: 8745 twips are 583 pixels. The explicit ApplyLayout calls
    // then work out the frames and grids from the new page size.
    void ResizePages(int32_t widthTwips, int32_t heightTwips) {
        for (QWidget* page : std::vector<QWidget*>{user, insulation, fuels, jackets, metals}) {
            page->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
        }
        user->ApplyLayout();
        insulation->ApplyLayout();
        fuels->ApplyLayout();
        jackets->ApplyLayout();
        metals->ApplyLayout();
    }

    // Headings and widths come first, then the rows. A temporary CApplication will do as the
    // argument, because it lives until this call returns and these tests do not click, so they ask
    // nothing more of the library.
    void SetupAndFill(const CApplication& app) {
        insulation->SetupGrids();
        fuels->SetupGrids();
        jackets->SetupGrids();
        metals->SetupGrids();
        insulation->FillGrid(app);
        fuels->FillGrid(app);
        jackets->FillGrid(app);
        metals->FillGrid(app);
    }

    // Leaves out the heading row and joins the cells with "|", so comparing the result checks the
    // number of rows as well as their text. A blank row of three columns reads "||".
    static std::vector<std::string> RowTexts(const platform::Grid& grid) {
        std::vector<std::string> rows;
        for (int r = 1; r < grid.Rows(); ++r) {
            std::string row;
            for (int c = 0; c < grid.Cols(); ++c) {
                if (c > 0) row += '|';
                row += grid.TextMatrix(r, c);
            }
            rows.push_back(row);
        }
        return rows;
    }

    QWidget picMain;
    UserInformationPage* user;
    InsulationMaterialPage* insulation;
    FuelTypesPage* fuels;
    JacketMaterialsPage* jackets;
    BaseMetalsPage* metals;
};

// Selects the control class that a table entry must have and the extra state that is checked for
// it.
enum class Kind { Frame, Label, TextBox, Button, Grid };

TEST_F(LibraryPages, EveryControlExistsOnItsPageWithCaptionAndInitialState) {
    struct Case {
        // The number inside the page's object name, as in fraData(31).
        int page;
        const char* name;
        Kind kind;
        // For a text box this is compared with its text. A grid has no caption to read, so its
        // entry must be empty.
        const char* caption;  // frames, labels, buttons
        // Looked at for frames alone, just as enabled below is looked at for text boxes alone.
        // Setting either for another kind has no effect.
        bool visible = true;
        bool enabled = true;
    };
    // The polynomial frame is the one frame here that starts hidden, because it takes turns with
    // the temperature points. Its three boxes start disabled, as they display constants that are
    // not typed in on this page.
    const Case cases[] = {
        {30, "fraUserInformation", Kind::Frame, "User Information"},
        {30, "lblUserName", Kind::Label, "User Name:"},
        {30, "txtUserName", Kind::TextBox, ""},
        {30, "lblCompanyName", Kind::Label, "Company Name:"},
        {30, "txtCompanyName", Kind::TextBox, ""},
        {30, "lblAddress", Kind::Label, "Address:"},
        {30, "txtAddress", Kind::TextBox, ""},
        {30, "lblCityStateZip", Kind::Label, "City, State Zip:"},
        {30, "txtCityStateZip", Kind::TextBox, ""},
        {30, "lblPhoneNumber", Kind::Label, "Phone Number:"},
        {30, "txtPhoneNumber", Kind::TextBox, ""},
        {30, "cmdSave", Kind::Button, "Save"},

        {31, "fraInsulation", Kind::Frame, "Insulation Material"},
        {31, "cmdAddMaterial", Kind::Button, "Add"},
        {31, "cmdEdit", Kind::Button, "Edit"},
        {31, "cmdDeleteMaterial", Kind::Button, "Delete"},
        {31, "cmdActivateMaterial", Kind::Button, "Activate"},
        {31, "flxInsulationMaterial", Kind::Grid, ""},
        {31, "fraTemperaturePoints", Kind::Frame, "Temperature Points"},
        {31, "flxTemperaturePoints", Kind::Grid, ""},
        {31, "fraPolynomialConstants", Kind::Frame, "Polynomial Constants", false},
        {31, "lblConductivityEquation", Kind::Label, "Conductivity=A  + B*Temp + C*Temp^2"},
        {31, "lblA", Kind::Label, "A:"},
        {31, "txtA", Kind::TextBox, "", true, false},
        {31, "lblB", Kind::Label, "B:"},
        {31, "txtB", Kind::TextBox, "", true, false},
        {31, "lblC", Kind::Label, "C:"},
        {31, "txtC", Kind::TextBox, "", true, false},

        {32, "fraFuelTypes", Kind::Frame, "Fuel Types"},
        {32, "cmdAddFuel", Kind::Button, "Add"},
        {32, "cmdEditFuel", Kind::Button, "Edit"},
        {32, "cmdDeleteFuel", Kind::Button, "Delete"},
        {32, "cmdActivateFuel", Kind::Button, "Activate"},
        {32, "flxFuel", Kind::Grid, ""},
        {32, "fraPollutants", Kind::Frame, "Pollutants"},
        {32, "flxPollutants", Kind::Grid, ""},

        {33, "fraJacketMaterials", Kind::Frame, "Jacket Materials"},
        {33, "cmdAddJacket", Kind::Button, "Add"},
        {33, "cmdEditJacket", Kind::Button, "Edit"},
        {33, "cmdDeleteJacket", Kind::Button, "Delete"},
        {33, "cmdActivateJacket", Kind::Button, "Activate"},
        {33, "flxJacket", Kind::Grid, ""},

        {34, "fraBaseMetals", Kind::Frame, "Base Metals"},
        {34, "cmdAddBaseMetal", Kind::Button, "Add"},
        {34, "cmdEditBaseMetal", Kind::Button, "Edit"},
        {34, "cmdDeleteBaseMetal", Kind::Button, "Delete"},
        {34, "cmdActivateBaseMetal", Kind::Button, "Activate"},
        {34, "flxBaseMetals", Kind::Grid, ""},
    };

    // The pages start hidden. Asserting that each one exists also lets the loop below use the
    // result of Find without a null check.
    for (int n = 30; n <= 34; ++n) {
        const std::string name = "fraData(" + std::to_string(n) + ")";
        auto* page = Find<platform::Frame>(name.c_str());
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->parentWidget(), &picMain) << name;
        EXPECT_FALSE(page->Visible()) << name;
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asking for every match, not the first, shows that the name is used once across all five
        // pages. A second control of the same name would make a lookup by name ambiguous.
        const auto all = picMain.findChildren<QWidget*>(c.name);
        ASSERT_EQ(all.size(), 1);
        QWidget* w = all.front();
        const std::string page = "fraData(" + std::to_string(c.page) + ")";
        // An ancestor is enough, since most controls sit inside a frame of the page and not
        // directly on it.
        EXPECT_TRUE(Find<QWidget>(page.c_str())->isAncestorOf(w));
        std::string caption;
        switch (c.kind) {
        case Kind::Frame: {
            // The search above accepted any QWidget, so a control of the wrong class turns up here
            // as a null cast.
            auto* f = dynamic_cast<platform::Frame*>(w);
            ASSERT_NE(f, nullptr);
            caption = f->Caption();
            // The page around this frame is hidden, yet most frames are expected to be visible.
            // Visible therefore means the frame's own setting, not whether it can be seen on
            // screen.
            EXPECT_EQ(f->Visible(), c.visible);
            break;
        }
        case Kind::Label: {
            auto* l = dynamic_cast<platform::Label*>(w);
            ASSERT_NE(l, nullptr);
            caption = l->Caption();
            break;
        }
        case Kind::TextBox: {
            auto* t = dynamic_cast<platform::TextBox*>(w);
            ASSERT_NE(t, nullptr);
            caption = t->Text();
            EXPECT_EQ(t->Enabled(), c.enabled);
            break;
        }
        case Kind::Button: {
            auto* b = dynamic_cast<platform::Button*>(w);
            ASSERT_NE(b, nullptr);
            caption = b->Caption();
            break;
        }
        case Kind::Grid: {
            auto* g = dynamic_cast<platform::Grid*>(w);
            ASSERT_NE(g, nullptr);
            // Before SetupGrids a grid already has its heading row, one blank row and one fixed
            // column.
            EXPECT_EQ(g->Rows(), 2);
            EXPECT_EQ(g->FixedRows(), 1);
            EXPECT_EQ(g->FixedCols(), 1);
            break;
        }
        }
        EXPECT_EQ(caption, c.caption);
    }
}

// Names the two insulation frames that are shown in turn. The overlap test skips a pair only when
// both of its frames are named here, so each is still checked against its other neighbours.
bool SharesPlace(const QWidget* w) {
    return w->objectName() == "fraTemperaturePoints" || w->objectName() == "fraPolynomialConstants";
}

// The conductivity frames share one place; everything else keeps inside its
// container and clear of its neighbours, at the smallest page and a large one.
TEST_F(LibraryPages, ControlsFitTheirContainersWithoutOverlap) {
    for (auto size : {std::pair{8745, 7000}, std::pair{13500, 9000}}) {
        ResizePages(size.first, size.second);
        // Covers the pages as well as the frames inside them. The panel itself is not a parent in
        // this loop, so the pages may lie on top of one another.
        for (QWidget* parent : picMain.findChildren<platform::Frame*>()) {
            // Geometry is relative to the direct parent, so deeper descendants would be measured
            // from a different origin.
            const auto kids = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* a : kids) {
                // The whole rectangle has to lie inside, not merely touch the parent.
                EXPECT_TRUE(parent->rect().contains(a->geometry()))
                    << a->objectName().toStdString() << " at " << size.first;
                for (QWidget* b : kids) {
                    // A rectangle intersects itself, hence the first condition. Every other pair
                    // comes up twice, once from either side.
                    if (a == b || (SharesPlace(a) && SharesPlace(b))) continue;
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " / " << b->objectName().toStdString();
                }
            }
        }
    }
}

// The pages are not resized here, so the widths are those that SetupGrids works out from the size
// the pages are created with.
TEST_F(LibraryPages, SetupGridsWritesHeadingsWidthsAndAlignments) {
    SetupAndFill(CApplication{});
    // The three lists run in parallel, with one entry per column.
    struct Case {
        const char* grid;
        std::vector<std::string> headings;
        std::vector<int32_t> widths;
        std::vector<Align> alignments;
    };
    const Align G = Align::General, C = Align::Center, L = Align::Left, R = Align::Right;
    // Design page 8745 twips: frame 8745 - 3540 = 5205, grid 5205 - 300 = 4905,
    // name column 4905 - 4300 = 605 (start-up applies no floor).
    const Case cases[] = {
        {"flxInsulationMaterial",
         {"ID", "Material Name", "Active", "Created By", "Type", "Max Temp"},
         {500, 605, 750, 1000, 750, 1000},
         {C, L, G, G, G, G}},
        {"flxTemperaturePoints", {"Row", "Temperature", "Conductivity"}, {500, 1000, 1000}, {C, G, G}},
        {"flxFuel",
         {"ID", "Fuel Name", "Active", "Created By", "Cost", "Cost Units", "BTU", "BTU Units"},
         {500, 1000, 750, 1000, 750, 1000, 750, 1000},
         {C, L, C, C, R, R, R, R}},
        {"flxPollutants", {"ID", "Name", "Lbs / 10^6 Btu"}, {500, 1000, 1150}, {C, L, C}},
        {"flxJacket",
         {"ID", "Material Name", "Active", "Created By", "Emittance"},
         {500, 1000, 750, 1000, 1000},
         {C, L, C, C, R}},
        {"flxBaseMetals",
         {"ID", "Material Name", "Active", "Created By", "Emittance"},
         {500, 1000, 750, 1000, 1000},
         {C, L, C, C, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        platform::Grid* g = GridNamed(c.grid);
        // Must stop on a mismatch, because the loop below uses the grid's column number as an
        // index into the three lists.
        ASSERT_EQ(g->Cols(), static_cast<int>(c.headings.size()));
        for (int col = 0; col < g->Cols(); ++col) {
            EXPECT_EQ(g->TextMatrix(0, col), c.headings[col]);
            EXPECT_EQ(g->ColWidth(col), c.widths[col]) << col;
            EXPECT_EQ(g->ColAlignment(col), c.alignments[col]) << col;
        }
        EXPECT_EQ(g->RowHeightMin(), 315);
        // An empty library leaves the heading row and one blank row.
        ASSERT_EQ(g->Rows(), 2);
        for (int col = 0; col < g->Cols(); ++col) EXPECT_EQ(g->TextMatrix(1, col), "");
    }
}

// Sets just the fields the material grid shows. Constants and temperature points keep their
// defaults.
std::shared_ptr<CInsulation> Insulation(int32_t id, const char* name, bool active, const char* by, int32_t type,
                                        float maxTemp) {
    auto m = std::make_shared<CInsulation>();
    m->ID = id;
    m->Name = name;
    m->Active = active;
    m->CreatedBy = by;
    m->InsulationType = type;
    m->MaxTemp = maxTemp;
    return m;
}

// Fills in the columns of the fuel grid and leaves the pollutants empty.
std::shared_ptr<CFuel> Fuel(int32_t id, const char* name, bool active, const char* by, float cost,
                            const char* costUnits, float btu, const char* btuUnits) {
    auto f = std::make_shared<CFuel>();
    f->ID = id;
    f->Name = name;
    f->Active = active;
    f->CreatedBy = by;
    f->Cost = cost;
    f->CostUnits = costUnits;
    f->BTU = btu;
    f->BTUUnits = btuUnits;
    return f;
}

// One builder for jackets and base metals, whose grids have the same five columns.
template <class T>
std::shared_ptr<T> Surface(int32_t id, const char* name, bool active, const char* by, float emittance) {
    auto e = std::make_shared<T>();
    e->ID = id;
    e->Name = name;
    e->Active = active;
    e->CreatedBy = by;
    e->Emittance = emittance;
    return e;
}

// The IDs go in as 3, 1, 12 and must come out that way: filling a grid does not sort it.
TEST_F(LibraryPages, FillGridWritesOneRowPerEntryInCollectionOrder) {
    CApplication app;
    app.Insulations->Add(Insulation(3, "Calcium Silicate", true, "System", 3, 1200));
    app.Insulations->Add(Insulation(1, "Mineral Wool", false, "User", 2, 850.5f));
    app.Insulations->Add(Insulation(12, "Elastomeric", true, "User", 5, 220));
    app.Fuels->Add(Fuel(1, "Natural Gas", true, "System", 0, "$/MCF", 1030000, "BTU/MCF"));
    app.Fuels->Add(Fuel(2, "No. 2 Fuel Oil", false, "User", 1.5f, "$/gal", 140000, "BTU/gal"));
    // 0.125 is exact in a float, so it is a true half: rounding away from zero gives 0.13, where
    // rounding to even would give 0.12. The BTU of 2.5e7 takes the exponent form, while 1030000
    // above is written out in digits.
    app.Fuels->Add(Fuel(4, "Coal", true, "System", 0.125f, "$/ton", 2.5e7f, "BTU/ton"));
    // The text must be 0.1. Widening the float to a double and printing all its digits would give
    // 0.10000000149.
    app.JacketMaterials->Add(Surface<CJacketMaterial>(2, "Aluminum, oxidized", false, "System", 0.1f));
    app.JacketMaterials->Add(Surface<CJacketMaterial>(5, "PVC", true, "User", 0.9f));
    app.BaseMetals->Add(Surface<CBaseMetal>(1, "Carbon Steel", true, "System", 0.8f));
    SetupAndFill(app);

    struct Case {
        const char* grid;
        std::vector<std::string> rows;
    };
    // Cost with two decimals, halves away from zero; other numbers shortest.
    const Case cases[] = {
        {"flxInsulationMaterial",
         {"3|Calcium Silicate|True|System|3|1200", "1|Mineral Wool|False|User|2|850.5",
          "12|Elastomeric|True|User|5|220"}},
        {"flxFuel",
         {"1|Natural Gas|True|System|0.00|$/MCF|1030000|BTU/MCF",
          "2|No. 2 Fuel Oil|False|User|1.50|$/gal|140000|BTU/gal", "4|Coal|True|System|0.13|$/ton|2.5E+07|BTU/ton"}},
        {"flxJacket", {"2|Aluminum, oxidized|False|System|0.1", "5|PVC|True|User|0.9"}},
        {"flxBaseMetals", {"1|Carbon Steel|True|System|0.8"}},
        // The detail grids stay empty until a row is clicked.
        {"flxTemperaturePoints", {"||"}},
        {"flxPollutants", {"||"}},
    };
    // Comparing whole lists also shows that no blank row is left behind below the entries.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        EXPECT_EQ(RowTexts(*GridNamed(c.grid)), c.rows);
    }
}

// Hand-derived: each frame's width snaps to whole pixels (15 twips) before
// its grid is sized from it.
TEST_F(LibraryPages, NameColumnTakesTheRestOfTheGridButNotLessThan1000) {
    // The amounts taken off exceed the other columns' sum, so the columns do not quite fill the
    // grid: 4300 against 4000 for insulation, 5850 against 5750 for fuel, 3600 against 3250 for
    // jackets.
    struct Case {
        int32_t pageWidth;
        // Base metals are checked against the jacket value, since both pages have the same layout
        // and the same columns.
        int32_t insulation, fuel, jacket;
    };
    const Case cases[] = {
        // 8745: 5205-300-4300 = 605; fuel 5390 snaps to 5385, 5085-5850 < 0;
        // jacket 8565-300-3600 = 4665.
        {8745, 1000, 1000, 4665},
        // 9135: 5595-300-4300 = 995 -> 1000; 9150: 5610-300-4300 = 1010.
        {9135, 1000, 1000, 5055},
        {9150, 1010, 1000, 5070},
        // 13500: 9960-300-4300 = 5360; fuel 10145 snaps to 10140, 9840-5850.
        {13500, 5360, 3990, 9420},
        // A jacket grid just above and below the floor.
        {5070, 1000, 1000, 1000},
        {5085, 1000, 1000, 1005},
    };
    // One fill serves all the cases. Resizing has to set the name column again without another
    // SetupGrids.
    SetupAndFill(CApplication{});
    // The widths go up to 13500 and then down to 5070, so the floor must also hold when a page
    // shrinks. There the jacket grid leaves 5070 - 180 - 300 - 3600 = 990, which becomes 1000; 15
    // twips more give 1005. A remainder below zero, as in the fuel grid, is raised to 1000 as
    // well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageWidth);
        ResizePages(c.pageWidth, 7000);
        EXPECT_EQ(GridNamed("flxInsulationMaterial")->ColWidth(1), c.insulation);
        EXPECT_EQ(GridNamed("flxFuel")->ColWidth(1), c.fuel);
        EXPECT_EQ(GridNamed("flxJacket")->ColWidth(1), c.jacket);
        EXPECT_EQ(GridNamed("flxBaseMetals")->ColWidth(1), c.jacket);
        // The other columns keep their start-up widths.
        EXPECT_EQ(GridNamed("flxFuel")->ColWidth(2), 750);
        EXPECT_EQ(GridNamed("flxInsulationMaterial")->ColWidth(5), 1000);
    }
}

TEST_F(LibraryPages, ApplyLayoutSizesFramesAndGridsFromTheirContainers) {
    // Both are multiples of 15, as are the margins other than 3355, so these differences come out
    // exact. For the fuel frame 13500 - 3355 = 10145 is 676.33 pixels, and 676 pixels are 10140
    // twips.
    const int32_t W = 13500, H = 9000;
    ResizePages(W, H);
    struct Case {
        const char* name;
        int32_t left, width, height;  // -1: not the layout's to set
    };
    const Case cases[] = {
        {"fraUserInformation", -1, W - 180, H - 180},
        {"fraTemperaturePoints", W - 3315, -1, H - 180},
        {"flxTemperaturePoints", -1, -1, H - 180 - 840},
        {"fraPolynomialConstants", W - 3315, -1, H - 1200},
        {"fraInsulation", -1, W - 3540, H - 180},
        {"flxInsulationMaterial", -1, W - 3540 - 300, H - 180 - 840},
        {"fraFuelTypes", -1, 10140, H - 180},  // W - 3355 snapped to pixels
        {"flxFuel", -1, 10140 - 300, H - 180 - 840},
        {"fraPollutants", W - 3135, -1, H - 180},
        {"flxPollutants", -1, -1, H - 180 - 840},
        {"fraJacketMaterials", -1, W - 180, H - 180},
        {"flxJacket", -1, W - 180 - 300, H - 180 - 840},
        {"fraBaseMetals", -1, W - 180, H - 180},
        {"flxBaseMetals", -1, W - 180 - 300, H - 180 - 840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find<QWidget>(c.name);
        ASSERT_NE(w, nullptr);
        // Left and width are skipped at -1. Height has no such test, because each row of the table
        // gives one.
        if (c.left >= 0) {
            EXPECT_EQ(PixelsToTwips(w->x()), c.left);
        }
        if (c.width >= 0) {
            EXPECT_EQ(PixelsToTwips(w->width()), c.width);
        }
        EXPECT_EQ(PixelsToTwips(w->height()), c.height);
    }
    // The right-hand frames keep to the page's right edge.
    for (const char* name : {"fraTemperaturePoints", "fraPolynomialConstants", "fraPollutants"}) {
        const QWidget* w = Find<QWidget>(name);
        EXPECT_EQ(PixelsToTwips(w->x() + w->width()), W - 90) << name;
    }
}

TEST_F(LibraryPages, ApplyLayoutStopsAtTheFirstNegativeSize) {
    SetupAndFill(CApplication{});
    // Taken before the resize, as the expected value for a frame that the layout must leave alone.
    const int32_t before = PixelsToTwips(Find<QWidget>("fraInsulation")->width());
    insulation->resize(TwipsToPixels(3000), TwipsToPixels(3000));
    insulation->ApplyLayout();
    // The rows before fraInsulation ran; its width 3000 - 3540 would be
    // negative, so it and the rows after it keep what they had.
    EXPECT_EQ(PixelsToTwips(Find<QWidget>("fraTemperaturePoints")->x()), 3000 - 3315);
    // The height of this frame is 3000 - 1200, worked out before the layout reaches the insulation
    // frame.
    EXPECT_EQ(PixelsToTwips(Find<QWidget>("fraPolynomialConstants")->height()), 1800);
    EXPECT_EQ(PixelsToTwips(Find<QWidget>("fraInsulation")->width()), before);
    // 605 is the width from SetupGrids. Had the column step run, the floor would have raised it to
    // 1000.
    EXPECT_EQ(GridNamed("flxInsulationMaterial")->ColWidth(1), 605);
}

}  // namespace
}  // namespace lagwell

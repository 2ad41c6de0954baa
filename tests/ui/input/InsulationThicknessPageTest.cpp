/*
 * Checks the insulation thickness page as its constructor builds it and then the calls that shape
 * it: grid format, drop-down buttons, heights and the fields of a page code. One list of control
 * names and kinds drives the tests for existence, visibility, overlap and unchanged fields. The
 * fixture builds a new page for each test and never attaches it to an application, so no library
 * data is in its lists. Controls are looked up by object name, and design sizes are given in twips
 * and converted where pixels are compared.
 */
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Twips.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell {
namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

// The kinds that IsKind can tell apart; Picture is the drop-down button drawn over the grid.
enum class Kind { Label, TextBox, ComboBox, Option, Button, Frame, Grid, Picture };

struct ControlCase {
    // Object name; members of a control array carry their index in brackets, as in
    // "lblPipeSize(0)".
    const char* name;
    Kind kind;
};

// The controls the tests walk through. A control missing here escapes the checks of kind,
// visibility, containment and overlap, so a new one on the page needs its line.
const std::vector<ControlCase> kControls = {
    {"fraInsulationThickness", Kind::Frame},
    {"lblCalculationType", Kind::Label},
    {"cboInsulationThicknessCalculationType", Kind::ComboBox},
    {"lblSurfaceGeometry(0)", Kind::Label},
    {"cboSurfaceGeometries", Kind::ComboBox},
    {"lblSurfaceGeometry(1)", Kind::Label},
    {"cboSystemUnits", Kind::ComboBox},
    {"lblPipeSize(0)", Kind::Label},
    {"cboPipeSize", Kind::ComboBox},
    {"lblDuctWidth(0)", Kind::Label},
    {"txtDuctWidth", Kind::TextBox},
    {"lblDuctWidth(1)", Kind::Label},
    {"lblDuctDepth(0)", Kind::Label},
    {"txtDuctDepth", Kind::TextBox},
    {"lblDuctDepth(1)", Kind::Label},
    {"Label3", Kind::Label},
    {"cboReportingUnits", Kind::ComboBox},
    {"lblMaxSurfaceTemp(0)", Kind::Label},
    {"txtMaxSurfaceTemp", Kind::TextBox},
    {"lblMaxSurfaceTemp(1)", Kind::Label},
    {"lblHeatFlowLimit(0)", Kind::Label},
    {"txtHeatFlowLimit", Kind::TextBox},
    {"lblHeatFlowLimit(1)", Kind::Label},
    {"lblAnnualOperation(0)", Kind::Label},
    {"txtHoursPerYear", Kind::TextBox},
    {"lblAnnualOperation(1)", Kind::Label},
    {"lblItemDescription", Kind::Label},
    {"txtItemDescription", Kind::TextBox},
    {"lblProcessTemp(0)", Kind::Label},
    {"txtProcessTemp", Kind::TextBox},
    {"lblProcessTemp(1)", Kind::Label},
    {"lblAmbientTemp(0)", Kind::Label},
    {"txtAmbientTemp", Kind::TextBox},
    {"lblAmbientTemp(1)", Kind::Label},
    {"lblWindSpeed(0)", Kind::Label},
    {"txtWindSpeed", Kind::TextBox},
    {"lblWindSpeed(1)", Kind::Label},
    {"lblFuelType", Kind::Label},
    {"cboFuelType", Kind::ComboBox},
    {"lblHeatContent(0)", Kind::Label},
    {"txtHeatContent", Kind::TextBox},
    {"lblHeatContent(1)", Kind::Label},
    {"lblConversionEfficiency(0)", Kind::Label},
    {"txtConversionEfficiency", Kind::TextBox},
    {"lblConversionEfficiency(1)", Kind::Label},
    {"lblFuelCost(0)", Kind::Label},
    {"txtFuelCost", Kind::TextBox},
    {"lblFuelCost(1)", Kind::Label},
    {"fraCondensation", Kind::Frame},
    {"optWetBulbTemperature", Kind::Option},
    {"txtWetBulbTemperature", Kind::TextBox},
    {"lblWetBulbTemperature(1)", Kind::Label},
    {"optRelativeHumidity", Kind::Option},
    {"txtRelativeHumidity", Kind::TextBox},
    {"lblRelativeHumidity(1)", Kind::Label},
    {"optDewPoint", Kind::Option},
    {"txtDewPoint", Kind::TextBox},
    {"lblDewPoint(1)", Kind::Label},
    {"fraInsulationLayers", Kind::Frame},
    {"flxInsulationLayers", Kind::Grid},
    {"cmdAddLayer", Kind::Button},
    {"cmdDelete", Kind::Button},
    {"picDropDown(0)", Kind::Picture},
    {"cboBaseMetals", Kind::ComboBox},
    {"cboInsulation", Kind::ComboBox},
    {"cboJacketMaterials", Kind::ComboBox},
    {"txtInches", Kind::TextBox},
};

// Asks by dynamic_cast, so a class derived from the wanted control passes too, and a null widget
// gives false.
bool IsKind(QWidget* w, Kind kind) {
    switch (kind) {
    case Kind::Label:
        return dynamic_cast<platform::Label*>(w) != nullptr;
    case Kind::TextBox:
        return dynamic_cast<platform::TextBox*>(w) != nullptr;
    case Kind::ComboBox:
        return dynamic_cast<platform::ComboBox*>(w) != nullptr;
    case Kind::Option:
        return dynamic_cast<platform::OptionButton*>(w) != nullptr;
    case Kind::Button:
        return dynamic_cast<platform::Button*>(w) != nullptr;
    case Kind::Frame:
        return dynamic_cast<platform::Frame*>(w) != nullptr;
    case Kind::Grid:
        return dynamic_cast<platform::Grid*>(w) != nullptr;
    case Kind::Picture:
        return dynamic_cast<platform::PictureBox*>(w) != nullptr;
    }
    // Reached only by a value outside the enumeration, as each kind returns from its own case.
    return false;
}

// For a text box the contents count as the caption, which lets one table hold both captions and
// start texts.
std::string CaptionOf(QWidget* w) {
    if (auto* l = dynamic_cast<platform::Label*>(w)) return l->Caption();
    if (auto* f = dynamic_cast<platform::Frame*>(w)) return f->Caption();
    if (auto* o = dynamic_cast<platform::OptionButton*>(w)) return o->Caption();
    if (auto* b = dynamic_cast<platform::Button*>(w)) return b->Caption();
    if (auto* t = dynamic_cast<platform::TextBox*>(w)) return t->Text();
    // A list, grid or picture gives "?" and not an empty string, so it cannot pass where the table
    // expects "".
    return "?";
}

class InsulationThicknessPageTest : public ::testing::Test {
protected:
    // Runs before each test, so what one test does to its page does not reach the next.
    void SetUp() override {
        picMain = std::make_unique<QWidget>();
        picMain->setObjectName("picMain");
        // Converted from twips, as the design gives its sizes; the page is built inside this
        // container.
        picMain->resize(TwipsToPixels(8925), TwipsToPixels(7200));
        page = new InsulationThicknessPage(picMain.get());
    }

    // Returns null for an unknown name without reporting it, so tests check the result where they
    // go on to use it.
    QWidget* Find(const std::string& name) const { return page->findChild<QWidget*>(QString::fromStdString(name)); }

    std::unique_ptr<QWidget> picMain;
    // Owned by picMain and deleted with it.
    InsulationThicknessPage* page = nullptr;
};

TEST_F(InsulationThicknessPageTest, PageIsHiddenFrameZero) {
    EXPECT_EQ(page->objectName(), "fraData(0)");
    EXPECT_EQ(page->parentWidget(), picMain.get());
    // The page is not shown by being built; the tests that need it on screen show it themselves.
    EXPECT_TRUE(page->isHidden());
}

TEST_F(InsulationThicknessPageTest, EveryControlExistsByNameWithItsKind) {
    for (const auto& c : kControls) {
        QWidget* w = Find(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_TRUE(IsKind(w, c.kind)) << c.name;
        // Exactly one widget may bear the name. With two, Find would return one of them and the
        // other would go unchecked.
        EXPECT_EQ(page->findChildren<QWidget*>(c.name).size(), 1) << c.name;
    }
}

TEST_F(InsulationThicknessPageTest, DesignCaptionsAndTexts) {
    const std::map<std::string, std::string> expected = {
        {"fraInsulationThickness", "Insulation Thickness"},
        {"fraInsulationLayers", "Insulation Layers"},
        {"lblCalculationType", "Calculation Type:"},
        {"lblSurfaceGeometry(0)", "System Application:"},
        {"lblSurfaceGeometry(1)", "System Units:"},
        {"lblPipeSize(0)", "NPS Pipe Size:"},
        {"lblProcessTemp(0)", "Process Temp:"},
        {"lblProcessTemp(1)", "°F"},
        {"txtProcessTemp", "350"},
        {"lblMaxSurfaceTemp(0)", "Max Surface Temp:"},
        {"lblMaxSurfaceTemp(1)", "°F"},
        {"txtMaxSurfaceTemp", "140"},
        {"lblHeatFlowLimit(0)", "Heat Flow Limit:"},
        {"lblHeatFlowLimit(1)", "BTU/hr/ft^2"},
        {"txtHeatFlowLimit", "8"},
        {"lblAnnualOperation(0)", "Annual Operation:"},
        {"lblAnnualOperation(1)", "hrs / yr"},
        {"txtHoursPerYear", "8320"},
        {"lblFuelType", "Fuel Type:"},
        {"lblHeatContent(0)", "Heat Content:"},
        {"lblHeatContent(1)", "BTU/lb"},
        {"lblFuelCost(0)", "Fuel Cost:"},
        {"lblFuelCost(1)", "$/lb"},
        {"lblConversionEfficiency(0)", "Efficiency:"},
        {"lblConversionEfficiency(1)", "%"},
        {"txtHeatContent", ""},
        {"txtFuelCost", ""},
        {"txtConversionEfficiency", ""},
        {"lblDuctWidth(0)", "Duct Width:"},
        {"lblDuctWidth(1)", "in."},
        {"lblDuctDepth(0)", "Duct Depth:"},
        {"lblDuctDepth(1)", "in."},
        {"txtDuctWidth", ""},
        {"txtDuctDepth", ""},
        {"lblAmbientTemp(0)", "Ambient Temp:"},
        {"lblAmbientTemp(1)", "°F"},
        {"txtAmbientTemp", "75"},
        {"lblWindSpeed(0)", "Wind Speed:"},
        {"lblWindSpeed(1)", "mph"},
        {"txtWindSpeed", "0"},
        {"lblItemDescription", "Item Description"},
        {"txtItemDescription", ""},
        {"Label3", "Reporting Units:"},
        {"optWetBulbTemperature", "Wet Bulb Temp"},
        {"optRelativeHumidity", "Rel. Humidity"},
        {"optDewPoint", "Dew Point"},
        {"lblWetBulbTemperature(1)", "°F"},
        {"lblRelativeHumidity(1)", "%"},
        {"lblDewPoint(1)", "°F"},
        {"txtWetBulbTemperature", "60"},
        {"txtRelativeHumidity", "50"},
        {"txtDewPoint", ""},
        {"cmdAddLayer", "Add"},
        {"cmdDelete", "Delete"},
    };
    // The units here are the English ones and the numbers are the start values. An empty string in
    // the table is checked as well: that box must start blank.
    for (const auto& [name, caption] : expected) {
        QWidget* w = Find(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(CaptionOf(w), caption) << name;
    }
}

TEST_F(InsulationThicknessPageTest, FixedListsAreFilledAndNothingIsSelected) {
    // The order matters, because the page and its tests know a calculation type by its index, from
    // 0 for "Personnel Protection" to 6 for the table.
    const std::vector<std::string> types = {"Personnel Protection",      "Condensation Control", "Heat Flow Limitation",
                                            "Interface Temperatures",    "Heat Loss Per Year",   "Heat Loss Per Hour",
                                            "Insulation Thickness Table"};
    // The count is asserted before the loop asks for the items by index.
    ASSERT_EQ(page->cboInsulationThicknessCalculationType->ListCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(page->cboInsulationThicknessCalculationType->List(i), types[i]);
    ASSERT_EQ(page->cboSystemUnits->ListCount(), 2);
    EXPECT_EQ(page->cboSystemUnits->List(0), "ASTM C585");
    EXPECT_EQ(page->cboSystemUnits->List(1), "US Elastomeric");
    // Neither list starts on a choice, so the page opens without a calculation type or a sizing
    // standard.
    EXPECT_EQ(page->cboInsulationThicknessCalculationType->ListIndex(), -1);
    EXPECT_EQ(page->cboSystemUnits->ListIndex(), -1);
    // These lists hold library data and are filled from outside, so the constructor must leave
    // them empty. They are reached through the page's members, and a failure prints the list's
    // name.
    for (platform::ComboBox* library :
         {page->cboSurfaceGeometries, page->cboPipeSize, page->cboFuelType, page->cboReportingUnits,
          page->cboBaseMetals, page->cboInsulation, page->cboJacketMaterials})
        EXPECT_EQ(library->ListCount(), 0) << library->Name();
}

// One option is on, and only the box and unit label that belong to it are enabled. The relative
// humidity box is disabled although it starts with the text 50.
TEST_F(InsulationThicknessPageTest, HumidityDesignState) {
    EXPECT_TRUE(page->optWetBulbTemperature->Value());
    EXPECT_FALSE(page->optRelativeHumidity->Value());
    EXPECT_FALSE(page->optDewPoint->Value());
    EXPECT_TRUE(page->txtWetBulbTemperature->Enabled());
    EXPECT_TRUE(page->lblWetBulbTemperature[1]->Enabled());
    EXPECT_FALSE(page->txtRelativeHumidity->Enabled());
    EXPECT_FALSE(page->lblRelativeHumidity[1]->Enabled());
    EXPECT_FALSE(page->txtDewPoint->Enabled());
    EXPECT_FALSE(page->lblDewPoint[1]->Enabled());
}

TEST_F(InsulationThicknessPageTest, DesignVisibility) {
    // What the design hides. The comparison below works both ways: a listed control must be
    // hidden, and a control of kControls not listed here must not be.
    const std::set<std::string> hidden = {"Label3",
                                          "cboReportingUnits",
                                          "lblDuctWidth(0)",
                                          "txtDuctWidth",
                                          "lblDuctWidth(1)",
                                          "lblDuctDepth(0)",
                                          "txtDuctDepth",
                                          "lblDuctDepth(1)",
                                          "lblHeatFlowLimit(0)",
                                          "txtHeatFlowLimit",
                                          "lblHeatFlowLimit(1)",
                                          "lblAnnualOperation(0)",
                                          "txtHoursPerYear",
                                          "lblAnnualOperation(1)",
                                          "fraCondensation",
                                          "lblFuelType",
                                          "cboFuelType",
                                          "lblHeatContent(0)",
                                          "txtHeatContent",
                                          "lblHeatContent(1)",
                                          "lblFuelCost(0)",
                                          "txtFuelCost",
                                          "lblFuelCost(1)",
                                          "lblConversionEfficiency(0)",
                                          "txtConversionEfficiency",
                                          "lblConversionEfficiency(1)",
                                          "cboBaseMetals",
                                          "cboInsulation",
                                          "cboJacketMaterials",
                                          "txtInches",
                                          "picDropDown(0)"};
    for (const auto& c : kControls) {
        QWidget* w = Find(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        // isHidden reads the control's own flag, so the hidden page does not matter. For the same
        // reason the humidity controls count as shown while fraCondensation is hidden.
        EXPECT_EQ(w->isHidden(), hidden.count(c.name) == 1) << c.name;
    }
}

TEST_F(InsulationThicknessPageTest, LayerGridDesignAndStartUpFormat) {
    platform::Grid* grid = page->flxInsulationLayers;
    // The design grid, before formatting: one heading row and three more, one fixed column and
    // four more, with the current cell at row 1, column 1.
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->Cols(), 5);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);

    // Headings, widths, alignments, heights and colours are checked only after this call.
    page->FormatLayerGrid();
    struct Column {
        const char* heading;
        int32_t width;
        platform::Align align;
    };
    // Widths in twips, 7400 together; the end of this test checks that they fit the grid.
    const Column columns[] = {{"#", 400, platform::Align::Center},
                              {"Type", 1200, platform::Align::Left},
                              {"Name", 4000, platform::Align::Left},
                              {"Lock Thickness", 900, platform::Align::Center},
                              {"Thickness, Inches", 900, platform::Align::Center}};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid->TextMatrix(0, c), columns[c].heading);
        EXPECT_EQ(grid->ColWidth(c), columns[c].width);
        EXPECT_EQ(grid->ColAlignment(c), columns[c].align);
    }
    EXPECT_EQ(grid->RowHeight(0), 500);
    EXPECT_EQ(grid->RowHeightMin(), 315);
    // 315 is a minimum, so a row may come out taller but not lower.
    EXPECT_GE(grid->RowHeight(1), 315);

    // Marks the two thickness columns of rows 1 and 3. The comparison also fails if another cell,
    // such as the thickness in row 2, is grey.
    const QColor grey(224, 224, 224);
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 5; ++c)
            EXPECT_EQ(grid->CellBackColor(r, c) == grey, (r == 1 || r == 3) && c >= 3) << r << "," << c;

    // Every column shows whole at the design width.
    picMain->show();
    // Page and container are both shown and the events processed, since the scroll bar range and
    // the viewport width are settled by the layout of a shown widget.
    page->show();
    QCoreApplication::processEvents();
    // A maximum of 0 means that there is nothing to scroll to.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    int columnsWidth = 0;
    // Adds Qt's pixel widths, not the twips of ColWidth, because the viewport is measured in
    // pixels too.
    for (int c = 0; c < 5; ++c) columnsWidth += grid->columnWidth(c);
    EXPECT_LE(columnsWidth, grid->viewport()->width());
}

TEST_F(InsulationThicknessPageTest, DropDownButtonsSitAtTheRightEndOfEachMaterialCell) {
    // As at start-up: formatted, the window not shown yet.
    page->FormatLayerGrid();
    // The buttons are placed by the grid's geometry, so the format has to be set before they are
    // loaded.
    platform::Grid* grid = page->flxInsulationLayers;
    const QRect gridRect = grid->geometry();
    for (int i = 1; i <= 3; ++i) {
        // Makes the button for grid row i and names it after the row; number 0 is the pattern that
        // the page is built with.
        platform::PictureBox* button = page->LoadDropDownButton(i);
        ASSERT_EQ(Find("picDropDown(" + std::to_string(i) + ")"), button);
        // The parent is the layer frame and not the grid, so the button's position is in the
        // frame's coordinates.
        EXPECT_EQ(button->parentWidget(), page->fraInsulationLayers);
        EXPECT_FALSE(button->isHidden());
        // Size is taken from the pattern, but not its hidden state.
        EXPECT_EQ(button->size(), page->picDropDown[0]->size());
        EXPECT_FALSE(button->Picture().isNull());
        // 500 twips of heading, then 315 twips a row, from the grid's top.
        EXPECT_EQ(button->y(), TwipsToPixels(PixelsToTwips(gridRect.y()) + 500 + (i - 1) * 315)) << i;
        // The cell of column 2, the material name, in coordinates of the grid's viewport.
        const QRect cell = grid->visualRect(grid->model()->index(i, 2));
        // Adds the grid's place in the frame and the viewport's place in the grid, which brings
        // the cell's right edge into the button's coordinates.
        const int cellRight = gridRect.x() + grid->viewport()->x() + cell.x() + cell.width();
        // One pixel of tolerance allows for rounding between twips and pixels.
        EXPECT_NEAR(button->x() + button->width(), cellRight, 1) << i;
    }
    // Loading a button moves the grid's current cell to that button's row and to column 2, and it
    // stays where the last one put it.
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    // The pattern itself stays hidden after three buttons were made from it.
    EXPECT_TRUE(page->picDropDown[0]->isHidden());
}

// A page height and the heights that must follow, in twips. Each step takes off what the design
// does: the frame is the page less 180, the layer frame is that less 3240, the grid is that less
// 840. For 9000 this gives 8820, 5580 and 4740.
struct LayoutCase {
    int32_t pageHeight;
    int32_t frameHeight;
    int32_t layersHeight;
    int32_t gridHeight;
};

TEST_F(InsulationThicknessPageTest, ApplyLayoutSetsHeightsFromContainers) {
    // 0 for a height that the rule leaves at its design value; the design is
    // a 7005-twip page: 6825, 3585, 2745.
    const LayoutCase cases[] = {
        {7005, 6825, 3585, 2745},
        {9000, 8820, 5580, 4740},
        {3750, 3570, 330, 0},  // the grid would be -510: the layout ends there
        {3000, 2820, 0, 0},    // the layer frame would be -420
    };
    for (const auto& c : cases) {
        // A new page for each case, because a height that the rule leaves alone keeps whatever it
        // had; on a used page that would be the height from the case before.
        InsulationThicknessPage fresh(picMain.get());
        // Taken before the resize, to show afterwards that only heights have changed.
        const QRect frameBefore = fresh.fraInsulationThickness->geometry();
        const QRect layersBefore = fresh.fraInsulationLayers->geometry();
        const QRect gridBefore = fresh.flxInsulationLayers->geometry();
        fresh.resize(TwipsToPixels(8745), TwipsToPixels(c.pageHeight));
        fresh.ApplyLayout();
        EXPECT_EQ(PixelsToTwips(fresh.fraInsulationThickness->height()), c.frameHeight) << c.pageHeight;
        // A 0 in the table stands for the design height. At 3000 the layer frame would get 2820 -
        // 3240 = -420, so it stays at 3585.
        EXPECT_EQ(PixelsToTwips(fresh.fraInsulationLayers->height()), c.layersHeight ? c.layersHeight : 3585)
            << c.pageHeight;
        // At 3750 the layer frame still gets its 330, but the grid would get 330 - 840 = -510 and
        // keeps its 2745.
        EXPECT_EQ(PixelsToTwips(fresh.flxInsulationLayers->height()), c.gridHeight ? c.gridHeight : 2745)
            << c.pageHeight;
        // Positions and widths stay as designed.
        EXPECT_EQ(fresh.fraInsulationThickness->pos(), frameBefore.topLeft());
        EXPECT_EQ(fresh.fraInsulationThickness->width(), frameBefore.width());
        EXPECT_EQ(fresh.fraInsulationLayers->pos(), layersBefore.topLeft());
        EXPECT_EQ(fresh.fraInsulationLayers->width(), layersBefore.width());
        EXPECT_EQ(fresh.flxInsulationLayers->pos(), gridBefore.topLeft());
        EXPECT_EQ(fresh.flxInsulationLayers->width(), gridBefore.width());
    }
}

// Controls that are never shown together and so may share one place.
const std::vector<std::set<std::string>> kSharedPlaces = {
    {"lblMaxSurfaceTemp(0)", "txtMaxSurfaceTemp", "lblMaxSurfaceTemp(1)", "lblHeatFlowLimit(0)", "txtHeatFlowLimit",
     "lblHeatFlowLimit(1)", "lblAnnualOperation(0)", "txtHoursPerYear", "lblAnnualOperation(1)"},
    {"lblPipeSize(0)", "cboPipeSize", "lblDuctWidth(0)", "txtDuctWidth", "lblDuctWidth(1)"},
    {"lblDuctDepth(0)", "txtDuctDepth", "lblDuctDepth(1)", "Label3", "cboReportingUnits"},
    {"fraCondensation", "lblFuelType", "cboFuelType", "lblHeatContent(0)", "txtHeatContent", "lblHeatContent(1)",
     "lblConversionEfficiency(0)", "txtConversionEfficiency", "lblConversionEfficiency(1)", "lblFuelCost(0)",
     "txtFuelCost", "lblFuelCost(1)"},
};

// True when one set holds both names: "cboPipeSize" may lie over "txtDuctWidth", but
// "txtDuctWidth" not over "txtDuctDepth", as these two show together for a duct.
bool MayShare(const std::string& a, const std::string& b) {
    for (const auto& place : kSharedPlaces)
        if (place.count(a) && place.count(b)) return true;
    return false;
}

TEST_F(InsulationThicknessPageTest, LayoutFitsTheMinimumPageWithoutOverlaps) {
    // The page height at which the design heights come out, 7005 twips.
    page->resize(TwipsToPixels(8745), TwipsToPixels(7005));
    page->ApplyLayout();
    // The in-cell editors and drop-down buttons lie over the grid by design.
    const std::set<std::string> overGrid = {"cboBaseMetals", "cboInsulation", "cboJacketMaterials", "txtInches",
                                            "picDropDown(0)"};
    std::vector<QWidget*> laidOut;
    for (const auto& c : kControls) {
        QWidget* w = Find(c.name);
        ASSERT_NE(w, nullptr);
        // Checked for the controls over the grid as well: each must lie wholly inside its own
        // parent.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << c.name;
        if (!overGrid.count(c.name)) laidOut.push_back(w);
    }
    // Starts the inner loop after i, so each pair is compared once and no control with itself.
    for (size_t i = 0; i < laidOut.size(); ++i)
        for (size_t j = i + 1; j < laidOut.size(); ++j) {
            QWidget* a = laidOut[i];
            QWidget* b = laidOut[j];
            // Geometry is relative to the parent, so rectangles from different parents cannot be
            // compared.
            if (a->parentWidget() != b->parentWidget()) continue;
            const std::string an = a->objectName().toStdString();
            const std::string bn = b->objectName().toStdString();
            if (a->geometry().intersects(b->geometry())) {
                // Sharing a place is allowed, not required: pairs that do not overlap never ask
                // MayShare. Rectangles that merely touch do not intersect.
                EXPECT_TRUE(MayShare(an, bn)) << an << " overlaps " << bn;
            }
        }
}

TEST_F(InsulationThicknessPageTest, CaptionsFitOnOneLine) {
    // Measured with each label's own font, so the result depends on the fonts of the machine that
    // runs the test.
    for (auto* label : page->findChildren<platform::Label*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
    // The size hint is used because it counts the option's round mark along with its text.
    for (auto* option : page->findChildren<platform::OptionButton*>())
        EXPECT_LE(option->sizeHint().width(), option->width()) << option->objectName().toStdString();
    // Strictly less, since a caption as wide as the button would leave nothing for the border.
    for (auto* button : page->findChildren<platform::Button*>())
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << button->objectName().toStdString();

    // Captions that the handlers and the unit switch write later.
    const std::vector<std::pair<platform::Label*, std::string>> later = {
        {page->lblDuctWidth[0], "Duct Horiz. Dimension:"},
        {page->lblDuctDepth[0], "Duct Vert. Dimension:"},
        {page->lblPipeSize[0], "NTS Tube Size:"},
        {page->lblHeatFlowLimit[1], "W/m^2"},
        {page->lblWindSpeed[1], "m/s"},
        {page->lblDuctWidth[1], "mm"},
        {page->lblHeatContent[1], "J/tonne"},
        {page->lblFuelCost[1], "$/Mm^3"},
    };
    // Measures the text against the label without setting it, so the page keeps its design
    // captions.
    for (const auto& [label, caption] : later)
        EXPECT_LE(label->fontMetrics().horizontalAdvance(QString::fromStdString(caption)), label->width()) << caption;
}

// The yearly pages' fields, then menu items with no fields of their own: those
// leave the page as the last calculation menu item set it.
TEST_F(InsulationThicknessPageTest, PageCodesWithoutFieldsOfTheirOwnChangeNothing) {
    // Puts the page in a state that differs from the design, fuel shown and calculation type
    // hidden, so that a code which reset the page would be noticed.
    page->ShowFieldsOf(2);
    EXPECT_FALSE(Find("txtFuelCost")->isHidden());
    EXPECT_TRUE(Find("cboInsulationThicknessCalculationType")->isHidden());
    // The own hidden flag of each control, kept by name.
    std::map<std::string, bool> before;
    for (const auto& c : kControls) before[c.name] = Find(c.name)->isHidden();
    // The codes run one after another on the same page and are all held against the one state
    // taken before the first.
    for (int16_t code : {11, 20, 21, 30, 34}) {
        page->ShowFieldsOf(code);
        for (const auto& c : kControls) EXPECT_EQ(Find(c.name)->isHidden(), before[c.name]) << c.name << " " << code;
    }
}

}  // namespace
}  // namespace lagwell

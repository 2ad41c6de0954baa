/*
 * Builds the insulation thickness input page in code and fits its frames to the page's height. The
 * constructor makes the outer frame first, then the input groups and the layer grid inside it,
 * with design texts in English units and alternative inputs stacked in shared places. Controls
 * that do not belong to the first calculation type start hidden, and Attach connects the handlers
 * later. Positions are in twips and depend on one another, so a changed width, row or height has
 * to be checked against its neighbours.
 */
#include "ui/input/InsulationThicknessPage.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/CApplication.h"
#include "model/LayerRows.h"
#include "platform/Placement.h"

namespace lagwell {

using platform::Align;
using platform::PixelsToTwips;
using platform::TwipsToPixels;

namespace {

// The field rows of the upper part of the page, in twips from the top of
// fraInsulationThickness. Seven rows is what fits above the layer frame:
// that frame must start within 3240 twips of the top for its height rule.
constexpr std::array<int32_t, 7> kRow = {330, 690, 1050, 1410, 1770, 2130, 2490};
// Rows are 360 apart, which leaves 30 between fields. The last row ends at 2490 + 330 = 2820,
// above the layer frame at 3000.
constexpr int32_t kFieldHeight = 330;
// An offset of 30 and a height of 270 centre a label on its 330-high field, with 30 above and
// below.
constexpr int32_t kLabelOffset = 30;
constexpr int32_t kLabelHeight = 270;

// Left column: the lists and the goal inputs.
constexpr int32_t kLeftLabel = 120;
constexpr int32_t kLeftLabelWidth = 1860;
// Labels end at 120 + 1860 = 1980, leaving a gap of 60 before the fields.
constexpr int32_t kLeftField = 2040;
constexpr int32_t kLeftListWidth = 2250;
constexpr int32_t kLeftNumberWidth = 900;
// Number boxes end at 2040 + 900 = 2940, and the units follow after a gap of 60. They end at 4290,
// level with the lists' right edge.
constexpr int32_t kLeftUnit = 3000;
constexpr int32_t kLeftUnitWidth = 1290;
// The duct captions ("Duct Horiz. Dimension:") are the longest of the column.
constexpr int32_t kDuctLabelWidth = 2100;
// The same gaps apply to the duct row: its label ends at 2220 and its box at 3180. The shorter
// unit label keeps it clear of the right column at 4410.
constexpr int32_t kDuctField = 2280;
constexpr int32_t kDuctUnit = 3240;
constexpr int32_t kDuctUnitWidth = 600;

// Right column: the conditions, then the fuel group or the humidity frame,
// which are never shown together. The fuel units come from the library and
// may be long, hence the wide unit labels.
constexpr int32_t kRightLabel = 4410;
constexpr int32_t kRightLabelWidth = 1425;
constexpr int32_t kRightField = 5880;
constexpr int32_t kRightNumberWidth = 900;
constexpr int32_t kRightUnit = 6840;
constexpr int32_t kRightUnitWidth = 1635;
// Lists and unit labels share a right edge: 5880 + 2595 and 6840 + 1635 are both 8475, which
// leaves 90 inside the 8565-wide frame.
constexpr int32_t kRightListWidth = 2595;

// The layer grid's design: the drop-down buttons and the editors are placed
// from these row heights.
constexpr int32_t kHeadingRowHeight = 500;
// It must stay at least the height of the drop-down button, 285, or the buttons of neighbouring
// rows would overlap.
constexpr int32_t kRowHeightMin = 315;
// Number, type, name, lock and thickness. They add up to 7400, which fits the grid's width of
// 7470; the editors' left edges are sums of these widths.
constexpr std::array<int32_t, 5> kLayerColWidth = {400, 1200, 4000, 900, 900};
constexpr int32_t kGridLeft = 90;
constexpr int32_t kGridTop = 330;
constexpr int32_t kDropDownWidth = 255;
constexpr int32_t kDropDownHeight = 285;

using platform::Place;
using platform::SetHeight;

// The row passed in is the top of the field; the label's own offset is added here, so labels and
// fields take the same row value.
platform::Label* AddLabel(platform::Label* label, const std::string& caption, int32_t left, int32_t row,
                          int32_t width) {
    label->SetCaption(caption);
    Place(label, left, row + kLabelOffset, width, kLabelHeight);
    return label;
}

platform::Label* NewLabel(const std::string& name, QWidget* parent, const std::string& caption, int32_t left,
                          int32_t row, int32_t width) {
    return AddLabel(new platform::Label(name, parent), caption, left, row, width);
}

// Loads one element of a control array and makes it visible. A caller whose label should start
// hidden has to hide it afterwards, as the duct and goal inputs do.
platform::Label* LoadLabel(platform::ControlArray<platform::Label>& array, int index, QWidget* parent,
                           const std::string& caption, int32_t left, int32_t row, int32_t width) {
    platform::Label* label = AddLabel(array.Load(index, parent), caption, left, row, width);
    label->setVisible(true);
    return label;
}

platform::TextBox* NewTextBox(const std::string& name, QWidget* parent, const std::string& text, int32_t left,
                              int32_t row, int32_t width) {
    auto* box = new platform::TextBox(name, parent);
    box->SetText(text);
    Place(box, left, row, width, kFieldHeight);
    return box;
}

platform::ComboBox* NewList(const std::string& name, QWidget* parent, int32_t left, int32_t row, int32_t width) {
    auto* list = new platform::ComboBox(name, parent);
    Place(list, left, row, width, kFieldHeight);
    return list;
}

// Unlike SetVisible in the input handlers, this does not test for null, so the controls must have
// been created before the call.
void Hide(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->hide();
}

void Disable(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->setEnabled(false);
}

// The picture of the layer grid's drop-down buttons: a raised button face
// with a down arrow, like the arrow of a drop-down list.
QPixmap DropDownPicture() {
    const int w = TwipsToPixels(kDropDownWidth);
    const int h = TwipsToPixels(kDropDownHeight);
    QPixmap picture(w, h);
    // A new pixmap's contents are undefined, so the face is filled before the edges are drawn.
    picture.fill(QColor(212, 208, 200));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, w - 2, 0);
    painter.drawLine(0, 0, 0, h - 2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(1, h - 2, w - 2, h - 2);
    painter.drawLine(w - 2, 1, w - 2, h - 2);
    painter.setPen(Qt::black);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    const int cx = (w - 1) / 2;
    const int cy = h / 2;
    painter.setBrush(Qt::black);
    // At 17 by 19 pixels the centre is (8, 9), and the arrow runs from (5, 7) and (11, 7) down to
    // (8, 10).
    painter.drawPolygon(QPolygon({QPoint(cx - 3, cy - 2), QPoint(cx + 3, cy - 2), QPoint(cx, cy + 1)}));
    return picture;
}

}  // namespace

InsulationThicknessPage::InsulationThicknessPage(QWidget* parent) : QFrame(parent) {
    setObjectName("fraData(0)");
    setAutoFillBackground(true);
    resize(TwipsToPixels(8745), TwipsToPixels(7005));

    fraInsulationThickness = new platform::Frame("fraInsulationThickness", this);
    fraInsulationThickness->SetCaption("Insulation Thickness");
    // A margin of 90 on each side: 8745 - 180 = 8565 and 7005 - 180 = 6825. ApplyLayout uses the
    // same 180 for the height.
    Place(fraInsulationThickness, 90, 90, 8565, 6825);

    // The outer frame has to exist first, because the create methods use it as the parent of their
    // controls.
    CreateGoalAndGeometryInputs();
    CreateConditionInputs();
    CreateFuelInputs();
    CreateCondensationInputs();
    CreateLayerGrid();

    // An explicit hide keeps the page from appearing along with its parent window.
    hide();
}

void InsulationThicknessPage::CreateGoalAndGeometryInputs() {
    QWidget* f = fraInsulationThickness;

    lblCalculationType = NewLabel("lblCalculationType", f, "Calculation Type:", kLeftLabel, kRow[0], kLeftLabelWidth);
    cboInsulationThicknessCalculationType =
        NewList("cboInsulationThicknessCalculationType", f, kLeftField, kRow[0], kLeftListWidth);
    // The order of these items is the meaning of the list position: the type handler compares
    // ListIndex with the pos constants, from personnel protection first to the thickness table
    // last. Adding or moving an item means changing those constants too.
    for (const char* type :
         {"Personnel Protection", "Condensation Control", "Heat Flow Limitation", "Interface Temperatures",
          "Heat Loss Per Year", "Heat Loss Per Hour", "Insulation Thickness Table"})
        cboInsulationThicknessCalculationType->AddItem(type);

    LoadLabel(lblSurfaceGeometry, 0, f, "System Application:", kLeftLabel, kRow[1], kLeftLabelWidth);
    cboSurfaceGeometries = NewList("cboSurfaceGeometries", f, kLeftField, kRow[1], kLeftListWidth);

    LoadLabel(lblSurfaceGeometry, 1, f, "System Units:", kLeftLabel, kRow[2], kLeftLabelWidth);
    cboSystemUnits = NewList("cboSystemUnits", f, kLeftField, kRow[2], kLeftListWidth);
    // The position is what cboSystemUnits_Click stores in the application: 0 for the first item, 1
    // for the second.
    cboSystemUnits->AddItem("ASTM C585");
    cboSystemUnits->AddItem("US Elastomeric");

    // The pipe size and the duct width share one place; the duct inputs show
    // only for ducts.
    LoadLabel(lblPipeSize, 0, f, "NPS Pipe Size:", kLeftLabel, kRow[3], kLeftLabelWidth);
    cboPipeSize = NewList("cboPipeSize", f, kLeftField, kRow[3], 1260);

    LoadLabel(lblDuctWidth, 0, f, "Duct Width:", kLeftLabel, kRow[3], kDuctLabelWidth);
    txtDuctWidth = NewTextBox("txtDuctWidth", f, "", kDuctField, kRow[3], kLeftNumberWidth);
    LoadLabel(lblDuctWidth, 1, f, "in.", kDuctUnit, kRow[3], kDuctUnitWidth);
    LoadLabel(lblDuctDepth, 0, f, "Duct Depth:", kLeftLabel, kRow[4], kDuctLabelWidth);
    txtDuctDepth = NewTextBox("txtDuctDepth", f, "", kDuctField, kRow[4], kLeftNumberWidth);
    LoadLabel(lblDuctDepth, 1, f, "in.", kDuctUnit, kRow[4], kDuctUnitWidth);
    // LoadLabel has just made the labels visible, so without this the duct width would lie over
    // the pipe size in row 3.
    Hide({lblDuctWidth[0], txtDuctWidth, lblDuctWidth[1], lblDuctDepth[0], txtDuctDepth, lblDuctDepth[1]});

    // Nothing fills or shows these two.
    Label3 = NewLabel("Label3", f, "Reporting Units:", kLeftLabel, kRow[4], kLeftLabelWidth);
    cboReportingUnits = NewList("cboReportingUnits", f, kLeftField, kRow[4], kLeftListWidth);
    Hide({Label3, cboReportingUnits});

    // The three goal inputs share one place; the design shows the first
    // calculation type's.
    LoadLabel(lblMaxSurfaceTemp, 0, f, "Max Surface Temp:", kLeftLabel, kRow[5], kLeftLabelWidth);
    txtMaxSurfaceTemp = NewTextBox("txtMaxSurfaceTemp", f, "140", kLeftField, kRow[5], kLeftNumberWidth);
    LoadLabel(lblMaxSurfaceTemp, 1, f, "°F", kLeftUnit, kRow[5], kLeftUnitWidth);

    LoadLabel(lblHeatFlowLimit, 0, f, "Heat Flow Limit:", kLeftLabel, kRow[5], kLeftLabelWidth);
    txtHeatFlowLimit = NewTextBox("txtHeatFlowLimit", f, "8", kLeftField, kRow[5], kLeftNumberWidth);
    LoadLabel(lblHeatFlowLimit, 1, f, "BTU/hr/ft^2", kLeftUnit, kRow[5], kLeftUnitWidth);
    // Max surface temperature stays visible as the goal of the first calculation type. The heat
    // flow limit and the annual operation lie in the same row and wait until
    // cboInsulationThicknessCalculationType_Click shows them.
    Hide({lblHeatFlowLimit[0], txtHeatFlowLimit, lblHeatFlowLimit[1]});

    LoadLabel(lblAnnualOperation, 0, f, "Annual Operation:", kLeftLabel, kRow[5], kLeftLabelWidth);
    txtHoursPerYear = NewTextBox("txtHoursPerYear", f, "8320", kLeftField, kRow[5], kLeftNumberWidth);
    LoadLabel(lblAnnualOperation, 1, f, "hrs / yr", kLeftUnit, kRow[5], kLeftUnitWidth);
    Hide({lblAnnualOperation[0], txtHoursPerYear, lblAnnualOperation[1]});

    lblItemDescription = NewLabel("lblItemDescription", f, "Item Description", kLeftLabel, kRow[6], kLeftLabelWidth);
    txtItemDescription = NewTextBox("txtItemDescription", f, "", kLeftField, kRow[6], kLeftListWidth);
}

// These three rows are built visible. The type handler hides and shows the process temperature;
// the ambient temperature and wind speed are left out of its lists and stay on the page.
void InsulationThicknessPage::CreateConditionInputs() {
    QWidget* f = fraInsulationThickness;

    LoadLabel(lblProcessTemp, 0, f, "Process Temp:", kRightLabel, kRow[0], kRightLabelWidth);
    txtProcessTemp = NewTextBox("txtProcessTemp", f, "350", kRightField, kRow[0], kRightNumberWidth);
    LoadLabel(lblProcessTemp, 1, f, "°F", kRightUnit, kRow[0], kRightUnitWidth);

    LoadLabel(lblAmbientTemp, 0, f, "Ambient Temp:", kRightLabel, kRow[1], kRightLabelWidth);
    txtAmbientTemp = NewTextBox("txtAmbientTemp", f, "75", kRightField, kRow[1], kRightNumberWidth);
    LoadLabel(lblAmbientTemp, 1, f, "°F", kRightUnit, kRow[1], kRightUnitWidth);

    LoadLabel(lblWindSpeed, 0, f, "Wind Speed:", kRightLabel, kRow[2], kRightLabelWidth);
    txtWindSpeed = NewTextBox("txtWindSpeed", f, "0", kRightField, kRow[2], kRightNumberWidth);
    LoadLabel(lblWindSpeed, 1, f, "mph", kRightUnit, kRow[2], kRightUnitWidth);
}

void InsulationThicknessPage::CreateFuelInputs() {
    QWidget* f = fraInsulationThickness;

    lblFuelType = NewLabel("lblFuelType", f, "Fuel Type:", kRightLabel, kRow[3], kRightLabelWidth);
    cboFuelType = NewList("cboFuelType", f, kRightField, kRow[3], kRightListWidth);

    LoadLabel(lblHeatContent, 0, f, "Heat Content:", kRightLabel, kRow[4], kRightLabelWidth);
    txtHeatContent = NewTextBox("txtHeatContent", f, "", kRightField, kRow[4], kRightNumberWidth);
    LoadLabel(lblHeatContent, 1, f, "BTU/lb", kRightUnit, kRow[4], kRightUnitWidth);

    LoadLabel(lblConversionEfficiency, 0, f, "Efficiency:", kRightLabel, kRow[5], kRightLabelWidth);
    txtConversionEfficiency = NewTextBox("txtConversionEfficiency", f, "", kRightField, kRow[5], kRightNumberWidth);
    LoadLabel(lblConversionEfficiency, 1, f, "%", kRightUnit, kRow[5], kRightUnitWidth);

    // The price comes last: the emission page hides it without leaving a gap,
    // and its unit label may take a second line above the layer frame.
    LoadLabel(lblFuelCost, 0, f, "Fuel Cost:", kRightLabel, kRow[6], kRightLabelWidth);
    txtFuelCost = NewTextBox("txtFuelCost", f, "", kRightField, kRow[6], kRightNumberWidth);
    platform::Label* costUnit = LoadLabel(lblFuelCost, 1, f, "$/lb", kRightUnit, kRow[6], kRightUnitWidth);
    costUnit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Replaces the one-line placement from LoadLabel. The label now runs from 2550 to 2985, just
    // above the layer frame at 3000, and top alignment keeps a single line level with its field.
    Place(costUnit, kRightUnit, kRow[6] + 60, kRightUnitWidth, 435);

    // The fuel group starts hidden because no calculation type uses the fuel; ShowFieldsOf brings
    // it up for page codes 2 and 10.
    Hide({lblFuelType, cboFuelType, lblHeatContent[0], lblHeatContent[1], txtHeatContent, lblFuelCost[0],
          lblFuelCost[1], txtFuelCost, lblConversionEfficiency[0], lblConversionEfficiency[1],
          txtConversionEfficiency});
}

void InsulationThicknessPage::CreateCondensationInputs() {
    fraCondensation = new platform::Frame("fraCondensation", fraInsulationThickness);
    // Covers 1395 to 2490, and so fuel rows 3 to 5, with its right edge at 8475 like the rest of
    // the column. The frame and the fuel group therefore cannot be shown together.
    Place(fraCondensation, kRightLabel, 1395, 4065, 1095);
    QWidget* f = fraCondensation;

    // These rows count from the top of fraCondensation, not of the page's frame. The last field
    // ends at 735 + 330 = 1065, inside the height of 1095.
    constexpr std::array<int32_t, 3> row = {45, 390, 735};
    constexpr int32_t option = 120;
    constexpr int32_t optionWidth = 1740;
    constexpr int32_t field = 1920;
    constexpr int32_t unit = 2880;
    constexpr int32_t unitWidth = 600;
    auto newOption = [&](const std::string& name, const std::string& caption, int32_t top) {
        auto* button = new platform::OptionButton(name, f);
        button->SetCaption(caption);
        Place(button, option, top + 15, optionWidth, 300);
        return button;
    };

    optWetBulbTemperature = newOption("optWetBulbTemperature", "Wet Bulb Temp", row[0]);
    txtWetBulbTemperature = NewTextBox("txtWetBulbTemperature", f, "60", field, row[0], kRightNumberWidth);
    // Index 1 is used without an index 0, because the option button's caption takes the place of
    // the left label. SelectHumidityEntry relies on index 1.
    LoadLabel(lblWetBulbTemperature, 1, f, "°F", unit, row[0], unitWidth);

    optRelativeHumidity = newOption("optRelativeHumidity", "Rel. Humidity", row[1]);
    txtRelativeHumidity = NewTextBox("txtRelativeHumidity", f, "50", field, row[1], kRightNumberWidth);
    LoadLabel(lblRelativeHumidity, 1, f, "%", unit, row[1], unitWidth);

    optDewPoint = newOption("optDewPoint", "Dew Point", row[2]);
    txtDewPoint = NewTextBox("txtDewPoint", f, "", field, row[2], kRightNumberWidth);
    LoadLabel(lblDewPoint, 1, f, "°F", unit, row[2], unitWidth);

    optWetBulbTemperature->SetValue(true);
    // The option's handler is not attached yet, so setting the value above does not reach
    // SelectHumidityEntry, and the state it would produce is set by hand: wet bulb enabled, the
    // other two not.
    Disable({txtRelativeHumidity, lblRelativeHumidity[1], txtDewPoint, lblDewPoint[1]});

    fraCondensation->hide();
}

void InsulationThicknessPage::CreateLayerGrid() {
    fraInsulationLayers = new platform::Frame("fraInsulationLayers", fraInsulationThickness);
    fraInsulationLayers->SetCaption("Insulation Layers");
    // The heights agree with ApplyLayout at the design size: 6825 - 3240 = 3585 for this frame and
    // 3585 - 840 = 2745 for the grid. Change them together with the margins there.
    Place(fraInsulationLayers, 105, 3000, 8370, 3585);
    QWidget* f = fraInsulationLayers;

    flxInsulationLayers = new platform::Grid("flxInsulationLayers", f);
    flxInsulationLayers->SetCols(kLayerGridColumns);
    flxInsulationLayers->SetRows(kLayerGridMinRows);
    flxInsulationLayers->SetFixedRows(1);
    flxInsulationLayers->SetFixedCols(1);
    Place(flxInsulationLayers, kGridLeft, kGridTop, 7470, 2745);
    // Formatted here too, so the grid is readable should start-up end early;
    // the handlers' first target cell stays the design's (1, 1).
    FormatLayerGrid();
    flxInsulationLayers->SetRow(1);
    flxInsulationLayers->SetCol(1);

    cmdAddLayer = new platform::Button("cmdAddLayer", f);
    cmdAddLayer->SetCaption("Add");
    Place(cmdAddLayer, 7620, kGridTop, 690, kFieldHeight);
    cmdDelete = new platform::Button("cmdDelete", f);
    cmdDelete->SetCaption("Delete");
    Place(cmdDelete, 7620, kGridTop + 390, 690, kFieldHeight);

    // The editors lie over the grid's cells; their handlers move them to the
    // clicked cell.
    const int32_t materialLeft = kGridLeft + kLayerColWidth[0] + kLayerColWidth[1];
    const int32_t firstRowTop = kGridTop + kHeadingRowHeight;
    cboBaseMetals = new platform::ComboBox("cboBaseMetals", f);
    cboInsulation = new platform::ComboBox("cboInsulation", f);
    cboJacketMaterials = new platform::ComboBox("cboJacketMaterials", f);
    // The three lists start over the rows of a one-layer grid: base metal at 830, insulation at
    // 1145 and jacket at 1460.
    Place(cboBaseMetals, materialLeft, firstRowTop, kLayerColWidth[2], kRowHeightMin);
    Place(cboInsulation, materialLeft, firstRowTop + kRowHeightMin, kLayerColWidth[2], kRowHeightMin);
    Place(cboJacketMaterials, materialLeft, firstRowTop + 2 * kRowHeightMin, kLayerColWidth[2], kRowHeightMin);

    txtInches = new platform::TextBox("txtInches", f);
    // Past the name and lock columns, at 1690 + 4000 + 900 = 6590, over the thickness cell of the
    // first insulation row.
    Place(txtInches, materialLeft + kLayerColWidth[2] + kLayerColWidth[3], firstRowTop + kRowHeightMin,
          kLayerColWidth[4], kRowHeightMin);

    // Element 0 is a template that stays hidden. LoadDropDownButton copies its picture and size
    // for the buttons of the grid's rows, so it must be loaded before any of them.
    platform::PictureBox* button = picDropDown.Load(0, f);
    button->SetPicture(DropDownPicture());
    Place(button, materialLeft + kLayerColWidth[2] - kDropDownWidth, firstRowTop, kDropDownWidth, kDropDownHeight);

    Hide({cboBaseMetals, cboInsulation, cboJacketMaterials, txtInches, button});
}

// Sets headings, widths, alignment, row heights and the grey cells. It runs from the constructor,
// when no context is attached, and again at start-up, so it must work with and without an
// application.
void InsulationThicknessPage::FormatLayerGrid() {
    platform::Grid* grid = flxInsulationLayers;
    static const std::array<const char*, kLayerGridColumns> heading = {"#", "Type", "Name", "Lock Thickness",
                                                                       kDesignThicknessHeading};
    static const std::array<Align, kLayerGridColumns> align = {Align::Center, Align::Left, Align::Left, Align::Center,
                                                               Align::Center};
    for (int c = 0; c < kLayerGridColumns; ++c) grid->SetTextMatrix(lgrHeadings, c, heading[c]);
    // Start-up formats the grid after the default job, which may be in SI.
    if (mContext.Application && Application().SI)
        grid->SetTextMatrix(lgrHeadings, lgcThickness, ThicknessHeading(true));
    // The narrow lock and thickness headings take two lines of the tall heading row.
    grid->setWordWrap(true);
    for (int c = 0; c < kLayerGridColumns; ++c) {
        grid->SetColWidth(c, kLayerColWidth[c]);
        grid->SetColAlignment(c, align[c]);
    }
    grid->SetRowHeight(0, kHeadingRowHeight);
    grid->SetRowHeightMin(kRowHeightMin);
    // Lock and thickness mean nothing on the base-metal and jacket rows (of
    // the design's one layer).
    constexpr int jacket = JacketRow(kLayerGridMinRows);
    // The back colour goes to the current cell, so row and column are set before each call. That
    // moves the current cell and leaves it on the jacket's thickness; a caller that needs another
    // cell must set it again, as CreateLayerGrid does.
    for (auto [row, col] : {std::pair{int{lgrBaseMetal}, int{lgcLock}}, std::pair{int{lgrBaseMetal}, int{lgcThickness}},
                            std::pair{jacket, int{lgcLock}}, std::pair{jacket, int{lgcThickness}}}) {
        grid->SetRow(row);
        grid->SetCol(col);
        grid->SetCellBackColor(QColor(224, 224, 224));
    }
}

// Creates the button for one grid row, the index being the row number, and places it at the right
// end of the name cell. Rows start at 1, as row 0 is the headings and element 0 the template.
platform::PictureBox* InsulationThicknessPage::LoadDropDownButton(int index) {
    platform::Grid* grid = flxInsulationLayers;
    platform::PictureBox* button = picDropDown.Load(index, fraInsulationLayers);
    button->SetPicture(picDropDown[0]->Picture());
    button->resize(picDropDown[0]->size());
    button->show();
    // The grid is a sibling of the button in the same frame, so the button has to be raised to lie
    // over it.
    button->raise();
    // CellLeft and CellWidth describe the current cell, so the name cell is selected before they
    // are read below. The grid's current cell stays there afterwards.
    grid->SetRow(index);
    grid->SetCol(lgcMaterial);
    // The top is worked out from the fixed row heights rather than asked of the grid: row 3 of a
    // grid at 330 gives 330 + 500 + 2 * 315 = 1460. It holds while the rows above keep the minimum
    // height.
    const int32_t top = PixelsToTwips(grid->y()) + kHeadingRowHeight + (index - 1) * kRowHeightMin;
    const int32_t left =
        PixelsToTwips(grid->x()) + grid->CellLeft() + grid->CellWidth() - PixelsToTwips(button->width());
    button->move(TwipsToPixels(left), TwipsToPixels(top));
    return button;
}

// Stretches the nested frames and the grid to the page's current height. The order runs from the
// outside in, because each height comes from a parent that the previous step has just resized. A
// page of 8005 gives 7825, then 4585, then 3745 for the grid.
void InsulationThicknessPage::ApplyLayout() {
    const std::array<std::pair<QWidget*, int32_t>, 3> rules = {
        std::pair<QWidget*, int32_t>{fraInsulationThickness, 180},
        {fraInsulationLayers, 3240},
        {flxInsulationLayers, 840},
    };
    for (auto [control, margin] : rules) {
        const int32_t height = PixelsToTwips(control->parentWidget()->height()) - margin;
        // A page too low for a control ends the pass. Those already handled keep their new height
        // and the inner ones keep the old: at 3000 the outer frame becomes 2820, and 2820 - 3240
        // is negative, so the layer frame and grid are left alone.
        if (height < 0) return;
        SetHeight(control, height);
    }
}

}  // namespace lagwell

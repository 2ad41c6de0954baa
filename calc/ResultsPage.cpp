#include "calc/ResultsPage.h"

#include <cstdint>

#include "platform/Placement.h"

namespace lagwell {

namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

using platform::Place;

// Elements that stand on the page from its design on; Load alone creates
// them hidden, as for elements added at run time.
template <class T>
T* Design(platform::ControlArray<T>& array, int index, QWidget* parent) {
    T* control = array.Load(index, parent);
    control->SetVisible(true);
    return control;
}

// Designed size of the page; frmMain sizes it to the window afterwards.
constexpr int32_t kPageWidth = 8745;
constexpr int32_t kPageHeight = 7000;

// The summary stands above the audit row and the grid, so that the grid
// alone grows with the window: a first band of five rows with the layer
// summary at the left and the goal or fuel summary at the right, then a
// second band of five rows with the input echo in two columns.
constexpr int32_t kFirstRowTop = 300;
constexpr int32_t kRowPitch = 270;
constexpr int32_t kBandGap = 150;
constexpr int32_t kRowHeight = 255;
constexpr int32_t kAuditTop = 3195;
constexpr int32_t kAuditHeight = 360;
constexpr int32_t kGridTop = 3630;

constexpr int32_t RowTop(int row) { return kFirstRowTop + row * kRowPitch + (row >= 5 ? kBandGap : 0); }

struct Column {
    int32_t left;
    int32_t width;
};
constexpr Column kLayerCaption{120, 1665};
constexpr Column kLayerName{1830, 1755};
constexpr Column kLayerThicknessCaption{3630, 945};
constexpr Column kLayerThickness{4620, 810};
constexpr Column kGoalCaption{5520, 2925};
constexpr Column kGoalValue{5760, 2685};
constexpr Column kHumidityCaption{5520, 1665};
constexpr Column kHumidityValue{7230, 1215};
constexpr Column kFuelCaption{5520, 1350};
constexpr Column kFuelValue{6915, 1530};
constexpr Column kEchoCaption{120, 2040};
constexpr Column kEchoValue{2205, 2595};
constexpr Column kEchoNumberCaption{4920, 2280};
constexpr Column kEchoNumberValue{7245, 1200};

constexpr int32_t kGridColumnWidth = 1500;
constexpr int32_t kGridHeadingHeight = 600;
constexpr int32_t kGridRowHeightMin = 275;

// Margins of the window layout rules.
constexpr int32_t kReportFrameMargin = 180;
constexpr int32_t kGridMargin = 3760;

}  // namespace

ResultsPage::ResultsPage(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraData(500)"));
    resize(TwipsToPixels(kPageWidth), TwipsToPixels(kPageHeight));

    fraReport = new platform::Frame("fraReport", this);
    Place(fraReport, 90, 90, 8565, kPageHeight - kReportFrameMargin);

    // One line each: a text too long for its place ends in "..." and shows
    // in full as the tool tip (material names run long).
    auto place = [](platform::Label* label, Column column, int row) {
        label->SetElided(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Place(label, column.left, RowTop(row), column.width, kRowHeight);
        return label;
    };
    auto caption = [this, &place](int index, const char* text, Column column, int row) {
        platform::Label* label = Design(Label4, index, fraReport);
        label->SetCaption(text);
        return place(label, column, row);
    };
    auto named = [this, &place](const char* name, Column column, int row) {
        return place(new platform::Label(name, fraReport), column, row);
    };

    static constexpr const char* kLayerCaptions[] = {
        "Insulation Layer 1:", "Insulation Layer 2:", "Insulation Layer 3:", "Insulation Layer 4:",
        "Insulation Layer 5:"};
    for (int slot = 0; slot < 5; ++slot) {
        caption(60 + slot, kLayerCaptions[slot], kLayerCaption, slot);
        place(Design(lblInsulationLayer, slot, fraReport), kLayerName, slot);
        caption(67 + slot, "Thickness:", kLayerThicknessCaption, slot);
        place(Design(lblInsulationThickness, slot, fraReport), kLayerThickness, slot);
    }

    // The condensation and the fuel summary are never shown together, so
    // they share rows 0 to 3; the hours of operation have row 4 of their own
    // because a Heat Loss Per Year run shows them beside the condensation.
    caption(66, "Condensation Control Thickness:", kGoalCaption, 0);
    lblCondensationControlThickness = named("lblCondensationControlThickness", kGoalValue, 1);
    caption(8, "Relative Humidity:", kHumidityCaption, 2);
    place(Design(lblRelativeHumidity, 2, fraReport), kHumidityValue, 2);
    caption(65, "Dew Point:", kHumidityCaption, 3);
    place(Design(lblDewPoint, 2, fraReport), kHumidityValue, 3);

    platform::Label* fuel[] = {
        caption(72, "Fuel:", kFuelCaption, 0),
        lblFuelName = named("lblFuelName", kFuelValue, 0),
        caption(73, "Heat Content:", kFuelCaption, 1),
        lblReportHeatContent = named("lblReportHeatContent", kFuelValue, 1),
        caption(74, "Fuel Cost:", kFuelCaption, 2),
        lblReportFuelCost = named("lblReportFuelCost", kFuelValue, 2),
        caption(75, "Efficiency:", kFuelCaption, 3),
        lblReportEfficiency = named("lblReportEfficiency", kFuelValue, 3),
        caption(77, "Hours/Year:", kFuelCaption, 4),
        place(Design(lblHoursPerYear, 3, fraReport), kFuelValue, 4),
    };
    for (platform::Label* label : fuel) label->SetVisible(false);

    caption(52, "Item Description:", kEchoCaption, 5);
    lblDescription = named("lblDescription", kEchoValue, 5);
    caption(76, "System Units:", kEchoCaption, 6);
    lblSystemUnits = named("lblSystemUnits", kEchoValue, 6);
    caption(0, "Geometry Description:", kEchoCaption, 7);
    lblGeometry = named("lblGeometry", kEchoValue, 7);
    caption(2, "Nominal Pipe Size:", kEchoCaption, 8);
    place(Design(lblPipeSize, 1, fraReport), kEchoValue, 8);
    caption(6, "Outer Jacket Material:", kEchoCaption, 9);
    lblOuterJacketMaterial = named("lblOuterJacketMaterial", kEchoValue, 9);

    caption(3, "Process Temp:", kEchoNumberCaption, 5);
    place(Design(lblProcessTemp, 2, fraReport), kEchoNumberValue, 5);
    caption(4, "Ave. Ambient Temp:", kEchoNumberCaption, 6);
    place(Design(lblAmbientTemp, 2, fraReport), kEchoNumberValue, 6);
    caption(5, "Ave. Wind Speed:", kEchoNumberCaption, 7);
    place(Design(lblWindSpeed, 2, fraReport), kEchoNumberValue, 7);
    caption(1, "Bare Surface Emittance:", kEchoNumberCaption, 8);
    lblBareSurfaceEmittance = named("lblBareSurfaceEmittance", kEchoNumberValue, 8);
    caption(7, "Outer Surface Emittance:", kEchoNumberCaption, 9);
    lblOuterSurfaceEmittance = named("lblOuterSurfaceEmittance", kEchoNumberValue, 9);

    lblAuditPath = new platform::Label("lblAuditPath", fraReport);
    lblAuditPath->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    lblAuditPath->setWordWrap(false);
    Place(lblAuditPath, 120, kAuditTop, 5190, kAuditHeight);
    cmdAuditBrowse = new platform::Button("cmdAuditBrowse", fraReport);
    cmdAuditBrowse->SetCaption("Browse...");
    Place(cmdAuditBrowse, 5370, kAuditTop, 1215, kAuditHeight);
    // Nothing can be appended before a file has been chosen.
    cmdAppendToAudit = new platform::Button("cmdAppendToAudit", fraReport);
    cmdAppendToAudit->SetCaption("Append To Audit");
    cmdAppendToAudit->SetEnabled(false);
    Place(cmdAppendToAudit, 6645, kAuditTop, 1800, kAuditHeight);

    flxResults = new platform::Grid("flxResults", fraReport);
    flxResults->SetCols(4);
    flxResults->SetRows(2);
    flxResults->SetFixedCols(0);
    Place(flxResults, 120, kGridTop, 8325, kPageHeight - kReportFrameMargin - kGridMargin);

    hide();
}

void ResultsPage::SetupGrid() {
    static constexpr const char* kHeadings[] = {"Insulation\rThickness", "Surface Temp\r(°F)", "Heat Loss\r(BTU/hr/ft)",
                                                "Efficiency\r(%)"};
    for (int col = 0; col < 4; ++col) flxResults->SetTextMatrix(0, col, kHeadings[col]);
    for (int col = 0; col < 4; ++col) {
        flxResults->SetColWidth(col, kGridColumnWidth);
        flxResults->SetColAlignment(col, platform::Align::Right);
    }
    for (int col = 0; col < 4; ++col) {
        flxResults->SetRow(0);
        flxResults->SetCol(col);
        flxResults->SetCellAlignment(platform::Align::Center);
    }
    flxResults->SetRowHeight(0, kGridHeadingHeight);
    flxResults->SetRowHeightMin(kGridRowHeightMin);
}

void ResultsPage::ApplyLayout() {
    // A size that would become negative ends the layout there; what follows
    // keeps its size.
    const int32_t reportHeight = PixelsToTwips(height()) - kReportFrameMargin;
    if (reportHeight < 0) return;
    fraReport->resize(fraReport->width(), TwipsToPixels(reportHeight));
    const int32_t gridHeight = PixelsToTwips(fraReport->height()) - kGridMargin;
    if (gridHeight < 0) return;
    flxResults->resize(flxResults->width(), TwipsToPixels(gridHeight));
}

}  // namespace lagwell

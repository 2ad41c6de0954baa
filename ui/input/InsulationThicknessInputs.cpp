// Handlers of the input page's calculation type, geometry, sizing standard and
// fuel lists, and the process temperature's use-range cautions.

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/LayerRows.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/Services.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell {

namespace {

// Geometry list positions, with the library's geometries in ID order.
constexpr int kLastPipeOrTube = 3;
// Positions 4 to 6 lie between the pipes and the ducts; they take neither a pipe size nor duct
// dimensions and show no tank note.
constexpr int kHorizontalDuct = 7;
constexpr int kVerticalDuct = 8;
constexpr int kFirstTankWall = 9;

constexpr const char* kTableNeedsPipeMessage =
    "This report can only be selected for pipe or tubing.  Therefore, the system application has been changed to "
    "pipe.";
constexpr const char* kTypeChangedMessage =
    "An insulation thickness table can only be created for pipes and tubes.  Therefore, the calculation type has "
    "been changed.";
constexpr const char* kTankNote = "NOTE: heat loss from ends of tank not included";
constexpr const char* kAboveMaxTempMessage =
    "This insulation has a maximum temperature that is lower than the process temperature.  Please use caution.";
constexpr const char* kBelowMinTempMessage =
    "This insulation has a minimum temperature that is higher than the process temperature.  Please use caution.";

// Null entries are skipped, which lets callers pass the optional results control from the page
// context without testing it first.
void SetVisible(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* w : widgets)
        if (w) w->setVisible(visible);
}

}  // namespace

// Stores the context and connects the controls to their handlers. The constructor fills the boxes
// and sets the first option before this runs, so those design values trigger none of these
// handlers. The context goes in first because the handlers reach the application and the pipe-size
// loader through it.
void InsulationThicknessPage::Attach(InputPageContext context) {
    mContext = std::move(context);
    cboInsulationThicknessCalculationType->OnClick = [this] { cboInsulationThicknessCalculationType_Click(); };
    cboSurfaceGeometries->OnClick = [this] { cboSurfaceGeometries_Click(); };
    cboSystemUnits->OnClick = [this] { cboSystemUnits_Click(); };
    cboFuelType->OnClick = [this] { cboFuelType_Click(); };
    // The range cautions are tied to leaving the box, not to changes in it, so that no message box
    // interrupts typing: "3" and "35" on the way to "350" are not checked.
    txtProcessTemp->OnLeave = [this] { txtProcessTemp_LostFocus(); };
    optWetBulbTemperature->OnClick = [this] { optWetBulbTemperature_Click(); };
    optRelativeHumidity->OnClick = [this] { optRelativeHumidity_Click(); };
    optDewPoint->OnClick = [this] { optDewPoint_Click(); };
    txtAmbientTemp->OnChange = [this] { txtAmbientTemp_Change(); };
    txtWetBulbTemperature->OnChange = [this] { txtWetBulbTemperature_Change(); };
    txtRelativeHumidity->OnChange = [this] { txtRelativeHumidity_Change(); };
    txtDewPoint->OnChange = [this] { txtDewPoint_Change(); };
}

// Sets which inputs show for a page. Code 0 leaves the choice to the calculation type's handler;
// codes 1, 2 and 10 hide the type list and the goal inputs and show a fixed set; any other code
// leaves the fields as they are.
void InsulationThicknessPage::ShowFieldsOf(int16_t pageCode) {
    switch (pageCode) {
    case 0:
        SetVisible({cboInsulationThicknessCalculationType, lblCalculationType}, true);
        cboInsulationThicknessCalculationType_Click();
        break;
    case 1:
    case 2:
    case 10:
        SetVisible({lblMaxSurfaceTemp[0], lblMaxSurfaceTemp[1], txtMaxSurfaceTemp}, false);
        SetVisible({fraCondensation}, false);
        SetVisible({lblHeatFlowLimit[0], lblHeatFlowLimit[1], txtHeatFlowLimit}, false);
        SetVisible({cboInsulationThicknessCalculationType, lblCalculationType}, false);
        // Annual operation shows for the three codes. Code 1 has nothing more, code 10 adds fuel
        // type, heat content and efficiency, and code 2 adds the fuel cost to those.
        SetVisible({lblAnnualOperation[0], lblAnnualOperation[1], txtHoursPerYear}, true);
        SetVisible({lblFuelType, cboFuelType}, pageCode != 1);
        SetVisible({lblHeatContent[0], lblHeatContent[1], txtHeatContent}, pageCode != 1);
        SetVisible({lblFuelCost[0], lblFuelCost[1], txtFuelCost}, pageCode == 2);
        SetVisible({lblConversionEfficiency[0], lblConversionEfficiency[1], txtConversionEfficiency}, pageCode != 1);
        break;
    default:
        break;
    }
}

void InsulationThicknessPage::cboInsulationThicknessCalculationType_Click() {
    try {
        // Everything that depends on the type is hidden first, so the code below just has to show
        // what the new type needs. This also clears the fuel group that another page code may have
        // left visible, which shares its place with the condensation frame.
        SetVisible({lblProcessTemp[0],
                    lblProcessTemp[1],
                    txtProcessTemp,
                    lblPipeSize[0],
                    cboPipeSize,
                    lblMaxSurfaceTemp[0],
                    lblMaxSurfaceTemp[1],
                    txtMaxSurfaceTemp,
                    fraCondensation,
                    lblHeatFlowLimit[0],
                    lblHeatFlowLimit[1],
                    txtHeatFlowLimit,
                    lblAnnualOperation[0],
                    lblAnnualOperation[1],
                    txtHoursPerYear,
                    lblFuelType,
                    cboFuelType,
                    lblHeatContent[0],
                    lblHeatContent[1],
                    txtHeatContent,
                    lblFuelCost[0],
                    lblFuelCost[1],
                    txtFuelCost,
                    lblConversionEfficiency[0],
                    lblConversionEfficiency[1],
                    txtConversionEfficiency},
                   false);

        const int type = cboInsulationThicknessCalculationType->ListIndex();
        // With nothing selected the index is -1, and the dependent fields stay hidden.
        if (type < posPersonnelProtection || type > posInsulationThicknessTable) return;

        if (type == posInsulationThicknessTable) {
            SetVisible({lblMaxSurfaceTemp[0], lblMaxSurfaceTemp[1], txtMaxSurfaceTemp}, true);
            // A thickness table needs geometry 0 to 3. Here the user has just picked the table, so
            // the geometry gives way: position 7 is moved to 0. cboSurfaceGeometries_Click handles
            // the opposite case. With no geometry selected, -1 passes the test and no message
            // appears.
            if (cboSurfaceGeometries->ListIndex() > kLastPipeOrTube) {
                platform::MsgBox(kTableNeedsPipeMessage);
                cboSurfaceGeometries->SetListIndex(0);
            }
            // The table returns before the process temperature and pipe size are shown, so both
            // stay hidden for it.
            return;
        }

        SetVisible({lblProcessTemp[0], lblProcessTemp[1], txtProcessTemp}, true);
        switch (type) {
        case posPersonnelProtection:
            SetVisible({lblMaxSurfaceTemp[0], lblMaxSurfaceTemp[1], txtMaxSurfaceTemp}, true);
            break;
        case posCondensationControl:
            SetVisible({fraCondensation}, true);
            break;
        case posHeatFlowLimitation:
            SetVisible({lblHeatFlowLimit[0], lblHeatFlowLimit[1], txtHeatFlowLimit}, true);
            break;
        case posInterfaceTemperatures: {
            // Interface temperatures are those of a given wall: no layer may vary.
            platform::Grid& grid = *flxInsulationLayers;
            const std::string thickness = DefaultFixedThickness(Application().SI);
            // The type test picks out the insulation rows, so the jacket row at the end of the
            // range is passed over. Layers already fixed keep the thickness the user gave them;
            // those that varied get the default for the units in use.
            for (int r = lgrFirstLayer; r <= JacketRow(grid.Rows()); ++r) {
                if (grid.TextMatrix(r, lgcType) == kInsulationType && grid.TextMatrix(r, lgcLock) == kVaryText) {
                    grid.SetTextMatrix(r, lgcLock, kFixText);
                    grid.SetTextMatrix(r, lgcThickness, thickness);
                }
            }
            break;
        }
        case posHeatLossPerYear:
            SetVisible({lblAnnualOperation[0], lblAnnualOperation[1], txtHoursPerYear}, true);
            break;
        // A type without a goal input of its own, such as heat loss per hour, gets the process
        // temperature and, for pipes, the size.
        default:
            break;
        }

        const int geometry = cboSurfaceGeometries->ListIndex();
        // The pipe size was hidden at the top with the rest and has to be shown again for
        // geometries 0 to 3; the duct inputs use the same place for the ducts.
        if (geometry >= 0 && geometry <= kLastPipeOrTube) SetVisible({lblPipeSize[0], cboPipeSize}, true);
    } catch (const std::exception&) {}  // a failure ends the update; fields keep their visibility
}

void InsulationThicknessPage::cboSurfaceGeometries_Click() {
    const int geometry = cboSurfaceGeometries->ListIndex();
    if (cboInsulationThicknessCalculationType->ListIndex() == posInsulationThicknessTable &&
        geometry > kLastPipeOrTube) {
        // Here the geometry was picked last, so the calculation type gives way and returns to
        // personnel protection. The type changes before the message box opens, so the page is
        // already consistent while the user reads it.
        cboInsulationThicknessCalculationType->SetListIndex(posPersonnelProtection);
        platform::MsgBox(kTypeChangedMessage);
    }

    QWidget* resultsPipeSize = mContext.ResultsPipeSize;
    const std::initializer_list<QWidget*> ductInputs = {txtDuctDepth, lblDuctDepth[0], lblDuctDepth[1],
                                                        txtDuctWidth, lblDuctWidth[0], lblDuctWidth[1]};
    // The pipe size is hidden before the duct inputs appear, since the two occupy the same row.
    // The results page's pipe size follows the input page's in each branch.
    if (geometry == kHorizontalDuct || geometry == kVerticalDuct) {
        const bool horizontal = geometry == kHorizontalDuct;
        lblDuctWidth[0]->SetCaption(horizontal ? "Duct Horiz. Dimension:" : "Duct Width:");
        lblDuctDepth[0]->SetCaption(horizontal ? "Duct Vert. Dimension:" : "Duct Depth:");
        SetVisible({cboPipeSize, lblPipeSize[0], resultsPipeSize}, false);
        SetVisible(ductInputs, true);
    } else if (geometry >= 0 && geometry <= kLastPipeOrTube) {
        // The sizes are reloaded even when the list will stay hidden, so that it is filled for the
        // current geometry if the calculation type changes later. An empty callback is allowed.
        if (mContext.LoadPipeSizes) mContext.LoadPipeSizes();
        // With a thickness table selected the size list is not shown again, which agrees with the
        // calculation type's handler.
        if (cboInsulationThicknessCalculationType->ListIndex() != posInsulationThicknessTable)
            SetVisible({cboPipeSize, lblPipeSize[0], resultsPipeSize}, true);
        SetVisible(ductInputs, false);
    } else {
        // This branch also takes no selection (-1) and positions 4 to 6, hence the separate test
        // for the tank note.
        if (geometry >= kFirstTankWall) platform::MsgBox(kTankNote);
        SetVisible({cboPipeSize, lblPipeSize[0], resultsPipeSize}, false);
        SetVisible(ductInputs, false);
    }
}

void InsulationThicknessPage::cboSystemUnits_Click() {
    // Stored before the geometry handler runs, because that handler reloads the pipe sizes and the
    // application must already hold the new choice by then.
    Application().SystemUnits = cboSystemUnits->ListIndex();
    cboSurfaceGeometries_Click();
}

void InsulationThicknessPage::cboFuelType_Click() {
    try {
        const int position = cboFuelType->ListIndex();
        if (position < 0) return;
        CApplication& app = Application();
        // The item data is the key into the library, while the SI units further down go by the
        // list position. The two must not be interchanged.
        const CFuel& fuel = *app.Fuels->Item(cboFuelType->ItemData(position));

        txtConversionEfficiency->SetText(NumberText(fuel.ConversionEfficiency));
        const std::string heatContent = NumberText(fuel.BTU);
        const std::string price = PriceText(fuel.Cost);
        // The English texts are written first in either system. They are the final texts for
        // English units and for fuels without SI units, and the kept values behind the SI texts.
        txtHeatContent->SetText(heatContent);
        txtFuelCost->SetText(price);
        if (!app.SI) {
            lblHeatContent[1]->SetCaption(fuel.BTUUnits);
            lblFuelCost[1]->SetCaption(fuel.CostUnits);
            return;
        }

        // SI units by list position; fuels that users added have none and keep
        // their English values and the captions shown before.
        if (!HasSIFuelUnits(position)) return;
        lblHeatContent[1]->SetCaption(SIHeatContentCaption(position));
        lblFuelCost[1]->SetCaption(SIPriceCaption(position));
        // The SI texts stand for the library's own values.
        txtHeatContent->ShowInPlaceOf(FuelHeatContentText(position, fuel.BTU, true), {heatContent, false});
        // Electricity's price stays as written above; just its caption comes from the SI list.
        if (position != fpElectricity)
            txtFuelCost->ShowInPlaceOf(FuelPriceText(position, fuel.Cost, true), {price, false});
    } catch (const std::exception&) {}  // a fuel that will not convert leaves the boxes as they are
}

void InsulationThicknessPage::txtProcessTemp_LostFocus() {
    try {
        if (!IsNumber(txtProcessTemp->Text())) return;
        // The insulation is the one named in the list editor over the layer grid, not one read
        // from the grid's rows.
        ShowTemperatureCautions(cboInsulation->Text());
    } catch (const std::exception&) {}  // no caution when the insulation cannot be looked up
}

// Looks the insulation up by name, taking the first match, and compares the process temperature
// with its limits. An unknown name or a text that is not a number ends without a message.
void InsulationThicknessPage::ShowTemperatureCautions(const std::string& insulationName) {
    const CApplication& app = Application();
    const CInsulation* insulation = nullptr;
    for (const auto& entry : *app.Insulations) {
        if (entry->Name == insulationName) {
            insulation = entry.get();
            break;
        }
    }
    const std::string text = txtProcessTemp->Text();
    if (!insulation || !IsNumber(text)) return;

    // The limits are in °F whatever the units shown.
    const float t = app.SI ? CelsiusToFahrenheit(text) : checked::Single(ParseNumber(text));
    if (t > insulation->MaxTemp) platform::MsgBox(kAboveMaxTempMessage);
    if (t < insulation->MinTemp) platform::MsgBox(kBelowMinTempMessage);
}

}  // namespace lagwell

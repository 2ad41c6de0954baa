#include "ui/input/UnitSwitch.h"

#include "model/FuelUnits.h"

#include <QAction>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/LayerRows.h"
#include "model/NumberText.h"
#include "model/UnitTexts.h"
#include "model/modConversion.h"
#include "platform/KeptValue.h"
#include "platform/Services.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell {

namespace {

using units::Converter;
using units::PlainSingle;
using units::Refusal;
using units::Through;

std::string RefusalMessage(const std::string& field) {
    return "Please enter a number for " + field + " before changing the units.";
}

std::string FieldName(const QObject& box) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"txtProcessTemp", "Process Temperature"},
        {"txtAmbientTemp", "Ambient Temperature"},
        {"txtDuctWidth", "Duct Width"},
        {"txtDuctDepth", "Duct Depth"},
        {"txtWindSpeed", "Wind Speed"},
        {"txtMaxSurfaceTemp", "Max Surface Temperature"},
        {"txtHeatFlowLimit", "Heat Flow Limit"},
        {"txtWetBulbTemperature", "Wet Bulb Temperature"},
        {"txtDewPoint", "Dew Point"},
        {"txtHeatContent", "Heat Content"},
        {"txtFuelCost", "Fuel Cost"},
    };
    const std::string name = box.objectName().toStdString();
    for (const auto& [objectName, field] : kNames)
        if (name == objectName) return field;
    return name;
}

std::string Thickness(const std::string& text, bool si) {
    if (text.empty()) return text;
    if (text == DefaultFixedThickness(!si)) return DefaultFixedThickness(si);
    return Through(units::LayerThickness, si)(text);
}

}  // namespace

UnitSwitch::UnitSwitch(UnitSwitchContext context) : mContext(std::move(context)) {}

void UnitSwitch::UnitsChange(const std::string& UnitSystem) {
    try {
        CApplication& app = mContext.Application();
        const bool si = UnitSystem == "SI";
        const bool change = app.SI != si;
        if (change) {
            try {
                ConvertValues(si, false, Conversion::All);
            } catch (const Refusal& refusal) {
                // The menu item has toggled its own check mark; put it back.
                SetMenuChecks(app.SI);
                platform::MsgBox(RefusalMessage(refusal.Field));
                return;
            } catch (const std::exception&) {  // not a field's fault: refused as the read-only pass stood
                SetMenuChecks(app.SI);
                return;
            }
        }
        // Set first: the handlers that the writes below run read it.
        const bool was = app.SI;
        app.SI = si;
        SetMenuChecks(si);
        WriteCaptions(was, si);
        // A flag set before the switch (a job being opened) converts nothing;
        // boxes that show an entry of the new system in the other one get it
        // back.
        ConvertValues(si, true, change ? Conversion::All : Conversion::KeptOnly);
    } catch (const std::exception&) {}  // a failure ends the switch where it stands, without a message
}

void UnitSwitch::SetMenuChecks(bool si) {
    if (mContext.mnuUnitsSI) mContext.mnuUnitsSI->setChecked(si);
    if (mContext.mnuUnitsEnglish) mContext.mnuUnitsEnglish->setChecked(!si);
}

void UnitSwitch::WriteCaptions(bool was, bool si) {
    InsulationThicknessPage& p = *mContext.InputPage;

    const char* temperature = units::Temperature.Unit(si);
    const char* length = units::Length.Unit(si);
    p.lblProcessTemp[1]->SetCaption(temperature);
    p.lblAmbientTemp[1]->SetCaption(temperature);
    p.lblDuctWidth[1]->SetCaption(length);
    p.lblDuctDepth[1]->SetCaption(length);
    p.lblWindSpeed[1]->SetCaption(units::WindSpeed.Unit(si));
    p.lblMaxSurfaceTemp[1]->SetCaption(temperature);
    p.lblHeatFlowLimit[1]->SetCaption(units::HeatFlowPerArea.Unit(si));
    p.lblWetBulbTemperature[1]->SetCaption(temperature);
    p.lblDewPoint[1]->SetCaption(temperature);

    if (mContext.LoadPipeSizes) mContext.LoadPipeSizes();

    // The heading comes back as it was in each system (the design's own
    // text included).
    platform::Grid& grid = *p.flxInsulationLayers;
    if (was != si) mHeading[was] = grid.TextMatrix(lgrHeadings, lgcThickness);
    grid.SetTextMatrix(lgrHeadings, lgcThickness, mHeading[si].empty() ? ThicknessHeading(si) : mHeading[si]);

    WriteFuelCaptions(si);

    if (mContext.WriteReportCaptions) mContext.WriteReportCaptions(si);
}

// The English captions name the units of the fuel selected, the one whose
// values the boxes hold. A list without a selection keeps its page's
// captions; its values are not converted either.
void UnitSwitch::WriteFuelCaptions(bool si) {
    InsulationThicknessPage& p = *mContext.InputPage;
    const int inputFuel = p.cboFuelType->ListIndex();

    if (si) {
        if (HasSIFuelUnits(inputFuel)) {
            p.lblHeatContent[1]->SetCaption(SIHeatContentCaption(inputFuel));
            p.lblFuelCost[1]->SetCaption(SIPriceCaption(inputFuel));
        }
        return;
    }

    const Collection<CFuel>& fuels = *mContext.Application().Fuels;
    if (inputFuel >= 0) {
        const CFuel& fuel = *fuels.Item(p.cboFuelType->ItemData(inputFuel));
        p.lblHeatContent[1]->SetCaption(fuel.BTUUnits);
        p.lblFuelCost[1]->SetCaption(fuel.CostUnits);
    }
}

// Each write replaces the box's text, and runs its change handler, before the
// next field is read: the humidity boxes end consistent because the dew point
// comes after the ambient temperature and the wet bulb. A box shows the value
// converted in place of the entry and keeps the entry, so switching back
// writes the entry itself.
void UnitSwitch::ConvertValues(bool si, bool write, Conversion conversion) {
    InsulationThicknessPage& p = *mContext.InputPage;
    const bool keptOnly = conversion == Conversion::KeptOnly;
    // A read-only pass names the field that would stop the switch.
    auto convert = [&](platform::TextBox* box, const Converter& converter) {
        try {
            platform::SwitchBox(*box, si, write, keptOnly, converter);
        } catch (const std::exception&) {
            if (write) throw;
            throw Refusal(FieldName(*box));
        }
    };

    const Converter temperature = Through(units::Temperature, si);
    const Converter length = Through(units::Length, si);
    const Converter speed = Through(units::WindSpeed, si);
    convert(p.txtProcessTemp, temperature);
    convert(p.txtAmbientTemp, temperature);
    convert(p.txtDuctWidth, length);
    convert(p.txtDuctDepth, length);
    convert(p.txtWindSpeed, speed);
    convert(p.txtMaxSurfaceTemp, temperature);
    convert(p.txtHeatFlowLimit, Through(units::HeatFlowPerArea, si));
    convert(p.txtWetBulbTemperature, temperature);
    convert(p.txtDewPoint, temperature);

    platform::Grid& grid = *p.flxInsulationLayers;
    const int rows = grid.Rows();
    for (int r = lgrFirstLayer; r <= LastLayerRow(rows); ++r) {
        if (const auto kept = grid.KeptCell(r, lgcThickness)) {
            if (kept->SI == si && write) grid.SetTextMatrix(r, lgcThickness, kept->Text);
            continue;
        }
        const std::string text = grid.TextMatrix(r, lgcThickness);
        if (keptOnly || text.empty()) continue;
        std::string shown;
        try {
            shown = Thickness(text, si);
        } catch (const std::exception&) {
            if (write) throw;
            throw Refusal("the thickness of Insulation Layer " + std::to_string(r - 1));
        }
        if (write) grid.ShowInPlaceOf(r, lgcThickness, shown, {text, !si});
    }

    const int inputFuel = p.cboFuelType->ListIndex();
    if (HasSIFuelUnits(inputFuel)) {
        convert(p.txtHeatContent, PlainSingle([=](float heat) {
                    float converted = units::FuelHeatingValue.Into(si, heat, inputFuel);
                    return NumberText(RoundSignificant(converted));
                }));
        if (inputFuel != fpElectricity)
            convert(p.txtFuelCost, PlainSingle([=](float cost) {
                        return units::FuelPrice.Text(si, units::FuelPrice.Into(si, cost, inputFuel));
                    }));
    }

    // The wizard names its own fields in a refusal.
    if (mContext.ConvertReportValues) mContext.ConvertReportValues(si, write, keptOnly);
}

}  // namespace lagwell

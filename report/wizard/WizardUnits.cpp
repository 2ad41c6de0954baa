/*
 * Switches the report wizard between the two unit systems in two independent halves: one rewrites
 * captions, the other converts the numbers in the text boxes. Both take the target system as si
 * and read the selected report fuel from its list, because that fuel decides the units of heating
 * value and price. A box is converted by a function from its old text to its new text, and any
 * failure in it becomes a refusal carrying the field's name for messages.
 */
#include "report/wizard/WizardUnits.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/UnitTexts.h"
#include "model/modConversion.h"
#include "report/wizard/ReportWizard.h"

namespace lagwell::wizard {

namespace {

// The wizard has 29 surfaces; the boxes after these 26 get no pipe size.
constexpr int kPipeSurfaces = 26;

// Indexed by the position in the fuel list, so HasSIFuelUnits must hold for no position outside 0
// to 4.
constexpr const char* kReportFuelCostSI[] = {
    "First Year Cost ($/Mm^3):", "First Year Cost ($/l):", "First Year Cost ($/l):", "First Year Cost ($/tonne):",
    "First Year Cost ($/kwh):"};
constexpr const char* kReportHeatingValueSI[] = {
    "Heating Value (J/m^3):", "Heating Value (J/l):", "Heating Value (J/l):", "Heating Value (J/tonne):",
    "Heating Value (J/kwh):"};

struct Caption {
    int Label4;
    const char* English;
    const char* SI;
};
// Labels 24 and 26 are absent because their text depends on the selected fuel; WriteUnitCaptions
// sets them separately.
constexpr Caption kCaptions[] = {
    {19, "Incremental Cost of Plant Capacity ($/MMBtu/hr):", "Incremental Cost of Plant Capacity ($/MMJ/hr):"},
    {34, "Average Annual Ambient Temperature (°F):", "Average Annual Ambient Temperature (°C):"},
    {33, "Average Annual Wind Speed (mph):", "Average Annual Wind Speed (m/s):"},
    {35, "Material Price, $/ft for 2 x 2 pipe insulation, including jacket:",
     "Material Price, $/m for 50 x 50 pipe insulation, including jacket:"},
    {41, "Material Price, $/sqft for 2 inch thick board or block, including jacket:",
     "Material Price, $/m^2 for 50 mm thick board or block, including jacket:"},
    {59, "Thickness (in):", "Thickness (mm):"},
    {54, "Wet Bulb Design Temperature (F):", "Wet Bulb Design Temperature (C):"},
    {56, "Cost of Chiller Make-Up Water ($/1000 gallons):", "Cost of Chiller Make-Up Water ($/1000 liters):"},
};

using units::Converter;
using units::PlainNumber;
using units::PlainSingle;
using units::Through;

// A box that stops the switch, named as its page names it.
std::string FieldName(const platform::TextBox& box) {
    // The two thickness boxes and the two material prices have the same words in their captions,
    // so their names here say which one is meant. A box missing from the table is reported by its
    // object name.
    static const std::pair<const char*, const char*> kNames[] = {
        {"txtReportHeatingValue", "Heating Value"},
        {"txtReportFuelCost", "First Year Cost"},
        {"txtInvestmentRate", "Incremental Cost of Plant Capacity"},
        {"txtAnnualAverageTemp", "Average Annual Ambient Temperature"},
        {"txtAnnualAverageWindSpeed", "Average Annual Wind Speed"},
        {"txtPaybackReferenceThickness", "the payback reference Thickness"},
        {"txtReportStartingTemperature", "Starting Temperature"},
        {"txtReportTemperatureIncrement", "Temperature Increment"},
        {"txtReportPipeInsulationPrice", "the pipe insulation Material Price"},
        {"txtReportBoardInsulationPrice", "the board insulation Material Price"},
        {"txtReportExistingInsulationThickness", "the existing insulation Thickness"},
        {"txtChillerWetBulbTemperature", "Wet Bulb Design Temperature"},
        {"txtChillerMakeUpWaterCost", "Cost of Chiller Make-Up Water"},
    };
    const std::string name = box.Name();
    for (const auto& [objectName, field] : kNames)
        if (name == objectName) return field;
    return name;
}

}  // namespace

void WriteUnitCaptions(ReportWizard& w, const CApplication& app, bool si) {
    for (const Caption& c : kCaptions) w.Label4[c.Label4]->SetCaption(si ? c.SI : c.English);

    // The English captions name the units of the fuel selected, the one whose
    // values the boxes hold. A list without a selection keeps its captions.
    const int reportFuel = w.cboReportFuels->ListIndex();
    if (si) {
        if (HasSIFuelUnits(reportFuel)) {
            w.Label4[26]->SetCaption(kReportFuelCostSI[reportFuel]);
            w.Label4[24]->SetCaption(kReportHeatingValueSI[reportFuel]);
        }
    } else if (reportFuel >= 0) {
        // The item data, not the list position, is the key into the fuel library, while the SI
        // captions above go by position. The result is dereferenced at once, so the list's item
        // data must match fuels in the library.
        const CFuel& fuel = *app.Fuels->Item(w.cboReportFuels->ItemData(reportFuel));
        w.Label4[26]->SetCaption("First Year Cost (" + fuel.CostUnits + "):");
        w.Label4[24]->SetCaption("Heating Value (" + fuel.BTUUnits + "):");
    }

    // A library short of sizes (a configuration that failed to load) leaves
    // the boxes of the missing ones as they are.
    const Collection<CPipe>& pipes = *app.Pipes;
    // Boxes count from 0 and the pipe collection from 1, so box 0 takes item 1 and box 25 takes
    // item 26.
    for (int i = 0; i < kPipeSurfaces && i < pipes.Count(); ++i) {
        const CPipe& pipe = *pipes.Item(i + 1);
        w.chkSurface[i]->SetCaption(si ? NumberText(pipe.USMetric) + " mm" : NumberText(pipe.USNPS) + "\"");
    }
}

// The boxes must still hold values of the other system: a second writing call with the same si
// would convert them twice. Boxes are handled one after another, so a refusal during a writing
// pass leaves the earlier ones already converted. A pass with write false beforehand meets the
// same refusal while the boxes are untouched, provided the texts and the fuel selection do not
// change in between.
void ConvertUnitValues(ReportWizard& w, bool si, bool write) {
    auto convert = [write](platform::TextBox* box, const Converter& converter) {
        std::string text;
        try {
            // Runs in the reading pass too, since the conversion itself is what finds a bad text.
            text = converter(box->Text());
        } catch (const std::exception&) {
            // A number the conversion cannot hold refuses the switch as well.
            throw units::Refusal(FieldName(*box));
        }
        if (write) box->SetText(text);
    };
    const Converter temperature = Through(units::Temperature, si);
    const Converter length = Through(units::Length, si);
    const Converter speed = Through(units::WindSpeed, si);

    const int reportFuel = w.cboReportFuels->ListIndex();
    if (HasSIFuelUnits(reportFuel)) {
        auto converted = [si, reportFuel](const units::Quantity& quantity) {
            // The inner call converts the number and the outer one formats it for the target
            // system. The quantity is held by reference, so it has to outlive the converter; the
            // units objects passed here do.
            return PlainSingle([&quantity, si, reportFuel](float value) {
                return quantity.Text(si, quantity.Into(si, value, reportFuel));
            });
        };
        convert(w.txtReportHeatingValue, converted(units::FuelHeatingValue));
        // The electricity price stays as it is, in keeping with its SI caption, which is still per
        // kwh; its heating value is converted.
        if (reportFuel != fpElectricity) convert(w.txtReportFuelCost, converted(units::FuelPrice));
    }

    auto plain = [si](const units::Quantity& quantity) {
        return PlainSingle([&quantity, si](float value) { return quantity.Text(si, quantity.Into(si, value)); });
    };
    convert(w.txtInvestmentRate, plain(units::CapacityPrice));
    convert(w.txtAnnualAverageTemp, temperature);
    convert(w.txtAnnualAverageWindSpeed, speed);
    convert(w.txtPaybackReferenceThickness, length);
    convert(w.txtReportStartingTemperature, Through(units::WholeTemperature, si));
    // A text that is no number is 0 here, as through Through.
    convert(w.txtReportTemperatureIncrement, [si](const std::string& text) {
        double value = 0.0;
        if (!TryParseNumber(text, value)) return std::string("0");
        const units::Quantity& step = units::TemperatureDifference;
        return step.Text(si, step.Into(si, checked::Single(value)));
    });

    // The material prices are read in double precision.
    auto price = [si](const units::Quantity& quantity) {
        return [&quantity, si](const std::string& text) {
            const std::optional<double> value = PlainNumber(text);
            return value ? quantity.Text(si, quantity.Into(si, *value)) : text;
        };
    };
    convert(w.txtReportPipeInsulationPrice, price(units::PricePerLength));
    convert(w.txtReportBoardInsulationPrice, price(units::PricePerArea));

    convert(w.txtReportExistingInsulationThickness, length);
    convert(w.txtChillerWetBulbTemperature, Through(units::WholeTemperature, si));
    convert(w.txtChillerMakeUpWaterCost, Through(units::WaterPrice, si));
}

}  // namespace lagwell::wizard

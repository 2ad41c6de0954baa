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
#include "model/modConversion.h"
#include "report/wizard/ReportWizard.h"

namespace lagwell::wizard {

namespace {

constexpr int kPipeSurfaces = 26;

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

using TextConversion = float (*)(std::string_view);
using Converter = std::function<std::string(const std::string&)>;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A text that is not a number converts to 0 through these functions.
Converter Through(bool si, TextConversion toSI, TextConversion toEnglish, const char* pattern) {
    const TextConversion convert = si ? toSI : toEnglish;
    return [convert, pattern](const std::string& text) { return FormatNumber(convert(text), pattern); };
}

struct NotANumber {};

// A box that stops the switch, named as its page names it.
std::string FieldName(const platform::TextBox& box) {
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

// A field read as a plain number. An empty one has nothing to convert and
// stays as it is; any other text that is not a number stops the switch.
std::optional<double> PlainNumber(const std::string& text) {
    if (IsBlank(text)) return std::nullopt;
    double value = 0.0;
    if (!TryParseNumber(text, value)) throw NotANumber{};
    return value;
}

Converter PlainSingle(std::function<std::string(float)> convert) {
    return [convert = std::move(convert)](const std::string& text) {
        const std::optional<double> value = PlainNumber(text);
        return value ? convert(checked::Single(*value)) : text;
    };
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
        const CFuel& fuel = *app.Fuels->Item(w.cboReportFuels->ItemData(reportFuel));
        w.Label4[26]->SetCaption("First Year Cost (" + fuel.CostUnits + "):");
        w.Label4[24]->SetCaption("Heating Value (" + fuel.BTUUnits + "):");
    }

    // A library short of sizes (a configuration that failed to load) leaves
    // the boxes of the missing ones as they are.
    const Collection<CPipe>& pipes = *app.Pipes;
    for (int i = 0; i < kPipeSurfaces && i < pipes.Count(); ++i) {
        const CPipe& pipe = *pipes.Item(i + 1);
        w.chkSurface[i]->SetCaption(si ? NumberText(pipe.USMetric) + " mm" : NumberText(pipe.USNPS) + "\"");
    }
}

void ConvertUnitValues(ReportWizard& w, bool si, bool write) {
    auto convert = [write](platform::TextBox* box, const Converter& converter) {
        std::string text;
        try {
            text = converter(box->Text());
        } catch (const NotANumber&) {
            throw std::invalid_argument(FieldName(*box));
        } catch (const std::exception&) {
            // A number the conversion cannot hold refuses the switch as well.
            throw std::invalid_argument(FieldName(*box));
        }
        if (write) box->SetText(text);
    };
    const Converter temperature = Through(si, FahrenheitToCelsius, CelsiusToFahrenheit, "0.0");
    const Converter length = Through(si, InchesToMillimeters, MillimetersToInches, "0.0");
    const Converter speed = Through(si, MphToMetersPerSecond, MetersPerSecondToMph, "0.0");

    const int reportFuel = w.cboReportFuels->ListIndex();
    if (HasSIFuelUnits(reportFuel)) {
        auto fuelHeat = [si, reportFuel](float heat) {
            return si ? FuelValuesToSI(reportFuel, {heat, 0.0f}).HeatContent
                      : FuelValuesToEnglish(reportFuel, {heat, 0.0f}).HeatContent;
        };
        auto fuelPrice = [si, reportFuel](float cost) {
            return si ? FuelValuesToSI(reportFuel, {0.0f, cost}).Price
                      : FuelValuesToEnglish(reportFuel, {0.0f, cost}).Price;
        };
        convert(w.txtReportHeatingValue,
                PlainSingle([=](float heat) { return FormatNumber(fuelHeat(heat), si ? "scientific" : "0.00"); }));
        if (reportFuel != fpElectricity)
            convert(w.txtReportFuelCost,
                    PlainSingle([=](float cost) { return FormatNumber(fuelPrice(cost), "0.00"); }));
    }

    // Per million Btu per hour in English, per million joules per hour in SI.
    const float energy = si ? BtuToJoules(1.0) : JoulesToBtu(1.0);
    convert(w.txtInvestmentRate,
            PlainSingle([=](float rate) { return FormatNumber(checked::Div(rate, energy), "0.00"); }));
    convert(w.txtAnnualAverageTemp, temperature);
    convert(w.txtAnnualAverageWindSpeed, speed);
    convert(w.txtPaybackReferenceThickness, length);
    convert(w.txtReportStartingTemperature, Through(si, FahrenheitToCelsius, CelsiusToFahrenheit, "0"));
    // A temperature difference: no 32-degree offset.
    convert(w.txtReportTemperatureIncrement, [si](const std::string& text) {
        double value = 0.0;
        if (!TryParseNumber(text, value)) return std::string("0");
        const double single = checked::Single(value);
        return FormatNumber(checked::Single(si ? single / 1.8 : single * 1.8), "0");
    });

    // The material prices are read in double precision.
    auto price = [](double divisor) {
        return [divisor](const std::string& text) {
            const std::optional<double> value = PlainNumber(text);
            return value ? FormatNumber(*value / divisor, "0.0") : text;
        };
    };
    convert(w.txtReportPipeInsulationPrice, price(si ? FeetToMeters(1.0) : MetersToFeet(1.0)));
    convert(w.txtReportBoardInsulationPrice, price(si ? SquareFeetToSquareMeters(1.0) : SquareMetersToSquareFeet(1.0)));

    convert(w.txtReportExistingInsulationThickness, length);
    convert(w.txtChillerWetBulbTemperature, Through(si, FahrenheitToCelsius, CelsiusToFahrenheit, "0"));
    convert(w.txtChillerMakeUpWaterCost, Through(si, LitersToGallons, GallonsToLiters, "0.00"));
}

}  // namespace lagwell::wizard

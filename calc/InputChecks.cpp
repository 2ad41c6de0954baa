/*
 * Checks the page's inputs one after another and returns the message of the first that fails, or
 * an empty string when a run can start. List choices are resolved against the application's
 * libraries, and number boxes are tested as text before they are parsed. The order is more than
 * display order: the calculation type and geometry decide which later fields are needed, and the
 * humidity and layer checks reuse temperatures already accepted further up. GoalRowLabel relies on
 * the empty result before it sets up the calculator.
 */
#include "calc/InputChecks.h"

#include "app/CApplication.h"
#include "calc/CalculationRun.h"
#include "model/EngineError.h"
#include "model/FieldMessages.h"
#include "model/NumberText.h"
#include "model/modConversion.h"

namespace lagwell {

using namespace messages;

namespace {

// 366 days of 24 hours; the limit itself is accepted.
constexpr double kMostHoursPerYear = 8784.0;  // a leap year
constexpr double kMostPercent = 100.0;

double Value(const std::string& text) { return ParseNumber(text); }

std::string NotAboveAmbient(const std::string& field) {
    return "Please enter a " + field + " no higher than the Ambient Temperature.";
}
std::string ConductivityNotPositive(const std::string& row, const std::string& material, const std::string& process,
                                    const std::string& ambient, bool si) {
    // The two temperatures arrive as the page's own texts, so the message repeats what was entered
    // and the unit has to follow the same SI setting.
    return "The material of " + row + ", \"" + material + "\", has a conductivity of 0 or less between " + ambient +
           " and " + process + (si ? " °C" : " °F") + ".  Please correct it in the library.";
}

// Absolute zero in the units the page shows.
struct TemperatureFloor {
    // The number is for the comparison and the text for the message, so the limit appears without
    // being formatted. Change both together.
    double Value;
    const char* Text;
};
TemperatureFloor AbsoluteZero(bool si) {
    return si ? TemperatureFloor{-273.15, "-273.15"} : TemperatureFloor{-459.67, "-459.67"};
}

}  // namespace

// In the order the page shows its fields: the left column, the right column,
// the humidity frame, then the layer grid from the metal outwards.
std::string ValidateInputs(const InsulationPageValue& page, int16_t pageCode, const CApplication& app) {
    // Asked of a text before Value parses it, so the range tests below work on accepted numbers. A
    // new check has to keep that order.
    const auto missing = [](const std::string& text) { return !IsSingleNumber(text); };
    // The limit is in the page's own unit because the boxes are compared without conversion.
    const TemperatureFloor zero = AbsoluteZero(app.SI);
    // The message for a temperature box that is no number or below absolute
    // zero; empty when it is fine.
    const auto temperature = [&](const std::string& text, const std::string& field) -> std::string {
        if (missing(text)) return NumberWanted(field);
        if (Value(text) < zero.Value) return AtLeastWanted(field, zero.Text);
        return {};
    };

    // CalculationTypeOf reads this list on page code 0, so the position has to be in range before
    // the type is taken from it.
    if (pageCode == 0) {
        const int position = page.InsulationThicknessCalculationType.Position;
        if (position < 0 || position > posInsulationThicknessTable) return ChoiceWanted("a Calculation Type");
    }
    const int32_t type = CalculationTypeOf(page, pageCode);
    // A null result covers both an empty selection and an item whose position lies outside the
    // library, so both ask for a new choice.
    const auto geometry = SelectedEntry(page.SurfaceGeometry, *app.SurfaceGeometries);
    if (!geometry) return ChoiceWanted("a System Application");
    const int32_t id = geometry->ID;
    if (!page.SystemUnits.Selected()) return ChoiceWanted("the System Units");
    // Pipes and tubes share one size list on the page. The geometry decides which library the
    // item's ID is looked up in, so an ID left from the other kind fails unless that library has
    // it too.
    if (IsPipe(id) && !SelectedSize(page.PipeSize, *app.Pipes)) return ChoiceWanted("a Pipe Size");
    if (IsTube(id) && !SelectedSize(page.PipeSize, *app.Tubes)) return ChoiceWanted("a Tube Size");
    // The same two boxes go by different names depending on the duct's direction, and the message
    // has to use the name that fits. Zero is refused as well as negative sizes.
    if (IsDuct(id)) {
        const bool horizontal = id == sgHorizontalDuct;
        const std::string width = horizontal ? "Duct Horiz. Dimension" : "Duct Width";
        const std::string depth = horizontal ? "Duct Vert. Dimension" : "Duct Depth";
        if (missing(page.DuctWidth)) return NumberWanted(width);
        if (Value(page.DuctWidth) <= 0.0) return PositiveWanted(width);
        if (missing(page.DuctDepth)) return NumberWanted(depth);
        if (Value(page.DuctDepth) <= 0.0) return PositiveWanted(depth);
    }
    const bool thicknessPage = pageCode == 0;
    if (thicknessPage && (type == ctPersonnelProtection || type == ctInsulationThicknessTable)) {
        if (std::string fault = temperature(page.MaxSurfaceTemp, "Max Surface Temperature"); !fault.empty())
            return fault;
    }
    // Any number passes here, zero and negative ones included.
    if (thicknessPage && type == ctHeatFlowLimitation && missing(page.HeatFlowLimit))
        return NumberWanted("Heat Flow Limit");
    const bool yearly =
        pageCode == 1 || pageCode == 2 || pageCode == 10 || (thicknessPage && type == ctHeatLossPerYear);
    if (yearly) {
        if (missing(page.HoursPerYear)) return NumberWanted("Annual Operation");
        const double hours = Value(page.HoursPerYear);
        if (hours < 0.0 || hours > kMostHoursPerYear) return RangeWanted("Annual Operation", "0", "8784");
    }

    // Process and ambient are not compared with each other: a process colder than the ambient is a
    // valid run, which the results grid heads as a heat gain.
    if (std::string fault = temperature(page.ProcessTemp, "Process Temperature"); !fault.empty()) return fault;
    if (std::string fault = temperature(page.AmbientTemp, "Ambient Temperature"); !fault.empty()) return fault;
    if (missing(page.WindSpeed)) return NumberWanted("Wind Speed");
    if (Value(page.WindSpeed) < 0.0) return AtLeastWanted("Wind Speed", "0");

    // Both fuel pages divide by the efficiency, so 0 is refused. Heat content and price matter to
    // the cost page alone; heat content is also a divisor there, while a price of 0 is allowed and
    // gives a cost of 0.
    if (pageCode == 2 || pageCode == 10) {
        if (!SelectedEntry(page.Fuel, *app.Fuels)) return ChoiceWanted("a Fuel Type");
        if (pageCode == 2) {
            if (missing(page.HeatContent)) return NumberWanted("Heat Content");
            if (Value(page.HeatContent) <= 0.0) return PositiveWanted("Heat Content");
        }
        if (missing(page.ConversionEfficiency)) return NumberWanted("Efficiency");
        if (Value(page.ConversionEfficiency) <= 0.0) return PositiveWanted("Efficiency");
        if (Value(page.ConversionEfficiency) > kMostPercent) return AtMostWanted("Efficiency", "100");
        if (pageCode == 2) {
            if (missing(page.FuelCost)) return NumberWanted("Fuel Cost");
            if (Value(page.FuelCost) < 0.0) return AtLeastWanted("Fuel Cost", "0");
        }
    }

    // Only the box the user entered is held to its rule: the page derives the
    // other two, and its derivation may put a dew point a little above the
    // ambient temperature at 100 % near freezing.
    if (thicknessPage && type == ctCondensationControl) {
        const double ambient = Value(page.AmbientTemp);
        if (page.WetBulbTemperature.Selected) {
            const std::string& wetBulb = page.WetBulbTemperature.Text;
            if (std::string fault = temperature(wetBulb, "Wet Bulb Temperature"); !fault.empty()) return fault;
            // Equality passes, since wet bulb and ambient temperature meet at 100 % humidity.
            if (Value(wetBulb) > ambient) return NotAboveAmbient("Wet Bulb Temperature");
        }
        if (page.RelativeHumidity.Selected && !missing(page.RelativeHumidity.Text)) {
            const double humidity = Value(page.RelativeHumidity.Text);
            if (humidity < 0.0 || humidity > kMostPercent) return RangeWanted("Relative Humidity", "0", "100");
        }
        // Humidity and dew point have to hold numbers whichever box the user entered; the wet bulb
        // text is looked at only when it is the entered one.
        if (missing(page.RelativeHumidity.Text)) return NumberWanted("Relative Humidity");
        if (missing(page.DewPoint.Text)) return NumberWanted("Dew Point");
        if (page.DewPoint.Selected) {
            if (std::string fault = temperature(page.DewPoint.Text, "Dew Point"); !fault.empty()) return fault;
            if (Value(page.DewPoint.Text) > ambient) return NotAboveAmbient("Dew Point");
        }
    }

    if (!SelectedEntry(page.BaseMetal, *app.BaseMetals)) return ChoiceWanted("a Base Metal");
    // The conductivity check below takes °F, so SI entries are converted first: 100 °C becomes 212
    // °F.
    const double processF = app.SI ? CelsiusToFahrenheit(Value(page.ProcessTemp)) : Value(page.ProcessTemp);
    const double ambientF = app.SI ? CelsiusToFahrenheit(Value(page.AmbientTemp)) : Value(page.AmbientTemp);
    const LayerRows& layers = page.Layers;
    // Interface Temperatures solves the layers at fixed thicknesses, so there even a row marked as
    // varied needs a number. Elsewhere a varied row takes its thicknesses from the nominal list
    // and its own text is skipped.
    const bool allFixed = thicknessPage && type == ctInterfaceTemperatures;
    for (int r = lgrFirstLayer; r <= LastLayerRow(layers.Count()); ++r) {
        const LayerRow& row = layers[r];
        if (!row.IsInsulation()) continue;
        // A layer left out would give rows that equal the bare surface.
        const auto material = FindInsulation(app, row.Material);
        if (!material) return MaterialNotInLibrary(RowName(r, layers.Count()), row.Material);
        // Every layer lies between the process and the ambient temperature; a
        // conductivity of 0 or less there has no solution.
        if (!material->ConductivityPositiveBetween(processF, ambientF))
            return ConductivityNotPositive(RowName(r, layers.Count()), row.Material, page.ProcessTemp, page.AmbientTemp,
                                           app.SI);
        if (!allFixed && row.IsVaried()) continue;
        // Grid rows run one ahead of layer numbers: row 3 is Insulation Layer 2.
        const std::string thickness = "the thickness of Insulation Layer " + std::to_string(r - 1);
        if (missing(row.Thickness)) return NumberWanted(thickness);
        if (Value(row.Thickness) <= 0.0) return PositiveWanted(thickness);
    }
    if (!SelectedEntry(page.Jacket, *app.JacketMaterials)) return ChoiceWanted("a Jacket Material");
    return {};
}

}  // namespace lagwell

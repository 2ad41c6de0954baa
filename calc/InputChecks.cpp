#include "calc/InputChecks.h"

#include "app/CApplication.h"
#include "calc/CalculationRun.h"
#include "model/EngineError.h"
#include "model/NumberText.h"

namespace lagwell {

namespace {

constexpr int kLastCalculationTypePosition = 6;

float Number(const std::string& text) { return checked::Single(ParseNumber(text)); }

std::string NumberWanted(const std::string& field) { return "Please enter a number for " + field + "."; }
std::string PositiveWanted(const std::string& field) {
    return "Please enter a number greater than 0 for " + field + ".";
}
std::string ChoiceWanted(const std::string& field) { return "Please select " + field + "."; }

}  // namespace

// In the order the page shows its fields: the left column, the right column,
// the humidity frame, then the layer grid from the metal outwards.
std::string ValidateInputs(const InsulationPageValue& page, int16_t pageCode, const CApplication& app) {
    const auto missing = [](const std::string& text) { return !IsNumber(text); };

    if (pageCode == 0) {
        const int position = page.InsulationThicknessCalculationType.Position;
        if (position < 0 || position > kLastCalculationTypePosition) return ChoiceWanted("a Calculation Type");
    }
    const int32_t type = CalculationTypeOf(page, pageCode);
    const auto geometry = SelectedEntry(page.SurfaceGeometry, *app.SurfaceGeometries);
    if (!geometry) return ChoiceWanted("a System Application");
    const int32_t id = geometry->ID;
    if (!page.SystemUnits.Selected()) return ChoiceWanted("the System Units");
    if (IsPipe(id) && !SelectedSize(page.PipeSize, *app.Pipes)) return ChoiceWanted("a Pipe Size");
    if (IsTube(id) && !SelectedSize(page.PipeSize, *app.Tubes)) return ChoiceWanted("a Tube Size");
    if (IsDuct(id)) {
        const bool horizontal = id == sgHorizontalDuct;
        if (missing(page.DuctWidth)) return NumberWanted(horizontal ? "Duct Horiz. Dimension" : "Duct Width");
        if (missing(page.DuctDepth)) return NumberWanted(horizontal ? "Duct Vert. Dimension" : "Duct Depth");
    }
    const bool thicknessPage = pageCode == 0;
    if (thicknessPage && (type == ctPersonnelProtection || type == ctInsulationThicknessTable) &&
        missing(page.MaxSurfaceTemp))
        return NumberWanted("Max Surface Temperature");
    if (thicknessPage && type == ctHeatFlowLimitation && missing(page.HeatFlowLimit))
        return NumberWanted("Heat Flow Limit");
    const bool yearly =
        pageCode == 1 || pageCode == 2 || pageCode == 10 || (thicknessPage && type == ctHeatLossPerYear);
    if (yearly && missing(page.HoursPerYear)) return NumberWanted("Annual Operation");

    if (missing(page.ProcessTemp)) return NumberWanted("Process Temperature");
    if (missing(page.AmbientTemp)) return NumberWanted("Ambient Temperature");
    if (missing(page.WindSpeed)) return NumberWanted("Wind Speed");

    if (pageCode == 2 || pageCode == 10) {
        if (!SelectedEntry(page.Fuel, *app.Fuels)) return ChoiceWanted("a Fuel Type");
        if (pageCode == 2) {
            if (missing(page.HeatContent)) return NumberWanted("Heat Content");
            if (Number(page.HeatContent) <= 0.0f) return PositiveWanted("Heat Content");
        }
        if (missing(page.ConversionEfficiency)) return NumberWanted("Efficiency");
        if (Number(page.ConversionEfficiency) <= 0.0f) return PositiveWanted("Efficiency");
        if (pageCode == 2 && missing(page.FuelCost)) return NumberWanted("Fuel Cost");
    }

    if (thicknessPage && type == ctCondensationControl) {
        if (missing(page.RelativeHumidity.Text)) return NumberWanted("Relative Humidity");
        if (missing(page.DewPoint.Text)) return NumberWanted("Dew Point");
    }

    if (!SelectedEntry(page.BaseMetal, *app.BaseMetals)) return ChoiceWanted("a Base Metal");
    const LayerRows& layers = page.Layers;
    const bool allFixed = thicknessPage && type == ctInterfaceTemperatures;
    for (int r = lgrFirstLayer; r <= LastLayerRow(layers.Count()); ++r) {
        const LayerRow& row = layers[r];
        if (!row.IsInsulation()) continue;
        if (!allFixed && row.IsVaried()) continue;
        if (!FindInsulation(app, row.Material)) continue;
        if (!IsNumber(row.Thickness)) return NumberWanted("the thickness of Insulation Layer " + std::to_string(r - 1));
    }
    if (!SelectedEntry(page.Jacket, *app.JacketMaterials)) return ChoiceWanted("a Jacket Material");
    return {};
}

}  // namespace lagwell

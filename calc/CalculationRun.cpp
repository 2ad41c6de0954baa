#include "calc/CalculationRun.h"

#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"

namespace lagwell {

namespace {

// A box beyond single precision holds no number: one that the run does not
// use must not stop it, and the input checks refuse one that it does.
float Number(const std::string& text) { return IsSingleNumber(text) ? checked::Single(ParseNumber(text)) : 0.0f; }

void ReadConditions(CHeatLossCalculator& calc, const InsulationPageValue& page, bool si) {
    const auto temperature = [si](const std::string& text) { return si ? CelsiusToFahrenheit(text) : Number(text); };
    calc.AmbientTemp = temperature(page.AmbientTemp);
    calc.MaxSurfaceTemp = temperature(page.MaxSurfaceTemp);
    calc.HeatFlowLimit =
        si ? WattsPerSquareMeterToBtuPerHourSquareFoot(page.HeatFlowLimit) : Number(page.HeatFlowLimit);
    calc.ProcessTemp = temperature(page.ProcessTemp);
    calc.WindSpeed = si ? MetersPerSecondToMph(page.WindSpeed) : Number(page.WindSpeed);
    if (IsSingleNumber(page.DewPoint.Text)) calc.DewPointTemp = temperature(page.DewPoint.Text);
    calc.RelativeHumidity = Number(page.RelativeHumidity.Text);
    calc.HoursPerYear = Number(page.HoursPerYear);
}

// The page's heating value and price become the library fuel's, in English
// units, for this run and every later one.
FuelInputs WriteBackFuel(CApplication& app, const InsulationPageValue& page) {
    const bool si = app.SI;
    const int position = page.Fuel.Position;
    const auto fuel = SelectedEntry(page.Fuel, *app.Fuels);
    app.HeatLossCalculator->FuelType = fuel;

    const std::string& heatContent = page.HeatContent;
    const std::string& price = page.FuelCost;
    FuelInputs shown;
    shown.HeatContent = Number(heatContent);
    shown.ConversionEfficiency = Number(page.ConversionEfficiency);
    shown.Price = Number(price);
    shown.HeatContentInBtu = si && position > fpElectricity;
    shown.Position = position;

    // A stray text must not put a zero into the library, and a box that still
    // shows the library value leaves it exactly as it is: converting it back
    // from its rounded SI text would wear it down run after run.
    // A box that shows a value converted from the library's gives it back
    // exactly, so it counts as unchanged too. A price keeps its digits.
    if (!fuel || !IsSingleNumber(heatContent) || !IsSingleNumber(price)) return shown;
    if (si && !HasSIFuelUnits(position)) return shown;
    const FuelValues english = si ? FuelValuesToEnglish(position, {Number(heatContent), Number(price)})
                                  : FuelValues{Number(heatContent), Number(price)};
    const bool heatChanged =
        heatContent != FuelHeatContentText(position, fuel->BTU, si) && english.HeatContent != fuel->BTU;
    const bool priceChanged = price != FuelPriceText(position, fuel->Cost, si) && english.Price != fuel->Cost;
    if (!si) {
        if (heatChanged) fuel->BTU = english.HeatContent;
        if (priceChanged) fuel->Cost = english.Price;
        return shown;
    }
    if (heatChanged) {
        float btu = english.HeatContent;
        fuel->BTU = RoundSignificant(btu);
    }
    // The price per kWh is the same number in both systems.
    if (priceChanged) fuel->Cost = position == fpElectricity ? Number(price) : english.Price;
    return shown;
}

void ReadGeometry(CApplication& app, const InsulationPageValue& page) {
    CHeatLossCalculator& calc = *app.HeatLossCalculator;
    const bool si = app.SI;
    const int32_t id = calc.SurfaceGeometry->ID;
    calc.Pipe = IsPipe(id) ? SelectedSize(page.PipeSize, *app.Pipes) : nullptr;
    calc.Tube = IsTube(id) ? SelectedSize(page.PipeSize, *app.Tubes) : nullptr;
    if (IsDuct(id)) {
        const auto inches = [si](const std::string& text) { return si ? MillimetersToInches(text) : Number(text); };
        calc.DuctDepth = inches(page.DuctDepth);
        calc.DuctWidth = inches(page.DuctWidth);
    }

    // Nominal inches; the list shows millimetres in SI.
    if (!si) {
        calc.PipeSize = Number(page.PipeSize.Text);
    } else if (calc.Tube) {
        calc.PipeSize = calc.Tube->USNTS;
    } else {
        const auto pipe = SelectedSize(page.PipeSize, *app.Pipes);
        calc.PipeSize = pipe ? pipe->USNPS : 0.0f;
    }
}

}  // namespace

std::shared_ptr<CInsulation> FindInsulation(const CApplication& app, const std::string& name) {
    for (const auto& insulation : *app.Insulations)
        if (insulation->Name == name) return insulation;
    return nullptr;
}

int32_t CalculationTypeOf(const InsulationPageValue& page, int16_t pageCode) {
    return pageCode == 0 ? page.InsulationThicknessCalculationType.Position + 1 : ctHeatLossPerYear;
}

TableRows ScanLayers(const LayerRows& layers, bool interfaceTemperatures, int32_t nominalThicknesses) {
    TableRows table;
    if (layers.Count() <= 2) return table;
    for (int r = lgrFirstLayer; r <= LastLayerRow(layers.Count()); ++r) {
        if (layers[r].IsVaried()) {
            table.VaryRow = r;
            table.Varied = nominalThicknesses;
            break;
        }
        ++table.Fixed;
    }
    if (interfaceTemperatures) {
        table.Fixed = 1;
        table.Varied = 0;
    }
    return table;
}

FuelInputs SetUpCalculator(CApplication& app, const InsulationPageValue& page, int16_t pageCode) {
    CHeatLossCalculator& calc = *app.HeatLossCalculator;
    calc.CalculationType = CalculationTypeOf(page, pageCode);
    app.SystemUnits = page.SystemUnits.Position;
    ReadConditions(calc, page, app.SI);
    calc.BaseMetal = SelectedEntry(page.BaseMetal, *app.BaseMetals);
    calc.JacketMaterial = SelectedEntry(page.Jacket, *app.JacketMaterials);
    calc.SurfaceGeometry = SelectedEntry(page.SurfaceGeometry, *app.SurfaceGeometries);
    if (!calc.SurfaceGeometry) RaiseObjectNotSet("SurfaceGeometry");
    const FuelInputs fuel = WriteBackFuel(app, page);
    ReadGeometry(app, page);
    return fuel;
}

void BuildLayers(CApplication& app, const LayerRows& layers, const TableRows& table, int k, int j) {
    CHeatLossCalculator& calc = *app.HeatLossCalculator;
    const bool si = app.SI;
    const bool interfaceTemperatures = calc.CalculationType == ctInterfaceTemperatures;
    const int32_t geometry = calc.SurfaceGeometry->ID;
    const bool fixedRow = j == 0 && !interfaceTemperatures;

    calc.InsulationLayers.Clear();
    calc.InsulationOD = -1.0f;
    // Once a layer has no installed outer diameter, the layers outside it
    // have none either.
    bool diameterKnown = true;
    for (int r = lgrFirstLayer; r <= JacketRow(layers.Count()); ++r) {
        if (fixedRow && r == table.VaryRow) break;
        const LayerRow& row = layers[r];
        if (!row.IsInsulation()) continue;
        const auto material = FindInsulation(app, row.Material);
        if (!material) continue;
        auto layer = std::make_shared<CInsulation>();
        material->Copy(*layer);

        const bool varied = !interfaceTemperatures && r == table.VaryRow;
        const std::string& cell = row.Thickness;
        const float nominal =
            varied ? app.NominalThicknesses->Item(j)->US : (si ? MillimetersToInches(cell) : Number(cell));
        layer->Thickness = app.GetInsulationThickness(geometry, layer->Name, nominal, calc.Pipe, calc.Tube);
        if (calc.Pipe || calc.Tube) {
            if (calc.InsulationLayers.Count() == 0) {
                calc.InsulationOD = app.GetInsulationOD(geometry, layer->Name, nominal, calc.Pipe, calc.Tube);
                diameterKnown = calc.InsulationOD != -1.0f;
            } else if (diameterKnown) {
                calc.InsulationOD = checked::Single(calc.InsulationOD + 2.0 * layer->Thickness);
            }
        }
        layer->NominalThicknessID = varied ? j : -1;
        calc.InsulationLayers.Add(layer);
        if (fixedRow && calc.InsulationLayers.Count() == k) break;
    }
    calc.NominalThicknesses = app.NominalThicknesses;
}

TableRows SolveTable(CApplication& app, const LayerRows& layers, const std::function<void(int k, int j)>& solved) {
    CHeatLossCalculator& calc = *app.HeatLossCalculator;
    const bool si = app.SI;
    // The runs that skip the page's checks (the thickness table's other
    // temperatures) stop here, before the engine meets a conductivity it
    // cannot solve with.
    for (int r = lgrFirstLayer; r <= LastLayerRow(layers.Count()); ++r) {
        if (!layers[r].IsInsulation()) continue;
        const auto material = FindInsulation(app, layers[r].Material);
        if (material && !material->ConductivityPositiveBetween(calc.ProcessTemp, calc.AmbientTemp))
            throw EngineError(errInvalidCall, "The conductivity of \"" + material->Name + "\" is 0 or less between " +
                                                  NumberText(calc.AmbientTemp) + " and " +
                                                  NumberText(calc.ProcessTemp) + " °F.");
    }
    calc.InsulationLayers.Clear();
    calc.InsulationOD = -1.0f;
    calc.Solve();
    solved(0, 0);

    const TableRows table =
        ScanLayers(layers, calc.CalculationType == ctInterfaceTemperatures, app.NominalThicknesses->Count());
    // Every nominal thickness of the library in list order, up to an entry of 0.
    for (int k = 1; k <= table.Fixed + table.Varied; ++k) {
        const int j = k > table.Fixed ? k - table.Fixed : 0;
        if (j > 0) {
            const CNominalThickness& entry = *app.NominalThicknesses->Item(j);
            if ((si ? entry.USMetric : entry.US) == 0.0f) break;
        }
        BuildLayers(app, layers, table, k, j);
        calc.Solve();
        solved(k, j);
    }
    return table;
}

}  // namespace lagwell

#include "calc/GoalRow.h"

#include <cmath>
#include <exception>

#include "calc/CalculationRun.h"
#include "calc/InputChecks.h"
#include "calc/ResultsGrid.h"
#include "calc/ResultsSummary.h"
#include "model/EngineError.h"
#include "model/modConversion.h"

namespace lagwell {

float ShownSurfaceTemperature(float fahrenheit, bool si) {
    const float shown = si ? FahrenheitToCelsius(fahrenheit) : fahrenheit;
    // A single times 10 is exact in double, so rounding it half away from
    // zero is what the "0.0" text does to the exact value, and k / 10 is the
    // double nearest that text, as reading it gives.
    const double tenths = std::round(static_cast<double>(shown) * 10.0) / 10.0;
    return si ? CelsiusToFahrenheit(tenths) : checked::Single(tenths);
}

std::string GoalRowLabel(CApplication& app, const InsulationPageValue& page, int16_t pageCode) {
    // Only the insulation thickness page marks a goal row.
    if (pageCode != 0) return {};
    if (!ValidateInputs(page, pageCode, app).empty()) return {};
    try {
        SetUpCalculator(app, page, pageCode);
        CHeatLossCalculator& calc = *app.HeatLossCalculator;
        const int32_t type = calc.CalculationType;
        if (type != ctPersonnelProtection && type != ctCondensationControl && type != ctInsulationThicknessTable)
            return {};
        // What the run's summary needs, without which the run fails.
        if (!calc.BaseMetal || !calc.JacketMaterial) return {};
        const bool si = app.SI;
        const GoalInputs goal = GoalInputsOf(calc, si);
        std::string label;
        bool found = false;
        SolveTable(app, page.Layers, [&](int k, int j) {
            const auto& layers = calc.InsulationLayers;
            const float surface =
                layers.Count() == 0 ? calc.BaseMetal->OutsideTemp : layers.Item(layers.Count())->OutsideTemp;
            // The grid cannot show what is no number, and the run fails there.
            if (!std::isfinite(surface) || !std::isfinite(calc.UnitHeatFlow)) RaiseOverflow();
            if (found || !MeetsTemperatureGoal(goal, ShownSurfaceTemperature(surface, si))) return;
            found = true;
            if (k == 0) label = "Bare";
            else if (j > 0) label = results::VariedRowLabel(calc, *app.NominalThicknesses, si, j);
            else label = "Layer " + std::to_string(k);
        });
        return label;
    } catch (const std::exception&) {
        return {};  // a calculation that fails marks no row
    }
}

}  // namespace lagwell

/*
 * Closes a calculation run by reading the finished grid back as text and rewriting the labels
 * around it. GoalInputsOf copies the limits out of the calculator, MarkGoalRow tests the grid rows
 * against them and fills a GoalSummary, and WriteResultsSummary puts that summary and the echoed
 * inputs on the page. The grid must therefore be complete before MarkGoalRow runs, and MarkGoalRow
 * must run before its summary is written. Limits stay in English units throughout; SI values are
 * converted only when a cell is read or a label is written.
 */
#include "calc/ResultsSummary.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "calc/ResultsPage.h"
#include "model/EngineError.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/Grid.h"

namespace lagwell {

namespace {

// Indices into the page's Label4 array. They must match the elements that the ResultsPage
// constructor loads, as must the literal indices used below.
constexpr int kGoalCaption = 66;
constexpr int kSizeCaption = 2;
constexpr int kHoursCaption = 77;
constexpr int kLayerSlots = 5;

void Show(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls) control->setVisible(visible);
}

// A type without a title of its own gets an empty caption, which still replaces the title of the
// run before.
const char* TitleOf(int32_t calculationType) {
    switch (calculationType) {
    case ctPersonnelProtection:
        return "Personnel Protection Report";
    case ctCondensationControl:
        return "Condensation Control Report";
    case ctHeatFlowLimitation:
        return "Heat Flow Limitation Report";
    case ctInterfaceTemperatures:
        return "Interface Temperatures Report";
    case ctHeatLossPerYear:
        return "Heat Loss Per Year Report";
    case ctHeatLossPerHour:
        return "Heat Loss Per Hour Report";
    case ctInsulationThicknessTable:
        return "Insulation Thickness Table";
    default:
        return "";
    }
}

// SI values get one fixed decimal, so 212 °F reads "100.0 °C"; English values are shown as
// entered, without a fixed number of decimals.
std::string TemperatureText(float fahrenheit, bool si) {
    return si ? FormatNumber(FahrenheitToCelsius(fahrenheit), "0.0") + " °C" : NumberText(fahrenheit) + " °F";
}

}  // namespace

// The limits are copied in °F and Btu whatever `si` says; the flag only tells MarkGoalRow which
// units the grid's texts are in.
GoalInputs GoalInputsOf(const CHeatLossCalculator& calc, bool si) {
    GoalInputs goal;
    goal.CalculationType = calc.CalculationType;
    goal.SI = si;
    goal.AmbientTemp = calc.AmbientTemp;
    goal.ProcessTemp = calc.ProcessTemp;
    goal.DewPointTemp = calc.DewPointTemp;
    goal.MaxSurfaceTemp = calc.MaxSurfaceTemp;
    goal.HeatFlowLimit = calc.HeatFlowLimit;
    return goal;
}

bool MeetsTemperatureGoal(const GoalInputs& goal, float T) {
    switch (goal.CalculationType) {
    case ctPersonnelProtection:
    case ctInsulationThicknessTable:
        return T <= goal.MaxSurfaceTemp;
    case ctCondensationControl:
        // Strictly above: with a dew point of 60 °F a row at 60.75 fails and one at 60.8 passes.
        // The maximum surface temperature above is inclusive instead.
        return T > goal.DewPointTemp + 0.75f;
    default:
        return false;
    }
}

int MarkGoalRow(platform::Grid& grid, const GoalInputs& goal, GoalSummary& summary) {
    // Clears what an earlier run left, and gives Value the "N/A" that the loop below tests to see
    // whether a condensation thickness has been found yet.
    summary = GoalSummary{};
    // Interface Temperatures has thicknesses and interface temperatures in
    // these columns, no surface temperature per row to judge.
    if (goal.CalculationType == ctInterfaceTemperatures) return -1;

    const float condensationLimit = goal.DewPointTemp + 0.75f;
    // Only a process colder than the air draws heat in, so only then is a condensation thickness
    // looked for.
    const bool gainsHeat = goal.AmbientTemp > goal.ProcessTemp;
    const int last = grid.Rows() - 1;
    // Row 0 holds the headings. Row 1 is the bare row and is judged like the others, so it can be
    // the goal row itself.
    for (int r = 1; r <= last; ++r) {
        // Judged as shown: the temperature rounded to 0.1 degree.
        const std::string shown = grid.TextMatrix(r, 1);
        // The limits are in °F, so an SI cell is converted back first: a shown 60.0 is judged as
        // 140 °F.
        const float T = goal.SI ? CelsiusToFahrenheit(shown) : checked::Single(ParseNumber(shown));

        // Runs for every type that reaches the loop, whatever its own goal. The test on Value
        // keeps the first row that qualifies; a Personnel Protection or Heat Flow Limitation goal
        // met in this row or a later one overwrites it.
        if (gainsHeat && summary.Value == kNoGoal && T > condensationLimit) {
            summary.Caption = kCondensationControlCaption;
            summary.Value = grid.TextMatrix(r, 0);
        }

        bool met = false;
        switch (goal.CalculationType) {
        case ctPersonnelProtection:
            met = MeetsTemperatureGoal(goal, T);
            if (met) {
                summary.Caption = "Personnel Protection Thickness:";
                summary.Value = grid.TextMatrix(r, 0);
            }
            break;
        // These two types set no caption or value here. Their thickness comes from the
        // condensation test above, so with a process warmer than the air the row is painted while
        // the value stays "N/A".
        case ctInsulationThicknessTable:
        case ctCondensationControl:
            met = MeetsTemperatureGoal(goal, T);
            break;
        case ctHeatFlowLimitation: {
            const std::string heat = grid.TextMatrix(r, 2);
            // The limit applies to the size of the flow, so a flow of -12 counts as 12 and meets a
            // limit of 15.
            const float Q = std::fabs(goal.SI ? WattsPerSquareMeterToBtuPerHourSquareFoot(heat)
                                              : checked::Single(ParseNumber(heat)));
            met = Q <= goal.HeatFlowLimit;
            if (met) {
                summary.Caption = "Heat Flow Limitation Thickness:";
                summary.Value = grid.TextMatrix(r, 0);
            }
            break;
        }
        default:
            break;
        }
        if (!met) continue;

        // Painted by address: the current cell stays where it was, so neither
        // its highlight nor a scroll to it hides the goal row.
        for (int c = 0; c < grid.Cols(); ++c) grid.SetCellBackColor(r, c, kGoalRowColor);
        return r;
    }
    // The summary can still hold a condensation thickness here, because types without a row goal
    // scan the whole grid and never stop early.
    return -1;
}

// The page keeps its labels between runs, so texts and visibility are set anew here instead of
// relying on their earlier state. The three objects that every page needs are checked before the
// first label changes.
void WriteResultsSummary(ResultsPage& page, const CHeatLossCalculator& calc, const SummaryInputs& in,
                         const GoalSummary* goal) {
    if (!calc.BaseMetal) RaiseObjectNotSet("BaseMetal");
    if (!calc.SurfaceGeometry) RaiseObjectNotSet("SurfaceGeometry");
    if (!calc.JacketMaterial) RaiseObjectNotSet("JacketMaterial");
    auto& Label4 = page.Label4;

    // A null goal leaves both goal labels with the text they had.
    if (goal) {
        Label4[kGoalCaption]->SetCaption(goal->Caption);
        page.lblCondensationControlThickness->SetCaption(goal->Value);
    }

    // Both lists are named variables, so the arrays behind them live until the function ends and
    // can be passed to Show repeatedly.
    const std::initializer_list<QWidget*> condensation = {Label4[8],
                                                          Label4[65],
                                                          Label4[kGoalCaption],
                                                          page.lblRelativeHumidity[2],
                                                          page.lblDewPoint[2],
                                                          page.lblCondensationControlThickness};
    const std::initializer_list<QWidget*> fuel = {Label4[72],
                                                  Label4[73],
                                                  Label4[74],
                                                  Label4[75],
                                                  Label4[kHoursCaption],
                                                  page.lblFuelName,
                                                  page.lblReportHeatContent,
                                                  page.lblReportFuelCost,
                                                  page.lblReportEfficiency,
                                                  page.lblHoursPerYear[3]};
    const bool fuelPage = in.PageCode == 2 || in.PageCode == 10;
    if (fuelPage) {
        if (!calc.FuelType) RaiseObjectNotSet("FuelType");
        page.fraReport->SetCaption(in.PageCode == 2 ? "Cost of Energy" : "Pollutant Reduction");
        Show(condensation, false);
        Show(fuel, true);
        page.lblFuelName->SetCaption(calc.FuelType->Name);
        page.lblReportHeatContent->SetCaption(in.HeatContent + (in.PageCode == 2 ? " " : "") + in.HeatContentUnit);
        page.lblReportFuelCost->SetCaption(in.FuelCost + " " + in.FuelCostUnit);
        page.lblReportEfficiency->SetCaption(in.ConversionEfficiency + "%");
        page.lblHoursPerYear[3]->SetCaption(in.HoursPerYear);
    } else {
        page.fraReport->SetCaption(TitleOf(calc.CalculationType));
        Show(condensation, true);
        Show(fuel, false);
        // Must follow the hiding of the fuel group, which contains these two labels; in the other
        // order the hours would vanish again.
        if (calc.CalculationType == ctHeatLossPerYear) Show({Label4[kHoursCaption], page.lblHoursPerYear[3]}, true);
    }

    page.cmdAppendToAudit->SetEnabled(fuelPage);
    page.lblAuditPath->SetEnabled(fuelPage);
    page.cmdAuditBrowse->SetEnabled(fuelPage);

    page.lblDescription->SetCaption(in.ItemDescription);
    page.lblSystemUnits->SetCaption(in.SystemUnits);
    page.lblGeometry->SetCaption(calc.BaseMetal->Name + " " + calc.SurfaceGeometry->Name);
    page.lblBareSurfaceEmittance->SetCaption(NumberText(calc.BaseMetal->Emittance));
    if (calc.Pipe) {
        page.lblPipeSize[1]->SetCaption(in.SI ? NumberText(calc.Pipe->USMetric) + " mm"
                                              : NumberText(calc.Pipe->USNPS) + " in.");
        Label4[kSizeCaption]->SetCaption("Nominal Pipe Size:");
    } else if (calc.Tube) {
        // The library stores tube sizes in inches only, so an SI run shows inches here too.
        page.lblPipeSize[1]->SetCaption(NumberText(calc.Tube->USNTS) + " in.");
        Label4[kSizeCaption]->SetCaption("Nominal Tube Size:");
    }
    // Written for every page, because a Heat Loss Per Year run shows the hours without passing
    // through the fuel branch.
    page.lblHoursPerYear[3]->SetCaption(in.HoursPerYear);
    page.lblAmbientTemp[2]->SetCaption(TemperatureText(calc.AmbientTemp, in.SI));
    page.lblProcessTemp[2]->SetCaption(TemperatureText(calc.ProcessTemp, in.SI));
    page.lblWindSpeed[2]->SetCaption(in.SI ? FormatNumber(MphToMetersPerSecond(calc.WindSpeed), "0.0") + " m/s"
                                           : NumberText(calc.WindSpeed) + " mph");
    // The dew point gets one decimal in °F as well, which TemperatureText would not give. Other
    // types write "N/A" so that no humidity from an earlier run remains.
    if (calc.CalculationType == ctCondensationControl) {
        page.lblRelativeHumidity[2]->SetCaption(NumberText(calc.RelativeHumidity) + " %");
        page.lblDewPoint[2]->SetCaption(in.SI ? FormatNumber(FahrenheitToCelsius(calc.DewPointTemp), "0.0") + " °C"
                                              : FormatNumber(calc.DewPointTemp, "0.0") + " °F");
    } else {
        page.lblRelativeHumidity[2]->SetCaption(kNoGoal);
        page.lblDewPoint[2]->SetCaption(kNoGoal);
    }
    page.lblOuterJacketMaterial->SetCaption(calc.JacketMaterial->Name);
    page.lblOuterSurfaceEmittance->SetCaption(NumberText(calc.JacketMaterial->Emittance));

    // Hides all five slots before the used ones are shown again; otherwise a run with two layers
    // after one with four would still show the old third and fourth.
    for (int slot = 0; slot < kLayerSlots; ++slot)
        Show({Label4[60 + slot], Label4[67 + slot], page.lblInsulationLayer[slot], page.lblInsulationThickness[slot]},
             false);
    const auto& layers = calc.InsulationLayers;
    const bool allFixed = calc.CalculationType == ctInterfaceTemperatures;
    // The collection counts from 1 and the slots from 0, so layer 3 goes to slot 2 with captions
    // 62 and 69. Layers beyond the fifth have no labels and are left out.
    for (int i = 1; i <= std::min(layers.Count(), kLayerSlots); ++i) {
        const CInsulation& layer = *layers.Item(i);
        const int slot = i - 1;
        Show({Label4[60 + slot], Label4[67 + slot], page.lblInsulationLayer[slot], page.lblInsulationThickness[slot]},
             true);
        page.lblInsulationLayer[slot]->SetCaption(layer.Name);
        std::string thickness = "Varied";
        // With three layers and FixedRows at 2, the first two show their thickness and the third
        // reads "Varied".
        if (i <= in.FixedRows || allFixed) {
            thickness = in.SI ? FormatNumber(InchesToMillimeters(layer.Thickness), "0.0") + " mm"
                              : NumberText(layer.Thickness) + " in.";
        }
        page.lblInsulationThickness[slot]->SetCaption(thickness);
    }

    page.cmdAppendToAudit->SetEnabled(in.AuditPathChosen);
}

}  // namespace lagwell

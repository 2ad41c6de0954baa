/*
 * Turns the calculator's state after a solve into the text cells of the results grid. The page
 * code and calculation type select a layout, which fixes the columns, units and rounding. The row
 * writers read the calculator as it stands, so they have to run straight after the solve they
 * describe. The headings and bare row come first, because they set the column count and keep the
 * bare heat flow or cost that later rows are compared with. Engine values stay in English units
 * and are converted on the way to the cells.
 */
#include "calc/ResultsGrid.h"

#include <cmath>
#include <utility>

#include "model/CSurfaceGeometry.h"
#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/Grid.h"

namespace lagwell {

namespace {

// lb/ft to kg/m, and lb/ft² to kg/m².
constexpr double kKilogramsPerMeterPerPoundPerFoot = 1.4881627;
constexpr double kKilogramsPerSquareMeterPerPoundPerSquareFoot = 4.8824276;
// A watt is a joule per second, so watts times hours times 3600 gives joules.
constexpr double kSecondsPerHour = 3600.0;
constexpr int32_t kInterfaceConductivityWidth = 1500;

// Surfaces whose heat flow is given per area; the other geometries are given per length.
bool IsFlat(int32_t geometry) {
    return geometry == sgVerticalFlat || geometry == sgFlatTop || geometry == sgFlatBottom || geometry == sgTankWall1 ||
           geometry == sgTankWall2;
}

// The same test as the inline IsDuct in calc/CalculationRun.h. Including that header here would
// make the calls below ambiguous.
bool IsDuct(int32_t geometry) { return geometry == sgHorizontalDuct || geometry == sgVerticalDuct; }

float Rounded(float value) { return RoundSignificant(value); }

std::string Heading(const std::string& name, const std::string& unit) { return name + "\r" + unit; }

// Alignment is set on the current cell, so this moves the grid's current row and column and leaves
// them on the heading.
void CentreHeading(platform::Grid& grid, int col) {
    grid.SetRow(0);
    grid.SetCol(col);
    grid.SetCellAlignment(platform::Align::Center);
}

// Columns that a page adds back take the start-up look of the grid's columns.
void SetColumns(platform::Grid& grid, int cols) {
    // The old count has to be read before the resize. Going from 3 to 4 columns styles column 3
    // alone; when the count stays or shrinks, the loop does nothing and existing columns keep
    // their look.
    const int old = grid.Cols();
    grid.SetCols(cols);
    for (int c = old; c < cols; ++c) {
        grid.SetColWidth(c, grid.ColWidth(0));
        grid.SetColAlignment(c, platform::Align::Right);
        CentreHeading(grid, c);
    }
}

}  // namespace

// The calculation type matters on page code 0 alone. Types without a layout of their own, such as
// Personnel Protection, share the heat loss columns.
GridLayout LayoutFor(int16_t pageCode, int32_t calculationType) {
    switch (pageCode) {
    case 0:
        if (calculationType == ctInterfaceTemperatures) return GridLayout::InterfaceTemperatures;
        if (calculationType == ctHeatFlowLimitation) return GridLayout::HeatFlowLimitation;
        return GridLayout::HeatLoss;
    case 2:
        return GridLayout::CostOfEnergy;
    case 10:
        return GridLayout::EmissionReduction;
    case 11:
        return GridLayout::SurfaceTemperature;
    default:
        return GridLayout::HeatLoss;  // the energy loss or gain page, a yearly heat loss
    }
}

namespace results {

std::string HeatFlowText(float value, bool yearly) { return FormatNumber(Rounded(value), yearly ? "0" : "0.00"); }

// The share of the bare heat flow that the insulation saves: 200 bare and 50 insulated give 75.00.
// A row that loses more than the bare surface comes out negative, and a bare flow of 0 gives an
// empty text instead of a division by zero.
std::string EfficiencyText(float bareHeatFlow, float heatFlow) {
    if (bareHeatFlow == 0.0f) return {};
    const float saved = checked::Single((static_cast<double>(bareHeatFlow) - heatFlow) / bareHeatFlow * 100.0);
    return FormatNumber(Rounded(saved), "0.00");
}

// Energy used in a year, divided by the useful energy in one unit of fuel, times the price. In
// English units a flow of 100 over 8000 hours is 800,000 Btu; at 1000 Btu a unit and 80 %
// efficiency that is 1000 units, and at a price of 0.50 with a factor of 1 it costs 500. The
// absolute value makes a heat gain cost as much as an equal loss.
float EnergyCost(float heatFlow, float hours, const FuelInputs& fuel, float unitCostFactor, bool si) {
    double energy = static_cast<double>(heatFlow) * hours;
    if (si) {
        energy *= kSecondsPerHour;
        // Joules a year against a heating value in Btu would overstate the
        // cost a thousandfold.
        if (fuel.HeatContentInBtu) energy = JoulesToBtu(energy);
    }
    const double perFuelUnit = static_cast<double>(fuel.HeatContent) * fuel.ConversionEfficiency / 100.0;
    return checked::Single(std::fabs(checked::Div(energy, perFuelUnit)) * fuel.Price * unitCostFactor);
}

// An amount of 100, a flow of 50 and 8000 hours give 40, and 80 % efficiency raises that to 50.
// The sign follows the heat flow; WriteValues drops it.
float Emission(float amount, float heatFlow, float hours, float conversionEfficiency) {
    return checked::Div(static_cast<double>(amount) * heatFlow * hours / 1000000.0, conversionEfficiency / 100.0);
}

}  // namespace results

ResultsGrid::ResultsGrid(platform::Grid& grid, const CHeatLossCalculator& calc,
                         std::shared_ptr<const Collection<CNominalThickness>> nominalThicknesses, GridRun run)
    : mGrid(grid),
      mCalc(calc),
      mNominalThicknesses(std::move(nominalThicknesses)),
      mRun(run),
      mLayout(LayoutFor(run.PageCode, run.CalculationType)) {
    // Later methods use both objects without checking them again. The fuel is not needed by every
    // layout, so it is checked where the cost and emission layouts first use it.
    if (!mCalc.SurfaceGeometry) RaiseObjectNotSet("SurfaceGeometry");
    if (!mCalc.BaseMetal) RaiseObjectNotSet("BaseMetal");
    mGeometry = mCalc.SurfaceGeometry->ID;
}

// A new run shows its rows from the first, under the heading row.
void ResultsGrid::Reset(platform::Grid& grid) {
    // Two rows leave the heading and one blank row for the bare surface; table rows of an earlier
    // run are dropped, and new ones are appended below row 1.
    grid.SetRows(2);
    grid.SetTopRow(1);
    grid.SetRow(1);
    // The back colour acts on the current cell, hence the column selection; clearing it removes
    // any colour an earlier run left on row 1.
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetCol(c);
        grid.SetTextMatrix(1, c, "");
        grid.SetCellBackColor(grid.BackColor());
    }
}

// The heading's unit and the SI conversion both depend on this answer, so they stay in step. The
// heat flow limit is per area for any geometry, which is why HeatFlow converts ducts for that
// layout.
bool ResultsGrid::PerArea() const {
    switch (mLayout) {
    case GridLayout::HeatFlowLimitation:
        return true;
    case GridLayout::HeatLoss:
    case GridLayout::CostOfEnergy:
    case GridLayout::EmissionReduction:
        return IsFlat(mGeometry);
    default:
        return false;
    }
}

// Decides the heading's unit, and in the heat loss layout also whether the hourly flow is
// multiplied by the hours and shown without decimals.
bool ResultsGrid::Yearly() const {
    return mLayout == GridLayout::CostOfEnergy ||
           (mLayout == GridLayout::HeatLoss && mRun.CalculationType == ctHeatLossPerYear);
}

float ResultsGrid::HeatFlow() const {
    // The engine gives a duct's heat per foot of duct; the limit is per square
    // foot of its surface.
    if (mLayout == GridLayout::HeatFlowLimitation && IsDuct(mGeometry)) {
        // The dimensions are in inches. A 24 by 12 duct has a perimeter of 72 inches, or 6 feet,
        // so 300 Btu/hr per foot of duct becomes 50 per square foot.
        const double perimeterFeet = (2.0 * mCalc.DuctWidth + 2.0 * mCalc.DuctDepth) / 12.0;
        return checked::Div(mCalc.UnitHeatFlow, perimeterFeet);
    }
    return mCalc.UnitHeatFlow;
}

// Still an hourly rate with its sign: callers multiply by the hours and take the absolute value.
float ResultsGrid::DisplayHeatFlow() const {
    const float q = HeatFlow();
    if (!mRun.SI) return q;
    return PerArea() ? BtuPerHourSquareFootToWattsPerSquareMeter(q) : BtuPerHourFootToWattsPerMeter(q);
}

// Layers count from 1 at the metal outwards, so the last one is the surface; with no layers it is
// the metal itself. GoalRowLabel picks its surface the same way, and the two have to agree for
// both to mark the same row.
float ResultsGrid::SurfaceTemp() const {
    const auto& layers = mCalc.InsulationLayers;
    return layers.Count() == 0 ? mCalc.BaseMetal->OutsideTemp : layers.Item(layers.Count())->OutsideTemp;
}

float ResultsGrid::Temperature(float fahrenheit) const {
    return mRun.SI ? FahrenheitToCelsius(fahrenheit) : fahrenheit;
}

// The flow goes in as displayed, so in SI EnergyCost receives watts, and the cost factor has to be
// the SI one for the selected fuel unit.
float ResultsGrid::Cost() const {
    if (!mCalc.FuelType) RaiseObjectNotSet("FuelType");
    const float factor = mCalc.FuelType->UnitCostFactor;
    return results::EnergyCost(DisplayHeatFlow(), mCalc.HoursPerYear, mRun.Fuel,
                               mRun.SI ? SIUnitCostFactor(mRun.Fuel.Position, factor) : factor, mRun.SI);
}

void ResultsGrid::WriteHeadings() {
    const bool si = mRun.SI;
    const std::string temperatureUnit = si ? "(°C)" : "(°F)";
    const std::string surfaceTemp = Heading("Surface Temp", temperatureUnit);
    const auto heatFlow = [&] {
        const bool perArea = PerArea();
        std::string unit;
        if (Yearly()) {
            unit = si ? (perArea ? "(Wh/m^2/yr)" : "(Wh/m/yr)") : (perArea ? "(BTU/ft^2/yr)" : "(BTU/ft/yr)");
        } else {
            unit = si ? (perArea ? "(W/m^2)" : "(W/m)") : (perArea ? "(BTU/hr/ft^2)" : "(BTU/hr/ft)");
        }
        // The cells show heat flow without a sign, so this heading alone tells the direction.
        return Heading(mCalc.AmbientTemp > mCalc.ProcessTemp ? "Heat Gain" : "Heat Loss", unit);
    };

    mGrid.SetTextMatrix(0, 0, Heading(" Variable Insulation", "Thickness"));
    switch (mLayout) {
    case GridLayout::InterfaceTemperatures:
        SetColumns(mGrid, 4);
        mGrid.SetTextMatrix(0, 0, Heading("Insulation", "Layers"));
        mGrid.SetTextMatrix(0, 1, Heading("Thickness", si ? "(mm)" : "(in)"));
        mGrid.SetTextMatrix(0, 2, Heading("Interface Temp", temperatureUnit));
        mGrid.SetTextMatrix(0, 3, Heading("k", si ? "(W/m*°C)" : "(BTU*in/hr*sf*°F)"));
        mGrid.SetTextMatrix(1, 3, "");
        // SetColumns styles just the columns it adds. Column 3 may remain from another layout, so
        // its look is set here explicitly.
        mGrid.SetColWidth(3, kInterfaceConductivityWidth);
        mGrid.SetColAlignment(3, platform::Align::Right);
        CentreHeading(mGrid, 3);
        break;
    case GridLayout::HeatFlowLimitation:
        SetColumns(mGrid, 3);
        mGrid.SetTextMatrix(0, 1, surfaceTemp);
        mGrid.SetTextMatrix(0, 2, heatFlow());
        break;
    case GridLayout::HeatLoss:
        SetColumns(mGrid, 4);
        mGrid.SetTextMatrix(0, 1, surfaceTemp);
        mGrid.SetTextMatrix(0, 2, heatFlow());
        mGrid.SetTextMatrix(0, 3, Heading("Efficiency", "(%)"));
        break;
    case GridLayout::CostOfEnergy: {
        const bool perArea = PerArea();
        const std::string unit = si ? (perArea ? "($/m^2/yr)" : "($/m/yr)") : (perArea ? "($/ft^2/yr)" : "($/ft/yr)");
        SetColumns(mGrid, 4);
        mGrid.SetTextMatrix(0, 1, Heading("Cost", unit));
        mGrid.SetTextMatrix(0, 2, heatFlow());
        mGrid.SetTextMatrix(0, 3, Heading("Savings", unit));
        break;
    }
    case GridLayout::EmissionReduction: {
        if (!mCalc.FuelType) RaiseObjectNotSet("FuelType");
        const bool perArea = PerArea();
        const std::string unit =
            si ? (perArea ? "(kg/m^2/yr)" : "(kg/m/yr)") : (perArea ? "(lb/ft^2/yr)" : "(lb/ft/yr)");
        const auto& pollutants = mCalc.FuelType->Pollutants;
        // One column for the row label and one per pollutant. The count varies with the fuel, so
        // the loop restyles columns that were already there too.
        SetColumns(mGrid, pollutants.Count() + 1);
        for (int i = 1; i <= pollutants.Count(); ++i) {
            mGrid.SetTextMatrix(0, i, Heading(pollutants.Item(i)->Name, unit));
            mGrid.SetColWidth(i, mGrid.ColWidth(0));
            CentreHeading(mGrid, i);
        }
        break;
    }
    case GridLayout::SurfaceTemperature:
        SetColumns(mGrid, 2);
        mGrid.SetTextMatrix(0, 1, surfaceTemp);
        break;
    }
}

// Column 1 onwards of one row, after the solve the row belongs to.
void ResultsGrid::WriteValues(int row, bool bare) {
    // A first value that some layouts replace: the interface layout blanks it and the cost layout
    // writes the cost over it. The heat loss, heat flow limit and surface temperature layouts keep
    // it.
    if (mLayout != GridLayout::EmissionReduction)
        mGrid.SetTextMatrix(row, 1, FormatNumber(Temperature(SurfaceTemp()), "0.0"));

    switch (mLayout) {
    case GridLayout::InterfaceTemperatures:
        mGrid.SetTextMatrix(row, 1, "");
        mGrid.SetTextMatrix(row, 2, FormatNumber(Rounded(Temperature(SurfaceTemp())), "0.0"));
        break;
    case GridLayout::HeatFlowLimitation:
    case GridLayout::HeatLoss: {
        double shown = DisplayHeatFlow();
        if (Yearly()) shown *= mCalc.HoursPerYear;
        const float heatFlow = checked::Single(std::fabs(shown));
        mGrid.SetTextMatrix(row, 2, results::HeatFlowText(heatFlow, Yearly()));
        // The baseline is kept at full precision, not as the rounded text, and the efficiency of
        // later rows is measured against it.
        if (bare) {
            mBareHeatFlow = heatFlow;
        } else if (mLayout == GridLayout::HeatLoss) {
            mGrid.SetTextMatrix(row, 3, results::EfficiencyText(mBareHeatFlow, heatFlow));
        }
        break;
    }
    case GridLayout::CostOfEnergy: {
        const float cost = Rounded(Cost());
        mGrid.SetTextMatrix(row, 1, FormatNumber(cost, "0.00"));
        const float heatFlow = checked::Single(std::fabs(static_cast<double>(DisplayHeatFlow()) * mCalc.HoursPerYear));
        mGrid.SetTextMatrix(row, 2, results::HeatFlowText(heatFlow, true));
        if (bare) {
            mBareCost = cost;
        } else {
            // The row's cost is read back from its cell, so the savings follow from the figure
            // shown. A bare cost of 12.5 and a cell of 3.25 give 9.250.
            const float savings =
                checked::Single(static_cast<double>(mBareCost) - ParseNumber(mGrid.TextMatrix(row, 1)));
            mGrid.SetTextMatrix(row, 3, FormatNumber(Rounded(savings), "0.000"));
        }
        break;
    }
    case GridLayout::EmissionReduction: {
        // The fuel is used unchecked here because WriteHeadings raises an error when it is
        // missing, so the headings have to be written first.
        const auto& pollutants = mCalc.FuelType->Pollutants;
        const float q = mCalc.UnitHeatFlow;
        const float hours = mCalc.HoursPerYear;
        const float efficiency = mRun.Fuel.ConversionEfficiency;
        // The kilogram factor is applied to the heat flow instead of the result. Emission is
        // proportional to the flow, so apart from rounding the outcome is the same.
        const double factor =
            PerArea() ? kKilogramsPerSquareMeterPerPoundPerSquareFoot : kKilogramsPerMeterPerPoundPerFoot;
        for (int i = 1; i <= pollutants.Count(); ++i) {
            const float amount = pollutants.Item(i)->Amount;
            float pounds = 0.0f;
            // The three cases round at different points: English units and the bare SI row round
            // the emission, while insulated SI rows round the converted heat flow and leave the
            // emission to the cell format. Merging them could change the last digits shown.
            if (!mRun.SI) {
                pounds = std::fabs(Rounded(results::Emission(amount, q, hours, efficiency)));
            } else if (bare) {
                pounds = std::fabs(Rounded(results::Emission(amount, checked::Single(q * factor), hours, efficiency)));
            } else {
                pounds = std::fabs(results::Emission(amount, Rounded(checked::Single(q * factor)), hours, efficiency));
            }
            mGrid.SetTextMatrix(row, i, FormatNumber(pounds, "0.000"));
        }
        break;
    }
    case GridLayout::SurfaceTemperature:
        break;
    }
}

// Needs the bare solve to be the calculator's latest, and row 1 to exist as Reset leaves it.
void ResultsGrid::WriteHeadingsAndBareRow() {
    WriteHeadings();
    mGrid.SetTextMatrix(1, 0, mLayout == GridLayout::InterfaceTemperatures ? "Layer 0" : "Bare");
    WriteValues(1, true);
}

// Call after the solve of this row, since label and values both come from the calculator. A j
// above 0 means a varied thickness; with j = 0 the row holds the innermost k layers. The new row
// is appended, so its index is the last one.
void ResultsGrid::WriteTableRow(int k, int j) {
    mGrid.AddItem(j > 0 ? VariedRowLabel(j) : "Layer " + std::to_string(k));
    WriteValues(mGrid.Rows() - 1, false);
}

std::string ResultsGrid::VariedRowLabel(int j) const {
    return results::VariedRowLabel(mCalc, *mNominalThicknesses, mRun.SI, j);
}

// Takes no grid, so GoalRowLabel can produce the same text as the table row. The outermost layer
// supplies the thickness, and j is used only when there are no layers.
std::string results::VariedRowLabel(const CHeatLossCalculator& calc,
                                    const Collection<CNominalThickness>& nominalThicknesses, bool si, int j) {
    const auto& layers = calc.InsulationLayers;
    const auto nominal = [&](int32_t entry) {
        const CNominalThickness& thickness = *nominalThicknesses.Item(entry);
        return si ? FormatNumber(thickness.USMetric, "0.0") : InchThicknessText(thickness.US);
    };
    if (layers.Count() == 0) return nominal(j);
    const CInsulation& outer = *layers.Item(layers.Count());
    // An ID of -1 means the thickness matches no nominal entry, so the layer's own thickness is
    // formatted instead, converted from inches in SI.
    if (outer.NominalThicknessID != -1) return nominal(outer.NominalThicknessID);
    double thickness = si ? InchesToMillimeters(outer.Thickness) : outer.Thickness;
    // The label of a layer with this text in its name is larger than the thickness it is solved
    // with: 1.5 inches is labelled as 2.
    if (outer.Name.find("Duct Wrap") != std::string::npos) thickness /= 0.75;
    return si ? FormatNumber(thickness, "0.0") : InchThicknessText(thickness);
}

// Lists the interfaces of a single solve, in contrast to WriteTableRow, which adds one row per
// solve. It has to follow the solve with the layers in place: row 1 then takes the metal's outside
// temperature beneath them, and each layer adds a row with its own outside temperature and
// conductivity.
void ResultsGrid::WriteInterfaceRows() {
    mGrid.SetTextMatrix(1, 1, "");
    mGrid.SetTextMatrix(1, 2, FormatNumber(Rounded(Temperature(mCalc.BaseMetal->OutsideTemp)), "0.0"));
    const auto& layers = mCalc.InsulationLayers;
    for (int i = 1; i <= layers.Count(); ++i) {
        const CInsulation& layer = *layers.Item(i);
        mGrid.AddItem("Layer " + std::to_string(i));
        const int row = mGrid.Rows() - 1;
        mGrid.SetTextMatrix(row, 1,
                            FormatNumber(mRun.SI ? InchesToMillimeters(layer.Thickness) : layer.Thickness, "0.00"));
        mGrid.SetTextMatrix(row, 2, FormatNumber(Temperature(layer.OutsideTemp), "0"));
        mGrid.SetTextMatrix(row, 3,
                            FormatNumber(mRun.SI ? ConductivityToSI(layer.Conductivity) : layer.Conductivity, "0.000"));
    }
}

}  // namespace lagwell

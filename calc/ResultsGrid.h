#pragma once
// The results grid of one calculation: headings, the bare row and one row per
// solve, every value converted, rounded and formatted the way the results
// page shows it. Readers (goal search, audit record, reports) take the cells
// as text, so the texts here are the results.

#include <cstdint>
#include <memory>
#include <string>

#include "model/CHeatLossCalculator.h"
#include "model/CNominalThickness.h"
#include "model/Collection.h"

namespace lagwell {

namespace platform {
class Grid;
}

// What the grid shows, by page code and calculation type.
enum class GridLayout {
    InterfaceTemperatures,  // one row per layer of the one insulated case
    HeatFlowLimitation,     // surface temperature and heat flow per area
    HeatLoss,               // surface temperature, heat flow, efficiency
    CostOfEnergy,           // yearly cost, yearly heat flow, savings
    EmissionReduction,      // one column per pollutant of the fuel
    SurfaceTemperature,     // the cost and thickness report's page
};

GridLayout LayoutFor(int16_t pageCode, int32_t calculationType);

// The page's fuel values as shown, in the units shown.
struct FuelInputs {
    float HeatContent = 0.0f;
    float ConversionEfficiency = 0.0f;  // percent
    float Price = 0.0f;
    // A fuel whose heating value the page keeps in Btu in SI too.
    bool HeatContentInBtu = false;
    // The fuel list position, which chooses the fuel's SI units.
    int32_t Position = -1;
};

struct GridRun {
    int16_t PageCode = 0;
    int32_t CalculationType = 0;
    bool SI = false;
    FuelInputs Fuel;
};

// The cell formulas; q in Btu/hr per foot or per square foot.
namespace results {

// A heat flow or percentage cell: rounded to its significant step, then to
// two decimals ("0" for yearly values).
std::string HeatFlowText(float value, bool yearly);
// The share of the bare heat flow that the insulation saves; empty when the
// bare surface has no heat flow to compare with.
std::string EfficiencyText(float bareHeatFlow, float heatFlow);
// Yearly cost of the heat flow q' (English q, SI W/m or W/m²) over hours.
float EnergyCost(float heatFlow, float hours, const FuelInputs& fuel, float unitCostFactor, bool si);
// Pounds (kilograms in SI) a year of a pollutant of `amount` lb per 10⁶ Btu.
float Emission(float amount, float heatFlow, float hours, float conversionEfficiency);
// The label of varied row j: the nominal thickness of the outermost layer
// of the solve, as the user chose it.
std::string VariedRowLabel(const CHeatLossCalculator& calc, const Collection<CNominalThickness>& nominalThicknesses,
                           bool si, int j);

}  // namespace results

// Writes one run into the grid, in solve order. The calculator holds the
// inputs and the result of the solve that each call writes.
class ResultsGrid {
public:
    ResultsGrid(platform::Grid& grid, const CHeatLossCalculator& calc,
                std::shared_ptr<const Collection<CNominalThickness>> nominalThicknesses, GridRun run);

    // The grid back to its heading row and an empty, uncoloured bare row.
    static void Reset(platform::Grid& grid);

    // After the bare solve.
    void WriteHeadingsAndBareRow();
    // After each insulated solve of a table row: k counts the rows; a fixed
    // row (j = 0) holds the innermost k layers, varied row j the layers with
    // the varied one at nominal thickness entry j.
    void WriteTableRow(int k, int j);
    // After the one insulated solve of Interface Temperatures.
    void WriteInterfaceRows();

    GridLayout Layout() const { return mLayout; }

private:
    bool PerArea() const;
    bool Yearly() const;
    // Heat flow of the last solve as the grid counts it: per foot, or per
    // square foot, in English units.
    float HeatFlow() const;
    // The same in the units shown.
    float DisplayHeatFlow() const;
    float SurfaceTemp() const;
    float Temperature(float fahrenheit) const;
    float Cost() const;
    void WriteHeadings();
    void WriteValues(int row, bool bare);
    std::string VariedRowLabel(int j) const;

    platform::Grid& mGrid;
    const CHeatLossCalculator& mCalc;
    std::shared_ptr<const Collection<CNominalThickness>> mNominalThicknesses;
    GridRun mRun;
    GridLayout mLayout;
    int32_t mGeometry = 0;
    // The bare heat flow as shown, before rounding, and the bare cost rounded.
    float mBareHeatFlow = 0.0f;
    float mBareCost = 0.0f;
};

}  // namespace lagwell

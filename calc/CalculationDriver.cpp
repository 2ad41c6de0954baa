/*
 * Takes a calculation from input values to a filled results page. RunCalculation, with the page's
 * fields, and RunQuietly, with values handed in, meet in Run, which checks the inputs, passes them
 * to Calculate and turns an exception into a false return. Calculate sets up the application's one
 * calculator and gives SolveTable a callback that writes the grid as each solve finishes; the goal
 * mark and the summary follow once the rows are there. Attach must come first, because the
 * application and the pages are reached through its context.
 */
#include "calc/CalculationDriver.h"

#include <exception>
#include <optional>
#include <utility>

#include "app/CApplication.h"
#include "calc/CalculationRun.h"
#include "calc/InputChecks.h"
#include "calc/ResultsGrid.h"
#include "calc/ResultsSummary.h"
#include "model/EngineError.h"
#include "platform/Services.h"

namespace lagwell {

namespace {

bool Calculates(int16_t category) { return category == 0 || category == 1; }

}  // namespace

void CalculationDriver::Attach(CalculationContext context) { mContext = std::move(context); }

int16_t CalculationDriver::PageCode() const {
    // Category 1 with menu item 0 gives 10. The sum is computed as int, hence the cast back.
    return static_cast<int16_t>(mContext.CurrentCategory() * 10 + mContext.CurrentMenuItem());
}

void CalculationDriver::cmdShowReport_Click() {
    try {
        mContext.EnableBack();
        if (mContext.InputPage().InsulationThicknessCalculationType.Position == posInsulationThicknessTable &&
            mContext.CurrentCategory() == 0) {
            if (mContext.CreateThicknessTable) mContext.CreateThicknessTable();
            return;
        }
        RunCalculation();
    } catch (const std::exception&) {}  // RunCalculation shows its own failures
}

bool CalculationDriver::RunCalculation(Feedback feedback) { return Run(nullptr, feedback, true); }

bool CalculationDriver::RunQuietly(const InsulationPageValue& input) { return Run(&input, Feedback::Quiet, false); }

bool CalculationDriver::Run(const InsulationPageValue* given, Feedback feedback, bool show) {
    std::string failure;
    try {
        if (!Calculates(mContext.CurrentCategory())) {
            if (show) ShowResults();
            return true;
        }
        const InsulationPageValue input = given ? *given : mContext.InputPage();
        // The namespace has to be spelled out, since the member of the same name would hide the
        // free function. A fault returns before Calculate, so the rows of the previous run stay in
        // the grid.
        const std::string fault = lagwell::ValidateInputs(input, PageCode(), Application());
        if (!fault.empty()) {
            if (feedback == Feedback::Messages) platform::MsgBox(fault);
            return false;
        }
        Calculate(input, show);
        return true;
    } catch (const EngineError& e) {
        failure = e.Text();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Rows of a run that failed would read as results.
    try {
        ResultsGrid::Reset(Results());
    } catch (const std::exception&) {}  // the run's own failure is the message shown
    if (feedback == Feedback::Messages) platform::MsgBox(kFailureMessage + failure);
    return false;
}

std::string CalculationDriver::ValidateInputs() const {
    // The same category test as in Run: where nothing is calculated, no input can be at fault.
    if (!Calculates(mContext.CurrentCategory())) return {};
    return lagwell::ValidateInputs(mContext.InputPage(), PageCode(), Application());
}

void CalculationDriver::Calculate(const InsulationPageValue& input, bool show) {
    CApplication& app = Application();
    CHeatLossCalculator& calc = *app.HeatLossCalculator;
    const int16_t pageCode = PageCode();
    const bool si = app.SI;
    platform::Grid& grid = Results();

    ResultsGrid::Reset(grid);
    const FuelInputs fuel = SetUpCalculator(app, input, pageCode);

    // Filled by the first callback, which SolveTable makes with k = 0 for the bare surface; the
    // later calls rely on it being there.
    std::optional<ResultsGrid> results;
    const auto write = [&](int k, int j) {
        if (k == 0) {
            results.emplace(grid, calc, app.NominalThicknesses, GridRun{pageCode, calc.CalculationType, si, fuel});
            results->WriteHeadingsAndBareRow();
        } else if (calc.CalculationType == ctInterfaceTemperatures) {
            results->WriteInterfaceRows();
        } else {
            // Here j is 0 for a fixed layer's row and otherwise the number of the nominal
            // thickness: with two fixed layers, k = 3 comes with j = 1.
            results->WriteTableRow(k, j);
        }
    };
    // Rows must be written inside the callback, because the next pass clears the calculator's
    // layers and solves again.
    const TableRows table = SolveTable(app, input.Layers, write);

    GoalSummary goal;
    if (pageCode == 0) MarkGoalRow(grid, GoalInputsOf(calc, si), goal);

    SummaryInputs in;
    in.PageCode = pageCode;
    in.SI = si;
    in.FixedRows = table.Fixed;
    in.ItemDescription = input.ItemDescription;
    in.SystemUnits = input.SystemUnits.Text;
    in.HeatContent = input.HeatContent;
    in.HeatContentUnit = input.HeatContentUnit;
    in.FuelCost = input.FuelCost;
    in.FuelCostUnit = input.FuelCostUnit;
    in.ConversionEfficiency = input.ConversionEfficiency;
    in.HoursPerYear = input.HoursPerYear;
    in.AuditPathChosen = !app.AuditPath.empty();
    // The fuel pages have no goal; the other yearly pages, whose humidity
    // inputs are hidden, name none.
    const bool fuelPage = pageCode == 2 || pageCode == 10;
    WriteResultsSummary(mPage, calc, in, fuelPage ? nullptr : &goal);
    if (show) ShowResults();
}

void CalculationDriver::ShowResults() {
    // The thickness table leaves the input page in front. In a category other than 0 the first
    // test fails, so a calculation type left from an earlier run does not matter.
    const bool tableOnInputPage = mContext.CurrentCategory() == 0 &&
                                  Application().HeatLossCalculator->CalculationType == ctInsulationThicknessTable;
    if (!tableOnInputPage) mContext.ShowPage(kResultsPage);
}

}  // namespace lagwell

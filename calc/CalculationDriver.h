#pragma once
// The calculation run: takes the insulation thickness page's value,
// configures and solves the application's heat-flow calculator for the bare
// surface and for every table row, and fills the results page.
//
// A run either fills the results page completely or leaves it alone: the
// inputs are checked first (one message names the first field at fault), and
// an engine failure part way shows its number and description and leaves no
// partial rows behind.

#include <cstdint>
#include <functional>
#include <string>

#include "app/InsulationPageValue.h"

namespace lagwell {

class CApplication;
class ResultsPage;

namespace platform {
class Grid;
}

// What a run reaches of the main window.
struct CalculationContext {
    std::function<CApplication&()> Application;
    std::function<int16_t()> CurrentCategory;
    std::function<int16_t()> CurrentMenuItem;
    // The insulation thickness page's fields as shown, read at each run.
    std::function<InsulationPageValue()> InputPage;
    std::function<void(int16_t page)> ShowPage;
    // Enables the Back button of the calculation pages (element 6).
    std::function<void()> EnableBack;
    // Starts the insulation thickness table report. Until there is one,
    // Calculate with that calculation type does nothing.
    std::function<void()> CreateThicknessTable;
};

class CalculationDriver {
public:
    static constexpr int16_t kResultsPage = 500;
    static constexpr const char* kFailureMessage = "An error occurred during the calculation.  ";

    enum class Feedback {
        Messages,  // a fault in the inputs or the run shows its message
        Quiet,     // the caller has checked the inputs and reports itself
    };

    // `results` is the page's grid pointer, which the page sets once it has
    // made its controls, after this member.
    CalculationDriver(ResultsPage& page, platform::Grid* const& results) : mPage(page), mResults(results) {}
    CalculationDriver(const CalculationDriver&) = delete;
    CalculationDriver& operator=(const CalculationDriver&) = delete;

    void Attach(CalculationContext context);

    void cmdShowReport_Click();
    // Returns whether the results are complete (also when the category has
    // nothing to calculate and only the results page is shown).
    bool RunCalculation(Feedback feedback = Feedback::Messages);

    // The message that names the first input the current page and calculation
    // type need and do not have; empty when the run can go ahead. The
    // thickness table report checks once with this and runs quietly.
    std::string ValidateInputs() const;

    // A quiet run of `input` in place of the page's fields, which leaves the
    // page in front where it is: the thickness table's runs of the values it
    // calculates, with the input page untouched.
    bool RunQuietly(const InsulationPageValue& input);

    // 10 x the current category + the current menu item.
    int16_t PageCode() const;

private:
    CApplication& Application() const { return mContext.Application(); }
    platform::Grid& Results() const { return *mResults; }
    // The page's own fields when `input` is null.
    bool Run(const InsulationPageValue* input, Feedback feedback, bool show);
    void Calculate(const InsulationPageValue& input, bool show);
    void ShowResults();

    ResultsPage& mPage;
    platform::Grid* const& mResults;
    CalculationContext mContext;
};

}  // namespace lagwell

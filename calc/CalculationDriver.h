#pragma once
// The calculation run: reads the insulation thickness page, configures and
// solves the application's heat-flow calculator for the bare surface and for
// every table row, and fills the results page.
//
// A run either fills the results page completely or leaves it alone: the
// inputs are checked first (one message names the first field at fault), and
// an engine failure part way shows its number and description and leaves no
// partial rows behind.

#include <cstdint>
#include <functional>
#include <string>

namespace lagwell {

class CApplication;
class ResultsPage;

namespace platform {
class Button;
class ComboBox;
class Grid;
class Label;
class TextBox;
}  // namespace platform

// The input page's controls that a run reads; frmMain fills it.
struct CalculationInputs {
    platform::ComboBox* cboInsulationThicknessCalculationType = nullptr;
    platform::ComboBox* cboSurfaceGeometries = nullptr;
    platform::ComboBox* cboSystemUnits = nullptr;
    platform::ComboBox* cboPipeSize = nullptr;
    platform::ComboBox* cboFuelType = nullptr;
    platform::ComboBox* cboBaseMetals = nullptr;
    platform::ComboBox* cboJacketMaterials = nullptr;
    platform::TextBox* txtProcessTemp = nullptr;
    platform::TextBox* txtAmbientTemp = nullptr;
    platform::TextBox* txtWindSpeed = nullptr;
    platform::TextBox* txtMaxSurfaceTemp = nullptr;
    platform::TextBox* txtHeatFlowLimit = nullptr;
    platform::TextBox* txtHoursPerYear = nullptr;
    platform::TextBox* txtDuctWidth = nullptr;
    platform::TextBox* txtDuctDepth = nullptr;
    platform::TextBox* txtItemDescription = nullptr;
    platform::TextBox* txtRelativeHumidity = nullptr;
    platform::TextBox* txtDewPoint = nullptr;
    platform::TextBox* txtHeatContent = nullptr;
    platform::TextBox* txtFuelCost = nullptr;
    platform::TextBox* txtConversionEfficiency = nullptr;
    // Unit captions beside the fuel boxes (element 1 of each array).
    platform::Label* lblHeatContentUnit = nullptr;
    platform::Label* lblFuelCostUnit = nullptr;
    platform::Grid* flxInsulationLayers = nullptr;
};

// What a run reaches of the main window.
struct CalculationContext {
    std::function<CApplication&()> Application;
    std::function<int16_t()> CurrentCategory;
    std::function<int16_t()> CurrentMenuItem;
    std::function<void(int16_t page)> ShowPage;
    // Back button of the calculation pages (element 6).
    platform::Button* cmdBack = nullptr;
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

    explicit CalculationDriver(ResultsPage& page) : mPage(page) {}
    CalculationDriver(const CalculationDriver&) = delete;
    CalculationDriver& operator=(const CalculationDriver&) = delete;

    void Attach(CalculationInputs inputs, CalculationContext context);

    void cmdShowReport_Click();
    // Returns whether the results are complete (also when the category has
    // nothing to calculate and only the results page is shown).
    bool RunCalculation(Feedback feedback = Feedback::Messages);

    // The message that names the first input the current page and calculation
    // type need and do not have; empty when the run can go ahead. The
    // thickness table report checks once with this and runs quietly.
    std::string ValidateInputs() const;

private:
    struct Run;

    CApplication& Application() const { return mContext.Application(); }
    int16_t PageCode() const;
    int32_t CalculationType() const;
    void Calculate();
    void ReadConditions(Run& run) const;
    void WriteBackFuel(Run& run) const;
    void ReadGeometry(Run& run) const;
    void BuildLayers(Run& run, int k, int j) const;
    void Summarize(const Run& run);
    void ShowResults();

    ResultsPage& mPage;
    CalculationInputs mIn;
    CalculationContext mContext;
};

}  // namespace lagwell

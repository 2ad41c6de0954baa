#pragma once
// The last stage of a calculation: the goal row of the results grid, and the
// summary around the grid (title, goal or fuel summary, input echo, layer
// summary, audit controls). The thickness table report finds the goal row by
// its colour and reads these labels after each run.

#include <QColor>

#include <cstdint>
#include <string>

#include "model/CHeatLossCalculator.h"

namespace lagwell {

class ResultsPage;

namespace platform {
class Grid;
}

inline const QColor kGoalRowColor{224, 224, 224};

inline constexpr const char* kCondensationControlCaption = "Condensation Control Thickness:";
inline constexpr const char* kNoGoal = "N/A";

// The goal caption and value of the summary.
struct GoalSummary {
    std::string Caption = kCondensationControlCaption;
    std::string Value = kNoGoal;
};

struct GoalInputs {
    int32_t CalculationType = 0;
    bool SI = false;
    // °F, Btu/hr ft².
    float AmbientTemp = 0.0f;
    float ProcessTemp = 0.0f;
    float DewPointTemp = 0.0f;
    float MaxSurfaceTemp = 0.0f;
    float HeatFlowLimit = 0.0f;
};

GoalInputs GoalInputsOf(const CHeatLossCalculator& calc, bool si);

// Whether a row whose surface temperature reads T (°F, as the grid shows it)
// meets a goal judged on the surface temperature: Personnel Protection and
// the Insulation Thickness Table at most the maximum, Condensation Control
// more than 0.75 above the dew point. False for every other type.
bool MeetsTemperatureGoal(const GoalInputs& goal, float T);

// Paints the first row that meets the calculation type's goal, judged on the
// temperatures and heat flows as the grid shows them, and names the goal
// thickness. Returns the goal row, or -1 when no row meets the goal.
int MarkGoalRow(platform::Grid& grid, const GoalInputs& goal, GoalSummary& summary);

// What the summary echoes of the input page, as the page shows it.
struct SummaryInputs {
    int16_t PageCode = 0;
    bool SI = false;
    // Layers that a table row holds at a fixed thickness (all for Interface
    // Temperatures); the others read "Varied".
    int32_t FixedRows = 0;
    std::string ItemDescription;
    std::string SystemUnits;
    std::string HeatContent;
    std::string HeatContentUnit;
    std::string FuelCost;
    std::string FuelCostUnit;
    std::string ConversionEfficiency;
    std::string HoursPerYear;
    bool AuditPathChosen = false;
};

// Rewrites the summary labels and the audit controls' enabled states.
// `goal` names the goal thickness on the pages that have one.
void WriteResultsSummary(ResultsPage& page, const CHeatLossCalculator& calc, const SummaryInputs& inputs,
                         const GoalSummary* goal);

}  // namespace lagwell

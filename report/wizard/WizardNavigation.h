#pragma once
// The report wizard's page order as a pure state machine: what Next and Back
// do from a page, given the choices that steer them. The wizard applies a
// step to its widgets; nothing here knows a widget.

#include <array>
#include <cstdint>
#include <string>

namespace lagwell::wizard {

constexpr int kSurfaces = 29;
// The cost page's cursor before the first chosen surface.
constexpr int32_t kBeforeSelection = -1;

struct Choices {
    bool Cold = false;                      // optCold
    bool SelectSurfaces = false;            // optReportSelectSurfaces
    bool Estimate = false;                  // optFEA
    bool RequiredFieldsFilled = true;       // project number and date
    std::array<bool, kSurfaces> Checked{};  // chkSurface(s - 1)
};

struct Step {
    // Refused: the message to show; the page and cursor stay as they were.
    std::string Message;
    int Page = 0;  // the page to show
    int32_t Cursor = 0;
    // Surface to show on the cost page (0: none). Its number and size are
    // always shown; its cost rows only when FillRows.
    int32_t ShowSurface = 0;
    bool FillRows = false;
    // The cost page's Next button: -1 leave as it is, 0 disable, 1 enable.
    int CostNext = -1;
    // Run the cost estimate before the step is shown.
    bool RunEstimate = false;
};

// Next from page 11 to 18 with the cost page's cursor.
Step Next(int page, int32_t cursor, const Choices& choices);
// Back from page 12 to 18 (page 11 has no Back).
Step Back(int page, int32_t cursor, const Choices& choices);

}  // namespace lagwell::wizard

/*
 * Works out what pressing Next or Back does from a wizard page and returns it as a Step, without
 * changing anything itself. Both functions settle the surface cursor first and the page number
 * second, since staying on the cost page depends on whether another surface was found. The caller
 * has to keep the returned cursor and pass it in again, because no state lives here.
 */
#include "report/wizard/WizardNavigation.h"

namespace lagwell::wizard {

namespace {

// Page 14 has no name because neither function treats it specially: 13 + 1 leads to it and 14 + 1
// leaves it.
constexpr int kJobInformation = 11;
constexpr int kFuelInformation = 12;
constexpr int kEconomicInformation = 13;
constexpr int kInsulationSystem = 15;
constexpr int kCostAndThickness = 16;
constexpr int kChillerInformation = 17;
constexpr int kSelectSurfaces = 18;

constexpr const char* kRequiredFields = "The Project Number and Date are required fields.";
constexpr const char* kNoSurface = "At least one surface must be selected.";

bool Checked(const Choices& choices, int index) {
    return index >= 0 && index < kSurfaces && choices.Checked[static_cast<size_t>(index)];
}

}  // namespace

Step Next(int page, int32_t cursor, const Choices& choices) {
    Step step;
    step.Cursor = cursor;
    if (page == kJobInformation && !choices.RequiredFieldsFilled) {
        step.Message = kRequiredFields;
        return step;
    }
    if (page == kSelectSurfaces) {
        bool any = false;
        for (bool c : choices.Checked) any = any || c;
        if (!any) {
            step.Message = kNoSurface;
            return step;
        }
    }

    // The estimate flag is set here whether or not the surface page comes next.
    if (page == kInsulationSystem) {
        step.RunEstimate = choices.Estimate;
        if (choices.SelectSurfaces) {
            step.Cursor = kBeforeSelection;
        } else {
            step.Cursor = 1;
            step.ShowSurface = 1;
            step.FillRows = true;
            // Arriving from here the first surface is never the last one.
            step.CostNext = 1;
        }
    }

    if (page == kCostAndThickness || page == kSelectSurfaces) {
        bool found = false;
        if (choices.SelectSurfaces) {
            if (step.Cursor == kBeforeSelection) step.Cursor = 0;
            // The cursor is the shown surface counted from 1, so as an index from 0 it already
            // points at the one after. With cursor 3 the search starts at index 3, surface 4.
            for (int c = step.Cursor; c < kSurfaces; ++c) {
                if (Checked(choices, c)) {
                    step.Cursor = c + 1;
                    found = true;
                    break;
                }
            }
        } else if (step.Cursor < kSurfaces) {
            step.Cursor += 1;
            found = true;
        }
        step.ShowSurface = step.Cursor;
        step.FillRows = found;
        // With only surface 5 chosen, the first Next shows it with the button on; another finds
        // nothing, keeps cursor 5 and turns the button off.
        step.CostNext = step.Cursor == kSurfaces || !found ? 0 : 1;
    }

    if (page == kCostAndThickness || page == kSelectSurfaces) {
        step.Page = kCostAndThickness;
    } else if (page == kFuelInformation && choices.Cold) {
        step.Page = kChillerInformation;
    } else if (page == kInsulationSystem && choices.SelectSurfaces) {
        step.Page = kSelectSurfaces;
    } else if (page == kChillerInformation && choices.Cold) {
        step.Page = kEconomicInformation;
    } else {
        step.Page = page + 1;
    }
    return step;
}

Step Back(int page, int32_t cursor, const Choices& choices) {
    Step step;
    step.Cursor = cursor;
    bool previous = false;
    if (page == kCostAndThickness && cursor > 1) {
        if (choices.SelectSurfaces) {
            // The shown surface has index cursor - 1, so the one before it is cursor - 2: from
            // cursor 5 the search starts at index 3, surface 4.
            for (int c = cursor - 2; c >= 0; --c) {
                if (Checked(choices, c)) {
                    step.Cursor = c + 1;
                    previous = true;
                    break;
                }
            }
        } else {
            step.Cursor = cursor - 1;
            previous = true;
        }
        if (previous) {
            step.ShowSurface = step.Cursor;
            step.FillRows = true;
            step.CostNext = 1;
        }
    } else if (page == kCostAndThickness && cursor == 1) {
        step.Cursor = 0;
    }

    if (page == kEconomicInformation && choices.Cold) {
        step.Page = kChillerInformation;
    } else if (page == kCostAndThickness && previous) {
        step.Page = kCostAndThickness;
    } else if (page == kCostAndThickness && choices.SelectSurfaces) {
        step.Page = kSelectSurfaces;
        // Resets the cursor so that the next search from the surface page begins at index 0 again.
        step.Cursor = kBeforeSelection;
    } else if (page == kChillerInformation) {
        step.Page = kFuelInformation;
    } else if (page == kSelectSurfaces) {
        step.Page = kInsulationSystem;
    } else {
        step.Page = page - 1;
    }
    return step;
}

}  // namespace lagwell::wizard

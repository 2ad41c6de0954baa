#pragma once
// The input checks of a calculation run: the first field of the insulation
// thickness page that the page code and the calculation type need and that
// does not hold what they need.

#include <cstdint>
#include <string>

#include "app/InsulationPageValue.h"

namespace lagwell {

class CApplication;

// The message that names the first input at fault, in the order the page
// shows its fields; empty when a run on page code `pageCode` can go ahead.
// Page codes 0 (insulation thickness), 1, 2 and 10 are those that run.
std::string ValidateInputs(const InsulationPageValue& page, int16_t pageCode, const CApplication& app);

}  // namespace lagwell

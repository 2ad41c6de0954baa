#pragma once
// Values that a box shows in the other unit system than the one they were
// entered in. The box shows them rounded by its pattern; the calculation, the
// report and the job file read them through these texts, so a unit switch
// never changes the value itself.

#include <cstdint>
#include <string>

#include "model/Quantities.h"

namespace lagwell {

// The text a reader takes from a box that shows `shown` in place of
// `entered`, typed in the other system (SI when enteredSI): the converted
// value with digits enough that the reader's own conversion to English units
// gives what the entry gives. An entry that is no number reads as the text
// shown.
std::string KeptValueText(const std::string& shown, const std::string& entered, bool enteredSI,
                          const units::Quantity& quantity, int32_t fuel = -1);

// The shortest text that reads back to the same single.
std::string ShortestText(float value);

}  // namespace lagwell

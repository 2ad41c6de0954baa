#pragma once
// The value behind a box or a grid cell for its readers: the text shown, or,
// while the control keeps an entry typed in the other unit system, the
// entry's value in the units shown, unrounded.

#include <string>

#include "model/KeptValue.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

namespace lagwell::platform {

inline std::string ValueText(const TextBox& box, const UnitConversion& units) {
    const auto& kept = box.Kept();
    return kept ? KeptValueText(box.Text(), kept->Text, kept->SI, units) : box.Text();
}

inline std::string ValueText(const Grid& grid, int row, int col, const UnitConversion& units) {
    const auto kept = grid.KeptCell(row, col);
    const std::string shown = grid.TextMatrix(row, col);
    return kept ? KeptValueText(shown, kept->Text, kept->SI, units) : shown;
}

}  // namespace lagwell::platform

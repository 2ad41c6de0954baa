#pragma once
// The value behind a box or a grid cell for its readers, and the unit switch
// of one box: the text shown, or, while the control keeps an entry typed in
// the other unit system, the entry's value in the units shown, unrounded.

#include <cstdint>
#include <functional>
#include <string>

#include "model/KeptValue.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

namespace lagwell::platform {

inline std::string ValueText(const TextBox& box, const units::Quantity& quantity, int32_t fuel = -1) {
    const auto& kept = box.Kept();
    return kept ? KeptValueText(box.Text(), kept->Text, kept->SI, quantity, fuel) : box.Text();
}

inline std::string ValueText(const Grid& grid, int row, int col, const units::Quantity& quantity) {
    const auto kept = grid.KeptCell(row, col);
    const std::string shown = grid.TextMatrix(row, col);
    return kept ? KeptValueText(shown, kept->Text, kept->SI, quantity) : shown;
}

// One box of a switch into si's system. A box that keeps an entry of that
// system gets the entry back exactly; any other box (unless only the kept
// entries are restored) shows its text converted and keeps the text. With
// write false nothing is written; a converter's failure passes to the caller.
inline void SwitchBox(TextBox& box, bool si, bool write, bool keptOnly,
                      const std::function<std::string(const std::string&)>& convert) {
    if (const auto& kept = box.Kept()) {
        if (kept->SI == si && write) box.SetText(kept->Text);
        return;
    }
    if (keptOnly) return;
    const std::string text = box.Text();
    const std::string shown = convert(text);
    if (write) box.ShowInPlaceOf(shown, {text, !si});
}

}  // namespace lagwell::platform

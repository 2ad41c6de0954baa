#pragma once
// The sentences that refuse an entry: each names the field and what it must
// hold, so the input page, the wizard and the library dialogs word their
// refusals alike.

#include <string>

namespace lagwell::messages {

inline std::string NumberWanted(const std::string& field) { return "Please enter a number for " + field + "."; }
inline std::string PositiveWanted(const std::string& field) {
    return "Please enter a number greater than 0 for " + field + ".";
}
inline std::string ChoiceWanted(const std::string& field) { return "Please select " + field + "."; }
inline std::string AtLeastWanted(const std::string& field, const std::string& least) {
    return "Please enter a number of " + least + " or more for " + field + ".";
}
inline std::string AtMostWanted(const std::string& field, const std::string& most) {
    return "Please enter a number of " + most + " or less for " + field + ".";
}
inline std::string RangeWanted(const std::string& field, const std::string& least, const std::string& most) {
    return "Please enter a number from " + least + " to " + most + " for " + field + ".";
}

// A row of the layer grid whose material the library does not hold; `row`
// as LayerName gives it.
inline std::string MaterialNotInLibrary(const std::string& row, const std::string& material) {
    if (material.empty()) return "Please select a material for " + row + ".";
    return "The material of " + row + ", \"" + material +
           "\", is not in the library.  Please choose one from the list.";
}

// Absolute zero in °F, the floor of every temperature the library keeps.
inline constexpr double kAbsoluteZeroF = -459.67;
inline constexpr const char* kAbsoluteZeroFText = "-459.67";

}  // namespace lagwell::messages

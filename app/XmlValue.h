#pragma once
// Attribute value kinds of the program's XML files, both ways. Numbers go
// through the program's number texts, so no locale is involved.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lagwell {

// A value rounded to a 32-bit whole number, halves to the even neighbour;
// nothing out of range.
std::optional<int32_t> RoundToWhole(double value);
// A number rounded to a 32-bit whole number, halves to the even neighbour;
// nothing when the text is not a number or out of range.
std::optional<int32_t> XmlWhole(std::string_view text);
// A single-precision number; nothing when the text is not a number or too
// large for a single.
std::optional<float> XmlNumber(std::string_view text);
// "True"/"False" in any letter case, or a number (0 false, else true).
std::optional<bool> XmlBoolean(std::string_view text);
// True exactly for "True"; never fails.
bool XmlTrueOnly(std::string_view text);

std::string XmlWholeText(int32_t value);
// A text from which XmlNumber gets back exactly the same single.
std::string XmlNumberText(float value);
std::string XmlBooleanText(bool value);

}  // namespace lagwell

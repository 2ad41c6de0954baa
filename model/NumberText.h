#pragma once
// The number texts of the whole program: every value a window shows or a file
// stores goes through these, never through printf or the locale.

#include <string>
#include <string_view>

namespace lagwell {

// Default text of a single-precision value: shortest decimal with at most
// seven significant digits, no trailing zeros, exponent form from 1E+07 up
// (3.844E+07).
std::string NumberText(float value);

// Text of a value by a fixed pattern: "0", "0.0", "0.00", "0.000",
// right-aligned patterns such as "#####0.0", and "scientific" (1.23E+05).
std::string FormatNumber(double value, std::string_view pattern);

// Whether a typed text reads as a number: optional blanks around, optional
// sign, digits with an optional decimal point, optional exponent.
bool IsNumber(std::string_view text);

// The value of a typed text, or false when it is not a number.
bool TryParseNumber(std::string_view text, double& value);

// The value of a typed text; 0 when it is not a number.
double ParseNumber(std::string_view text);

}  // namespace lagwell

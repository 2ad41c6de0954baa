#pragma once
// The number texts of the whole program: every value a window shows or a file
// stores goes through these, never through printf or the locale.

#include <string>
#include <string_view>

namespace lagwell {

// Default text of a single-precision value: shortest decimal with at most
// seven significant digits, no trailing zeros, exponent form from 1E+07 up
// (3.844E+07) and below 1E-04 (1E-05). Always '.' as decimal point.
std::string NumberText(float value);

// Text of a value by a fixed pattern: "0", "0.0", "0.00", "0.000",
// the report patterns such as "#####0.0" (the '#' positions add nothing, so
// it reads as "0.0"; right-aligning is the report's padding), "#,###" (whole
// number with thousands separators, empty below 0.5), and "scientific"
// (1.23E+05). Halves round away from zero on the value's exact decimal
// expansion; a value that rounds to zero has no minus sign. A pattern of
// other characters, NaN and infinity raise EngineError (here and in
// NumberText).
std::string FormatNumber(double value, std::string_view pattern);

// A thickness in inches as the library writes its nominal sizes: at least one
// decimal and at most three (0.375, 0.75, 1.0), so 3/8 in never reads 0.4.
std::string InchThicknessText(double inches);

// A price with the digits it has, and at least cents: 0.081 stays 0.081,
// 5 is 5.00.
std::string PriceText(float price);

// Whether a typed text reads as a number: optional blanks (spaces, tabs)
// around, optional sign, digits with an optional decimal point ("5.", ".5"),
// optional exponent. Integer digits may be grouped by threes with ','
// ("38,440", as "#,###" writes them; "1,5" is no number). A value beyond the
// double range is no number; one too small for it reads as 0.
bool IsNumber(std::string_view text);

// Whether a typed text is a number that single precision holds: "1e39" is
// a number, but none that a single-precision field can take.
bool IsSingleNumber(std::string_view text);

// The value of a typed text, or false when it is not a number.
bool TryParseNumber(std::string_view text, double& value);

// The value of a typed text; 0 when it is not a number.
double ParseNumber(std::string_view text);

}  // namespace lagwell

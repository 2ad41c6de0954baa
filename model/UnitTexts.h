#pragma once
// The texts of a unit switch: how a box's text is read and written again in
// the other system. The input page's switch and the report wizard's share
// these, so their boxes follow one rule.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "model/Quantities.h"

namespace lagwell::units {

// A box whose text stops the switch, named as its page names it.
struct Refusal : std::exception {
    explicit Refusal(std::string field) : Field(std::move(field)) {}
    std::string Field;
};

// A text that should be a number and is not.
struct NotANumber : std::exception {};

bool IsBlank(const std::string& text);

// A field read as a plain number. An empty one has nothing to convert and
// gives nothing; any other text that is not a number throws NotANumber.
std::optional<double> PlainNumber(const std::string& text);

using Converter = std::function<std::string(const std::string&)>;

// Lenient: a text that is not a number, or a number beyond the single range,
// converts to 0 (not to the quantity's image of 0) and shows as 0.
Converter Through(const Quantity& quantity, bool si, int32_t fuel = -1);

// Strict: a blank text stays, a text that is not a number throws, and a
// number goes through convert as a single-precision value.
Converter PlainSingle(std::function<std::string(float)> convert);

}  // namespace lagwell::units

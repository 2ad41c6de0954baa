/*
 * Builds the functions that rewrite a box's text when the unit system changes, one lenient and one
 * strict, both reading through TryParseNumber.
 */
#include "model/UnitTexts.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "model/EngineError.h"
#include "model/NumberText.h"

namespace lagwell::units {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

std::optional<double> PlainNumber(const std::string& text) {
    if (IsBlank(text)) return std::nullopt;
    double value = 0.0;
    if (!TryParseNumber(text, value)) throw NotANumber{};
    return value;
}

Converter Through(const Quantity& quantity, bool si, int32_t fuel) {
    // The quantity is captured by reference and must outlive the converter, as the namespace
    // constants do.
    return [&quantity, si, fuel](const std::string& text) {
        double value = 0.0;
        const bool number = TryParseNumber(text, value) && std::fabs(value) <= static_cast<double>(FLT_MAX);
        // With Temperature, "abc" becomes "0.0" in °C, not "-17.8", because the fallback skips the
        // conversion.
        return quantity.Text(si, number ? quantity.Switched(si, value, fuel) : 0.0);
    };
}

Converter PlainSingle(std::function<std::string(float)> convert) {
    return [convert = std::move(convert)](const std::string& text) {
        const std::optional<double> value = PlainNumber(text);
        return value ? convert(checked::Single(*value)) : text;
    };
}

}  // namespace lagwell::units

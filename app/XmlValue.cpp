#include "app/XmlValue.h"

#include <charconv>
#include <cmath>

#include "model/NumberText.h"

namespace lagwell {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Half an ulp above FLT_MAX: anything below it still rounds to a finite single.
constexpr double kSingleLimit = 0x1.ffffffp+127;

}  // namespace

std::optional<int32_t> RoundToWhole(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole < -2147483648.0 || whole > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(whole);
}

std::optional<int32_t> XmlWhole(std::string_view text) {
    double value = 0.0;
    if (!TryParseNumber(text, value)) return std::nullopt;
    return RoundToWhole(value);
}

std::optional<float> XmlNumber(std::string_view text) {
    double value = 0.0;
    if (!TryParseNumber(text, value) || !(std::fabs(value) < kSingleLimit)) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<bool> XmlBoolean(std::string_view text) {
    if (EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "False")) return false;
    double value = 0.0;
    if (!TryParseNumber(text, value)) return std::nullopt;
    return value != 0.0;
}

bool XmlTrueOnly(std::string_view text) { return text == "True"; }

std::string XmlWholeText(int32_t value) { return std::to_string(value); }

std::string XmlNumberText(float value) {
    // A file must never hold a text that fails the next load.
    if (!std::isfinite(value)) return "0";
    std::string text = NumberText(value);
    if (XmlNumber(text) == value) return text;
    // The default text keeps seven digits, which does not identify every
    // single; more digits do, without changing the texts that already read back.
    for (int digits = 8; digits <= 17; ++digits) {
        char buffer[40];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
        text.assign(buffer, r.ptr);
        for (char& c : text) {
            if (c == 'e') c = 'E';
        }
        if (XmlNumber(text) == value) return text;
    }
    return text;
}

std::string XmlBooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace lagwell

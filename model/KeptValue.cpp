/*
 * Finds the text that stands for a value typed in one unit system while its box shows the other.
 * An SI entry is converted once to English; an English entry needs an SI text that converts back
 * to the identical float, so candidates are tested through the quantity's own ToEnglish.
 */
#include "model/KeptValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "model/EngineError.h"
#include "model/NumberText.h"

namespace lagwell {

std::string ShortestText(float value) {
    char buf[32];
    // to_chars writes no terminator, so r.ptr marks the end of the text.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

namespace {

std::string Digits(float value, int significant) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", significant, static_cast<double>(value));
    return buf;
}

}  // namespace

std::string KeptValueText(const std::string& shown, const std::string& entered, bool enteredSI,
                          const units::Quantity& quantity, int32_t fuel) {
    // Also turns away numbers beyond the float range, such as 1e39.
    if (!IsSingleNumber(entered)) return shown;
    try {
        const double value = ParseNumber(entered);
        if (enteredSI) return ShortestText(quantity.ToEnglish(value, fuel));
        // Shown in SI: the reader converts the text back to English units.
        const float english = checked::Single(value);
        const float converted = quantity.ToSI(value, fuel);
        const float infinity = std::numeric_limits<float>::infinity();
        // Rounding to a float can make the shortest text convert back slightly off. Longer forms
        // read as slightly different doubles, and the neighbouring floats come last; the first
        // exact match wins.
        const std::string candidates[] = {ShortestText(converted), Digits(converted, 8), Digits(converted, 9),
                                          ShortestText(std::nextafter(converted, infinity)),
                                          ShortestText(std::nextafter(converted, -infinity))};
        for (const std::string& text : candidates)
            if (quantity.ToEnglish(ParseNumber(text), fuel) == english) return text;
        return candidates[0];
    } catch (const std::exception&) {  // a value the conversion cannot hold reads as shown
        return shown;
    }
}

}  // namespace lagwell

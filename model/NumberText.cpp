#include "model/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "model/EngineError.h"

namespace lagwell {

namespace {

// A non-negative value as its exact decimal digits: d0.d1d2... x 10^exponent.
// No digits means zero. Rounding works on these digits rather than on the
// binary value, so that halves are decided on what the value really is
// (0.125 is a half, 0.15f is 0.150000006 and not one).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

Decimal ExactDecimal(double magnitude) {
    Decimal d;
    if (magnitude == 0.0) return d;
    // The value is M x 2^q with M below 2^53: its exact expansion has at most
    // 17 significant digits and 0.302 more per doubling, or 0.699 more per
    // halving (M x 5^-q / 10^-q); 767 hold any double.
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    const int q = binaryExponent - 53;
    const double more = q < 0 ? -q * 0.69897 : q * 0.30103;
    const int precision = std::min(767, 18 + static_cast<int>(std::ceil(more)));
    char buf[800];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    const char* e = buf;
    while (e < r.ptr && *e != 'e') ++e;
    d.digits.reserve(static_cast<std::size_t>(e - buf));
    for (const char* p = buf; p < e; ++p)
        if (*p != '.') d.digits.push_back(*p);
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, d.exponent);
    StripTrailingZeros(d);
    return d;
}

// The first `precision` significant digits, rounded to nearest (to_chars
// rounds on the exact value), trailing zeros kept.
Decimal LeadingDigits(double magnitude, int precision) {
    Decimal d;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    const char* e = buf;
    while (e < r.ptr && *e != 'e') ++e;
    for (const char* p = buf; p < e; ++p)
        if (*p != '.') d.digits.push_back(*p);
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, d.exponent);
    return d;
}

// Cuts d to n digits and carries; up says the remainder rounds away from zero.
void KeepDigits(Decimal& d, int n, bool up) {
    d.digits.resize(static_cast<std::size_t>(n));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits.assign(1, '1');
            d.exponent += 1;
        } else {
            d.digits.back() += 1;
        }
    }
    StripTrailingZeros(d);
}

// Keeps n significant digits, a remainder of half or more rounding away from
// zero. n may be 0 or below: the value then rounds to 10^(exponent+1) or 0.
void RoundToDigits(Decimal& d, int n) {
    if (d.digits.empty() || n >= static_cast<int>(d.digits.size())) return;
    if (n < 0) {
        d = Decimal{};
        return;
    }
    KeepDigits(d, n, d.digits[static_cast<std::size_t>(n)] >= '5');
}

// The same rounding on digits that are themselves rounded, as LeadingDigits
// gives them, with at least one digit beyond n. Whether the exact remainder
// is a half or more is then clear unless the digits beyond n read exactly
// 5000...: the value lies within rounding error of the tie and false says
// that only its exact digits can decide.
bool RoundLeadingDigits(Decimal& d, int n) {
    if (n < 0) {
        d = Decimal{};
        return true;
    }
    const std::size_t at = static_cast<std::size_t>(n);
    bool up = d.digits[at] > '5';
    if (d.digits[at] == '5') {
        const bool beyondHalf = d.digits.find_first_not_of('0', at + 1) != std::string::npos;
        if (!beyondHalf) return false;
        up = true;
    }
    KeepDigits(d, n, up);
    return true;
}

// Digits kept beyond the rounding position: only a value whose digits there
// read 5 and twelve zeros, within rounding error of a tie, needs its exact
// digits.
constexpr int kGuardDigits = 12;

// The magnitude rounded to digitsFor(exponent) significant digits, exactly
// as RoundToDigits rounds its exact digits.
template <class DigitsFor>
Decimal Rounded(double magnitude, DigitsFor digitsFor) {
    if (magnitude == 0.0) return Decimal{};
    Decimal d = LeadingDigits(magnitude, 7 + kGuardDigits);
    int n = digitsFor(d.exponent);
    if (n + kGuardDigits > static_cast<int>(d.digits.size()) && n + kGuardDigits <= 40) {
        d = LeadingDigits(magnitude, n + kGuardDigits);
        n = digitsFor(d.exponent);
    }
    if (n + kGuardDigits <= static_cast<int>(d.digits.size()) && RoundLeadingDigits(d, n)) return d;
    d = ExactDecimal(magnitude);
    RoundToDigits(d, digitsFor(d.exponent));
    return d;
}

char DigitAt(const Decimal& d, int power) {
    int i = d.exponent - power;
    if (i < 0 || i >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(i)];
}

void AppendExponent(std::string& s, int exponent) {
    s += 'E';
    s += exponent < 0 ? '-' : '+';
    int a = exponent < 0 ? -exponent : exponent;
    if (a < 10) s += '0';
    s += std::to_string(a);
}

// Mantissa of at least minDigits digits, 'E', sign, two or more exponent digits.
std::string ExponentText(const Decimal& d, std::size_t minDigits) {
    std::string m = d.digits.empty() ? std::string("0") : d.digits;
    if (m.size() < minDigits) m.append(minDigits - m.size(), '0');
    std::string s(1, m[0]);
    if (m.size() > 1) {
        s += '.';
        s.append(m, 1);
    }
    AppendExponent(s, d.digits.empty() ? 0 : d.exponent);
    return s;
}

std::string PlainText(const Decimal& d) {
    std::string s;
    if (d.exponent < 0) {
        s = "0.";
        s.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        s += d.digits;
        return s;
    }
    for (int p = d.exponent; p >= 0; --p) s += DigitAt(d, p);
    int fractionDigits = static_cast<int>(d.digits.size()) - d.exponent - 1;
    if (fractionDigits > 0) {
        s += '.';
        s.append(d.digits, static_cast<std::size_t>(d.exponent + 1));
    }
    return s;
}

void RejectNonFinite(double value) {
    if (std::isnan(value)) RaiseInvalidCall();
    if (std::isinf(value)) RaiseOverflow();
}

bool ReadsBackAs(const Decimal& d, float value) {
    std::string s = ExponentText(d, 1);
    float back = 0.0f;
    auto r = std::from_chars(s.data(), s.data() + s.size(), back);
    return r.ec == std::errc{} && back == value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "0", "0.00", "#####0.0", "#,###": the count of '0's before the point is the
// least number of integer digits, the '0's after it the decimals, a ','
// groups thousands. '#' adds nothing: alignment is the caller's padding.
struct FixedPattern {
    int minIntegerDigits = 0;
    int decimals = 0;
    bool grouping = false;
};

FixedPattern ReadPattern(std::string_view pattern) {
    FixedPattern p;
    std::size_t i = 0;
    bool anyPlaceholder = false;
    for (; i < pattern.size() && pattern[i] != '.'; ++i) {
        char c = pattern[i];
        if (c == '0') {
            ++p.minIntegerDigits;
            anyPlaceholder = true;
        } else if (c == '#') {
            anyPlaceholder = true;
        } else if (c == ',') {
            p.grouping = true;
        } else {
            RaiseInvalidCall();
        }
    }
    if (i < pattern.size()) {
        for (++i; i < pattern.size(); ++i) {
            if (pattern[i] != '0') RaiseInvalidCall();
            ++p.decimals;
            anyPlaceholder = true;
        }
    }
    if (!anyPlaceholder) RaiseInvalidCall();
    return p;
}

std::string FixedText(double value, const FixedPattern& p) {
    Decimal d = Rounded(std::fabs(value), [&p](int exponent) { return exponent + 1 + p.decimals; });

    std::string integer;
    for (int power = d.digits.empty() ? -1 : d.exponent; power >= 0; --power) integer += DigitAt(d, power);
    if (static_cast<int>(integer.size()) < p.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integer.size(), '0');
    if (p.grouping) {
        for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3)
            integer.insert(static_cast<std::size_t>(at), 1, ',');
    }

    std::string s;
    // A value that rounds to zero shows no sign: "-0.0" would read as a fault.
    if (value < 0 && !d.digits.empty()) s += '-';
    s += integer;
    if (p.decimals > 0) {
        s += '.';
        for (int power = -1; power >= -p.decimals; --power) s += DigitAt(d, power);
    }
    return s;
}

}  // namespace

std::string NumberText(float value) {
    RejectNonFinite(value);
    if (value == 0.0f) return "0";  // -0 too

    const float magnitude = std::fabs(value);
    const Decimal leading = LeadingDigits(magnitude, 7 + kGuardDigits);
    // No text shorter than the shortest that reads back can read back.
    char shortest[32];
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, magnitude, std::chars_format::scientific).ptr;
    int shortestDigits = 0;
    for (const char* p = shortest; p < end && *p != 'e'; ++p)
        if (*p != '.') ++shortestDigits;
    Decimal d;
    for (int n = std::min(shortestDigits, 7); n <= 7; ++n) {
        d = leading;
        if (!RoundLeadingDigits(d, n)) {
            d = ExactDecimal(magnitude);
            RoundToDigits(d, n);
        }
        if (n == 7 || ReadsBackAs(d, magnitude)) break;
    }

    // Exponent form below 1E-04 and from 1E+07 up, the single's general format.
    std::string s = value < 0 ? "-" : "";
    s += (d.exponent < -4 || d.exponent > 6) ? ExponentText(d, 1) : PlainText(d);
    return s;
}

std::string FormatNumber(double value, std::string_view pattern) {
    RejectNonFinite(value);
    if (pattern == "scientific") {
        Decimal d = Rounded(std::fabs(value), [](int) { return 3; });
        std::string s = (value < 0 && !d.digits.empty()) ? "-" : "";
        return s + ExponentText(d, 3);
    }
    return FixedText(value, ReadPattern(pattern));
}

bool TryParseNumber(std::string_view text, double& value) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;

    std::string plain;  // what from_chars reads: no '+', no group separators
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }

    // Integer digits, either plain or grouped by threes ("38,440").
    int groupLength = 0, groups = 1, firstGroupLength = 0, integerDigits = 0, leadingZeros = 0;
    for (; i < end && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            if (groupLength == 0 || (groups > 1 && groupLength != 3)) return false;
            if (groups == 1) firstGroupLength = groupLength;
            ++groups;
            groupLength = 0;
            continue;
        }
        if (integerDigits == leadingZeros && text[i] == '0') ++leadingZeros;
        ++integerDigits;
        ++groupLength;
        plain += text[i];
    }
    if (groups > 1 && (firstGroupLength > 3 || groupLength != 3)) return false;

    int fractionDigits = 0, fractionLeadingZeros = 0;
    if (i < end && text[i] == '.') {
        plain += text[i++];
        for (; i < end && IsDigit(text[i]); ++i) {
            if (fractionDigits == fractionLeadingZeros && text[i] == '0') ++fractionLeadingZeros;
            ++fractionDigits;
            plain += text[i];
        }
    }
    if (integerDigits + fractionDigits == 0) return false;

    long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            plain += text[i++];
        }
        std::size_t digitsStart = i;
        for (; i < end && IsDigit(text[i]); ++i) {
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            plain += text[i];
        }
        if (i == digitsStart) return false;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != end) return false;

    double parsed = 0.0;
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small for a double is zero; too large is no number at all.
        long magnitude = integerDigits > leadingZeros ? integerDigits - leadingZeros - 1 + exponent
                                                      : -(fractionLeadingZeros + 1) + exponent;
        if (magnitude >= 0) return false;
        parsed = 0.0;
    } else if (r.ec != std::errc{} || r.ptr != plain.data() + plain.size()) {
        return false;
    }
    value = parsed == 0.0 ? 0.0 : parsed;
    return true;
}

bool IsNumber(std::string_view text) {
    double ignored = 0.0;
    return TryParseNumber(text, ignored);
}

bool IsSingleNumber(std::string_view text) {
    double value = 0.0;
    return TryParseNumber(text, value) && std::fabs(value) <= static_cast<double>(FLT_MAX);
}

double ParseNumber(std::string_view text) {
    double v = 0.0;
    return TryParseNumber(text, v) ? v : 0.0;
}

std::string InchThicknessText(double inches) {
    std::string text = FormatNumber(inches, "0.000");
    while (text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
    return text;
}

std::string PriceText(float price) {
    const std::string text = NumberText(price);
    if (text.find('E') != std::string::npos) return text;
    const size_t point = text.find('.');
    const size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    return decimals >= 2 ? text : FormatNumber(price, "0.00");
}

}  // namespace lagwell

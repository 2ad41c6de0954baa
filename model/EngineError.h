#pragma once
// The one exception type of the engine. C++ floats do not trap, so every
// division, logarithm, power and narrowing to float goes through the checked
// helpers below; the engine never hands out NaN or infinity.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace lagwell {

enum EngineErrorNumber : int32_t {
    errInvalidCall = 5,
    errOverflow = 6,
    errSubscript = 9,
    errDivisionByZero = 11,
    errObjectNotSet = 91,
};

class EngineError : public std::runtime_error {
public:
    EngineError(int32_t number, const std::string& description)
        : std::runtime_error(description), Number(number), Description(description) {}

    int32_t Number;
    std::string Description;

    // "number: description", the form the messages show.
    std::string Text() const { return std::to_string(Number) + ": " + Description; }
};

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseInvalidCall();
[[noreturn]] void RaiseSubscript();
[[noreturn]] void RaiseObjectNotSet(const std::string& what);

namespace checked {

// Narrows a double to a single-precision value; overflow and NaN are faults.
float Single(double v);
// a / b with the quotient stored as a single.
float Div(double a, double b);
double Log(double x);
double Sqrt(double x);
double Pow(double base, double exponent);

}  // namespace checked
}  // namespace lagwell

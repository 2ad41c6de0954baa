/*
 * Throws the engine's numbered errors and wraps floating-point operations in checks that raise
 * them. Div finishes through Single, so its quotient must fit a float; Log, Sqrt and Pow return
 * doubles, which a caller narrows with Single.
 */
#include "model/EngineError.h"

#include <cfloat>
#include <cmath>

namespace lagwell {

void RaiseOverflow() { throw EngineError(errOverflow, "Overflow"); }
void RaiseDivisionByZero() { throw EngineError(errDivisionByZero, "Division by zero"); }
void RaiseInvalidCall() { throw EngineError(errInvalidCall, "Invalid procedure call or argument"); }
void RaiseSubscript() { throw EngineError(errSubscript, "Subscript out of range"); }
void RaiseObjectNotSet(const std::string& what) {
    throw EngineError(errObjectNotSet, "Object variable not set: " + what);
}

namespace checked {

float Single(double v) {
    if (std::isnan(v)) RaiseInvalidCall();
    // Tested before the cast, while the value is still a double: 1e39 raises overflow, whereas
    // 1e-50 passes and becomes 0.
    if (!(std::fabs(v) <= static_cast<double>(FLT_MAX))) RaiseOverflow();
    return static_cast<float>(v);
}

float Div(double a, double b) {
    if (b == 0.0) {
        if (a == 0.0) RaiseOverflow();  // 0/0 is an overflow fault, as in the original runtime
        RaiseDivisionByZero();
    }
    return Single(a / b);
}

double Log(double x) {
    // Written as a negated test so that NaN fails it too.
    if (!(x > 0.0)) RaiseInvalidCall();
    return std::log(x);
}

double Sqrt(double x) {
    if (x < 0.0 || std::isnan(x)) RaiseInvalidCall();
    return std::sqrt(x);
}

double Pow(double base, double exponent) {
    // A negative base needs a whole exponent: Pow(-2, 3) gives -8, but Pow(-8, 0.5) has no real
    // result.
    if (base < 0.0 && exponent != std::floor(exponent)) RaiseInvalidCall();
    if (base == 0.0 && exponent < 0.0) RaiseDivisionByZero();
    double r = std::pow(base, exponent);
    if (std::isnan(r)) RaiseInvalidCall();
    if (std::isinf(r)) RaiseOverflow();
    return r;
}

}  // namespace checked
}  // namespace lagwell

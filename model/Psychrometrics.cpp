/*
 * Turns dry and wet bulb temperatures into relative humidity and dew point, and searches for the
 * wet bulb when one of those two is given instead. The forward path runs from °F through kelvin,
 * saturation pressure and humidity ratio to vapor pressure. Both inverse solvers wrap that path as
 * a function of the wet bulb for one shared secant search. Faults in the forward path become a
 * false result; those of the search reach the caller.
 */
#include "model/Psychrometrics.h"

#include <cmath>

#include "model/EngineError.h"

namespace lagwell {

namespace {

using checked::Div;
using checked::Log;
using checked::Pow;
using checked::Single;

constexpr double kAtmosphereInHg = 29.921;
// Not the 459.67 of the surface-coefficient routines; the figures shown depend on it.
constexpr double kRankineOffset = 459.688;
constexpr double kRankinePerKelvin = 1.8;
constexpr double kTriplePointK = 273.16;
constexpr double kSteamPointK = 373.16;
constexpr double kWaterToAirMolarMass = 0.622;
constexpr double kFreezingF = 32.0;
// In the units of the function searched: percent for humidity, °F for dew point.
constexpr double kTolerance = 0.05;

// a / b kept in double inside a longer expression, with Div's faults when b is 0.
double Quotient(double a, double b) {
    if (b == 0.0) Div(a, b);
    return a / b;
}

double Log10(double x) { return Log(x) / std::log(10.0); }

// 32 °F gives 491.688 / 1.8 = 273.16 and 212 °F gives 373.16, the two reference points above, so
// offset and points must change together.
float Kelvin(float fahrenheit) { return Div(fahrenheit + kRankineOffset, kRankinePerKelvin); }

// Goff-Gratch, over water from the triple point up and over ice below it;
// L is log10 of the pressure in atmospheres.
float SaturationPressure(float T) {
    float L;
    if (double(T) >= kTriplePointK) {
        // At 212 °F z is about 1, so the terms of L vanish and the pressure comes out near 29.921
        // inHg.
        const float z = Div(kSteamPointK, T);
        L = Single(-7.90298 * (z - 1.0) + 5.02808 * Log10(z) -
                   1.38e-7 * (Pow(10.0, 11.344 * (1.0 - Quotient(1.0, z))) - 1.0) +
                   0.0081328 * (Pow(10.0, -3.49149 * (z - 1.0)) - 1.0));
    } else {
        const float z = Div(kTriplePointK, T);
        L = Single(-9.09718 * (z - 1.0) - 3.56654 * Log10(z) + 0.876793 * (1.0 - Quotient(1.0, z)) + Log10(0.0060273));
    }
    return Single(kAtmosphereInHg * Pow(10.0, L));
}

}  // namespace

bool CalculatePsychrometrics(float dryBulb, float wetBulb, float& relativeHumidity, float& dewPoint) {
    try {
        const float tdb = dryBulb;
        const float twb = wetBulb;
        const float pdb = SaturationPressure(Kelvin(tdb));
        const float pwb = SaturationPressure(Kelvin(twb));
        const float Ws = Div(kWaterToAirMolarMass * pwb, kAtmosphereInHg - pwb);
        // With equal bulbs the subtracted term is 0, W equals Ws, and the humidity comes out at
        // about 100 percent.
        const float W = Single(Ws - Quotient((double(tdb) - twb) * (0.24 + 0.441 * Ws), 1093.049 + 0.441 * tdb - twb));
        const float pv = double(twb) > kFreezingF ? Div(kAtmosphereInHg * W, kWaterToAirMolarMass + W)
                                                  : Single(pwb - 0.017066368 * (double(tdb) - twb) / 1.8);
        const float rh = Div(100.0 * pv, pdb);
        const float p = Single(double(pdb) * rh / 100.0);
        // A wet bulb of 40 °F at 75 °F makes W about 0.0052 - 0.0078, so p is negative and the
        // logarithm faults here.
        const float a = Single(Log(p));
        // Both fits give about 32 °F at the switching pressure.
        const float td = double(p) > 0.18036 ? Single(79.047 + 30.579 * a + 1.8893 * double(a) * a)
                                             : Single(71.98 + 24.873 * a + 0.8927 * double(a) * a);
        // The outputs are written after the last step that can fault, which is what keeps them
        // unchanged on failure.
        relativeHumidity = rh;
        dewPoint = td;
        return true;
    } catch (const EngineError&) {
        return false;
    }
}

float SolveWetBulbBySecant(float dryBulb, float target, const std::function<float(float)>& f) {
    float x1 = Single(0.85 * dryBulb);
    float x2 = Single(0.7 * dryBulb);
    float f1 = f(x1);
    float f2 = f(x2);
    for (int32_t step = 0; step < kMaxSecantSteps; ++step) {
        // With x1 = 85, f1 = 60, x2 = 70, f2 = 30 and target 50, x3 = 85 + (-10 * 15) / 30 = 80.
        const float x3 = Single(x1 + Quotient((double(target) - f1) * (double(x1) - x2), double(f1) - f2));
        const float f3 = f(x3);
        if (std::fabs(double(f3) - target) <= kTolerance) return x3;
        x1 = x2;
        f1 = f2;
        x2 = x3;
        f2 = f3;
    }
    throw EngineError(errNoConvergence, "Wet bulb did not converge");
}

PsychrometricState SolveFromWetBulb(float dryBulb, float wetBulb) {
    PsychrometricState s;
    s.WetBulb = wetBulb;
    // The result needs no test, because on a fault the zeros the state starts with remain.
    CalculatePsychrometrics(dryBulb, wetBulb, s.RelativeHumidity, s.DewPoint);
    return s;
}

// A failed evaluation inside the search leaves the last good values in place,
// so f then repeats its previous value; the next secant step divides by zero.
PsychrometricState SolveFromRelativeHumidity(float dryBulb, float relativeHumidity) {
    const float T = dryBulb == 0.0f ? 0.1f : dryBulb;
    PsychrometricState s;
    float rh = 0.0f;
    s.WetBulb = SolveWetBulbBySecant(T, relativeHumidity, [&](float x) {
        CalculatePsychrometrics(T, x, rh, s.DewPoint);
        return rh;
    });
    s.RelativeHumidity = relativeHumidity;
    return s;
}

PsychrometricState SolveFromDewPoint(float dryBulb, float dewPoint) {
    PsychrometricState s;
    float td = 0.0f;
    s.WetBulb = SolveWetBulbBySecant(dryBulb, dewPoint, [&](float x) {
        // Here td steers the search and the humidity is the by-product kept in the state.
        CalculatePsychrometrics(dryBulb, x, s.RelativeHumidity, td);
        return td;
    });
    s.DewPoint = dewPoint;
    return s;
}

}  // namespace lagwell

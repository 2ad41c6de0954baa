#pragma once
// Moist air at standard pressure (29.921 inHg) from the dry bulb and one of
// wet bulb, relative humidity or dew point. Temperatures are °F and relative
// humidity is percent, in and out; callers in SI convert temperatures before
// and after (the relative humidity is never converted). Every quantity is
// kept in single precision after each step, as the humidity boxes expect.
//
// What the humidity boxes show for each outcome:
//
//   entered        solver outcome        wet bulb box   RH box    dew point box
//   wet bulb       (never fails)         (typed)        "0.0"*    "0.0"*
//   rel. humidity  EngineError thrown    ""             (typed)   ""
//   dew point      EngineError thrown    ""             "0.0"     (typed)
//
// * Air that cannot exist (a wet bulb too low for its dry bulb, 40 °F at
//   75 °F) comes back from SolveFromWetBulb as relative humidity 0 and dew
//   point 0 °F and is written like any other result: "0.0" and "0.0", or
//   "-17.8" once the dew point is converted to °C. If the caller's own work
//   for the wet-bulb entry fails (a conversion overflowing), it writes "0.0"
//   into the RH box and empties the dew point box.
//
// The typed box is never rewritten, and nothing is shown in a message.

#include <cstdint>
#include <functional>

namespace lagwell {

// EngineError number when the wet-bulb search runs out of steps.
inline constexpr int32_t errNoConvergence = 513;
// Secant steps allowed before the wet-bulb search gives up.
inline constexpr int32_t kMaxSecantSteps = 50;

struct PsychrometricState {
    float WetBulb = 0.0f;           // °F
    float RelativeHumidity = 0.0f;  // percent
    float DewPoint = 0.0f;          // °F
};

// Relative humidity and dew point of the air with this dry and wet bulb.
// On an arithmetic fault both outputs are left as they were and the result is
// false; nothing is thrown.
bool CalculatePsychrometrics(float dryBulb, float wetBulb, float& relativeHumidity, float& dewPoint);

// The three entries of the humidity boxes. Each returns the entered value
// unchanged in its own field and the two derived values in the others.
PsychrometricState SolveFromWetBulb(float dryBulb, float wetBulb);
// A dry bulb of exactly 0 °F is taken as 0.1 °F, so that the two secant start
// points differ. Throws EngineError when the search fails.
PsychrometricState SolveFromRelativeHumidity(float dryBulb, float relativeHumidity);
// Throws EngineError when the search fails, which includes a dry bulb of 0 °F.
PsychrometricState SolveFromDewPoint(float dryBulb, float dewPoint);

// The secant search both solves use: the wet bulb x at which f(x) lies within
// 0.05 of target, starting from 0.85 and 0.7 of the dry bulb. Throws
// EngineError on a zero secant slope, a value beyond single range, or after
// kMaxSecantSteps steps without meeting the tolerance.
float SolveWetBulbBySecant(float dryBulb, float target, const std::function<float(float)>& f);

}  // namespace lagwell

#include <gtest/gtest.h>

#include <string>

#include "model/EngineError.h"
#include "model/NumberText.h"
#include "model/Psychrometrics.h"

using namespace lagwell;

namespace {

// Compared as the boxes show them.
std::string Shown(float v) { return FormatNumber(v, "0.0"); }

enum class Entry { RelativeHumidity, DewPoint };

PsychrometricState Solve(Entry entry, float dryBulb, float value) {
    return entry == Entry::RelativeHumidity ? SolveFromRelativeHumidity(dryBulb, value)
                                            : SolveFromDewPoint(dryBulb, value);
}

const char* Name(Entry entry) { return entry == Entry::RelativeHumidity ? "RH" : "dew point"; }

}  // namespace

// Expected values evaluated by hand in double precision; the tight tolerance
// catches a wrong constant that the one-decimal boxes would hide.
TEST(Psychrometrics, WetBulbEntryGivesHumidityAndDewPoint) {
    struct Case {
        float dryBulb, wetBulb;
        double rh, dewPoint;
    };
    const Case cases[] = {
        {75, 60, 41.2222, 49.8310},  // shown as 41.2 and 49.8
        {75, 75, 100.0, 74.9993},
        // Air that cannot exist: the evaluation faults and the zeros stand.
        {75, 40, 0.0, 0.0},
        {-500, -500, 0.0, 0.0},
        // Below freezing: ice pressures, the ice vapour-pressure form and the
        // low-pressure dew-point fit.
        {30, 25, 50.3954, 15.5802},
        {20, 20, 100.0, 19.9983},
        // Wet bulb over water, dew point from the low-pressure fit.
        {40, 35, 60.5517, 28.0012},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dryBulb << " / " << c.wetBulb);
        const PsychrometricState s = SolveFromWetBulb(c.dryBulb, c.wetBulb);
        EXPECT_EQ(s.WetBulb, c.wetBulb);
        EXPECT_NEAR(s.RelativeHumidity, c.rh, 0.002);
        EXPECT_NEAR(s.DewPoint, c.dewPoint, 0.002);
    }
    EXPECT_EQ(Shown(SolveFromWetBulb(75, 60).RelativeHumidity), "41.2");
}

TEST(Psychrometrics, FailedEvaluationLeavesOutputsAlone) {
    float rh = 12.0f, dewPoint = 34.0f;
    EXPECT_FALSE(CalculatePsychrometrics(75, 40, rh, dewPoint));
    EXPECT_EQ(rh, 12.0f);
    EXPECT_EQ(dewPoint, 34.0f);
    EXPECT_TRUE(CalculatePsychrometrics(75, 60, rh, dewPoint));
    EXPECT_EQ(Shown(rh), "41.2");
}

TEST(Psychrometrics, SecantSolvesForWetBulb) {
    struct Case {
        Entry entry;
        float dryBulb, value;
        const char* wetBulb;
        const char* other;  // the derived one of RH and dew point
    };
    const Case cases[] = {
        {Entry::RelativeHumidity, 75, 50, "62.6", "55.1"},
        // The wet-bulb example run backwards, within the 0.05 °F tolerance.
        {Entry::DewPoint, 75, 49.8f, "60.0", "41.2"},
        // Saturated air below freezing: the wet bulb is the dry bulb.
        {Entry::RelativeHumidity, 20, 100, "20.0", "20.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Name(c.entry) << " " << c.value << " at " << c.dryBulb);
        const PsychrometricState s = Solve(c.entry, c.dryBulb, c.value);
        EXPECT_EQ(Shown(s.WetBulb), c.wetBulb);
        if (c.entry == Entry::RelativeHumidity) {
            EXPECT_EQ(s.RelativeHumidity, c.value);
            EXPECT_EQ(Shown(s.DewPoint), c.other);
        } else {
            EXPECT_EQ(s.DewPoint, c.value);
            EXPECT_EQ(Shown(s.RelativeHumidity), c.other);
        }
    }
}

TEST(Psychrometrics, ZeroDryBulbIsTakenAsATenthForHumidityOnly) {
    const PsychrometricState atZero = SolveFromRelativeHumidity(0, 50);
    const PsychrometricState atTenth = SolveFromRelativeHumidity(0.1f, 50);
    EXPECT_EQ(atZero.WetBulb, atTenth.WetBulb);
    EXPECT_EQ(atZero.DewPoint, atTenth.DewPoint);

    // Both start points are 0, so the first secant step is 0/0.
    EXPECT_THROW(SolveFromDewPoint(0, -10), EngineError);
}

TEST(Psychrometrics, UnreachableTargetsFail) {
    struct Case {
        Entry entry;
        float dryBulb, value;
    };
    const Case cases[] = {
        // Every wet bulb low enough faults, so the secant goes flat.
        {Entry::RelativeHumidity, 75, -50},
        {Entry::DewPoint, 75, -150},
        {Entry::DewPoint, 75, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Name(c.entry) << " " << c.value << " at " << c.dryBulb);
        EXPECT_THROW(Solve(c.entry, c.dryBulb, c.value), EngineError);
    }
}

// Above a sub-freezing dry bulb the dew point jumps where the wet bulb crosses
// 32 °F; a target inside the jump makes the secant cycle for ever.
TEST(Psychrometrics, CyclingSearchStopsAtTheStepLimit) {
    struct Case {
        Entry entry;
        float dryBulb, value;
    };
    const Case cases[] = {
        {Entry::DewPoint, 20, 45},
        {Entry::DewPoint, -50, 80},
        {Entry::RelativeHumidity, 30, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Name(c.entry) << " " << c.value << " at " << c.dryBulb);
        try {
            Solve(c.entry, c.dryBulb, c.value);
            ADD_FAILURE() << "no failure";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Number, errNoConvergence);
        }
    }

    int evaluations = 0;
    float rh = 0.0f, dewPoint = 0.0f;
    EXPECT_THROW(SolveWetBulbBySecant(20, 45,
                                      [&](float x) {
                                          ++evaluations;
                                          CalculatePsychrometrics(20, x, rh, dewPoint);
                                          return dewPoint;
                                      }),
                 EngineError);
    EXPECT_EQ(evaluations, 2 + kMaxSecantSteps);  // the two start points, then one per step
}

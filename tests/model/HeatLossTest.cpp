/*
 * Tests the heat-loss calculator from its air properties and surface coefficients up to complete
 * solves. PipeCase wires a calculator to geometry, metal, jacket and pipe objects that the test
 * also holds, so a test changes an input through them, calls Solve, and reads temperatures back
 * from the same metal and layer objects and the flow from UnitHeatFlow. Early tests pin results to
 * worked numbers; later ones compare solves with each other, since one geometry or layer setup
 * must agree with another. The last test checks that a failed Solve leaves earlier outputs
 * untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "model/CHeatLossCalculator.h"

using namespace lagwell;

namespace {

// A 2 in schedule 40 carbon-steel pipe in still 75 °F air: the worked case
// the other tests vary.
struct PipeCase {
    // The calculator and this struct share ownership of the parts below. A test may therefore set
    // a pointer in calc to null and still read the part here.
    CHeatLossCalculator calc;
    std::shared_ptr<CSurfaceGeometry> geometry = std::make_shared<CSurfaceGeometry>();
    std::shared_ptr<CBaseMetal> metal = std::make_shared<CBaseMetal>();
    std::shared_ptr<CJacketMaterial> jacket = std::make_shared<CJacketMaterial>();
    std::shared_ptr<CPipe> pipe = std::make_shared<CPipe>();

    PipeCase() {
        geometry->ID = sgHorizontalPipe;
        metal->ID = bmCubicDecreasing;
        metal->Emittance = 0.8f;
        jacket->Emittance = 0.1f;
        pipe->ActualPipeSizeInches = 2.375f;
        pipe->WallThicknessInches = 0.154f;
        calc.SurfaceGeometry = geometry;
        calc.BaseMetal = metal;
        calc.JacketMaterial = jacket;
        calc.Pipe = pipe;
        calc.ProcessTemp = 350.0f;
        calc.AmbientTemp = 75.0f;
        // A negative diameter asks Solve to work it out from the pipe and its layers. Zero does
        // not: it is taken as a given diameter and makes the flow per foot 0.
        calc.InsulationOD = -1.0f;
        calc.CalculationType = ctHeatLossPerYear;
    }

    // Layers are added from the inside out. Conductivity is A + B × T at the layer's mean
    // temperature when C is 0: with these defaults and faces near 350 and 115.5 °F, 0.25 + 0.0004
    // × 232.7 = 0.343. The layer is returned so that the test can read its results after a solve.
    std::shared_ptr<CInsulation> AddLayer(float thickness, float A = 0.25f, float B = 0.0004f, float C = 0.0f) {
        auto layer = std::make_shared<CInsulation>();
        layer->A = A;
        layer->B = B;
        layer->C = C;
        layer->Thickness = thickness;
        calc.InsulationLayers.Add(layer);
        return layer;
    }

    // The 24 × 12 in duct of the worked example: one 2 in layer, 120 °F inside.
    std::shared_ptr<CInsulation> MakeDuct(int32_t code) {
        geometry->ID = code;
        calc.Pipe = nullptr;
        calc.DuctWidth = 24.0f;
        calc.DuctDepth = 12.0f;
        calc.ProcessTemp = 120.0f;
        return AddLayer(2.0f);
    }
};

}  // namespace

TEST(AirProp, PropertiesAtSeventyFiveDegrees) {
    float K, Mu, Pr, Beta, Rho, Nu, Cp, Ra;
    // The film temperature goes in twice, in kelvin and in °F: (75 + 459.67) / 1.8 = 297.04 K.
    CHeatLossCalculator::AirProp(K, Mu, Pr, Beta, 0.0f, Rho, Nu, Cp, (75.0f + 459.67f) / 1.8f, 75.0f, Ra, 1.0f);
    EXPECT_NEAR(K, 0.01504, 0.000005);
    EXPECT_NEAR(Mu, 0.04432, 0.000005);
    EXPECT_NEAR(Pr, 0.7084, 0.00005);
    EXPECT_NEAR(Rho, 0.07423, 0.000005);
    EXPECT_NEAR(Nu, 0.5970, 0.00005);
    EXPECT_NEAR(Cp, 0.24021, 0.000005);
    // For an ideal gas the expansion coefficient is one over the absolute temperature, here 1 /
    // 534.67 °R = 0.00187.
    EXPECT_FLOAT_EQ(Beta, 1.0f / (75.0f + 459.67f));
    EXPECT_EQ(Ra, 0.0f);
}

TEST(SurfaceCoefficient, StillAirWorkedExamples) {
    struct Case {
        const char* name;
        float expected;
        float (*run)();
    };
    const Case cases[] = {
        {"radiation alone", 1.290f,
         [] {
             float withRadiation, without;
             // Emittance 1 less emittance 0 cancels the convection and leaves radiation alone. By
             // the Stefan-Boltzmann law that is 0.1714e-8 × (609.67⁴ − 534.67⁴) / 75 = 1.290.
             CHeatLossCalculator::Flat(150, 75, 0, 10, 1, 0, 1.0f, withRadiation);
             CHeatLossCalculator::Flat(150, 75, 0, 10, 1, 0, 0.0f, without);
             return withRadiation - without;
         }},
        {"horizontal cylinder", 2.08f,
         [] {
             float h;
             CHeatLossCalculator::Hpipe(150, 75, 0.5f, 0, 0.9f, h);
             return h;
         }},
        {"vertical flat", 1.96f,
         [] {
             float h;
             // The third argument is the tilt, 90 for a vertical plate and 0 for a level one. The
             // fifth tells which way a level plate faces, 1 for up and 2 for down.
             CHeatLossCalculator::Flat(150, 75, 90, 10, 0, 0, 0.9f, h);
             return h;
         }},
        {"flat facing up", 2.21f,
         [] {
             float h;
             CHeatLossCalculator::Flat(150, 75, 0, 10, 1, 0, 0.9f, h);
             return h;
         }},
        {"flat facing down", 1.39f,
         [] {
             float h;
             CHeatLossCalculator::Flat(150, 75, 0, 10, 2, 0, 0.9f, h);
             return h;
         }},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.run(), c.expected, 0.005) << c.name;
}

TEST(SurfaceCoefficient, NoTemperatureDifferenceLeavesOnlyTheConstantNusselt) {
    // With Ra = 0, no wind and no radiation the coefficient is the Nusselt
    // constant of each correlation times K / Al.
    float K, Mu, Pr, Beta, Rho, Nu, Cp, Ra;
    CHeatLossCalculator::AirProp(K, Mu, Pr, Beta, 0, Rho, Nu, Cp, (75.0f + 459.67f) / 1.8f, 75.0f, Ra, 1.0f);
    float h;
    CHeatLossCalculator::Hpipe(75, 75, 0.5f, 0, 0, h);
    // 0.36 is 0.60² and the 0.680625 below is 0.825², what remains of the Churchill-Chu
    // correlations once their Rayleigh term is zero.
    EXPECT_NEAR(h, 0.36f * K / 0.5f, 1e-6);
    CHeatLossCalculator::Vpipe(75, 75, 10, 0, 0, h, 0.5f);
    EXPECT_NEAR(h, 0.680625f * K / 10.0f, 1e-6);
    CHeatLossCalculator::Flat(75, 75, 90, 10, 0, 0, 0, h);
    EXPECT_NEAR(h, 0.68f * K / 10.0f, 1e-6);
    CHeatLossCalculator::Flat(75, 75, 0, 10, 1, 0, 0, h);
    // The level plate's correlation has no constant term, so the coefficient is exactly 0 and not
    // merely small.
    EXPECT_EQ(h, 0.0f);
}

TEST(SurfaceCoefficient, HotAndColdSurfacesFacingAwayShareTheWeakForm) {
    float hotDown, coldUp;
    // Warm air under a hot plate and cold air on top of a cold plate are both held against the
    // surface, so the two cases should use the same weak correlation. Their films are at 85 and 65
    // °F, hence the 2 percent allowance.
    CHeatLossCalculator::Flat(95, 75, 0, 10, 2, 0, 0, hotDown);
    CHeatLossCalculator::Flat(55, 75, 0, 10, 1, 0, 0, coldUp);
    // Same 20 °F difference, film 20 °F apart: only the air properties differ.
    EXPECT_NEAR(hotDown, coldUp, 0.02f * hotDown);
    float hotUp;
    CHeatLossCalculator::Flat(95, 75, 0, 10, 1, 0, 0, hotUp);
    EXPECT_GT(hotUp, 1.5f * hotDown);
}

TEST(SurfaceCoefficient, WindRaisesEveryRoutine) {
    float still, windy;
    CHeatLossCalculator::Hpipe(150, 75, 0.5f, 0, 0.9f, still);
    // The wind speed is in feet per hour, so 10 miles per hour is 10 × 5280 = 52,800.
    CHeatLossCalculator::Hpipe(150, 75, 0.5f, 10 * 5280.0f, 0.9f, windy);
    EXPECT_GT(windy, still + 1.0f);
    CHeatLossCalculator::Vpipe(150, 75, 10, 0, 0.9f, still, 0.5f);
    CHeatLossCalculator::Vpipe(150, 75, 10, 10 * 5280.0f, 0.9f, windy, 0.5f);
    EXPECT_GT(windy, still + 1.0f);
    // Re = 10 ft × 52800 ft/hr / 0.6 ft²/hr is turbulent on a 10 ft plate.
    CHeatLossCalculator::Flat(150, 75, 90, 10, 0, 0, 0.9f, still);
    CHeatLossCalculator::Flat(150, 75, 90, 10, 0, 10 * 5280.0f, 0.9f, windy);
    EXPECT_GT(windy, still + 0.5f);
}

TEST(Solve, WorkedPipeExamples) {
    PipeCase bare;
    bare.calc.Solve();
    EXPECT_NEAR(bare.calc.UnitHeatFlow, 535.0f, 0.5f);
    EXPECT_NEAR(bare.metal->OutsideTemp, 349.6f, 0.05f);

    PipeCase insulated;
    auto layer = insulated.AddLayer(1.5f);
    insulated.calc.Solve();
    EXPECT_NEAR(insulated.calc.UnitHeatFlow, 51.6f, 0.05f);
    EXPECT_NEAR(layer->OutsideTemp, 115.5f, 0.05f);
    EXPECT_NEAR(layer->Conductivity, 0.343f, 0.0005f);
    EXPECT_GT(insulated.metal->OutsideTemp, 349.0f);
    EXPECT_LT(insulated.metal->OutsideTemp, 350.0f);
}

TEST(Solve, PerLinearFootUsesGivenDiameterOrComputedOne) {
    PipeCase c;
    auto layer = c.AddLayer(1.5f);
    // This calculation type leaves UnitHeatFlow as a flux per square foot of outer surface, which
    // the per-foot results below are built from.
    c.calc.CalculationType = ctHeatFlowLimitation;
    c.calc.Solve();
    const float flux = c.calc.UnitHeatFlow;

    c.calc.CalculationType = ctHeatLossPerYear;
    c.calc.Solve();
    const float outerDiameter = 2.375f + 2 * 1.5f;
    // 0.523598333 is π / 6, so the product is π × D / 12, the circumference in feet for D in
    // inches. With D = 2.375 + 3 = 5.375 in, a foot of pipe has 1.407 ft² of surface.
    EXPECT_NEAR(c.calc.UnitHeatFlow, flux * 0.523598333 * outerDiameter / 2, 1e-3);

    c.calc.InsulationOD = 5.5f;
    c.calc.Solve();
    EXPECT_NEAR(c.calc.UnitHeatFlow, flux * 0.523598333 * 5.5 / 2, 1e-3);

    c.calc.InsulationOD = 0.0f;
    c.calc.Solve();
    EXPECT_EQ(c.calc.UnitHeatFlow, 0.0f);
    // The given diameter only scales the reported flow; the temperatures come from the pipe's real
    // dimensions and stay as they were.
    EXPECT_NEAR(layer->OutsideTemp, 115.5f, 0.05f);
}

TEST(Solve, WorkedDuctExamples) {
    struct Case {
        int32_t code;
        int32_t calculationType;
        float heatFlow;
        float outerTemp;
    };
    // The total flow does not depend on the calculation type, but the face whose temperatures are
    // kept does: condensation control keeps the coldest face, the other types the hottest. NAN
    // marks a temperature that is not checked.
    const Case cases[] = {
        {sgHorizontalDuct, ctHeatLossPerYear, 29.5f, 90.8f},      // hottest face: the bottom
        {sgHorizontalDuct, ctCondensationControl, 29.5f, 83.4f},  // coldest face: the top
        {sgHorizontalDuct, 0, 29.5f, 90.8f},
        {sgVerticalDuct, ctHeatLossPerYear, 30.9f, NAN},
    };
    for (const auto& c : cases) {
        PipeCase duct;
        auto layer = duct.MakeDuct(c.code);
        duct.calc.CalculationType = c.calculationType;
        duct.calc.Solve();
        EXPECT_NEAR(duct.calc.UnitHeatFlow, c.heatFlow, 0.05f) << c.code << "/" << c.calculationType;
        if (!std::isnan(c.outerTemp)) {
            EXPECT_NEAR(layer->OutsideTemp, c.outerTemp, 0.05f);
        }
        // The geometry object is shared with the caller, so it must still hold the duct's own code
        // after the solve.
        EXPECT_EQ(duct.geometry->ID, c.code);
    }
}

TEST(Solve, DuctFacesAddUpAndRepeatExactly) {
    PipeCase duct;
    auto layer = duct.MakeDuct(sgVerticalFlat);
    float q[8] = {};
    // The bottom face has to come last, because bottomMetal below is read from whatever the final
    // solve left in the metal.
    for (int32_t face : {sgVerticalFlat, sgFlatTop, sgFlatBottom}) {
        duct.geometry->ID = face;
        duct.calc.Solve();
        q[face] = duct.calc.UnitHeatFlow;
    }
    EXPECT_NEAR(q[sgVerticalFlat], 5.15f, 0.005f);
    EXPECT_NEAR(q[sgFlatTop], 5.32f, 0.005f);
    EXPECT_NEAR(q[sgFlatBottom], 4.26f, 0.005f);
    const float bottomMetal = duct.metal->OutsideTemp;

    duct.geometry->ID = sgHorizontalDuct;
    duct.calc.Solve();
    const float first = duct.calc.UnitHeatFlow;
    // Faces are weighted by their area per foot of duct: two sides of 12 in and a top and bottom
    // of 24 in. That is 2 × 5.15 + 2 × (5.32 + 4.26) = 29.46, the 29.5 of the worked example.
    EXPECT_NEAR(first, 2 * 12 / 12.0 * q[5] + 24 / 12.0 * (q[6] + q[7]), 1e-3);
    EXPECT_FLOAT_EQ(duct.metal->OutsideTemp, bottomMetal);
    duct.calc.Solve();
    // An exact match is wanted: the temperatures left by the first solve must not influence where
    // the second one ends.
    EXPECT_EQ(duct.calc.UnitHeatFlow, first);

    // A zero side removes its faces from the sum but they are still solved.
    duct.calc.DuctDepth = 0.0f;
    duct.calc.Solve();
    EXPECT_NEAR(duct.calc.UnitHeatFlow, 24 / 12.0 * (q[6] + q[7]), 1e-3);
}

TEST(Solve, BareDuctKeepsTheBottomFace) {
    PipeCase duct;
    duct.MakeDuct(sgFlatBottom);
    // MakeDuct adds a layer, which has to go again for a bare duct.
    duct.calc.InsulationLayers.Clear();
    duct.calc.Solve();
    const float bottom = duct.metal->OutsideTemp;
    duct.geometry->ID = sgHorizontalDuct;
    duct.calc.Solve();
    EXPECT_EQ(duct.metal->OutsideTemp, bottom);
}

TEST(Solve, NoDrivingDifferenceGivesNoHeatFlow) {
    PipeCase c;
    auto layer = c.AddLayer(1.0f);
    c.calc.ProcessTemp = 75.0f;
    c.calc.Solve();
    EXPECT_EQ(c.calc.UnitHeatFlow, 0.0f);
    // With both temperatures equal the iteration has nothing to correct and settles on its second
    // pass.
    EXPECT_EQ(c.calc.LastIterations(), 2);
    EXPECT_EQ(layer->OutsideTemp, 75.0f);
}

TEST(Solve, ColdServiceGainsHeat) {
    PipeCase c;
    auto layer = c.AddLayer(1.0f);
    c.calc.ProcessTemp = 35.0f;
    c.calc.Solve();
    // Heat flow is counted positive outward, so a pipe colder than the air gives a negative value,
    // and temperatures rise from the metal out to the air.
    EXPECT_LT(c.calc.UnitHeatFlow, 0.0f);
    EXPECT_LT(c.metal->OutsideTemp, layer->OutsideTemp);
    EXPECT_LT(layer->OutsideTemp, 75.0f);
}

TEST(Solve, ZeroThicknessLayerAddsNoResistance) {
    PipeCase one;
    one.AddLayer(1.5f);
    one.calc.Solve();

    PipeCase withEmpty;
    auto empty = withEmpty.AddLayer(0.0f, 0.3f, 0.001f);
    withEmpty.AddLayer(1.5f);
    withEmpty.calc.Solve();
    EXPECT_NEAR(withEmpty.calc.UnitHeatFlow, one.calc.UnitHeatFlow, 1e-3);
    // A layer without thickness has no temperature drop, so its outside is at the metal's
    // temperature. Its conductivity is still evaluated there and reported.
    EXPECT_EQ(empty->OutsideTemp, withEmpty.metal->OutsideTemp);
    EXPECT_NEAR(empty->Conductivity, 0.3f + 0.001f * empty->OutsideTemp, 1e-5);
}

TEST(Solve, FlatSurfaceUsesQuarterInchPlateAndLayersInSeries) {
    PipeCase flat;
    flat.geometry->ID = sgVerticalFlat;
    flat.calc.Pipe = nullptr;
    auto inner = flat.AddLayer(1.0f);
    auto outer = flat.AddLayer(1.0f, 0.3f, 0.0f);
    flat.calc.Solve();
    const float q = flat.calc.UnitHeatFlow;
    // Each layer's drop is the flux times its resistance t / k.
    EXPECT_NEAR(flat.metal->OutsideTemp - inner->OutsideTemp, q * 1.0f / inner->Conductivity, 0.01f);
    // The same flux passes through both layers because a flat wall's area does not grow outward as
    // a pipe's does. The outer layer has B = 0, so its conductivity is 0.3 at any temperature.
    EXPECT_NEAR(inner->OutsideTemp - outer->OutsideTemp, q * 1.0f / 0.3f, 0.01f);
    // Tank walls are vertical flat surfaces.
    for (int32_t code : {sgTankWall1, sgTankWall2}) {
        flat.geometry->ID = code;
        flat.calc.Solve();
        // Exact equality holds only if the tank wall codes follow the same calculation as the
        // vertical flat surface.
        EXPECT_EQ(flat.calc.UnitHeatFlow, q);
    }
}

TEST(Solve, BaseMetalLaws) {
    // Copper's 2700 and the 1.02 default: a bare flat plate's drop is q × 0.25 / k.
    for (int32_t id : {3, 0, 4}) {
        PipeCase flat;
        flat.geometry->ID = sgVerticalFlat;
        flat.metal->ID = id;
        flat.calc.Solve();
        const float k = id == 3 ? 2700.0f : 1.02f;
        EXPECT_NEAR(350.0f - flat.metal->OutsideTemp, flat.calc.UnitHeatFlow * 0.25f / k, 0.01f) << id;
    }
}

TEST(Solve, TubeIsUsedWhenThereIsNoPipe) {
    PipeCase c;
    auto tube = std::make_shared<CTube>();
    tube->ActualTubeSizeInches = 2.375f;
    tube->WallThicknessInches = 0.154f;
    c.geometry->ID = sgHorizontalTube;
    // The pipe has to be cleared for the tube to be used. The tube has the pipe's dimensions, so
    // the bare pipe's 535 must come out again.
    c.calc.Pipe = nullptr;
    c.calc.Tube = tube;
    c.calc.Solve();
    EXPECT_NEAR(c.calc.UnitHeatFlow, 535.0f, 0.5f);
}

TEST(Solve, FewerLayersWriteOnlyTheCurrentOnes) {
    PipeCase c;
    auto first = c.AddLayer(1.0f);
    auto second = c.AddLayer(1.0f);
    c.calc.Solve();
    const float secondTemp = second->OutsideTemp;
    // Positions count from 1, so this removes the outer layer. The local pointer keeps that object
    // alive, which lets the test see that the next solve does not write to it.
    c.calc.InsulationLayers.Remove(2);
    c.calc.Solve();
    EXPECT_EQ(second->OutsideTemp, secondTemp);
    EXPECT_NE(first->OutsideTemp, secondTemp);
}

TEST(Solve, PairedPointLayerIsRefitted) {
    PipeCase c;
    auto layer = c.AddLayer(1.5f, 0, 0, 0);
    for (float T : {100.0f, 200.0f, 300.0f}) {
        auto p = std::make_shared<CTemperaturePoint>();
        p->Temperature = T;
        p->Conductivity = 0.25f + 0.0004f * T;
        layer->TemperaturePoints.Add(p);
    }
    c.calc.Solve();
    EXPECT_NEAR(layer->A, 0.25f, 1e-4);
    EXPECT_NEAR(layer->B, 0.0004f, 1e-6);
    EXPECT_NEAR(c.calc.UnitHeatFlow, 51.6f, 0.05f);
}

// A solve fits the points once and then iterates on the fitted constants: its
// results are those of a layer given those constants, on a pipe and on the
// three faces of a duct alike, and the next solve fits the points anew.
TEST(Solve, PairedPointsSolveAsTheirFittedConstants) {
    const auto points = [](CInsulation& layer, float shift) {
        layer.TemperaturePoints.Clear();
        // The slope grows from 0.0004 to 0.0005 to 0.0007 between points, so the fitted curve
        // needs a quadratic term and a straight line would not pass for it.
        for (auto [T, k] : {std::pair{75.0f, 0.24f}, {200.0f, 0.29f}, {300.0f, 0.34f}, {400.0f, 0.41f}}) {
            auto p = std::make_shared<CTemperaturePoint>();
            p->Temperature = T;
            p->Conductivity = k + shift;
            layer.TemperaturePoints.Add(p);
        }
    };
    for (const int32_t code : {sgHorizontalPipe, sgHorizontalDuct}) {
        PipeCase paired, constants;
        auto layer = code == sgHorizontalPipe ? paired.AddLayer(1.5f, 0, 0, 0) : paired.MakeDuct(code);
        // MakeDuct gives its layer default constants; clearing them leaves the points as the only
        // source of conductivity.
        layer->A = layer->B = layer->C = 0.0f;
        auto fixed = code == sgHorizontalPipe ? constants.AddLayer(1.5f) : constants.MakeDuct(code);
        // The second round raises all conductivities by 0.05. A solve that kept the first round's
        // fitted constants would fail to match the new fit.
        for (const float shift : {0.0f, 0.05f}) {
            points(*layer, shift);
            CInsulation fit;
            points(fit, shift);
            fit.CalculateQuadratic();
            fixed->A = fit.A;
            fixed->B = fit.B;
            fixed->C = fit.C;
            paired.calc.Solve();
            constants.calc.Solve();
            // Both calculators should do the same arithmetic on the same constants, so the results
            // are compared bit for bit, without a tolerance.
            EXPECT_EQ(paired.calc.UnitHeatFlow, constants.calc.UnitHeatFlow) << code << " " << shift;
            EXPECT_EQ(layer->OutsideTemp, fixed->OutsideTemp) << code << " " << shift;
            EXPECT_EQ(layer->Conductivity, fixed->Conductivity) << code << " " << shift;
            EXPECT_EQ(layer->A, fit.A);
        }
    }
}

TEST(Solve, FailuresRaiseAndLeaveOutputsAsTheyWere) {
    struct Case {
        const char* name;
        void (*spoil)(PipeCase&);
        int32_t number;
    };
    // Some entries sit on an exact limit. A wall of 1.1875 in equals the radius 2.375 / 2 and
    // leaves an inner radius of 0, a division by zero; 2.0 in makes the radius negative, an
    // invalid call. Ten layers are the most that can be solved, so the eleventh is a subscript
    // error.
    const Case cases[] = {
        {"no base metal", [](PipeCase& c) { c.calc.BaseMetal = nullptr; }, errObjectNotSet},
        {"no jacket with layers", [](PipeCase& c) { c.calc.JacketMaterial = nullptr; }, errObjectNotSet},
        {"no pipe or tube", [](PipeCase& c) { c.calc.Pipe = nullptr; }, errObjectNotSet},
        {"no geometry", [](PipeCase& c) { c.calc.SurfaceGeometry = nullptr; }, errObjectNotSet},
        {"geometry code 0", [](PipeCase& c) { c.geometry->ID = 0; }, errInvalidCall},
        {"geometry code 12", [](PipeCase& c) { c.geometry->ID = 12; }, errInvalidCall},
        {"eleven layers",
         [](PipeCase& c) {
             while (c.calc.InsulationLayers.Count() < 11) c.AddLayer(0.5f);
         },
         errSubscript},
        {"wall as thick as the radius", [](PipeCase& c) { c.pipe->WallThicknessInches = 1.1875f; }, errDivisionByZero},
        {"wall thicker than the radius", [](PipeCase& c) { c.pipe->WallThicknessInches = 2.0f; }, errInvalidCall},
        {"zero conductivity",
         [](PipeCase& c) { c.calc.InsulationLayers.Item(1)->B = 0, c.calc.InsulationLayers.Item(1)->A = 0; },
         errDivisionByZero},
        {"duct with zero conductivity",
         [](PipeCase& c) {
             c.geometry->ID = sgHorizontalDuct;
             c.calc.InsulationLayers.Item(1)->A = 0;
             c.calc.InsulationLayers.Item(1)->B = 0;
         },
         errDivisionByZero},
        {"film at absolute zero",
         [](PipeCase& c) {
             // Both temperatures are below absolute zero, -459.67 °F, so the film between them has
             // a negative absolute temperature.
             c.calc.AmbientTemp = -480.0f;
             c.calc.ProcessTemp = -500.0f;
         },
         errInvalidCall},
    };
    for (const auto& c : cases) {
        PipeCase pc;
        auto layer = pc.AddLayer(1.0f);
        // Recognisable values stand in for the results of an earlier solve, so that a write made
        // before the failure would show up in the checks below.
        layer->OutsideTemp = 11.0f;
        layer->Conductivity = 22.0f;
        pc.metal->OutsideTemp = 33.0f;
        pc.calc.UnitHeatFlow = 44.0f;
        const int32_t code = pc.geometry->ID;
        c.spoil(pc);
        // Read after the spoiling, because some cases change the code themselves and Solve must
        // leave that changed code in place.
        const int32_t spoiledCode = pc.geometry->ID;
        try {
            pc.calc.Solve();
            // Reached only if Solve returns normally. ADD_FAILURE records the miss and lets the
            // output checks below still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Number, c.number) << c.name;
            EXPECT_FALSE(e.Description.empty());
        }
        EXPECT_EQ(pc.calc.UnitHeatFlow, 44.0f) << c.name;
        EXPECT_EQ(layer->OutsideTemp, 11.0f) << c.name;
        EXPECT_EQ(layer->Conductivity, 22.0f) << c.name;
        EXPECT_EQ(pc.metal->OutsideTemp, 33.0f) << c.name;
        EXPECT_EQ(pc.geometry->ID, spoiledCode) << c.name;
        (void)code;
    }
}

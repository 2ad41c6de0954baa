/*
 * Finds the surface temperature at which conduction through the wall and layers balances
 * convection and radiation to the air, by repeated substitution. Solve checks the inputs, sizes
 * the work arrays and runs CalculateLayers once, or three times for the faces of a horizontal
 * duct. Each run goes through Iterate, which alternates UpdateConductivities, fed by the last
 * interface temperatures, with a film function fed by the last surface temperature. These methods
 * share the work arrays, where index 1 is the metal and i + 1 is insulation layer i. Results end
 * up in the caller's own metal and layer objects.
 */
#include "model/CHeatLossCalculator.h"

#include <climits>
#include <cmath>

#include "model/EngineError.h"

namespace lagwell {

namespace {

using checked::Div;
using checked::Pow;
using checked::Single;

// °R at 0 °F.
constexpr double kRankineOffset = 459.67;
// Wind in mph times this is ft/hr.
constexpr double kFeetPerMile = 5280.0;
// Film length of flat faces and the free-convection height of vertical cylinders, ft.
constexpr float kFilmLengthFeet = 10.0f;
// Flat surfaces are computed on a fixed quarter-inch plate whatever the metal.
constexpr float kFlatPlateInches = 0.25f;
// Not pi/6: with D in inches, q × this × D / 2 is the heat flow per linear foot.
constexpr double kPerLinearFoot = 0.523598333;
constexpr float kConvergence = 0.001f;
// From this pass on, a surface temperature still drifting away from ambient also ends the loop in
// Iterate.
constexpr int32_t kRunawayIterations = 100;

bool IsCylinder(int32_t code) { return code >= sgHorizontalPipe && code <= sgVerticalTube; }
bool IsSingleSurface(int32_t code) {
    return (code >= sgHorizontalPipe && code <= sgFlatBottom) || code == sgTankWall1 || code == sgTankWall2;
}

// Linearised radiation to surroundings at ambient, temperatures in hundreds of °R:
// 0.001714 is σ = 0.1714e-8 Btu/(hr·ft²·°R⁴) times 10⁶ for T³ so taken, and the
// coefficient is in Btu/(hr·ft²·°F).
float RadiationCoefficient(float TS, float Ta, float emittance) {
    const float T1 = Single((TS + kRankineOffset) / 100.0);
    const float T2 = Single((Ta + kRankineOffset) / 100.0);
    // This is the difference of fourth powers divided by the temperature difference, factored so
    // that equal temperatures need no division. At 100 °F against 80 °F, T1 is 5.5967 and T2 is
    // 5.3967; emittance 0.9 then gives about 1.03.
    return Single(double(emittance) * 0.001714 * (double(T1) * T1 + double(T2) * T2) * (double(T1) + T2));
}

// Churchill–Bernstein, cylinder in cross flow.
float ForcedCylinderNusselt(float Re, float Pr) {
    const double wake = Pow(1.0 + Pow(Re / 282000.0, 5.0 / 8.0), 4.0 / 5.0);
    const double prandtl = Pow(1.0 + Pow(Div(0.4, Pr), 2.0 / 3.0), 0.25);
    // Without wind Re is 0 and the result is exactly 0.3, the floor that Hpipe and Vpipe subtract
    // before blending.
    return Single(0.3 + 0.62 * Pow(Re, 0.5) * Pow(Pr, 1.0 / 3.0) * wake / prandtl);
}

// Churchill–Chu, vertical surface, whole range.
float VerticalWholeRangeNusselt(float Ra, float Pr) {
    const double root = 0.825 + 0.387 * Pow(Ra, 1.0 / 6.0) / Pow(1.0 + Pow(Div(0.492, Pr), 9.0 / 16.0), 8.0 / 27.0);
    return Single(root * root);
}

// Air properties at the film temperature. Ra holds only for the length given to Film, so it cannot
// be reused for another dimension.
struct FilmState {
    float K, Mu, Pr, Beta, Rho, Nu, Cp, Ra;
};

FilmState Film(float TS, float Ta, float Al) {
    const float Dt = Single(double(TS) - Ta);
    const float Tf1 = Single((double(TS) + Ta) / 2.0);
    const float Tk = Single((Tf1 + kRankineOffset) / 1.8);
    FilmState f{};
    CHeatLossCalculator::AirProp(f.K, f.Mu, f.Pr, f.Beta, Dt, f.Rho, f.Nu, f.Cp, Tk, Tf1, f.Ra, Al);
    return f;
}

// Restores the shared geometry's code however a duct run ends.
class GeometryCodeGuard {
public:
    explicit GeometryCodeGuard(CSurfaceGeometry& g) : mGeometry(g), mCode(g.ID) {}
    ~GeometryCodeGuard() { mGeometry.ID = mCode; }
    GeometryCodeGuard(const GeometryCodeGuard&) = delete;
    GeometryCodeGuard& operator=(const GeometryCodeGuard&) = delete;

private:
    CSurfaceGeometry& mGeometry;
    int32_t mCode;
};

}  // namespace

void CHeatLossCalculator::AirProp(float& K, float& Mu, float& Pr, float& Beta, float Dt, float& Rho, float& Nu,
                                  float& Cp, float Tk, float Tf1, float& Ra, float Al) {
    // Film temperature T in K and t in °F; air at one atmosphere.
    const double T = Tk;
    const double t = Tf1;
    // 1976 U.S. Standard Atmosphere conductivity, cal/(cm·s·K) × 241.77 → Btu/(hr·ft·°F).
    const float k = Single(241.77 * 6.325e-6 * checked::Sqrt(T) / (1.0 + Div(245.4 * Pow(10.0, Div(-12.0, T)), T)));
    // Sutherland's law: 1.458e-6 kg/(m·s·K^½) is 145.8e-8, and 2419 lb/(ft·hr) per kg/(m·s)
    // makes 2.419e-5 × 145.8; mu in lb/(ft·hr).
    const float mu = Single(2.419e-5 * 145.8 * Pow(T, 1.5) / (T + 110.4));
    // Prandtl number, a fit in °F.
    const float pr = Single(((-5.6617e-11 * t + 1.8106e-7) * t - 0.00015349) * t + 0.7189);
    // Ideal gas: expansion in 1/°R, density in lb/ft³ (22.0493 lb·K/ft³).
    const float beta = Div(1.0, t + kRankineOffset);
    const float rho = Div(22.0493, T);
    const float nu = Div(mu, rho);
    // Specific heat in Btu/(lb·°F), a fit in °F.
    const float cp = Single(((-1.6088e-11 * t + 4.0489e-8) * t - 1.2477e-6) * t + 0.24008);
    // Gravity 32.174 ft/s² is 416975000 ft/hr²; with Al in ft, Dt in °F and nu in
    // ft²/hr the Rayleigh number comes out without units.
    const double numerator = 416975000.0 * beta * rho * cp * std::fabs(double(Dt)) * Pow(Al, 3.0);
    // Dt enters by magnitude, so Ra is the same for a hot and a cold surface; Flat has to work out
    // the direction itself.
    const float ra = Div(numerator, double(nu) * k);
    K = k;
    Mu = mu;
    Pr = pr;
    Beta = beta;
    Rho = rho;
    Nu = nu;
    Cp = cp;
    Ra = ra;
}

void CHeatLossCalculator::Hpipe(float TS, float Ta, float Al, float V, float Emitt, float& Htot) {
    const FilmState f = Film(TS, Ta, Al);
    // Churchill–Chu, horizontal cylinder.
    const double root = 0.6 + 0.387 * Pow(f.Ra, 1.0 / 6.0) / Pow(1.0 + Pow(Div(0.559, f.Pr), 9.0 / 16.0), 8.0 / 27.0);
    const float NuN = Single(root * root);
    const float Re = Div(double(Al) * V, f.Nu);
    const float NuF = ForcedCylinderNusselt(Re, f.Pr);
    // The larger part dominates: free and forced values 10 and 20 above the floor blend to 20.3,
    // and the floor brings that to 20.6. In still air the free value is left unchanged.
    const float Nu = Single(Pow(Pow(double(NuN) - 0.3, 4.0) + Pow(double(NuF) - 0.3, 4.0), 0.25) + 0.3);
    const float hc = Div(double(Nu) * f.K, Al);
    Htot = Single(double(hc) + RadiationCoefficient(TS, Ta, Emitt));
}

void CHeatLossCalculator::Vpipe(float TS, float Ta, float Al, float V, float Emitt, float& Htot, float Diameter) {
    const FilmState f = Film(TS, Ta, Al);
    const float NuN = VerticalWholeRangeNusselt(f.Ra, f.Pr);
    const float Re = Div(double(V) * Diameter, f.Nu);
    const float NuF = ForcedCylinderNusselt(Re, f.Pr);
    const double free = Div(double(NuN) * f.K, Al);
    // Free convection works on the height and cross flow on the diameter, so the two must become
    // coefficients before they are blended. Taking off 0.3 makes the forced part vanish without
    // wind.
    const double forced = Div((double(NuF) - 0.3) * f.K, Diameter);
    const float hc = Single(std::cbrt(Pow(free, 3.0) + Pow(forced, 3.0)));
    Htot = Single(double(hc) + RadiationCoefficient(TS, Ta, Emitt));
}

void CHeatLossCalculator::Flat(float TS, float Ta, float Phi, float Al, int16_t Iflag, float V, float Emiss,
                               float& Htot) {
    const FilmState f = Film(TS, Ta, Al);
    const float Dt = Single(double(TS) - Ta);
    float NuN;
    if (std::fabs(Phi) < 1.0f) {
        // Air moves away freely from a warm top or a cool bottom, and is held against the plate in
        // the other two cases. At Ra = 1e8 that is 0.15 × 464 = 69.6 against 0.27 × 100 = 27.
        const bool rising = (Iflag != 2 && Dt > 0.0f) || (Iflag == 2 && Dt <= 0.0f);
        if (rising) NuN = f.Ra < 1e7f ? Single(0.54 * Pow(f.Ra, 0.25)) : Single(0.15 * Pow(f.Ra, 1.0 / 3.0));
        else NuN = Single(0.27 * Pow(f.Ra, 0.25));
    } else if (f.Ra < 1e9f) {
        // Churchill–Chu, laminar form.
        NuN = Single(0.68 + 0.67 * Pow(f.Ra, 0.25) / Pow(1.0 + Pow(Div(0.492, f.Pr), 9.0 / 16.0), 4.0 / 9.0));
    } else {
        NuN = VerticalWholeRangeNusselt(f.Ra, f.Pr);
    }

    const float Re = Div(double(Al) * V, f.Nu);
    // The constant 871 lets the turbulent branch begin near the laminar one: at Re = 5e5 and Pr =
    // 0.7, leaving out the common factor Pr^(1/3), they give about 470 and 461.
    float NuF;
    if (Re <= 0.0f) NuF = 0.0f;
    else if (Re < 5e5f)  // Churchill–Ozoe, laminar plate.
        NuF = Single(0.6774 * Pow(Re, 0.5) * Pow(f.Pr, 1.0 / 3.0) / Pow(1.0 + Pow(Div(0.0468, f.Pr), 2.0 / 3.0), 0.25));
    else NuF = Single((0.037 * Pow(Re, 0.8) - 871.0) * Pow(f.Pr, 1.0 / 3.0));

    // A higher exponent adds less when both parts are alike: 50 and 50 blend to 63.0 on a vertical
    // face and to 61.0 on a horizontal one.
    const double m = Phi < 1.0f ? 3.5 : 3.0;
    const float hc = Div(Pow(Pow(NuN, m) + Pow(NuF, m), 1.0 / m) * f.K, Al);
    Htot = Single(double(hc) + RadiationCoefficient(TS, Ta, Emiss));
}

void CHeatLossCalculator::UpdateConductivities() {
    const int32_t N = InsulationLayers.Count() + 1;
    float* T = msngInterfaceTemps.data();
    float* k = msngLayerConductivities.data();

    // The metal laws give k in Btu·in/(hr·ft²·°F), as the insulations' do, of
    // the wall's mean temperature Tm in °F.
    const double Tm = (double(T[0]) + T[1]) / 2.0;
    switch (BaseMetal->ID) {
    case bmCubicDecreasing:
        k[1] = Single(458.46 - 0.1926 * Tm - 1e-5 * Tm * Tm + 2e-8 * Tm * Tm * Tm);
        break;
    case bmCubicIncreasing:
        k[1] = Single(87.534 + 0.0689 * Tm - 1e-5 * Tm * Tm + 2e-9 * Tm * Tm * Tm);
        break;
    case bmConstant2700:
        k[1] = 2700.0f;
        break;
    // Other IDs, unknown ones included, get this fixed value and raise no error.
    default:
        k[1] = 1.02f;
        break;
    }

    for (int32_t i = 2; i <= N; ++i) {
        CInsulation& layer = *InsulationLayers.Item(i - 1);
        // The points do not change during a solve, so neither does their fit.
        if (mbFitPending && layer.TemperaturePoints.Count() > 0) layer.CalculateQuadratic();
        const float mean = Single((double(T[i - 1]) + T[i]) / 2.0);
        float d = Single(double(T[i]) - T[i - 1]);
        // For equal face temperatures the difference of cubes is 0 as well, so a divisor of 1
        // drops the C term and avoids 0 / 0.
        if (d == 0.0f) d = 1.0f;
        // With this the C term is the average of T² across the layer, not the square of the mean:
        // from 100 to 200 °F it is 7e6 / 300 = 23333, where the squared mean would be 22500.
        const double cubes = Pow(T[i], 3.0) - Pow(T[i - 1], 3.0);
        k[i] = Single(double(layer.A) + double(layer.B) * mean + double(layer.C) * cubes / (3.0 * d));
    }
    mbFitPending = false;
}

// Unlike Solve, this leaves the temperatures and conductivities in the metal and layer objects as
// they were; the heat flow goes to UnitHeatFlow.
void CHeatLossCalculator::Qcalc() {
    mbFitPending = true;
    Iterate();
}

void CHeatLossCalculator::Iterate() {
    mbNotConverged = false;
    const int32_t layers = InsulationLayers.Count();
    if (layers > kMaxLayers) RaiseSubscript();
    const int32_t N = layers + 1;
    if (!SurfaceGeometry) RaiseObjectNotSet("SurfaceGeometry");
    if (!BaseMetal) RaiseObjectNotSet("BaseMetal");
    const int32_t code = SurfaceGeometry->ID;
    if (!IsSingleSurface(code)) RaiseInvalidCall();
    if (N > 1 && !JacketMaterial) RaiseObjectNotSet("JacketMaterial");
    for (const auto& layer : InsulationLayers)
        if (!layer) RaiseObjectNotSet("InsulationLayers");
    if (msngLayerThicknesses.size() != static_cast<size_t>(N + 1)) {
        // Called without Solve: size the work arrays for the current layers.
        msngInterfaceTemps.assign(static_cast<size_t>(N + 2), 0.0f);
        msngLayerConductivities.assign(static_cast<size_t>(N + 1), 0.0f);
        msngLayerThicknesses.assign(static_cast<size_t>(N + 1), 0.0f);
        for (int32_t i = 1; i <= layers; ++i) msngLayerThicknesses[i + 1] = InsulationLayers.Item(i)->Thickness;
    }

    // Ten layers plus the metal make N = 11, the last index here, so a larger kMaxLayers needs
    // larger arrays.
    float r[12] = {}, t[12] = {}, R[12] = {};
    const bool cylinder = IsCylinder(code);
    if (cylinder) {
        float od, wall;
        // Pipe wins whenever it is set, even for a tube code; Tube counts only without it.
        if (Pipe) {
            od = Pipe->ActualPipeSizeInches;
            wall = Pipe->WallThicknessInches;
        } else if (Tube) {
            od = Tube->ActualTubeSizeInches;
            wall = Tube->WallThicknessInches;
        } else {
            RaiseObjectNotSet("Pipe");
        }
        // A 4.5 in pipe with a 0.237 in wall and a 2 in layer gets the radii 2.013, 2.25 and 4.25.
        r[1] = Single(od / 2.0);
        r[0] = Single(double(r[1]) - wall);
        t[1] = wall;
        for (int32_t i = 1; i <= N - 1; ++i) {
            t[i + 1] = InsulationLayers.Item(i)->Thickness;
            r[i + 1] = Single(double(r[i]) + t[i + 1]);
        }
    } else {
        t[1] = kFlatPlateInches;
        for (int32_t i = 1; i <= N - 1; ++i) t[i + 1] = msngLayerThicknesses[i + 1];
    }

    float* T = msngInterfaceTemps.data();
    float* k = msngLayerConductivities.data();
    T[0] = ProcessTemp;
    const float dT = Single(double(ProcessTemp) - AmbientTemp);
    float TS = Single(AmbientTemp + 20.0);
    float sumT = 0.0f;
    for (int32_t i = 1; i <= N; ++i) sumT = Single(double(sumT) + t[i]);
    // The first pass needs temperatures to take conductivities from, so the drop is shared out by
    // thickness: from 300 to 75 °F, a 0.25 in plate under 2 in of insulation starts at 275 and 75.
    for (int32_t i = 1; i <= N; ++i) T[i] = Single(T[i - 1] - double(Div(t[i], sumT)) * dT);

    // A bare wall radiates as metal and a covered one as its jacket, which is why a jacket is
    // demanded only when there are layers.
    const float emittance = N == 1 ? BaseMetal->Emittance : JacketMaterial->Emittance;
    const float V = Single(WindSpeed * kFeetPerMile);
    const float outerDiameterFeet = Single(2.0 * r[N] / 12.0);
    const float Ta = AmbientTemp;

    mbNotConverged = true;
    int16_t count = 0;
    float previous = 0.0f;
    float q = 0.0f;
    while (mbNotConverged) {
        // Stops a run that never settles before the 16-bit counter would pass its maximum of
        // 32767.
        if (count == INT16_MAX) {
            mbNotConverged = false;
            RaiseOverflow();
        }
        ++count;
        UpdateConductivities();

        float h = 0.0f;
        switch (code) {
        case sgHorizontalPipe:
        case sgHorizontalTube:
            Hpipe(TS, Ta, outerDiameterFeet, V, emittance, h);
            break;
        case sgVerticalPipe:
        case sgVerticalTube:
            Vpipe(TS, Ta, kFilmLengthFeet, V, emittance, h, outerDiameterFeet);
            break;
        case sgFlatTop:
            Flat(TS, Ta, 0.0f, kFilmLengthFeet, 1, V, emittance, h);
            break;
        case sgFlatBottom:
            Flat(TS, Ta, 0.0f, kFilmLengthFeet, 2, V, emittance, h);
            break;
        default:
            Flat(TS, Ta, 90.0f, kFilmLengthFeet, 0, V, emittance, h);
            break;
        }

        double total = Div(1.0, h);
        for (int32_t i = 1; i <= N; ++i) {
            if (cylinder) {
                if (k[i] == 0.0f) RaiseDivisionByZero();
                // Resistances are referred to the outer radius so that they add to the film's, and
                // q is per square foot of outer surface. A layer from 2.25 to 4.25 in with k = 0.3
                // gives 4.25 × ln(1.889) / 0.3, about 9.0.
                R[i] = Single(double(r[N]) * checked::Log(Div(r[i], r[i - 1])) / k[i]);
            } else {
                R[i] = Div(t[i], k[i]);
            }
            total = Single(total + R[i]);
        }
        q = Div(dT, total);
        for (int32_t i = 1; i <= N; ++i) T[i] = Single(double(T[i - 1]) - double(q) * R[i]);

        mbNotConverged = false;
        // T[N] is the surface temperature that follows from the assumed TS; unless the two agree,
        // it becomes the next assumption.
        if (std::fabs(double(TS) - T[N]) >= kConvergence) {
            TS = T[N];
            mbNotConverged = true;
        }
        // Here previous is still the value of the pass before. From pass 100 on, a surface moving
        // further from ambient is accepted as it stands, without an error, while one that moves
        // back or stays goes on iterating.
        if (count < kRunawayIterations) {
            previous = TS;
        } else if ((TS > Ta && TS > previous) || (TS < Ta && TS < previous)) {
            mbNotConverged = false;
        } else {
            previous = TS;
        }
    }
    mIterations = count;

    // A heat flow limit is compared per square foot, so q stays as it is; other calculations get
    // it per linear foot. With q = 50 and an outer radius of 4.25 in that is about 111. An
    // InsulationOD of 0 counts as a real diameter and gives zero flow, so a caller without one
    // must set -1.
    if (cylinder) {
        if (CalculationType == ctHeatFlowLimitation) UnitHeatFlow = q;
        else if (InsulationOD != -1.0f) UnitHeatFlow = Single(double(q) * kPerLinearFoot * InsulationOD / 2.0);
        else UnitHeatFlow = Single(double(q) * kPerLinearFoot * r[N]);
    } else {
        UnitHeatFlow = q;
    }
}

// Each call overwrites the results of the one before, so a duct's faces must be read out between
// calls.
void CHeatLossCalculator::CalculateLayers() {
    Iterate();
    BaseMetal->OutsideTemp = msngInterfaceTemps[1];
    const int32_t n = InsulationLayers.Count();
    for (int32_t i = 1; i <= n; ++i) {
        CInsulation& layer = *InsulationLayers.Item(i);
        layer.OutsideTemp = msngInterfaceTemps[static_cast<size_t>(i + 1)];
        layer.Conductivity = msngLayerConductivities[static_cast<size_t>(i + 1)];
    }
}

void CHeatLossCalculator::Solve() {
    const int32_t n = InsulationLayers.Count();
    // Refuse what cannot be solved before any output is touched.
    if (!SurfaceGeometry) RaiseObjectNotSet("SurfaceGeometry");
    const int32_t code = SurfaceGeometry->ID;
    if (code < sgHorizontalPipe || code > sgTankWall2) RaiseInvalidCall();
    if (!BaseMetal) RaiseObjectNotSet("BaseMetal");
    if (n > kMaxLayers) RaiseSubscript();
    if (n > 0 && !JacketMaterial) RaiseObjectNotSet("JacketMaterial");
    if (IsCylinder(code) && !Pipe && !Tube) RaiseObjectNotSet("Pipe");
    for (const auto& layer : InsulationLayers)
        if (!layer) RaiseObjectNotSet("InsulationLayers");

    msngInterfaceTemps.assign(static_cast<size_t>(n + 3), 0.0f);
    msngLayerConductivities.assign(static_cast<size_t>(n + 2), 0.0f);
    msngLayerThicknesses.assign(static_cast<size_t>(n + 2), 0.0f);
    for (int32_t i = 1; i <= n; ++i)
        msngLayerThicknesses[static_cast<size_t>(i + 1)] = InsulationLayers.Item(i)->Thickness;

    // Fitted once for the solve: a duct's faces share their layers.
    mbFitPending = true;
    CSurfaceGeometry& geometry = *SurfaceGeometry;
    if (code == sgHorizontalDuct) {
        GeometryCodeGuard guard(geometry);
        CInsulation* outer = n > 0 ? InsulationLayers.Item(n).get() : nullptr;
        // Condensation depends on the coldest face, so that calculation keeps the lowest outer
        // temperature; the others keep the highest.
        auto keepExtreme = [&](float& X) {
            if (!outer) return;
            const float face = outer->OutsideTemp;
            if (CalculationType == ctCondensationControl ? face < X : face > X) X = face;
        };
        float X = 0.0f;
        geometry.ID = sgVerticalFlat;
        CalculateLayers();
        // Inches over 12 give square feet per foot of duct. A duct 24 in wide and 12 in deep has 2
        // for both sides together, 2 for the top and 2 for the bottom; fluxes of 20, 22 and 18 add
        // up to 120.
        float total = Single(2.0 * DuctDepth / 12.0 * UnitHeatFlow);
        // The side face sets the first value, so the starting 0 is never compared with a real
        // temperature.
        if (outer) X = outer->OutsideTemp;

        geometry.ID = sgFlatTop;
        CalculateLayers();
        total = Single(total + double(DuctWidth) / 12.0 * UnitHeatFlow);
        keepExtreme(X);

        geometry.ID = sgFlatBottom;
        CalculateLayers();
        total = Single(total + double(DuctWidth) / 12.0 * UnitHeatFlow);
        keepExtreme(X);
        // Only the outermost temperature is the extreme of the faces; the metal, the inner layers
        // and the conductivities keep the values of the bottom face, solved last.
        if (outer) outer->OutsideTemp = X;
        UnitHeatFlow = total;
    } else if (code == sgVerticalDuct) {
        GeometryCodeGuard guard(geometry);
        geometry.ID = sgVerticalFlat;
        CalculateLayers();
        // All four faces are vertical and alike, so one solve serves the whole perimeter.
        const double q = UnitHeatFlow;
        UnitHeatFlow = Single(2.0 * DuctWidth / 12.0 * q + 2.0 * DuctDepth / 12.0 * q);
    } else {
        CalculateLayers();
    }
}

}  // namespace lagwell

#include "report/EconomicFormulas.h"

#include <algorithm>
#include <cmath>

#include "model/EngineError.h"

namespace lagwell::economics {

namespace {

// Rates this close to 0 (or to each other) take the limit forms of the
// present-worth formulas, which would otherwise divide by almost nothing.
constexpr double kRateTolerance = 0.0001;
constexpr double kNoEconomicCost = 1000000.0;
// Simple paybacks this long or longer are reported as the cap.
constexpr double kPaybackLimit = 100.0;
constexpr double kPaybackCap = 25.0;
constexpr double kShortestPayback = 0.1;
// A ton of refrigeration for an hour: 12,000 Btu.
constexpr double kBtuPerTonHour = 12000.0;
constexpr double kBtuPerKwh = 3412.87;
constexpr double kPoundsPerTon = 2000.0;
constexpr double kCubicFeetPerMcf = 1000.0;
constexpr double kBtuPerMillionBtu = 1000000.0;

double Divide(double a, double b) {
    if (b == 0.0) RaiseDivisionByZero();
    const double q = a / b;
    if (!std::isfinite(q)) RaiseOverflow();
    return q;
}

double Finite(double v) {
    if (!std::isfinite(v)) RaiseOverflow();
    return v;
}

double Power(double base, double exponent) { return Finite(checked::Pow(base, exponent)); }

// The absolute value of a with the sign of b; b = 0 counts as positive.
double TransferSign(double a, double b) { return b < 0.0 ? -std::fabs(a) : std::fabs(a); }

double CapitalRecoveryFactor(double i, double n) {
    if (i <= kRateTolerance) return Divide(1.0, n);
    const double growth = Power(1.0 + i, n);
    return Divide(i * growth, growth - 1.0);
}

// CRFi · (1 + g) / (i − g) · (1 − ((1 + g) / (1 + i))^Ni), or CRFi · Ni at g = i.
double Levelizer(double i, double g, double Ni, double CRFi, double* A1 = nullptr, double* A2 = nullptr) {
    double a1 = 1.0;
    double a2 = Ni;
    if (i != g) {
        a1 = Divide(1.0 + g, i - g);
        a2 = 1.0 - Power(Divide(1.0 + g, 1.0 + i), Ni);
    }
    if (A1) *A1 = a1;
    if (A2) *A2 = a2;
    return Finite(CRFi * a1 * a2);
}

double TaxedFuelFactor(const Parameters& p) { return (1.0 - p.t) * p.Mf - p.t + 1.0; }

}  // namespace

double UnitFuelCost(int32_t fuelId, double price, double heatingValue) {
    switch (fuelId) {
    case 1:
        return Divide(Divide(price, kCubicFeetPerMcf), heatingValue);
    case 2:
    case 3:
        return Divide(price, heatingValue);
    case 4:
        return Divide(Divide(price, kPoundsPerTon), heatingValue);
    case 5:
        return Divide(price, kBtuPerKwh);
    default:
        return Divide(price, kBtuPerMillionBtu);
    }
}

double ComplexityFactor(int32_t complexity, bool flat, double nominalInches) {
    struct Band {
        double Factors[4];
    };
    static constexpr Band kFlat{{1.30, 1.20, 1.15, 1.0}};
    static constexpr Band kFrom14{{1.30, 1.20, 1.15, 1.0}};
    static constexpr Band kFrom8{{1.25, 1.15, 1.12, 1.0}};
    static constexpr Band kFrom2{{1.25, 1.20, 1.15, 1.0}};
    static constexpr Band kBelow2{{1.60, 1.30, 1.20, 1.0}};
    if (complexity < 1 || complexity > 4) return 1.0;
    const Band& band = flat                    ? kFlat
                       : nominalInches >= 14.0 ? kFrom14
                       : nominalInches >= 8.0  ? kFrom8
                       : nominalInches >= 2.0  ? kFrom2
                                               : kBelow2;
    return band.Factors[complexity - 1];
}

double SeriesPresentWorthFactor(double i, double n) {
    if (i <= kRateTolerance) return n;
    const double growth = Power(1.0 + i, n);
    return Divide(growth - 1.0, i * growth);
}

double EscalatedPresentWorthFactor(double r, double n, double g) {
    if (g == r) return n;
    return Finite(Divide(1.0 + g, r - g) * (1.0 - Power(Divide(1.0 + g, 1.0 + r), n)));
}

AnnualCostTerms AnnualCost(const Parameters& p, double q, double C) {
    const double CRFp = CapitalRecoveryFactor(p.i, p.Np);
    const double CRFi = CapitalRecoveryFactor(p.i, p.Ni);
    AnnualCostTerms terms;
    terms.L = Levelizer(p.i, p.e, p.Ni, CRFi, &terms.A1, &terms.A2);

    double F = Divide(p.U * p.H * q * terms.L, p.E / 100.0);
    if (!p.Hot) F = Divide(F, p.COP);

    double AC = (1.0 - p.t) * terms.L * p.Mi * C + CRFi * C + p.P * q * CRFp + TaxedFuelFactor(p) * F -
                (Divide(C, p.Ni) + Divide(p.P * q, p.Np)) * p.t;
    if (!p.Hot) {
        const double Lw = Levelizer(p.i, p.w, p.Ni, CRFi);
        AC += (1.0 - p.t) * (p.CF / kBtuPerTonHour) * p.W * q * p.H * Lw;
    }
    terms.AC = Finite(AC);
    return terms;
}

PresentWorthFactors::At PresentWorthFactors::Compute(double n) const {
    const Parameters& p = mParameters;
    At at;
    at.Water = p.Hot ? 0.0 : EscalatedPresentWorthFactor(p.i, n, p.w);
    at.Fuel = EscalatedPresentWorthFactor(p.i, n, p.e);
    at.Series = SeriesPresentWorthFactor(p.i, n);
    return at;
}

const PresentWorthFactors::At& PresentWorthFactors::Of(double n) {
    if (auto found = mFactors.find(n); found != mFactors.end()) return found->second;
    return mFactors.emplace(n, Compute(n)).first->second;
}

const PresentWorthFactors::At& PresentWorthFactors::OfMidpoint(uint64_t node, double n) {
    if (node >= kSlots) return Of(n);
    if (mSlots.empty()) mSlots.resize(kSlots);
    Slot& slot = mSlots[node];
    // The place gives the year count; a slot holding another keeps it.
    if (slot.Set && slot.Years == n) return slot.Factors;
    if (slot.Set) return Of(n);
    slot.Factors = Compute(n);
    slot.Years = n;
    slot.Set = true;
    return slot.Factors;
}

double Payback(const Parameters& p, double q1, double C1, double C2, double q2, PresentWorthFactors* factors) {
    const double dC = C2 - C1;
    const double dQ = std::fabs(q1 - q2);
    const double Dp = Divide(dQ * p.P * p.t, p.Np);
    // A chiller buys its cooling with COP times less fuel, as the annual
    // cost's fuel term has it; the saving is valued the same way.
    double S = Divide((1.0 + p.Mf) * dQ * (1.0 - p.t) * p.U * p.H, p.E / 100.0);
    if (!p.Hot) S = Divide(S, p.COP);
    const double M = (1.0 - p.t) * dC * p.Mi;
    const double Di = Divide(dC * p.t, p.Ni);
    const double V = p.Hot ? 0.0 : (1.0 - p.t) * p.W * (p.CF / kBtuPerTonHour) * dQ * p.H;
    const double K = dQ * p.P;

    // A system whose yearly net saving is nothing or a loss never earns back
    // an extra cost; a zero denominator is that case too.
    const double extra = dC - K;
    const double yearly = S - Dp - M + Di + V;
    double R = 0.0;
    if (yearly <= 0.0) {
        R = extra > 0.0 ? kPaybackCap : 0.0;
    } else {
        R = Finite(extra / yearly);
        if (R >= kPaybackLimit) R = kPaybackCap;
    }

    if (p.i <= kRateTolerance && std::fabs(p.e - p.i) <= kRateTolerance) return std::max(R, kShortestPayback);

    // node: the midpoint's place in the search's tree, 0 for the ends.
    auto f = [&](double n, uint64_t node) {
        if (factors) {
            const PresentWorthFactors::At& at = node == 0 ? factors->Of(n) : factors->OfMidpoint(node, n);
            return Finite((S - M) * at.Fuel + (Di - Dp) * at.Series + K - dC + V * at.Water);
        }
        const double PWFw = p.Hot ? 0.0 : EscalatedPresentWorthFactor(p.i, n, p.w);
        return Finite((S - M) * EscalatedPresentWorthFactor(p.i, n, p.e) +
                      (Di - Dp) * SeriesPresentWorthFactor(p.i, n) + K - dC + V * PWFw);
    };
    double x1 = 0.0;
    double x2 = 3.0 * p.Ni;
    const double sign1 = TransferSign(1.0, f(x1, 0));
    double sign2 = TransferSign(1.0, f(x2, 0));
    // Still behind after three insulation lives: it never pays back. The
    // simple payback ignores discounting and would show such a system
    // paying back sooner than a cheaper one that does.
    if (sign1 == sign2) return sign2 < 0.0 ? kPaybackCap : std::max(R, 0.0);

    // At most 200 halvings, and never below a microyear, so an interval that
    // cannot shrink relative to its ends cannot hang the report.
    constexpr int kMaxHalvings = 200;
    constexpr double kNarrowest = 1e-6;
    double xm = 0.0;
    uint64_t node = 1;
    for (int n = 0; n < kMaxHalvings; ++n) {
        xm = (x1 + x2) / 2.0;
        const double signm = TransferSign(1.0, f(xm, node));
        const double width = std::fabs(x1 - x2);
        if (width < kNarrowest || width / std::max(std::fabs(x1), std::fabs(x2)) < 0.005) break;
        const bool lower = signm == sign2;
        if (lower) {
            x2 = xm;
            sign2 = signm;
        } else {
            x1 = xm;
        }
        // Deeper than the tree has places: by value from then on.
        node = node != 0 && node < PresentWorthFactors::kSlots ? 2 * node + (lower ? 0 : 1) : 0;
    }
    if (xm > 0.0 && xm < kShortestPayback) return kShortestPayback;
    return std::max(xm, 0.0);
}

double Savings(const Parameters& p, double q1, double q2, double L) {
    const double dQ = std::fabs(q1) - std::fabs(q2);
    double savings = Divide(dQ * p.U * p.H * L, p.E / 100.0) * TaxedFuelFactor(p);
    if (!p.Hot) savings = Divide(savings, p.COP);
    return std::max(Finite(savings), 0.0);
}

int32_t EconomicRow(std::span<const float> annualCosts) {
    int32_t row = 0;
    double best = kNoEconomicCost;
    for (size_t j = 0; j < annualCosts.size(); ++j) {
        const double cost = annualCosts[j];
        if (cost > 0.0 && cost < best) {
            row = static_cast<int32_t>(j);
            best = cost;
        }
    }
    return row;
}

float RoundCents(double value) { return checked::Single(std::nearbyint(Finite(value * 100.0)) / 100.0); }

}  // namespace lagwell::economics

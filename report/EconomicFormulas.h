#pragma once
// The formulas of the economic analysis as pure functions of the run's
// parameters, so each is tested on its own. English units throughout: Btu,
// hours, dollars, years; rates as fractions. Every division, logarithm and
// power is checked: a fault raises EngineError, never gives inf or NaN.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace lagwell::economics {

struct Parameters {
    double i = 0.0;    // discount rate
    double e = 0.0;    // fuel price escalation
    double w = 0.0;    // make-up water price escalation
    double Mi = 0.0;   // yearly insulation maintenance, of the installed cost
    double Mf = 0.0;   // yearly plant maintenance, of the fuel bill
    double t = 0.0;    // income tax rate
    double Np = 1.0;   // plant depreciation period, years (at least 1)
    double Ni = 0.0;   // insulation depreciation period, years
    double COP = 0.0;  // chiller coefficient of performance
    double W = 0.0;    // make-up water, $ per 1000 gallons
    double CF = 0.0;   // water-operated condenser factor
    double U = 0.0;    // unit fuel cost, $/Btu
    double P = 0.0;    // plant capacity cost, $ per Btu/hr
    double H = 0.0;    // operating hours per year
    double E = 0.0;    // fuel conversion efficiency, percent
    bool Hot = true;   // heating service; false: cold service with a chiller
};

// Dollars per Btu of a fuel price per the fuel's unit: ID 1 gas per Mcf over
// Btu per cubic foot, 2 and 3 liquids per gallon, 4 solid per ton over Btu
// per pound, 5 electricity per kWh, any other per million Btu.
double UnitFuelCost(int32_t fuelId, double price, double heatingValue);

// Complexity 1 "Complex" to 4 "Very Simple" (any other: 1) on a pipe of
// nominalInches, or on a flat surface when flat is true.
double ComplexityFactor(int32_t complexity, bool flat, double nominalInches);

double SeriesPresentWorthFactor(double i, double n);
double EscalatedPresentWorthFactor(double r, double n, double g);

struct AnnualCostTerms {
    double AC = 0.0;  // levelized yearly cost of owning the system
    double A1 = 0.0;  // fuel escalation factors
    double A2 = 0.0;
    double L = 0.0;  // fuel levelizer
};
// q: the size of the heat flow, Btu/hr; C: installed cost.
AnnualCostTerms AnnualCost(const Parameters& p, double q, double C);

// The present-worth factors the payback search weighs its savings with, by
// year count, for one parameter set. Every search of an analysis halves the
// same interval (0 to three insulation lives), so they meet the same year
// counts again and again; each is computed once, as Payback computes it.
class PresentWorthFactors {
public:
    struct At {
        double Fuel = 0.0;    // EscalatedPresentWorthFactor(i, n, e)
        double Series = 0.0;  // SeriesPresentWorthFactor(i, n)
        double Water = 0.0;   // EscalatedPresentWorthFactor(i, n, w), cold service only
    };
    explicit PresentWorthFactors(const Parameters& p) : mParameters(p) {}
    const At& Of(double n);
    // The same at a midpoint of the search, by its place in the tree of
    // midpoints (1 the first, 2k and 2k + 1 the midpoints of node k's lower
    // and upper halves): a slot by place instead of a look-up by value for
    // the first levels, which every search passes.
    const At& OfMidpoint(uint64_t node, double n);
    static constexpr uint64_t kSlots = 4096;

private:
    At Compute(double n) const;
    struct Slot {
        bool Set = false;
        double Years = 0.0;
        At Factors;
    };
    std::vector<Slot> mSlots;
    // Year counts are halves of halves of one interval: their bits mixed
    // spread them over the buckets at a fraction of the standard hash's cost.
    struct YearsHash {
        size_t operator()(double n) const {
            return static_cast<size_t>((std::bit_cast<uint64_t>(n + 0.0) * 0x9E3779B97F4A7C15ull) >> 20);
        }
    };
    Parameters mParameters;
    std::unordered_map<double, At, YearsHash> mFactors;
};

// Years until the system (q2, C2) pays back its extra cost over the
// reference (q1, C1); 25 when it never does: no yearly net saving, or a
// discounted saving still short of the extra cost after three insulation
// lives. Cold service values the fuel saved over the COP. `factors`, for
// the same parameters, keeps the factors for the next search.
double Payback(const Parameters& p, double q1, double C1, double C2, double q2, PresentWorthFactors* factors = nullptr);

// The yearly fuel bill that q2 saves against q1, valued as the annual cost
// values fuel; never below 0. Heat flows may be signed: the saving is in
// their size.
double Savings(const Parameters& p, double q1, double q2, double L);

// The row with the lowest annual cost above 0 (the lower row on a tie), or
// row 0 when no row has one below 1,000,000.
int32_t EconomicRow(std::span<const float> annualCosts);

// Two decimals, a half going to the even neighbour.
float RoundCents(double value);

}  // namespace lagwell::economics

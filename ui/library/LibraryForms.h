#pragma once
// What the add/edit dialogs of the library hold, as plain values, and the
// rules by which they load an entry and apply to it. The dialogs only move
// these values in and out of their controls, so the rules are tested without
// a window.

#include <array>
#include <string>

#include "model/CBaseMetal.h"
#include "model/CFuel.h"
#include "model/CInsulation.h"
#include "model/CJacketMaterial.h"

namespace lagwell::library {

// Positions of the "Active:" lists ("True", "False"); -1 is no choice.
constexpr int kActiveTrue = 0;
constexpr int kActiveFalse = 1;

inline constexpr const char* kTooFewPairsMessage =
    "Please enter at least 3 pairs of mean temperature and conductivity, each at a different temperature.";
inline constexpr const char* kZeroConstantsMessage =
    "Please enter the constants of the conductivity equation; A, B and C may not all be 0.";

// The fields as the refusals name them.
inline constexpr const char* kMaxTempField = "Max. Temp (°F)";
inline constexpr const char* kMinTempField = "Min. Temp (°F)";
inline constexpr const char* kCostField = "Cost";
inline constexpr const char* kBTUField = "BTU";
inline constexpr const char* kUnitCostFactorField = "Unit Cost Factor";
inline constexpr const char* kEfficiencyField = "Efficiency (%)";
inline constexpr const char* kEmittanceField = "Emittance";
std::string TempField(int row);          // box row 1 to 10
std::string ConductivityField(int row);  // box row 1 to 10
std::string PollutantAmountField(const std::string& name);

// A polynomial whose conductivity is 0 or less somewhere between the
// material's limits.
std::string ConstantsRangeMessage(const std::string& minTemp, const std::string& maxTemp);
std::string MaxBelowMinMessage();

struct InsulationForm {
    static constexpr int kRows = 10;

    std::string Name;
    std::string MaxTemp;
    std::string MinTemp;
    int GenericMaterial = 0;  // InsulationType - 1; -1 no choice
    int Active = -1;
    bool PairedData = true;
    std::array<std::string, kRows> Temp;  // box row i + 1
    std::array<std::string, kRows> Conductivity;
    std::string A;
    std::string B;
    std::string C;
    // Points beyond the ten rows, which no row shows and Apply keeps.
    int MorePoints = 0;
};

// The dialog's texts for a material. Each point takes the row of its Row
// when that row is free, else the first free row, so none is hidden.
InsulationForm LoadInsulation(const CInsulation& material);
// Writes the form into the material and returns an empty text, or refuses
// with the message to show and leaves the material as it was: every number
// the form uses must be a number, the limits no lower than absolute zero and
// in order, each point's conductivity and the polynomial's conductivity over
// the limits greater than 0.
std::string ApplyInsulation(const InsulationForm& form, CInsulation& material);

struct FuelForm {
    static constexpr int kRows = 8;

    std::string Name;
    int Active = -1;
    std::string Cost;
    std::string CostUnits;
    std::string BTU;
    std::string BTUUnits;
    std::string UnitCostFactor;
    std::string Efficiency;
    std::array<std::string, kRows> PollutantName{"CO2", "NOx", "CE"};
    std::array<std::string, kRows> PollutantAmount{"0", "0", "0"};
    // A "System" fuel: its name, heat-content units, unit cost factor and
    // the first three pollutant rows cannot be changed.
    bool Locked = false;
    // Pollutants beyond the eight rows, which no row shows and Apply keeps.
    int MorePollutants = 0;
};

FuelForm LoadFuel(const CFuel& fuel);
// The refusal of an efficiency text, empty when it is from 0 (excluded) to 100.
std::string EfficiencyFault(const std::string& text);
// Refuses a cost or BTU that is no number or 0 or less, a unit cost factor
// that is no number, an efficiency outside 0 to 100 (0 excluded) and a named
// pollutant without a number.
std::string ApplyFuel(const FuelForm& form, CFuel& fuel);

struct EmittanceForm {
    std::string Name;
    int Active = -1;
    std::string Emittance;
};

template <class T>
EmittanceForm LoadEmittance(const T& entry);
// Refuses an emittance that is no number or outside 0 to 1.
template <class T>
std::string ApplyEmittance(const EmittanceForm& form, T& entry);

}  // namespace lagwell::library

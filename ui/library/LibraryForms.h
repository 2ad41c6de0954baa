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
inline constexpr const char* kZeroCostMessage = "Please enter a cost other than 0.";
inline constexpr const char* kZeroHeatContentMessage = "Please enter a BTU other than 0.";
inline constexpr const char* kEmittanceRangeMessage = "Please enter an emittance from 0 to 1.";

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
// with the message to show and leaves the material as it was.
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
std::string ApplyFuel(const FuelForm& form, CFuel& fuel);

struct EmittanceForm {
    std::string Name;
    int Active = -1;
    std::string Emittance;
};

template <class T>
EmittanceForm LoadEmittance(const T& entry);
template <class T>
std::string ApplyEmittance(const EmittanceForm& form, T& entry);

}  // namespace lagwell::library

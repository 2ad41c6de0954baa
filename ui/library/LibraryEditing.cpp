/*
 * Decides what may be done to built-in entries and prepares a new fuel, without touching any
 * control.
 */
#include "ui/library/LibraryEditing.h"

namespace lagwell::library {

// Jacket materials and base metals refuse all three operations, since Activate falls through to
// the "altered" message. Insulation still allows Activate, and fuels refuse Delete alone.
const char* Refusal(LibraryKind kind, LibraryOperation operation, const std::string& createdBy) {
    if (createdBy != "System") return nullptr;
    using Op = LibraryOperation;
    switch (kind) {
    case LibraryKind::Insulation:
        if (operation == Op::Edit) return "System materials may not be altered.";
        if (operation == Op::Delete) return "You may not delete a system material.";
        return nullptr;
    case LibraryKind::Fuel:
        if (operation == Op::Delete) return "You may not delete a system fuel.";
        return nullptr;
    case LibraryKind::JacketMaterial:
        if (operation == Op::Delete) return "You may not delete a system jacket material.";
        return "System jacket materials may not be altered.";
    case LibraryKind::BaseMetal:
        if (operation == Op::Delete) return "You may not delete a system base metal.";
        return "System base metals may not be altered.";
    }
    return nullptr;
}

std::shared_ptr<CFuel> NewFuel(const Collection<CFuel>& fuels) {
    if (fuels.Count() == 0) return nullptr;
    // Collection counts from 1, so this is the first fuel; the check above keeps the index valid.
    const CFuel& first = *fuels.Item(1);
    auto fuel = std::make_shared<CFuel>();
    fuel->BTU = first.BTU;
    fuel->BTUUnits = first.BTUUnits;
    fuel->ConversionEfficiency = first.ConversionEfficiency;
    fuel->ConversionEfficiencyChange = first.ConversionEfficiencyChange;
    fuel->Cost = first.Cost;
    fuel->CostUnits = first.CostUnits;
    fuel->UnitCostFactor = first.UnitCostFactor;
    // Each pollutant gets its own record, so editing the new fuel cannot change those of the
    // first.
    for (const auto& pollutant : first.Pollutants) {
        auto copy = std::make_shared<CPollutant>();
        copy->ID = pollutant->ID;
        copy->Name = pollutant->Name;
        copy->Amount = pollutant->Amount;
        fuel->Pollutants.Add(copy);
    }
    fuel->Active = true;
    fuel->Name.clear();
    // Any text other than "System" leaves the entry free of the refusals above.
    fuel->CreatedBy = "User";
    return fuel;
}

}  // namespace lagwell::library

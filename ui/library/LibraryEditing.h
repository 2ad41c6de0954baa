#pragma once
// The rules of the library editor that need no window: which operations a
// "System" entry refuses, the ID of a new entry and the new fuel.

#include <cstdint>
#include <memory>
#include <string>

#include "model/CFuel.h"
#include "model/Collection.h"

namespace lagwell::library {

enum class LibraryKind { Insulation, Fuel, JacketMaterial, BaseMetal };
enum class LibraryOperation { Edit, Delete, Activate };

inline constexpr const char* kSystemUnitsFuelMessage = "New fuels can only be added using imperial units.";

// The message that refuses the operation on an entry created by createdBy,
// or nullptr when it is allowed. Only the exact text "System" protects.
const char* Refusal(LibraryKind kind, LibraryOperation operation, const std::string& createdBy);

// The largest ID increased by one; 1 when no ID is above 0.
template <class T>
int32_t NewID(const Collection<T>& entries) {
    int32_t largest = 0;
    for (const auto& entry : entries)
        if (entry->ID > largest) largest = entry->ID;
    return largest + 1;
}

// A user fuel that starts as a copy of the first fuel's prices, units and
// pollutants, active and without a name (its ID is the caller's); none when
// there is no fuel.
std::shared_ptr<CFuel> NewFuel(const Collection<CFuel>& fuels);

}  // namespace lagwell::library

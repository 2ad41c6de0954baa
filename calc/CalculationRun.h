#pragma once
// The steps of one calculation on plain values: the library entries that the
// page's lists select, the calculator's inputs from the page's texts, and the
// bare solve and the table rows built from the layer grid's rows. Nothing
// here touches a window; the driver writes each solve into the results grid.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/CApplication.h"
#include "app/InsulationPageValue.h"
#include "calc/ResultsGrid.h"
#include "model/Collection.h"
#include "model/LayerRows.h"

namespace lagwell {

inline bool IsPipe(int32_t geometry) { return geometry == sgHorizontalPipe || geometry == sgVerticalPipe; }
inline bool IsTube(int32_t geometry) { return geometry == sgHorizontalTube || geometry == sgVerticalTube; }
inline bool IsDuct(int32_t geometry) { return geometry == sgHorizontalDuct || geometry == sgVerticalDuct; }

// The library entry at the position the list's selected item carries.
template <class T>
std::shared_ptr<T> SelectedEntry(const ListChoice& list, const Collection<T>& entries) {
    if (!list.Selected()) return nullptr;
    if (list.ItemData < 1 || list.ItemData > entries.Count()) return nullptr;
    return entries.Item(list.ItemData);
}

// The size list's items carry the size's ID.
template <class T>
std::shared_ptr<T> SelectedSize(const ListChoice& list, const Collection<T>& sizes) {
    if (!list.Selected()) return nullptr;
    for (const auto& size : sizes)
        if (size->ID == list.ItemData) return size;
    return nullptr;
}

// The first library insulation of that exact name.
std::shared_ptr<CInsulation> FindInsulation(const CApplication& app, const std::string& name);

// The calculator's calculation type: the list's on the insulation thickness
// page (page code 0), a yearly heat loss on every other page.
int32_t CalculationTypeOf(const InsulationPageValue& page, int16_t pageCode);

// The table rows of a run, from the scan of the layer grid.
struct TableRows {
    // The grid row of the varied layer, -1 when none varies.
    int VaryRow = -1;
    // Rows that hold the innermost 1, 2, ... layers at their fixed
    // thicknesses (the one row of Interface Temperatures).
    int32_t Fixed = 0;
    // Rows with the varied layer at each nominal thickness of the library.
    int32_t Varied = 0;
};

TableRows ScanLayers(const LayerRows& layers, bool interfaceTemperatures, int32_t nominalThicknesses);

// Everything a run gives the calculator before the bare solve: calculation
// type, sizing standard, conditions, library objects, fuel and geometry. The
// page's heating value and price become the selected library fuel's, in
// English units. Returns the page's fuel values for the results grid.
FuelInputs SetUpCalculator(CApplication& app, const InsulationPageValue& page, int16_t pageCode);

// The calculator's layers for table row k: a fixed row (j = 0) holds the
// innermost k layers, varied row j every layer with the varied one at
// nominal thickness entry j.
void BuildLayers(CApplication& app, const LayerRows& layers, const TableRows& table, int k, int j);

// The bare solve, then one solve per table row until the nominal list ends
// or holds a thickness of 0. After each solve `solved` gets the row: k = 0
// for the bare surface, else k and j as for BuildLayers.
TableRows SolveTable(CApplication& app, const LayerRows& layers, const std::function<void(int k, int j)>& solved);

}  // namespace lagwell

/*
 * Answers what size an insulation layer has once installed, and finds page header texts by three
 * indexes. Both insulation queries let TableFor pick the pipe's or tube's table and FindRow pick
 * the row by SystemUnits and nominal thickness; they differ in what a miss gives. Nothing here
 * changes the object, so results depend on the settings and library filled in before the call.
 */
#include "app/CApplication.h"

#include "model/EngineError.h"

namespace lagwell {

namespace {

// Relies on the pipe and tube codes being consecutive, from sgHorizontalPipe to sgVerticalTube.
bool IsCylinder(int32_t Geometry) { return Geometry >= sgHorizontalPipe && Geometry <= sgVerticalTube; }

// The installed-thickness table of the size a cylinder geometry needs; none
// for the other geometries or when that size was not given.
const Collection<CInsulationThickness>* TableFor(int32_t Geometry, const std::shared_ptr<CPipe>& Pipe,
                                                 const std::shared_ptr<CTube>& Tube) {
    if (Geometry == sgHorizontalPipe || Geometry == sgVerticalPipe)
        return Pipe ? &Pipe->InsulationThicknesses : nullptr;
    if (Geometry == sgHorizontalTube || Geometry == sgVerticalTube)
        return Tube ? &Tube->InsulationThicknesses : nullptr;
    return nullptr;
}

std::shared_ptr<CInsulationThickness> FindRow(const Collection<CInsulationThickness>& table, int32_t SystemUnits,
                                              float NominalThickness) {
    for (const auto& row : table) {
        // A row counts under one unit system only: type 1 under suASTMC585 (value 0), type 2 under
        // suUSElastomeric (value 1).
        const bool standard = (row->InsulationType == 1 && SystemUnits == suASTMC585) ||
                              (row->InsulationType == 2 && SystemUnits == suUSElastomeric);
        // The floats must be exactly equal, so 1.99 does not find the row for 2; the first match
        // wins.
        if (standard && row->NominalThickness == NominalThickness) return row;
    }
    return nullptr;
}

}  // namespace

float CApplication::GetInsulationThickness(int32_t Geometry, const std::string& InsulationName, float NominalThickness,
                                           const std::shared_ptr<CPipe>& Pipe,
                                           const std::shared_ptr<CTube>& Tube) const {
    const Collection<CInsulationThickness>* table = TableFor(Geometry, Pipe, Tube);
    // A cylinder without its size ends before the wrap factor.
    if (IsCylinder(Geometry) && !table) return NominalThickness;
    float result = NominalThickness;
    if (table) {
        if (auto row = FindRow(*table, SystemUnits, NominalThickness)) result = row->ActualThickness;
    }
    // The factor also applies on top of a table value. A 2 inch layer on a geometry that is no
    // cylinder has no table and becomes 2 * 0.75 = 1.5.
    if (InsulationName.find("Duct Wrap") != std::string::npos) result = result * 0.75f;
    return result;
}

float CApplication::GetInsulationOD(int32_t Geometry, const std::string&, float NominalThickness,
                                    const std::shared_ptr<CPipe>& Pipe, const std::shared_ptr<CTube>& Tube) const {
    const Collection<CInsulationThickness>* table = TableFor(Geometry, Pipe, Tube);
    // The same -1 answers a geometry that is no cylinder, a size not given and, below, a missing
    // row.
    if (!table) return -1.0f;
    auto row = FindRow(*table, SystemUnits, NominalThickness);
    return row ? row->OD : -1.0f;
}

size_t CApplication::HeaderIndex(int32_t Category, int32_t MenuItem, int32_t Selection) {
    // Each index needs its own check: (0, 0, 11) would otherwise land on position 11, which is
    // cell (0, 1, 0).
    if (Category < 0 || Category >= kCategories || MenuItem < 0 || MenuItem >= kMenuItems || Selection < 0 ||
        Selection >= kSelections) {
        RaiseSubscript();
    }
    // Cell (1, 2, 3) is at (1 * 6 + 2) * 11 + 3 = 91; the last cell, (5, 5, 10), is at 395.
    return static_cast<size_t>((Category * kMenuItems + MenuItem) * kSelections + Selection);
}

const std::string& CApplication::HeaderText(int16_t Category, int16_t MenuItem, int16_t Selection) const {
    return msHeaderText[HeaderIndex(Category, MenuItem, Selection)];
}

}  // namespace lagwell

/*
 * Keeps costs in one flat array, row by row for each surface, and hands out shared references: an
 * empty cell is filled on its first read, so later reads return the same object.
 */
#include "model/CCostData.h"

#include "model/EngineError.h"

namespace lagwell {

std::shared_ptr<CThicknessCost>& CCostData::Cell(int32_t Surface, int32_t Number) {
    // Surface 2, row 3 is cell 2 × 21 + 3 = 45.
    if (Surface < 0 || Surface >= kSurfaces || Number < 0 || Number >= kRows) RaiseSubscript();
    return mCells[static_cast<size_t>(Surface * kRows + Number)];
}

std::shared_ptr<CThicknessCost> CCostData::GetCostData(int32_t Surface, int32_t Number) {
    auto& cell = Cell(Surface, Number);
    if (!cell) cell = std::make_shared<CThicknessCost>();
    return cell;
}

void CCostData::SetCostData(int32_t Surface, int32_t Number, std::shared_ptr<CThicknessCost> ThicknessCost) {
    Cell(Surface, Number) = std::move(ThicknessCost);
}

void CCostData::ClearCostData() {
    for (auto& c : mCells) c.reset();
}

}  // namespace lagwell

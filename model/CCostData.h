#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/CThicknessCost.h"

namespace lagwell {

// Installed costs by report surface (0 to 30) and thickness row (0 to 20).
// Cells are shared references; an empty cell reads as a new zero cost.
class CCostData {
public:
    static constexpr int32_t kSurfaces = 31;
    static constexpr int32_t kRows = 21;

    std::shared_ptr<CThicknessCost> GetCostData(int32_t Surface, int32_t Number);
    void SetCostData(int32_t Surface, int32_t Number, std::shared_ptr<CThicknessCost> ThicknessCost);
    void ClearCostData();

private:
    std::shared_ptr<CThicknessCost>& Cell(int32_t Surface, int32_t Number);
    std::array<std::shared_ptr<CThicknessCost>, kSurfaces * kRows> mCells;
};

}  // namespace lagwell

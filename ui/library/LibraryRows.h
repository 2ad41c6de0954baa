#pragma once
// The cell texts of one library entry's row, columns 1 onward, and of the
// detail rows of a fuel's pollutants and a material's points.

#include <string>
#include <vector>

#include "model/CBaseMetal.h"
#include "model/CFuel.h"
#include "model/CInsulation.h"
#include "model/CJacketMaterial.h"
#include "model/NumberText.h"

namespace lagwell::library {

inline std::string FlagText(bool value) { return value ? "True" : "False"; }
inline std::string WholeText(int32_t value) { return FormatNumber(value, "0"); }

// A fuel's cost reads with two decimals, except in the row a fuel's Add
// appends, which writes it in the general form.
enum class CostText { TwoDecimals, General };

std::vector<std::string> RowCells(const CInsulation& m);
std::vector<std::string> RowCells(const CFuel& f, CostText cost = CostText::TwoDecimals);

template <class T>
std::vector<std::string> EmittanceCells(const T& e) {
    return {e.Name, FlagText(e.Active), e.CreatedBy, NumberText(e.Emittance)};
}
inline std::vector<std::string> RowCells(const CJacketMaterial& j) { return EmittanceCells(j); }
inline std::vector<std::string> RowCells(const CBaseMetal& b) { return EmittanceCells(b); }

// All three cells of a detail row.
std::vector<std::string> DetailCells(const CPollutant& p);
std::vector<std::string> DetailCells(const CTemperaturePoint& p);

}  // namespace lagwell::library

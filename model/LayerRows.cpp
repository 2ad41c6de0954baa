/*
 * Names the layer grid's rows, supplies its default texts and reaches a row's cells by column
 * number. Cell and SetCell must pair the same columns with the same fields, because LayerRowsOf
 * fills rows through SetCell and readers use either Cell or the fields.
 */
#include "model/LayerRows.h"

#include <utility>

#include "model/NumberText.h"

namespace lagwell {

std::string ThicknessHeading(bool si) { return std::string("Thickness,\r") + (si ? "mm" : "Inches"); }

std::string RowName(int row, int rows) {
    if (row == lgrBaseMetal) return "the Base Metal";
    if (row == JacketRow(rows)) return "the Jacket Material";
    // Layers start at grid row 2, so in a grid of five rows, row 2 is Insulation Layer 1, row 3 is
    // Insulation Layer 2 and row 4 is the jacket.
    return "Insulation Layer " + std::to_string(row - 1);
}

std::string JacketText(float emittance, const std::string& name) { return NumberText(emittance) + " " + name; }

std::string DefaultFixedThickness(bool si) { return si ? "40.0" : "1.5"; }

const std::string& LayerRow::Cell(int column) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    switch (column) {
    case lgcNumber:
        return Number;
    case lgcType:
        return Type;
    case lgcMaterial:
        return Material;
    case lgcLock:
        return Lock;
    case lgcThickness:
        return Thickness;
    default:
        return kNone;
    }
}

void LayerRow::SetCell(int column, std::string text) {
    switch (column) {
    case lgcNumber:
        Number = std::move(text);
        break;
    case lgcType:
        Type = std::move(text);
        break;
    case lgcMaterial:
        Material = std::move(text);
        break;
    case lgcLock:
        Lock = std::move(text);
        break;
    case lgcThickness:
        Thickness = std::move(text);
        break;
    default:
        break;
    }
}

int LayerRows::VaryRow() const {
    // With fewer than four rows the last layer row falls below 2, so the loop does not run and the
    // result is -1.
    for (int r = lgrFirstLayer; r <= LastLayerRow(Count()); ++r)
        if ((*this)[r].IsVaried()) return r;
    return -1;
}

}  // namespace lagwell

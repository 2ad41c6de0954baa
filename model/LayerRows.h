#pragma once
// The insulation layer grid of the input page: its row and column numbers,
// the texts of its type and lock cells, and its rows as plain values. The
// calculation, the audit record, the job file and the unit switch read and
// write the grid by these numbers, so they are a contract between them.
//
// Row 0 holds the headings, row 1 the base metal, rows 2 to Rows-2 the
// insulation layers innermost first, the last row the jacket. Column 2 holds
// the material: a base metal's or insulation's name, or the jacket list's
// text (emittance in shortest form, a blank, the name).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lagwell {

enum LayerGridColumn : int {
    lgcNumber = 0,     // the layer number on insulation rows, "1" to "5"
    lgcType = 1,       // "Base Metal", "Insulation" or "Jacket Material"
    lgcMaterial = 2,   // the material's name, or the jacket list's text
    lgcLock = 3,       // "Fix" or "Vary" on insulation rows
    lgcThickness = 4,  // inches, millimetres in SI; empty on a "Vary" row
};

enum LayerGridRow : int {
    lgrHeadings = 0,
    lgrBaseMetal = 1,
    lgrFirstLayer = 2,
};

inline constexpr int kLayerGridColumns = 5;
// Headings, base metal, one to five layers, jacket.
inline constexpr int kLayerGridMinRows = 4;
inline constexpr int kLayerGridMaxRows = 8;

// The rows of a grid of `layers` insulation layers.
constexpr int LayerGridRows(int layers) { return layers + kLayerGridMinRows - 1; }
// Of a grid of `rows` rows.
constexpr int LastLayerRow(int rows) { return rows - 2; }
constexpr int JacketRow(int rows) { return rows - 1; }

inline constexpr const char* kBaseMetalType = "Base Metal";
inline constexpr const char* kInsulationType = "Insulation";
inline constexpr const char* kJacketMaterialType = "Jacket Material";
inline constexpr const char* kFixText = "Fix";
inline constexpr const char* kVaryText = "Vary";

// How messages name row `row` of a grid of `rows` rows: "the Base Metal",
// "Insulation Layer 2", "the Jacket Material".
std::string RowName(int row, int rows);

// The jacket list's text of a jacket, which its grid cell shows.
std::string JacketText(float emittance, const std::string& name);

// The thickness heading as the page is designed; the unit switch writes
// ThicknessHeading instead.
inline constexpr const char* kDesignThicknessHeading = "Thickness, Inches";
std::string ThicknessHeading(bool si);

// A fixed layer's default thickness: the two texts stand for each other on a
// unit switch rather than for their exact equivalents.
std::string DefaultFixedThickness(bool si);

// One grid row: its five cells as shown.
struct LayerRow {
    std::string Number;
    std::string Type;
    std::string Material;
    std::string Lock;
    std::string Thickness;
    // The ID of the library entry the material cell was filled from, when the
    // grid knows it; a rename in the library follows it into the cell.
    std::optional<int32_t> MaterialId = std::nullopt;

    bool IsInsulation() const { return Type == kInsulationType; }
    bool IsVaried() const { return Lock == kVaryText; }
    // The cell of a LayerGridColumn; an empty text for any other column.
    const std::string& Cell(int column) const;
    void SetCell(int column, std::string text);
};

// The grid's rows as shown: element r is grid row r, element 0 the headings.
struct LayerRows {
    std::vector<LayerRow> Rows;

    int Count() const { return static_cast<int>(Rows.size()); }
    const LayerRow& operator[](int row) const { return Rows.at(static_cast<size_t>(row)); }
    // The first row from 2 to Rows-2 whose lock reads "Vary", -1 when none.
    int VaryRow() const;
};

// The rows of any grid with Rows() and TextMatrix(row, column), and the
// material IDs of one that also has CellData(row, column).
template <class Grid>
LayerRows LayerRowsOf(const Grid& grid) {
    LayerRows rows;
    const int count = grid.Rows();
    rows.Rows.resize(count > 0 ? static_cast<size_t>(count) : 0);
    for (int r = 0; r < count; ++r) {
        LayerRow& row = rows.Rows[static_cast<size_t>(r)];
        for (int c = 0; c < kLayerGridColumns && c < grid.Cols(); ++c) row.SetCell(c, grid.TextMatrix(r, c));
        if constexpr (requires { grid.CellData(r, lgcMaterial); })
            if (lgcMaterial < grid.Cols()) row.MaterialId = grid.CellData(r, lgcMaterial);
    }
    return rows;
}

}  // namespace lagwell

/*
 * Sizes widgets given in twips and gives the library grids their shape, headings and column
 * widths. MakeGridShape comes first, then SetupGrid, and SetNameColumnWidth last, since SetupGrid
 * writes a width for column 1 too.
 */
#include "ui/library/PageLayout.h"

#include <cmath>

#include "platform/Twips.h"

namespace lagwell::library {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

namespace {
constexpr int32_t kMinRowHeight = 315;
}

bool SetWidth(QWidget& widget, double twips) {
    if (twips < 0) return false;
    widget.resize(TwipsToPixels(twips), widget.height());
    return true;
}

bool SetHeight(QWidget& widget, double twips) {
    if (twips < 0) return false;
    widget.resize(widget.width(), TwipsToPixels(twips));
    return true;
}

void MakeGridShape(platform::Grid& grid, int cols) {
    grid.SetCols(cols);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
}

// A column's place in the list is its grid column, so the list starts with the ID and then follows
// the order of RowCells.
void SetupGrid(platform::Grid& grid, std::initializer_list<Column> columns) {
    int c = 0;
    for (const Column& column : columns) grid.SetTextMatrix(0, c++, column.Heading);
    c = 0;
    for (const Column& column : columns) {
        grid.SetColWidth(c, column.Width);
        if (column.Alignment) grid.SetColAlignment(c, *column.Alignment);
        ++c;
    }
    grid.SetRowHeightMin(kMinRowHeight);
}

void SetNameColumnWidth(platform::Grid& grid, double gridWidth, int32_t margin) {
    const double d = gridWidth - margin;
    // With a margin of 3500, a grid 8265 wide gives a name column of 4765; one 4000 wide would
    // give 500, so the minimum of 1000 is used.
    grid.SetColWidth(1, d >= kNameColumnMinimum ? static_cast<int32_t>(std::lround(d)) : kNameColumnMinimum);
}

void SetupEmittanceGrid(platform::Grid& grid) {
    using platform::Align;
    SetupGrid(grid, {{"ID", 500, Align::Center},
                     {"Material Name", 1000, Align::Left},
                     {"Active", 750, Align::Center},
                     {"Created By", 1000, Align::Center},
                     {"Emittance", 1000, Align::Right}});
}

}  // namespace lagwell::library

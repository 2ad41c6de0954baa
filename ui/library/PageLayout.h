#pragma once
// Twips geometry and the grid set-up and fill shared by the library pages.

#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "model/Collection.h"
#include "model/NumberText.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "ui/library/LibraryRows.h"

namespace lagwell::library {

// Design size of a page frame at the smallest main window.
constexpr int32_t kPageWidth = 8745;
constexpr int32_t kPageHeight = 7000;

// Where a frame sits in its page and a grid or button row in its frame.
constexpr int32_t kFrameInset = 90;
constexpr int32_t kGridLeft = 150;
constexpr int32_t kButtonTop = 300;
constexpr int32_t kButtonWidth = 1095;
constexpr int32_t kButtonHeight = 345;
constexpr int32_t kButtonStep = 1215;
// Below the button row, so a grid that grows with its frame never covers it.
constexpr int32_t kGridTop = 720;

// The smallest width a library grid's name column gets from the layout.
constexpr int32_t kNameColumnMinimum = 1000;

using platform::HeightTwips;
using platform::Place;
using platform::SetLeft;
using platform::WidthTwips;
// False, and nothing changed, when the size would be negative: the layout
// ends there.
[[nodiscard]] bool SetWidth(QWidget& widget, double twips);
[[nodiscard]] bool SetHeight(QWidget& widget, double twips);

struct Column {
    const char* Heading;
    int32_t Width;
    std::optional<platform::Align> Alignment;  // none: the grid's default
};

// The design shape of every page grid: a heading row, one empty data row and
// a fixed first column.
void MakeGridShape(platform::Grid& grid, int cols);
// Headings, then each column's width and alignment, then the row height.
void SetupGrid(platform::Grid& grid, std::initializer_list<Column> columns);
// The name column takes what the other columns leave of the grid's width.
void SetNameColumnWidth(platform::Grid& grid, double gridWidth, int32_t margin);

// One row per entry, active or not, in collection order, replacing the empty
// design row; cells(entry) gives columns 1 onward.
template <class T, class Cells>
void FillLibraryGrid(platform::Grid& grid, const Collection<T>& entries, Cells cells) {
    int k = 0;
    for (const auto& entry : entries) {
        ++k;
        grid.AddItem(WholeText(entry->ID), k);
        if (k == 1) grid.RemoveItem(2);
        const std::vector<std::string> texts = cells(*entry);
        for (size_t c = 0; c < texts.size(); ++c) grid.SetTextMatrix(k, static_cast<int>(c) + 1, texts[c]);
    }
}

// Jacket materials and base metals share one grid shape.
void SetupEmittanceGrid(platform::Grid& grid);
template <class T>
void FillEmittanceGrid(platform::Grid& grid, const Collection<T>& entries) {
    FillLibraryGrid(grid, entries, [](const T& e) { return RowCells(e); });
}

}  // namespace lagwell::library

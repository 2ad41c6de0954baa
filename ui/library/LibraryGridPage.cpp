/*
 * Builds a library page's button row and list grid, and keeps the grid's rows, selection and sort
 * state. Every grid click goes to ListGrid_Click, which sorts on the heading row and otherwise
 * passes a row with a readable ID to ShowDetails, the hook for derived pages. Rows are tied to
 * entries by the text in column 0, so that cell must stay a parsable number. A grid of two rows
 * whose ID cell is blank counts as empty, and AppendRow and RemoveRow keep to that convention.
 * Data clicks show nothing until Attach has supplied the application.
 */
#include "ui/library/LibraryGridPage.h"

#include <exception>

#include "model/NumberText.h"
#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;

LibraryGridPage::LibraryGridPage(const LibraryPageDesign& design, QWidget* parent)
    : Frame(design.PageName, parent), mDesign(design) {
    hide();
    Place(*this, 0, 0, kPageWidth, kPageHeight);

    mListFrame = new platform::Frame(design.FrameName, this);
    mListFrame->SetCaption(design.Caption);
    Place(*mListFrame, kFrameInset, kFrameInset, kPageWidth - design.FrameMargin, kPageHeight - 180);

    static constexpr std::array<const char*, 4> kCaptions = {"Add", "Edit", "Delete", "Activate"};
    for (size_t i = 0; i < mButtons.size(); ++i) {
        auto* b = new platform::Button(design.Buttons[i], mListFrame);
        b->SetCaption(kCaptions[i]);
        // Lefts run 150, 1365, 2580 and 3795; the step of 1215 less the width of 1095 leaves a gap
        // of 120.
        Place(*b, kGridLeft + static_cast<int32_t>(i) * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight);
        mButtons[i] = b;
    }

    mGrid = new platform::Grid(design.GridName, mListFrame);
    MakeGridShape(*mGrid, design.Cols);
    // 300 is the left inset of 150 on both sides; 840 is the grid's top of 720 plus 120 below it.
    // ApplyListLayout repeats both figures, so change them together.
    Place(*mGrid, kGridLeft, kGridTop, WidthTwips(*mListFrame) - 300, HeightTwips(*mListFrame) - 840);
    mGrid->OnClick = [this] { ListGrid_Click(); };
}

void LibraryGridPage::Attach(std::function<CApplication&()> application) { mApplication = std::move(application); }

void LibraryGridPage::ListGrid_Click() {
    try {
        platform::Grid& grid = *mGrid;
        const int row = grid.MouseRow();
        const int col = grid.MouseCol();
        if (row == 0) {
            if (col < 0) return;
            // The sort state starts as column 0, not ascending, so a first click on the ID heading
            // flips it to ascending like a first click on any other column.
            if (col == mlSortCol) {
                mbAscending = !mbAscending;
            } else {
                mbAscending = true;
                mlSortCol = col;
            }
            grid.Sort(col, mbAscending);
            return;
        }
        if (row < 0) return;
        // The ID cell is a fixed cell, which a click leaves unselected: its
        // row is meant all the same.
        if (col == 0) grid.SetRow(row);
        // The blank row of an empty grid stops here, and so does a page not yet attached, whose
        // Application() would call an empty std::function and throw.
        if (!mApplication || !SelectedID()) return;
        ShowDetails();
    } catch (const std::exception&) {
        // A click that fails shows nothing and changes nothing further.
    }
}

std::optional<double> LibraryGridPage::SelectedID() const {
    const int row = mGrid->Row();
    if (row < 1 || row >= mGrid->Rows()) return std::nullopt;
    double id = 0;
    if (!TryParseNumber(mGrid->TextMatrix(row, 0), id)) return std::nullopt;
    return id;
}

void LibraryGridPage::WriteRow(int row, const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c) mGrid->SetTextMatrix(row, static_cast<int>(c) + 1, cells[c]);
}

void LibraryGridPage::AppendRow(int32_t id, const std::vector<std::string>& cells) {
    platform::Grid& grid = *mGrid;
    // Only the blank ID tells an empty grid from one holding a single entry, as both have two
    // rows.
    const bool empty = grid.Rows() == 2 && grid.TextMatrix(1, 0).empty();
    if (!empty) grid.AddItem("");
    const int row = grid.Rows() - 1;
    grid.SetTextMatrix(row, 0, WholeText(id));
    WriteRow(row, cells);
    grid.SetRow(row);
}

void LibraryGridPage::RemoveRow(int row) {
    platform::Grid& grid = *mGrid;
    // The last data row is blanked, ID included, so that AppendRow finds the grid empty and reuses
    // the row.
    if (grid.Rows() > 2) {
        grid.RemoveItem(row);
        return;
    }
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(row, c, "");
}

// Cuts the grid to one blanked data row before filling, so no cell of the entry shown before
// survives. Three items reuse row 1 and add rows 2 and 3.
void FillDetailGrid(platform::Grid& grid, const std::vector<std::vector<std::string>>& rows) {
    while (grid.Rows() > 2) grid.RemoveItem(2);
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(1, c, "");
    if (rows.empty()) {
        grid.SetTextMatrix(1, 0, "1");
        return;
    }
    for (size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        if (row >= grid.Rows()) grid.AddItem("");
        for (size_t c = 0; c < rows[k].size(); ++c) grid.SetTextMatrix(row, static_cast<int>(c), rows[k][c]);
    }
}

bool LibraryGridPage::ApplyListLayout() {
    const double W = WidthTwips(*this);
    const double H = HeightTwips(*this);
    // The frame is sized first because the grid's size is read back from it. With a FrameMargin of
    // 180, a page 8745 wide gives a frame of 8565 and a grid of 8265, before pixel rounding.
    if (!SetWidth(*mListFrame, W - mDesign.FrameMargin) || !SetHeight(*mListFrame, H - 180)) return false;
    const double gridWidth = WidthTwips(*mListFrame) - 300;
    if (!SetWidth(*mGrid, gridWidth) || !SetHeight(*mGrid, HeightTwips(*mListFrame) - 840)) return false;
    SetNameColumnWidth(*mGrid, gridWidth, mDesign.NameMargin);
    return true;
}

EmittancePage::EmittancePage(const LibraryPageDesign& design, QWidget* parent) : LibraryGridPage(design, parent) {
    ApplyLayout();
}

// This sets the name column to its fixed 1000, so ApplyLayout has to run afterwards for that
// column to take up the spare width.
void EmittancePage::SetupGrids() { SetupEmittanceGrid(ListGrid()); }

void EmittancePage::ApplyLayout() { ApplyListLayout(); }

}  // namespace lagwell

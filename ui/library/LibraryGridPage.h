#pragma once
// The page shape the four library pages share: a captioned frame holding the
// Add, Edit, Delete and Activate buttons above one grid of library entries,
// one row per entry, tied to its entry by the ID in column 0.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Collection.h"
#include "platform/Controls.h"
#include "platform/Grid.h"

namespace lagwell {

class CApplication;

// The names and design sizes that tell one library page from another.
struct LibraryPageDesign {
    const char* PageName;  // fraData(n)
    const char* FrameName;
    const char* Caption;
    std::array<const char*, 4> Buttons;  // Add, Edit, Delete, Activate
    const char* GridName;
    int Cols;
    // The page's width less the frame's: room for a detail frame at the right.
    int32_t FrameMargin;
    // The grid's width less its name column's.
    int32_t NameMargin;
};

class LibraryGridPage : public platform::Frame {
public:
    LibraryGridPage(const LibraryPageDesign& design, QWidget* parent);

    platform::Frame& ListFrame() const { return *mListFrame; }
    platform::Grid& ListGrid() const { return *mGrid; }
    platform::Button& AddButton() const { return *mButtons[0]; }
    platform::Button& EditButton() const { return *mButtons[1]; }
    platform::Button& DeleteButton() const { return *mButtons[2]; }
    platform::Button& ActivateButton() const { return *mButtons[3]; }

    // Where the page finds the library when its grid is clicked.
    void Attach(std::function<CApplication&()> application);

    // A click on the heading row sorts by the clicked column: ascending on a
    // new column, the other way on the column sorted last. A click on a data
    // row shows its entry's details. Runs on every click of the grid.
    void ListGrid_Click();
    int SortColumn() const { return mlSortCol; }
    bool SortAscending() const { return mbAscending; }

    // The selected row (where the grid's current cell is) and the number in
    // its ID cell; none when that cell holds no number.
    int SelectedRow() const { return mGrid->Row(); }
    std::optional<double> SelectedID() const;
    // Columns 1 onward of one row.
    void WriteRow(int row, const std::vector<std::string>& cells);
    // A new row at the end, or in the blank row of an empty grid; it becomes
    // the selected row.
    void AppendRow(int32_t id, const std::vector<std::string>& cells);
    // The grid's only row is blanked instead, leaving an empty grid.
    void RemoveRow(int row);

protected:
    // What a click on a data row shows; nothing by default.
    virtual void ShowDetails() {}
    CApplication& Application() const { return mApplication(); }

    // Sizes the frame and its grid to the page; false, and the rest left as
    // it was, when a size would be negative.
    bool ApplyListLayout();

private:
    LibraryPageDesign mDesign;
    platform::Frame* mListFrame = nullptr;
    std::array<platform::Button*, 4> mButtons{};
    platform::Grid* mGrid = nullptr;
    std::function<CApplication&()> mApplication;
    int mlSortCol = 0;
    bool mbAscending = false;
};

// The first entry in collection order whose ID equals the number; none when
// no entry has it.
template <class T>
std::shared_ptr<T> EntryOfID(const Collection<T>& entries, double id) {
    for (const auto& entry : entries)
        if (entry->ID == id) return entry;
    return nullptr;
}

// Fills a detail grid with one row per item, or leaves its one row blank but
// for "1" in the first cell when there is none.
void FillDetailGrid(platform::Grid& grid, const std::vector<std::vector<std::string>>& rows);

// Jacket materials and base metals: the same page under other names.
class EmittancePage : public LibraryGridPage {
public:
    EmittancePage(const LibraryPageDesign& design, QWidget* parent);

    // Headings, widths and alignments of the grid.
    void SetupGrids();
    void ApplyLayout();
};

}  // namespace lagwell

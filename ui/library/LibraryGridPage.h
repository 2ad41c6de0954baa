#pragma once
// The page shape the four library pages share: a captioned frame holding the
// Add, Edit, Delete and Activate buttons above one grid of library entries,
// one row per entry, tied to its entry by the ID in column 0.

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Grid.h"

namespace lagwell {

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

protected:
    // Sizes the frame and its grid to the page; false, and the rest left as
    // it was, when a size would be negative.
    bool ApplyListLayout();

private:
    LibraryPageDesign mDesign;
    platform::Frame* mListFrame = nullptr;
    std::array<platform::Button*, 4> mButtons{};
    platform::Grid* mGrid = nullptr;
};

// Jacket materials and base metals: the same page under other names.
class EmittancePage : public LibraryGridPage {
public:
    EmittancePage(const LibraryPageDesign& design, QWidget* parent);

    // Headings, widths and alignments of the grid.
    void SetupGrids();
    void ApplyLayout();
};

}  // namespace lagwell

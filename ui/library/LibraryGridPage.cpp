#include "ui/library/LibraryGridPage.h"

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
        Place(*b, kGridLeft + static_cast<int32_t>(i) * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight);
        mButtons[i] = b;
    }

    mGrid = new platform::Grid(design.GridName, mListFrame);
    MakeGridShape(*mGrid, design.Cols);
    Place(*mGrid, kGridLeft, kGridTop, WidthTwips(*mListFrame) - 300, HeightTwips(*mListFrame) - 840);
}

bool LibraryGridPage::ApplyListLayout() {
    const double W = WidthTwips(*this);
    const double H = HeightTwips(*this);
    if (!SetWidth(*mListFrame, W - mDesign.FrameMargin) || !SetHeight(*mListFrame, H - 180)) return false;
    const double gridWidth = WidthTwips(*mListFrame) - 300;
    if (!SetWidth(*mGrid, gridWidth) || !SetHeight(*mGrid, HeightTwips(*mListFrame) - 840)) return false;
    SetNameColumnWidth(*mGrid, gridWidth, mDesign.NameMargin);
    return true;
}

EmittancePage::EmittancePage(const LibraryPageDesign& design, QWidget* parent) : LibraryGridPage(design, parent) {
    ApplyLayout();
}

void EmittancePage::SetupGrids() { SetupEmittanceGrid(ListGrid()); }

void EmittancePage::ApplyLayout() { ApplyListLayout(); }

}  // namespace lagwell

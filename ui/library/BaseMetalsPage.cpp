#include "ui/library/BaseMetalsPage.h"

#include "app/CApplication.h"
#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;

namespace {
constexpr int32_t kNameMargin = 3600;
}

BaseMetalsPage::BaseMetalsPage(QWidget* parent) : Frame("fraData(34)", parent) {
    hide();
    Place(*this, 0, 0, kPageWidth, kPageHeight);

    fraBaseMetals = new platform::Frame("fraBaseMetals", this);
    fraBaseMetals->SetCaption("Base Metals");
    Place(*fraBaseMetals, kFrameInset, kFrameInset, kPageWidth - 180, kPageHeight - 180);

    int i = 0;
    auto button = [&](const char* name, const char* caption) {
        auto* b = new platform::Button(name, fraBaseMetals);
        b->SetCaption(caption);
        Place(*b, kGridLeft + i++ * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight);
        return b;
    };
    cmdAddBaseMetal = button("cmdAddBaseMetal", "Add");
    cmdEditBaseMetal = button("cmdEditBaseMetal", "Edit");
    cmdDeleteBaseMetal = button("cmdDeleteBaseMetal", "Delete");
    cmdActivateBaseMetal = button("cmdActivateBaseMetal", "Activate");

    flxBaseMetals = new platform::Grid("flxBaseMetals", fraBaseMetals);
    MakeGridShape(*flxBaseMetals, 5);
    Place(*flxBaseMetals, kGridLeft, kGridTop, WidthTwips(*fraBaseMetals) - 300, HeightTwips(*fraBaseMetals) - 840);

    ApplyLayout();
}

void BaseMetalsPage::SetupGrids() { SetupEmittanceGrid(*flxBaseMetals); }

void BaseMetalsPage::FillGrid(const CApplication& app) { FillEmittanceGrid(*flxBaseMetals, *app.BaseMetals); }

void BaseMetalsPage::ApplyLayout() {
    const double W = WidthTwips(*this);
    const double H = HeightTwips(*this);
    if (!SetWidth(*fraBaseMetals, W - 180) || !SetHeight(*fraBaseMetals, H - 180)) return;
    const double gridWidth = WidthTwips(*fraBaseMetals) - 300;
    if (!SetWidth(*flxBaseMetals, gridWidth) || !SetHeight(*flxBaseMetals, HeightTwips(*fraBaseMetals) - 840)) return;
    SetNameColumnWidth(*flxBaseMetals, gridWidth, kNameMargin);
}

}  // namespace lagwell

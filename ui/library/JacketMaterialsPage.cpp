#include "ui/library/JacketMaterialsPage.h"

#include "app/CApplication.h"
#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;

namespace {
constexpr int32_t kNameMargin = 3600;
}

JacketMaterialsPage::JacketMaterialsPage(QWidget* parent) : Frame("fraData(33)", parent) {
    hide();
    Place(*this, 0, 0, kPageWidth, kPageHeight);

    fraJacketMaterials = new platform::Frame("fraJacketMaterials", this);
    fraJacketMaterials->SetCaption("Jacket Materials");
    Place(*fraJacketMaterials, kFrameInset, kFrameInset, kPageWidth - 180, kPageHeight - 180);

    int i = 0;
    auto button = [&](const char* name, const char* caption) {
        auto* b = new platform::Button(name, fraJacketMaterials);
        b->SetCaption(caption);
        Place(*b, kGridLeft + i++ * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight);
        return b;
    };
    cmdAddJacket = button("cmdAddJacket", "Add");
    cmdEditJacket = button("cmdEditJacket", "Edit");
    cmdDeleteJacket = button("cmdDeleteJacket", "Delete");
    cmdActivateJacket = button("cmdActivateJacket", "Activate");

    flxJacket = new platform::Grid("flxJacket", fraJacketMaterials);
    MakeGridShape(*flxJacket, 5);
    Place(*flxJacket, kGridLeft, kGridTop, WidthTwips(*fraJacketMaterials) - 300,
          HeightTwips(*fraJacketMaterials) - 840);

    ApplyLayout();
}

void JacketMaterialsPage::SetupGrids() { SetupEmittanceGrid(*flxJacket); }

void JacketMaterialsPage::FillGrid(const CApplication& app) { FillEmittanceGrid(*flxJacket, *app.JacketMaterials); }

void JacketMaterialsPage::ApplyLayout() {
    const double W = WidthTwips(*this);
    const double H = HeightTwips(*this);
    if (!SetWidth(*fraJacketMaterials, W - 180) || !SetHeight(*fraJacketMaterials, H - 180)) return;
    const double gridWidth = WidthTwips(*fraJacketMaterials) - 300;
    if (!SetWidth(*flxJacket, gridWidth) || !SetHeight(*flxJacket, HeightTwips(*fraJacketMaterials) - 840)) return;
    SetNameColumnWidth(*flxJacket, gridWidth, kNameMargin);
}

}  // namespace lagwell

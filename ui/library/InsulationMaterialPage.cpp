/*
 * Builds the insulation list page with two frames in one place, one for a table of temperature
 * points and one for three polynomial constants. ShowDetails finds the selected material by its
 * ID, and ShowConductivity decides from its constants which frame is visible and fills that one
 * alone. The constructor uses the design size and ends with ApplyLayout, which fits both frames
 * and the list to the actual page.
 */
#include "ui/library/InsulationMaterialPage.h"

#include "app/CApplication.h"
#include "model/NumberText.h"
#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;
using platform::Align;

namespace {
// Distance of the conductivity frames' left edge from the page's right edge.
constexpr int32_t kDetailOffset = 3315;
// Width kept back from the name column. The other five columns take 500 + 750 + 1000 + 750 + 1000
// = 4000 twips, which leaves 300 over.
constexpr int32_t kNameMargin = 4300;
const LibraryPageDesign kDesign = {"fraData(31)",
                                   "fraInsulation",
                                   "Insulation Material",
                                   {"cmdAddMaterial", "cmdEdit", "cmdDeleteMaterial", "cmdActivateMaterial"},
                                   "flxInsulationMaterial",
                                   6,
                                   3540,
                                   kNameMargin};
}  // namespace

InsulationMaterialPage::InsulationMaterialPage(QWidget* parent) : LibraryGridPage(kDesign, parent) {
    // The two conductivity frames share one place; a row click picks one.
    const int32_t detailWidth = kDetailOffset - kFrameInset;
    fraTemperaturePoints = new platform::Frame("fraTemperaturePoints", this);
    fraTemperaturePoints->SetCaption("Temperature Points");
    Place(*fraTemperaturePoints, kPageWidth - kDetailOffset, kFrameInset, detailWidth, kPageHeight - 180);

    flxTemperaturePoints = new platform::Grid("flxTemperaturePoints", fraTemperaturePoints);
    MakeGridShape(*flxTemperaturePoints, 3);
    Place(*flxTemperaturePoints, kGridLeft, kGridTop, detailWidth - 300, HeightTwips(*fraTemperaturePoints) - 840);

    fraPolynomialConstants = new platform::Frame("fraPolynomialConstants", this);
    fraPolynomialConstants->SetCaption("Polynomial Constants");
    Place(*fraPolynomialConstants, kPageWidth - kDetailOffset, kFrameInset, detailWidth, kPageHeight - 1200);
    // Starts hidden, so the temperature points show until a material with constants is selected.
    fraPolynomialConstants->SetVisible(false);

    lblConductivityEquation = new platform::Label("lblConductivityEquation", fraPolynomialConstants);
    lblConductivityEquation->SetCaption("Conductivity=A  + B*Temp + C*Temp^2");
    Place(*lblConductivityEquation, kGridLeft, 360, detailWidth - 300, 495);

    int row = 0;
    auto constant = [&](platform::Label*& label, platform::TextBox*& box, const char* letter) {
        // Each call moves one row down: A sits at 1020, B at 1500 and C at 1980. The label and box
        // come in by reference, so the call also sets the page's members.
        const int32_t top = 1020 + row++ * 480;
        label = new platform::Label(std::string("lbl") + letter, fraPolynomialConstants);
        label->SetCaption(std::string(letter) + ":");
        Place(*label, kGridLeft, top, 450, 315);
        box = new platform::TextBox(std::string("txt") + letter, fraPolynomialConstants);
        Place(*box, 600, top, 1800, 315);
        // Display only: the constants change through the material dialog.
        box->SetEnabled(false);
        label->setBuddy(box);
    };
    constant(lblA, txtA, "A");
    constant(lblB, txtB, "B");
    constant(lblC, txtC, "C");

    ApplyLayout();
}

void InsulationMaterialPage::SetupGrids() {
    // Taken from the grid's width at the time of the call, so a later resize doesn't change the
    // column by itself. A grid 7000 twips wide gives a name column of 2700.
    const int32_t nameWidth = static_cast<int32_t>(WidthTwips(*flxInsulationMaterial)) - kNameMargin;
    SetupGrid(*flxInsulationMaterial, {{"ID", 500, Align::Center},
                                       {"Material Name", nameWidth, Align::Left},
                                       {"Active", 750, {}},
                                       {"Created By", 1000, {}},
                                       {"Type", 750, {}},
                                       {"Max Temp", 1000, {}}});
    SetupGrid(*flxTemperaturePoints,
              {{"Row", 500, Align::Center}, {"Temperature", 1000, {}}, {"Conductivity", 1000, {}}});
}

void InsulationMaterialPage::FillGrid(const CApplication& app) {
    FillLibraryGrid(*flxInsulationMaterial, *app.Insulations, [](const CInsulation& m) { return RowCells(m); });
}

// Needs a selected row, as SelectedID() is dereferenced at once. An ID without a material leaves
// both frames as they were.
void InsulationMaterialPage::ShowDetails() {
    const auto material = EntryOfID(*Application().Insulations, *SelectedID());
    if (material) ShowConductivity(*material);
}

void InsulationMaterialPage::ShowConductivity(const CInsulation& material) {
    // Only three exact zeros select the table. A material with A = 0.25 and B = C = 0 shows the
    // polynomial, even if it also has temperature points.
    if (material.A == 0 && material.B == 0 && material.C == 0) {
        fraPolynomialConstants->SetVisible(false);
        fraTemperaturePoints->SetVisible(true);
        std::vector<std::vector<std::string>> rows;
        for (const auto& point : material.TemperaturePoints) rows.push_back(DetailCells(*point));
        FillDetailGrid(*flxTemperaturePoints, rows);
        return;
    }
    // The table isn't cleared here; its old rows stay in the hidden frame until a material without
    // constants refills it.
    fraPolynomialConstants->SetVisible(true);
    fraTemperaturePoints->SetVisible(false);
    txtA->SetText(NumberText(material.A));
    txtB->SetText(NumberText(material.B));
    txtC->SetText(NumberText(material.C));
}

// Both detail frames are fitted whichever is visible, so a later selection can swap them without a
// new layout. At a page height of 6000 twips the points frame gets 5820, its grid 4980 and the
// constants frame 4800. The list comes last, so a false result from SetHeight leaves it as it was.
void InsulationMaterialPage::ApplyLayout() {
    const double W = WidthTwips(*this);
    const double H = HeightTwips(*this);
    SetLeft(*fraTemperaturePoints, W - kDetailOffset);
    if (!SetHeight(*fraTemperaturePoints, H - 180)) return;
    if (!SetHeight(*flxTemperaturePoints, HeightTwips(*fraTemperaturePoints) - 840)) return;
    SetLeft(*fraPolynomialConstants, W - kDetailOffset);
    if (!SetHeight(*fraPolynomialConstants, H - 1200)) return;
    ApplyListLayout();
}

}  // namespace lagwell

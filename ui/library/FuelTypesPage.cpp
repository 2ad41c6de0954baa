/*
 * Builds the fuel list page with a second frame for the pollutants of the selected fuel. The
 * constructor places the controls at the design size, then ApplyLayout fits them to the page's
 * actual size. ShowDetails looks the selected fuel up by its ID and passes it to ShowPollutants,
 * which turns each pollutant into one row of cells.
 */
#include "ui/library/FuelTypesPage.h"

#include "app/CApplication.h"
#include "model/NumberText.h"
#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;
using platform::Align;

namespace {
// Distance of the pollutant frame's left edge from the page's right edge.
constexpr int32_t kDetailOffset = 3135;
const LibraryPageDesign kDesign = {"fraData(32)", "fraFuelTypes",
                                   "Fuel Types",  {"cmdAddFuel", "cmdEditFuel", "cmdDeleteFuel", "cmdActivateFuel"},
                                   "flxFuel",     8,
                                   3355,          5850};
}  // namespace

FuelTypesPage::FuelTypesPage(QWidget* parent) : LibraryGridPage(kDesign, parent) {
    // With its left edge 3135 twips from the page's right edge, this width ends the frame
    // kFrameInset short of that edge.
    const int32_t detailWidth = kDetailOffset - kFrameInset;
    fraPollutants = new platform::Frame("fraPollutants", this);
    fraPollutants->SetCaption("Pollutants");
    Place(*fraPollutants, kPageWidth - kDetailOffset, kFrameInset, detailWidth, kPageHeight - 180);

    flxPollutants = new platform::Grid("flxPollutants", fraPollutants);
    MakeGridShape(*flxPollutants, 3);
    Place(*flxPollutants, kGridLeft, kGridTop, detailWidth - 300, HeightTwips(*fraPollutants) - 840);

    ApplyLayout();
}

void FuelTypesPage::SetupGrids() {
    SetupGrid(*flxFuel, {{"ID", 500, Align::Center},
                         {"Fuel Name", 1000, Align::Left},
                         {"Active", 750, Align::Center},
                         {"Created By", 1000, Align::Center},
                         {"Cost", 750, Align::Right},
                         {"Cost Units", 1000, Align::Right},
                         {"BTU", 750, Align::Right},
                         {"BTU Units", 1000, Align::Right}});
    SetupGrid(*flxPollutants,
              {{"ID", 500, Align::Center}, {"Name", 1000, Align::Left}, {"Lbs / 10^6 Btu", 1150, Align::Center}});
}

void FuelTypesPage::FillGrid(const CApplication& app) {
    FillLibraryGrid(*flxFuel, *app.Fuels, [](const CFuel& f) { return RowCells(f); });
}

// Needs a selected row, as SelectedID() is dereferenced at once. When no fuel has that ID,
// flxPollutants keeps the rows it had.
void FuelTypesPage::ShowDetails() {
    const auto fuel = EntryOfID(*Application().Fuels, *SelectedID());
    if (fuel) ShowPollutants(*fuel);
}

void FuelTypesPage::ShowPollutants(const CFuel& fuel) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& pollutant : fuel.Pollutants) rows.push_back(DetailCells(*pollutant));
    FillDetailGrid(*flxPollutants, rows);
}

// The frame's height must be set before the grid's, which is taken from it: a page 6000 twips high
// gives a frame of 5820 and a grid of 4980. A false result from any step ends the layout there.
void FuelTypesPage::ApplyLayout() {
    if (!ApplyListLayout()) return;
    const double W = WidthTwips(*this);
    const double H = HeightTwips(*this);
    SetLeft(*fraPollutants, W - kDetailOffset);
    if (!SetHeight(*fraPollutants, H - 180)) return;
    if (!SetHeight(*flxPollutants, HeightTwips(*fraPollutants) - 840)) return;
}

}  // namespace lagwell

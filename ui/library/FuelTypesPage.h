#pragma once
// Page 32: the fuels of the library, with the pollutant factors of the
// selected fuel.

#include <QWidget>

#include "ui/library/LibraryGridPage.h"

namespace lagwell {

class CApplication;
class CFuel;

class FuelTypesPage : public LibraryGridPage {
public:
    explicit FuelTypesPage(QWidget* parent);

    // Headings, widths and alignments of flxFuel, then of flxPollutants.
    void SetupGrids();
    // One row of flxFuel per library fuel; the grid must still hold its
    // design rows.
    void FillGrid(const CApplication& app);
    void ApplyLayout();

    // Lists the fuel's pollutants in flxPollutants.
    void ShowPollutants(const CFuel& fuel);

    platform::Frame* const fraFuelTypes = &ListFrame();
    platform::Button* const cmdAddFuel = &AddButton();
    platform::Button* const cmdEditFuel = &EditButton();
    platform::Button* const cmdDeleteFuel = &DeleteButton();
    platform::Button* const cmdActivateFuel = &ActivateButton();
    platform::Grid* const flxFuel = &ListGrid();

    platform::Frame* fraPollutants = nullptr;
    platform::Grid* flxPollutants = nullptr;

protected:
    void ShowDetails() override;
};

}  // namespace lagwell

#pragma once
// Page 32: the fuels of the library, with the pollutant factors of the
// selected fuel.

#include <QWidget>

#include "platform/Controls.h"
#include "platform/Grid.h"

namespace lagwell {

class CApplication;

class FuelTypesPage : public platform::Frame {
public:
    explicit FuelTypesPage(QWidget* parent);

    // Headings, widths and alignments of flxFuel, then of flxPollutants.
    void SetupGrids();
    // One row of flxFuel per library fuel; the grid must still hold its
    // design rows.
    void FillGrid(const CApplication& app);
    void ApplyLayout();

    platform::Frame* fraFuelTypes = nullptr;
    platform::Button* cmdAddFuel = nullptr;
    platform::Button* cmdEditFuel = nullptr;
    platform::Button* cmdDeleteFuel = nullptr;
    platform::Button* cmdActivateFuel = nullptr;
    platform::Grid* flxFuel = nullptr;

    platform::Frame* fraPollutants = nullptr;
    platform::Grid* flxPollutants = nullptr;
};

}  // namespace lagwell

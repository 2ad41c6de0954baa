#pragma once
// Page 34: the base metals of the library.

#include <QWidget>

#include "platform/Controls.h"
#include "platform/Grid.h"

namespace lagwell {

class CApplication;

class BaseMetalsPage : public platform::Frame {
public:
    explicit BaseMetalsPage(QWidget* parent);

    // Headings, widths and alignments of flxBaseMetals.
    void SetupGrids();
    // One row of flxBaseMetals per library entry; the grid must still hold its
    // design rows.
    void FillGrid(const CApplication& app);
    void ApplyLayout();

    platform::Frame* fraBaseMetals = nullptr;
    platform::Button* cmdAddBaseMetal = nullptr;
    platform::Button* cmdEditBaseMetal = nullptr;
    platform::Button* cmdDeleteBaseMetal = nullptr;
    platform::Button* cmdActivateBaseMetal = nullptr;
    platform::Grid* flxBaseMetals = nullptr;
};

}  // namespace lagwell

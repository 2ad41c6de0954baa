#pragma once
// Page 34: the base metals of the library.

#include <QWidget>

#include "ui/library/LibraryGridPage.h"

namespace lagwell {

class CApplication;

class BaseMetalsPage : public EmittancePage {
public:
    explicit BaseMetalsPage(QWidget* parent);

    // One row of flxBaseMetals per library entry; the grid must still hold
    // its design rows.
    void FillGrid(const CApplication& app);

    platform::Frame* const fraBaseMetals = &ListFrame();
    platform::Button* const cmdAddBaseMetal = &AddButton();
    platform::Button* const cmdEditBaseMetal = &EditButton();
    platform::Button* const cmdDeleteBaseMetal = &DeleteButton();
    platform::Button* const cmdActivateBaseMetal = &ActivateButton();
    platform::Grid* const flxBaseMetals = &ListGrid();
};

}  // namespace lagwell

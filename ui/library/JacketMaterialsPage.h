#pragma once
// Page 33: the jacket materials of the library.

#include <QWidget>

#include "ui/library/LibraryGridPage.h"

namespace lagwell {

class CApplication;

class JacketMaterialsPage : public EmittancePage {
public:
    explicit JacketMaterialsPage(QWidget* parent);

    // One row of flxJacket per library entry; the grid must still hold its
    // design rows.
    void FillGrid(const CApplication& app);

    platform::Frame* const fraJacketMaterials = &ListFrame();
    platform::Button* const cmdAddJacket = &AddButton();
    platform::Button* const cmdEditJacket = &EditButton();
    platform::Button* const cmdDeleteJacket = &DeleteButton();
    platform::Button* const cmdActivateJacket = &ActivateButton();
    platform::Grid* const flxJacket = &ListGrid();
};

}  // namespace lagwell

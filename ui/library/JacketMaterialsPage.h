#pragma once
// Page 33: the jacket materials of the library.

#include <QWidget>

#include "platform/Controls.h"
#include "platform/Grid.h"

namespace lagwell {

class CApplication;

class JacketMaterialsPage : public platform::Frame {
public:
    explicit JacketMaterialsPage(QWidget* parent);

    // Headings, widths and alignments of flxJacket.
    void SetupGrids();
    // One row of flxJacket per library entry; the grid must still hold its
    // design rows.
    void FillGrid(const CApplication& app);
    void ApplyLayout();

    platform::Frame* fraJacketMaterials = nullptr;
    platform::Button* cmdAddJacket = nullptr;
    platform::Button* cmdEditJacket = nullptr;
    platform::Button* cmdDeleteJacket = nullptr;
    platform::Button* cmdActivateJacket = nullptr;
    platform::Grid* flxJacket = nullptr;
};

}  // namespace lagwell

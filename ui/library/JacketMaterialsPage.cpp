/*
 * Describes one library page to its EmittancePage base as data and fills its grid from the
 * application's jacket materials.
 */
#include "ui/library/JacketMaterialsPage.h"

#include "app/CApplication.h"
#include "ui/library/PageLayout.h"

namespace lagwell {

namespace {
const LibraryPageDesign kDesign = {"fraData(33)",
                                   "fraJacketMaterials",
                                   "Jacket Materials",
                                   {"cmdAddJacket", "cmdEditJacket", "cmdDeleteJacket", "cmdActivateJacket"},
                                   "flxJacket",
                                   5,
                                   180,
                                   3600};
}  // namespace

// The base is built before this class's own members, which the header's initialisers rely on when
// they take their pointers from its accessors.
JacketMaterialsPage::JacketMaterialsPage(QWidget* parent) : EmittancePage(kDesign, parent) {}

void JacketMaterialsPage::FillGrid(const CApplication& app) {
    library::FillEmittanceGrid(*flxJacket, *app.JacketMaterials);
}

}  // namespace lagwell

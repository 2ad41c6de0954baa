/*
 * Gives the shared emittance page the names and measures of the base metal list, and fills its
 * grid from the application's base metals through the routine for emittance entries.
 */
#include "ui/library/BaseMetalsPage.h"

#include "app/CApplication.h"
#include "ui/library/PageLayout.h"

namespace lagwell {

namespace {
const LibraryPageDesign kDesign = {
    "fraData(34)",
    "fraBaseMetals",
    "Base Metals",
    {"cmdAddBaseMetal", "cmdEditBaseMetal", "cmdDeleteBaseMetal", "cmdActivateBaseMetal"},
    "flxBaseMetals",
    5,
    180,
    3600};
}  // namespace

BaseMetalsPage::BaseMetalsPage(QWidget* parent) : EmittancePage(kDesign, parent) {}

void BaseMetalsPage::FillGrid(const CApplication& app) { library::FillEmittanceGrid(*flxBaseMetals, *app.BaseMetals); }

}  // namespace lagwell

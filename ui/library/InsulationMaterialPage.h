#pragma once
// Page 31: the insulation materials of the library, with the conductivity data
// of the selected material either as paired points or as polynomial constants.

#include <QWidget>

#include "platform/TextBox.h"
#include "ui/library/LibraryGridPage.h"

namespace lagwell {

class CApplication;
class CInsulation;

class InsulationMaterialPage : public LibraryGridPage {
public:
    explicit InsulationMaterialPage(QWidget* parent);

    // Headings, widths and alignments of flxInsulationMaterial, then of
    // flxTemperaturePoints; the name column takes the grid's width less 4300.
    void SetupGrids();
    // One row of flxInsulationMaterial per library material; the grid must
    // still hold its design rows.
    void FillGrid(const CApplication& app);
    void ApplyLayout();

    // Shows the material's conductivity data: its points when A, B and C are
    // all 0, else its constants.
    void ShowConductivity(const CInsulation& material);

    platform::Frame* const fraInsulation = &ListFrame();
    platform::Button* const cmdAddMaterial = &AddButton();
    platform::Button* const cmdEdit = &EditButton();
    platform::Button* const cmdDeleteMaterial = &DeleteButton();
    platform::Button* const cmdActivateMaterial = &ActivateButton();
    platform::Grid* const flxInsulationMaterial = &ListGrid();

    platform::Frame* fraTemperaturePoints = nullptr;
    platform::Grid* flxTemperaturePoints = nullptr;

    platform::Frame* fraPolynomialConstants = nullptr;
    platform::Label* lblConductivityEquation = nullptr;
    platform::Label* lblA = nullptr;
    platform::TextBox* txtA = nullptr;
    platform::Label* lblB = nullptr;
    platform::TextBox* txtB = nullptr;
    platform::Label* lblC = nullptr;
    platform::TextBox* txtC = nullptr;

protected:
    void ShowDetails() override;
};

}  // namespace lagwell

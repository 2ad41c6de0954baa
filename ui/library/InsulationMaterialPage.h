#pragma once
// Page 31: the insulation materials of the library, with the conductivity data
// of the selected material either as paired points or as polynomial constants.

#include <QWidget>

#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

namespace lagwell {

class CApplication;

class InsulationMaterialPage : public platform::Frame {
public:
    explicit InsulationMaterialPage(QWidget* parent);

    // Headings, widths and alignments of flxInsulationMaterial, then of
    // flxTemperaturePoints; the name column takes the grid's width less 4300.
    void SetupGrids();
    // One row of flxInsulationMaterial per library material; the grid must
    // still hold its design rows.
    void FillGrid(const CApplication& app);
    void ApplyLayout();

    platform::Frame* fraInsulation = nullptr;
    platform::Button* cmdAddMaterial = nullptr;
    platform::Button* cmdEdit = nullptr;
    platform::Button* cmdDeleteMaterial = nullptr;
    platform::Button* cmdActivateMaterial = nullptr;
    platform::Grid* flxInsulationMaterial = nullptr;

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
};

}  // namespace lagwell

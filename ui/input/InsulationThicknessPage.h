#pragma once
// Page 0, the inputs of one insulation calculation. The page owns its controls
// under their design names; the handlers that bring them to life are member
// functions added beside them, and frmMain reaches the page through its object.

#include <QFrame>

#include <cstdint>
#include <functional>
#include <string>

#include "app/InsulationPageValue.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "ui/input/LayerGrid.h"

namespace lagwell {

class CApplication;

// What the page's handlers reach outside the page; frmMain gives it.
struct InputPageContext {
    // The application object, created on first use.
    std::function<CApplication&()> Application;
    // Refills cboPipeSize for the geometry, the sizing standard and the units.
    std::function<void()> LoadPipeSizes;
    // The results page's pipe-size value, shown and hidden with the size list.
    platform::Label* ResultsPipeSize = nullptr;
};

class InsulationThicknessPage : public QFrame {
public:
    explicit InsulationThicknessPage(QWidget* parent);

    // The page's rows of the window layout: heights from the containers'
    // current heights. A height that would be negative ends the layout at that
    // control and leaves the later ones as they are.
    void ApplyLayout();

    // Start-up's layout of the layer grid: headings, column widths and
    // alignments, row heights and the grey cells of the base-metal and jacket
    // rows. Leaves (3, 4) as the current cell.
    void FormatLayerGrid();

    // Creates drop-down button `index` over the material cell of grid row
    // `index`, with the picture of button 0, shown in front; (index, 2)
    // becomes the grid's current cell.
    platform::PictureBox* LoadDropDownButton(int index);

    // Connects the handlers of the calculation type, geometry, sizing
    // standard, fuel, process temperature and humidity inputs.
    void Attach(InputPageContext context);

    // The page's fields as shown, for the calculation, the audit record and
    // the job file.
    InsulationPageValue Value() const;

    // The fields that the menu item of page code `pageCode` (category times
    // 10 plus menu item) shows: the insulation thickness page (0) by its
    // calculation type, the yearly pages (1, 2, 10) their hours and fuel.
    void ShowFieldsOf(int16_t pageCode);

    void cboInsulationThicknessCalculationType_Click();
    void cboSurfaceGeometries_Click();
    void cboSystemUnits_Click();
    void cboFuelType_Click();
    void txtProcessTemp_LostFocus();
    // The use-range cautions of the material named, for the process
    // temperature; the layer grid's insulation list shows them too.
    void ShowTemperatureCautions(const std::string& insulationName);

    void optWetBulbTemperature_Click();
    void optRelativeHumidity_Click();
    void optDewPoint_Click();
    void txtAmbientTemp_Change();
    void txtWetBulbTemperature_Change();
    void txtRelativeHumidity_Change();
    void txtDewPoint_Change();
    // Derives the two humidity boxes that were not entered.
    void UpdatePsychrometrics();

    platform::Frame* fraInsulationThickness;

    platform::Label* lblCalculationType;
    platform::ComboBox* cboInsulationThicknessCalculationType;
    platform::ControlArray<platform::Label> lblSurfaceGeometry{"lblSurfaceGeometry"};
    platform::ComboBox* cboSurfaceGeometries;
    platform::ComboBox* cboSystemUnits;
    platform::ControlArray<platform::Label> lblPipeSize{"lblPipeSize"};
    platform::ComboBox* cboPipeSize;
    platform::ControlArray<platform::Label> lblDuctWidth{"lblDuctWidth"};
    platform::TextBox* txtDuctWidth;
    platform::ControlArray<platform::Label> lblDuctDepth{"lblDuctDepth"};
    platform::TextBox* txtDuctDepth;
    platform::ControlArray<platform::Label> lblMaxSurfaceTemp{"lblMaxSurfaceTemp"};
    platform::TextBox* txtMaxSurfaceTemp;
    platform::ControlArray<platform::Label> lblHeatFlowLimit{"lblHeatFlowLimit"};
    platform::TextBox* txtHeatFlowLimit;
    platform::ControlArray<platform::Label> lblAnnualOperation{"lblAnnualOperation"};
    platform::TextBox* txtHoursPerYear;
    platform::Label* lblItemDescription;
    platform::TextBox* txtItemDescription;

    platform::ControlArray<platform::Label> lblProcessTemp{"lblProcessTemp"};
    platform::TextBox* txtProcessTemp;
    platform::ControlArray<platform::Label> lblAmbientTemp{"lblAmbientTemp"};
    platform::TextBox* txtAmbientTemp;
    platform::ControlArray<platform::Label> lblWindSpeed{"lblWindSpeed"};
    platform::TextBox* txtWindSpeed;

    platform::Label* lblFuelType;
    platform::ComboBox* cboFuelType;
    platform::ControlArray<platform::Label> lblHeatContent{"lblHeatContent"};
    platform::TextBox* txtHeatContent;
    platform::ControlArray<platform::Label> lblConversionEfficiency{"lblConversionEfficiency"};
    platform::TextBox* txtConversionEfficiency;
    platform::ControlArray<platform::Label> lblFuelCost{"lblFuelCost"};
    platform::TextBox* txtFuelCost;

    platform::Label* Label3;
    platform::ComboBox* cboReportingUnits;

    platform::Frame* fraCondensation;
    platform::OptionButton* optWetBulbTemperature;
    platform::TextBox* txtWetBulbTemperature;
    platform::ControlArray<platform::Label> lblWetBulbTemperature{"lblWetBulbTemperature"};
    platform::OptionButton* optRelativeHumidity;
    platform::TextBox* txtRelativeHumidity;
    platform::ControlArray<platform::Label> lblRelativeHumidity{"lblRelativeHumidity"};
    platform::OptionButton* optDewPoint;
    platform::TextBox* txtDewPoint;
    platform::ControlArray<platform::Label> lblDewPoint{"lblDewPoint"};

    platform::Frame* fraInsulationLayers;
    platform::Grid* flxInsulationLayers;
    platform::Button* cmdAddLayer;
    platform::Button* cmdDelete;
    platform::ControlArray<platform::PictureBox> picDropDown{"picDropDown"};
    platform::ComboBox* cboBaseMetals;
    platform::ComboBox* cboInsulation;
    platform::ComboBox* cboJacketMaterials;
    platform::TextBox* txtInches;

    // The handlers of the layer grid's editors and buttons.
    LayerGrid mLayerGrid{*this};

private:
    CApplication& Application() const { return mContext.Application(); }
    void SelectHumidityEntry(platform::TextBox* box, platform::Label* unit);

    InputPageContext mContext;

    void CreateGoalAndGeometryInputs();
    void CreateConditionInputs();
    void CreateFuelInputs();
    void CreateCondensationInputs();
    void CreateLayerGrid();
};

}  // namespace lagwell

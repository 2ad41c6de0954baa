#pragma once
// The insulation thickness page's fields as the page shows them: the boxes'
// texts, the lists' choices and the layer grid's rows, in the units shown.
// The calculation and its input checks, the audit record and the job file
// take this value instead of the page's controls.

#include <cstdint>
#include <string>

#include "model/LayerRows.h"

namespace lagwell {

// The positions of cboInsulationThicknessCalculationType's entries: the
// calculation type code less one.
enum CalculationTypePosition : int {
    posPersonnelProtection = 0,
    posCondensationControl = 1,
    posHeatFlowLimitation = 2,
    posInterfaceTemperatures = 3,
    posHeatLossPerYear = 4,
    posHeatLossPerHour = 5,
    posInsulationThicknessTable = 6,
};

// A list's selected entry as shown.
struct ListChoice {
    // The position in the list as filled, -1 when nothing is selected.
    int Position = -1;
    // The entry's item value; 0 when nothing is selected.
    int32_t ItemData = 0;
    std::string Text;

    bool Selected() const { return Position >= 0; }
};

// A humidity box and its option button, which says the box was entered.
struct HumidityEntry {
    std::string Text;
    bool Selected = false;
};

struct InsulationPageValue {
    ListChoice InsulationThicknessCalculationType;  // cboInsulationThicknessCalculationType
    ListChoice SurfaceGeometry;                     // cboSurfaceGeometries
    ListChoice SystemUnits;                         // cboSystemUnits
    // Its entries carry the size's ID and show inches, millimetres in SI.
    ListChoice PipeSize;  // cboPipeSize
    std::string DuctWidth;
    std::string DuctDepth;
    std::string MaxSurfaceTemp;
    std::string HeatFlowLimit;
    std::string HoursPerYear;
    std::string ItemDescription;

    std::string ProcessTemp;
    std::string AmbientTemp;
    std::string WindSpeed;

    ListChoice Fuel;  // cboFuelType
    std::string HeatContent;
    std::string ConversionEfficiency;
    std::string FuelCost;
    // The unit captions beside the heat content and the price.
    std::string HeatContentUnit;
    std::string FuelCostUnit;

    HumidityEntry WetBulbTemperature;
    HumidityEntry RelativeHumidity;
    HumidityEntry DewPoint;

    // The layer grid's editors for the base metal and the jacket: the
    // calculation takes these two from the lists, the insulations by name
    // from the grid.
    ListChoice BaseMetal;  // cboBaseMetals
    ListChoice Jacket;     // cboJacketMaterials
    LayerRows Layers;      // flxInsulationLayers
};

}  // namespace lagwell

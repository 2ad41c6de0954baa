// The page's fields as a plain value, read as they are shown.

#include "app/InsulationPageValue.h"
#include "platform/KeptValue.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell {

namespace {

// An empty selection is kept rather than refused: with a negative list position the item value is
// not read and stays at its default, while the text is still taken as shown.
ListChoice ChoiceOf(const platform::ComboBox& list) {
    ListChoice choice;
    choice.Position = list.ListIndex();
    if (choice.Position >= 0) choice.ItemData = list.ItemData(choice.Position);
    choice.Text = list.Text();
    return choice;
}

}  // namespace

// Order matters here in two places: the fuel choice must be stored before the heat content and
// fuel cost are converted, and the layer rows must exist before their thicknesses are replaced.
InsulationPageValue InsulationThicknessPage::Value() const {
    InsulationPageValue v;
    v.InsulationThicknessCalculationType = ChoiceOf(*cboInsulationThicknessCalculationType);
    v.SurfaceGeometry = ChoiceOf(*cboSurfaceGeometries);
    v.SystemUnits = ChoiceOf(*cboSystemUnits);
    v.PipeSize = ChoiceOf(*cboPipeSize);
    // A box that shows an entry of the other system converted gives the
    // entry's value in the units shown, unrounded.
    using platform::ValueText;
    v.DuctWidth = ValueText(*txtDuctWidth, units::Length);
    v.DuctDepth = ValueText(*txtDuctDepth, units::Length);
    v.MaxSurfaceTemp = ValueText(*txtMaxSurfaceTemp, units::Temperature);
    v.HeatFlowLimit = ValueText(*txtHeatFlowLimit, units::HeatFlowPerArea);
    v.HoursPerYear = txtHoursPerYear->Text();
    v.ItemDescription = txtItemDescription->Text();

    v.ProcessTemp = ValueText(*txtProcessTemp, units::Temperature);
    v.AmbientTemp = ValueText(*txtAmbientTemp, units::Temperature);
    v.WindSpeed = ValueText(*txtWindSpeed, units::WindSpeed);

    v.Fuel = ChoiceOf(*cboFuelType);
    // The position of the chosen fuel goes into the conversion, so the same box text can stand for
    // different units from fuel to fuel.
    v.HeatContent = ValueText(*txtHeatContent, units::FuelHeatingValue, v.Fuel.Position);
    v.ConversionEfficiency = txtConversionEfficiency->Text();
    v.FuelCost = ValueText(*txtFuelCost, units::FuelPrice, v.Fuel.Position);
    v.HeatContentUnit = lblHeatContent[1]->Caption();
    v.FuelCostUnit = lblFuelCost[1]->Caption();

    // Each humidity value travels with the state of its option button, which tells the entered one
    // from the two that UpdatePsychrometrics derives.
    v.WetBulbTemperature = {ValueText(*txtWetBulbTemperature, units::Temperature), optWetBulbTemperature->Value()};
    v.RelativeHumidity = {txtRelativeHumidity->Text(), optRelativeHumidity->Value()};
    v.DewPoint = {ValueText(*txtDewPoint, units::Temperature), optDewPoint->Value()};

    v.BaseMetal = ChoiceOf(*cboBaseMetals);
    v.Jacket = ChoiceOf(*cboJacketMaterials);
    v.Layers = LayerRowsOf(*flxInsulationLayers);
    // Only the insulation rows get their thickness replaced by the converted value; the base metal
    // and jacket rows keep what LayerRowsOf read.
    for (int r = lgrFirstLayer; r <= LastLayerRow(v.Layers.Count()); ++r)
        v.Layers.Rows[static_cast<size_t>(r)].Thickness =
            ValueText(*flxInsulationLayers, r, lgcThickness, units::LayerThickness);
    return v;
}

}  // namespace lagwell

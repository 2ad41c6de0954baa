// The page's fields as a plain value, read as they are shown.

#include "app/InsulationPageValue.h"
#include "platform/KeptValue.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/input/PageUnits.h"

namespace lagwell {

namespace {

ListChoice ChoiceOf(const platform::ComboBox& list) {
    ListChoice choice;
    choice.Position = list.ListIndex();
    if (choice.Position >= 0) choice.ItemData = list.ItemData(choice.Position);
    choice.Text = list.Text();
    return choice;
}

}  // namespace

InsulationPageValue InsulationThicknessPage::Value() const {
    InsulationPageValue v;
    v.InsulationThicknessCalculationType = ChoiceOf(*cboInsulationThicknessCalculationType);
    v.SurfaceGeometry = ChoiceOf(*cboSurfaceGeometries);
    v.SystemUnits = ChoiceOf(*cboSystemUnits);
    v.PipeSize = ChoiceOf(*cboPipeSize);
    // A box that shows an entry of the other system converted gives the
    // entry's value in the units shown, unrounded.
    using platform::ValueText;
    v.DuctWidth = ValueText(*txtDuctWidth, LengthUnits());
    v.DuctDepth = ValueText(*txtDuctDepth, LengthUnits());
    v.MaxSurfaceTemp = ValueText(*txtMaxSurfaceTemp, TemperatureUnits());
    v.HeatFlowLimit = ValueText(*txtHeatFlowLimit, HeatFluxUnits());
    v.HoursPerYear = txtHoursPerYear->Text();
    v.ItemDescription = txtItemDescription->Text();

    v.ProcessTemp = ValueText(*txtProcessTemp, TemperatureUnits());
    v.AmbientTemp = ValueText(*txtAmbientTemp, TemperatureUnits());
    v.WindSpeed = ValueText(*txtWindSpeed, SpeedUnits());

    v.Fuel = ChoiceOf(*cboFuelType);
    v.HeatContent = ValueText(*txtHeatContent, FuelHeatUnits(v.Fuel.Position));
    v.ConversionEfficiency = txtConversionEfficiency->Text();
    v.FuelCost = ValueText(*txtFuelCost, FuelPriceUnits(v.Fuel.Position));
    v.HeatContentUnit = lblHeatContent[1]->Caption();
    v.FuelCostUnit = lblFuelCost[1]->Caption();

    v.WetBulbTemperature = {ValueText(*txtWetBulbTemperature, TemperatureUnits()), optWetBulbTemperature->Value()};
    v.RelativeHumidity = {txtRelativeHumidity->Text(), optRelativeHumidity->Value()};
    v.DewPoint = {ValueText(*txtDewPoint, TemperatureUnits()), optDewPoint->Value()};

    v.BaseMetal = ChoiceOf(*cboBaseMetals);
    v.Jacket = ChoiceOf(*cboJacketMaterials);
    v.Layers = LayerRowsOf(*flxInsulationLayers);
    for (int r = lgrFirstLayer; r <= LastLayerRow(v.Layers.Count()); ++r)
        v.Layers.Rows[static_cast<size_t>(r)].Thickness =
            ValueText(*flxInsulationLayers, r, lgcThickness, LengthUnits());
    return v;
}

}  // namespace lagwell

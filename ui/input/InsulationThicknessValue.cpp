// The page's fields as a plain value, read as they are shown.

#include "app/InsulationPageValue.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell {

namespace {

ListChoice ChoiceOf(const platform::ComboBox& list) {
    ListChoice choice;
    choice.Position = list.ListIndex();
    if (choice.Position >= 0) choice.ItemData = list.ItemData(choice.Position);
    choice.Text = list.Text();
    return choice;
}

HumidityEntry EntryOf(const platform::TextBox& box, const platform::OptionButton& option) {
    return {box.Text(), option.Value()};
}

}  // namespace

InsulationPageValue InsulationThicknessPage::Value() const {
    InsulationPageValue v;
    v.InsulationThicknessCalculationType = ChoiceOf(*cboInsulationThicknessCalculationType);
    v.SurfaceGeometry = ChoiceOf(*cboSurfaceGeometries);
    v.SystemUnits = ChoiceOf(*cboSystemUnits);
    v.PipeSize = ChoiceOf(*cboPipeSize);
    v.DuctWidth = txtDuctWidth->Text();
    v.DuctDepth = txtDuctDepth->Text();
    v.MaxSurfaceTemp = txtMaxSurfaceTemp->Text();
    v.HeatFlowLimit = txtHeatFlowLimit->Text();
    v.HoursPerYear = txtHoursPerYear->Text();
    v.ItemDescription = txtItemDescription->Text();

    v.ProcessTemp = txtProcessTemp->Text();
    v.AmbientTemp = txtAmbientTemp->Text();
    v.WindSpeed = txtWindSpeed->Text();

    v.Fuel = ChoiceOf(*cboFuelType);
    v.HeatContent = txtHeatContent->Text();
    v.ConversionEfficiency = txtConversionEfficiency->Text();
    v.FuelCost = txtFuelCost->Text();
    v.HeatContentUnit = lblHeatContent[1]->Caption();
    v.FuelCostUnit = lblFuelCost[1]->Caption();

    v.WetBulbTemperature = EntryOf(*txtWetBulbTemperature, *optWetBulbTemperature);
    v.RelativeHumidity = EntryOf(*txtRelativeHumidity, *optRelativeHumidity);
    v.DewPoint = EntryOf(*txtDewPoint, *optDewPoint);

    v.BaseMetal = ChoiceOf(*cboBaseMetals);
    v.Jacket = ChoiceOf(*cboJacketMaterials);
    v.Layers = LayerRowsOf(*flxInsulationLayers);
    return v;
}

}  // namespace lagwell

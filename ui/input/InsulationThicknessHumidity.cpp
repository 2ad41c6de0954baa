// The humidity boxes of the condensation frame: of wet bulb, relative humidity
// and dew point, the one entered gives the other two.

#include <exception>
#include <string>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/NumberText.h"
#include "model/Psychrometrics.h"
#include "model/modConversion.h"
#include "platform/KeptValue.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell {

namespace {

// The solver works in °F; the boxes hold °C in SI. A box that shows an entry
// of the other system converted gives the entry's value.
float ReadFahrenheit(const platform::TextBox& box, bool si) {
    const std::string text = platform::ValueText(box, units::Temperature);
    return si ? CelsiusToFahrenheit(text) : checked::Single(ParseNumber(text));
}

// Takes the solver's °F and gives the box text with one decimal in the units shown: 60 °F reads
// "60.0", or "15.6" in SI.
std::string TemperatureText(float fahrenheit, bool si) {
    return FormatNumber(si ? FahrenheitToCelsius(fahrenheit) : fahrenheit, "0.0");
}

}  // namespace

// Enables the box and unit label passed in and disables the other two pairs, by comparing
// pointers, so one humidity value at a time can be typed. It does not solve anything; the texts
// stay until a change handler calls UpdatePsychrometrics.
void InsulationThicknessPage::SelectHumidityEntry(platform::TextBox* box, platform::Label* unit) {
    for (auto [b, u] :
         {std::pair{txtWetBulbTemperature, lblWetBulbTemperature[1]},
          std::pair{txtRelativeHumidity, lblRelativeHumidity[1]}, std::pair{txtDewPoint, lblDewPoint[1]}}) {
        b->SetEnabled(b == box);
        u->SetEnabled(u == unit);
    }
}

void InsulationThicknessPage::optWetBulbTemperature_Click() {
    SelectHumidityEntry(txtWetBulbTemperature, lblWetBulbTemperature[1]);
}

void InsulationThicknessPage::optRelativeHumidity_Click() {
    SelectHumidityEntry(txtRelativeHumidity, lblRelativeHumidity[1]);
}

void InsulationThicknessPage::optDewPoint_Click() { SelectHumidityEntry(txtDewPoint, lblDewPoint[1]); }

// The ambient temperature is the dry bulb of all three solves, so changing it recalculates the two
// derived values whichever option is chosen. Text that is not yet a number, such as a lone minus
// sign, leaves the boxes alone.
void InsulationThicknessPage::txtAmbientTemp_Change() {
    if (IsNumber(txtAmbientTemp->Text())) UpdatePsychrometrics();
}

void InsulationThicknessPage::txtWetBulbTemperature_Change() {
    if (IsNumber(txtWetBulbTemperature->Text())) UpdatePsychrometrics();
}

void InsulationThicknessPage::txtRelativeHumidity_Change() {
    if (IsNumber(txtRelativeHumidity->Text())) UpdatePsychrometrics();
}

void InsulationThicknessPage::txtDewPoint_Change() {
    if (IsNumber(txtDewPoint->Text())) UpdatePsychrometrics();
}

// Writing a derived box runs its change handler and so this routine once more;
// that run derives the same texts from the same entry, so the chain ends.
void InsulationThicknessPage::UpdatePsychrometrics() {
    // The option buttons decide which box is the entry, not the box whose change led here. That is
    // what keeps a derived box from becoming the source when its own handler runs.
    platform::TextBox* entered = optWetBulbTemperature->Value() ? txtWetBulbTemperature
                                 : optRelativeHumidity->Value() ? txtRelativeHumidity
                                 : optDewPoint->Value()         ? txtDewPoint
                                                                : nullptr;
    if (!entered || !IsNumber(entered->Text()) || !IsNumber(txtAmbientTemp->Text())) return;

    const bool si = Application().SI;
    // Work on copies and write the boxes after the try block, so a solver that throws cannot leave
    // one box new and the other old.
    std::string wetBulb = txtWetBulbTemperature->Text();
    std::string relativeHumidity = txtRelativeHumidity->Text();
    std::string dewPoint = txtDewPoint->Text();
    try {
        const float dryBulb = ReadFahrenheit(*txtAmbientTemp, si);
        if (entered == txtWetBulbTemperature) {
            const PsychrometricState air = SolveFromWetBulb(dryBulb, ReadFahrenheit(*txtWetBulbTemperature, si));
            relativeHumidity = FormatNumber(air.RelativeHumidity, "0.0");
            dewPoint = TemperatureText(air.DewPoint, si);
        } else if (entered == txtRelativeHumidity) {
            // Relative humidity is a percentage in both unit systems, so it is parsed as it
            // stands, while the dry bulb still goes through ReadFahrenheit.
            const PsychrometricState air =
                SolveFromRelativeHumidity(dryBulb, checked::Single(ParseNumber(txtRelativeHumidity->Text())));
            wetBulb = TemperatureText(air.WetBulb, si);
            dewPoint = TemperatureText(air.DewPoint, si);
        } else {
            const PsychrometricState air = SolveFromDewPoint(dryBulb, ReadFahrenheit(*txtDewPoint, si));
            wetBulb = TemperatureText(air.WetBulb, si);
            relativeHumidity = FormatNumber(air.RelativeHumidity, "0.0");
        }
    } catch (const std::exception&) {
        // On failure the entry keeps its text and the derived values are replaced, temperatures by
        // blanks and humidity by "0.0", so no result of an earlier entry stays beside the new one.
        wetBulb = entered == txtWetBulbTemperature ? wetBulb : "";
        relativeHumidity = entered == txtRelativeHumidity ? relativeHumidity : "0.0";
        dewPoint = entered == txtDewPoint ? dewPoint : "";
    }

    // Just the two derived boxes are written. Writing the entered one as well would reformat the
    // text while the user is typing it.
    if (entered == txtWetBulbTemperature) {
        txtRelativeHumidity->SetText(relativeHumidity);
        txtDewPoint->SetText(dewPoint);
    } else if (entered == txtRelativeHumidity) {
        txtWetBulbTemperature->SetText(wetBulb);
        txtDewPoint->SetText(dewPoint);
    } else {
        txtWetBulbTemperature->SetText(wetBulb);
        txtRelativeHumidity->SetText(relativeHumidity);
    }
}

}  // namespace lagwell

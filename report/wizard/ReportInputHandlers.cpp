#include "report/wizard/ReportInputHandlers.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "report/wizard/ReportWizard.h"

namespace lagwell {

namespace {

// The number a box holds. A text that is not a number empties the box, which
// runs its change handler once more, and gives nothing.
bool ReadNumber(platform::TextBox& box, double& value) {
    if (TryParseNumber(box.Text(), value)) return true;
    box.SetText("");
    return false;
}

template <class T>
std::shared_ptr<T> SelectedEntry(const platform::ComboBox& list, const Collection<T>& entries) {
    const int position = list.ListIndex();
    if (position < 0) return nullptr;
    return entries.Item(list.ItemData(position));
}

}  // namespace

std::string MetricNominalText(const Collection<CNominalThickness>& nominals, float inches) {
    for (const auto& nominal : nominals)
        if (nominal->US == inches && nominal->USMetric > 0.0f) return NumberText(nominal->USMetric);
    return FormatNumber(InchesToMillimeters(inches), "0");
}

float NominalInches(const Collection<CNominalThickness>& nominals, float millimetres) {
    for (const auto& nominal : nominals)
        if (nominal->USMetric == millimetres && nominal->US > 0.0f) return nominal->US;
    return MillimetersToInches(millimetres);
}

void ReportInputHandlers::Attach(std::function<CApplication&()> application, const bool& loading) {
    mApplication = std::move(application);
    mLoading = &loading;
    ReportWizard& w = mWizard;
    w.cboReportFuels->OnClick = [this] { cboReportFuels_Click(); };
    w.cboReportInsulationMaterials->OnClick = [this] { cboReportInsulationMaterials_Click(); };
    w.cboReportExistingInsulationMaterials->OnClick = [this] { cboReportExistingInsulationMaterials_Click(); };
    w.cboReportJacketMaterials->OnClick = [this] { cboReportJacketMaterials_Click(); };
    w.cboReportInstallationComplexity->OnClick = [this] { cboReportInstallationComplexity_Click(); };
    w.txtChillerWetBulbTemperature->OnChange = [this] { txtChillerWetBulbTemperature_Change(); };
    w.txtChillerMakeUpWaterCost->OnChange = [this] { txtChillerMakeUpWaterCost_Change(); };
    w.txtReportExistingInsulationThickness->OnChange = [this] { txtReportExistingInsulationThickness_Change(); };
    AttachFields();
}

float ReportInputHandlers::FuelPriceToEnglish(float price, int position) {
    return FuelValuesToEnglish(position, {0.0f, price}).Price;
}

float ReportInputHandlers::FuelHeatingValueToEnglish(float heatingValue, int position) {
    return FuelValuesToEnglish(position, {heatingValue, 0.0f}).HeatContent;
}

void ReportInputHandlers::cboReportFuels_Click() {
    try {
        ReportWizard& w = mWizard;
        CApplication& app = Application();
        const std::shared_ptr<CFuel> fuel = SelectedEntry(*w.cboReportFuels, *app.Fuels);
        if (!fuel) return;
        const int position = w.cboReportFuels->ListIndex();

        const std::string price = PriceText(fuel->Cost);
        const std::string heatingValue = FormatNumber(fuel->BTU, "#,###");
        w.txtReportFuelCost->SetText(price);
        w.Label4[26]->SetCaption("First Year Cost (" + fuel->CostUnits + "):");
        w.txtReportHeatingValue->SetText(heatingValue);
        w.Label4[24]->SetCaption("Heating Value (" + fuel->BTUUnits + "):");
        w.txtReportEfficiency->SetText(NumberText(fuel->ConversionEfficiency));

        if (app.SI) {
            static constexpr const char* kCostCaptions[] = {
                "First Year Cost ($/Mm^3):", "First Year Cost ($/l):", "First Year Cost ($/l):",
                "First Year Cost ($/tonne):", "First Year Cost ($/kwh):"};
            static constexpr const char* kHeatingCaptions[] = {
                "Heating Value (J/m^3):", "Heating Value (J/l):", "Heating Value (J/l):", "Heating Value (J/tonne):",
                "Heating Value (J/kwh):"};
            if (HasSIFuelUnits(position)) {
                w.Label4[26]->SetCaption(kCostCaptions[position]);
                w.Label4[24]->SetCaption(kHeatingCaptions[position]);
            }
            // The SI texts stand for the library's own values.
            if (HasSIFuelUnits(position)) {
                const FuelValues si = FuelValuesToSI(position, {fuel->BTU, fuel->Cost});
                w.txtReportHeatingValue->ShowInPlaceOf(FormatNumber(si.HeatContent, "scientific"),
                                                       {heatingValue, false});
                if (position != fpElectricity)
                    w.txtReportFuelCost->ShowInPlaceOf(FormatNumber(si.Price, "0.00"), {price, false});
            }
        }

        // The report takes the fuel's own values, not their rounded texts.
        CReport& report = *app.Report;
        report.mFuel = fuel;
        report.msngFuelPrice = fuel->Cost;
        report.msngFuelHeatingValue = fuel->BTU;
        report.msngFuelEfficiency = fuel->ConversionEfficiency;
    } catch (const std::exception&) {}  // a box the report cannot take keeps its old member
}

void ReportInputHandlers::cboReportInsulationMaterials_Click() {
    if (Loading()) return;
    try {
        CApplication& app = Application();
        if (auto insulation = SelectedEntry(*mWizard.cboReportInsulationMaterials, *app.Insulations))
            app.Report->mInsulationMaterial = std::move(insulation);
    } catch (const std::exception&) {}  // no entry at that position: the report keeps its own
}

void ReportInputHandlers::cboReportExistingInsulationMaterials_Click() {
    try {
        CApplication& app = Application();
        if (auto insulation = SelectedEntry(*mWizard.cboReportExistingInsulationMaterials, *app.Insulations))
            app.Report->mExistingInsulationMaterial = std::move(insulation);
    } catch (const std::exception&) {}  // no entry at that position: the report keeps its own
}

void ReportInputHandlers::cboReportJacketMaterials_Click() {
    try {
        CApplication& app = Application();
        if (auto jacket = SelectedEntry(*mWizard.cboReportJacketMaterials, *app.JacketMaterials))
            app.Report->mJacketMaterial = std::move(jacket);
    } catch (const std::exception&) {}  // no entry at that position: the report keeps its own
}

void ReportInputHandlers::cboReportInstallationComplexity_Click() {
    const int position = mWizard.cboReportInstallationComplexity->ListIndex();
    if (position >= 0) Application().Report->mlInstallationComplexity = position + 1;
}

void ReportInputHandlers::txtChillerWetBulbTemperature_Change() {
    try {
        double value = 0.0;
        if (!ReadNumber(*mWizard.txtChillerWetBulbTemperature, value)) return;
        CApplication& app = Application();
        app.Report->msngChillerWetBulbTemperature = app.SI ? CelsiusToFahrenheit(value) : checked::Single(value);
    } catch (const std::exception&) {}  // a value out of range keeps the old member
}

void ReportInputHandlers::txtChillerMakeUpWaterCost_Change() {
    try {
        platform::TextBox& box = *mWizard.txtChillerMakeUpWaterCost;
        double value = 0.0;
        if (!ReadNumber(box, value)) return;
        CApplication& app = Application();
        // Per 1000 litres in SI, per 1000 gallons in the report.
        app.Report->msngChillerMakeUpWaterCost = app.SI ? GallonsToLiters(box.Text()) : checked::Single(value);
    } catch (const std::exception&) {}  // a value out of range keeps the old member
}

void ReportInputHandlers::txtReportExistingInsulationThickness_Change() {
    try {
        double value = 0.0;
        if (!ReadNumber(*mWizard.txtReportExistingInsulationThickness, value)) return;
        CApplication& app = Application();
        app.Report->msngExistingInsulationThickness = app.SI ? MillimetersToInches(value) : checked::Single(value);
    } catch (const std::exception&) {}  // a value out of range keeps the old member
}

}  // namespace lagwell

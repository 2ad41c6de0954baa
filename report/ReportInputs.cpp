/*
 * Copies the wizard's values into the report object through three tables that pair a ReportInputs
 * field with a CReport member, one table each for texts, numbers and flags. The type of the member
 * pointer passed in picks the overload, and so the table it searches. ApplyReportInputs walks the
 * same tables and calls the one-field functions, so a single edit and a full copy follow the same
 * rules. Cost rows go to the grid instead, at the surface the report already holds as current;
 * nothing here sets that surface, so it must be right beforehand.
 */
#include "report/ReportInputs.h"

#include <exception>
#include <memory>

#include "model/CThicknessCost.h"
#include "report/CReport.h"

namespace lagwell {

namespace {

struct TextMember {
    std::string ReportInputs::*Field;
    std::string CReport::*Member;
};

// ReportName fills msProjectName; the other pairs keep the same name after the prefix.
constexpr TextMember kTexts[] = {
    {&ReportInputs::UserName, &CReport::msUserName},
    {&ReportInputs::CompanyName, &CReport::msCompanyName},
    {&ReportInputs::Address, &CReport::msAddress},
    {&ReportInputs::CityStateZip, &CReport::msCityStateZip},
    {&ReportInputs::PhoneNumber, &CReport::msPhoneNumber},
    {&ReportInputs::JobName, &CReport::msJobName},
    {&ReportInputs::ReportName, &CReport::msProjectName},
    {&ReportInputs::ProjectNumber, &CReport::msProjectNumber},
    {&ReportInputs::System, &CReport::msSystem},
    {&ReportInputs::Date, &CReport::msDate},
    {&ReportInputs::Location, &CReport::msLocation},
    {&ReportInputs::Engineer, &CReport::msEngineer},
    {&ReportInputs::Contact, &CReport::msContact},
    {&ReportInputs::Phone, &CReport::msPhone},
    {&ReportInputs::Path, &CReport::msPath},
};

struct NumberMember {
    ReportNumber ReportInputs::*Field;
    float CReport::*Member;
};

// Serves both directions: a number field without a row here is neither copied into the report nor
// found by ReportValue.
constexpr NumberMember kNumbers[] = {
    {&ReportInputs::ReportFuelCost, &CReport::msngFuelPrice},
    {&ReportInputs::ReportHeatingValue, &CReport::msngFuelHeatingValue},
    {&ReportInputs::ReportEfficiency, &CReport::msngFuelEfficiency},
    {&ReportInputs::ReportAnnualInflationRate, &CReport::msngAnnualInflation},
    {&ReportInputs::InterestRate, &CReport::msngInterestRate},
    {&ReportInputs::TaxRate, &CReport::msngTaxRate},
    {&ReportInputs::PlantDepreciationPeriod, &CReport::msngPlantDepreciationPeriod},
    {&ReportInputs::NewInsulationDepreciationPeriod, &CReport::msngInsulationDepreciationPeriod},
    {&ReportInputs::InvestmentRate, &CReport::msngInvestmentRate},
    {&ReportInputs::InsulationMaintenancePercent, &CReport::msngInsulationMaintenancePercent},
    {&ReportInputs::FuelMaintenancePercent, &CReport::msngFuelMaintenancePercent},
    {&ReportInputs::AnnualOperation, &CReport::msngOperatingHours},
    {&ReportInputs::AnnualAverageTemp, &CReport::msngAverageTemp},
    {&ReportInputs::AnnualAverageWindSpeed, &CReport::msngAverageWindSpeed},
    {&ReportInputs::PaybackReferenceThickness, &CReport::msngReferenceThickness},
    {&ReportInputs::ReportStartingTemperature, &CReport::msngStartingTemp},
    {&ReportInputs::ReportTemperatureIncrement, &CReport::msngTempIncrement},
    {&ReportInputs::ReportExistingInsulationThickness, &CReport::msngExistingInsulationThickness},
    {&ReportInputs::ReportLaborRate, &CReport::msngLaborRate},
    {&ReportInputs::ReportPipeInsulationPrice, &CReport::msngPipeInsulationCost},
    {&ReportInputs::ReportBoardInsulationPrice, &CReport::msngBoardInsulationCost},
    {&ReportInputs::ChillerCondensorFactor, &CReport::msngChillerCondensorFactor},
    {&ReportInputs::ChillerCoefficientOfPerformance, &CReport::msngChillerCoefficientOfPerformance},
    {&ReportInputs::ChillerWetBulbTemperature, &CReport::msngChillerWetBulbTemperature},
    {&ReportInputs::ChillerRelativeHumidity, &CReport::msngChillerRelativeHumidity},
    {&ReportInputs::ChillerMakeUpWaterCost, &CReport::msngChillerMakeUpWaterCost},
    {&ReportInputs::ChillerMakeUpWaterInflationRate, &CReport::msngChillerMakeUpWaterInflationRate},
};

struct FlagMember {
    bool ReportInputs::*Field;
    bool CReport::*Member;
    // True when the two sides state opposite choices, so the value is negated on its way.
    bool Inverted;
};

// PrintReport and mbSaveReport exclude each other: PrintReport true stores mbSaveReport false.
// UserSuppliedCostData and PreviousCostData have no row, so passing them changes nothing.
constexpr FlagMember kFlags[] = {
    {&ReportInputs::PrintReport, &CReport::mbSaveReport, true},
    {&ReportInputs::HotSurface, &CReport::mbIsHotSurface, false},
    {&ReportInputs::NewApplication, &CReport::mbIsNew, false},
    {&ReportInputs::ReportAllSurfaces, &CReport::mbReportAllSurfaces, false},
    {&ReportInputs::EngineeringReport, &CReport::mbIsEngineeringReport, false},
    {&ReportInputs::FEA, &CReport::mbFEAMethod, false},
};

}  // namespace

void ApplyReportInput(const ReportInputs& inputs, std::string ReportInputs::*field, CReport& report) {
    for (const TextMember& t : kTexts)
        if (t.Field == field) report.*t.Member = inputs.*field;
}

void ApplyReportInput(const ReportInputs& inputs, ReportNumber ReportInputs::*field, CReport& report) {
    const std::optional<float>& english = (inputs.*field).English;
    // Leaving early keeps the member's earlier value, so a half-typed number does not reset it to
    // 0.
    if (!english) return;
    for (const NumberMember& n : kNumbers)
        if (n.Field == field) report.*n.Member = *english;
}

// Reads the report, not the inputs: after a text without a number it still gives the value kept
// from before. An empty result means the field has no row in kNumbers, not that its box is blank.
std::optional<float> ReportValue(const CReport& report, ReportNumber ReportInputs::*field) {
    for (const NumberMember& n : kNumbers)
        if (n.Field == field) return report.*n.Member;
    return std::nullopt;
}

void ApplyReportInput(const ReportInputs& inputs, bool ReportInputs::*field, CReport& report) {
    for (const FlagMember& f : kFlags)
        if (f.Field == field) report.*f.Member = f.Inverted ? !(inputs.*field) : inputs.*field;
}

void ApplyReportCostRow(const ReportInputs& inputs, int row, CReport& report) {
    // The index is not checked, so row must lie in 0 to kCostRows - 1.
    const ReportCostRow& r = inputs.CostRows[static_cast<size_t>(row)];
    // A new cell for each call, so no two grid rows share one object.
    auto cell = std::make_shared<CThicknessCost>();
    // Unlike the number fields, a missing value overwrites: a blank thickness or cost becomes 0 in
    // the grid.
    cell->Thickness = r.Thickness.English.value_or(0.0f);
    cell->Cost = r.Cost.English.value_or(0.0f);
    try {
        // The grid counts rows from 1: row 0 goes to grid row 1 and row 17 to grid row 18.
        report.CostData->SetCostData(report.mlCurrectCostDataSurface, row + 1, cell);
    } catch (const std::exception&) {
        // The page shows no surface (the cursor is outside the grid): there
        // is no cell to write.
    }
}

// The four groups write separate targets, so their order does not matter. With no surface shown,
// each cost row is dropped by its own catch, while the texts, numbers and flags still arrive.
void ApplyReportInputs(const ReportInputs& inputs, CReport& report) {
    for (const TextMember& t : kTexts) ApplyReportInput(inputs, t.Field, report);
    for (const NumberMember& n : kNumbers) ApplyReportInput(inputs, n.Field, report);
    for (const FlagMember& f : kFlags) ApplyReportInput(inputs, f.Field, report);
    for (int row = 0; row < ReportInputs::kCostRows; ++row) ApplyReportCostRow(inputs, row, report);
}

}  // namespace lagwell

/*
 * Ties most of the wizard's controls to the rest of the program through one table: a row names a
 * control, its job element, its box or list, the ReportInputs member behind it and, for numbers,
 * how units are handled. ReportWizard walks the rows to read, fill and convert its controls, while
 * the functions below use the same rows to turn a ReportInputs member into job text and back, and
 * to hand it to a CReport. Numbers travel as a pair, the text typed and its English value, so SI
 * and the fuel position must be set before a number is read. The cost grid and the single surface
 * check boxes have no row here; ReportWizard handles them itself.
 */
#include "report/wizard/WizardFields.h"

#include <array>
#include <exception>

#include "model/NumberText.h"
#include "report/wizard/ReportWizard.h"

namespace lagwell::wizard {

namespace {

using W = ReportWizard;
using V = ReportInputs;
using U = UserInformationBoxes;
using job::Element;

// The box belongs to UserInformationBoxes and not to the wizard, so its pointer goes into UserBox
// and Box stays unset. ReadField and SetField reach it through mUserInformation and skip it when
// that pointer is null, which leaves the value as it was.
constexpr Field UserText(const char* name, Element element, const char* display, platform::TextBox* U::*box,
                         std::string V::*member) {
    Field f{name, element, FieldKind::Text};
    f.DisplayName = display;
    f.UserBox = box;
    f.Text = member;
    return f;
}

// Serves dates too: Kind is the one difference, and the functions here treat Date as Text. A label
// of -1 with a null caption, as txtPath has, means that no Label4 caption goes with the box.
constexpr Field Text(const char* name, Element element, int label, const char* caption, const char* display,
                     platform::TextBox* W::*box, std::string V::*member, FieldKind kind = FieldKind::Text) {
    // The braces stop at the English caption, so SICaption stays null and WriteUnitCaptions leaves
    // the label alone. DisplayName comes after SICaption in Field, which is why it is assigned
    // separately.
    Field f{name, element, kind, label, caption};
    f.DisplayName = display;
    f.Box = box;
    f.Text = member;
    return f;
}

// The quantity is kept by address, so it must outlive the table; a temporary would leave a
// dangling pointer. ConvertUnitValues also recognises the fuel price by comparing that address
// with units::FuelPrice, so a copy of the quantity would not be recognised. A null si caption
// leaves the label as it is on a unit switch; the two fuel values get theirs from
// WriteFuelCaptions.
constexpr Field Number(const char* name, Element element, int label, const char* english, const char* si,
                       const char* display, const units::Quantity& quantity, Copy copies, Switch converts,
                       platform::TextBox* W::*box, ReportNumber V::*member) {
    // Filled by position in the order of Field's members. The english, si and display texts are
    // adjacent and of one type, so swapping two of them compiles without complaint.
    Field f{name, element, FieldKind::Number, label, english, si, display, &quantity, copies, converts};
    f.Box = box;
    f.Number = member;
    return f;
}

// A number that is the same in both systems, copied when its box is left.
constexpr Field Plain(const char* name, Element element, int label, const char* caption, const char* display,
                      platform::TextBox* W::*box, ReportNumber V::*member, Copy copies = Copy::OnLeave) {
    // Switch::None makes ConvertUnitValues pass over the box. The row still carries units::Number,
    // because EnglishValue gives no value for a field without a quantity.
    return Number(name, element, label, caption, nullptr, display, units::Number, copies, Switch::None, box, member);
}

// Choice holds position, item data and text when read from the screen, but job text carries the
// position alone, so reordering a list's entries changes what a stored job selects.
constexpr Field List(const char* name, Element element, int label, const char* caption, const char* display,
                     platform::ComboBox* W::*list, ListChoice V::*member) {
    Field f{name, element, FieldKind::List, label, caption};
    f.DisplayName = display;
    f.List = list;
    f.Choice = member;
    return f;
}

// With a partner, SetField turns on one of the two buttons: false for optHot selects optCold. With
// a null partner, as for the three cost data sources, the button itself is set to the flag.
// Reading looks at the first button only.
constexpr Field Option(const char* name, Element element, const char* display, platform::OptionButton* W::*option,
                       platform::OptionButton* W::*partner, bool V::*member) {
    Field f{name, element, FieldKind::Option};
    f.DisplayName = display;
    f.Option = option;
    f.Partner = partner;
    f.Flag = member;
    return f;
}

// Short names that keep the rows below readable. Rows that copy on change use ChangeKeep where the
// number has units to convert and Change where it is the same in both systems.
constexpr Copy Leave = Copy::OnLeave;
constexpr Copy Change = Copy::OnChange;
constexpr Copy ChangeKeep = Copy::OnChangeKeep;

// Row order is behaviour: ReadField and ConvertUnitValues go through the rows from top to bottom,
// and a lookup returns the first match, so an element or name used twice would hide the later row.
// Labels are indexes into Label4. WriteFuelCaptions uses the rows of ReportHeatingValue and
// ReportFuelCost without a null check, so both must stay. The Switch decides what unreadable text
// becomes: the temperature increment, LenientSingle, shows the quantity's text for zero, while the
// StrictDouble insulation prices keep what was typed.
const std::array kFields = {
    // User information page
    UserText("txtUserName", job::UserName, "User Name", &U::txtUserName, &V::UserName),
    UserText("txtCompanyName", job::CompanyName, "Company Name", &U::txtCompanyName, &V::CompanyName),
    UserText("txtAddress", job::Address, "Address", &U::txtAddress, &V::Address),
    UserText("txtCityStateZip", job::CityStateZip, "City, State, Zip", &U::txtCityStateZip, &V::CityStateZip),
    UserText("txtPhoneNumber", job::PhoneNumber, "Phone Number", &U::txtPhoneNumber, &V::PhoneNumber),

    // Job Information
    Text("txtJobName", job::JobName, 100, "Job Name:", "Job Name", &W::txtJobName, &V::JobName),
    Text("txtReportName", job::ReportName, 101, "Project Name:", "Project Name", &W::txtReportName, &V::ReportName),
    Text("txtProjectNumber", job::ProjectNumber, 102, "Project Number:", "Project Number", &W::txtProjectNumber,
         &V::ProjectNumber),
    Text("txtSystem", job::System, 103, "System:", "System", &W::txtSystem, &V::System),
    Text("txtDate", job::Date, 104, "Date:", "Date", &W::txtDate, &V::Date, FieldKind::Date),
    Text("txtLocation", job::Location, 105, "Location:", "Location", &W::txtLocation, &V::Location),
    Text("txtEngineer", job::Engineer, 106, "Engineer:", "Engineer", &W::txtEngineer, &V::Engineer),
    Text("txtContact", job::Contact, 107, "Contact:", "Contact", &W::txtContact, &V::Contact),
    Text("txtPhone", job::Phone, 108, "Phone Number:", "Phone Number", &W::txtPhone, &V::Phone),
    List("cboReportUnits", job::ReportUnits, 109, "System Units:", "System Units", &W::cboReportUnits, &V::ReportUnits),
    Option("optHot", job::HotSurface, "Hot", &W::optHot, &W::optCold, &V::HotSurface),
    Option("optNew", job::NewApplication, "New", &W::optNew, &W::optRetrofit, &V::NewApplication),
    Option("optPrint", job::PrintReport, "Print Report", &W::optPrint, &W::optSave, &V::PrintReport),
    Text("txtPath", job::Path, -1, nullptr, "Path", &W::txtPath, &V::Path),

    // Fuel Information. The two fuel values' captions name the fuel's units
    // once a fuel is chosen.
    List("cboReportFuels", job::ReportFuel, 110, "Fuel Type:", "Fuel Type", &W::cboReportFuels, &V::ReportFuel),
    // The heating value before the price: the switch names the first box it
    // cannot convert.
    Number("txtReportHeatingValue", job::ReportHeatingValue, 24, "Heating Value:", nullptr, "Heating Value",
           units::FuelHeatingValue, Leave, Switch::Strict, &W::txtReportHeatingValue, &V::ReportHeatingValue),
    Number("txtReportFuelCost", job::ReportFuelCost, 26, "First Year Price:", nullptr, "First Year Cost",
           units::FuelPrice, Leave, Switch::Strict, &W::txtReportFuelCost, &V::ReportFuelCost),
    Plain("txtReportEfficiency", job::ReportEfficiency, 111, "Efficiency (%):", "Efficiency", &W::txtReportEfficiency,
          &V::ReportEfficiency),
    Plain("txtReportAnnualInflationRate", job::ReportAnnualInflationRate, 112, "Annual Fuel Inflation Rate (%):",
          "Annual Fuel Inflation Rate", &W::txtReportAnnualInflationRate, &V::ReportAnnualInflationRate),

    // Economic Information
    Plain("txtInterestRate", job::InterestRate, 120, "Discount Rate (%):", "Discount Rate", &W::txtInterestRate,
          &V::InterestRate),
    Plain("txtTaxRate", job::TaxRate, 121, "Effective Income Tax Rate (%):", "Effective Income Tax Rate",
          &W::txtTaxRate, &V::TaxRate),
    Plain("txtPlantDepreciationPeriod", job::PlantDepreciationPeriod, 122, "Physical Plant Depreciation Period (yrs.):",
          "Physical Plant Depreciation Period", &W::txtPlantDepreciationPeriod, &V::PlantDepreciationPeriod),
    Plain("txtInsulationDepreciationPeriod", job::NewInsulationDepreciationPeriod, 123,
          "New Insulation Depreciation Period (yrs.):", "New Insulation Depreciation Period",
          &W::txtInsulationDepreciationPeriod, &V::NewInsulationDepreciationPeriod),
    Number("txtInvestmentRate", job::InvestmentRate, 19, "Incremental Cost of Plant Capacity ($/MMBtu/hr):",
           "Incremental Cost of Plant Capacity ($/MMJ/hr):", "Incremental Cost of Plant Capacity", units::CapacityPrice,
           Leave, Switch::Strict, &W::txtInvestmentRate, &V::InvestmentRate),
    Plain("txtInsulationMaintenancePercent", job::InsulationMaintenancePercent, 124,
          "Percent of New Insulation Cost for Annual Insulation Maintenance:",
          "Percent of New Insulation Cost for Annual Insulation Maintenance", &W::txtInsulationMaintenancePercent,
          &V::InsulationMaintenancePercent),
    Plain("txtFuelMaintenancePercent", job::FuelMaintenancePercent, 125,
          "Percent of Annual Fuel Bill for Physical Plant Maintenance:",
          "Percent of Annual Fuel Bill for Physical Plant Maintenance", &W::txtFuelMaintenancePercent,
          &V::FuelMaintenancePercent),
    Plain("txtAnnualOperation", job::AnnualOperation, 126, "Annual Hours of Operation:", "Annual Hours of Operation",
          &W::txtAnnualOperation, &V::AnnualOperation),
    Number("txtAnnualAverageTemp", job::AnnualAverageTemp, 34, "Average Annual Ambient Temperature (°F):",
           "Average Annual Ambient Temperature (°C):", "Average Annual Ambient Temperature", units::Temperature, Leave,
           Switch::Lenient, &W::txtAnnualAverageTemp, &V::AnnualAverageTemp),
    Number("txtAnnualAverageWindSpeed", job::AnnualAverageWindSpeed, 33,
           "Average Annual Wind Speed (mph):", "Average Annual Wind Speed (m/s):", "Average Annual Wind Speed",
           units::WindSpeed, Leave, Switch::Lenient, &W::txtAnnualAverageWindSpeed, &V::AnnualAverageWindSpeed),
    Number("txtPaybackReferenceThickness", job::PaybackReferenceThickness, 127,
           "Reference Thickness for Payback Calculations:", nullptr, "the payback reference Thickness", units::Length,
           Leave, Switch::Lenient, &W::txtPaybackReferenceThickness, &V::PaybackReferenceThickness),

    // Reporting Options
    Option("optUserSuppliedThickness", job::UserSuppliedCostData, "User-Supplied Thickness and Installed Cost",
           &W::optUserSuppliedThickness, nullptr, &V::UserSuppliedCostData),
    Option("optPreviousCostDate", job::PreviousCostData, "Cost Data from Previous Reports", &W::optPreviousCostDate,
           nullptr, &V::PreviousCostData),
    Option("optFEA", job::FEA, "Estimated Installation Cost", &W::optFEA, nullptr, &V::FEA),
    Option("optEngineeringReport", job::EngineeringReport, "Detailed Engineering Report", &W::optEngineeringReport,
           &W::optTablesReport, &V::EngineeringReport),
    Option("optReportAllSurfaces", job::ReportAllSurfaces, "Report on ALL Surfaces", &W::optReportAllSurfaces,
           &W::optReportSelectSurfaces, &V::ReportAllSurfaces),
    // An engineering report calls it the Operating Temperature.
    Number("txtReportStartingTemperature", job::ReportStartingTemperature, 36, "Starting Temperature:", nullptr,
           "Starting Temperature", units::WholeTemperature, Leave, Switch::Lenient, &W::txtReportStartingTemperature,
           &V::ReportStartingTemperature),
    Number("txtReportTemperatureIncrement", job::ReportTemperatureIncrement, 37, "Temperature Increment:", nullptr,
           "Temperature Increment", units::TemperatureDifference, Leave, Switch::LenientSingle,
           &W::txtReportTemperatureIncrement, &V::ReportTemperatureIncrement),

    // Insulation System
    List("cboReportInsulationMaterials", job::ReportInsulationMaterial, 130, "Insulation Material for Job:",
         "Insulation Material for Job", &W::cboReportInsulationMaterials, &V::ReportInsulationMaterial),
    List("cboReportJacketMaterials", job::ReportJacketMaterial, 131, "External Jacket Material:",
         "External Jacket Material", &W::cboReportJacketMaterials, &V::ReportJacketMaterial),
    List("cboReportInstallationComplexity", job::ReportInstallationComplexity, 132, "Installation Complexity:",
         "Installation Complexity", &W::cboReportInstallationComplexity, &V::ReportInstallationComplexity),
    List("cboReportRegionalProductivity", job::ReportRegionalProductivity, 133, "Regional Productivity Factor:",
         "Regional Productivity Factor", &W::cboReportRegionalProductivity, &V::ReportRegionalProductivity),
    Plain("txtReportLaborRate", job::ReportLaborRate, 134, "Labor Rate, $/hr. including overhead:", "Labor Rate",
          &W::txtReportLaborRate, &V::ReportLaborRate),
    Number("txtReportPipeInsulationPrice", job::ReportPipeInsulationPrice, 35,
           "Material Price, $/ft for 2 x 2 pipe insulation, including jacket:",
           "Material Price, $/m for 50 x 50 pipe insulation, including jacket:", "the pipe insulation Material Price",
           units::PricePerLength, Leave, Switch::StrictDouble, &W::txtReportPipeInsulationPrice,
           &V::ReportPipeInsulationPrice),
    Number("txtReportBoardInsulationPrice", job::ReportBoardInsulationPrice, 41,
           "Material Price, $/sqft for 2 inch thick board or block, including jacket:",
           "Material Price, $/m^2 for 50 mm thick board or block, including jacket:",
           "the board insulation Material Price", units::PricePerArea, Leave, Switch::StrictDouble,
           &W::txtReportBoardInsulationPrice, &V::ReportBoardInsulationPrice),
    // Shown for a retrofit only.
    List("cboReportExistingInsulationMaterials", job::ReportExistingInsulationMaterial, 58,
         "Existing Insulation Material:", "Existing Insulation Material", &W::cboReportExistingInsulationMaterials,
         &V::ReportExistingInsulationMaterial),
    Number("txtReportExistingInsulationThickness", job::ReportExistingInsulationThickness, 59,
           "Thickness (in):", "Thickness (mm):", "the existing insulation Thickness", units::Length, ChangeKeep,
           Switch::Lenient, &W::txtReportExistingInsulationThickness, &V::ReportExistingInsulationThickness),

    // Chiller Information
    Plain("txtChillerCondensorFactor", job::ChillerCondensorFactor, 150, "Water Operated Condensor Factor:",
          "Water Operated Condensor Factor", &W::txtChillerCondensorFactor, &V::ChillerCondensorFactor, Change),
    Plain("txtChillerCoefficientOfPerformance", job::ChillerCoefficientOfPerformance, 151,
          "Coefficient of Performance:", "Coefficient of Performance", &W::txtChillerCoefficientOfPerformance,
          &V::ChillerCoefficientOfPerformance, Change),
    Number("txtChillerWetBulbTemperature", job::ChillerWetBulbTemperature, 54, "Wet Bulb Design Temperature (F):",
           "Wet Bulb Design Temperature (C):", "Wet Bulb Design Temperature", units::WholeTemperature, ChangeKeep,
           Switch::Lenient, &W::txtChillerWetBulbTemperature, &V::ChillerWetBulbTemperature),
    Plain("txtChillerRelativeHumidity", job::ChillerRelativeHumidity, 152, "Design Relative Humidity (%):",
          "Design Relative Humidity", &W::txtChillerRelativeHumidity, &V::ChillerRelativeHumidity, Change),
    Number("txtChillerMakeUpWaterCost", job::ChillerMakeUpWaterCost, 56,
           "Cost of Chiller Make-Up Water ($/1000 gallons):", "Cost of Chiller Make-Up Water ($/1000 liters):",
           "Cost of Chiller Make-Up Water", units::WaterPrice, ChangeKeep, Switch::Lenient,
           &W::txtChillerMakeUpWaterCost, &V::ChillerMakeUpWaterCost),
    Plain("txtChillerMakeUpWaterInflationRate", job::ChillerMakeUpWaterInflationRate, 153,
          "Annual Inflation Rate of Make-Up Water (%):", "Annual Inflation Rate of Make-Up Water",
          &W::txtChillerMakeUpWaterInflationRate, &V::ChillerMakeUpWaterInflationRate, Change),
};

}  // namespace

// A view of the static table, in row order; nothing is copied, and it stays valid after the call.
std::span<const Field> Fields() { return kFields; }

// Null for an element without a row. SetValue tries the elements in their enum order, not in row
// order, and skips those that give null.
const Field* FieldOf(job::Element element) {
    for (const Field& f : kFields)
        if (f.Element == element) return &f;
    return nullptr;
}

// Compares the whole name, case included, by content and not by pointer.
const Field* FieldNamed(std::string_view objectName) {
    for (const Field& f : kFields)
        if (objectName == f.Name) return &f;
    return nullptr;
}

// A number gives the text as typed, not its English value, so the text can only be read back
// correctly under the same unit system and fuel.
std::string JobText(const ReportInputs& value, const Field& field) {
    switch (field.Kind) {
    case FieldKind::Text:
    case FieldKind::Date:
        return value.*field.Text;
    case FieldKind::Number:
        // The parentheses are needed: member access binds tighter than the pointer-to-member
        // operator.
        return (value.*field.Number).Text;
    case FieldKind::List:
        // A list without a selection gives "-1", which SetJobText turns back into position -1.
        return std::to_string((value.*field.Choice).Position);
    case FieldKind::Option:
        return value.*field.Flag ? "True" : "False";
    }
    // Reached only if Kind holds none of the five values handled above.
    return {};
}

// Prefers the typed text and falls back on the report's number when IsSingleNumber rejects that
// text. If the report holds 68 for the annual temperature, the result is 68 in English units and
// the text for 20 in SI.
std::string SavedText(const ReportInputs& value, const Field& field, const CReport& report) {
    if (field.Kind != FieldKind::Number || !field.Quantity) return JobText(value, field);
    const std::string& text = (value.*field.Number).Text;
    if (IsSingleNumber(text)) return text;
    // The report is asked by the same member pointer that ApplyField writes through. Without a
    // value there, the typed text is all that is left to save.
    const std::optional<float> english = ReportValue(report, field.Number);
    if (!english) return text;
    try {
        // The quantity's pattern only where the value had to be converted;
        // otherwise every digit the report holds.
        if (!value.SI || !field.Quantity->Converts()) return NumberText(*english);
        // The fuel position matters for heating value and price, whose units depend on the fuel,
        // so value must hold the fuel the report's number belongs to.
        return field.Quantity->Text(true, field.Quantity->ToSI(*english, value.ReportFuel.Position));
    } catch (const std::exception&) {
        return text;  // the report's value has no text in the units shown
    }
}

// The reverse of JobText. Set SI and the fuel list before any number: the English value is worked
// out at once from both and is not redone when they change later.
void SetJobText(ReportInputs& value, const Field& field, const std::string& text) {
    switch (field.Kind) {
    case FieldKind::Text:
    case FieldKind::Date:
        value.*field.Text = text;
        break;
    case FieldKind::Number:
        value.*field.Number = {text, EnglishValue(field, text, value.SI, value.ReportFuel.Position)};
        break;
    // Only Position is set; ItemData and Text keep their earlier contents. Text that is no small
    // whole number selects nothing.
    case FieldKind::List:
        (value.*field.Choice).Position = job::SmallWholeNumber(text).value_or(-1);
        break;
    case FieldKind::Option:
        // The match is exact: "true", "1" and empty text all give false.
        value.*field.Flag = text == "True";
        break;
    }
}

// Turns text in the units shown into the English number the report uses: 25.4 in a millimetre
// thickness box gives 1 inch. An empty result means no usable number and differs from a typed 0,
// which gives a value.
std::optional<float> EnglishValue(const Field& field, const std::string& text, bool si, int fuel) {
    double number = 0.0;
    // The quantity is tested first, since it is dereferenced below.
    if (!field.Quantity || !TryParseNumber(text, number)) return std::nullopt;
    try {
        return field.Quantity->English(si, number, fuel);
    } catch (const std::exception&) {
        return std::nullopt;  // beyond what the report's single-precision member holds
    }
}

// The builders set at most one of these three pointers and leave the others null, so one call at
// most is made. A list row sets only Choice, so nothing is written to the report for it here.
void ApplyField(const ReportInputs& value, const Field& field, CReport& report) {
    if (field.Text) ApplyReportInput(value, field.Text, report);
    if (field.Number) ApplyReportInput(value, field.Number, report);
    if (field.Flag) ApplyReportInput(value, field.Flag, report);
}

}  // namespace lagwell::wizard

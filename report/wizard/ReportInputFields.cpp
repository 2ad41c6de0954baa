// The wizard's text, number and option fields, the user information page and
// the cost page's rows: each copies its control into the report object, in
// English units.

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/Services.h"
#include "report/wizard/ReportInputHandlers.h"
#include "report/wizard/ReportWizard.h"

namespace lagwell {

namespace {

using Conversion = double (*)(double);

// For temperatures on the scale, where 100 becomes 212; a temperature step must use
// FahrenheitDifference instead, where 10 becomes 18.
double FahrenheitOfCelsius(double x) { return CelsiusToFahrenheit(x); }
double MphOfMetersPerSecond(double x) { return MetersPerSecondToMph(x); }
double InchesOfMillimeters(double x) { return MillimetersToInches(x); }
// A temperature difference: no 32-degree offset.
double FahrenheitDifference(double x) { return x * 1.8; }
// Per million joules an hour to per million Btu an hour.
double PerMillionBtu(double x) { return BtuToJoules(x); }
// Dollars per metre and per square metre to per foot and per square foot.
double PerFoot(double x) { return x * 0.3048; }
// A price falls with the smaller unit, once for each dimension: 10 per square metre becomes about
// 0.93 per square foot.
double PerSquareFoot(double x) { return x * 0.3048 * 0.3048; }

// A text that reads as a single-precision number; anything else (a number
// beyond the single range included) is no number.
bool ReadSingle(const std::string& text, double& value) {
    if (!TryParseNumber(text, value)) return false;
    // The comparison is false for a NaN as well, so that is refused like a number out of range.
    // The value counts only when the result is true.
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

// Ties a wizard box to the report member it fills. Pointers to members let one constant table
// serve whichever wizard and report exist when a handler runs.
struct NumberField {
    platform::TextBox* ReportWizard::*Box;
    float CReport::*Member;
    Conversion ToEnglish;  // in SI; nullptr: the same in both systems
    bool Change;           // change handler; otherwise leave
};

// AttachFields walks this table, so a new row is enough to connect a number box. The conversion
// must match the kind of quantity, and a null one stores the typed number unchanged in both unit
// systems. The four chiller boxes are read on every change, the others when the box is left.
constexpr NumberField kNumberFields[] = {
    {&ReportWizard::txtReportEfficiency, &CReport::msngFuelEfficiency, nullptr, false},
    {&ReportWizard::txtReportAnnualInflationRate, &CReport::msngAnnualInflation, nullptr, false},
    {&ReportWizard::txtInterestRate, &CReport::msngInterestRate, nullptr, false},
    {&ReportWizard::txtTaxRate, &CReport::msngTaxRate, nullptr, false},
    {&ReportWizard::txtPlantDepreciationPeriod, &CReport::msngPlantDepreciationPeriod, nullptr, false},
    {&ReportWizard::txtInsulationDepreciationPeriod, &CReport::msngInsulationDepreciationPeriod, nullptr, false},
    {&ReportWizard::txtInvestmentRate, &CReport::msngInvestmentRate, PerMillionBtu, false},
    {&ReportWizard::txtInsulationMaintenancePercent, &CReport::msngInsulationMaintenancePercent, nullptr, false},
    {&ReportWizard::txtFuelMaintenancePercent, &CReport::msngFuelMaintenancePercent, nullptr, false},
    {&ReportWizard::txtAnnualOperation, &CReport::msngOperatingHours, nullptr, false},
    {&ReportWizard::txtAnnualAverageTemp, &CReport::msngAverageTemp, FahrenheitOfCelsius, false},
    {&ReportWizard::txtAnnualAverageWindSpeed, &CReport::msngAverageWindSpeed, MphOfMetersPerSecond, false},
    {&ReportWizard::txtPaybackReferenceThickness, &CReport::msngReferenceThickness, InchesOfMillimeters, false},
    {&ReportWizard::txtReportStartingTemperature, &CReport::msngStartingTemp, FahrenheitOfCelsius, false},
    {&ReportWizard::txtReportTemperatureIncrement, &CReport::msngTempIncrement, FahrenheitDifference, false},
    {&ReportWizard::txtReportPipeInsulationPrice, &CReport::msngPipeInsulationCost, PerFoot, false},
    {&ReportWizard::txtReportBoardInsulationPrice, &CReport::msngBoardInsulationCost, PerSquareFoot, false},
    {&ReportWizard::txtReportLaborRate, &CReport::msngLaborRate, nullptr, false},
    {&ReportWizard::txtChillerCondensorFactor, &CReport::msngChillerCondensorFactor, nullptr, true},
    {&ReportWizard::txtChillerCoefficientOfPerformance, &CReport::msngChillerCoefficientOfPerformance, nullptr, true},
    {&ReportWizard::txtChillerRelativeHumidity, &CReport::msngChillerRelativeHumidity, nullptr, true},
    {&ReportWizard::txtChillerMakeUpWaterInflationRate, &CReport::msngChillerMakeUpWaterInflationRate, nullptr, true},
};

struct TextField {
    platform::TextBox* ReportWizard::*Box;
    std::string CReport::*Member;
};

// These texts are copied as typed, without a check or a conversion.
constexpr TextField kTextFields[] = {
    {&ReportWizard::txtJobName, &CReport::msJobName},
    {&ReportWizard::txtReportName, &CReport::msProjectName},
    {&ReportWizard::txtProjectNumber, &CReport::msProjectNumber},
    {&ReportWizard::txtSystem, &CReport::msSystem},
    {&ReportWizard::txtLocation, &CReport::msLocation},
    {&ReportWizard::txtEngineer, &CReport::msEngineer},
    {&ReportWizard::txtContact, &CReport::msContact},
    {&ReportWizard::txtPhone, &CReport::msPhone},
    {&ReportWizard::txtPath, &CReport::msPath},
};

// Qt reads a two-digit year as 19xx; a project date is in this century.
QDateTime InThisCentury(QDateTime read, const QString& format) {
    // A four-digit pattern also contains the two-digit one, hence the second test.
    const bool twoDigitYear = format.contains("yy") && !format.contains("yyyy");
    // A typed 3/5/24 is read as 1924 and becomes 2024, while a year typed with four digits stays
    // as it is.
    if (twoDigitYear && read.date().year() < 2000) read = read.addYears(100);
    return read;
}

// The date formats a typed project date may take: the user's own, then the
// common numeric forms, each with or without a time of day.
std::optional<QDateTime> ReadDate(const std::string& text) {
    const QString typed = QString::fromStdString(text).trimmed();
    const QLocale locale = QLocale::system();
    // The first format that fits wins, so the order matters: 03/04/2024 follows the user's own day
    // and month order where the system's short format accepts it, and is read month first
    // otherwise.
    const QString formats[] = {locale.dateTimeFormat(QLocale::ShortFormat),
                               locale.dateFormat(QLocale::ShortFormat),
                               "M/d/yyyy h:mm:ss AP",
                               "M/d/yyyy h:mm AP",
                               "M/d/yyyy H:mm:ss",
                               "M/d/yyyy H:mm",
                               "M/d/yyyy",
                               "M/d/yy h:mm:ss AP",
                               "M/d/yy h:mm AP",
                               "M/d/yy H:mm",
                               "M/d/yy",
                               "yyyy-MM-dd",
                               "yyyy-MM-dd HH:mm",
                               "d.M.yyyy"};
    for (const QString& format : formats) {
        const QDateTime read = locale.toDateTime(typed, format);
        if (read.isValid()) return InThisCentury(read, format);
        const QDate date = locale.toDate(typed, format);
        // No time of day is known here; txtDate_Validate then writes the date alone.
        if (date.isValid()) return InThisCentury(QDateTime(date, QTime()), format);
    }
    // No format fitted; the caller tells the user.
    return std::nullopt;
}

}  // namespace

// Connects the boxes and buttons to their handlers. The wizard's controls must exist before this
// runs, and since the handlers keep this object and the box pointers, both must last as long as
// events can arrive.
void ReportInputHandlers::AttachFields() {
    ReportWizard& w = mWizard;
    for (const TextField& field : kTextFields) {
        platform::TextBox* box = w.*field.Box;
        box->OnLeave = [this, box, member = field.Member] { TextBox_Validate(*box, member); };
    }
    for (const NumberField& field : kNumberFields) {
        platform::TextBox* box = w.*field.Box;
        // One handler body serves both events; the table row decides below which of them triggers
        // it.
        auto handler = [this, box, member = field.Member, convert = field.ToEnglish] {
            NumberBox_Read(*box, member, convert);
        };
        if (field.Change) {
            box->OnChange = handler;
        } else {
            box->OnLeave = handler;
        }
    }
    w.txtDate->OnLeave = [this] { txtDate_Validate(); };
    w.txtReportFuelCost->OnLeave = [this] { txtReportFuelCost_Validate(); };
    w.txtReportHeatingValue->OnLeave = [this] { txtReportHeatingValue_Validate(); };
    w.optHot->OnClick = [this] { optHot_Click(); };
    // Shares the handler of the other button, which reads the state of optHot and so is right for
    // a click on either.
    w.optCold->OnClick = [this] { optHot_Click(); };
    w.optNew->OnClick = [this] { optNew_Click(); };
    w.optRetrofit->OnClick = [this] { optRetrofit_Click(); };
    w.optEngineeringReport->OnClick = [this] { optEngineeringReport_Click(); };
    w.optTablesReport->OnClick = [this] { optTablesReport_Click(); };
    w.cboReportRegionalProductivity->OnClick = [this] { cboReportRegionalProductivity_Click(); };
    // The row number is captured by value, so each box keeps its own. Leaving a cost box also
    // reads the thickness beside it.
    for (int i = 0; i < ReportWizard::kCostRows; ++i) w.txtCost[i]->OnLeave = [this, i] { txtCost_Validate(i); };
}

// Connects the user information boxes so that the report follows each change of their text. A null
// box is skipped, so a page may offer only some of them.
void ReportInputHandlers::AttachUserInformation(const UserInformationBoxes& boxes) {
    const std::pair<platform::TextBox*, std::string CReport::*> fields[] = {
        {boxes.txtUserName, &CReport::msUserName},       {boxes.txtCompanyName, &CReport::msCompanyName},
        {boxes.txtAddress, &CReport::msAddress},         {boxes.txtCityStateZip, &CReport::msCityStateZip},
        {boxes.txtPhoneNumber, &CReport::msPhoneNumber},
    };
    for (const auto& [box, member] : fields) {
        if (!box) continue;
        // The init captures copy the pointers out of the structured binding, which is gone when
        // the handler runs.
        box->OnChange = [this, box = box, member = member] { TextBox_Validate(*box, member); };
    }
}

// Stores the text unchecked, an empty one included. It serves leave events and change events
// alike.
void ReportInputHandlers::TextBox_Validate(platform::TextBox& box, std::string CReport::*member) {
    Application().Report.get()->*member = box.Text();
}

// Reads a number box into one report member, converting to English units when the program is in
// SI. A text that is no number empties the box and leaves the member as it was. In SI a starting
// temperature of 100 is stored as 212; in English units it stays 100.
void ReportInputHandlers::NumberBox_Read(platform::TextBox& box, float CReport::*member, double (*toEnglish)(double)) {
    try {
        double value = 0.0;
        if (!ReadSingle(box.Text(), value)) {
            box.SetText("");
            return;
        }
        CApplication& app = Application();
        // Converts in double precision and narrows afterwards. The range has to be checked again
        // because a conversion can leave it: 3e38 is a valid single, but times 1.8 it is 5.4e38,
        // above the limit of about 3.4e38.
        if (app.SI && toEnglish) value = toEnglish(value);
        app.Report.get()->*member = checked::Single(value);
    } catch (const std::exception&) {
        // A value that converts beyond the single range is no number either.
        box.SetText("");
    }
}

// Accepts a date in one of the formats of ReadDate and stores it as text in the system's short
// format, so the report shows one form however it was typed.
void ReportInputHandlers::txtDate_Validate() {
    platform::TextBox& box = *mWizard.txtDate;
    const std::optional<QDateTime> date = ReadDate(box.Text());
    const QLocale locale = QLocale::system();
    if (date) {
        // Midnight counts as no time of day, because a date typed alone is read as midnight too; a
        // typed 0:00 is therefore dropped.
        const bool timed = date->time().isValid() && date->time() != QTime(0, 0);
        Application().Report->msDate =
            (timed ? locale.toString(*date, QLocale::ShortFormat) : locale.toString(date->date(), QLocale::ShortFormat))
                .toStdString();
        return;
    }
    platform::MsgBox("The project date is not valid.");
    box.SetText(locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString());
}

// Shared by the fuel price and the heating value boxes; the flag selects both the conversion and
// the report member, so the two must be chosen alike. As in NumberBox_Read, a text that is no
// number empties the box and leaves the report's value alone.
void ReportInputHandlers::FuelBox_Validate(platform::TextBox& box, bool price) {
    // A text the program wrote for the report's value changes nothing.
    if (box.Kept()) return;
    try {
        double value = 0.0;
        if (!ReadSingle(box.Text(), value)) {
            box.SetText("");
            return;
        }
        CApplication& app = Application();
        // Narrowed before the conversion here, unlike in NumberBox_Read, where the conversion
        // comes first.
        float english = checked::Single(value);
        if (app.SI) {
            // The conversion depends on the fuel, so the position selected in the fuel list goes
            // with the number. The typed value is taken to belong to the fuel selected at this
            // moment.
            const int position = mWizard.cboReportFuels->ListIndex();
            english = price ? FuelPriceToEnglish(english, position) : FuelHeatingValueToEnglish(english, position);
        }
        (price ? app.Report->msngFuelPrice : app.Report->msngFuelHeatingValue) = english;
    } catch (const std::exception&) {
        box.SetText("");
    }
}

void ReportInputHandlers::txtReportFuelCost_Validate() { FuelBox_Validate(*mWizard.txtReportFuelCost, true); }
void ReportInputHandlers::txtReportHeatingValue_Validate() { FuelBox_Validate(*mWizard.txtReportHeatingValue, false); }

void ReportInputHandlers::optHot_Click() { Application().Report->mbIsHotSurface = mWizard.optHot->Value(); }

// The two labels and their two controls are shown and hidden together, so that no label stands
// without its control.
void ReportInputHandlers::ShowExistingInsulation(bool shown) {
    ReportWizard& w = mWizard;
    w.Label4[58]->SetVisible(shown);
    w.cboReportExistingInsulationMaterials->SetVisible(shown);
    w.Label4[59]->SetVisible(shown);
    w.txtReportExistingInsulationThickness->SetVisible(shown);
}

// Reads the button's state instead of assuming it is on, and hides the existing insulation only if
// it is. When the state is off, the controls are left to optRetrofit_Click.
void ReportInputHandlers::optNew_Click() {
    const bool isNew = mWizard.optNew->Value();
    Application().Report->mbIsNew = isNew;
    if (isNew) ShowExistingInsulation(false);
}

void ReportInputHandlers::optRetrofit_Click() {
    // Both handlers read optNew, so the flag has one source whichever button was clicked.
    const bool isNew = mWizard.optNew->Value();
    Application().Report->mbIsNew = isNew;
    if (!isNew) ShowExistingInsulation(true);
}

// An engineering report uses a single operating temperature, so the first caption changes and the
// increment is disabled. The increment already stored in the report is not cleared and is there
// again when the user goes back to tables.
void ReportInputHandlers::optEngineeringReport_Click() {
    ReportWizard& w = mWizard;
    const bool engineering = w.optEngineeringReport->Value();
    Application().Report->mbIsEngineeringReport = engineering;
    if (!engineering) return;
    w.Label4[36]->SetCaption("Operating Temperature:");
    w.Label4[37]->SetEnabled(false);
    w.txtReportTemperatureIncrement->SetEnabled(false);
}

void ReportInputHandlers::optTablesReport_Click() {
    ReportWizard& w = mWizard;
    // The counterpart of optEngineeringReport_Click: the flag is stored inverted, and the
    // increment is enabled because the tables run over several temperatures from a starting one.
    const bool tables = w.optTablesReport->Value();
    Application().Report->mbIsEngineeringReport = !tables;
    if (!tables) return;
    w.Label4[36]->SetCaption("Starting Temperature:");
    w.Label4[37]->SetEnabled(true);
    w.txtReportTemperatureIncrement->SetEnabled(true);
}

void ReportInputHandlers::cboReportRegionalProductivity_Click() {
    const platform::ComboBox& list = *mWizard.cboReportRegionalProductivity;
    // Nothing is selected, so the factor already in the report stays.
    if (list.ListIndex() < 0) return;
    CApplication& app = Application();
    const std::string region = list.Text();
    for (const auto& factor : *app.ProductivityFactors) {
        // The names must be equal to the letter, and the first match is used. A region without an
        // entry leaves the earlier factor in place.
        if (factor->Region == region) {
            app.Report->msngRegionalProductivityFactor = factor->Factor;
            return;
        }
    }
}

// A thickness or cost that is not a number, or beyond the single range, is
// 0, which makes the slot no system. A box that still shows the text the page
// wrote gives the cell's own value; a typed SI thickness is the nominal
// thickness of that metric size, a typed SI cost per metre or square metre.
void ReportInputHandlers::txtCost_Validate(int Index) {
    try {
        ReportWizard& w = mWizard;
        CApplication& app = Application();
        // Gives 0 for an unreadable text instead of emptying the box as the other number fields
        // do.
        auto read = [](const std::string& text) {
            double value = 0.0;
            return ReadSingle(text, value) ? value : 0.0;
        };
        // Reports whether the box still holds the program's own text and, if so, reads the value
        // kept with it. Such a value skips the SI conversions below, so it has to be in English
        // units already; converting it again would change a cell the user never edited.
        auto kept = [&](const platform::TextBox& box, double& value) {
            if (!box.Kept()) return false;
            value = read(box.Kept()->Text);
            return true;
        };
        // Surface numbers up to kPipeSurfaces are pipes, priced by length; higher ones are flat
        // and priced by area.
        const bool flat = app.Report->mlCurrectCostDataSurface > CReport::kPipeSurfaces;
        // A new cell is filled completely before it goes into the grid, so a failure while reading
        // or narrowing leaves the old cell untouched.
        auto cell = std::make_shared<CThicknessCost>();
        double thickness = 0.0;
        if (!kept(*w.txtThickness[Index], thickness)) {
            thickness = read(w.txtThickness[Index]->Text());
            // Looked up instead of multiplied, since metric and inch sizes are paired by nominal
            // thickness and an exact conversion would give a size that is not in the list.
            if (app.SI) thickness = NominalInches(*app.NominalThicknesses, checked::Single(thickness));
        }
        double cost = 0.0;
        if (!kept(*w.txtCost[Index], cost)) {
            cost = read(w.txtCost[Index]->Text());
            if (app.SI) cost *= flat ? kSquareMetresPerSquareFoot : kMetresPerFoot;
        }
        cell->Thickness = checked::Single(thickness);
        cell->Cost = checked::Single(cost);
        // The rows on the page count from 0 and the slots of the grid from 1, so row 0 writes slot
        // 1.
        app.Report->CostData->SetCostData(app.Report->mlCurrectCostDataSurface, Index + 1, cell);
    } catch (const std::exception&) {
        // The page shows no surface (the cursor is outside the grid): there is
        // no cell to write.
    }
}

}  // namespace lagwell

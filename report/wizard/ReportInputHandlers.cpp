/*
 * Carries what the user enters in the report wizard and on the user information page into the
 * report object. Attach has to run before any control fires: it stores the access to the
 * application and connects the controls, with AttachFields walking the wizard's field table so
 * that text and number boxes share a few handlers. A shared handler fills a scratch ReportInputs
 * with the value it read and lets ApplyField carry it to the report, while lists and option
 * buttons write the report's members directly. In the shared number handlers, a text that does not
 * parse or convert is dropped and the report keeps its value.
 */
#include "report/wizard/ReportInputHandlers.h"

#include <QDateTime>
#include <QLocale>

#include <cfloat>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/KeptValue.h"
#include "platform/Services.h"
#include "report/CReport.h"
#include "report/ReportInputs.h"
#include "report/wizard/ReportWizard.h"
#include "report/wizard/WizardFields.h"

namespace lagwell {

namespace {

template <class T>
std::shared_ptr<T> SelectedEntry(const platform::ComboBox& list, const Collection<T>& entries) {
    // The position only tells whether something is chosen. The key into the collection is the item
    // data stored with the row, so rows need not stand in the collection's order. Callers must
    // test for null, which means no choice.
    const int position = list.ListIndex();
    if (position < 0) return nullptr;
    return entries.Item(list.ItemData(position));
}

// A text that reads as a single-precision number; anything else (a number
// beyond the single range included) is no number.
bool ReadSingle(const std::string& text, double& value) {
    if (!TryParseNumber(text, value)) return false;
    // The comparison also turns away NaN, for which no comparison holds. 1e39 parses as a double
    // but exceeds FLT_MAX, about 3.4e38. By then the output already holds the parsed number, so
    // use it only after a true result.
    return std::fabs(value) <= static_cast<double>(FLT_MAX);
}

// Qt reads a two-digit year as 19xx; a project date is in this century.
QDateTime InThisCentury(QDateTime read, const QString& format) {
    // A four-digit format contains yy as well, so the second test tells the two apart. With
    // M/d/yy, 3/5/24 is read as 1924 and becomes 2024; with M/d/yyyy, a typed 1924 stays 1924.
    const bool twoDigitYear = format.contains("yy") && !format.contains("yyyy");
    if (twoDigitYear && read.date().year() < 2000) read = read.addYears(100);
    return read;
}

// The date formats a typed project date may take: the user's own, then the
// common numeric forms, each with or without a time of day.
std::optional<QDateTime> ReadDate(const std::string& text) {
    const QString typed = QString::fromStdString(text).trimmed();
    const QLocale locale = QLocale::system();
    // The first format that fits wins, so the order settles ambiguous texts. Where the user's
    // short date is d/M/yyyy, 3/4/2024 is 3 April, while 3/25/2024 fails there and falls through
    // to the month-first forms as 25 March.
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
        // Qt turns the null time into midnight, which txtDate_Validate takes to mean that no time
        // was typed.
        if (date.isValid()) return InThisCentury(QDateTime(date, QTime()), format);
    }
    return std::nullopt;
}

}  // namespace

// Looks for a nominal thickness of exactly these inches, without tolerance, and passes over
// entries that have no metric size. If a 1.5 inch nominal lists 40 mm, the text is 40; with no
// such entry, 38.1 mm is shown as 38.
std::string MetricNominalText(const Collection<CNominalThickness>& nominals, float inches) {
    for (const auto& nominal : nominals)
        if (nominal->US == inches && nominal->USMetric > 0.0f) return NumberText(nominal->USMetric);
    return FormatNumber(InchesToMillimeters(inches), "0");
}

// The way back from MetricNominalText, which needs the same list to return the same inches. With a
// 1.5 inch nominal listed as 40 mm, 40 gives exactly 1.5, where plain conversion would give about
// 1.575.
float NominalInches(const Collection<CNominalThickness>& nominals, float millimetres) {
    for (const auto& nominal : nominals)
        if (nominal->USMetric == millimetres && nominal->US > 0.0f) return nominal->US;
    return MillimetersToInches(millimetres);
}

void ReportInputHandlers::Attach(std::function<CApplication&()> application, const bool& loading) {
    // The application is asked for anew at each event, so no handler holds a reference between
    // events. The handlers capture this object, which must therefore live as long as the controls
    // can fire.
    mApplication = std::move(application);
    // Only the address is kept, so each event sees the flag's current state.
    mLoading = &loading;
    ReportWizard& w = mWizard;
    w.cboReportFuels->OnClick = [this] { cboReportFuels_Click(); };
    w.cboReportInsulationMaterials->OnClick = [this] { cboReportInsulationMaterials_Click(); };
    w.cboReportExistingInsulationMaterials->OnClick = [this] { cboReportExistingInsulationMaterials_Click(); };
    w.cboReportJacketMaterials->OnClick = [this] { cboReportJacketMaterials_Click(); };
    w.cboReportInstallationComplexity->OnClick = [this] { cboReportInstallationComplexity_Click(); };
    AttachFields();
}

void ReportInputHandlers::AttachFields() {
    ReportWizard& w = mWizard;
    for (const wizard::Field& field : wizard::Fields()) {
        // Boxes of the user page do not belong to the wizard; AttachUserInformation connects them
        // once they are known.
        if (field.OnUserPage()) continue;
        // The handlers keep the address of the table entry, so the table must stay in place as
        // long as the boxes can fire.
        const wizard::Field* f = &field;
        platform::TextBox* box = field.Box ? w.*field.Box : nullptr;
        // A text field, and a number field with any copy mode but None, is used without a null
        // check, so its table entry must name a box.
        if (field.Kind == wizard::FieldKind::Text) {
            box->OnLeave = [this, f] { TextBox_Validate(*f); };
        } else if (field.Kind == wizard::FieldKind::Number) {
            switch (field.Copies) {
            case wizard::Copy::None:
                break;
            case wizard::Copy::OnLeave:
                box->OnLeave = [this, f] { NumberBox_Read(*f); };
                break;
            case wizard::Copy::OnChange:
                box->OnChange = [this, f] { NumberBox_Read(*f); };
                break;
            case wizard::Copy::OnChangeKeep:
                box->OnChange = [this, f] { NumberBox_Change(*f); };
                break;
            }
        }
    }
    w.txtDate->OnLeave = [this] { txtDate_Validate(); };
    w.optHot->OnClick = [this] { optHot_Click(); };
    // Cold needs no handler of its own: the shared one reads optHot, which is false once Cold is
    // chosen.
    w.optCold->OnClick = [this] { optHot_Click(); };
    w.optNew->OnClick = [this] { optNew_Click(); };
    w.optRetrofit->OnClick = [this] { optRetrofit_Click(); };
    w.optEngineeringReport->OnClick = [this] { optEngineeringReport_Click(); };
    w.optTablesReport->OnClick = [this] { optTablesReport_Click(); };
    w.cboReportRegionalProductivity->OnClick = [this] { cboReportRegionalProductivity_Click(); };
    for (int i = 0; i < ReportWizard::kCostRows; ++i) w.txtCost[i]->OnLeave = [this, i] { txtCost_Validate(i); };
}

void ReportInputHandlers::AttachUserInformation(const UserInformationBoxes& boxes) {
    mWizard.mUserInformation = boxes;
    for (const wizard::Field& field : wizard::Fields()) {
        if (!field.OnUserPage()) continue;
        platform::TextBox* box = boxes.*field.UserBox;
        // A page may come without some of the boxes; such a field simply gets no handler.
        if (!box) continue;
        box->OnChange = [this, f = &field] { TextBox_Validate(*f); };
    }
}

void ReportInputHandlers::TextBox_Validate(const wizard::Field& field) {
    ReportInputs value;
    mWizard.ReadField(value, field);
    wizard::ApplyField(value, field, *Application().Report);
}

void ReportInputHandlers::NumberBox_Read(const wizard::Field& field) {
    platform::TextBox& box = *(mWizard.*field.Box);
    // A text the program wrote for the report's value changes nothing.
    if (box.Kept()) return;
    try {
        // A text that is no number stays for the user to mend; Next and
        // Finish refuse it, and the report keeps its value meanwhile.
        double value = 0.0;
        if (!ReadSingle(box.Text(), value)) return;
        CApplication& app = Application();
        // The units of price and heating value depend on the chosen fuel, so the conversion needs
        // its list position, which is negative while none is chosen.
        const int fuel = mWizard.cboReportFuels->ListIndex();
        ReportInputs inputs;
        // The text is stored as it stands in the box, in the units shown, while the number beside
        // it is already in English units.
        inputs.*field.Number = {box.Text(), field.Quantity->English(app.SI, value, fuel)};
        wizard::ApplyField(inputs, field, *app.Report);
    } catch (const std::exception&) {
        // A value that converts beyond the single range is no number either.
    }
}

void ReportInputHandlers::NumberBox_Change(const wizard::Field& field) {
    platform::TextBox& box = *(mWizard.*field.Box);
    try {
        double value = 0.0;
        if (!TryParseNumber(box.Text(), value)) return;
        // A text the unit switch wrote stands for the entry it keeps.
        const std::string text = platform::ValueText(box, *field.Quantity);
        value = ParseNumber(text);
        CApplication& app = Application();
        ReportInputs inputs;
        inputs.*field.Number = {text, field.Quantity->English(app.SI, value)};
        wizard::ApplyField(inputs, field, *app.Report);
    } catch (const std::exception&) {}  // a value out of range keeps the old member
}

void ReportInputHandlers::txtDate_Validate() {
    platform::TextBox& box = *mWizard.txtDate;
    const std::optional<QDateTime> date = ReadDate(box.Text());
    const QLocale locale = QLocale::system();
    if (date) {
        // Midnight counts as no time, so 3/5/2024 12:00 AM is stored as a date alone. The stored
        // text takes the system's short format, whichever form was typed.
        const bool timed = date->time().isValid() && date->time() != QTime(0, 0);
        Application().Report->msDate =
            (timed ? locale.toString(*date, QLocale::ShortFormat) : locale.toString(date->date(), QLocale::ShortFormat))
                .toStdString();
        return;
    }
    platform::MsgBox("The project date is not valid.");
    box.SetText(locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString());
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
        w.txtReportHeatingValue->SetText(heatingValue);
        w.WriteFuelCaptions(fuel.get(), position, app.SI);
        w.txtReportEfficiency->SetText(NumberText(fuel->ConversionEfficiency));
        // The SI texts stand for the library's own values.
        if (app.SI && HasSIFuelUnits(position)) {
            // Each SI text is shown with the library's English text kept behind it. NumberBox_Read
            // sees that the box is kept and leaves the report's exact value alone when the user
            // merely passes through.
            const FuelValues si = FuelValuesToSI(position, {fuel->BTU, fuel->Cost});
            w.txtReportHeatingValue->ShowInPlaceOf(units::FuelHeatingValue.Text(true, si.HeatContent),
                                                   {heatingValue, false});
            // For electricity the price box stays with the library's text set above; only the
            // heating value gets an SI text.
            if (position != fpElectricity)
                w.txtReportFuelCost->ShowInPlaceOf(units::FuelPrice.Text(true, si.Price), {price, false});
        }

        // The report takes the fuel's own values, not their rounded texts.
        CReport& report = *app.Report;
        // Assigned after the boxes are filled, so these values replace anything a box's own
        // handler copied meanwhile. An exception while filling the boxes leaves all four members
        // as they were.
        report.mFuel = fuel;
        report.msngFuelPrice = fuel->Cost;
        report.msngFuelHeatingValue = fuel->BTU;
        report.msngFuelEfficiency = fuel->ConversionEfficiency;
    } catch (const std::exception&) {}  // a box the report cannot take keeps its old member
}

void ReportInputHandlers::cboReportInsulationMaterials_Click() {
    // While the library editor refills the lists, a selection event is not the user's choice and
    // must not replace the report's material.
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
    // The report counts complexity from 1, the list from 0: the first row is stored as 1. With no
    // row chosen the report keeps its value.
    if (position >= 0) Application().Report->mlInstallationComplexity = position + 1;
}

void ReportInputHandlers::optHot_Click() { Application().Report->mbIsHotSurface = mWizard.optHot->Value(); }

// Changes visibility only; the report's existing material and thickness stay, so they are still
// there when the user returns to a retrofit.
void ReportInputHandlers::ShowExistingInsulation(bool shown) {
    ReportWizard& w = mWizard;
    w.Label4[wizard::FieldOf(job::ReportExistingInsulationMaterial)->Label]->SetVisible(shown);
    w.cboReportExistingInsulationMaterials->SetVisible(shown);
    w.Label4[wizard::FieldOf(job::ReportExistingInsulationThickness)->Label]->SetVisible(shown);
    w.txtReportExistingInsulationThickness->SetVisible(shown);
}

void ReportInputHandlers::optNew_Click() {
    // Both this handler and optRetrofit_Click take the answer from optNew, so they agree in
    // whatever order they run.
    const bool isNew = mWizard.optNew->Value();
    Application().Report->mbIsNew = isNew;
    if (isNew) ShowExistingInsulation(false);
}

void ReportInputHandlers::optRetrofit_Click() {
    const bool isNew = mWizard.optNew->Value();
    Application().Report->mbIsNew = isNew;
    if (!isNew) ShowExistingInsulation(true);
}

void ReportInputHandlers::optEngineeringReport_Click() {
    ReportWizard& w = mWizard;
    const bool engineering = w.optEngineeringReport->Value();
    Application().Report->mbIsEngineeringReport = engineering;
    if (!engineering) return;
    // An engineering report has one operating temperature instead of a starting one with steps, so
    // the increment is disabled. optTablesReport_Click undoes all three changes.
    w.Label4[wizard::FieldOf(job::ReportStartingTemperature)->Label]->SetCaption("Operating Temperature:");
    w.Label4[wizard::FieldOf(job::ReportTemperatureIncrement)->Label]->SetEnabled(false);
    w.txtReportTemperatureIncrement->SetEnabled(false);
}

void ReportInputHandlers::optTablesReport_Click() {
    ReportWizard& w = mWizard;
    const bool tables = w.optTablesReport->Value();
    Application().Report->mbIsEngineeringReport = !tables;
    if (!tables) return;
    const wizard::Field& start = *wizard::FieldOf(job::ReportStartingTemperature);
    // The same caption that the wizard's construction gave this field.
    w.Label4[start.Label]->SetCaption(start.Caption(false));
    w.Label4[wizard::FieldOf(job::ReportTemperatureIncrement)->Label]->SetEnabled(true);
    w.txtReportTemperatureIncrement->SetEnabled(true);
}

void ReportInputHandlers::cboReportRegionalProductivity_Click() {
    const platform::ComboBox& list = *mWizard.cboReportRegionalProductivity;
    if (list.ListIndex() < 0) return;
    CApplication& app = Application();
    const std::string region = list.Text();
    for (const auto& factor : *app.ProductivityFactors) {
        // Regions are matched by their exact name, not by list position. The first match wins, and
        // without one the report keeps its factor.
        if (factor->Region == region) {
            app.Report->msngRegionalProductivityFactor = factor->Factor;
            return;
        }
    }
}

// A thickness or cost that is not a number, or beyond the single range, is
// 0, which makes the slot no system.
void ReportInputHandlers::txtCost_Validate(int Index) {
    CApplication& app = Application();
    ReportInputs inputs;
    // The row is read in the units the cost page was shown in, which the wizard tracks itself, and
    // not by the application's current setting.
    inputs.CostRows[static_cast<size_t>(Index)] = mWizard.CostRowValue(Index, mWizard.mCostShownSI);
    ApplyReportCostRow(inputs, Index, *app.Report);
}

}  // namespace lagwell

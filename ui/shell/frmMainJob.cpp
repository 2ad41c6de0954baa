// Job files in the main window: the job read from the pages, checked against
// the lists and the library, and applied to the pages as a user's entries
// would be, so that the fields' handlers run; File > Open and Save, and the
// default job of the Edit menu and start-up.

#include <QDate>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/CApplication.h"
#include "app/InsulationPageValue.h"
#include "model/EngineError.h"
#include "model/FieldMessages.h"
#include "model/LayerRows.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/PlatformError.h"
#include "platform/Services.h"
#include "report/wizard/ReportWizard.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/library/UserInformationPage.h"
#include "ui/shell/frmMain.h"

namespace lagwell {

namespace {

using job::Element;
using job::Form;
using job::kElements;

constexpr const char* kJobFilter = "Lagwell File (*.lgw) | *.lgw";
constexpr const char* kJobExtension = ".lgw";
constexpr const char* kNewJobName = "NewJob.lgw";
constexpr const char* kJacketType = kJacketMaterialType;
constexpr int kGeometryOfTable = 6;
constexpr const char* kNotSavedMessage = "The job was not saved.  ";  // "Insulation Thickness Table"

// The controls of one element: a text box, a list, or an option button with
// the partner that the pair's other value selects.
struct Binding {
    platform::TextBox* Box = nullptr;
    platform::ComboBox* List = nullptr;
    platform::OptionButton* Option = nullptr;
    platform::OptionButton* Partner = nullptr;
};

std::array<Binding, job::kElementCount> BindingsOf(InsulationThicknessPage& p, ReportWizard& w,
                                                   UserInformationPage& u) {
    std::array<Binding, job::kElementCount> b{};
    b[job::UserName].Box = u.txtUserName;
    b[job::CompanyName].Box = u.txtCompanyName;
    b[job::Address].Box = u.txtAddress;
    b[job::CityStateZip].Box = u.txtCityStateZip;
    b[job::PhoneNumber].Box = u.txtPhoneNumber;
    b[job::ItemDescription].Box = p.txtItemDescription;
    b[job::InsulationThicknessCalculationType].List = p.cboInsulationThicknessCalculationType;
    b[job::ProcessTemp].Box = p.txtProcessTemp;
    b[job::AmbientTemp].Box = p.txtAmbientTemp;
    b[job::WindSpeed].Box = p.txtWindSpeed;
    b[job::PipeSize].List = p.cboPipeSize;
    b[job::DuctWidth].Box = p.txtDuctWidth;
    b[job::DuctDepth].Box = p.txtDuctDepth;
    b[job::MaxSurfaceTemp].Box = p.txtMaxSurfaceTemp;
    b[job::SurfaceGeometry].List = p.cboSurfaceGeometries;
    b[job::HeatFlowLimit].Box = p.txtHeatFlowLimit;
    b[job::WetBulbTemperature] = {p.txtWetBulbTemperature, nullptr, p.optWetBulbTemperature, nullptr};
    b[job::RelativeHumidity] = {p.txtRelativeHumidity, nullptr, p.optRelativeHumidity, nullptr};
    b[job::DewPoint] = {p.txtDewPoint, nullptr, p.optDewPoint, nullptr};
    b[job::HoursPerYear].Box = p.txtHoursPerYear;
    b[job::Fuel].List = p.cboFuelType;
    b[job::HeatContent].Box = p.txtHeatContent;
    b[job::FuelCost].Box = p.txtFuelCost;
    b[job::ConversionEfficiency].Box = p.txtConversionEfficiency;
    b[job::JobName].Box = w.txtJobName;
    b[job::Path].Box = w.txtPath;
    b[job::PrintReport] = {nullptr, nullptr, w.optPrint, w.optSave};
    b[job::ReportUnits].List = w.cboReportUnits;
    b[job::ReportName].Box = w.txtReportName;
    b[job::ProjectNumber].Box = w.txtProjectNumber;
    b[job::System].Box = w.txtSystem;
    b[job::Date].Box = w.txtDate;
    b[job::Location].Box = w.txtLocation;
    b[job::Engineer].Box = w.txtEngineer;
    b[job::Contact].Box = w.txtContact;
    b[job::Phone].Box = w.txtPhone;
    b[job::HotSurface] = {nullptr, nullptr, w.optHot, w.optCold};
    b[job::NewApplication] = {nullptr, nullptr, w.optNew, w.optRetrofit};
    b[job::ReportFuel].List = w.cboReportFuels;
    b[job::ReportFuelCost].Box = w.txtReportFuelCost;
    b[job::ReportHeatingValue].Box = w.txtReportHeatingValue;
    b[job::ReportEfficiency].Box = w.txtReportEfficiency;
    b[job::ChillerCondensorFactor].Box = w.txtChillerCondensorFactor;
    b[job::ChillerCoefficientOfPerformance].Box = w.txtChillerCoefficientOfPerformance;
    b[job::ChillerWetBulbTemperature].Box = w.txtChillerWetBulbTemperature;
    b[job::ChillerRelativeHumidity].Box = w.txtChillerRelativeHumidity;
    b[job::ChillerMakeUpWaterCost].Box = w.txtChillerMakeUpWaterCost;
    b[job::ChillerMakeUpWaterInflationRate].Box = w.txtChillerMakeUpWaterInflationRate;
    b[job::ReportAnnualInflationRate].Box = w.txtReportAnnualInflationRate;
    b[job::InterestRate].Box = w.txtInterestRate;
    b[job::TaxRate].Box = w.txtTaxRate;
    b[job::PlantDepreciationPeriod].Box = w.txtPlantDepreciationPeriod;
    b[job::NewInsulationDepreciationPeriod].Box = w.txtInsulationDepreciationPeriod;
    b[job::InvestmentRate].Box = w.txtInvestmentRate;
    b[job::InsulationMaintenancePercent].Box = w.txtInsulationMaintenancePercent;
    b[job::FuelMaintenancePercent].Box = w.txtFuelMaintenancePercent;
    b[job::AnnualOperation].Box = w.txtAnnualOperation;
    b[job::AnnualAverageTemp].Box = w.txtAnnualAverageTemp;
    b[job::AnnualAverageWindSpeed].Box = w.txtAnnualAverageWindSpeed;
    b[job::PaybackReferenceThickness].Box = w.txtPaybackReferenceThickness;
    b[job::ReportAllSurfaces] = {nullptr, nullptr, w.optReportAllSurfaces, w.optReportSelectSurfaces};
    b[job::EngineeringReport] = {nullptr, nullptr, w.optEngineeringReport, w.optTablesReport};
    b[job::FEA].Option = w.optFEA;
    b[job::PreviousCostData].Option = w.optPreviousCostDate;
    b[job::UserSuppliedCostData].Option = w.optUserSuppliedThickness;
    b[job::ReportStartingTemperature].Box = w.txtReportStartingTemperature;
    b[job::ReportTemperatureIncrement].Box = w.txtReportTemperatureIncrement;
    b[job::ReportInsulationMaterial].List = w.cboReportInsulationMaterials;
    b[job::ReportInstallationComplexity].List = w.cboReportInstallationComplexity;
    b[job::ReportJacketMaterial].List = w.cboReportJacketMaterials;
    b[job::ReportPipeInsulationPrice].Box = w.txtReportPipeInsulationPrice;
    b[job::ReportBoardInsulationPrice].Box = w.txtReportBoardInsulationPrice;
    b[job::ReportLaborRate].Box = w.txtReportLaborRate;
    b[job::ReportRegionalProductivity].List = w.cboReportRegionalProductivity;
    b[job::ReportExistingInsulationMaterial].List = w.cboReportExistingInsulationMaterials;
    b[job::ReportExistingInsulationThickness].Box = w.txtReportExistingInsulationThickness;
    return b;
}

// How a report number reaches its member in English units, when the job is
// in SI.
enum class ToEnglish {
    AsIs,
    Temperature,
    TemperatureStep,
    Gallons,
    Investment,
    WindSpeed,
    Thickness,
    PerFoot,
    PerSquareFoot,
    FuelPrice,
    FuelHeatingValue
};

struct ReportNumber {
    Element Name;
    float CReport::*Member;
    ToEnglish Conversion;
};

constexpr ReportNumber kReportNumbers[] = {
    {job::ReportFuelCost, &CReport::msngFuelPrice, ToEnglish::FuelPrice},
    {job::ReportHeatingValue, &CReport::msngFuelHeatingValue, ToEnglish::FuelHeatingValue},
    {job::ReportEfficiency, &CReport::msngFuelEfficiency, ToEnglish::AsIs},
    {job::ChillerCondensorFactor, &CReport::msngChillerCondensorFactor, ToEnglish::AsIs},
    {job::ChillerCoefficientOfPerformance, &CReport::msngChillerCoefficientOfPerformance, ToEnglish::AsIs},
    {job::ChillerWetBulbTemperature, &CReport::msngChillerWetBulbTemperature, ToEnglish::Temperature},
    {job::ChillerRelativeHumidity, &CReport::msngChillerRelativeHumidity, ToEnglish::AsIs},
    {job::ChillerMakeUpWaterCost, &CReport::msngChillerMakeUpWaterCost, ToEnglish::Gallons},
    {job::ChillerMakeUpWaterInflationRate, &CReport::msngChillerMakeUpWaterInflationRate, ToEnglish::AsIs},
    {job::ReportAnnualInflationRate, &CReport::msngAnnualInflation, ToEnglish::AsIs},
    {job::InterestRate, &CReport::msngInterestRate, ToEnglish::AsIs},
    {job::TaxRate, &CReport::msngTaxRate, ToEnglish::AsIs},
    {job::PlantDepreciationPeriod, &CReport::msngPlantDepreciationPeriod, ToEnglish::AsIs},
    {job::NewInsulationDepreciationPeriod, &CReport::msngInsulationDepreciationPeriod, ToEnglish::AsIs},
    {job::InvestmentRate, &CReport::msngInvestmentRate, ToEnglish::Investment},
    {job::InsulationMaintenancePercent, &CReport::msngInsulationMaintenancePercent, ToEnglish::AsIs},
    {job::FuelMaintenancePercent, &CReport::msngFuelMaintenancePercent, ToEnglish::AsIs},
    {job::AnnualOperation, &CReport::msngOperatingHours, ToEnglish::AsIs},
    {job::AnnualAverageTemp, &CReport::msngAverageTemp, ToEnglish::Temperature},
    {job::AnnualAverageWindSpeed, &CReport::msngAverageWindSpeed, ToEnglish::WindSpeed},
    {job::PaybackReferenceThickness, &CReport::msngReferenceThickness, ToEnglish::Thickness},
    {job::ReportStartingTemperature, &CReport::msngStartingTemp, ToEnglish::Temperature},
    {job::ReportTemperatureIncrement, &CReport::msngTempIncrement, ToEnglish::TemperatureStep},
    {job::ReportPipeInsulationPrice, &CReport::msngPipeInsulationCost, ToEnglish::PerFoot},
    {job::ReportBoardInsulationPrice, &CReport::msngBoardInsulationCost, ToEnglish::PerSquareFoot},
    {job::ReportLaborRate, &CReport::msngLaborRate, ToEnglish::AsIs},
    {job::ReportExistingInsulationThickness, &CReport::msngExistingInsulationThickness, ToEnglish::Thickness},
};

constexpr double kMetresPerFoot = 0.3048;

float InEnglish(ToEnglish conversion, double value, std::string_view text, int fuelPosition) {
    switch (conversion) {
    case ToEnglish::AsIs:
        break;
    case ToEnglish::Temperature:
        return CelsiusToFahrenheit(value);
    case ToEnglish::TemperatureStep:
        return checked::Single(value * 1.8);
    case ToEnglish::Gallons:
        return GallonsToLiters(text);
    case ToEnglish::Investment:
        return BtuToJoules(value);
    case ToEnglish::WindSpeed:
        return MetersPerSecondToMph(value);
    case ToEnglish::Thickness:
        return MillimetersToInches(value);
    case ToEnglish::PerFoot:
        return checked::Single(value * kMetresPerFoot);
    case ToEnglish::PerSquareFoot:
        return checked::Single(value * kMetresPerFoot * kMetresPerFoot);
    case ToEnglish::FuelPrice:
        return ReportInputHandlers::FuelPriceToEnglish(checked::Single(value), fuelPosition);
    case ToEnglish::FuelHeatingValue:
        return ReportInputHandlers::FuelHeatingValueToEnglish(checked::Single(value), fuelPosition);
    }
    return checked::Single(value);
}

std::string Today() { return QDate::currentDate().toString("MM/dd/yyyy").toStdString(); }

std::string JacketText(const CJacketMaterial& jacket) { return lagwell::JacketText(jacket.Emittance, jacket.Name); }

template <class T, class Match>
std::shared_ptr<T> FirstOf(const Collection<T>& entries, Match match) {
    for (const auto& entry : entries)
        if (match(*entry)) return entry;
    return nullptr;
}

// The library entry a layer grid row shows: the one of the row's ID while it
// still shows that text (an ID given again after a delete names another
// entry), else the first whose text the row shows.
template <class T, class Text>
std::shared_ptr<T> EntryOfRow(const Collection<T>& entries, const LayerRow& row, Text text) {
    if (row.MaterialId)
        return FirstOf(entries, [&](const T& e) { return e.ID == *row.MaterialId && text(e) == row.Material; });
    return FirstOf(entries, [&](const T& e) { return text(e) == row.Material; });
}

template <class T>
std::vector<int32_t> IdsOf(const Collection<T>& entries) {
    std::vector<int32_t> ids;
    for (const auto& entry : entries) ids.push_back(entry->ID);
    return ids;
}

// Selects the first entry of a library list whose entry has the ID.
template <class T>
void SelectById(platform::ComboBox& list, const Collection<T>& entries, int32_t id) {
    for (int i = 0; i < list.ListCount(); ++i) {
        const int32_t item = list.ItemData(i);
        if (item >= 1 && item <= entries.Count() && entries.Item(item)->ID == id) {
            list.SetListIndex(i);
            return;
        }
    }
}

void SetOption(platform::OptionButton* option, bool value) {
    if (option && option->Value() != value) option->SetValue(value);
}

}  // namespace

job::Job frmMain::JobOfWindow(std::string* layerFault) {
    const CApplication& app = *mcApplication();
    InsulationThicknessPage& p = *mInputPage;
    const auto bindings = BindingsOf(p, *mReportWizard, *mUserInformationPage);
    job::Job job;
    // A window that has shown no category yet keeps its job in the first.
    job.Set(job::CurrentCategory, std::to_string(std::max<int16_t>(mlCurrentCategory, 0)));
    job.Set(job::CurrentMenuItem, std::to_string(mlCurrentCategory < 0 ? 0 : mlCurrentMenuItem));
    job.Set(job::Units, app.SI ? "SI" : "English");
    // The input page through its value; the other pages through their boxes.
    const InsulationPageValue page = p.Value();
    const auto position = [](const ListChoice& c) { return std::to_string(c.Position); };
    job.Set(job::ItemDescription, page.ItemDescription);
    job.Set(job::InsulationThicknessCalculationType, position(page.InsulationThicknessCalculationType));
    job.Set(job::ProcessTemp, page.ProcessTemp);
    job.Set(job::AmbientTemp, page.AmbientTemp);
    job.Set(job::WindSpeed, page.WindSpeed);
    job.Set(job::PipeSize, position(page.PipeSize));
    job.Set(job::DuctWidth, page.DuctWidth);
    job.Set(job::DuctDepth, page.DuctDepth);
    job.Set(job::MaxSurfaceTemp, page.MaxSurfaceTemp);
    job.Set(job::SurfaceGeometry, position(page.SurfaceGeometry));
    job.Set(job::HeatFlowLimit, page.HeatFlowLimit);
    for (const auto& [element, entry] :
         {std::pair{job::WetBulbTemperature, &page.WetBulbTemperature},
          std::pair{job::RelativeHumidity, &page.RelativeHumidity}, std::pair{job::DewPoint, &page.DewPoint}}) {
        job.Set(element, entry->Text);
        job.Selected[element] = entry->Selected;
    }
    job.Set(job::HoursPerYear, page.HoursPerYear);
    // Nothing selected: the item value cannot be read and the save stops.
    if (!page.Fuel.Selected()) platform::Raise(platform::errBadIndex);
    job.Set(job::Fuel, std::to_string(page.Fuel.ItemData));
    job.Set(job::HeatContent, page.HeatContent);
    job.Set(job::FuelCost, page.FuelCost);
    job.Set(job::ConversionEfficiency, page.ConversionEfficiency);

    for (int e = 0; e < job::kElementCount; ++e) {
        const Element element = static_cast<Element>(e);
        const Binding& b = bindings[e];
        const bool inputPage = e >= job::ItemDescription && e <= job::ConversionEfficiency;
        if (inputPage) continue;
        switch (kElements[e].Kind) {
        case Form::Text:
            job.Set(element, b.Box->Text());
            break;
        case Form::Position:
            job.Set(element, std::to_string(b.List->ListIndex()));
            break;
        case Form::Flag:
            job.Set(element, b.Option->Value() ? "True" : "False");
            break;
        default:
            break;
        }
    }

    // A row is saved by the ID of the entry it shows; one whose entry the
    // library no longer holds refuses the save, since the job would come back
    // without it.
    const int rows = page.Layers.Count();
    for (int r = lgrBaseMetal; r < rows; ++r) {
        const LayerRow& row = page.Layers[r];
        const auto missing = [&] {
            if (layerFault && layerFault->empty())
                *layerFault = messages::MaterialNotInLibrary(RowName(r, rows), row.Material);
        };
        if (row.Type == kBaseMetalType && !job.BaseMetalId) {
            if (auto metal = EntryOfRow(*app.BaseMetals, row, [](const CBaseMetal& m) { return m.Name; }))
                job.BaseMetalId = metal->ID;
            else missing();
        } else if (row.IsInsulation()) {
            if (auto insulation = EntryOfRow(*app.Insulations, row, [](const CInsulation& i) { return i.Name; }))
                job.Layers.push_back(
                    {insulation->ID, row.Number, row.Lock == kFixText ? kFixText : kVaryText, row.Thickness});
            else missing();
        } else if (row.Type == kJacketType && !job.JacketId) {
            if (auto jacket =
                    EntryOfRow(*app.JacketMaterials, row, [](const CJacketMaterial& j) { return JacketText(j); }))
                job.JacketId = jacket->ID;
            else missing();
        }
    }
    return job;
}

job::JobLimits frmMain::JobLimitsOfWindow() {
    const CApplication& app = *mcApplication();
    const auto bindings = BindingsOf(*mInputPage, *mReportWizard, *mUserInformationPage);
    job::JobLimits limits;
    for (const CategoryDesign& design : kCategoryDesign) limits.MenuItems.push_back(design.MenuCount);
    for (int e = 0; e < job::kElementCount; ++e)
        if (kElements[e].Kind == Form::Position) limits.ListCounts[e] = bindings[e].List->ListCount();
    limits.InsulationIds = IdsOf(*app.Insulations);
    limits.BaseMetalIds = IdsOf(*app.BaseMetals);
    limits.JacketIds = IdsOf(*app.JacketMaterials);
    return limits;
}

// In the writer's order, with three exceptions that keep a job's own values:
// the geometry is chosen before a thickness-table type (which needs a pipe),
// the pipe size after the geometry has refilled its list, and the humidity
// option before the boxes, so nothing is derived from the option shown before.
void frmMain::ApplyJob(const job::Job& job) {
    CApplication& app = *mcApplication();
    InsulationThicknessPage& p = *mInputPage;
    const auto bindings = BindingsOf(p, *mReportWizard, *mUserInformationPage);

    if (job.Has(job::CurrentCategory)) mlCurrentCategory = *job::SmallWholeNumber(job.Text(job::CurrentCategory));
    if (job.Has(job::CurrentMenuItem)) mlCurrentMenuItem = *job::SmallWholeNumber(job.Text(job::CurrentMenuItem));
    if (job.Has(job::Units)) {
        app.SI = job.IsSI();
        UnitsChange(app.SI ? "SI" : "English");
    }

    auto position = [&](Element e) { return static_cast<int>(*job::SmallWholeNumber(job.Text(e))); };
    auto select = [&](Element e) {
        if (job.Has(e)) bindings[e].List->SetListIndex(position(e));
    };
    auto text = [&](Element e) {
        if (job.Has(e)) bindings[e].Box->SetText(job.Text(e));
    };
    auto geometry = [&] {
        if (!job.Has(job::SurfaceGeometry)) return;
        select(job::SurfaceGeometry);
        LoadPipeSizes();
        if (job.Has(job::PipeSize))
            p.cboPipeSize->SetListIndex(std::clamp(position(job::PipeSize), -1, p.cboPipeSize->ListCount() - 1));
    };

    for (Element e :
         {job::UserName, job::CompanyName, job::Address, job::CityStateZip, job::PhoneNumber, job::ItemDescription})
        text(e);
    CReport& report = *app.Report;
    report.msUserName = mUserInformationPage->txtUserName->Text();
    report.msCompanyName = mUserInformationPage->txtCompanyName->Text();
    report.msAddress = mUserInformationPage->txtAddress->Text();
    report.msCityStateZip = mUserInformationPage->txtCityStateZip->Text();
    report.msPhoneNumber = mUserInformationPage->txtPhoneNumber->Text();

    const bool tableFirst = job.Has(job::InsulationThicknessCalculationType) &&
                            position(job::InsulationThicknessCalculationType) == kGeometryOfTable;
    if (tableFirst) geometry();
    select(job::InsulationThicknessCalculationType);
    for (Element e : {job::ProcessTemp, job::AmbientTemp, job::WindSpeed}) text(e);
    if (!tableFirst) geometry();
    for (Element e : {job::DuctWidth, job::DuctDepth, job::MaxSurfaceTemp, job::HeatFlowLimit}) text(e);

    for (Element e : {job::WetBulbTemperature, job::RelativeHumidity, job::DewPoint})
        if (job.Has(e) && job.Selected[e]) SetOption(bindings[e].Option, true);
    for (Element e : {job::WetBulbTemperature, job::RelativeHumidity, job::DewPoint})
        if (job.Has(e) && job.Selected[e]) text(e);
    for (Element e : {job::WetBulbTemperature, job::RelativeHumidity, job::DewPoint})
        if (!job.Selected[e]) text(e);
    text(job::HoursPerYear);

    ApplyLayers(job);

    if (job.Has(job::Fuel)) {
        const int32_t item = *job::WholeNumber(job.Text(job::Fuel));
        for (int i = 0; i < p.cboFuelType->ListCount(); ++i) {
            if (p.cboFuelType->ItemData(i) == item) {
                p.cboFuelType->SetListIndex(i);
                break;
            }
        }
    }
    for (Element e : {job::HeatContent, job::FuelCost, job::ConversionEfficiency}) text(e);

    ApplyReportInputs(job);
}

// The grid is rebuilt from the job's rows only: headings, base metal, the
// layers innermost first, jacket. A job without layer elements leaves it.
void frmMain::ApplyLayers(const job::Job& job) {
    if (job.Layers.empty()) return;
    CApplication& app = *mcApplication();
    InsulationThicknessPage& p = *mInputPage;
    platform::Grid& grid = *p.flxInsulationLayers;

    const int rows = static_cast<int>(job.Layers.size()) + 3;
    while (grid.Rows() > rows) grid.RemoveItem(2);
    while (grid.Rows() < rows) grid.AddItem("", grid.Rows() - 1);
    grid.SetTextMatrix(1, 1, kBaseMetalType);
    for (size_t i = 0; i < job.Layers.size(); ++i) {
        const job::Layer& layer = job.Layers[i];
        const int r = static_cast<int>(i) + 2;
        const auto insulation =
            FirstOf(*app.Insulations, [&](const CInsulation& entry) { return entry.ID == layer.InsulationId; });
        grid.SetTextMatrix(r, 0, std::to_string(r - 1));
        grid.SetTextMatrix(r, 1, kInsulationType);
        p.mLayerGrid.SetMaterial(r, insulation ? insulation->Name : std::string(),
                                 insulation ? std::optional<int32_t>(insulation->ID) : std::nullopt);
        grid.SetTextMatrix(r, 3, layer.Locked);
        grid.SetTextMatrix(r, 4, layer.Thickness);
    }
    grid.SetTextMatrix(rows - 1, 1, kJacketType);

    // The lists follow the grid; the loading flag keeps their handlers from
    // writing into the grid's current cell.
    const bool loading = mbLoading;
    mbLoading = true;
    try {
        if (job.BaseMetalId) {
            const int32_t id = *job.BaseMetalId;
            if (auto metal = FirstOf(*app.BaseMetals, [id](const CBaseMetal& m) { return m.ID == id; })) {
                p.mLayerGrid.SetMaterial(1, metal->Name, id);
                SelectById(*p.cboBaseMetals, *app.BaseMetals, id);
            }
        }
        if (job.JacketId) {
            const int32_t id = *job.JacketId;
            if (auto jacket = FirstOf(*app.JacketMaterials, [id](const CJacketMaterial& j) { return j.ID == id; })) {
                p.mLayerGrid.SetMaterial(rows - 1, JacketText(*jacket), id);
                SelectById(*p.cboJacketMaterials, *app.JacketMaterials, id);
            }
        }
    } catch (...) {
        mbLoading = loading;
        throw;
    }
    mbLoading = loading;

    // Once start-up has made the drop-down buttons, every data row has one.
    if (p.picDropDown.Exists(1)) {
        for (int i = p.picDropDown.UBound(); i >= rows; --i)
            if (p.picDropDown.Exists(i)) p.picDropDown.Unload(i);
        for (int i = 1; i < rows; ++i)
            if (!p.picDropDown.Exists(i)) p.mLayerGrid.LoadDropDownButton(i);
        p.mLayerGrid.ShowDropDowns();
    }
}

void frmMain::ApplyReportInputs(const job::Job& job) {
    CApplication& app = *mcApplication();
    CReport& report = *app.Report;
    ReportWizard& w = *mReportWizard;
    const auto bindings = BindingsOf(*mInputPage, w, *mUserInformationPage);

    struct TextMember {
        Element Name;
        std::string CReport::*Member;
    };
    static constexpr TextMember kTexts[] = {
        {job::JobName, &CReport::msJobName},
        {job::Path, &CReport::msPath},
        {job::ReportName, &CReport::msProjectName},
        {job::ProjectNumber, &CReport::msProjectNumber},
        {job::System, &CReport::msSystem},
        {job::Location, &CReport::msLocation},
        {job::Engineer, &CReport::msEngineer},
        {job::Contact, &CReport::msContact},
        {job::Phone, &CReport::msPhone},
    };
    struct FlagMember {
        Element Name;
        bool CReport::*Member;
        bool Inverted;
    };
    static constexpr FlagMember kFlags[] = {
        {job::PrintReport, &CReport::mbSaveReport, true},
        {job::HotSurface, &CReport::mbIsHotSurface, false},
        {job::NewApplication, &CReport::mbIsNew, false},
        {job::ReportAllSurfaces, &CReport::mbReportAllSurfaces, false},
        {job::EngineeringReport, &CReport::mbIsEngineeringReport, false},
        {job::FEA, &CReport::mbFEAMethod, false},
        {job::PreviousCostData, nullptr, false},
        {job::UserSuppliedCostData, nullptr, false},
    };

    for (int e = job::JobName; e < job::kElementCount; ++e) {
        const Element element = static_cast<Element>(e);
        if (!job.Has(element)) continue;
        const Binding& b = bindings[e];
        const std::string& value = job.Text(element);
        switch (kElements[e].Kind) {
        case Form::Position:
            b.List->SetListIndex(*job::SmallWholeNumber(value));
            break;
        case Form::Flag: {
            const bool on = value == "True";
            if (b.Partner) {
                SetOption(on ? b.Option : b.Partner, true);
            } else {
                SetOption(b.Option, on);
            }
            for (const FlagMember& f : kFlags)
                if (f.Name == element && f.Member) report.*f.Member = f.Inverted ? !on : on;
            break;
        }
        case Form::Text: {
            if (element == job::Date) {
                const std::string today = Today();
                b.Box->SetText(today);
                report.msDate = today;
                break;
            }
            b.Box->SetText(value);
            for (const TextMember& t : kTexts)
                if (t.Name == element) report.*t.Member = value;
            // A report number that is not a number leaves its member as the
            // box's own handler would.
            for (const ReportNumber& n : kReportNumbers) {
                double number = 0.0;
                if (n.Name != element || !TryParseNumber(value, number)) continue;
                try {
                    report.*n.Member = app.SI ? InEnglish(n.Conversion, number, value, w.cboReportFuels->ListIndex())
                                              : checked::Single(number);
                } catch (const EngineError&) {}  // out of range: the member stays, as above
            }
            break;
        }
        default:
            break;
        }
    }
}

bool frmMain::SaveJob() {
    try {
        std::string layerFault;
        const job::Job job = JobOfWindow(&layerFault);
        if (!layerFault.empty()) {
            platform::MsgBox(kNotSavedMessage + layerFault);
            return false;
        }
        if (const auto failure = job::WriteJob(job, mcApplication()->JobPath)) {
            platform::MsgBox(failure->Message(job::kSaveErrorMessage));
            return false;
        }
        return true;
    } catch (const EngineError& e) {
        platform::MsgBox(job::kSaveErrorMessage + e.Text());
    } catch (const std::exception& e) {
        platform::MsgBox(job::kSaveErrorMessage + std::string("5: ") + e.what());
    }
    return false;
}

bool frmMain::OpenJob() {
    const std::string path = mcApplication()->JobPath;
    const job::ReadResult read = job::ReadJob(path);
    if (read.Status != job::ReadStatus::Read) {
        platform::MsgBox(read.Message());
        return false;
    }
    if (const auto failure = job::CheckJob(read.Value, JobLimitsOfWindow())) {
        platform::MsgBox(failure->Message(job::kOpenErrorMessage));
        return false;
    }
    try {
        ApplyJob(read.Value);
        if (mcApplication()->Report->mbFEAMethod && !job::IsDefaultJobPath(path)) EstimateInstalledCosts();
    } catch (const EngineError& e) {
        platform::MsgBox(job::kOpenErrorMessage + e.Text());
    }
    return true;
}

void frmMain::EstimateInstalledCosts() {
    CReport& report = *mcApplication()->Report;
    report.msProgramFolder = msProgramFolder;
    report.GetFEA();
}

void frmMain::LoadDefaultJob() {
    CApplication& app = *mcApplication();
    const std::string jobPath = app.JobPath;
    const int16_t category = mlCurrentCategory;
    const int16_t menuItem = mlCurrentMenuItem;
    const int16_t selection = mlCurrentSelection;
    app.JobPath = DefaultJobPath();
    OpenJob();
    mlCurrentCategory = category;
    mlCurrentMenuItem = menuItem;
    mlCurrentSelection = selection;
    app.JobPath = jobPath;
    const std::string reportPath = msProgramFolder + "/NewJob.rtf";
    app.Report->msPath = reportPath;
    mReportWizard->txtPath->SetText(reportPath);
    mReportWizard->txtDate->SetText(Today());
    // A job never saved starts from the default job.
    if (jobPath.empty()) MarkJobSaved();
}

void frmMain::mnuEditLoadDefaults_Click() { LoadDefaultJob(); }

void frmMain::mnuEditSaveAsDefault_Click() {
    CApplication& app = *mcApplication();
    const std::string jobPath = app.JobPath;
    app.JobPath = DefaultJobPath();
    const bool saved = SaveJob();
    app.JobPath = jobPath;
    if (saved && jobPath.empty()) MarkJobSaved();
}

// Cancel in the dialog leaves the job and its path alone; a job that could
// not be opened leaves the path too, so Save never proposes the broken file.
void frmMain::mnuFileOpen_Click() {
    if (!SaveChangesFirst()) return;
    CApplication& app = *mcApplication();
    CommonDialog1.InitDir = msProgramFolder;
    CommonDialog1.DefaultExt = kJobExtension;
    CommonDialog1.Filter = kJobFilter;
    CommonDialog1.FileName = app.JobPath;
    CommonDialog1.DialogTitle = "Open File";
    const bool chosen = CommonDialog1.ShowOpen();
    CommonDialog1.DialogTitle = "Save As";
    if (!chosen) return;
    const std::string previous = app.JobPath;
    app.JobPath = CommonDialog1.FileName;
    const bool opened = OpenJob();
    if (!opened) app.JobPath = previous;
    if (mlCurrentCategory >= 0 && mlCurrentCategory < kCategories) UpdateCategory(mlCurrentCategory);
    if (opened) MarkJobSaved();
}

void frmMain::mnuFileSave_Click() { SaveJobWithDialog(); }

bool frmMain::SaveJobWithDialog() {
    CApplication& app = *mcApplication();
    CommonDialog1.InitDir = msProgramFolder;
    CommonDialog1.DefaultExt = kJobExtension;
    CommonDialog1.Filter = kJobFilter;
    CommonDialog1.FileName = app.JobPath.empty() ? kNewJobName : app.JobPath;
    CommonDialog1.DialogTitle = "Save As";
    if (!CommonDialog1.ShowSave()) return false;
    app.JobPath = CommonDialog1.FileName;
    const bool saved = SaveJob();
    if (saved) {
        MarkJobSaved();
    } else {
        UpdateTitle();
    }
    return saved;
}

}  // namespace lagwell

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

#include "app/CApplication.h"
#include "app/InsulationPageValue.h"
#include "model/EngineError.h"
#include "model/FieldMessages.h"
#include "model/LayerRows.h"
#include "model/NumberText.h"
#include "platform/PlatformError.h"
#include "platform/Services.h"
#include "report/CReport.h"
#include "report/ReportInputs.h"
#include "report/wizard/ReportWizard.h"
#include "report/wizard/WizardFields.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/library/UserInformationPage.h"
#include "ui/shell/frmMain.h"

namespace lagwell {

namespace {

using job::Element;

constexpr const char* kJobFilter = "Lagwell File (*.lgw) | *.lgw";
constexpr const char* kJobExtension = ".lgw";
constexpr const char* kNewJobName = "NewJob.lgw";
constexpr const char* kJacketType = kJacketMaterialType;
constexpr const char* kNotSavedMessage = "The job was not saved.  ";

// The input page's boxes by element; the wizard's and the user information
// page's fields are in report/wizard/WizardFields.
platform::TextBox* InputBox(InsulationThicknessPage& p, Element e) {
    switch (e) {
    case job::ItemDescription:
        return p.txtItemDescription;
    case job::ProcessTemp:
        return p.txtProcessTemp;
    case job::AmbientTemp:
        return p.txtAmbientTemp;
    case job::WindSpeed:
        return p.txtWindSpeed;
    case job::DuctWidth:
        return p.txtDuctWidth;
    case job::DuctDepth:
        return p.txtDuctDepth;
    case job::MaxSurfaceTemp:
        return p.txtMaxSurfaceTemp;
    case job::HeatFlowLimit:
        return p.txtHeatFlowLimit;
    case job::WetBulbTemperature:
        return p.txtWetBulbTemperature;
    case job::RelativeHumidity:
        return p.txtRelativeHumidity;
    case job::DewPoint:
        return p.txtDewPoint;
    case job::HoursPerYear:
        return p.txtHoursPerYear;
    case job::HeatContent:
        return p.txtHeatContent;
    case job::FuelCost:
        return p.txtFuelCost;
    case job::ConversionEfficiency:
        return p.txtConversionEfficiency;
    default:
        return nullptr;
    }
}

platform::OptionButton* HumidityOption(InsulationThicknessPage& p, Element e) {
    if (e == job::WetBulbTemperature) return p.optWetBulbTemperature;
    if (e == job::RelativeHumidity) return p.optRelativeHumidity;
    return p.optDewPoint;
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

    const ReportInputs report = mReportWizard->Value(app.SI);
    for (const wizard::Field& field : wizard::Fields())
        job.Set(field.Element, wizard::SavedText(report, field, *app.Report));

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
    const InsulationThicknessPage& p = *mInputPage;
    job::JobLimits limits;
    for (const CategoryDesign& design : kCategoryDesign) limits.MenuItems.push_back(design.MenuCount);
    limits.ListCounts[job::InsulationThicknessCalculationType] = p.cboInsulationThicknessCalculationType->ListCount();
    limits.ListCounts[job::PipeSize] = p.cboPipeSize->ListCount();
    limits.ListCounts[job::SurfaceGeometry] = p.cboSurfaceGeometries->ListCount();
    for (const wizard::Field& field : wizard::Fields())
        if (field.Kind == wizard::FieldKind::List)
            limits.ListCounts[field.Element] = ((*mReportWizard).*field.List)->ListCount();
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
    ReportWizard& w = *mReportWizard;

    if (job.Has(job::CurrentCategory)) mlCurrentCategory = *job::SmallWholeNumber(job.Text(job::CurrentCategory));
    if (job.Has(job::CurrentMenuItem)) mlCurrentMenuItem = *job::SmallWholeNumber(job.Text(job::CurrentMenuItem));
    if (job.Has(job::Units)) {
        app.SI = job.IsSI();
        UnitsChange(app.SI ? "SI" : "English");
    }

    auto position = [&](Element e) { return static_cast<int>(*job::SmallWholeNumber(job.Text(e))); };
    auto text = [&](Element e) {
        if (job.Has(e)) InputBox(p, e)->SetText(job.Text(e));
    };
    auto geometry = [&] {
        if (!job.Has(job::SurfaceGeometry)) return;
        p.cboSurfaceGeometries->SetListIndex(position(job::SurfaceGeometry));
        LoadPipeSizes();
        if (job.Has(job::PipeSize))
            p.cboPipeSize->SetListIndex(std::clamp(position(job::PipeSize), -1, p.cboPipeSize->ListCount() - 1));
    };

    // The user information page: the report takes its boxes, entered or not.
    ReportInputs report = w.Value(app.SI);
    for (Element e : {job::UserName, job::CompanyName, job::Address, job::CityStateZip, job::PhoneNumber}) {
        const wizard::Field& field = *wizard::FieldOf(e);
        if (job.Has(e)) {
            wizard::SetJobText(report, field, job.Text(e));
            w.SetField(report, field);
        }
        w.ReadField(report, field);
        wizard::ApplyField(report, field, *app.Report);
    }
    text(job::ItemDescription);

    const bool tableFirst = job.Has(job::InsulationThicknessCalculationType) &&
                            position(job::InsulationThicknessCalculationType) == posInsulationThicknessTable;
    if (tableFirst) geometry();
    if (job.Has(job::InsulationThicknessCalculationType))
        p.cboInsulationThicknessCalculationType->SetListIndex(position(job::InsulationThicknessCalculationType));
    for (Element e : {job::ProcessTemp, job::AmbientTemp, job::WindSpeed}) text(e);
    if (!tableFirst) geometry();
    for (Element e : {job::DuctWidth, job::DuctDepth, job::MaxSurfaceTemp, job::HeatFlowLimit}) text(e);

    for (Element e : {job::WetBulbTemperature, job::RelativeHumidity, job::DewPoint})
        if (job.Has(e) && job.Selected[e]) SetOption(HumidityOption(p, e), true);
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

    const int rows = LayerGridRows(static_cast<int>(job.Layers.size()));
    while (grid.Rows() > rows) grid.RemoveItem(lgrFirstLayer);
    while (grid.Rows() < rows) grid.AddItem("", JacketRow(grid.Rows()));
    grid.SetTextMatrix(lgrBaseMetal, lgcType, kBaseMetalType);
    for (size_t i = 0; i < job.Layers.size(); ++i) {
        const job::Layer& layer = job.Layers[i];
        const int r = lgrFirstLayer + static_cast<int>(i);
        const auto insulation =
            FirstOf(*app.Insulations, [&](const CInsulation& entry) { return entry.ID == layer.InsulationId; });
        grid.SetTextMatrix(r, lgcNumber, std::to_string(i + 1));
        grid.SetTextMatrix(r, lgcType, kInsulationType);
        p.mLayerGrid.SetMaterial(r, insulation ? insulation->Name : std::string(),
                                 insulation ? std::optional<int32_t>(insulation->ID) : std::nullopt);
        grid.SetTextMatrix(r, lgcLock, layer.Locked);
        grid.SetTextMatrix(r, lgcThickness, layer.Thickness);
    }
    grid.SetTextMatrix(JacketRow(rows), lgcType, kJacketType);

    // The lists follow the grid; the loading flag keeps their handlers from
    // writing into the grid's current cell.
    const bool loading = mbLoading;
    mbLoading = true;
    try {
        if (job.BaseMetalId) {
            const int32_t id = *job.BaseMetalId;
            if (auto metal = FirstOf(*app.BaseMetals, [id](const CBaseMetal& m) { return m.ID == id; })) {
                p.mLayerGrid.SetMaterial(lgrBaseMetal, metal->Name, id);
                SelectById(*p.cboBaseMetals, *app.BaseMetals, id);
            }
        }
        if (job.JacketId) {
            const int32_t id = *job.JacketId;
            if (auto jacket = FirstOf(*app.JacketMaterials, [id](const CJacketMaterial& j) { return j.ID == id; })) {
                p.mLayerGrid.SetMaterial(JacketRow(rows), JacketText(*jacket), id);
                SelectById(*p.cboJacketMaterials, *app.JacketMaterials, id);
            }
        }
    } catch (...) {
        mbLoading = loading;
        throw;
    }
    mbLoading = loading;

    // Once start-up has made the drop-down buttons, every data row has one.
    if (p.picDropDown.Exists(lgrBaseMetal)) {
        for (int i = p.picDropDown.UBound(); i >= rows; --i)
            if (p.picDropDown.Exists(i)) p.picDropDown.Unload(i);
        for (int i = lgrBaseMetal; i < rows; ++i)
            if (!p.picDropDown.Exists(i)) p.mLayerGrid.LoadDropDownButton(i);
        p.mLayerGrid.ShowDropDowns();
    }
}

// In the job file's order, each field as the user would enter it, so that
// its handlers run; then the report takes what the job gave.
void frmMain::ApplyReportInputs(const job::Job& job) {
    CApplication& app = *mcApplication();
    ReportWizard& w = *mReportWizard;
    ReportInputs value = w.Value(app.SI);
    for (int e = job::JobName; e < job::kElementCount; ++e) {
        const Element element = static_cast<Element>(e);
        const wizard::Field* field = wizard::FieldOf(element);
        if (!field || !job.Has(element)) continue;
        // The project date is the day the job is opened.
        wizard::SetJobText(value, *field, element == job::Date ? Today() : job.Text(element));
        w.SetField(value, *field);
        wizard::ApplyField(value, *field, *app.Report);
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
    report.GetFEA(platform::MsgBox);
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

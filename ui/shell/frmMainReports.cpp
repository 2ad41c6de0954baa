// The reports of the calculation pages: the short report of File > Export
// Report and File > Print Report, and the insulation thickness table that
// Calculate starts.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "app/CApplication.h"
#include "calc/GoalRow.h"
#include "calc/InputChecks.h"
#include "calc/ResultsPage.h"
#include "calc/ResultsSummary.h"
#include "model/NumberText.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/Services.h"
#include "platform/TextBox.h"
#include "report/CReport.h"
#include "report/ReportFile.h"
#include "report/ReportText.h"
#include "report/ShortReport.h"
#include "report/ThicknessTable.h"
#include "report/frmViewReport.h"
#include "report/wizard/ReportWizard.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/frmMain.h"

namespace lagwell {

namespace {

constexpr const char* kPrintFailure = "An error has occured while printing report.";
constexpr const char* kSaveFailure = "A problem occured while saving report.";
// Milliseconds between two moves of the thickness table's progress bar.
constexpr qint64 kProgressInterval = 15;

// The thickness table's progress: shown without modality, one step per size.
class TableProgress : public QDialog {
public:
    explicit TableProgress(QWidget* parent) : QDialog(parent) {
        setObjectName("frmProgress");
        setWindowTitle("Report Progress");
        setModal(false);
        auto* layout = new QVBoxLayout(this);
        // The dialog is the Qt parent of the label and the bar, so both are deleted with it and
        // the two pointers are good only while it lives.
        Label1 = new QLabel("Creating Table ...", this);
        Label1->setObjectName("Label1");
        ProgressBar1 = new QProgressBar(this);
        ProgressBar1->setObjectName("ProgressBar1");
        layout->addWidget(Label1);
        layout->addWidget(ProgressBar1);
        resize(320, 90);
    }
    QLabel* Label1;
    QProgressBar* ProgressBar1;
};

// Disables what must not run while the table is built, and puts every
// state back however the run ends.
class TableRunGuard {
public:
    // Each state is recorded before the disabling, so a control that was already disabled stays so
    // afterwards. The pointers must not be null. A control listed twice would end up disabled,
    // because its second entry records false and is restored last.
    explicit TableRunGuard(std::vector<QWidget*> widgets, std::vector<QAction*> actions) {
        for (QWidget* w : widgets) {
            mWidgets.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
        for (QAction* a : actions) {
            mActions.emplace_back(a, a->isEnabled());
            a->setEnabled(false);
        }
    }
    ~TableRunGuard() {
        for (auto& [w, enabled] : mWidgets)
            if (w) w->setEnabled(enabled);
        for (auto& [a, enabled] : mActions)
            if (a) a->setEnabled(enabled);
    }
    // A copy would put the states back a second time, perhaps after they had been changed on
    // purpose.
    TableRunGuard(const TableRunGuard&) = delete;
    TableRunGuard& operator=(const TableRunGuard&) = delete;

private:
    // Events are handled while the guard is held, so a widget or action can be deleted meanwhile.
    // QPointer then turns null and the destructor skips it.
    std::vector<std::pair<QPointer<QWidget>, bool>> mWidgets;
    std::vector<std::pair<QPointer<QAction>, bool>> mActions;
};

// Copies the five layer rows of the results page for both kinds of report. A missing label counts
// as hidden with empty text, while a hidden label still hands over its caption, so the reader of
// the values has to look at the visible flag.
template <class Array>
void ReadLayers(const ResultsPage& page, Array& visible, std::array<std::string, 5>& layer,
                std::array<std::string, 5>& thickness) {
    for (int16_t i = 0; i < 5; ++i) {
        const platform::Label* name = page.lblInsulationLayer[i];
        visible[static_cast<size_t>(i)] = name && name->Visible();
        layer[static_cast<size_t>(i)] = name ? name->Caption() : std::string();
        const platform::Label* value = page.lblInsulationThickness[i];
        thickness[static_cast<size_t>(i)] = value ? value->Caption() : std::string();
    }
}

std::string CaptionOf(const platform::Label* label) { return label ? label->Caption() : std::string(); }

// The job's name with ".rtf" ("NewReport.rtf" without a job), in the folder
// of the last exported report, else the job's folder, else the program's.
std::string ExportReportProposal(const std::string& jobPath, const std::string& lastReport,
                                 const std::string& programFolder) {
    namespace fs = std::filesystem;
    const fs::path job(jobPath);
    // Only the last extension is dropped: job "/jobs/Tank.v2.dat" with last report "/out/Old.rtf"
    // gives "/out/Tank.v2.rtf".
    const std::string name = jobPath.empty() ? "NewReport.rtf" : job.stem().string() + ".rtf";
    fs::path folder(programFolder);
    if (!lastReport.empty()) {
        folder = fs::path(lastReport).parent_path();
    } else if (!jobPath.empty()) {
        folder = job.parent_path();
    }
    // A last report or job path without a folder part leaves the folder empty, and the bare name
    // is proposed.
    return folder.empty() ? name : (folder / name).string();
}

}  // namespace

// Collects the texts the results page shows at this moment, so the calculation has to run first,
// as both callers see to. They go on to save or print the content of rchReport only when this
// returns true.
bool frmMain::BuildShortReport() {
    const CReport& report = *mcApplication()->Report;
    const ResultsPage& r = *mResultsPage;
    ShortReportValues v;
    v.CompanyName = report.msCompanyName;
    v.Address = report.msAddress;
    v.CityStateZip = report.msCityStateZip;
    v.PhoneNumber = report.msPhoneNumber;
    v.ItemDescription = CaptionOf(r.lblDescription);
    v.CalculationType = r.fraReport->Caption();
    v.SystemUnits = CaptionOf(r.lblSystemUnits);
    v.Geometry = CaptionOf(r.lblGeometry);
    v.BareSurfaceEmittance = CaptionOf(r.lblBareSurfaceEmittance);
    v.GeometryPosition = mInputPage->cboSurfaceGeometries->ListIndex();
    v.CalculationTypePosition = mInputPage->cboInsulationThicknessCalculationType->ListIndex();
    // Category 2 with menu item 1 gives 21. The code is unique only while menu items stay below
    // 10.
    v.PageCode = static_cast<int16_t>(mlCurrentCategory * 10 + mlCurrentMenuItem);
    v.PipeSizeVisible = r.lblPipeSize[1] && r.lblPipeSize[1]->Visible();
    v.PipeSize = CaptionOf(r.lblPipeSize[1]);
    v.ProcessTemp = CaptionOf(r.lblProcessTemp[2]);
    v.AmbientTemp = CaptionOf(r.lblAmbientTemp[2]);
    v.WindSpeed = CaptionOf(r.lblWindSpeed[2]);
    v.RelativeHumidity = CaptionOf(r.lblRelativeHumidity[2]);
    v.DewPoint = CaptionOf(r.lblDewPoint[2]);
    v.CondensationControlThickness = CaptionOf(r.lblCondensationControlThickness);
    v.FuelName = CaptionOf(r.lblFuelName);
    v.HeatContent = CaptionOf(r.lblReportHeatContent);
    v.FuelCost = CaptionOf(r.lblReportFuelCost);
    v.Efficiency = CaptionOf(r.lblReportEfficiency);
    v.HoursPerYear = CaptionOf(r.lblHoursPerYear[3]);
    v.OuterJacketMaterial = CaptionOf(r.lblOuterJacketMaterial);
    v.OuterSurfaceEmittance = CaptionOf(r.lblOuterSurfaceEmittance);
    ReadLayers(r, v.LayerVisible, v.Layer, v.LayerThickness);
    const platform::Grid& grid = *r.flxResults;
    // The grid is copied as text, headings included if it has them, so that v.Grid[i][j] is the
    // cell in row i and column j.
    for (int i = 0; i < grid.Rows(); ++i) {
        std::vector<std::string> row;
        for (int j = 0; j < grid.Cols(); ++j) row.push_back(grid.TextMatrix(i, j));
        v.Grid.push_back(std::move(row));
    }
    // The namespace is needed here: inside the class the plain name would find this method instead
    // of the free function.
    return lagwell::BuildShortReport(rchReport->Content(), msProgramFolder + "/ShortReportTemplate.rtf", v,
                                     platform::MsgBox);
}

// A calculation that could not run leaves its own message; the report of an
// earlier one is not exported in its place.
void frmMain::mnuFileExportReport_Click() {
    if (!mResultsPage->mCalculation.RunCalculation()) return;
    if (!BuildShortReport()) return;
    CommonDialog1.DialogTitle = "Save As";
    CommonDialog1.Filter = "Lagwell Report (*.rtf) | *.rtf";
    CommonDialog1.DefaultExt = ".rtf";
    CommonDialog1.InitDir = msProgramFolder;
    // FileName carries the proposal into the dialog and the chosen path out of it, so it must be
    // set before ShowSave.
    CommonDialog1.FileName = ExportReportProposal(mcApplication()->JobPath, msLastReportPath, msProgramFolder);
    if (!CommonDialog1.ShowSave()) return;
    // An empty text from SaveReportFile means success; otherwise it is the reason shown below the
    // general message.
    if (const std::string failure = SaveReportFile(rchReport->Content(), CommonDialog1.FileName); !failure.empty()) {
        platform::MsgBox(std::string(kSaveFailure) + "\n" + failure);
        return;
    }
    // Reached only after a successful save, so a cancelled or failed export does not change the
    // folder proposed next time.
    msLastReportPath = CommonDialog1.FileName;
}

void frmMain::mnuFilePrintReport_Click() {
    if (!mResultsPage->mCalculation.RunCalculation()) return;
    if (!BuildShortReport()) return;
    try {
        // The selection is stretched over the whole text first, since SelPrint works on the
        // selection.
        rchReport->SetSelStart(0);
        rchReport->SetSelLength(static_cast<int32_t>(rchReport->Text().size()));
        rchReport->SelPrint();
    } catch (const std::exception& e) {
        platform::MsgBox(FailureMessage(std::string(kPrintFailure) + "  ", e));
    }
}

// Calculates one cell for each pipe size and table temperature, fills the table template with the
// results, saves it and opens it in the viewer. Failures thrown inside the try block end in one
// message after the page's own calculation has been restored where needed.
void frmMain::CreateThicknessTable() {
    // The loop below handles events, so a second request can arrive during a run; it is dropped
    // here.
    if (mbThicknessTableRunning) return;
    mbThicknessTableRunning = true;
    // Clears the flag on each return and on an exception. It is declared before the guard and
    // therefore destroyed after it, so the controls are enabled again before a new run is
    // accepted.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{mbThicknessTableRunning};

    CApplication& app = *mcApplication();
    InsulationThicknessPage& input = *mInputPage;
    ResultsPage& results = *mResultsPage;
    CalculationDriver& calculation = results.mCalculation;
    platform::ComboBox& sizes = *input.cboPipeSize;

    // The library pages are locked along with the button, so that they cannot be edited through
    // the window while events are handled between sizes. Page numbers without a frame are skipped,
    // as at() would throw for them.
    std::vector<QWidget*> locked{cmdShowReport};
    for (int16_t p = FirstLibraryGridPage; p <= LastLibraryPage; ++p)
        if (fraData.count(p)) locked.push_back(fraData.at(p));
    TableRunGuard guard(locked, {mnuFileCalculate, mnuFileExportReport, mnuFilePrintReport});
    // The dialog deletes itself once closed, and the user may close it early. The table is then
    // still built to the end, only without a bar, which is why each later use tests this pointer.
    QPointer<TableProgress> progress;
    // Once a copy has been calculated, the calculator and the results page
    // end with the page's own calculation, however the table ends.
    bool copiesCalculated = false;
    // Reads the input page when called, not when the table was started, so the results match what
    // the page holds by then.
    const auto calculatePage = [&] { calculation.RunQuietly(input.Value()); };
    try {
        // Read once, so that the temperatures calculated and the unit flag given to the template
        // agree even if the setting changes during the run.
        const bool si = app.SI;
        const auto temperatures = ThicknessTableTemperatures(si);
        const int n = sizes.ListCount();
        // Without a first entry, copyAt(0, 0) below would read past the end of sizeTexts.
        if (n <= 0) throw std::runtime_error("The size list is empty.");
        std::vector<std::string> sizeTexts;
        for (int i = 0; i < n; ++i) sizeTexts.push_back(sizes.List(i));

        // Every calculation runs on a copy of the page's value with one size
        // and temperature; the page itself keeps what the user entered.
        const InsulationPageValue page = input.Value();
        const int16_t pageCode = calculation.PageCode();
        // Size i replaces the page's pipe size and temperature j its process temperature; the rest
        // stays as entered. The item data comes from the live list but the text from sizeTexts, so
        // the list must not change during the run.
        const auto copyAt = [&](int i, int j) {
            InsulationPageValue copy = page;
            copy.PipeSize = ListChoice{i, sizes.ItemData(i), sizeTexts[static_cast<size_t>(i)]};
            copy.ProcessTemp = FormatNumber(temperatures[static_cast<size_t>(j)], "0");
            return copy;
        };

        // One check of the page before the quiet runs, with their first inputs.
        if (const std::string fault = ValidateInputs(copyAt(0, 0), pageCode, app); !fault.empty()) {
            platform::MsgBox(fault);
            // No copy has been calculated yet, so the results page needs no restoring.
            return;
        }

        std::vector<ThicknessTableRow> cells(static_cast<size_t>(n));
        progress = new TableProgress(this);
        progress->setAttribute(Qt::WA_DeleteOnClose);
        progress->ProgressBar1->setMaximum(n);
        progress->ProgressBar1->setValue(0);
        progress->show();
        // Set before the first calculation, so that a failure in the middle of the loop also
        // brings back the page's own results.
        copiesCalculated = true;
        // The bar moves at most at the screen's pace: painting it costs more
        // than a size's calculations, and faster than that nobody sees it.
        QElapsedTimer shown;
        shown.start();
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < kTableTemperatures; ++j) {
                // Events handled after the previous size may have altered the list. This is
                // checked before copyAt reads from it, and a mismatch ends the run through the
                // handler below.
                if (sizes.ListCount() != n || sizes.List(i) != sizeTexts[static_cast<size_t>(i)])
                    throw std::runtime_error("The size list changed while the table was built.");
                cells[static_cast<size_t>(i)][static_cast<size_t>(j)] = GoalRowLabel(app, copyAt(i, j), pageCode);
            }
            // With 14 ms since the last move the bar waits, and the next move jumps straight to
            // the current count. The last size is let through regardless of time, so the bar ends
            // full.
            if (progress && (i + 1 == n || shown.elapsed() >= kProgressInterval)) {
                progress->ProgressBar1->setValue(i + 1);
                shown.restart();
            }
            // Lets the window repaint and react once per size. This is also what makes the lock,
            // the running flag and the list check necessary.
            QApplication::processEvents();
        }
        if (progress) progress->close();

        // The conditions and layers the table names are those of its last
        // calculation, as the results page shows them; then the results page
        // shows the page's own calculation again.
        calculation.RunQuietly(copyAt(n - 1, kTableTemperatures - 1));
        const CReport& report = *app.Report;
        ThicknessTableValues v;
        v.CompanyName = report.msCompanyName;
        v.Address = report.msAddress;
        v.CityStateZip = report.msCityStateZip;
        v.PhoneNumber = report.msPhoneNumber;
        // These labels have to be read before calculatePage() runs, because that call replaces the
        // last copy's results with the page's own.
        v.ItemDescription = CaptionOf(results.lblDescription);
        v.CalculationType = input.cboInsulationThicknessCalculationType->Text();
        v.Geometry = CaptionOf(results.lblGeometry);
        v.BareSurfaceEmittance = CaptionOf(results.lblBareSurfaceEmittance);
        v.AmbientTemp = CaptionOf(results.lblAmbientTemp[2]);
        v.WindSpeed = CaptionOf(results.lblWindSpeed[2]);
        v.RelativeHumidity = CaptionOf(results.lblRelativeHumidity[2]);
        v.DewPoint = CaptionOf(results.lblDewPoint[2]);
        v.OuterJacketMaterial = CaptionOf(results.lblOuterJacketMaterial);
        v.OuterSurfaceEmittance = CaptionOf(results.lblOuterSurfaceEmittance);
        v.MaxSurfaceTemp = input.txtMaxSurfaceTemp->Text();
        v.MaxSurfaceTempUnit = CaptionOf(input.lblMaxSurfaceTemp[1]);
        ReadLayers(results, v.LayerVisible, v.Layer, v.LayerThickness);
        v.SI = si;
        v.Sizes = sizeTexts;
        v.Cells = std::move(cells);
        // Cleared before the call, so that a later failure, such as a template that cannot be
        // filled, does not calculate the page a second time.
        copiesCalculated = false;
        calculatePage();
        // This uses the same rchReport as the short report. The values were gathered in v
        // beforehand, so restoring the results page does not affect them.
        FillThicknessTable(rchReport->Content(), msProgramFolder + "/TableTemplate.rtf", v);
        const std::string path = msProgramFolder + "/NewTable.rtf";
        // The viewer loads the table from this file, so it is not opened when saving fails.
        if (const std::string failure = SaveReportFile(rchReport->Content(), path); !failure.empty()) {
            platform::MsgBox(failure);
            return;
        }

        // The callback puts the path it is given into the report wizard's path field.
        frmViewReport viewer(
            msProgramFolder, [this](const std::string& saved) { mReportWizard->txtPath->SetText(saved); }, this);
        viewer.LoadReport(path);
        // The guard and the running flag are still in force here, so the locked controls come back
        // only after the viewer has returned.
        ShowModal(viewer);
    } catch (const std::exception& e) {
        // The progress box is closed and the page's results are restored before the message, so
        // the user does not read it over a stale bar or a copy's figures.
        if (progress) progress->close();
        if (copiesCalculated) calculatePage();
        platform::MsgBox(FailureMessage(kThicknessTableFailure, e));
    }
}

}  // namespace lagwell

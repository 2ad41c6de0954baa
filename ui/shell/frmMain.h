#pragma once
// The main window: the four categories with their menu items and pages, the
// library lists, the menus, start-up and shut-down. It owns the pages; each
// page owns its controls, and the window reaches them through the page.

#include <QColor>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "job/JobFile.h"
#include "platform/CommonDialog.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/RichTextBox.h"

class QAction;
class QDialog;
class QMenu;
class QStatusBar;

namespace lagwell {

namespace platform {
class ComboBox;
}

class CApplication;
class InsulationThicknessPage;
class ResultsPage;
class ReportWizard;
class UserInformationPage;
class InsulationMaterialPage;
class FuelTypesPage;
class JacketMaterialsPage;
class BaseMetalsPage;
class LibraryEditor;
class UnitSwitch;

// The numbers of the page frames fraData(n) of the main panel; the report
// wizard's are its WizardPageNumber.
enum MainPageNumber : int16_t {
    InputPageNumber = 0,
    UserInformationPageNumber = 30,
    InsulationMaterialPageNumber = 31,
    FuelTypesPageNumber = 32,
    JacketMaterialsPageNumber = 33,
    BaseMetalsPageNumber = 34,
    ResultsPageNumber = 500,
    FirstLibraryPage = UserInformationPageNumber,
    FirstLibraryGridPage = InsulationMaterialPageNumber,
    LastLibraryPage = BaseMetalsPageNumber,
};

// What the window takes from outside; tests give their own.
struct ShellEnvironment {
    // The folder of the files beside the program; the executable's folder
    // when empty.
    std::string ProgramFolder;
    // Shows a window modally; QDialog::exec when empty.
    std::function<void(QDialog&)> ShowModal;
};

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kCategories = 4;

    explicit frmMain(ShellEnvironment environment = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    // Brings the program into its working state; runs once, before the window
    // is first shown.
    void Load();

    const std::string& ProgramFolder() const { return msProgramFolder; }

    // The one application object, created on first use.
    const std::shared_ptr<CApplication>& mcApplication();

    int16_t mlCurrentCategory = -1;
    int16_t mlCurrentMenuItem = 0;
    int16_t mlCurrentSelection = 0;
    // Set by the library editor around its refills of the lists.
    bool mbLoading = false;

    void UpdateCategory(int16_t Index);
    void UpdateMenu(int16_t Index);
    // Shows one page by number; the calculation shows the results page (500).
    void ShowPage(int16_t page);
    void LoadDropdowns();
    void LoadPipeSizes();
    void ResizeControls();

    void ShowModal(QDialog& dialog);

    // The entries a library list showed at its last fill, by item, and
    // whether a delete took its choice away.
    struct ListedEntries {
        std::vector<std::weak_ptr<const void>> Items;
        bool Withdrawn = false;
    };

    // Left panel: category buttons and menu panels.
    platform::PictureBox* picLeft = nullptr;
    platform::ControlArray<platform::ImageBox> imgCategoryButtons{"imgCategoryButtons"};
    platform::ControlArray<platform::Frame> fraMenu{"fraMenu"};
    platform::ControlArray<platform::ImageBox> imgMenu0{"imgMenu0"};
    platform::ControlArray<platform::ImageBox> imgMenu1{"imgMenu1"};
    platform::ControlArray<platform::ImageBox> imgMenu2{"imgMenu2"};
    platform::ControlArray<platform::ImageBox> imgMenu3{"imgMenu3"};

    // Header and main panel.
    platform::ImageBox* Image1 = nullptr;
    platform::Label* lblHeader = nullptr;
    platform::PictureBox* picMain = nullptr;
    platform::ImageBox* imgBackground = nullptr;
    // The page frames by page number: 0, 11 to 18, 30 to 34, 500.
    std::map<int16_t, QWidget*> fraData;

    // The two buttons of the calculation pages.
    platform::Button* cmdShowReport = nullptr;
    platform::ControlArray<platform::Button> cmdBack{"cmdBack"};

    QStatusBar* StatusBar1 = nullptr;
    platform::RichTextBox* rchReport = nullptr;
    platform::RichTextBox* rchFullReport = nullptr;
    platform::CommonDialog CommonDialog1;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSpace = nullptr;
    QAction* mnuFileCalculate = nullptr;
    QAction* mnuFileExportReport = nullptr;
    QAction* mnuFilePrintReport = nullptr;
    QAction* mnuFileSpace2 = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditSaveAsDefault = nullptr;
    QAction* mnuEditLoadDefaults = nullptr;
    QMenu* mnuUnits = nullptr;
    QAction* mnuUnitsEnglish = nullptr;
    QAction* mnuUnitsSI = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpDisclaimer = nullptr;
    QAction* mnuHelpSpace1 = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // The pages.
    InsulationThicknessPage* mInputPage = nullptr;
    ResultsPage* mResultsPage = nullptr;
    // Not a widget: its pages are picMain's children, the wizard itself is ours.
    std::unique_ptr<ReportWizard> mReportWizard;
    UserInformationPage* mUserInformationPage = nullptr;
    InsulationMaterialPage* mInsulationMaterialPage = nullptr;
    FuelTypesPage* mFuelTypesPage = nullptr;
    JacketMaterialsPage* mJacketMaterialsPage = nullptr;
    BaseMetalsPage* mBaseMetalsPage = nullptr;

    // Menu and Help handlers.
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileCalculate_Click();
    void mnuFileExportReport_Click();
    void mnuFilePrintReport_Click();
    // The calculation pages' reports (frmMainReports.cpp): the short report
    // into rchReport, false after its failure message; the thickness table.
    bool BuildShortReport();
    void CreateThicknessTable();
    void mnuFileExit_Click();
    void mnuHelpDisclaimer_Click();
    void mnuHelpAbout_Click();
    void mnuEditSaveAsDefault_Click();
    void mnuEditLoadDefaults_Click();
    void mnuUnitsEnglish_Click() { UnitsChange("English"); }
    void mnuUnitsSI_Click() { UnitsChange("SI"); }

    // "SI" selects SI units, any other text English; the job file reader
    // sets the flag first and calls it to match, which converts nothing.
    void UnitsChange(const std::string& UnitSystem = "");

    // Job files: write the window's job to, or read it from, the file that
    // CApplication::JobPath names. Both report their own failures; a file
    // that cannot be read whole changes nothing, a job that names an entry
    // the library no longer holds is not saved. Each returns whether it
    // succeeded.
    bool SaveJob();
    bool OpenJob();
    // Whether the job differs from the one last opened or saved (the page
    // shown is no part of it).
    bool HasUnsavedChanges();
    // Asks whether to save unsaved changes first: false when the user
    // cancels or the save fails, so the caller goes no further.
    bool SaveChangesFirst();
    // Reads the default job beside the program; the page shown and the
    // current job's path stay.
    void LoadDefaultJob();
    std::string DefaultJobPath() const { return msProgramFolder + "/Default.lgw"; }

    // Navigation handlers.
    void imgCategoryButtons_Click(int16_t Index);
    void imgMenu0_Click(int16_t Index) { UpdateMenu(Index); }
    void imgMenu1_Click(int16_t Index) { UpdateMenu(Index); }
    void imgMenu2_Click(int16_t Index) { UpdateMenu(Index); }
    void imgMenu3_Click(int16_t Index) { UpdateMenu(Index); }
    void imgCategoryButtons_MouseMove(int16_t Index);
    void imgMenu0_MouseMove(int16_t Index) { MenuHover(0, Index); }
    void imgMenu2_MouseMove(int16_t Index) { MenuHover(2, Index); }
    void imgMenu3_MouseMove(int16_t Index) { MenuHover(3, Index); }
    void Form_MouseMove();
    void fraMenu_MouseMove(int16_t Index);
    void picLeft_MouseMove();
    void picMain_MouseMove();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CategoryDesign {
        int16_t MenuCount;
        QColor PanelColor;
        QColor HeaderColor;
    };
    static const std::array<CategoryDesign, kCategories> kCategoryDesign;

    void CreateMenus();
    void CreatePanels();
    void CreatePages();
    void PlaceHeader();

    void Form_Load();
    // The job the window shows; throws PlatformError when it has none to save.
    // A layer grid row whose entry the library does not hold is left out and,
    // for the first such row, layerFault names it.
    job::Job JobOfWindow(std::string* layerFault = nullptr);
    // File > Save's dialog and save; false on Cancel or a failed save.
    bool SaveJobWithDialog();
    // The window's job as it compares with the saved one; none when the
    // window has none to save.
    std::optional<job::Job> ComparableJob();
    // The job shown is the one of JobPath's file: the title says so.
    void MarkJobSaved();
    // Every field of the job pages marks the title when it changes.
    void WatchJobFields();
    void NoteJobChange();
    void UpdateTitle();
    job::JobLimits JobLimitsOfWindow();
    void ApplyJob(const job::Job& job);
    void ApplyLayers(const job::Job& job);
    void ApplyReportInputs(const job::Job& job);
    // Estimates the installed costs of a job that asks for them.
    void EstimateInstalledCosts();
    void Form_Unload();
    void FormatLibraryGrids();
    void FillLibraryGrids();
    void LabelLayerGrid();
    void CheckStartupSettings();

    platform::ControlArray<platform::ImageBox>& MenuImages(int16_t category);
    std::string PicturePath(const std::string& file) const;
    // A missing or unreadable picture leaves the control without one.
    void LoadPicture(platform::ImageBox& image, const std::string& file) const;
    void MenuHover(int16_t category, int16_t Index);
    void ApplyPageCode();
    void ShowPageOfCode();
    void SetHeader(const QColor& color, const std::string& text);
    void SetCalculationCommands(bool visible);
    void EnableCalculationCommands();

    ShellEnvironment mEnvironment;
    std::string msProgramFolder;
    std::shared_ptr<CApplication> mApplication;
    std::unique_ptr<UnitSwitch> mUnitSwitch;
    std::unique_ptr<LibraryEditor> mLibraryEditor;
    std::map<const platform::ComboBox*, ListedEntries> mListedEntries;
    bool mbLoaded = false;
    bool mbThicknessTableRunning = false;
    std::optional<job::Job> mSavedJob;
    bool mbJobChangePending = false;
    // Where File > Export Report last saved, for the next proposal.
    std::string msLastReportPath;
};

}  // namespace lagwell

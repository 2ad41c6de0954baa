/*
 * Builds the main window and ties its pages, menus and dialogs to one application object. The
 * constructor makes menus, panels and pages in that order, since later steps use controls of
 * earlier ones; Load then reads the library, fills the lists and grids and runs the start-up
 * dialogs. Pages and helpers get their access to the window as functions in context structures,
 * which call back when needed. Closing first offers to save changes and then writes the library
 * back.
 */
#include "ui/shell/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>

#include <exception>

#include "app/CApplication.h"
#include "calc/ResultsPage.h"
#include "model/LayerRows.h"
#include "platform/ComboBox.h"
#include "platform/Services.h"
#include "report/CReport.h"
#include "report/frmViewReport.h"
#include "report/wizard/ReportWizard.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/input/LayerGrid.h"
#include "ui/input/UnitSwitch.h"
#include "ui/library/BaseMetalsPage.h"
#include "ui/library/FuelTypesPage.h"
#include "ui/library/InsulationMaterialPage.h"
#include "ui/library/JacketMaterialsPage.h"
#include "ui/library/LibraryEditor.h"
#include "ui/library/UserInformationPage.h"
#include "ui/shell/Placement.h"
#include "ui/shell/Settings.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmContextHelp.h"
#include "ui/shell/frmDisclaimer.h"

namespace lagwell {

using shell::Place;

namespace {

// The window's own surface, outside the panels: its mouse moves put the
// navigation pictures back.
class FormSurface : public QWidget {
public:
    explicit FormSurface(QWidget* parent) : QWidget(parent) {
        setObjectName("frmMainSurface");
        // Without mouse tracking Qt sends move events only while a button is held, and plain
        // hovering would go unnoticed.
        setMouseTracking(true);
    }
    std::function<void()> OnMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QWidget::mouseMoveEvent(event);
        platform::RunUserHandler(OnMouseMove);
    }
};

// The menu owns the returned action. An "&" in the caption marks the access key, and the object
// name lets the action be found by name.
QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

}  // namespace

// One row for each category, 0 to 3. The leading number is the count of menu pictures that
// CreatePanels loads: raising the last one from 5 to 6 would make it ask for "35off.gif" as well.
const std::array<frmMain::CategoryDesign, frmMain::kCategories> frmMain::kCategoryDesign = {{
    {3, QColor(220, 197, 145), QColor(128, 0, 0)},
    {2, QColor(189, 205, 230), QColor(0, 128, 0)},
    {2, QColor(137, 166, 120), QColor(0, 0, 128)},
    {5, QColor(90, 90, 90), QColor(0, 128, 128)},
}};

frmMain::frmMain(ShellEnvironment environment, QWidget* parent)
    : QMainWindow(parent), mEnvironment(std::move(environment)) {
    // The parameter has been moved from, so only the member may be read here. An empty folder
    // means the one the program runs from. Trailing slashes are then cut, so "/opt/lagwell//"
    // becomes "/opt/lagwell", while a bare "/" is kept; the paths built later add their own slash.
    msProgramFolder = mEnvironment.ProgramFolder.empty() ? QCoreApplication::applicationDirPath().toStdString()
                                                         : mEnvironment.ProgramFolder;
    while (msProgramFolder.size() > 1 && msProgramFolder.back() == '/') msProgramFolder.pop_back();

    setObjectName("frmMain");
    setWindowTitle("Lagwell");
    setMinimumSize(800, 600);
    resize(800, 600);

    auto* surface = new FormSurface(this);
    surface->OnMouseMove = [this] { Form_MouseMove(); };
    // CreatePanels takes its parent from centralWidget(), so the surface must be in place before
    // it runs.
    setCentralWidget(surface);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    setStatusBar(StatusBar1);

    // The order is fixed: CreatePages puts its pages into picMain, wires cmdShowReport and hands
    // the two unit actions to UnitSwitch, so menus and panels must exist by then.
    CreateMenus();
    CreatePanels();
    CreatePages();

    // Two hidden text boxes that serve as buffers for the report wizard. The wizard's context
    // reaches them through functions that read these pointers at the call, which is why they can
    // be made after CreatePages.
    rchReport = new platform::RichTextBox("rchReport", surface);
    rchReport->hide();
    rchFullReport = new platform::RichTextBox("rchFullReport", surface);
    rchFullReport->hide();

    ResizeControls();
}

// Defaulted here, where ReportWizard, LibraryEditor and UnitSwitch are complete types, as their
// owning pointers need in order to delete them.
frmMain::~frmMain() = default;

void frmMain::CreateMenus() {
    mnuFile = menuBar()->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuFileOpen = AddItem(mnuFile, "mnuFileOpen", "&Open Job");
    mnuFileSave = AddItem(mnuFile, "mnuFileSave", "&Save Job");
    mnuFileSpace = AddSeparator(mnuFile, "mnuFileSpace");
    mnuFileCalculate = AddItem(mnuFile, "mnuFileCalculate", "&Calculate");
    mnuFileExportReport = AddItem(mnuFile, "mnuFileExportReport", "&Export Report");
    mnuFilePrintReport = AddItem(mnuFile, "mnuFilePrintReport", "&Print Report");
    mnuFileSpace2 = AddSeparator(mnuFile, "mnuFileSpace2");
    mnuFileExit = AddItem(mnuFile, "mnuFileExit", "E&xit");
    // These three start disabled, and nothing else in this function enables them.
    mnuFileCalculate->setEnabled(false);
    mnuFileExportReport->setEnabled(false);
    mnuFilePrintReport->setEnabled(false);

    mnuEdit = menuBar()->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    mnuEditSaveAsDefault = AddItem(mnuEdit, "mnuEditSaveAsDefault", "Save As Default");
    mnuEditLoadDefaults = AddItem(mnuEdit, "mnuEditLoadDefaults", "Load Defaults");

    mnuUnits = menuBar()->addMenu("&Units");
    mnuUnits->setObjectName("mnuUnits");
    mnuUnitsEnglish = AddItem(mnuUnits, "mnuUnitsEnglish", "&English");
    mnuUnitsSI = AddItem(mnuUnits, "mnuUnitsSI", "S&I");
    // The two actions are not put in a QActionGroup, so Qt toggles the mark of each by itself and
    // does not clear the other. Both are passed to UnitSwitch in CreatePages.
    mnuUnitsEnglish->setCheckable(true);
    mnuUnitsSI->setCheckable(true);
    mnuUnitsEnglish->setChecked(true);

    mnuHelp = menuBar()->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelpDisclaimer = AddItem(mnuHelp, "mnuHelpDisclaimer", "Disclaimer");
    mnuHelpSpace1 = AddSeparator(mnuHelp, "mnuHelpSpace1");
    mnuHelpAbout = AddItem(mnuHelp, "mnuHelpAbout", "About");

    // Connects an action to a member function through RunUserHandler. The slot copies the handler
    // pointer, because this lambda and its parameters are gone by the time the user picks an item.
    auto handle = [this](QAction* action, void (frmMain::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { platform::RunUserHandler([this, handler] { (this->*handler)(); }); });
    };
    handle(mnuFileOpen, &frmMain::mnuFileOpen_Click);
    handle(mnuFileSave, &frmMain::mnuFileSave_Click);
    handle(mnuFileCalculate, &frmMain::mnuFileCalculate_Click);
    handle(mnuFileExportReport, &frmMain::mnuFileExportReport_Click);
    handle(mnuFilePrintReport, &frmMain::mnuFilePrintReport_Click);
    handle(mnuFileExit, &frmMain::mnuFileExit_Click);
    handle(mnuEditSaveAsDefault, &frmMain::mnuEditSaveAsDefault_Click);
    handle(mnuEditLoadDefaults, &frmMain::mnuEditLoadDefaults_Click);
    handle(mnuHelpDisclaimer, &frmMain::mnuHelpDisclaimer_Click);
    handle(mnuHelpAbout, &frmMain::mnuHelpAbout_Click);
    handle(mnuUnitsEnglish, &frmMain::mnuUnitsEnglish_Click);
    handle(mnuUnitsSI, &frmMain::mnuUnitsSI_Click);
}

// Left panel (twips): the four category buttons at the top, below them the
// current category's column of menu pictures. The header strip lies over the
// main panel: the category's picture, the header text and the two buttons of
// the calculation pages.
void frmMain::CreatePanels() {
    QWidget* surface = centralWidget();

    picLeft = new platform::PictureBox("picLeft", surface);
    Place(picLeft, 60, 600, 2820, 7200);
    picLeft->OnMouseMove = [this] { picLeft_MouseMove(); };

    constexpr int32_t kButtonLeft = 60;
    constexpr int32_t kButtonWidth = 2700;
    constexpr int32_t kCategoryHeight = 480;
    constexpr int32_t kCategoryStep = 525;
    constexpr int32_t kFirstItemHeight = 1080;
    constexpr int32_t kItemHeight = 720;
    constexpr int32_t kItemGap = 45;
    // With four categories this is 60 + 4 * 525 + 60 = 2220, just below the last category button.
    constexpr int32_t kMenuTop = 60 + kCategories * kCategoryStep + 60;

    for (int16_t c = 0; c < kCategories; ++c) {
        platform::ImageBox* button = imgCategoryButtons.Load(c, picLeft);
        Place(button, kButtonLeft, 60 + c * kCategoryStep, kButtonWidth, kCategoryHeight);
        button->setCursor(Qt::PointingHandCursor);
        // The category is captured by value; a reference to the loop variable would dangle once
        // the loop ends.
        button->OnClick = [this, c] { imgCategoryButtons_Click(c); };
        button->OnMouseMove = [this, c] { imgCategoryButtons_MouseMove(c); };
        // Names the category's resting picture: category 0 loads "0off.gif".
        LoadPicture(*button, std::to_string(c).append("off.gif"));

        platform::Frame* panel = fraMenu.Load(c, picLeft);
        panel->setFlat(true);
        panel->OnMouseMove = [this, c] { fraMenu_MouseMove(c); };
        int32_t top = 60;
        const int16_t count = kCategoryDesign[c].MenuCount;
        for (int16_t i = 0; i < count; ++i) {
            platform::ImageBox* item = MenuImages(c).Load(i, panel);
            // The first picture is taller than the rest, so the tops run 60, 1185, 1950 and on in
            // steps of 765.
            const int32_t height = i == 0 ? kFirstItemHeight : kItemHeight;
            Place(item, kButtonLeft, top, kButtonWidth, height);
            item->setCursor(Qt::PointingHandCursor);
            // Each category has its own click handler, so the shared lambda picks it by the
            // captured category; the default branch serves category 3.
            item->OnClick = [this, c, i] {
                switch (c) {
                case 0:
                    imgMenu0_Click(i);
                    break;
                case 1:
                    imgMenu1_Click(i);
                    break;
                case 2:
                    imgMenu2_Click(i);
                    break;
                default:
                    imgMenu3_Click(i);
                    break;
                }
            };
            // The items of category 1 have no hover pictures.
            if (c == 0) item->OnMouseMove = [this, i] { imgMenu0_MouseMove(i); };
            if (c == 2) item->OnMouseMove = [this, i] { imgMenu2_MouseMove(i); };
            if (c == 3) item->OnMouseMove = [this, i] { imgMenu3_MouseMove(i); };
            // The file name is category, then item, then "off.gif": item 2 of category 0 loads
            // "02off.gif".
            LoadPicture(*item, std::to_string(c).append(std::to_string(i)).append("off.gif"));
            top += height + kItemGap;
        }
        // The four panels share this place, so they all start hidden and only one should be shown
        // at a time. With five items top ends at 4245, which makes the panel 4260 high and ends it
        // at 6480, inside picLeft's 7200.
        Place(panel, 0, kMenuTop, 2820, top + 15);
        panel->hide();
    }

    picMain = new platform::PictureBox("picMain", surface);
    Place(picMain, 2940, 600, 8925, 7200);
    picMain->OnMouseMove = [this] { picMain_MouseMove(); };
    // Made before the pages, which are also children of picMain: Qt stacks later siblings higher,
    // so the background stays behind them.
    imgBackground = new platform::ImageBox("imgBackground", picMain);
    imgBackground->SetStretch(true);
    Place(imgBackground, 0, 0, 8925, 7200);

    Image1 = new platform::ImageBox("Image1", surface);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHeader = new platform::Label("lblHeader", surface);
    lblHeader->setWordWrap(false);
    lblHeader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHeader->setIndent(platform::TwipsToPixels(120));
    QFont headerFont = lblHeader->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.15);
    lblHeader->setFont(headerFont);
    lblHeader->SetForeColor(Qt::white);

    // Its click handler is set in CreatePages, because the results page that does the work does
    // not exist yet.
    cmdShowReport = new platform::Button("cmdShowReport", surface);
    cmdShowReport->SetCaption("Calculate");
    cmdShowReport->SetEnabled(false);
    // Index 6 is the only element loaded here, and the calculation context enables the button
    // through the same index.
    platform::Button* back = cmdBack.Load(6, surface);
    back->SetCaption("< Back");
    back->SetEnabled(false);
    back->OnClick = [this] { UpdateMenu(mlCurrentMenuItem); };
    PlaceHeader();
}

void frmMain::CreatePages() {
    mInputPage = new InsulationThicknessPage(picMain);
    mResultsPage = new ResultsPage(picMain);
    mReportWizard = std::make_unique<ReportWizard>(picMain);
    mUserInformationPage = new UserInformationPage(picMain);
    mInsulationMaterialPage = new InsulationMaterialPage(picMain);
    mFuelTypesPage = new FuelTypesPage(picMain);
    mJacketMaterialsPage = new JacketMaterialsPage(picMain);
    mBaseMetalsPage = new BaseMetalsPage(picMain);

    InputPageContext context;
    // The contexts receive a function and not a reference to the application. Each call goes
    // through mcApplication, which creates the object on first use, so it need not exist when a
    // page is attached.
    context.Application = [this]() -> CApplication& { return *mcApplication(); };
    context.LoadPipeSizes = [this] { LoadPipeSizes(); };
    // Needs the results page, so that page has to be made before this context is filled.
    context.ResultsPipeSize = mResultsPage->lblPipeSize[1];
    mInputPage->Attach(std::move(context));
    mInputPage->mLayerGrid.Attach([this]() -> CApplication& { return *mcApplication(); }, mbLoading);
    mReportWizard->mInputHandlers.Attach([this]() -> CApplication& { return *mcApplication(); }, mbLoading);
    WizardContext wizard;
    wizard.Application = [this]() -> CApplication& { return *mcApplication(); };
    wizard.CurrentCategory = [this] { return mlCurrentCategory; };
    wizard.Target = [this]() -> platform::RichText& { return rchReport->Content(); };
    wizard.FullReport = [this]() -> platform::RichText& { return rchFullReport->Content(); };
    // The viewer lives on the stack and is loaded before it is shown. Its callback puts the path
    // it reports into the wizard's path box.
    wizard.ShowReport = [this](const std::string& path) {
        frmViewReport viewer(
            msProgramFolder, [this](const std::string& saved) { mReportWizard->txtPath->SetText(saved); }, this);
        viewer.LoadReport(path);
        ShowModal(viewer);
    };
    wizard.ShowContextHelp = [this](const std::string& text) {
        frmContextHelp help(this);
        help.txtDefinition->SetText(text);
        ShowModal(help);
    };
    wizard.Window = this;
    mReportWizard->mButtons.Attach(std::move(wizard));
    // The boxes are matched by position: name, company, address, city line, phone. Swapping two
    // would compile and mix up the user's details.
    mReportWizard->mInputHandlers.AttachUserInformation(
        {mUserInformationPage->txtUserName, mUserInformationPage->txtCompanyName, mUserInformationPage->txtAddress,
         mUserInformationPage->txtCityStateZip, mUserInformationPage->txtPhoneNumber});
    // The four pages have different types, so the list names their common base explicitly; the
    // compiler could not deduce one.
    for (LibraryGridPage* page : std::initializer_list<LibraryGridPage*>{mInsulationMaterialPage, mFuelTypesPage,
                                                                         mJacketMaterialsPage, mBaseMetalsPage})
        page->Attach([this]() -> CApplication& { return *mcApplication(); });
    LibraryEditorContext editing;
    editing.Application = [this]() -> CApplication& { return *mcApplication(); };
    editing.RefillLists = [this] {
        mbLoading = true;
        LoadDropdowns();
        mbLoading = false;
    };
    editing.ShowModal = [this](QDialog& dialog) { ShowModal(dialog); };
    editing.DialogParent = this;
    // The layer grid's rows refer to entries by ID: a rename follows into them.
    editing.EntryEdited = [this](library::LibraryKind kind, int32_t id) {
        const CApplication& app = *mcApplication();
        LayerGrid& layers = mInputPage->mLayerGrid;
        // Finds the entry by ID, passes its new text to the layer grid and stops at the first
        // match; an ID that is not found changes nothing. The text comes from a function because
        // the kinds show different things.
        const auto rename = [&](const auto& entries, const char* type, const auto& text) {
            for (const auto& entry : entries)
                if (entry->ID == id) return layers.RenameEntry(type, id, text(*entry));
        };
        switch (kind) {
        case library::LibraryKind::Insulation:
            rename(*app.Insulations, kInsulationType, [](const CInsulation& i) { return i.Name; });
            break;
        case library::LibraryKind::BaseMetal:
            rename(*app.BaseMetals, kBaseMetalType, [](const CBaseMetal& m) { return m.Name; });
            break;
        case library::LibraryKind::JacketMaterial:
            // A jacket's text is made from emittance and name, so editing either one changes what
            // its row must show.
            rename(*app.JacketMaterials, kJacketMaterialType,
                   [](const CJacketMaterial& j) { return JacketText(j.Emittance, j.Name); });
            break;
        // The layer grid holds base metal, insulation and jacket rows but no fuel, so there is
        // nothing to rename.
        case library::LibraryKind::Fuel:
            break;
        }
    };
    mLibraryEditor = std::make_unique<LibraryEditor>(*mInsulationMaterialPage, *mFuelTypesPage, *mJacketMaterialsPage,
                                                     *mBaseMetalsPage, std::move(editing));
    // The members are filled by position, so this list must follow the order in which
    // UnitSwitchContext declares them.
    UnitSwitchContext units{
        [this]() -> CApplication& { return *mcApplication(); },
        mInputPage,
        [this](bool si) { mReportWizard->WriteUnitCaptions(*mcApplication(), si); },
        [this](bool si, bool write, bool keptOnly) { mReportWizard->ConvertUnitValues(si, write, keptOnly); },
        [this] { LoadPipeSizes(); },
        mnuUnitsEnglish,
        mnuUnitsSI};
    mUnitSwitch = std::make_unique<UnitSwitch>(std::move(units));
    mResultsPage->mAuditFile.Attach({[this]() -> CApplication& { return *mcApplication(); }, &CommonDialog1,
                                     msProgramFolder, [this] { return mInputPage->Value(); }});
    CalculationContext calculation;
    calculation.Application = [this]() -> CApplication& { return *mcApplication(); };
    calculation.CurrentCategory = [this] { return mlCurrentCategory; };
    calculation.CurrentMenuItem = [this] { return mlCurrentMenuItem; };
    calculation.InputPage = [this] { return mInputPage->Value(); };
    calculation.ShowPage = [this](int16_t page) { ShowPage(page); };
    calculation.EnableBack = [this] { cmdBack[6]->SetEnabled(true); };
    calculation.CreateThicknessTable = [this] { CreateThicknessTable(); };
    mResultsPage->mCalculation.Attach(std::move(calculation));
    cmdShowReport->OnClick = [this] { mResultsPage->mCalculation.cmdShowReport_Click(); };
    // The page's save button runs the same handler as Save As Default in the Edit menu.
    mUserInformationPage->cmdSave->OnClick = [this] { mnuEditSaveAsDefault_Click(); };

    // Maps page numbers to widgets. Form_Load looks pages up with at(), which throws for a number
    // not entered here, so a new page in those ranges has to be added to this map too.
    fraData[InputPageNumber] = mInputPage;
    fraData[ResultsPageNumber] = mResultsPage;
    for (int16_t p = ReportWizard::kFirstPage; p <= ReportWizard::kLastPage; ++p) fraData[p] = mReportWizard->Page(p);
    fraData[UserInformationPageNumber] = mUserInformationPage;
    fraData[InsulationMaterialPageNumber] = mInsulationMaterialPage;
    fraData[FuelTypesPageNumber] = mFuelTypesPage;
    fraData[JacketMaterialsPageNumber] = mJacketMaterialsPage;
    fraData[BaseMetalsPageNumber] = mBaseMetalsPage;
    // The pages lie on top of each other at one place in picMain, so each starts hidden.
    for (auto& [number, page] : fraData) {
        page->move(platform::TwipsToPixels(90), platform::TwipsToPixels(90));
        page->hide();
    }
}

void frmMain::Load() {
    if (mbLoaded) return;
    // Set before the work starts, so a second or nested call returns at once. The default values
    // are filled in by Form_Load before the job fields are watched.
    mbLoaded = true;
    Form_Load();
    WatchJobFields();
    MarkJobSaved();
}

const std::shared_ptr<CApplication>& frmMain::mcApplication() {
    // Creates the application on first use. The member is set before AttachReport runs, so a
    // nested call during that step would get this same object and not start another.
    if (!mApplication) {
        mApplication = std::make_shared<CApplication>();
        AttachReport(*mApplication);
    }
    return mApplication;
}

void frmMain::ShowModal(QDialog& dialog) {
    // The environment can supply its own way of showing dialogs in place of exec(). The callers
    // here keep their dialogs on the stack, so such a function must not hold on to the reference
    // after it returns.
    if (mEnvironment.ShowModal) {
        mEnvironment.ShowModal(dialog);
    } else {
        dialog.exec();
    }
}

std::string frmMain::PicturePath(const std::string& file) const {
    // For the folder "/opt/lagwell" and the file "0off.gif" this gives
    // "/opt/lagwell/images/0off.gif".
    std::string path = msProgramFolder;
    path.append("/images/").append(file);
    return path;
}

void frmMain::LoadPicture(platform::ImageBox& image, const std::string& file) const {
    image.LoadPicture(PicturePath(file));
}

void frmMain::Form_Load() {
    // An exception skips the remaining steps, including the start-up dialogs, and ends in the
    // message below; the window itself stays usable as far as it was filled.
    try {
        LoadPicture(*imgBackground, "colorback.jpg");

        for (int16_t c = 0; c < kCategories; ++c) fraMenu[c]->SetBackColor(kCategoryDesign[c].PanelColor);
        // The page colours are read back from the menu panels, so the loop above has to come
        // first. Input and results take category 0, the wizard pages category 2 and the library
        // pages category 3.
        const QColor energy = fraMenu[0]->BackColor();
        shell::SetBackColor(fraData.at(InputPageNumber), energy);
        shell::SetBackColor(fraData.at(ResultsPageNumber), energy);
        for (int16_t p = ReportWizard::kFirstPage; p <= ReportWizard::kLastPage; ++p)
            shell::SetBackColor(fraData.at(p), fraMenu[2]->BackColor());
        for (int16_t p = FirstLibraryPage; p <= LastLibraryPage; ++p)
            shell::SetBackColor(fraData.at(p), fraMenu[3]->BackColor());

        // No category is open yet; -1 lies outside the valid 0 to 3.
        mlCurrentCategory = -1;

        mcApplication()->Report->msProgramFolder = msProgramFolder;
        // An empty string means success. A failure is shown but loading goes on, and the lists are
        // filled after this step because they come from the library.
        const std::string failure = mcApplication()->LoadConfigurationFile(msProgramFolder + "/TarvoConfig.xml");
        if (!failure.empty()) platform::MsgBox(failure);

        LoadDropdowns();
        // The surface page's pipe sizes come with the unit system, from the start.
        mReportWizard->WriteUnitCaptions(*mcApplication(), mcApplication()->SI);
        // The humidity boxes the entered one derives must agree with it from the
        // start: they are read-only, so the user could not mend them.
        mInputPage->UpdatePsychrometrics();
        LoadDefaultJob();

        mInputPage->FormatLayerGrid();
        platform::Grid& layers = *mInputPage->flxInsulationLayers;
        // Runs after the default job is loaded, since that job can change the number of rows. Row
        // 0 gets no button.
        for (int i = 1; i < layers.Rows(); ++i) mInputPage->mLayerGrid.LoadDropDownButton(i);

        FormatLibraryGrids();
        FillLibraryGrids();
        LabelLayerGrid();
        CheckStartupSettings();
    } catch (const std::exception&) {
        platform::MsgBox("An error has occured during form loading.");
    }
}

void frmMain::FormatLibraryGrids() {
    // Form_Load calls this before FillLibraryGrids, so the grids are set up before entries go into
    // them.
    mResultsPage->SetupGrid();
    mInsulationMaterialPage->SetupGrids();
    mFuelTypesPage->SetupGrids();
    mJacketMaterialsPage->SetupGrids();
    mBaseMetalsPage->SetupGrids();
}

void frmMain::FillLibraryGrids() {
    const CApplication& app = *mcApplication();
    mInsulationMaterialPage->FillGrid(app);
    mFuelTypesPage->FillGrid(app);
    mJacketMaterialsPage->FillGrid(app);
    mBaseMetalsPage->FillGrid(app);
}

// Labels every row the layer grid has: a default job of several layers keeps
// them all, so the buttons made over its rows still stand over rows.
void frmMain::LabelLayerGrid() {
    platform::Grid& grid = *mInputPage->flxInsulationLayers;
    const int rows = grid.Rows();
    grid.SetTextMatrix(lgrBaseMetal, lgcType, kBaseMetalType);
    for (int r = lgrFirstLayer; r <= LastLayerRow(rows); ++r) {
        // Row r carries the number r - 1, so row 3 is labelled 2. The jacket's row is worked out
        // from the row count and follows the layers.
        grid.SetTextMatrix(r, lgcNumber, std::to_string(r - 1));
        grid.SetTextMatrix(r, lgcType, kInsulationType);
    }
    grid.SetTextMatrix(JacketRow(rows), lgcType, kJacketMaterialType);
}

void frmMain::CheckStartupSettings() {
    using namespace settings;
    // Absent settings are stored as "TRUE" before either is read, so a new user gets both the
    // disclaimer and the first-run message.
    if (platform::GetSetting(kApp, kSection, kShowDisclaimer).empty())
        platform::SaveSetting(kApp, kSection, kShowDisclaimer, kTrue);
    if (platform::GetSetting(kApp, kSection, kFirstRun).empty())
        platform::SaveSetting(kApp, kSection, kFirstRun, kTrue);

    // The dialog stores its check box at once, so unticking it here already keeps it away at the
    // next start.
    if (platform::GetSetting(kApp, kSection, kShowDisclaimer) == kTrue) {
        frmDisclaimer disclaimer(this);
        ShowModal(disclaimer);
    }
    if (platform::GetSetting(kApp, kSection, kFirstRun) == kTrue) {
        // The category is opened before the message appears. The flag is cleared only after the
        // message, so a run that ends earlier asks again next time.
        UpdateCategory(3);
        platform::MsgBox("As this is your first time running Lagwell, please fill out the user information.");
        platform::SaveSetting(kApp, kSection, kFirstRun, kFalse);
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A false result keeps the window open, and the library is not written. The Exit menu item
    // ends up here too, because it calls close().
    if (!SaveChangesFirst()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// Only what this run changed in the library is written, so a run whose
// configuration was not read completely leaves the other entries alone too.
void frmMain::Form_Unload() {
    // Tests the member directly, because mcApplication() would create an application just to save
    // it.
    if (!mApplication) return;
    std::string failure;
    // A returned text and an exception both end up in failure, so either one is reported. The
    // function returns nothing, and closeEvent accepts the close even when saving failed.
    try {
        failure = mApplication->SaveConfigurationFile(msProgramFolder + "/TarvoConfig.xml");
    } catch (const std::exception&) {
        failure = "The library could not be saved to " + msProgramFolder + "/TarvoConfig.xml.";
    }
    if (!failure.empty()) platform::MsgBox(failure);
}

// Uses the same calculation object as the Calculate button, whose click goes through
// cmdShowReport_Click instead.
void frmMain::mnuFileCalculate_Click() { mResultsPage->mCalculation.RunCalculation(); }

void frmMain::mnuFileExit_Click() { close(); }

void frmMain::mnuHelpDisclaimer_Click() {
    frmDisclaimer disclaimer(this);
    ShowModal(disclaimer);
}

void frmMain::UnitsChange(const std::string& UnitSystem) { mUnitSwitch->UnitsChange(UnitSystem); }

void frmMain::mnuHelpAbout_Click() {
    frmAbout about(this);
    ShowModal(about);
}

}  // namespace lagwell

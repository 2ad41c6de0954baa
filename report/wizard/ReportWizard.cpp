/*
 * Builds the eight pages of the report wizard, with their captions, boxes, lists, options and
 * buttons at fixed places given in twips. The constructor creates the pages first, because the
 * Build functions ask Page for the parent of their controls, and adds the Back, Next and Calculate
 * buttons last. Controls end up in named members or control arrays, where the field table and the
 * input handlers find them later. No handler is connected during the build, so the starting values
 * set here reach no report. Field captions and their label indexes come from the field table, so a
 * field name used here must exist there.
 */
#include "report/wizard/ReportWizard.h"

#include <QFont>
#include <QPainter>

#include "platform/Placement.h"
#include "report/wizard/WizardFields.h"

namespace lagwell {

namespace {

using platform::TwipsToPixels;

using platform::Place;

// Designed size of a page; frmMain sizes it to the window afterwards. The
// layout below fits a page of the minimum window.
constexpr int32_t kPageWidth = 8745;
// The button row is the lowest visible part of a page and ends at 6360 + 375 = 6735, inside this
// height.
constexpr int32_t kPageHeight = 7000;

constexpr int32_t kFirstRowTop = 480;
// With fields 300 high, a pitch of 390 leaves a gap of 90 between rows.
constexpr int32_t kRowPitch = 390;
constexpr int32_t kFieldHeight = 300;
constexpr int32_t kListHeight = 330;
constexpr int32_t kOptionHeight = 285;
constexpr int32_t kHelpWidth = 300;
constexpr int32_t kLeft = 240;

// Elements that stand on the page from its design on; Load alone creates
// them hidden, as for elements added at run time.
template <class T>
T* Design(platform::ControlArray<T>& array, int index, QWidget* parent) {
    T* control = array.Load(index, parent);
    control->SetVisible(true);
    return control;
}

// Rows count from 0, so RowTop(9) is 480 + 9 * 390 = 3990. Nothing checks the row: row 14, at
// 5940, is the last whose field ends above the buttons at 6360.
constexpr int32_t RowTop(int row) { return kFirstRowTop + row * kRowPitch; }

constexpr int32_t kButtonTop = 6360;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
// The three buttons stand 60 apart: 4800 + 1215 + 60 = 6075, and 6075 + 1215 + 60 = 7350.
constexpr int32_t kBackLeft = 4800;
constexpr int32_t kNextLeft = 6075;
constexpr int32_t kFinishLeft = 7350;

// Indexed by page number less kFirstPage, so the order must follow the page numbers. A new page
// needs an entry here and one in kBackIndex.
constexpr const char* kPageCaptions[] = {
    "Job Information",   "Fuel Information",        "Economic Information", "Reporting Options",
    "Insulation System", "Cost and Thickness Data", "Chiller Information",  "Select Surfaces",
};

// Left and top count from the container's corner. An option inside a group frame is therefore
// placed relative to the frame and moves with it.
platform::OptionButton* Option(QWidget* container, const char* name, const char* caption, int32_t left, int32_t top,
                               int32_t width) {
    auto* option = new platform::OptionButton(name, container);
    option->SetCaption(caption);
    Place(option, left, top, width, kOptionHeight);
    return option;
}

// Returned as a container: the options of one question take the frame as their parent, which keeps
// them apart from the other questions on the page.
platform::Frame* GroupFrame(QWidget* container, const char* name, const char* caption, int32_t left, int32_t top,
                            int32_t width, int32_t height) {
    auto* frame = new platform::Frame(name, container);
    frame->SetCaption(caption);
    Place(frame, left, top, width, height);
    return frame;
}

}  // namespace

// The parent widget owns the page under Qt's rules. A page starts hidden, so whoever runs the
// wizard has to show the one that is wanted.
WizardPage::WizardPage(int number, const std::string& caption, QWidget* parent)
    : QFrame(parent), mNumber(number), mCaption(caption) {
    setObjectName(QStringLiteral("fraData(%1)").arg(number));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    resize(TwipsToPixels(kPageWidth), TwipsToPixels(kPageHeight));
    hide();
}

void WizardPage::paintEvent(QPaintEvent* event) {
    // The base class draws the frame first; the caption is then painted over it.
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // The caption is painted, not a label, so it has no entry in Label4. It takes the band from 60
    // to 390, above the first row at 480, and follows the page's current width.
    painter.drawText(
        QRect(TwipsToPixels(kLeft), TwipsToPixels(60), width() - 2 * TwipsToPixels(kLeft), TwipsToPixels(330)),
        Qt::AlignLeft | Qt::AlignVCenter, platform::ToQt(mCaption));
}

ReportWizard::ReportWizard(QWidget* parent) {
    // All pages must exist before the first Build call, since Page returns a null pointer for one
    // that is not yet created.
    for (int n = kFirstPage; n <= kLastPage; ++n)
        mPages[static_cast<size_t>(n - kFirstPage)] = new WizardPage(n, kPageCaptions[n - kFirstPage], parent);

    BuildJobInformation(Page(JobInformationPage));
    BuildFuelInformation(Page(FuelInformationPage));
    BuildEconomicInformation(Page(EconomicInformationPage));
    BuildReportingOptions(Page(ReportingOptionsPage));
    BuildInsulationSystem(Page(InsulationSystemPage));
    BuildCostAndThicknessData(Page(CostAndThicknessDataPage));
    BuildChillerInformation(Page(ChillerInformationPage));
    BuildSelectSurfaces(Page(SelectSurfacesPage));

    // Back buttons have their own numbering, which skips 6: the seventh page has Back 7 but Next
    // and Calculate 6. A handler must not take a Back index for a page position.
    static constexpr int kBackIndex[] = {0, 1, 2, 3, 4, 5, 7, 8};
    for (int n = kFirstPage; n <= kLastPage; ++n) BuildButtons(Page(n), n - kFirstPage, kBackIndex[n - kFirstPage]);
    // Back never leaves the first page.
    cmdBack[0]->SetEnabled(false);
}

// Gives null for a number outside the wizard, so a caller that steps past either end can tell, and
// must test for it.
QFrame* ReportWizard::Page(int n) const {
    if (n < kFirstPage || n > kLastPage) return nullptr;
    return mPages[static_cast<size_t>(n - kFirstPage)];
}

// The window layout rules size nothing on the wizard pages: every control
// keeps its designed place.
void ReportWizard::ApplyLayout() {}

// Label4 is one array for all pages, so an index must be used once in the whole wizard. Field
// captions take theirs from the field table; 140 to 147 belong to the cost page's fixed captions,
// and the table must stay clear of them.
platform::Label* ReportWizard::Caption(QWidget* container, int index, const char* text, int32_t left, int32_t top,
                                       int32_t width) {
    platform::Label* label = Design(Label4, index, container);
    label->SetCaption(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place(label, left, top, width, kFieldHeight);
    return label;
}

platform::Label* ReportWizard::FieldCaption(QWidget* container, const char* name, int32_t left, int32_t top,
                                            int32_t width) {
    // The result is used unchecked, so the name must be in the field table. The input handlers
    // later reach the same label through the field's Label index.
    const wizard::Field& field = *wizard::FieldNamed(name);
    return Caption(container, field.Label, field.Caption(false), left, top, width);
}

platform::TextBox* ReportWizard::Box(QWidget* container, const char* name, int32_t left, int32_t top, int32_t width) {
    auto* box = new platform::TextBox(name, container);
    Place(box, left, top, width, kFieldHeight);
    return box;
}

platform::ComboBox* ReportWizard::List(QWidget* container, const char* name, int32_t left, int32_t top, int32_t width) {
    auto* list = new platform::ComboBox(name, container);
    // A list is 330 high and a text box 300, so starting 15 higher centres the list on its row.
    Place(list, left, top - 15, width, kListHeight);
    return list;
}

platform::Button* ReportWizard::Help(QWidget* container, int index, int32_t left, int32_t top) {
    // One array serves the help buttons of all pages, with indexes 0 to 12 each used once. They do
    // not follow the order of the rows: on the insulation page 12 stands above 11, and both above
    // 9 and 10.
    platform::Button* button = Design(cmdContextHelp, index, container);
    button->SetCaption("?");
    Place(button, left, top, kHelpWidth, kFieldHeight);
    return button;
}

// Lays out rows from the top of the page and returns how many it placed, so the caller can go on
// below them. Each new box is also stored through the row's pointer, which fills the wizard's
// named member; until then that member must not be used.
int ReportWizard::BoxRows(QWidget* page, std::initializer_list<BoxRow> rows, const BoxColumns& columns) {
    int row = 0;
    for (const BoxRow& r : rows) {
        FieldCaption(page, r.Name, kLeft, RowTop(row), columns.CaptionWidth);
        *r.Box = Box(page, r.Name, columns.BoxLeft, RowTop(row), columns.BoxWidth);
        // An index below 0 means a row without a help button. Pages that have none pass 0 as the
        // help column, which is then not used.
        if (r.Help >= 0) Help(page, r.Help, columns.HelpLeft, RowTop(row));
        ++row;
    }
    return row;
}

// Next and Calculate share an index, while Back gets its own because its numbering differs from
// the seventh page on.
void ReportWizard::BuildButtons(QWidget* page, int nextIndex, int backIndex) {
    platform::Button* back = Design(cmdBack, backIndex, page);
    back->SetCaption("< &Back");
    Place(back, kBackLeft, kButtonTop, kButtonWidth, kButtonHeight);
    platform::Button* next = Design(cmdNext, nextIndex, page);
    next->SetCaption("&Next >");
    Place(next, kNextLeft, kButtonTop, kButtonWidth, kButtonHeight);
    platform::Button* finish = Design(cmdFinish, nextIndex, page);
    finish->SetCaption("&Calculate");
    Place(finish, kFinishLeft, kButtonTop, kButtonWidth, kButtonHeight);
}

void ReportWizard::BuildJobInformation(QWidget* page) {
    constexpr int32_t kCaptionWidth = 1560;
    constexpr int32_t kBoxLeft = 1860;
    constexpr int32_t kBoxWidth = 3600;
    // The nine boxes take rows 0 to 8, so the returned 9 puts the units list at 3990, clear of the
    // first frame at 4500.
    const int row = BoxRows(page,
                            {
                                {"txtJobName", &txtJobName},
                                {"txtReportName", &txtReportName},
                                {"txtProjectNumber", &txtProjectNumber},
                                {"txtSystem", &txtSystem},
                                {"txtDate", &txtDate},
                                {"txtLocation", &txtLocation},
                                {"txtEngineer", &txtEngineer},
                                {"txtContact", &txtContact},
                                {"txtPhone", &txtPhone},
                            },
                            {kCaptionWidth, kBoxLeft, kBoxWidth, 0});
    txtJobName->SetText("New Job");
    txtJobName->setToolTip(QStringLiteral("Name of the overall job."));
    txtReportName->setToolTip(QStringLiteral("Name of the specific project within the job."));

    FieldCaption(page, "cboReportUnits", kLeft, RowTop(row), kCaptionWidth);
    cboReportUnits = List(page, "cboReportUnits", kBoxLeft, RowTop(row), 2400);
    cboReportUnits->AddItem("ASTM C585");
    cboReportUnits->AddItem("US Elastomeric");
    // The sizing standard shows "ASTM C585" until a job chooses another.
    cboReportUnits->SetListIndex(0);

    constexpr int32_t kFrameWidth = 8265;
    constexpr int32_t kFrameHeight = 690;
    fraSurfaceService =
        GroupFrame(page, "fraSurfaceService", "Will this analysis be for a hot surface, or a cold surface?", kLeft,
                   4500, kFrameWidth, kFrameHeight);
    optHot = Option(fraSurfaceService, "optHot", "Hot", 240, 300, 1200);
    optCold = Option(fraSurfaceService, "optCold", "Cold", 1560, 300, 1200);
    // Sets the starting answer while no handler is connected, so the report does not learn of it
    // from this call. The same holds for the other starting choices made during the build.
    optHot->SetValue(true);

    fraApplication = GroupFrame(page, "fraApplication", "Is this a new application or a retrofit?", kLeft, 5250,
                                kFrameWidth, kFrameHeight);
    optNew = Option(fraApplication, "optNew", "New", 240, 300, 1200);
    optRetrofit = Option(fraApplication, "optRetrofit", "Retrofit", 1560, 300, 1200);
    optNew->SetValue(true);

    // Never shown: the report is always saved, and its path is set by code.
    fraReportOutput = GroupFrame(page, "fraReportOutput", "", kLeft, 6000, 4170, kFrameHeight);
    optPrint = Option(fraReportOutput, "optPrint", "Print Report", 240, 300, 1800);
    optSave = Option(fraReportOutput, "optSave", "Save Report", 2160, 300, 1800);
    optSave->SetValue(true);
    fraReportOutput->SetVisible(false);
    // Stands to the right of the job boxes, which end at 1860 + 3600 = 5460, so it would not cover
    // them if it were shown.
    txtPath = Box(page, "txtPath", 5640, RowTop(0), 2865);
    txtPath->SetVisible(false);
}

void ReportWizard::BuildFuelInformation(QWidget* page) {
    // The price and heating value captions take the fuel's units, which may
    // be long ("$ per 1000 cubic feet (Mcf)").
    constexpr int32_t kCaptionWidth = 4500;
    constexpr int32_t kBoxLeft = 4800;
    constexpr int32_t kBoxWidth = 1800;
    // Places the help button 60 to the right of the box, here at 4800 + 1800 + 60 = 6660. The
    // economic and insulation pages work theirs out the same way.
    constexpr int32_t kHelpLeft = kBoxLeft + kBoxWidth + 60;

    // The rows are written out instead of going through BoxRows because the first one holds a
    // list, which BoxRows cannot make. For the same reason the insulation page places its rows by
    // hand.
    FieldCaption(page, "cboReportFuels", kLeft, RowTop(0), kCaptionWidth);
    // Choosing a fuel here fills the cost, heating value and efficiency boxes below and changes
    // the unit captions, through cboReportFuels_Click.
    cboReportFuels = List(page, "cboReportFuels", kBoxLeft, RowTop(0), 3000);
    FieldCaption(page, "txtReportFuelCost", kLeft, RowTop(1), kCaptionWidth);
    txtReportFuelCost = Box(page, "txtReportFuelCost", kBoxLeft, RowTop(1), kBoxWidth);
    Help(page, 0, kHelpLeft, RowTop(1));
    FieldCaption(page, "txtReportHeatingValue", kLeft, RowTop(2), kCaptionWidth);
    txtReportHeatingValue = Box(page, "txtReportHeatingValue", kBoxLeft, RowTop(2), kBoxWidth);
    FieldCaption(page, "txtReportEfficiency", kLeft, RowTop(3), kCaptionWidth);
    txtReportEfficiency = Box(page, "txtReportEfficiency", kBoxLeft, RowTop(3), kBoxWidth);
    FieldCaption(page, "txtReportAnnualInflationRate", kLeft, RowTop(4), kCaptionWidth);
    txtReportAnnualInflationRate = Box(page, "txtReportAnnualInflationRate", kBoxLeft, RowTop(4), kBoxWidth);
    Help(page, 1, kHelpLeft, RowTop(4));
}

void ReportWizard::BuildEconomicInformation(QWidget* page) {
    // The captions take nearly the whole width: 240 + 6300 = 6540, just short of the boxes at
    // 6600.
    constexpr int32_t kCaptionWidth = 6300;
    constexpr int32_t kBoxLeft = 6600;
    constexpr int32_t kBoxWidth = 1200;
    constexpr int32_t kHelpLeft = kBoxLeft + kBoxWidth + 60;
    BoxRows(page,
            {
                {"txtInterestRate", &txtInterestRate, 2},
                {"txtTaxRate", &txtTaxRate, 3},
                {"txtPlantDepreciationPeriod", &txtPlantDepreciationPeriod, 4},
                {"txtInsulationDepreciationPeriod", &txtInsulationDepreciationPeriod, 5},
                {"txtInvestmentRate", &txtInvestmentRate, 6},
                {"txtInsulationMaintenancePercent", &txtInsulationMaintenancePercent, -1},
                {"txtFuelMaintenancePercent", &txtFuelMaintenancePercent, 7},
                {"txtAnnualOperation", &txtAnnualOperation, -1},
                {"txtAnnualAverageTemp", &txtAnnualAverageTemp, -1},
                {"txtAnnualAverageWindSpeed", &txtAnnualAverageWindSpeed, -1},
                {"txtPaybackReferenceThickness", &txtPaybackReferenceThickness, 8},
            },
            {kCaptionWidth, kBoxLeft, kBoxWidth, kHelpLeft});
}

void ReportWizard::BuildReportingOptions(QWidget* page) {
    // The page width less a margin of 240 on either side: 8745 - 480 = 8265.
    constexpr int32_t kFrameWidth = 8265;
    constexpr int32_t kOptionWidth = 7800;

    fraCostSource =
        GroupFrame(page, "fraCostSource", "Select the Source of Cost Information", kLeft, 480, kFrameWidth, 1230);
    optUserSuppliedThickness =
        Option(fraCostSource, "optUserSuppliedThickness",
               "User-Supplied Thickness and Installed Cost Information for Each Surface", 240, 300, kOptionWidth);
    optPreviousCostDate =
        Option(fraCostSource, "optPreviousCostDate", "Cost Data from Previous Reports", 240, 600, kOptionWidth);
    optFEA = Option(fraCostSource, "optFEA", "Estimated Installation Cost by FEA Method", 240, 900, kOptionWidth);

    fraReportType = GroupFrame(page, "fraReportType", "Select the Report Type", kLeft, 1830, kFrameWidth, 930);
    optEngineeringReport =
        Option(fraReportType, "optEngineeringReport", "Detailed Engineering Report", 240, 300, kOptionWidth);
    optTablesReport = Option(fraReportType, "optTablesReport", "Tables Style Report", 240, 600, kOptionWidth);
    // Only the report type starts with an answer here; the cost source and the surfaces are left
    // open. A tables report matches the state in which the temperature fields below are built,
    // with the increment enabled.
    optTablesReport->SetValue(true);

    fraReportSurfaces =
        GroupFrame(page, "fraReportSurfaces", "Select the Surfaces to Report", kLeft, 2880, kFrameWidth, 930);
    optReportSelectSurfaces = Option(fraReportSurfaces, "optReportSelectSurfaces", "Select Each Surface Individually",
                                     240, 300, kOptionWidth);
    optReportAllSurfaces = Option(fraReportSurfaces, "optReportAllSurfaces",
                                  "Report on ALL Surfaces, NPS or Tubing Sizes, and Top/Vertical/Bottom Flat Surfaces",
                                  240, 600, kOptionWidth);

    constexpr int32_t kCaptionWidth = 2400;
    constexpr int32_t kBoxLeft = 2700;
    // 3990 and 4380 are rows 9 and 10 of the common grid, which clear the last frame, ending at
    // 2880 + 930 = 3810.
    FieldCaption(page, "txtReportStartingTemperature", kLeft, 3990, kCaptionWidth);
    txtReportStartingTemperature = Box(page, "txtReportStartingTemperature", kBoxLeft, 3990, 1200);
    FieldCaption(page, "txtReportTemperatureIncrement", kLeft, 4380, kCaptionWidth);
    txtReportTemperatureIncrement = Box(page, "txtReportTemperatureIncrement", kBoxLeft, 4380, 1200);
}

void ReportWizard::BuildInsulationSystem(QWidget* page) {
    constexpr int32_t kCaptionWidth = 4800;
    constexpr int32_t kFieldLeft = 5100;
    constexpr int32_t kListWidth = 3000;
    constexpr int32_t kBoxWidth = 1200;
    constexpr int32_t kListHelpLeft = kFieldLeft + kListWidth + 60;
    constexpr int32_t kBoxHelpLeft = kFieldLeft + kBoxWidth + 60;

    FieldCaption(page, "cboReportInsulationMaterials", kLeft, RowTop(0), kCaptionWidth);
    cboReportInsulationMaterials = List(page, "cboReportInsulationMaterials", kFieldLeft, RowTop(0), kListWidth);
    FieldCaption(page, "cboReportJacketMaterials", kLeft, RowTop(1), kCaptionWidth);
    cboReportJacketMaterials = List(page, "cboReportJacketMaterials", kFieldLeft, RowTop(1), kListWidth);

    FieldCaption(page, "cboReportInstallationComplexity", kLeft, RowTop(2), kCaptionWidth);
    cboReportInstallationComplexity = List(page, "cboReportInstallationComplexity", kFieldLeft, RowTop(2), kListWidth);
    FieldCaption(page, "cboReportRegionalProductivity", kLeft, RowTop(3), kCaptionWidth);
    cboReportRegionalProductivity = List(page, "cboReportRegionalProductivity", kFieldLeft, RowTop(3), kListWidth);
    Help(page, 12, kListHelpLeft, RowTop(3));
    FieldCaption(page, "txtReportLaborRate", kLeft, RowTop(4), kCaptionWidth);
    txtReportLaborRate = Box(page, "txtReportLaborRate", kFieldLeft, RowTop(4), kBoxWidth);
    Help(page, 11, kBoxHelpLeft, RowTop(4));

    // The two price captions take two lines.
    constexpr int32_t kPipeTop = RowTop(5);
    // A caption of 510 and a step of 600 leave the same gap of 90 as between ordinary rows.
    constexpr int32_t kBoardTop = kPipeTop + 600;
    constexpr int32_t kTallCaption = 510;
    // Centres a box of 300 beside a caption of 510: (510 - 300) / 2 = 105 lower than the caption's
    // top.
    constexpr int32_t kBoxOffset = (kTallCaption - kFieldHeight) / 2;
    // FieldCaption gives the usual height of one line, so the label has to be resized afterwards.
    FieldCaption(page, "txtReportPipeInsulationPrice", kLeft, kPipeTop, kCaptionWidth)
        ->resize(TwipsToPixels(kCaptionWidth), TwipsToPixels(kTallCaption));
    txtReportPipeInsulationPrice =
        Box(page, "txtReportPipeInsulationPrice", kFieldLeft, kPipeTop + kBoxOffset, kBoxWidth);
    Help(page, 9, kBoxHelpLeft, kPipeTop + kBoxOffset);
    FieldCaption(page, "txtReportBoardInsulationPrice", kLeft, kBoardTop, kCaptionWidth)
        ->resize(TwipsToPixels(kCaptionWidth), TwipsToPixels(kTallCaption));
    txtReportBoardInsulationPrice =
        Box(page, "txtReportBoardInsulationPrice", kFieldLeft, kBoardTop + kBoxOffset, kBoxWidth);
    Help(page, 10, kBoxHelpLeft, kBoardTop + kBoxOffset);

    // Shown only for a retrofit; last, so that a new job's page has no gap.
    constexpr int32_t kExistingTop = kBoardTop + 600;
    platform::Label* existingCaption =
        FieldCaption(page, "cboReportExistingInsulationMaterials", kLeft, kExistingTop, kCaptionWidth);
    cboReportExistingInsulationMaterials =
        List(page, "cboReportExistingInsulationMaterials", kFieldLeft, kExistingTop, kListWidth);
    platform::Label* thicknessCaption =
        FieldCaption(page, "txtReportExistingInsulationThickness", kLeft, kExistingTop + kRowPitch, kCaptionWidth);
    txtReportExistingInsulationThickness =
        Box(page, "txtReportExistingInsulationThickness", kFieldLeft, kExistingTop + kRowPitch, kBoxWidth);
    // Hidden to match optNew, the starting answer on the job page.
    // ReportInputHandlers::ShowExistingInsulation switches these same four controls, so a control
    // added to the block must be added there too.
    existingCaption->SetVisible(false);
    cboReportExistingInsulationMaterials->SetVisible(false);
    thicknessCaption->SetVisible(false);
    txtReportExistingInsulationThickness->SetVisible(false);
}

void ReportWizard::BuildCostAndThicknessData(QWidget* page) {
    // This page's captions belong to no field of the table, so they carry fixed label indexes.
    Caption(page, 140, "Surface Number:", kLeft, RowTop(0), 1800);
    // The number and the pipe size beside it get no text here; they depend on the surface being
    // edited.
    platform::Label* number = Design(lblSurfaceNumber, 0, page);
    Place(number, 2100, RowTop(0), 600, kFieldHeight);
    Caption(page, 141, "Pipe Size: ", 2940, RowTop(0), 1050);
    lblReportPipeSize = new platform::Label("lblReportPipeSize", page);
    Place(lblReportPipeSize, 4050, RowTop(0), 3600, kFieldHeight);

    constexpr int32_t kFrameTop = 960;
    constexpr int32_t kFrameWidth = 2655;
    constexpr int32_t kFrameGap = 150;
    constexpr int32_t kColumnWidth = 1080;
    constexpr int32_t kThickLeft = 180;
    constexpr int32_t kCostLeft = 1380;
    // kCostRows must be a multiple of 3. Otherwise the division drops the remainder, and some cost
    // boxes that AttachFields connects would not exist.
    constexpr int32_t kRowsPerFrame = kCostRows / 3;
    // The height allows 600 for the column headings, one pitch for each row and 60 below the last.
    constexpr int32_t kFrameHeight = 600 + kRowsPerFrame * kRowPitch + 60;

    // The addresses of the three members let the loop fill them by index. The order must match the
    // names and captions below.
    platform::Frame** frames[] = {&fraSingleLayer, &fraDoubleLayer, &fraTripleLayer};
    static constexpr const char* kFrameNames[] = {"fraSingleLayer", "fraDoubleLayer", "fraTripleLayer"};
    static constexpr const char* kFrameCaptions[] = {"Single Layer", "Double Layer", "Triple Layer"};
    for (int f = 0; f < 3; ++f) {
        // The frames start at 240, 3045 and 5850; the last ends at 8505, which leaves the same
        // margin of 240 on the right.
        platform::Frame* frame =
            GroupFrame(page, kFrameNames[f], kFrameCaptions[f], kLeft + f * (kFrameWidth + kFrameGap), kFrameTop,
                       kFrameWidth, kFrameHeight);
        *frames[f] = frame;
        // Each frame takes two label indexes: 142 and 143 for the single layer, 144 and 145 for
        // the double, 146 and 147 for the triple. Caption aligns to the left, so the centring has
        // to come after it.
        Caption(frame, 142 + 2 * f, "Thick", kThickLeft, 270, kColumnWidth)->setAlignment(Qt::AlignCenter);
        Caption(frame, 143 + 2 * f, "Cost", kCostLeft, 270, kColumnWidth)->setAlignment(Qt::AlignCenter);
        for (int r = 0; r < kRowsPerFrame; ++r) {
            // Boxes are numbered on through the frames, so the double layer starts at
            // kRowsPerFrame and the triple at twice that. The same index names a thickness and its
            // cost, and it is the row number that txtCost_Validate receives.
            const int i = f * kRowsPerFrame + r;
            const int32_t top = 600 + r * kRowPitch;
            Place(Design(txtThickness, i, frame), kThickLeft, top, kColumnWidth, kFieldHeight);
            Place(Design(txtCost, i, frame), kCostLeft, top, kColumnWidth, kFieldHeight);
        }
    }
}

void ReportWizard::BuildChillerInformation(QWidget* page) {
    constexpr int32_t kCaptionWidth = 4800;
    constexpr int32_t kBoxLeft = 5100;
    constexpr int32_t kBoxWidth = 1200;
    // No row here asks for a help button, so the count returned is not needed and the help column
    // is 0.
    BoxRows(page,
            {
                {"txtChillerCondensorFactor", &txtChillerCondensorFactor},
                {"txtChillerCoefficientOfPerformance", &txtChillerCoefficientOfPerformance},
                {"txtChillerWetBulbTemperature", &txtChillerWetBulbTemperature},
                {"txtChillerRelativeHumidity", &txtChillerRelativeHumidity},
                {"txtChillerMakeUpWaterCost", &txtChillerMakeUpWaterCost},
                {"txtChillerMakeUpWaterInflationRate", &txtChillerMakeUpWaterInflationRate},
            },
            {kCaptionWidth, kBoxLeft, kBoxWidth, 0});
}

void ReportWizard::BuildSelectSurfaces(QWidget* page) {
    // The 26 pipe sizes in three columns, read downwards; their captions come
    // with the unit system. The three flat surfaces stand apart at the right.
    constexpr int kPipeSurfaces = 26;
    // Nine rows put 9, 9 and 8 of the 26 sizes into the three columns.
    constexpr int kPipeRows = 9;
    constexpr int32_t kPipeColumnPitch = 1620;
    constexpr int32_t kPitch = 360;
    for (int i = 0; i < kPipeSurfaces; ++i) {
        platform::CheckBox* box = Design(chkSurface, i, page);
        // The quotient picks the column and the remainder the row. Box 20 is in column 2, row 2,
        // at left 240 + 2 * 1620 = 3480 and top 480 + 2 * 360 = 1200.
        Place(box, kLeft + (i / kPipeRows) * kPipeColumnPitch, kFirstRowTop + (i % kPipeRows) * kPitch, 1500,
              kOptionHeight);
    }
    static constexpr const char* kFlatCaptions[] = {"Vertical Flat", "Top of Vessel or Duct",
                                                    "Bottom of Vessel or Duct"};
    // The flat surfaces go on in the same array from index 26. kSurfaceCount must be 29, one for
    // each caption below; a larger count would read past the end of the captions.
    for (int i = kPipeSurfaces; i < kSurfaceCount; ++i) {
        platform::CheckBox* box = Design(chkSurface, i, page);
        box->SetCaption(kFlatCaptions[i - kPipeSurfaces]);
        // The third pipe column ends at 3480 + 1500 = 4980, so 5100 leaves a gap before the flat
        // surfaces.
        Place(box, 5100, kFirstRowTop + (i - kPipeSurfaces) * kPitch, 3300, kOptionHeight);
    }
}

}  // namespace lagwell

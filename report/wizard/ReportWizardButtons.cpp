/*
 * Runs the wizard's buttons. Next and Back turn the controls into wizard::Choices, pass these with
 * the page and the report's surface cursor to wizard::Next or wizard::Back, and give the returned
 * Step to Apply, which carries it out on the report and the pages. Finish checks the number boxes,
 * copies settings into the report and runs it with the pages disabled. The cursor lives in the
 * report object, not here, so it outlasts a page change. Attach must come first: it stores the
 * context the handlers use and connects the buttons.
 */
#include "report/wizard/ReportWizardButtons.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/FieldMessages.h"
#include "model/KeptValue.h"
#include "model/NumberText.h"
#include "model/Quantities.h"
#include "model/modConversion.h"
#include "platform/Services.h"
#include "report/CReport.h"
#include "report/wizard/ReportInputHandlers.h"
#include "report/wizard/ReportWizard.h"
#include "report/wizard/WizardFields.h"
#include "report/wizard/frmProgress.h"

namespace lagwell {

namespace {

// The context-help texts of the wizard's help buttons, by button index.
constexpr const char* kContextHelp[] = {
    "First year (fuel) cost - the cost of the particular fuel per unit.  The default unit cost of natural gas is in $ "
    "/ mcf, or thousand cubic feet (if you have this unit cost in dollars per million Btu, then multiply by 1.031 to "
    "convert to dollars per thousand cubic feet).  The default value of coal’s fuel content is 12,500 Btu / pound, "
    "which is good for a hard, anthracite coal from the Appalachians.  Sometimes coal price is in cost per ton, a ton "
    "has 2000 pounds so it is necessary to divide by 2000 to convert to cost per pound.  Coal’s fuel content can vary "
    "considerably, however, as can its unit price depending not only on fuel content but also on sulfur content.  If "
    "the user is doing his evaluation with coal, and he is not using the program’s default values, he needs to "
    "exercise some caution by inputting both the appropriate cost per pound and the corresponding fuel content.",
    "Annual Fuel Inflation Rate - This refers to the estimated annual inflation for fuel.",
    "Discount Rate - The required rate of return for the cost of capital, %.",
    "Effective Income Tax Rate - This is the tax rate paid on corporate income. It is the sum of federal and state "
    "income taxes.",
    "Physical plant depreciation period - the time used by the plant owner, for computation of their taxes, for "
    "deprecation of their plant and for plant modifications.",
    "New insulation depreciation period - the time used by the plant owner, for computation of their taxes, for "
    "depreciation of their new insulation.",
    "Incremental Cost of Plan Capacity - In many cases, insulation can help reduce the size of the physical plant.  "
    "This factor accounts for the capital cost of physical plant heating and cooling equipment.  Units are $/MMBtuh "
    "capacity/unit size of project.",
    "Percent of Annual Fuel Bill for Physical Plant Maintenance - the percent of the annual fuel bill that the plant "
    "owner spends maintaining the physical plant.",
    "Reference thickness for payback calculations - If there is no insulation on the surfaces in question, then this "
    "value is 0.  If there is already some insulation that the plant owner is considering increasing, so as to "
    "decrease heat loss or gain, then this is the thickness of that existing insulation.",
    "Material price, $ / ft for 2 x 2 pipe insulation, including jacket - This is the only material price needed for "
    "pipe insulation.  The program will use this base price to extrapolate for larger or smaller pipe insulation "
    "pieces and metal jacket.",
    "Material price, $ / sq ft for 2 inch thick board or block, including jacket - This is the only material price "
    "needed for large equipment.  The program will use this base price to extrapolate for thicker or thinner equipment "
    "insulation and metal jacket.",
    "Labor rate, $ / hr. including overhead - this is the burdened labor rate charged to the plant owner for insulator "
    "craft labor.  This is the sum of what the insulator get paid, the insulation contractor’s overhead, and the "
    "contractor’s markup.",
    "Regional productivity factor - Each state has a different productivity factor for the insulation craft labor.  "
    "The default value is different for each state.  The Lagwell user can also input a value of his own choosing.",
};

// Taken from the table, so a text added there also moves the bound in ContextHelpText and the loop
// in Attach. That loop needs a cmdContextHelp element for each text, at present 0 to 12.
constexpr int kHelpTexts = static_cast<int>(sizeof(kContextHelp) / sizeof(kContextHelp[0]));

// The page of each Back button; element 6 belongs to the calculation pages.
int BackPage(int index) {
    // Element 0 gives page 11 and element 5 gives page 16. From there on the numbering skips 6, so
    // pages 17 and 18 need their own lines.
    if (index >= 0 && index <= 5) return ReportWizard::kFirstPage + index;
    if (index == 7) return ChillerInformationPage;
    if (index == 8) return SelectSurfacesPage;
    // 0 is no page number; cmdBack_Click takes it as a sign to do nothing.
    return 0;
}

// An EngineError brings its own text. Any other exception is given the errInvalidCall number in
// front of its what(), so both kinds can be appended to the same message.
std::string FailureText(const std::exception& e) {
    if (const auto* engine = dynamic_cast<const EngineError*>(&e)) return engine->Text();
    return std::to_string(errInvalidCall) + ": " + e.what();
}

constexpr int16_t kEnvironmentCategory = 1;

}  // namespace

// The wizard's buttons must exist before this call, as each one is dereferenced here. The handlers
// keep a pointer to this object, so it has to stay at its address for as long as the buttons can
// be clicked.
void ReportWizardButtons::Attach(WizardContext context) {
    mContext = std::move(context);
    ReportWizard& w = mWizard;
    for (int i = 0; i < 8; ++i) {
        w.cmdNext[i]->OnClick = [this, i] { cmdNext_Click(i); };
        w.cmdFinish[i]->OnClick = [this, i] { cmdFinish_Click(i); };
    }
    // Element 6 is left out because that Back button is not the wizard's, and connecting it here
    // would replace its own handler.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8}) w.cmdBack[i]->OnClick = [this, i] { cmdBack_Click(i); };
    for (int i = 0; i < kHelpTexts; ++i) w.cmdContextHelp[i]->OnClick = [this, i] { cmdContextHelp_Click(i); };
}

// An index outside the table gives an empty text, not a null pointer, so the result can go
// straight into a string.
const char* ReportWizardButtons::ContextHelpText(int Index) {
    return Index >= 0 && Index < kHelpTexts ? kContextHelp[Index] : "";
}

// A fresh snapshot of the controls for each click, so the step is decided on what the user sees
// now and not on what the report object last received.
wizard::Choices ReportWizardButtons::ReadChoices() const {
    const ReportWizard& w = mWizard;
    wizard::Choices choices;
    choices.Cold = w.optCold->Value();
    choices.SelectSurfaces = w.optReportSelectSurfaces->Value();
    choices.Estimate = w.optFEA->Value();
    // Only emptiness is tested here; the content of the two boxes is not looked at.
    choices.RequiredFieldsFilled = !w.txtProjectNumber->Text().empty() && !w.txtDate->Text().empty();
    for (int i = 0; i < wizard::kSurfaces; ++i)
        choices.Checked[static_cast<size_t>(i)] = w.chkSurface[i]->Value() == platform::vbChecked;
    return choices;
}

ReportSurfaces ReportWizardButtons::ReadSurfaces() const {
    const wizard::Choices choices = ReadChoices();
    ReportSurfaces surfaces;
    surfaces.All = mWizard.optReportAllSurfaces->Value();
    surfaces.Checked = choices.Checked;
    return surfaces;
}

// isHidden asks about the page's own state, so a page counts as shown even while the panel around
// it is not on screen. 0 means that all pages are hidden.
int ReportWizardButtons::ShownPage() const {
    for (int n = ReportWizard::kFirstPage; n <= ReportWizard::kLastPage; ++n)
        if (!mWizard.Page(n)->isHidden()) return n;
    return 0;
}

// The report uses a box its page shows, and the chiller page only for cold
// service.
std::string ReportWizardButtons::NumberFault(int page) const {
    // Returns the message for the first faulty number box in field order, or an empty string if
    // there is none. Page 0 stands for all pages, as Finish needs; Next passes its own page
    // number.
    const ReportWizard& w = mWizard;
    for (const wizard::Field& field : wizard::Fields()) {
        if (field.Kind != wizard::FieldKind::Number || !field.Box) continue;
        const platform::TextBox* box = w.*field.Box;
        // The field table does not give a page here, so it is found by asking which page contains
        // the box. A box on none of the wizard's pages keeps 0 and is skipped below.
        int boxPage = 0;
        for (int n = ReportWizard::kFirstPage; n <= ReportWizard::kLastPage && boxPage == 0; ++n)
            if (w.Page(n)->isAncestorOf(box)) boxPage = n;
        if (boxPage == 0 || (page != 0 && boxPage != page)) continue;
        if (boxPage == ChillerInformationPage && !w.optCold->Value()) continue;
        // isVisibleTo asks whether the box would show if its page did. Plain isVisible would be
        // false for every box on a hidden page, and Finish would then check only the open page.
        if (!box->isVisibleTo(w.Page(boxPage))) continue;
        if (!IsSingleNumber(box->Text())) return messages::NumberWanted(field.DisplayName);
    }
    return {};
}

// A number outside 11 to 18 hides all pages and shows none, since Page() then returns nullptr.
void ReportWizardButtons::ShowOnly(int page) {
    for (int n = ReportWizard::kFirstPage; n <= ReportWizard::kLastPage; ++n)
        if (n != page) mWizard.Page(n)->hide();
    if (QFrame* shown = mWizard.Page(page)) {
        shown->show();
        shown->raise();
    }
}

// Surfaces count from 1, pipes first and then the flat ones. With rows false only the captions and
// the unit state change, and the boxes keep what they hold.
void ReportWizardButtons::ShowSurface(int32_t s, bool rows) {
    ReportWizard& w = mWizard;
    CApplication& app = mContext.Application();
    CReport& report = *app.Report;
    w.lblSurfaceNumber[0]->SetCaption(std::to_string(s));
    static constexpr const char* kFlatSurfaces[] = {"Vertical Flat", "Top of Vessel or Duct",
                                                    "Bottom of Vessel or Duct"};
    if (s > CReport::kPipeSurfaces) {
        // With 26 pipe surfaces and 29 in all, surface 28 gives index 28 - 26 - 1 = 1, "Top of
        // Vessel or Duct". The min keeps a larger number on the last name instead of reading past
        // the array.
        w.lblReportPipeSize->SetCaption(kFlatSurfaces[std::min(s, CReport::kSurfaces) - CReport::kPipeSurfaces - 1]);
    } else {
        if (!report.mcolPipes) RaiseObjectNotSet("mcolPipes");
        const CPipe& pipe = *report.mcolPipes->Item(s);
        w.lblReportPipeSize->SetCaption(NumberText(app.SI ? pipe.USMetric : pipe.USNPS));
    }
    // Costs per foot of pipe or per square foot of flat surface, per metre
    // or square metre in SI.
    const bool flat = s > CReport::kPipeSurfaces;
    const units::Quantity& price = flat ? units::PricePerArea : units::PricePerLength;
    // Set together with the headings below, also when the rows are not refilled, so that the way
    // the rows are read agrees with the units the headings name.
    w.mCostNominals = app.NominalThicknesses;
    w.mCostSurfaceFlat = flat;
    w.mCostShownSI = app.SI;
    for (int f = 0; f < 3; ++f) {
        // The three layer frames have their headings in pairs: 142 and 143 for single, 144 and 145
        // for double, 146 and 147 for triple layer.
        w.Label4[142 + 2 * f]->SetCaption(std::string("Thick (") + units::Length.Unit(app.SI) + ")");
        w.Label4[143 + 2 * f]->SetCaption(std::string("Cost (") + price.Unit(app.SI) + ")");
    }
    if (!rows) return;
    // Each box shows its cell's value in place of the value itself, so a box
    // left without an edit gives the cell back exactly.
    for (int n = 1; n <= ReportWizard::kCostRows; ++n) {
        // Cells count from 1 and boxes from 0, so cell 7 fills box 6, the first double layer row.
        const std::shared_ptr<CThicknessCost> cell = report.CostData->GetCostData(s, n);
        const std::string thickness =
            app.SI ? MetricNominalText(*app.NominalThicknesses, cell->Thickness) : NumberText(cell->Thickness);
        // The cell holds English units in either system. Only the shown text is converted or
        // rounded; the second argument carries the cell's own number, so 12.346 may show as 12.35
        // without the cell losing its last digit.
        w.txtThickness[n - 1]->ShowInPlaceOf(thickness, {ShortestText(cell->Thickness), false});
        w.txtCost[n - 1]->ShowInPlaceOf(FormatNumber(app.SI ? price.ToSI(cell->Cost) : cell->Cost, "0.00"),
                                        {ShortestText(cell->Cost), false});
    }
}

// Everything that can fail comes before the pages change, so a failure
// leaves the page the user was on.
void ReportWizardButtons::Apply(const wizard::Step& step) {
    // A message means the move is refused: the rest of the step is dropped, and page and cursor
    // stay as they were.
    if (!step.Message.empty()) {
        platform::MsgBox(step.Message);
        return;
    }
    CReport& report = *mContext.Application().Report;
    // The estimate has to run before the surface is shown, because the rows are filled from the
    // report's cost data.
    if (step.RunEstimate) report.GetFEA(platform::MsgBox);
    if (step.ShowSurface > 0) ShowSurface(step.ShowSurface, step.FillRows);
    // Stored only after the two calls above, which can throw. Stored earlier, a failure would
    // leave the cursor on a surface the page does not show.
    report.mlCurrectCostDataSurface = step.Cursor;
    // A negative CostNext leaves the cost page's Next button alone, 1 enables it and any other
    // value disables it.
    if (step.CostNext >= 0) mWizard.cmdNext[5]->SetEnabled(step.CostNext == 1);
    ShowOnly(step.Page);
}

void ReportWizardButtons::cmdNext_Click(int Index) {
    if (mbRunning) return;
    try {
        // Only the page being left is checked, so a bad entry is reported while its box is in
        // view.
        if (const std::string fault = NumberFault(ReportWizard::kFirstPage + Index); !fault.empty()) {
            platform::MsgBox(fault);
            return;
        }
        const int32_t cursor = mContext.Application().Report->mlCurrectCostDataSurface;
        Apply(wizard::Next(ReportWizard::kFirstPage + Index, cursor, ReadChoices()));
    } catch (const std::exception&) {
        // The Next button reports nothing of its own; the page stays.
    }
}

// Unlike Next, this does not check the number boxes, so the user can go back with an unfinished
// entry; Next or Finish catches it later.
void ReportWizardButtons::cmdBack_Click(int Index) {
    if (mbRunning) return;
    const int page = BackPage(Index);
    if (page == 0) return;
    try {
        const int32_t cursor = mContext.Application().Report->mlCurrectCostDataSurface;
        Apply(wizard::Back(page, cursor, ReadChoices()));
        // Element 0 is page 11's own Back button. This comes after Apply, so an exception there
        // leaves the button unchanged.
        if (page == FuelInformationPage) mWizard.cmdBack[0]->SetEnabled(false);
    } catch (const std::exception& e) {
        platform::MsgBox("An error occured while moving to the previous page.  " + FailureText(e));
    }
}

void ReportWizardButtons::cmdFinish_Click(int Index) {
    // The run lets window events through; a second click must not start a
    // run inside the first.
    if (mbRunning) return;
    ReportWizard& w = mWizard;
    // Index 0 is page 11, which holds both boxes. Next passes the same test on as
    // RequiredFieldsFilled.
    if (Index == 0 && (w.txtProjectNumber->Text().empty() || w.txtDate->Text().empty())) {
        platform::MsgBox("The Project Number and Date are required fields.");
        return;
    }
    // The report draws on several pages, so all are checked here, whichever one Finish was clicked
    // on.
    if (const std::string fault = NumberFault(0); !fault.empty()) {
        platform::MsgBox(fault);
        return;
    }
    CApplication& app = mContext.Application();
    CReport& report = *app.Report;
    try {
        report.mbIsSI = app.SI;
        // A negative ListIndex, with nothing chosen, becomes 0, the first entry.
        app.SystemUnits = std::max(0, w.cboReportUnits->ListIndex());
        report.mParent = &app;
        report.mbIsEnvironmentalReport = mContext.CurrentCategory && mContext.CurrentCategory() == kEnvironmentCategory;
        report.mBaseMetal = app.BaseMetals->Item(1);
        // The cost source as chosen now: the report estimates its costs
        // itself when the estimate is chosen, whichever page this is.
        const wizard::Field& costSource = *wizard::FieldOf(job::FEA);
        // A scratch value that receives this one field. ApplyField then copies the same field
        // alone, so the scratch value's other members never reach the report.
        ReportInputs chosen;
        w.ReadField(chosen, costSource);
        wizard::ApplyField(chosen, costSource, report);
        // Tested before the pages are disabled, so this failure needs nothing undone.
        if (!mContext.Target || !mContext.FullReport) RaiseObjectNotSet("rchReport");
    } catch (const std::exception& e) {
        platform::MsgBox("An error occured while preparing the report.  " + FailureText(e));
        return;
    }
    // Copied before the run starts, so the selection cannot change while window events are let
    // through.
    const ReportSurfaces surfaces = ReadSurfaces();

    mbRunning = true;
    // Qt keeps a child's own disabled state apart from its parent's, so a Next or Back button
    // disabled earlier is still disabled when its page is enabled again.
    for (int n = ReportWizard::kFirstPage; n <= ReportWizard::kLastPage; ++n) w.Page(n)->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool done = false;
    try {
        // Owned inside the try block, so on an exception the progress object is destroyed before
        // the message box below opens.
        std::unique_ptr<ReportProgress> progress =
            mContext.MakeProgress ? mContext.MakeProgress() : std::make_unique<frmProgress>(mContext.Window);
        // If this throws, done stays false and the report is not shown.
        done = report.CreateReport(mContext.Target(), mContext.FullReport(), surfaces, *progress, platform::MsgBox);
    } catch (const std::exception& e) {
        platform::MsgBox("An error occured while creating the report.  " + FailureText(e));
    }
    // Qt stacks override cursors, so this one call has to match the one set before the run. It
    // stands after the catch and thus also follows a failed run.
    QApplication::restoreOverrideCursor();
    for (int n = ReportWizard::kFirstPage; n <= ReportWizard::kLastPage; ++n) w.Page(n)->setEnabled(true);
    mbRunning = false;
    // A failed report is never shown: an older file at the path would pass
    // for the new one.
    if (done && mContext.ShowReport) mContext.ShowReport(report.msPath);
}

void ReportWizardButtons::cmdContextHelp_Click(int Index) {
    if (mContext.ShowContextHelp) mContext.ShowContextHelp(ContextHelpText(Index));
}

}  // namespace lagwell

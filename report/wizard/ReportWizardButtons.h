#pragma once
// The wizard's buttons: Next and Back in the page order of
// WizardNavigation, the cost page stepping through the report surfaces,
// Finish making the report, and the context-help buttons.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "report/ReportRun.h"
#include "report/wizard/WizardNavigation.h"

class QWidget;

namespace lagwell {

class CApplication;
class ReportWizard;

namespace platform {
class RichText;
}

// What the buttons reach outside the wizard; frmMain gives it.
struct WizardContext {
    std::function<CApplication&()> Application;
    std::function<int16_t()> CurrentCategory;
    // The main window's two rich-text contents the report is built in.
    std::function<platform::RichText&()> Target;
    std::function<platform::RichText&()> FullReport;
    // Shows the saved report in the viewer, modally.
    std::function<void(const std::string& path)> ShowReport;
    // Shows a help text in the context-help window, modally.
    std::function<void(const std::string& text)> ShowContextHelp;
    // The progress window of a report run; a frmProgress over Window when
    // empty.
    std::function<std::unique_ptr<ReportProgress>()> MakeProgress;
    // The main window: the wait cursor and the progress window's owner.
    QWidget* Window = nullptr;
};

class ReportWizardButtons {
public:
    explicit ReportWizardButtons(ReportWizard& wizard) : mWizard(wizard) {}
    ReportWizardButtons(const ReportWizardButtons&) = delete;
    ReportWizardButtons& operator=(const ReportWizardButtons&) = delete;

    void Attach(WizardContext context);

    void cmdNext_Click(int Index);
    void cmdBack_Click(int Index);
    void cmdFinish_Click(int Index);
    void cmdContextHelp_Click(int Index);

    // Surface s on the cost page: its number and size, and with rows its 18
    // thickness and cost boxes from the cost grid.
    void ShowSurface(int32_t s, bool rows);
    // The wizard page shown (11 to 18), or 0 when none is.
    int ShownPage() const;
    // The refusal of the first number box the report uses whose text is no
    // number: on the page, or on every page for 0. Empty when there is none.
    std::string NumberFault(int page) const;
    bool Running() const { return mbRunning; }

    static const char* ContextHelpText(int Index);

private:
    wizard::Choices ReadChoices() const;
    ReportSurfaces ReadSurfaces() const;
    void Apply(const wizard::Step& step);
    void ShowOnly(int page);

    ReportWizard& mWizard;
    WizardContext mContext;
    bool mbRunning = false;
};

}  // namespace lagwell

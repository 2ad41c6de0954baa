/*
 * Opens the small windows and checks their texts, their clicks and their effect on the settings.
 * The tests build the windows directly, except for the menu test, where the main window opens them
 * and the fixture records their names in mModals.
 */
#include <QAction>
#include <QTest>

#include "platform/Controls.h"
#include "platform/TextBox.h"
#include "tests/ui/shell/ShellFixture.h"
#include "ui/shell/Settings.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmContextHelp.h"
#include "ui/shell/frmDisclaimer.h"

namespace lagwell::test {

TEST_F(ShellTest, AboutShowsTheVersionAndHasNoSystemInformation) {
    frmAbout about;
    EXPECT_EQ(about.windowTitle().toStdString(), "About...");
    // The build machines are 64-bit.
    EXPECT_EQ(about.lblVersion->Caption(), "Version 4.0 (64-bit) Build 1");
    EXPECT_EQ(about.lblTitle->Caption(), "Lagwell 4");
    EXPECT_EQ(about.lblDisclaimer->Caption(), "");

    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    EXPECT_EQ(mServices.Messages.Shown, std::vector<std::string>{"System Information Is Unavailable At This Time"});

    std::vector<std::string> opened;
    // Replaces the action behind the label, so the click records the address here rather than
    // opening it.
    about.OpenAddress = [&](const std::string& address) { opened.push_back(address); };
    QTest::mouseClick(about.Label4, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<std::string>{about.Label4->Caption()});
}

TEST_F(ShellTest, DisclaimerBoxFollowsAndWritesTheSetting) {
    struct Case {
        const char* Stored;
        bool Checked;
    };
    for (const Case& c : {Case{"TRUE", true}, Case{"FALSE", false}, Case{"True", false}}) {
        SCOPED_TRACE(c.Stored);
        SetSetting(settings::kShowDisclaimer, c.Stored);
        // The box takes its state from the setting at construction, which must leave the stored
        // text alone: "True" gives an unchecked box and stays "True".
        frmDisclaimer disclaimer;
        EXPECT_EQ(disclaimer.Check1->Value() == platform::vbChecked, c.Checked);
        EXPECT_EQ(Setting(settings::kShowDisclaimer), c.Stored);
    }

    SetSetting(settings::kShowDisclaimer, "FALSE");
    frmDisclaimer disclaimer;
    EXPECT_EQ(disclaimer.windowTitle().toStdString(), "Disclaimer");
    EXPECT_EQ(disclaimer.Text1->Text().rfind("DISCLAIMER OF WARRANTY", 0), 0u);
    // Starting from FALSE, the first click must store TRUE and the second FALSE again, so both
    // directions are covered.
    QTest::mouseClick(disclaimer.Check1, Qt::LeftButton);
    EXPECT_EQ(Setting(settings::kShowDisclaimer), "TRUE");
    QTest::mouseClick(disclaimer.Check1, Qt::LeftButton);
    EXPECT_EQ(Setting(settings::kShowDisclaimer), "FALSE");
}

TEST_F(ShellTest, HelpMenuShowsTheSmallWindows) {
    frmMain& w = Start();
    w.mnuHelpDisclaimer->trigger();
    w.mnuHelpAbout->trigger();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(mModals, (std::vector<std::string>{"frmDisclaimer", "frmAbout"}));
}

TEST_F(ShellTest, ContextHelpShowsItsTextAndClosesWithOK) {
    frmContextHelp help;
    help.txtDefinition->SetText("Discount Rate - The required rate of return for the cost of capital, %.");
    help.show();
    QTest::mouseClick(help.OKButton, Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(help.result(), QDialog::Accepted);
}

}  // namespace lagwell::test

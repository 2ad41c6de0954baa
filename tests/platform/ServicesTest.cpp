// The shared file dialog, the settings store, the message box and the
// service switch that tests rely on.

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommonDialog.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"

using namespace lagwell::platform;

// Runs the file dialog, the settings store and the message box against FakeServices, which takes
// the place of the installed services while it exists. A dialog command uses up the next queued
// answer and its request is recorded, so a test queues answers first, runs the commands and then
// reads the requests. The dialog object carries its fields from one command to the next, while
// settings are told apart by application, section and key.
TEST(CommonDialog, CancelChangesNothing) {
    FakeServices fakes;
    CommonDialog dialog;
    dialog.FileName = "/jobs/Plant A.lgw";
    fakes.FileDialogs.Answers.push_back(std::nullopt);
    EXPECT_FALSE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName, "/jobs/Plant A.lgw");
    EXPECT_FALSE(dialog.ShowOpen());  // no answer left: also a cancel
    EXPECT_EQ(dialog.FileName, "/jobs/Plant A.lgw");
}

TEST(CommonDialog, SettingsLastUntilTheNextCommandChangesThem) {
    FakeServices fakes;
    CommonDialog dialog;
    dialog.InitDir = "/opt/lagwell";
    dialog.DefaultExt = ".lgw";
    dialog.Filter = "Lagwell File (*.lgw) | *.lgw";
    dialog.DialogTitle = "Open File";
    dialog.FileName = "";
    // Answers are used in order, one per command. The first has no extension, so .lgw is appended;
    // the second already ends in .txt and keeps it.
    fakes.FileDialogs.Answers = {std::string("/jobs/Plant A"), std::string("/jobs/b.txt")};
    ASSERT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, "/jobs/Plant A.lgw");  // the default extension is added

    dialog.DialogTitle = "Save As";
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName, "/jobs/b.txt");

    ASSERT_EQ(fakes.FileDialogs.Requests.size(), 2u);
    const FileDialogRequest& second = fakes.FileDialogs.Requests[1];
    EXPECT_EQ(second.Mode, FileDialogMode::Save);
    EXPECT_EQ(second.DialogTitle, "Save As");
    EXPECT_EQ(second.Filter, "Lagwell File (*.lgw) | *.lgw");
    EXPECT_EQ(second.InitDir, "/opt/lagwell");
    // The name left by ShowOpen, extension included, is what the save dialog starts from.
    EXPECT_EQ(second.FileName, "/jobs/Plant A.lgw");
}

TEST(CommonDialog, FilterBecomesNameFilters) {
    // The blanks around the bar are dropped, and a description that already shows its pattern does
    // not get it a second time.
    EXPECT_EQ(NameFilters("Lagwell File (*.lgw) | *.lgw"), (std::vector<std::string>{"Lagwell File (*.lgw)"}));
    EXPECT_EQ(NameFilters("Text|*.txt;*.csv|All files|*.*"),
              (std::vector<std::string>{"Text (*.txt *.csv)", "All files (*.*)"}));
    EXPECT_TRUE(NameFilters("").empty());
}

TEST(SettingsStore, NeverWrittenReadsEmptyAndValuesStayExact) {
    QTemporaryDir dir;
    // Keeps the test out of the user's real settings. It has to come before a QSettings object is
    // made, because existing ones keep their path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    FakeServices fakes;
    MemorySettings& memory = fakes.Settings;
    Services::Install(static_cast<SettingsStore*>(nullptr));
    SettingsStore* stores[] = {&memory, &Services::Settings()};
    for (SettingsStore* store : stores) {
        EXPECT_EQ(store->GetSetting("Lagwell", "Application", "ShowDisclaimer"), "");
        store->SaveSetting("Lagwell", "Application", "ShowDisclaimer", "True");
        // The same key in another section must not overwrite the first value, and neither spelling
        // of the truth value may be normalised.
        store->SaveSetting("Lagwell", "Other", "ShowDisclaimer", "FALSE");
        EXPECT_EQ(store->GetSetting("Lagwell", "Application", "ShowDisclaimer"), "True");
        EXPECT_EQ(store->GetSetting("Lagwell", "Other", "ShowDisclaimer"), "FALSE");
        EXPECT_EQ(store->GetSetting("Lagwell", "Application", "FirstRun"), "");
    }
}

TEST(Services, FakesAreInstalledForTheirLifetime) {
    // Only the address is kept, to show that the same service is back once the inner scope has
    // ended.
    MessageBoxService* before = &Services::Messages();
    {
        FakeServices fakes;
        MsgBox("As this is your first time running Lagwell, please fill out the user information.");
        SaveSetting("Lagwell", "Application", "FirstRun", "FALSE");
        EXPECT_EQ(fakes.Messages.Shown,
                  (std::vector<std::string>{
                      "As this is your first time running Lagwell, please fill out the user information."}));
        EXPECT_EQ(GetSetting("Lagwell", "Application", "FirstRun"), "FALSE");
    }
    EXPECT_EQ(&Services::Messages(), before);
}

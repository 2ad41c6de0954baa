// Every report file the program writes, saved on a real file system that
// fails the ways users meet: a failed save keeps the old file byte for byte,
// shows one message naming the file and the reason, and nothing is shown or
// reported as saved.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "model/NumberText.h"
#include "platform/RichText.h"
#include "report/ReportInputs.h"
#include "report/frmViewReport.h"
#include "report/wizard/WizardFields.h"
#include "tests/app/ChildProcess.h"
#include "tests/app/TestFiles.h"
#include "tests/support/MainWindowFixture.h"

using namespace lagwell;

namespace {

namespace fs = std::filesystem;

void CopyProgramFiles(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(fs::path(LAGWELL_SOURCE_DIR) / "data"))
        if (entry.path().extension() == ".rtf" || entry.path().filename() == "FEAratio.dta")
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
}

enum class Writer { Report, Viewer, ShortReport, ThicknessTable };

const char* NameOf(Writer w) {
    switch (w) {
    case Writer::Report:
        return "economic report";
    case Writer::Viewer:
        return "viewer's Save Report";
    case Writer::ShortReport:
        return "short report export";
    case Writer::ThicknessTable:
        return "thickness table";
    }
    return "";
}

class ReportSaveTest : public MainWindowTest {
protected:
    ReportSaveTest() {
        CopyProgramFiles(Folder());
        mWindow->imgCategoryButtons_Click(0);
        Input().txtProcessTemp->SetText("350");
        Input().txtAmbientTemp->SetText("75");
        Input().txtWindSpeed->SetText("0");
        Input().txtMaxSurfaceTemp->SetText("140");
        Input().cboInsulationThicknessCalculationType->SetListIndex(0);
        Report().msProgramFolder = Folder();
        Wizard().txtProjectNumber->SetText("P-1");
        Wizard().txtDate->SetText("12/19/2026");
        CReport& r = Report();
        r.msngInterestRate = 8.0f;
        r.msngAnnualInflation = 4.0f;
        r.msngTaxRate = 30.0f;
        r.msngPlantDepreciationPeriod = 20.0f;
        r.msngInsulationDepreciationPeriod = 15.0f;
        r.msngOperatingHours = 8000.0f;
        r.msngAverageTemp = 75.0f;
        r.msngAverageWindSpeed = 5.0f;
        r.msngStartingTemp = 200.0f;
        r.msngTempIncrement = 100.0f;
        // Every number box holds a number, or Finish refuses it.
        for (const wizard::Field& field : wizard::Fields()) {
            if (field.Kind != wizard::FieldKind::Number || !field.Box) continue;
            platform::TextBox& box = *(Wizard().*field.Box);
            if (box.Text().empty()) box.SetText(NumberText(ReportValue(r, field.Number).value_or(0.0f)));
        }
        // Larger than any file-size limit below.
        std::string text;
        for (int i = 0; i < 100; ++i) text += "Line " + std::to_string(i) + " of the report in the viewer\r\n";
        mShown.SetText(text);
        Messages().clear();
    }

    // The file the writer saves to; the thickness table's lies beside the
    // program, so the others' do too.
    std::string Target(Writer w) const {
        return Folder() + (w == Writer::ThicknessTable ? "/NewTable.rtf" : "/Saved.rtf");
    }

    // Runs the writer; true when it showed the report or reported it saved.
    bool Write(Writer w) {
        mModals.clear();
        Messages().clear();
        switch (w) {
        case Writer::Report:
            Report().msPath = Target(w);
            Wizard().optReportSelectSurfaces->SetValue(true);
            Wizard().chkSurface[5]->SetValue(platform::vbChecked);
            mWindow->ShowPage(11);
            Wizard().cmdFinish[0]->click();
            return mModals == std::vector<std::string>{"frmViewReport"};
        case Writer::Viewer: {
            std::vector<std::string> saved;
            frmViewReport viewer(Folder(), [&saved](const std::string& path) { saved.push_back(path); });
            viewer.RichTextBox1->Content().SetTextRTF(mShown.TextRTF());
            mServices.FileDialogs.Answers = {Target(w)};
            viewer.mnuFileSave_Click();
            return !saved.empty() && viewer.ReportFile() == Target(w);
        }
        case Writer::ShortReport:
            mServices.FileDialogs.Answers = {Target(w)};
            mWindow->mnuFileExportReport_Click();
            return Messages().empty();
        case Writer::ThicknessTable:
            Input().cboInsulationThicknessCalculationType->SetListIndex(6);
            mWindow->cmdShowReport->click();
            return mModals == std::vector<std::string>{"frmViewReport"};
        }
        return false;
    }

    std::string Expected(Writer w, const std::string& reason) const {
        const std::string failure = "The report could not be saved to " + Target(w) + ".\n" + reason;
        if (w == Writer::Viewer || w == Writer::ShortReport)
            return std::string(frmViewReport::kSaveFailure) + "\n" + failure;
        return failure;
    }

    // Files in the folder that were not there before the save.
    int Leftovers() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(Folder())) n += e.path().extension() == ".tmp";
        return n;
    }

    platform::RichText mShown;
};

constexpr Writer kWriters[] = {Writer::Report, Writer::Viewer, Writer::ShortReport, Writer::ThicknessTable};
const std::string kOld = "{\\rtf1 the old report}";

TEST_F(ReportSaveTest, EveryWriterSavesThroughALinkKeepingItsModeAndTarget) {
    for (Writer w : kWriters) {
        SCOPED_TRACE(NameOf(w));
        const fs::path store = fs::path(Folder()) / "store";
        fs::create_directories(store);
        test::WriteFile(store / "report.rtf", kOld);
        fs::permissions(store / "report.rtf", fs::perms::owner_read | fs::perms::owner_write);
        fs::remove(Target(w));
        fs::create_symlink("store/report.rtf", Target(w));

        EXPECT_TRUE(Write(w));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_TRUE(fs::is_symlink(Target(w)));
        const std::string saved = test::ReadFile(store / "report.rtf");
        EXPECT_EQ(saved.rfind("{\\rtf1", 0), 0u);
        EXPECT_NE(saved, kOld);
        EXPECT_EQ(fs::status(store / "report.rtf").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Leftovers(), 0);
        fs::remove(Target(w));
        fs::remove_all(store);
    }
}

// Conditions the test process can make itself: a read-only file (the mode
// bits decide, also for root), a folder where the file should be, a
// file-size limit that stops the write part way.
TEST_F(ReportSaveTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> before;
        const char* reason;
    };
    const Case cases[] = {
        {"read-only file",
         [](const std::string& file) {
             test::WriteFile(file, kOld);
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "The file is read-only."},
        {"folder", [](const std::string& file) { fs::create_directory(file); }, "It is a folder, not a file."},
        {"file-size limit", [](const std::string& file) { test::WriteFile(file, kOld); },
         "The file would exceed the file size limit."},
    };
    for (const Case& c : cases) {
        for (Writer w : kWriters) {
            SCOPED_TRACE(std::string(c.what) + ", " + NameOf(w));
            c.before(Target(w));
            const bool limited = std::string(c.what) == "file-size limit";
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            if (limited) {
                rlimit small = old;
                small.rlim_cur = 1024;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            const bool reported = Write(w);
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);

            EXPECT_FALSE(reported);
            EXPECT_TRUE(mModals.empty());
            EXPECT_EQ(Messages(), std::vector<std::string>{Expected(w, c.reason)});
            if (fs::is_directory(Target(w))) {
                EXPECT_TRUE(fs::is_empty(Target(w)));
            } else {
                EXPECT_EQ(test::ReadFile(Target(w)), kOld);
            }
            EXPECT_EQ(Leftovers(), 0);
            fs::permissions(Target(w), fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(Target(w));
        }
    }
}

// Conditions that need a process of their own: a read-only folder (as a user
// other than root) and a full file system (a small one mounted over the
// program's folder, with the program's files copied in).
TEST_F(ReportSaveTest, AReadOnlyFolderOrAFullDiskKeepsTheOldFileAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> before;
        const char* reason;
    };
    const Case cases[] = {
        {"read-only folder",
         [](const fs::path& folder) {
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             test::BecomeNonRoot();
         },
         "Permission denied."},
        {"full file system",
         [](const fs::path& folder) {
             test::MountSmallFileSystem(folder, "256k");
             CopyProgramFiles(folder);
             test::WriteFile(folder / "Saved.rtf", kOld);
             test::WriteFile(folder / "NewTable.rtf", kOld);
             test::FillFileSystem(folder);
         },
         "The disk is full."},
    };
    // A forked child has only the thread that forked: a window that painted
    // before (Qt paints with helper threads) would wait for them for ever.
    int threads = 0;
    for ([[maybe_unused]] const auto& t : fs::directory_iterator("/proc/self/task")) ++threads;
    if (threads > 1) GTEST_SKIP() << "needs a process of its own, as ctest runs each test";
    for (const Case& c : cases) {
        for (Writer w : kWriters) {
            SCOPED_TRACE(std::string(c.what) + ", " + NameOf(w));
            test::WriteFile(Target(w), kOld);
            // Writable itself, so that only the folder stands in the way.
            fs::permissions(Target(w),
                            fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
            const test::ChildResult result = test::RunInChild([&] {
                c.before(Folder());
                const bool reported = Write(w);
                std::string messages;
                for (const std::string& m : Messages()) messages += m + "|";
                return messages + (reported ? "reported" : "not reported") + "|" +
                       (test::ReadFile(Target(w)) == kOld ? "old file" : "changed") + "|" + std::to_string(Leftovers());
            });
            fs::permissions(Folder(), fs::perms::owner_all);
            ASSERT_FALSE(result.crashed);
            if (result.skipped) {
                std::cout << "[ skipped  ] " << c.what << ": " << result.text << "\n";
                continue;
            }
            EXPECT_EQ(result.text, Expected(w, c.reason) + "|not reported|old file|0");
            EXPECT_EQ(test::ReadFile(Target(w)), kOld);
        }
    }
}

}  // namespace

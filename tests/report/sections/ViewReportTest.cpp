// The report viewer: its pages, printing through the print dialog to PDF,
// saving.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FakeServices.h"
#include "platform/RichText.h"
#include "report/ReportPages.h"
#include "report/frmViewReport.h"
#include "tests/support/PdfText.h"

using namespace lagwell;

namespace {

// Holds no line break, so that cases can also place it as the very end of a text.
const std::string kSep(65, '-');

// ReportPieces gives offsets and lengths into the text; cutting them out lets the cases compare
// plain strings.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    for (const ReportPiece& p : ReportPieces(text)) out.push_back(text.substr(p.Start, p.Length));
    return out;
}

// The assertion returns from this helper only: the test is marked as failed but its caller runs
// on. The file is closed when the function ends, so the bytes can be read back right after the
// call.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(ReportPieces, TextBeforeEachSeparatorLine) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> pieces;
    };
    // A piece keeps its own line break but not the separator, and text after the last separator
    // belongs to no piece. A separator is a whole line of exactly 65 hyphens: "a " before them
    // makes it ordinary text, which then stays in the piece. A separator on the first line still
    // yields a piece, an empty one, so the page count holds.
    const Case cases[] = {
        {"three pages, text after the last",
         "a\r\n" + kSep + "\r\nb\r\n" + kSep + "\r\nc\r\n" + kSep + "\r\ntail\r\n",
         {"a\r\n", "b\r\n", "c\r\n"}},
        {"no separator", "a\r\nb\r\n", {}},
        {"separator as the very end", "a\r\n" + kSep + "\r\nb\r\n" + kSep, {"a\r\n", "b\r\n"}},
        {"64 hyphens are no separator",
         "a\r\n" + std::string(64, '-') + "\r\nb\r\n" + kSep + "\r\n",
         {"a\r\n" + std::string(64, '-') + "\r\nb\r\n"}},
        {"66 hyphens are no separator", "a\r\n" + std::string(66, '-') + "\r\n", {}},
        {"hyphens within a line", "a " + kSep + "\r\n" + kSep + "\r\n", {"a " + kSep + "\r\n"}},
        {"empty first page", kSep + "\r\nb\r\n" + kSep + "\r\n", {"", "b\r\n"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pieces(c.text), c.pieces) << c.name;
}

// The saved report breaks the page after every separator line that more
// text follows; its plain text, and so its pages in the viewer, stay as they
// were.
TEST(ReportPages, PageBreaksAtSeparatorLines) {
    const std::string hyphens(65, '-');
    struct Case {
        const char* name;
        std::string rtf;
        // Empty where the RTF must come back unchanged.
        std::string paged;
    };
    const std::string head = "{\\rtf1\\f0\\fs20 ";
    // Only the \par that ends a separator line may turn into \page, and only if text follows. In
    // the first case the second separator keeps its \par, since just the closing brace comes after
    // it. \pard starts with the same letters but is another control word. In the case of the
    // escaped backslash, "par" is plain text, so the hyphens do not start a line.
    const Case cases[] = {
        {"two pages", head + "a\\par\r\n" + hyphens + "\\par\r\nb\\par\r\n" + hyphens + "\\par\r\n}",
         head + "a\\par\r\n" + hyphens + "\\page\r\nb\\par\r\n" + hyphens + "\\par\r\n}"},
        {"fragment form", head + "a\\par " + hyphens + "\\par b}", head + "a\\par " + hyphens + "\\page b}"},
        {"64 and 66 hyphens",
         head + "a\\par " + std::string(64, '-') + "\\par b\\par " + std::string(66, '-') + "\\par c}", ""},
        {"hyphens within a line", head + "a\\par x" + hyphens + "\\par b}", ""},
        {"a longer control word", head + "a\\par " + hyphens + "\\pard b}", ""},
        {"escaped backslash before", head + "a\\\\par " + hyphens + "\\par b}", ""},
        {"no text after the last", head + "a\\par " + hyphens + "\\par\r\n}\r\n", ""},
    };
    for (const Case& c : cases) {
        const std::string paged = PageBreaksAtSeparators(c.rtf);
        EXPECT_EQ(paged, c.paged.empty() ? c.rtf : c.paged) << c.name;
        platform::RichText before, after;
        before.SetTextRTF(c.rtf);
        after.SetTextRTF(paged);
        // Holds because \page reads as the same line break as \par. Otherwise the viewer would
        // split a saved report differently from the one it was made from.
        EXPECT_EQ(after.Text(), before.Text()) << c.name;
    }
}

// Sets up a viewer on a temporary folder, with fake services in place of dialogs and messages. The
// callback handed to the viewer collects the paths it reports, so a test can tell whether the main
// window would have been told.
class ViewReportTest : public ::testing::Test {
protected:
    ViewReportTest() : mViewer(mDir.path().toStdString(), [this](const std::string& p) { mPaths.push_back(p); }) {}

    std::string Path(const char* name) const { return mDir.filePath(name).toStdString(); }
    // Turns plain text into the bytes of a rich text file, writes them to the temporary folder and
    // returns the full path, ready for LoadReport.
    std::string WriteReport(const char* name, const std::string& plain) {
        platform::RichText text;
        text.SetText(plain);
        WriteFile(QString::fromStdString(Path(name)), QByteArray::fromStdString(text.FileBytes()));
        return Path(name);
    }

    // The order of these members matters: the viewer is built from the folder's path and its
    // callback writes to mPaths, so both must exist before it and outlive it.
    platform::FakeServices mServices;
    QTemporaryDir mDir;
    std::vector<std::string> mPaths;
    frmViewReport mViewer;
};

TEST_F(ViewReportTest, PrintsEachPageOnASheetOfItsOwn) {
    if (!test::HavePdfText()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = "Cover   page\r\n" + kSep +
                             "\r\n  Page 2 \xC2\xB0"
                             "F\r\n" +
                             kSep + "\r\nPage 3\r\n" + kSep + "\r\nnot printed\r\n";
    mViewer.LoadReport(WriteReport("report.rtf", text));
    EXPECT_EQ(mViewer.windowTitle(), "View Report");
    mViewer.mnuFileprint_Click();
    EXPECT_TRUE(mServices.Messages.Shown.empty());
    // One job of three sheets, without the separators and what follows the last.
    EXPECT_EQ(mServices.PrintDialog.Requests, std::vector<int>{3});
    ASSERT_EQ(mServices.PrintDialog.Files().size(), 1u);
    // The expected texts have single blanks and no leading ones, although the report holds "Cover
    // page" and an indented second page. The check covers which text lands on which sheet, not its
    // spacing.
    EXPECT_EQ(test::PdfSheets(mServices.PrintDialog.Files()[0]), (std::vector<std::string>{"Cover page",
                                                                                           "Page 2 \xC2\xB0"
                                                                                           "F",
                                                                                           "Page 3"}));
    // The last printed piece stays selected.
    EXPECT_EQ(mViewer.RichTextBox1->SelStart(), static_cast<int32_t>(text.find("Page 3")));
    EXPECT_EQ(mViewer.RichTextBox1->SelLength(), 8);
}

TEST_F(ViewReportTest, PrintCancelFailuresAndTextsWithoutPages) {
    // Without a separator there are no pieces, so the print dialog is not even opened.
    mViewer.LoadReport(WriteReport("none.rtf", "no separator\r\n"));
    mViewer.mnuFileprint_Click();
    EXPECT_TRUE(mServices.PrintDialog.Requests.empty());
    EXPECT_TRUE(mServices.Messages.Shown.empty());

    // A separator without a line break after it still closes its page, which makes one sheet.
    mViewer.LoadReport(WriteReport("end.rtf", "one\r\n" + kSep));
    mViewer.mnuFileprint_Click();
    EXPECT_EQ(mServices.PrintDialog.Requests, std::vector<int>{1});
    EXPECT_EQ(mServices.PrintDialog.Files().size(), 1u);
    EXPECT_TRUE(mServices.Messages.Shown.empty());

    // Cancel prints nothing and says nothing.
    mServices.PrintDialog.Cancel = true;
    mViewer.mnuFileprint_Click();
    // The dialog was asked a second time, but the number of files stays at one.
    EXPECT_EQ(mServices.PrintDialog.Requests.size(), 2u);
    EXPECT_EQ(mServices.PrintDialog.Files().size(), 1u);
    EXPECT_TRUE(mServices.Messages.Shown.empty());

    // A printer that cannot start: the message names the reason.
    mServices.PrintDialog.Cancel = false;
    // This folder does not exist, so the print file cannot be opened. Its name ends in 2 although
    // this is the third request, because the cancelled one made no file.
    mServices.PrintDialog.Folder = Path("gone");
    mViewer.mnuFileprint_Click();
    EXPECT_EQ(mServices.Messages.Shown,
              std::vector<std::string>{std::string(frmViewReport::kPrintFailure) + "  482: The file " + Path("gone") +
                                       "/print-2.pdf could not be opened for printing."});
}

TEST_F(ViewReportTest, SavesUnderTheChosenNameAndTellsTheMainWindow) {
    const std::string report = WriteReport("NewJob.rtf", "text\r\n" + kSep + "\r\n");
    mViewer.LoadReport(report);
    // Answers are used up in order: the first save gets a path, and the second gets nullopt, which
    // stands for Cancel.
    mServices.FileDialogs.Answers = {Path("Copy.rtf"), std::nullopt};
    mViewer.mnuFileSave_Click();
    ASSERT_EQ(mServices.FileDialogs.Requests.size(), 1u);
    // This reference points into the list of requests, which may move when it grows, so it is used
    // only before the next save.
    const platform::FileDialogRequest& asked = mServices.FileDialogs.Requests[0];
    EXPECT_EQ(asked.DialogTitle, "Save As");
    EXPECT_EQ(asked.Filter, "Rich Text File (*.rtf) | *.rtf");
    EXPECT_EQ(asked.DefaultExt, ".rtf");
    EXPECT_EQ(asked.InitDir, mDir.path().toStdString());
    EXPECT_EQ(asked.FileName, report);
    // The callback gets the path that was written, not the one the report was loaded from.
    EXPECT_EQ(mPaths, std::vector<std::string>{Path("Copy.rtf")});
    platform::RichText copy;
    copy.LoadFile(Path("Copy.rtf"));
    EXPECT_EQ(copy.Text(), "text\r\n" + kSep + "\r\n");

    // A later save proposes the new name; Cancel does nothing.
    mViewer.mnuFileSave_Click();
    EXPECT_EQ(mServices.FileDialogs.Requests[1].FileName, Path("Copy.rtf"));
    // Still the one path from the first save: Cancel must not call back.
    EXPECT_EQ(mPaths.size(), 1u);
    EXPECT_EQ(mViewer.ReportFile(), Path("Copy.rtf"));

    // A save that fails names the file and why; the window and the report
    // path keep the file the report is in.
    mServices.FileDialogs.Answers = {Path("no/such/folder/x.rtf")};
    mViewer.mnuFileSave_Click();
    EXPECT_EQ(
        mServices.Messages.Shown,
        std::vector<std::string>{std::string(frmViewReport::kSaveFailure) + "\nThe report could not be saved to " +
                                 Path("no/such/folder/x.rtf") + ".\nThe folder does not exist."});
    EXPECT_EQ(mViewer.ReportFile(), Path("Copy.rtf"));
    // The callback may run only after a successful write, or the main window would hold the path
    // of a file that does not exist.
    EXPECT_EQ(mPaths.size(), 1u);
}

TEST_F(ViewReportTest, MissingOrForeignFilesLeaveTheWindowEmpty) {
    // A missing file is no error to the user: the path and the text stay empty and no message
    // appears.
    mViewer.LoadReport(Path("missing.rtf"));
    EXPECT_EQ(mViewer.ReportFile(), "");
    EXPECT_EQ(mViewer.RichTextBox1->Text(), "");
    // The file exists and has the right extension, but its content is not RTF, so none of it may
    // show as text.
    WriteFile(mDir.filePath("plain.rtf"), "not rich text");
    mViewer.LoadReport(Path("plain.rtf"));
    EXPECT_EQ(mViewer.RichTextBox1->Text(), "");
    EXPECT_TRUE(mServices.Messages.Shown.empty());
}

TEST_F(ViewReportTest, TheTextFollowsTheWindowsSize) {
    // Qt holds back resize events for a hidden widget, so the window must be shown before its new
    // size can reach the text box.
    mViewer.show();
    mViewer.resize(900, 700);
    const QRect grown = mViewer.RichTextBox1->geometry();
    // The text box is 8 pixels narrower than the window.
    EXPECT_EQ(grown.width(), 900 - 8);
    EXPECT_GT(grown.height(), 600);
    // At a width of 5, taking off those 8 pixels would give -3; the size must stop at zero
    // instead.
    mViewer.resize(5, 5);
    EXPECT_GE(mViewer.RichTextBox1->width(), 0);
    EXPECT_GE(mViewer.RichTextBox1->height(), 0);
}

// The rich-text box: reading templates, plain text, tag replacement in the
// source, saving, and printing a selection.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/EngineError.h"
#include "platform/FakeServices.h"
#include "platform/PageLayout.h"
#include "platform/Printing.h"
#include "platform/RichTextBox.h"
#include "platform/Rtf.h"
#include "tests/support/PdfText.h"

using namespace lagwell;
using namespace lagwell::platform;

namespace {

// Feeds RTF sources, plain text and files to the reader, the content object and the box, and
// compares three forms of the result: the source, the plain text and the formatted document. Plain
// text is UTF-8 with CR LF breaks, and selections and sheets are given as byte positions in it.
// Tag replacement edits the source, so values must be escaped unless they are meant as RTF. The
// printing tests replace the print dialog with a fake that leaves PDF files, whose text is then
// read back.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const EngineError& e) {
        return e.Number;
    }
    return 0;
}

// Latin-1 turns each byte into the character of the same value, so the reader sees the source
// bytes one by one.
std::string Plain(const char* rtf) { return RtfPlainText(QString::fromLatin1(rtf)).toStdString(); }

// The assertion needs a function returning void and leaves just this helper, so the calling test
// goes on after a failure. The file is closed when it goes out of scope.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The search goes on behind the inserted value, so a value that contains the tag cannot loop. The
// tag must not be empty, since an empty one is found at each position.
std::string ReplaceAll(std::string text, const std::string& tag, const std::string& value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

}  // namespace

// Paragraph and line breaks both come out as CR LF, while line ends in the source itself give
// nothing. Font tables, colour tables and starred groups leave no text.
TEST(RtfReader, PlainTextOfTheConstructsTemplatesUse) {
    struct Case {
        const char* rtf;
        const char* plain;
    };
    const Case cases[] = {
        {"{\\rtf1\\ansi Hello\\par World}", "Hello\r\nWorld"},
        {"{\\rtf1 a\\tab b\\line c}", "a\tb\r\nc"},
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}{\\f1 Arial;}}\\f0\\fs20 x}", "x"},
        {"{\\rtf1{\\*\\generator Riched20 10.0;}{\\colortbl ;\\red255\\green0\\blue0;}y}", "y"},
        {"{\\rtf1 \\{a\\}\\\\}", "{a}\\"},
        {"{\\rtf1 75\\'b0F \\'80}",
         "75\xC2\xB0"
         "F \xE2\x82\xAC"},
        {"{\\rtf1 \\u937?5 {\\uc2\\u8364 ab}c}",
         "\xCE\xA9"
         "5 \xE2\x82\xAC"
         "c"},
        // One blank after a control word ends it; the next one is text.
        {"{\\rtf1 \\b bold\\b0  two}", "bold two"},
        {"{\\rtf1 a\r\nb\\par\r\n  c}", "ab\r\n  c"},
        {"{\\rtf1 {\\b x}\\par}", "x\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Plain(c.rtf), c.plain) << c.rtf;
}

TEST(RtfReader, DocumentKeepsCharacterAndParagraphFormats) {
    QTextDocument doc;
    RtfToDocument("{\\rtf1{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\qc\\b\\fs28 Title\\b0\\par\\pard plain}", doc);
    // The paragraph mark ends the title and opens a second block for "plain".
    ASSERT_EQ(doc.blockCount(), 2);
    const QTextBlock title = doc.firstBlock();
    EXPECT_EQ(title.text(), "Title");
    // The mask leaves out the vertical bits, which would otherwise spoil the comparison.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat format = title.begin().fragment().charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    // RTF counts font sizes in half points, so 28 is 14 pt.
    EXPECT_DOUBLE_EQ(format.fontPointSize(), 14.0);
    EXPECT_TRUE(format.fontFamilies().toStringList().contains("Courier New"));
    const QTextBlock plain = title.next();
    // The paragraph reset brings the alignment back to left. The bold had already been switched
    // off before the paragraph mark.
    EXPECT_EQ(plain.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(plain.begin().fragment().charFormat().fontWeight(), QFont::Normal);
}

TEST(RichTextBox, TemplateTagsReplacedInTheSourceSurviveSaveAndLoad) {
    QTemporaryDir dir;
    const QString templ = dir.filePath("ShortReportTemplate.rtf");
    // The degree sign is written as the single byte b0, as a Windows-1252 template has it, and
    // must come out as two bytes of UTF-8.
    WriteBytes(templ,
               "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Courier New;}}\\f0 <CompanyName/>\\par "
               "Temp \xb0"
               "F <SurfaceTemp1/>\\par <CompanyName/>\\par}");
    RichTextBox box("rchReport");
    box.LoadFile(templ.toStdString());
    EXPECT_EQ(box.Text(),
              "<CompanyName/>\r\nTemp \xC2\xB0"
              "F <SurfaceTemp1/>\r\n<CompanyName/>\r\n");

    // The Greek letter goes into the source as it is, not as an escape. The source is handed back
    // unchanged, and the conversion to bytes happens when the file content is made.
    std::string rtf = ReplaceAll(box.TextRTF(), "<CompanyName/>", "Acme \xCE\xA9 Ltd");
    rtf = ReplaceAll(rtf, "<SurfaceTemp1/>", "{\\b 104.5}");  // inserted as it stands
    box.SetTextRTF(rtf);
    EXPECT_EQ(box.TextRTF(), rtf);
    const std::string expected =
        "Acme \xCE\xA9 Ltd\r\nTemp \xC2\xB0"
        "F 104.5\r\nAcme \xCE\xA9 Ltd\r\n";
    EXPECT_EQ(box.Text(), expected);

    const QString saved = dir.filePath("NewReport.rtf");
    WriteBytes(saved, QByteArray::fromStdString(box.Content().FileBytes()));
    const QByteArray bytes = ReadBytes(saved);
    EXPECT_TRUE(
        bytes.contains("Temp \xb0"
                       "F"));  // Windows-1252 on disk
    // Omega has no Windows-1252 byte, so the file carries its number with a "?" for readers that
    // cannot use it. The degree sign has one and stays a single byte.
    EXPECT_TRUE(bytes.contains("Acme \\u937? Ltd"));
    RichTextBox again("rchFullReport");
    again.LoadFile(saved.toStdString());
    EXPECT_EQ(again.Text(), expected);
}

// Runs of blanks, braces, a backslash and a tab either mean something in RTF or are easily lost,
// so they show whether plain text is escaped on the way in and restored on the way out.
TEST(RichTextBox, PlainContentRoundTripsThroughItsSource) {
    RichTextBox box("rchFullReport");
    box.SetText("  Name      Cost\r\n{x}\\\tend\r\n");
    EXPECT_EQ(box.Text(), "  Name      Cost\r\n{x}\\\tend\r\n");
    EXPECT_TRUE(LooksLikeRtf(QString::fromStdString(box.TextRTF())));
    // A carriage return alone is a line break too.
    box.SetText(box.Text() + "page 2\rlast");
    EXPECT_EQ(box.Text(), "  Name      Cost\r\n{x}\\\tend\r\npage 2\r\nlast");
    // Setting an empty source still leaves a valid, empty RTF document and not an empty string.
    box.SetTextRTF("");
    EXPECT_EQ(box.Text(), "");
    EXPECT_TRUE(LooksLikeRtf(QString::fromStdString(box.TextRTF())));
}

// A missing file gives 53 and a file that is not RTF gives 321. Both are refused before the old
// content is touched, so "kept" is still there.
TEST(RichTextBox, FileFailuresCarryTheirNumbers) {
    QTemporaryDir dir;
    RichTextBox box("RichTextBox1");
    box.SetText("kept");
    EXPECT_EQ(ErrorNumber([&] { box.LoadFile(dir.filePath("missing.rtf").toStdString()); }), 53);
    const QString text = dir.filePath("plain.txt");
    WriteBytes(text, "not rich text");
    EXPECT_EQ(ErrorNumber([&] { box.LoadFile(text.toStdString()); }), 321);
    EXPECT_EQ(box.Text(), "kept");
}

TEST(RichTextBox, SelPrintPrintsTheSelectionCountedInTextBytes) {
    if (!test::HavePdfText()) GTEST_SKIP() << "pdftotext is not installed";
    FakeServices fakes;
    RichTextBox box("RichTextBox1");
    box.SetText("ab\xC2\xB0\r\ncd\r\nef");
    // Counted in bytes, "cd" starts at 6: two letters, two bytes for the degree sign, two for the
    // break.
    box.SetSelStart(6);  // "ab°" is four bytes, the line break two
    box.SetSelLength(2);
    EXPECT_TRUE(box.SelPrint());
    box.SetSelLength(1000);  // kept within the text
    // The text has 12 bytes, so from position 6 at most 6 can be selected, which is "cd", a break
    // and "ef".
    EXPECT_EQ(box.SelLength(), 6);
    EXPECT_TRUE(box.SelPrint());
    // Moving the start drops the selected length, which is why this call prints the whole text.
    box.SetSelStart(0);
    EXPECT_TRUE(box.SelPrint());  // nothing selected: everything
    const std::vector<std::string>& files = fakes.PrintDialog.Files();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(test::PdfSheets(files[0]), std::vector<std::string>{"cd"});
    EXPECT_EQ(test::PdfSheets(files[1]), std::vector<std::string>{"cd\nef"});
    EXPECT_EQ(test::PdfSheets(files[2]), std::vector<std::string>{"ab\xC2\xB0\ncd\nef"});
    // A selection is one sheet, so the three jobs each ask for one.
    EXPECT_EQ(fakes.PrintDialog.Requests, (std::vector<int>{1, 1, 1}));

    // Cancel prints nothing; a printer that cannot start names the reason.
    fakes.PrintDialog.Cancel = true;
    EXPECT_FALSE(box.SelPrint());
    EXPECT_EQ(files.size(), 3u);
    fakes.PrintDialog.Cancel = false;
    fakes.PrintDialog.Folder = fakes.PrintFolder.filePath("no/such/folder").toStdString();
    // Caught by hand because the message is compared and not just the number. Reaching the line
    // after the call is itself a failure. The name print-4 follows three printed files, so the
    // cancelled job used up no number.
    try {
        box.SelPrint();
        ADD_FAILURE() << "no failure";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.Text(),
                  "482: The file " + fakes.PrintDialog.Folder + "/print-4.pdf could not be opened for printing.");
    }
    EXPECT_EQ(ErrorNumber([&] { box.SetSelStart(-1); }), 380);
}

// The content is set while the box is hidden and must be in the view once it is shown. The closing
// paragraph mark leaves an empty last block, hence the line feed after "hidden".
TEST(RichTextBox, ViewFollowsTheContentWhenShown) {
    RichTextBox box("RichTextBox1");
    box.SetTextRTF("{\\rtf1 hidden\\par}");
    box.show();
    EXPECT_EQ(box.toPlainText(), "hidden\n");
    // The change bypasses the box's own setters, so the view has to learn of it from the content
    // object.
    box.Content().SetText("from the report");  // through the content alone
    EXPECT_EQ(box.toPlainText(), "from the report");
    EXPECT_EQ(box.Text(), "from the report");
}

// Each value is checked twice: in the source, where special characters must be escaped, and in the
// plain text, where it must equal the original. The brackets around the tag fix both ends, so
// stray characters beside the value would be noticed.
TEST(RichText, TextValuesAreEscapedAndReadBackAsThemselves) {
    struct Case {
        const char* value;
        const char* expectedSource;  // what stands in the source for the value
    };
    const Case cases[] = {
        {"North {East}", "North \\{East\\}"},
        {"C:\\jobs\\new", "C:\\\\jobs\\\\new"},
        {"75 \xC2\xB0"
         "F",
         "75 \\'b0F"},
        {"\xE2\x82\xAC 5", "\\'80 5"},               // the euro sign has a Windows-1252 byte
        {"\xCE\xA9 ohm", "\\u937? ohm"},             // outside Windows-1252
        {"\\par {\\b x}", "\\\\par \\{\\\\b x\\}"},  // RTF in a value is only text
    };
    for (const Case& c : cases) {
        RichText text;
        text.SetTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0 [<CompanyName/>]\\par}");
        text.ReplaceTag("<CompanyName/>", c.value);
        EXPECT_NE(text.TextRTF().find(std::string("[") + c.expectedSource + "]"), std::string::npos) << c.value;
        EXPECT_EQ(text.Text(), std::string("[") + c.value + "]\r\n") << c.value;
    }
}

TEST(RichText, TagsAreReplacedEverywhereOnceAndOnlyWhereTheyStand) {
    RichText text;
    text.SetTextRTF("{\\rtf1 <Tag/> and <Tag/>\\par <Other/>\\par}");
    text.ReplaceTag("<Tag/>", "<Tag/>x");  // the inserted text is not scanned again
    EXPECT_EQ(text.Text(), "<Tag/>x and <Tag/>x\r\n<Other/>\r\n");
    // A tag that does not occur changes nothing and raises no error.
    text.ReplaceTag("<Missing/>", "y");
    EXPECT_EQ(text.Text(), "<Tag/>x and <Tag/>x\r\n<Other/>\r\n");

    // The program's own fragments go in raw; the blank that ends a control
    // word is no text, so columns after it keep their blanks.
    text.ReplaceTagRaw("<Other/>", "\\b   Size\\b0  1.5\\par x");
    EXPECT_EQ(text.Text(), "<Tag/>x and <Tag/>x\r\n  Size 1.5\r\nx\r\n");
}

TEST(RichText, TagsInThePlainTextTakeBlocksOfLines) {
    RichText text;
    text.SetTextRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b Title\\b0\\par <TableData/>\\par Page <PageNumber/>\\par}");
    // The value's three carriage returns become three breaks, and the paragraph mark behind the
    // tag adds one. That leaves two empty lines before "Page".
    text.ReplaceTagInText("<TableData/>", "  row 1\r  row {2}\\\r\r");
    EXPECT_EQ(text.Text(), "Title\r\n  row 1\r\n  row {2}\\\r\n\r\n\r\nPage <PageNumber/>\r\n");
    EXPECT_EQ(text.TextRTF().find("\\b "), std::string::npos);  // plain from then on
    // The page number's tag outlived the change to plain text and can still be replaced in the new
    // source.
    text.ReplaceTag("<PageNumber/>", "3");
    EXPECT_EQ(text.Text(), "Title\r\n  row 1\r\n  row {2}\\\r\n\r\n\r\nPage 3\r\n");
}

// Appending gives what setting the whole text again gives, byte for byte,
// whatever breaks meet at the joins, after rich or plain content alike.
TEST(RichText, AppendedTextIsTheTextSetWhole) {
    const char* const starts[] = {
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b Cover\\b0\\par A\\'0d}",  // ends with a lone CR
        "",
        "plain\r",
    };
    // The pieces begin or end with CR, LF, both or neither, and one is empty, so different kinds
    // of join are met in turn. "end" comes last because it serves as the tag further down.
    const char* const pieces[] = {"\nline\r\n", "tab\there {x} \\ \xC2\xB0", "\r", "\n\n", "", "end"};
    for (const char* start : starts) {
        RichText appended;
        RichText whole;
        // RTF starts must go in as source. As plain text their braces and control words would be
        // escaped and shown.
        if (start[0] == '{') {
            appended.SetTextRTF(start);
            whole.SetTextRTF(start);
        } else {
            appended.SetText(start);
            whole.SetText(start);
        }
        for (const char* piece : pieces) {
            appended.AppendText(piece);
            // The reference side reads its whole text and sets it again with the piece added.
            // Appending may take a shorter way but must arrive at the same source.
            whole.SetText(whole.Text() + piece);
            // Stops at the first difference, since the later pieces build on this state and would
            // differ as well.
            ASSERT_EQ(appended.TextRTF(), whole.TextRTF()) << start << " + " << piece;
            ASSERT_EQ(appended.Text(), whole.Text()) << start << " + " << piece;
        }
        // A tag replaced in between leaves the source rich text: the next
        // append reads it again, as setting it whole does.
        appended.ReplaceTagRaw("end", "\\b end\\b0 ");
        whole.ReplaceTagRaw("end", "\\b end\\b0 ");
        appended.AppendText("more\r\n");
        whole.SetText(whole.Text() + "more\r\n");
        EXPECT_EQ(appended.TextRTF(), whole.TextRTF()) << start;
    }
}

TEST(RichText, ForeignDocumentsLoadWithoutHarm) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* plain;
    };
    // The binary case announces four raw bytes, so three closing braces and an opening one are
    // data, and the next brace ends the group. In the cut-off escape the lone digit stays as text.
    // Text behind the outermost closing brace is dropped, numbers out of range give no character,
    // and the "z" inside 20000 open groups must still be reached.
    const Case cases[] = {
        {"word processor",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}"
         "{\\*\\generator Riched20 10.0.19041}{\\stylesheet{\\s0 Normal;}}{\\info{\\author x}}"
         "{\\*\\panose 020f0502020204030204}\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 "
         "Caf\\'e9 {\\field{\\*\\fldinst HYPERLINK}{\\fldrslt link}}\\par"
         "{\\pict\\pngblip 89504e470d0a}\\par}",
         "Caf\xC3\xA9 link\r\n\r\n"},
        {"binary data", "{\\rtf1 a{\\*\\objdata \\bin4 }}}{}b}", "ab"},
        {"cut short", "{\\rtf1 a\\'4", "a4"},
        {"unbalanced", "{\\rtf1 a}}}b{{{", "a"},
        {"huge parameters", "{\\rtf1 \\fs99999999999 x\\bin-5 y\\u99999999999 z}", "xyz"},
        {"deep groups", QByteArray(20000, '{').prepend("{\\rtf1 ").append("z"), "z"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // The same name serves all cases, because opening for writing empties the file first.
        const QString path = dir.filePath("foreign.rtf");
        WriteBytes(path, c.bytes);
        RichText text;
        text.LoadFile(path.toStdString());
        EXPECT_EQ(text.Text(), c.plain) << c.name;
        QTextDocument doc;
        // Nothing is compared here; the check is that building the document returns for such input
        // too.
        RtfToDocument(text.Source(), doc);  // the view reads it too
    }
}

// One job: a sheet per document, in order, inside the page's margins; a
// range and copies as the dialog asks; nothing but the documents' text.
TEST(PrintSheets, OneJobWithASheetPerDocument) {
    if (!test::HavePdfText()) GTEST_SKIP() << "pdftotext is not installed";
    FakeServices fakes;
    RichTextBox box("RichTextBox1");
    box.SetText("first  sheet\r\nsecond sheet\r\nthird sheet\r\n");
    // Pairs of byte position and length: "first  sheet" with its two blanks has 12 bytes, and the
    // break adds two, so the second part starts at 14 and the third at 28. The breaks between them
    // belong to no part.
    const std::vector<std::pair<int32_t, int32_t>> parts{{0, 12}, {14, 12}, {28, 11}};
    EXPECT_TRUE(box.PrintSheets(parts));
    fakes.PrintDialog.Pages = "2-3";
    fakes.PrintDialog.Copies = 2;
    EXPECT_TRUE(box.PrintSheets(parts));
    fakes.PrintDialog.Pages = "1,3";
    fakes.PrintDialog.Copies = 1;
    EXPECT_TRUE(box.PrintSheets(parts));
    // The dialog is told of all three sheets even when a range is printed afterwards, so these
    // counts do not follow the range or the copies.
    EXPECT_EQ(fakes.PrintDialog.Requests, (std::vector<int>{3, 3, 3}));
    ASSERT_EQ(fakes.PrintDialog.Files().size(), 3u);
    EXPECT_EQ(test::PdfSheets(fakes.PrintDialog.Files()[0]),
              (std::vector<std::string>{"first sheet", "second sheet", "third sheet"}));
    // Copies come as whole sets, 2, 3, 2, 3, and not as 2, 2, 3, 3.
    EXPECT_EQ(test::PdfSheets(fakes.PrintDialog.Files()[1]),
              (std::vector<std::string>{"second sheet", "third sheet", "second sheet", "third sheet"}));
    EXPECT_EQ(test::PdfSheets(fakes.PrintDialog.Files()[2]), (std::vector<std::string>{"first sheet", "third sheet"}));
}

// Qt's own print dialog: it opens for the job, and its Cancel prints nothing.
TEST(PrintSheets, QtsPrintDialogCancelled) {
    FakeServices fakes;
    // With no service installed the box falls back to Qt's dialog. The cast says which service the
    // null stands for.
    Services::Install(static_cast<PrintDialogService*>(nullptr));
    RichTextBox box("RichTextBox1");
    box.SetText("a sheet\r\n");
    bool shown = false;
    // The dialog blocks the print call in an event loop of its own, so the closing has to be
    // queued beforehand. The timer fires inside that loop, notes the dialog's type and rejects it.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = qobject_cast<QPrintDialog*>(dialog) != nullptr;
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    EXPECT_FALSE(box.SelPrint());
    EXPECT_TRUE(shown);
    // The fake saw no request, so the print call did not reach it.
    EXPECT_TRUE(fakes.PrintDialog.Requests.empty());
}

// 84 columns of 10 pt Courier New fit Letter and A4 at full size; a longer
// line or more lines than a sheet holds make the sheet smaller, never wrapped.
TEST(PrintSheets, TheReportPageHoldsEightyFourColumnsOnLetterAndA4) {
    // Builds a document of equal lines, so that width and height can be pushed over the limit
    // separately.
    const auto sheet = [](const std::string& line, int lines) {
        auto doc = std::make_unique<QTextDocument>();
        std::string text;
        for (int i = 0; i < lines; ++i) text += line + "\r\n";
        RtfToDocument(PlainTextToRtf(QString::fromStdString(text)), *doc);
        return doc;
    };
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
        // PDF output gives the printer a page layout to measure against without a real device.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(paper));
        printer.setPageMargins(QMarginsF(kPageMarginPoints, kPageMarginPoints, kPageMarginPoints, kPageMarginPoints),
                               QPageLayout::Point);
        // Exactly 1.0 is required: a full-width line on 60 lines must not be shrunk at all, on
        // either paper.
        EXPECT_EQ(SheetScale(*sheet(std::string(kPageColumns, 'x'), 60), printer), 1.0) << paper;
        // 120 columns where 84 fit call for about 84 / 120 = 0.7, so the bounds of 0.6 and 0.8
        // leave room for differences in paper and font.
        const double wide = SheetScale(*sheet(std::string(120, 'x'), 1), printer);
        EXPECT_LT(wide, 0.8) << paper;
        EXPECT_GT(wide, 0.6) << paper;
        // With one character per line the width cannot matter, so the 200 lines alone force the
        // scale below one half.
        EXPECT_LT(SheetScale(*sheet("x", 200), printer), 0.5) << paper;
    }
}

// The reports of the calculation pages: the short report (Export Report,
// Print Report) and the insulation thickness table.

#include <QApplication>
#include <QDialog>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "calc/ResultsPage.h"
#include "calc/ResultsSummary.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/RichText.h"
#include "platform/TextBox.h"
#include "report/CReport.h"
#include "report/ReportText.h"
#include "report/ShortReport.h"
#include "report/ThicknessTable.h"
#include "report/frmViewReport.h"
#include "tests/report/sections/OfficeText.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PdfText.h"

using namespace lagwell;

namespace {

namespace fs = std::filesystem;

// Copies the .rtf files of the source tree's data directory into a test's own folder, so that a
// test can delete a template there without touching the original. The file calls throw on an
// error, so a missing data directory ends the test at once instead of failing later in a report.
void CopyTemplates(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(fs::path(LAGWELL_SOURCE_DIR) / "data"))
        if (entry.path().extension() == ".rtf")
            fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
}

// Splits at CR LF and drops what follows the last one: "a\r\nb\r\nc" gives {"a", "b"}, and a text
// without a line end gives no lines. An empty line between two line ends is kept, so the indexes
// stay true to the text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Compares whole lines, leading and trailing blanks included, so the callers check indents and
// padding as well as words. Where only the presence of a word counts, the tests search the whole
// text instead.
bool HasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : Lines(text))
        if (l == line) return true;
    return false;
}

}  // namespace

TEST(ShortReportLines, HeaderCellsShareTheLineAndCentreTheirParts) {
    // Three columns: 26.67 characters each; "Surface Temp" gets the blank in
    // front, 7 blanks, the part and 7 blanks.
    const ShortReportHeader three = ShortReportHeaderLines({"Thickness\r(in)",
                                                            "Surface Temp\r(\xC2\xB0"
                                                            "F)",
                                                            "Heat"});
    // A third of 80 columns is 26.67, and (26.67 - 12) / 2 = 7.33 gives the 7 blanks on either
    // side of the 12 characters. With the blank in front the cell is 1 + 7 + 12 + 7 = 27 wide.
    const std::string surface = " " + std::string(7, ' ') + "Surface Temp" + std::string(7, ' ');
    EXPECT_NE(three.Upper.find(surface), std::string::npos);
    // TextLength counts characters, not bytes: the degree sign takes two bytes in UTF-8 but one
    // column.
    EXPECT_EQ(TextLength(three.Upper), 27 + 27 + 27);
    // A heading without a line break has an empty lower part, which never fails.
    EXPECT_EQ(TextLength(three.Lower), 27 * 3);
    // A part longer than its column stands as it is.
    const ShortReportHeader wide = ShortReportHeaderLines(std::vector<std::string>(8, "A very long heading\rx"));
    EXPECT_NE(wide.Upper.find("A very long heading"), std::string::npos);
}

// The cells of a column form a block as wide as the longest text, right aligned inside it, and the
// block is centred in the column. Four columns are 20 wide each: a longest text of 6 leaves (20 -
// 6) / 2 = 7 blanks on both sides, and a text of 4 gets 2 more in front, so 9.
TEST(ShortReportLines, DataCellsAreRightAlignedBlocksInTheMiddleOfTheirColumns) {
    // The first row of a grid holds the headings, which give the number of columns but no data
    // line, so lines has one entry fewer than grid.
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> grid;
        std::vector<std::string> lines;
    };
    // b9 is 7 + 2 and b12 is 11 + 1: the margin plus the blanks that right-align "1234" in a block
    // of 6 or 5. The 11 comes from three columns, (26.67 - 5) / 2 = 10.83 rounded up.
    const std::string b7(7, ' '), b9(9, ' '), b11(11, ' '), b12(12, ' ');
    const Case cases[] = {
        {"four columns, longest 6",
         {{"a", "b", "c", "d"}, {"123456", "123456", "123456", "123456"}, {"1234", "1234", "1234", "1234"}},
         {b7 + "123456" + b7 + b7 + "123456" + b7 + b7 + "123456" + b7 + b7 + "123456" + b7,
          b9 + "1234" + b7 + b9 + "1234" + b7 + b9 + "1234" + b7 + b9 + "1234" + b7}},
        {"three columns, longest 5",
         {{"a", "b", "c"}, {"12345", "12345", "12345"}, {"1234", "1234", "1234"}},
         {b11 + "12345" + b11 + b11 + "12345" + b11 + b11 + "12345" + b11,
          b12 + "1234" + b11 + b12 + "1234" + b11 + b12 + "1234" + b11}},
        {"text wider than its column",
         {{"a", "b", "c", "d", "e", "f", "g", "h"}, {std::string(15, 'x')}},
         {std::string(15, 'x') + std::string(7 * 10, ' ')}},
    };
    // In the last case the row has one cell under eight headings: the 15 characters stay whole in
    // a column of 10, and the seven absent cells become 10 blanks each.
    for (const Case& c : cases) {
        const std::vector<std::string> lines = ShortReportDataLines(c.grid);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// A cell is padded on the left to nine characters. "1200 \xC2\xB0F" is 7 characters in 8 bytes and
// so gets 2 blanks; padding by bytes would shift each column that shows a degree sign.
TEST(ThicknessTableText, CellsAreNineWideAndTheColumnsStayAligned) {
    EXPECT_EQ(ThicknessTableCell("Size"), "     Size");
    EXPECT_EQ(ThicknessTableCell("1200 \xC2\xB0"
                                 "F"),
              "  1200 \xC2\xB0"
              "F");
    EXPECT_EQ(ThicknessTableCell(""), std::string(9, ' '));
    EXPECT_EQ(ThicknessTableCell("123456789"), "123456789");
    EXPECT_EQ(ThicknessTableCell("1234567890"), "1234567890");  // never fails

    platform::RichText box;
    box.SetTextRTF("{\\rtf1 x<Table/>\\par}");
    ThicknessTableRow row;
    // A row has one cell for each of the eight temperatures. Filling only the first and the last
    // shows that the empty cells between them still take up their width.
    row.fill("");
    row[0] = "1";
    row[7] = "2.5";
    // The flag picks the unit system: true gives mm and degrees C, false gives inches. Sizes and
    // rows belong together by index, so both lists have two entries here.
    box.ReplaceTagRaw("<Table/>", ThicknessTableText(true, {"15", "1/2"}, {row, row}));
    const std::vector<std::string> lines = Lines(box.Text());
    ASSERT_EQ(lines.size(), 6u);
    // The unit of the cells, centred over the temperature columns.
    EXPECT_EQ(lines[1], std::string(21, ' ') + "Insulation Thickness (mm) at Process Temperature");
    EXPECT_EQ(lines[2],
              "     Size   100 \xC2\xB0"
              "C   150 \xC2\xB0"
              "C   200 \xC2\xB0"
              "C   250 \xC2\xB0"
              "C   300 \xC2\xB0"
              "C   400 \xC2\xB0"
              "C   500 \xC2\xB0"
              "C   600 \xC2\xB0"
              "C");
    // The 54 blanks are the six empty cells between the first and the last temperature, 6 * 9.
    EXPECT_EQ(lines[3], "       15        1" + std::string(54, ' ') + "      2.5");
    EXPECT_EQ(lines[4], "      1/2        1" + std::string(54, ' ') + "      2.5");
    // Nine cells of nine characters: the size and eight temperatures. The heading is 89 bytes long
    // because of its eight degree signs, yet it must measure the same as the rows.
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(TextLength(lines[i]), 81) << lines[i];
    EXPECT_NE(ThicknessTableText(false, {"15"}, {row}).find("Insulation Thickness (in)"), std::string::npos);
}

// A layer line that would pass 80 columns goes on, broken at blanks, under
// the start of the material's name.
TEST(ThicknessTableText, LongLayerLinesWrapUnderTheMaterialsName) {
    ThicknessTableValues v;
    // Hidden layers are left out but the others keep their numbers, so layers 1, 3 and 4 appear,
    // not 1, 2 and 3.
    v.LayerVisible = {true, false, true, true, false};
    v.Layer = {"Mineral Fiber Pipe, Type I (glass), ASTM C547", "", "Glass",
               std::string(50, 'x') +
                   " \xC2\xB0"
                   "F",
               ""};
    v.LayerThickness = {"2.0 in", "", "1.0 in", "3.0 in", ""};
    platform::RichText box;
    box.SetTextRTF("{\\rtf1 Layers:<InsulationLayers/>\\par}");
    box.ReplaceTagRaw("<InsulationLayers/>", ThicknessTableLayers(v));
    // The indent of 20 and the 21 characters of "Insulation Layer 1 = " put the name at column 41,
    // which leaves 39 of 80 for the text.
    const std::string lead(20, ' ');
    const std::string under(41, ' ');
    // "Mineral Fiber Pipe, Type I (glass)," is 35 characters; " ASTM" would make 40, one too many,
    // so the line breaks before it. The 50 x have no blank to break at and are cut at 39, with 11
    // going to the next line. The thickness is joined to the name before wrapping, so it moves
    // along.
    EXPECT_EQ(Lines(box.Text()), (std::vector<std::string>{
                                     "Layers:",
                                     lead + "Insulation Layer 1 = Mineral Fiber Pipe, Type I (glass),",
                                     under + "ASTM C547, 2.0 in",
                                     lead + "Insulation Layer 3 = Glass, 1.0 in",
                                     lead + "Insulation Layer 4 = " + std::string(39, 'x'),
                                     under + std::string(11, 'x') +
                                         " \xC2\xB0"
                                         "F, 3.0 in",
                                 }));
    for (const std::string& line : Lines(box.Text())) EXPECT_LE(TextLength(line), kReportColumns) << line;
}

// The short report's layer lines wrap the same way, under the name's start.
TEST(ShortReportLines, LongLayerLinesWrapUnderTheMaterialsName) {
    ShortReportValues v;
    v.LayerVisible[0] = true;
    v.Layer[0] = "Mineral Fiber Board, Type IVA/IVB (mineral wool), ASTM C612";  // the longest shipped
    v.LayerThickness[0] = "50.8 mm";
    // One heading row and one data row are enough for the grid; the test looks at the layer lines.
    v.Grid = {{"Thickness\r(mm)", "Heat Loss\r(W/m)"}, {"Bare", "1"}};
    QTemporaryDir dir;
    CopyTemplates(dir.path().toStdString());
    platform::RichText box;
    // The later checks mean nothing without the filled template, so a failed build ends the test
    // here.
    ASSERT_TRUE(BuildShortReport(box, dir.filePath("ShortReportTemplate.rtf").toStdString(), v, platform::MsgBox));
    const std::string text = box.Text();
    // The indent is 2 here, so the name starts at column 23 and has 57 columns. Up to "ASTM" it
    // takes 54; " C612," would make 60 and goes to the next line.
    EXPECT_TRUE(HasLine(text, "  Insulation Layer 1 = Mineral Fiber Board, Type IVA/IVB (mineral wool), ASTM")) << text;
    EXPECT_TRUE(HasLine(text, std::string(23, ' ') + "C612, 50.8 mm")) << text;
    // Covers the whole report, so the template's own lines have to keep within the width too.
    for (const std::string& line : Lines(text)) EXPECT_LE(TextLength(line), kReportColumns) << line;
}

// Opens the main window on an input page with a complete calculation, and with the report
// templates in the test's folder. Each test starts from these inputs and changes just what it is
// about.
class CalculationReportsTest : public MainWindowTest {
protected:
    CalculationReportsTest() {
        CopyTemplates(Folder());
        mWindow->imgCategoryButtons_Click(0);
        Input().txtProcessTemp->SetText("350");
        Input().txtAmbientTemp->SetText("75");
        Input().txtWindSpeed->SetText("0");
        Input().txtMaxSurfaceTemp->SetText("140");
        // Index 0 is what the short report tests run with; the thickness table tests switch to
        // index 6 before they click cmdShowReport.
        Input().cboInsulationThicknessCalculationType->SetListIndex(0);
        // Braces and the backslash are control characters in RTF. Unless they are escaped when the
        // report is filled, they would vanish from the text or upset the document's structure.
        Report().msCompanyName = "North {East} Ltd";
        Report().msAddress = "C:\\jobs";
        // Drops whatever the setup may have reported, so the message counts in the tests cover
        // their own actions alone.
        Messages().clear();
    }
    // Gives a path in the test's folder without creating anything; a name may hold a subfolder,
    // which the test has to create before a report can be saved there.
    std::string Path(const std::string& name) const { return Folder() + "/" + name; }
};

TEST_F(CalculationReportsTest, ExportSavesTheShortReportOfTheLastCalculation) {
    // Each file dialog uses up one answer. Once the list is empty a dialog counts as cancelled,
    // which the second export below relies on.
    mServices.FileDialogs.Answers = {Path("short.rtf")};
    mWindow->mnuFileExportReport_Click();
    // The streamed part is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(mServices.FileDialogs.Requests.size(), 1u);
    EXPECT_EQ(mServices.FileDialogs.Requests[0].DialogTitle, "Save As");
    platform::RichText saved;
    saved.LoadFile(Path("short.rtf"));
    const std::string text = saved.Text();
    // The heading lines are centred in 80 columns: (80 - 16) / 2 = 32 blanks for the name, and (80
    // - 7) / 2 = 36.5, which comes out as 36, for the address.
    EXPECT_TRUE(HasLine(text, std::string(32, ' ') + "North {East} Ltd")) << text;
    EXPECT_TRUE(HasLine(text, std::string(36, ' ') + "C:\\jobs")) << text;
    EXPECT_NE(text.find("Relative Humidity: "), std::string::npos);
    EXPECT_NE(text.find("Personnel Protection Thickness: "), std::string::npos);
    EXPECT_NE(text.find("Insulation Layer 1 = "), std::string::npos);
    EXPECT_EQ(text.find("<"), std::string::npos) << text;  // every tag filled
    // The grid's bare row is in the table.
    EXPECT_NE(text.find("Bare"), std::string::npos);

    // Cancel saves nothing.
    fs::remove(Path("short.rtf"));
    mWindow->mnuFileExportReport_Click();
    EXPECT_FALSE(fs::exists(Path("short.rtf")));
}

TEST_F(CalculationReportsTest, PrintAndExportStopAfterAFailure) {
    mWindow->mnuFilePrintReport_Click();
    ASSERT_EQ(mServices.PrintDialog.Files().size(), 1u);
    // Reading a PDF needs an outside tool. Without it this block is skipped and the rest of the
    // test still runs.
    if (test::HavePdfText()) {
        const std::vector<std::string> sheets = test::PdfSheets(mServices.PrintDialog.Files()[0]);
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_NE(sheets[0].find("North {East} Ltd"), std::string::npos) << sheets[0];
    }

    // Without its template the report cannot be built, for export or for print.
    fs::remove(Path("ShortReportTemplate.rtf"));
    mServices.FileDialogs.Answers = {Path("short.rtf")};
    mWindow->mnuFileExportReport_Click();
    mWindow->mnuFilePrintReport_Click();
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], std::string(kShortReportFailure) + "53: File not found");
    // The report is built before the user is asked anything: the failed export opened no file
    // dialog, its answer stays unused, and the print dialog's count stays at the one request of
    // the successful print above.
    EXPECT_TRUE(mServices.FileDialogs.Requests.empty());
    EXPECT_EQ(mServices.PrintDialog.Requests.size(), 1u);
    EXPECT_FALSE(fs::exists(Path("short.rtf")));
}

// Print Report asks the print dialog: Cancel prints and says nothing, a
// printer that cannot start is named in the message.
TEST_F(CalculationReportsTest, PrintReportCancelAndPrinterFailure) {
    mServices.PrintDialog.Cancel = true;
    mWindow->mnuFilePrintReport_Click();
    EXPECT_EQ(mServices.PrintDialog.Requests, std::vector<int>{1});
    EXPECT_TRUE(mServices.PrintDialog.Files().empty());
    EXPECT_TRUE(Messages().empty());

    mServices.PrintDialog.Cancel = false;
    // This folder does not exist, so the PDF that takes the printer's place cannot be opened and
    // the print fails after the dialog was accepted.
    mServices.PrintDialog.Folder = Path("gone");
    mWindow->mnuFilePrintReport_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"An error has occured while printing report.  482: The file " +
                                                   Path("gone") + "/print-1.pdf could not be opened for printing."});
}

// The proposed name ends in .rtf and lies in the folder of the last report,
// whatever the shared dialog held before (the audit file's name, say).
TEST_F(CalculationReportsTest, ExportProposesAReportNameInTheFolderOfTheLastReport) {
    fs::create_directories(Path("jobs"));
    fs::create_directories(Path("reports"));
    mWindow->CommonDialog1.FileName = Path("NewAudit.aud");
    // Two saves into the reports folder, then a cancel.
    mServices.FileDialogs.Answers = {Path("reports/first.rtf"), Path("reports/second.rtf"), std::nullopt};
    mWindow->mnuFileExportReport_Click();
    // Only the path is set, no job file is written. From here on the proposed name comes from the
    // job, while the folder still comes from the last saved report.
    App().JobPath = Path("jobs/Plant A.lgw");
    mWindow->mnuFileExportReport_Click();
    mWindow->mnuFileExportReport_Click();
    ASSERT_EQ(mServices.FileDialogs.Requests.size(), 3u);
    const platform::FileDialogRequest& first = mServices.FileDialogs.Requests[0];
    EXPECT_EQ(first.FileName, Path("NewReport.rtf"));
    EXPECT_EQ(first.Filter, "Lagwell Report (*.rtf) | *.rtf");
    EXPECT_EQ(first.DefaultExt, ".rtf");
    EXPECT_EQ(mServices.FileDialogs.Requests[1].FileName, Path("reports/Plant A.rtf"));
    // The name chosen for the last report, second.rtf, is not proposed again; what is carried over
    // is its folder.
    EXPECT_EQ(mServices.FileDialogs.Requests[2].FileName, Path("reports/Plant A.rtf"));
    EXPECT_TRUE(fs::exists(Path("reports/second.rtf")));
    EXPECT_FALSE(fs::exists(Path("jobs/Plant A.lgw")));
}

TEST_F(CalculationReportsTest, ExportOfASavedJobProposesItsNameInItsFolder) {
    App().JobPath = Path("Plant A.lgw");
    // No answer is queued, so the dialog is cancelled; the test needs only the name it proposed.
    // No report was saved before, so the folder is the job's.
    mWindow->mnuFileExportReport_Click();
    ASSERT_EQ(mServices.FileDialogs.Requests.size(), 1u);
    EXPECT_EQ(mServices.FileDialogs.Requests[0].FileName, Path("Plant A.rtf"));
}

TEST_F(CalculationReportsTest, ThicknessTableCoversEverySizeAtEightTemperatures) {
    Input().cboInsulationThicknessCalculationType->SetListIndex(6);
    // Hotter than any process temperature: the bare surface meets the goal
    // everywhere, so every cell is the bare row's label.
    Input().txtMaxSurfaceTemp->SetText("1300");
    const int sizes = Input().cboPipeSize->ListCount();
    // With at least two sizes the checks of the first and the last row below look at different
    // rows.
    ASSERT_GT(sizes, 1);
    // Size and pages are noted before the run, to be compared afterwards.
    const int size = Input().cboPipeSize->ListIndex();
    const std::vector<int> pages = ShownPages();
    mWindow->cmdShowReport->click();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(mModals, std::vector<std::string>{"frmViewReport"});
    // The table calculates copies: the page keeps what the user entered and
    // stays in front, and the calculator holds the page's own calculation.
    EXPECT_EQ(Input().txtProcessTemp->Text(), "350");
    EXPECT_EQ(Input().cboPipeSize->ListIndex(), size);
    EXPECT_EQ(ShownPages(), pages);
    EXPECT_EQ(App().HeatLossCalculator->ProcessTemp, 350.0f);
    // Must hold before the pipe is used on the next line.
    ASSERT_TRUE(App().HeatLossCalculator->Pipe);
    // The list keeps a pipe's ID as item data, so this ties the calculator's pipe to the selected
    // entry and not to the last size the table went through.
    EXPECT_EQ(App().HeatLossCalculator->Pipe->ID, Input().cboPipeSize->ItemData(size));
    EXPECT_TRUE(mWindow->cmdShowReport->isEnabled());

    platform::RichText table;
    table.LoadFile(Path("NewTable.rtf"));
    const std::string text = table.Text();
    EXPECT_TRUE(HasLine(text,
                        "     Size   200 \xC2\xB0"
                        "F   300 \xC2\xB0"
                        "F   400 \xC2\xB0"
                        "F   500 \xC2\xB0"
                        "F   600 \xC2\xB0"
                        "F   800 \xC2\xB0"
                        "F  1000 \xC2\xB0"
                        "F  1200 \xC2\xB0"
                        "F"))
        << text;
    // "Bare" is padded to nine characters like any other cell, and there are eight of them, 72
    // characters in all.
    std::string bare;
    for (int j = 0; j < 8; ++j) bare += "     Bare";
    EXPECT_TRUE(HasLine(text, ThicknessTableCell(Input().cboPipeSize->List(0)) + bare)) << text;
    EXPECT_TRUE(HasLine(text, ThicknessTableCell(Input().cboPipeSize->List(sizes - 1)) + bare)) << text;
    EXPECT_NE(text.find("1300 "), std::string::npos);
    EXPECT_EQ(text.find("<"), std::string::npos) << text;
}

TEST_F(CalculationReportsTest, ThicknessTableCellsAreEmptyWhereNoRowMeetsTheGoal) {
    Input().cboInsulationThicknessCalculationType->SetListIndex(6);
    Input().txtMaxSurfaceTemp->SetText("50");  // below the air: never met
    mWindow->cmdShowReport->click();
    platform::RichText table;
    table.LoadFile(Path("NewTable.rtf"));
    // Eight empty cells of nine blanks. The row is written even without a result, and its trailing
    // blanks count in the comparison.
    EXPECT_TRUE(HasLine(table.Text(), ThicknessTableCell(Input().cboPipeSize->List(0)) + std::string(72, ' ')))
        << table.Text();
}

// The energy loss or gain page calculates a yearly heat loss, which marks no
// row: every cell is blank, and the results page does not come to the front.
TEST_F(CalculationReportsTest, ThicknessTableFromAPageWithoutAGoalIsBlankAndLeavesThePageInFront) {
    Input().cboInsulationThicknessCalculationType->SetListIndex(6);
    mWindow->UpdateMenu(1);
    // Noted after UpdateMenu, so that only changes made by the table's run can make a difference.
    const std::vector<int> pages = ShownPages();
    mWindow->cmdShowReport->click();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(ShownPages(), pages);
    EXPECT_EQ(Input().txtProcessTemp->Text(), "350");
    EXPECT_EQ(App().HeatLossCalculator->CalculationType, ctHeatLossPerYear);
    platform::RichText table;
    table.LoadFile(Path("NewTable.rtf"));
    EXPECT_TRUE(HasLine(table.Text(), ThicknessTableCell(Input().cboPipeSize->List(0)) + std::string(72, ' ')))
        << table.Text();
}

// The missing template must end the run cleanly: one message, no viewer, no file left behind, and
// the controls usable again.
TEST_F(CalculationReportsTest, ThicknessTableFailureShowsOneMessageAndClosesTheProgress) {
    Input().cboInsulationThicknessCalculationType->SetListIndex(6);
    fs::remove(Path("TableTemplate.rtf"));
    mWindow->cmdShowReport->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], std::string(kThicknessTableFailure) + "53: File not found");
    EXPECT_TRUE(mModals.empty());
    EXPECT_FALSE(fs::exists(Path("NewTable.rtf")));
    // A progress window that was hidden and one that was deleted both pass.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->objectName() == "frmProgress" && w->isVisible());
    EXPECT_TRUE(mWindow->cmdShowReport->isEnabled());
    // Reads as a condition: if Calculate is enabled after the run, Export must be enabled too; if
    // Calculate is disabled, either state of Export is accepted.
    EXPECT_TRUE(mWindow->mnuFileExportReport->isEnabled() || !mWindow->mnuFileCalculate->isEnabled());
}

// The thickness table and the short report as a word processor opens them.
TEST_F(CalculationReportsTest, WordProcessorOpensTheTableAndTheShortReport) {
    if (!test::HaveOffice()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    Input().cboInsulationThicknessCalculationType->SetListIndex(6);
    Input().txtMaxSurfaceTemp->SetText("1300");
    mWindow->cmdShowReport->click();
    std::string pdf = test::OfficeText(Path("NewTable.rtf"));
    EXPECT_NE(pdf.find("INSULATION THICKNESS TABLE"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Size   200 \xC2\xB0"
                       "F"),
              std::string::npos)
        << pdf;
    EXPECT_NE(pdf.find("1200 \xC2\xB0"
                       "F"),
              std::string::npos)
        << pdf;
    // The number of blanks in text taken from a PDF can differ from the file, so the pattern asks
    // for one or more.
    EXPECT_TRUE(std::regex_search(pdf, std::regex("Bare +Bare +Bare"))) << pdf;
    // The heading's last column stays on the heading's line.
    EXPECT_TRUE(std::regex_search(pdf, std::regex("Size +200 \xC2\xB0"
                                                  "F[^\n]* 1200 \xC2\xB0"
                                                  "F")))
        << pdf;

    // Back to the inputs of the fixture, since the short report expected below names the personnel
    // protection thickness.
    Input().cboInsulationThicknessCalculationType->SetListIndex(0);
    Input().txtMaxSurfaceTemp->SetText("140");
    mServices.FileDialogs.Answers = {Path("short.rtf")};
    mWindow->mnuFileExportReport_Click();
    pdf = test::OfficeText(Path("short.rtf"));
    EXPECT_NE(pdf.find("Personnel Protection Thickness:"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("North {East} Ltd"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Bare"), std::string::npos) << pdf;
}

// The table and the short report in both unit systems, printed through the
// print dialog to PDF and saved, then read back: one sheet per page, every
// line whole, nothing added, the same words in print and in the word
// processor.
TEST_F(CalculationReportsTest, TableAndShortReportPrintAsTheirFilesShowThem) {
    if (!test::HaveOffice()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    for (const char* units : {"English", "SI"}) {
        // Adds the unit system to the message of any failure in this pass.
        SCOPED_TRACE(units);
        mWindow->UnitsChange(units);
        // Set in each pass, because the short report part further down leaves the list at index 0.
        Input().cboInsulationThicknessCalculationType->SetListIndex(6);
        mWindow->cmdShowReport->click();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        platform::RichText table;
        table.LoadFile(Path("NewTable.rtf"));
        const std::string plain = table.Text();
        EXPECT_NE(plain.find(std::string("Insulation Thickness (") + (units[0] == 'S' ? "mm" : "in") + ")"),
                  std::string::npos)
            << plain;
        frmViewReport viewer(Folder(), {});
        viewer.LoadReport(Path("NewTable.rtf"));
        // The paper has to be chosen before the print starts: A4 for SI, Letter for English.
        mServices.PrintDialog.Paper = units[0] == 'S' ? QPageSize::A4 : QPageSize::Letter;
        viewer.mnuFileprint_Click();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        // Each print adds a file, so back() is the one just made. The expected sheets come from
        // the saved report's own text, not from fixed strings.
        EXPECT_EQ(test::PdfSheets(mServices.PrintDialog.Files().back()), test::ExpectedSheets(plain, false));
        EXPECT_EQ(test::OfficeSheets(Path("NewTable.rtf")), test::ExpectedSheets(plain, true));

        // Print Report prints the whole short report, its separator line too.
        Input().cboInsulationThicknessCalculationType->SetListIndex(0);
        // Assigned anew in each pass, as the export uses the answer up.
        mServices.FileDialogs.Answers = {Path("short.rtf")};
        mWindow->mnuFileExportReport_Click();
        mWindow->mnuFilePrintReport_Click();
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        platform::RichText shortReport;
        shortReport.LoadFile(Path("short.rtf"));
        const std::vector<std::string> sheets = test::ExpectedSheets(shortReport.Text(), true);
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(test::PdfSheets(mServices.PrintDialog.Files().back()), sheets);
        EXPECT_EQ(test::OfficeSheets(Path("short.rtf")), sheets);
    }
}

// While the table runs, what could disturb it is disabled; a size list that
// changes under it ends the run with one message.
TEST_F(CalculationReportsTest, ThicknessTableLocksTheWindowAndStopsWhenTheListChanges) {
    Input().cboInsulationThicknessCalculationType->SetListIndex(6);
    // Noted before the run, because the menu has to return to its earlier state, whichever that
    // was, and not simply be enabled.
    const bool exportEnabled = mWindow->mnuFileExportReport->isEnabled();
    std::vector<bool> during;
    // The timer fires when events are next processed, which has to happen inside the click below,
    // while the table is running. If the run handled no events, during would stay empty and the
    // comparison with six values would fail.
    QTimer::singleShot(0, mWindow.get(), [&] {
        during = {mWindow->cmdShowReport->isEnabled(),       mWindow->mnuFileCalculate->isEnabled(),
                  mWindow->mnuFileExportReport->isEnabled(), mWindow->mnuFilePrintReport->isEnabled(),
                  mWindow->fraData.at(31)->isEnabled(),      mWindow->fraData.at(32)->isEnabled()};
        // Shortens the list the run is working through, so that it has to notice the change and
        // give up.
        Input().cboPipeSize->RemoveItem(Input().cboPipeSize->ListCount() - 1);
    });
    mWindow->cmdShowReport->click();
    EXPECT_EQ(during, std::vector<bool>(6, false));
    ASSERT_EQ(Messages().size(), 1u);
    // rfind from position 0 tests for a beginning: the message must start with the failure text,
    // and the reason after it is left open.
    EXPECT_EQ(Messages()[0].rfind(kThicknessTableFailure, 0), 0u) << Messages()[0];
    EXPECT_TRUE(mModals.empty());
    EXPECT_FALSE(fs::exists(Path("NewTable.rtf")));
    EXPECT_TRUE(mWindow->cmdShowReport->isEnabled());
    EXPECT_EQ(mWindow->mnuFileExportReport->isEnabled(), exportEnabled);
    EXPECT_TRUE(mWindow->fraData.at(31)->isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->objectName() == "frmProgress" && w->isVisible());
}

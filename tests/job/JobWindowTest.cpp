// Job files through the main window: the shipped default job at start-up,
// File > Open and Save, the Edit menu and the user page's Save.

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <QCoreApplication>

#include "app/CApplication.h"
#include "job/JobFile.h"
#include "model/NumberText.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "report/CReport.h"
#include "report/wizard/ReportWizard.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/library/UserInformationPage.h"

namespace lagwell::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary, since the tests compare files byte for byte. A file that cannot be opened gives
// an empty text, not an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary and closes at the end of the statement, so the bytes are in the file
// when the next line reads it. Existing content is replaced.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string Today() { return QDate::currentDate().toString("MM/dd/yyyy").toStdString(); }

// The text with one element's content replaced.
std::string WithElement(std::string text, const std::string& name, const std::string& value) {
    // Matches the tag without attributes and takes its first occurrence. For "<Units>X</Units>"
    // the opening tag is 7 long and the closing tag begins at 8, so one character is replaced. If
    // either tag is missing the text comes back unchanged, so a misspelled name shows up as a case
    // without its fault.
    const std::string open = "<" + name + ">";
    const size_t begin = text.find(open);
    const size_t end = text.find("</" + name + ">");
    if (begin == std::string::npos || end == std::string::npos) return text;
    return text.replace(begin + open.size(), end - begin - open.size(), value);
}

// The keys whose values differ, "key: a | b", for a readable failure.
std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b) {
    // The first loop finds keys that changed or are missing from b, the second those that b alone
    // has. An empty result therefore means that the two maps are equal.
    std::vector<std::string> out;
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        if (other == b.end() || other->second != value)
            out.push_back(key + ": " + value + " | " + (other == b.end() ? "-" : other->second));
    }
    for (const auto& [key, value] : b)
        if (!a.count(key)) out.push_back(key + ": - | " + value);
    return out;
}

class JobWindowTest : public MainWindowFixture {
protected:
    // Puts copies into the test's own folder before a window exists, because start-up reads them
    // from there. Tests may then overwrite or delete them without touching the shipped data.
    JobWindowTest() {
        CopyShippedLibrary();
        CopyShippedDefaultJob();
        fs::copy_file(fs::path(LAGWELL_SOURCE_DIR) / "data" / "FEAratio.dta", File("FEAratio.dta"));
    }

    fs::path File(const std::string& name) const { return fs::path(Folder()) / name; }

    // File > Open with the dialog answering `path` (nothing: Cancel).
    void Open(std::optional<std::string> path) {
        // The answer is queued before the click, as the menu handler asks the dialog while it
        // runs. An answer that no dialog takes stays in the queue for the next one.
        mServices.FileDialogs.Answers.push_back(std::move(path));
        mWindow->mnuFileOpen_Click();
    }
    void Save(std::optional<std::string> path) {
        mServices.FileDialogs.Answers.push_back(std::move(path));
        mWindow->mnuFileSave_Click();
    }

    // Every box, list, option and caption of the pages, the layer grid, the
    // unit system and the report object's inputs.
    std::map<std::string, std::string> State() const {
        // A flat map lets two moments be compared with Differences. The current category and menu
        // item are not in it, so tests that care about them check them separately.
        std::map<std::string, std::string> all;
        for (const auto& [number, page] : mWindow->fraData) {
            // The page number goes into the key because pages may use the same control name.
            const std::string at = std::to_string(number) + ":";
            for (auto* box : page->findChildren<platform::TextBox*>()) all[at + box->Name()] = box->Text();
            for (auto* label : page->findChildren<platform::Label*>()) all[at + label->Name()] = label->Caption();
            for (auto* option : page->findChildren<platform::OptionButton*>())
                all[at + option->Name()] = option->Value() ? "on" : "off";
            // Position and text are both kept: a list refilled in the other unit system can show
            // another text at the same position.
            for (auto* list : page->findChildren<platform::ComboBox*>())
                all[at + list->Name()] = std::to_string(list->ListIndex()) + " " + list->Text();
        }
        const platform::Grid& grid = *mWindow->mInputPage->flxInsulationLayers;
        // The row count has its own key, so an added or removed layer is reported as such and not
        // just through its cells.
        all["grid rows"] = std::to_string(grid.Rows());
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                all["grid " + std::to_string(r) + "," + std::to_string(c)] = grid.TextMatrix(r, c);
        all["SI"] = App().SI ? "true" : "false";
        all["mnuUnitsSI"] = mWindow->mnuUnitsSI->isChecked() ? "checked" : "";
        all["JobPath"] = App().JobPath;
        // The report holds its own copies of the inputs, in English units, which the controls do
        // not show. Comparing them catches an open that fills the boxes but not the report.
        const CReport& r = *App().Report;
        for (const auto& [name, value] :
             std::initializer_list<std::pair<const char*, float>>{{"FuelPrice", r.msngFuelPrice},
                                                                  {"FuelHeatingValue", r.msngFuelHeatingValue},
                                                                  {"ChillerWetBulb", r.msngChillerWetBulbTemperature},
                                                                  {"MakeUpWater", r.msngChillerMakeUpWaterCost},
                                                                  {"Interest", r.msngInterestRate},
                                                                  {"Investment", r.msngInvestmentRate},
                                                                  {"AverageTemp", r.msngAverageTemp},
                                                                  {"AverageWind", r.msngAverageWindSpeed},
                                                                  {"Reference", r.msngReferenceThickness},
                                                                  {"StartingTemp", r.msngStartingTemp},
                                                                  {"TempIncrement", r.msngTempIncrement},
                                                                  {"PipeCost", r.msngPipeInsulationCost},
                                                                  {"BoardCost", r.msngBoardInsulationCost},
                                                                  {"Labor", r.msngLaborRate},
                                                                  {"Existing", r.msngExistingInsulationThickness}})
            all[std::string("report ") + name] = std::to_string(value);
        // Six digits, one for each flag in this order, 1 for true.
        all["report flags"] = std::to_string(r.mbSaveReport) + std::to_string(r.mbIsHotSurface) +
                              std::to_string(r.mbIsNew) + std::to_string(r.mbReportAllSurfaces) +
                              std::to_string(r.mbIsEngineeringReport) + std::to_string(r.mbFEAMethod);
        all["report texts"] =
            r.msJobName + "|" + r.msPath + "|" + r.msProjectName + "|" + r.msUserName + "|" + r.msDate;
        all["report fuel"] = r.mFuel ? r.mFuel->Name : "";
        return all;
    }
};

// Checks what the shipped default job puts on the pages, then what start-up adds on top of it, and
// last that opening and saving that job loses nothing.
TEST_F(JobWindowTest, StartUpOpensTheShippedDefaultJob) {
    StartWindow();
    // The text after "<<" is evaluated only when the check fails, so front() is never called on an
    // empty list. The same pattern recurs throughout these tests.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const InsulationThicknessPage& p = Input();
    EXPECT_EQ(p.cboInsulationThicknessCalculationType->Text(), "Personnel Protection");
    EXPECT_EQ(p.cboSurfaceGeometries->Text(), "Horizontal Pipe");
    EXPECT_EQ(p.cboPipeSize->Text(), "2");
    EXPECT_EQ(p.txtProcessTemp->Text(), "350");
    EXPECT_EQ(p.lblProcessTemp[1]->Caption(), "°F");
    EXPECT_FALSE(App().SI);
    const platform::Grid& grid = *p.flxInsulationLayers;
    // Row 0 holds the headings, row 1 the base metal, the last row the jacket, and the layers lie
    // between. Four rows therefore mean one layer, at row 2.
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 2), "Carbon Steel (oxidized)");
    EXPECT_EQ(grid.TextMatrix(2, 2), "Mineral Fiber Pipe, Type I (glass), ASTM C547");
    EXPECT_EQ(grid.TextMatrix(2, 3), "Vary");
    EXPECT_EQ(grid.TextMatrix(3, 2), "0.9 All Service Jacket (ASJ)");
    EXPECT_EQ(p.cboBaseMetals->Text(), "Carbon Steel (oxidized)");
    EXPECT_EQ(p.cboJacketMaterials->Text(), "0.9 All Service Jacket (ASJ)");
    // The navigation, the job path, the report path and the date are start-up's.
    EXPECT_EQ(mWindow->mlCurrentCategory, -1);
    // The default job is a starting point, not the user's file. An empty path keeps a later save
    // from proposing to overwrite it.
    EXPECT_EQ(App().JobPath, "");
    EXPECT_EQ(Wizard().txtPath->Text(), Folder() + "/NewJob.rtf");
    EXPECT_EQ(App().Report->msPath, Folder() + "/NewJob.rtf");
    EXPECT_EQ(Wizard().txtDate->Text(), Today());
    EXPECT_TRUE(App().Report->mbFEAMethod);
    EXPECT_FLOAT_EQ(App().Report->msngLaborRate, 50.0f);
    // The default job asks for estimated costs, but is never estimated.
    EXPECT_FALSE(App().Report->CostData->GetCostData(1, 1) && App().Report->CostData->GetCostData(1, 1)->Cost > 0);

    // Opened and saved again it gives the same file; only the date is today's.
    Open(File("Default.lgw").string());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    Save(File("Again.lgw").string());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const std::string shipped = ReadText(fs::path(LAGWELL_SOURCE_DIR) / "data" / "Default.lgw");
    // Compares with the shipped file itself, so an element that is dropped, reordered or
    // reformatted on the way through the window shows up here.
    EXPECT_EQ(ReadText(File("Again.lgw")), WithElement(shipped, "Date", Today()));
}

TEST_F(JobWindowTest, AMissingDefaultJobIsReportedAndStartUpGoesOn) {
    fs::remove(File("Default.lgw"));
    StartWindow();
    // Exactly one message, and the window must still be usable: the report's date and path are set
    // and the grid has its headings, base metal, layer and jacket rows.
    EXPECT_EQ(Messages(), std::vector<std::string>{"File not found."});
    EXPECT_EQ(Wizard().txtDate->Text(), Today());
    EXPECT_EQ(Wizard().txtPath->Text(), Folder() + "/NewJob.rtf");
    EXPECT_EQ(Input().flxInsulationLayers->Rows(), 4);
}

// Opens one faulty file after another over a job with typed changes and compares the whole state
// after each. It proves that a job is checked completely before the first control is touched.
TEST_F(JobWindowTest, BrokenFilesChangeNothing) {
    StartWindow();
    // Every case is the good default job with one fault put in, so the message can be traced to
    // that fault.
    const std::string good = ReadText(File("Default.lgw"));
    const std::string open = job::kOpenErrorMessage;
    // Numbered 1 to 6 without a gap, so the sixth layer, one over the limit, is what gets refused
    // and not the order.
    std::string sixLayers;
    for (int i = 1; i <= 6; ++i)
        sixLayers += "<Insulation Layer=\"" + std::to_string(i) + "\" Locked=\"Fix\" Thickness=\"1\">1</Insulation>";
    auto with = [&](const std::string& name, const std::string& value) { return WithElement(good, name, value); };
    // The text to replace must occur in the default job: otherwise find gives npos and replace
    // throws. A change to the shipped file thus stops the test instead of letting a case run
    // without its fault.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Must match the layer in the shipped Default.lgw character for character, as the cases below
    // search for it.
    const std::string layer = "<Insulation Layer=\"1\" Locked=\"Vary\" Thickness=\"\">1</Insulation>";
    // Used for a job in SI units with a list position far past its list. The refusal must come
    // before the switch of units, or State would show SI and converted values.
    const std::string si = with("Units", "SI");
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // its beginning
    };
    const Case cases[] = {
        {"not well-formed", good.substr(0, good.size() / 2), open + "1000: "},
        {"an attribute missing", replaced("<RelativeHumidity Selected=\"True\">", "<RelativeHumidity>"),
         open + "1004: "},
        {"an insulation without its lock", replaced(" Locked=\"Vary\"", ""), open + "1004: "},
        {"a category that is not a number", with("CurrentCategory", "x"), open + "13: "},
        {"a fuel that is not a number", with("Fuel", "gas"), open + "13: "},
        {"layer count 0", replaced(layer, ""), open + "1005: "},
        {"layer count 6", replaced(layer, sixLayers), open + "1005: "},
        {"an unknown material",
         replaced(layer, "<Insulation Layer=\"1\" Locked=\"Vary\" Thickness=\"\">999</Insulation>"),
         open + "1007: The library has no insulation (layer 1) of ID 999."},
        {"an ID not in the library", with("Jacket", "77"), open + "1007: The library has no jacket material of ID 77."},
        {"a base metal not in the library", with("BaseMetal", "0"), open + "1007: "},
        {"category -1", with("CurrentCategory", "-1"), open + "9: "},
        {"category 9", with("CurrentCategory", "9"), open + "9: "},
        {"a menu item past its category", with("CurrentMenuItem", "3"), open + "9: "},
        {"a list position past its list", with("ReportUnits", "2"), open + "380: "},
        {"a geometry past its list", with("SurfaceGeometry", "11"), open + "380: "},
        {"a file in the other unit system", WithElement(si, "ReportInsulationMaterial", "400"), open + "380: "},
        {"another version", replaced("Version=\"4\"", "Version=\"4.0\""),
         "File is of a different version and will not work."},
        {"a declaration first", "<?xml version=\"1.0\"?>" + good, open + "1001: "},
        {"a Latin-1 letter", with("UserName", "M\xFCller"), open + "1000: "},
        {"a control character", with("ItemDescription", "a&#1;b"), open + "1000: "},
        {"an undefined entity", with("ItemDescription", "&eacute;"), open + "1000: "},
    };
    Wizard().txtJobName->SetText("Typed before");
    App().JobPath = File("Current.lgw").string();
    // A category other than the one the files name, so an open that moved the navigation before
    // failing would be noticed.
    mWindow->UpdateCategory(2);
    const auto before = State();
    // The typed job name is a change: each open asks first, and Discard goes on.
    const std::string question = "Do you want to save the changes to Current.lgw?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(File("Broken.lgw"), c.text);
        Messages().clear();
        // One answer for each open, because the question comes before the file is read. That is
        // why the question is message 0 and the refusal message 1.
        mServices.Messages.SaveAnswers.push_back(platform::SaveAnswer::Discard);
        Open(File("Broken.lgw").string());
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages()[0], question);
        EXPECT_EQ(Messages()[1].rfind(c.message, 0), 0u) << Messages()[1];
        EXPECT_EQ(Differences(State(), before), std::vector<std::string>{});
        EXPECT_EQ(mWindow->mlCurrentCategory, 2);
        EXPECT_EQ(mWindow->mlCurrentMenuItem, 0);
    }
    Messages().clear();
    mServices.Messages.SaveAnswers.push_back(platform::SaveAnswer::Discard);
    // The question also precedes the check whether the file exists, so a missing file gives the
    // same pair of messages.
    Open(File("None.lgw").string());
    EXPECT_EQ(Messages(), (std::vector<std::string>{question, "File not found."}));
    EXPECT_EQ(Differences(State(), before), std::vector<std::string>{});
}

// Whether a number is the one a text shows, up to the rounding of its last
// digit.
bool WithinShownRounding(const std::string& number, const std::string& shown) {
    double a = 0.0, b = 0.0;
    // A text that is no number on either side never counts as equal.
    if (!TryParseNumber(number, a) || !TryParseNumber(shown, b)) return false;
    const size_t exponent = shown.find('E');
    // Without an "E" the exponent is npos and substr takes the whole text, so the plain form needs
    // no branch of its own.
    const std::string mantissa = shown.substr(0, exponent);
    const size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    // The step is the value of the last digit shown. "176.7" has one decimal, so the step is 0.1
    // and anything within 0.05 passes; "1.5E+06" gives 0.1 times a million, so 50000 either way.
    double step = std::pow(10.0, -decimals);
    if (exponent != std::string::npos) step *= std::pow(10.0, std::stoi(shown.substr(exponent + 1)));
    // The small factor lets a value pass that lies exactly on half a step but lands just beyond it
    // in binary arithmetic.
    return std::fabs(a - b) <= step / 2 * (1 + 1e-6);
}

// Five layers, SI units and estimated costs come back exactly as saved, with
// the report's inputs in English units.
TEST_F(JobWindowTest, RoundTripOfAFiveLayerSIJob) {
    StartWindow();
    mWindow->UnitsChange("SI");
    InsulationThicknessPage& p = Input();
    for (int i = 0; i < 4; ++i) p.mLayerGrid.cmdAddLayer_Click();
    platform::Grid& grid = *p.flxInsulationLayers;
    // One layer from the default job and four added make five. With headings, base metal and
    // jacket that is eight rows, the layers at rows 2 to 6.
    ASSERT_EQ(grid.Rows(), 8);
    const char* materials[] = {"Calcium Silicate Pipe and Block, Type I, ASTM C533",
                               "Mineral Fiber Pipe, Type II (mineral wool), ASTM C547",
                               "Cellular Glass Pipe, Type II, ASTM C552", "Expanded Perlite Pipe and Block, ASTM C610",
                               "Mineral Fiber Pipe, Type I (glass), ASTM C547"};
    for (int i = 0; i < 5; ++i) grid.SetTextMatrix(i + 2, 2, materials[i]);
    grid.SetTextMatrix(6, 4, "25");
    p.cboBaseMetals->SetListIndex(1);
    p.cboJacketMaterials->SetListIndex(2);
    // Choosing in the two lists must have written into the first and the last material row. If it
    // had not, the round trip would compare the defaults with themselves.
    ASSERT_EQ(grid.TextMatrix(1, 2), "Stainless Steel");
    ASSERT_EQ(grid.TextMatrix(7, 2), "0.1 Aluminum, oxidized, in service");
    // The geometry is chosen first because it refills the list of pipe sizes; a size chosen before
    // it would be lost.
    p.cboSurfaceGeometries->SetListIndex(1);
    p.cboPipeSize->SetListIndex(7);
    p.txtProcessTemp->SetText("176.7");
    p.optDewPoint->SetValue(true);
    p.txtDewPoint->SetText("10.0");
    ReportWizard& w = Wizard();
    w.optFEA->SetValue(true);
    w.optCold->SetValue(true);
    // Entered in SI. After the reopen the report must hold them in English units: 20 °C is 68 °F,
    // 10 a metre is 3.048 a foot, and the rate of 1 becomes 1055.87.
    w.txtAnnualAverageTemp->SetText("20");
    w.txtReportPipeInsulationPrice->SetText("10");
    w.txtInvestmentRate->SetText("1");
    w.txtReportLaborRate->SetText("");
    mWindow->mUserInformationPage->txtUserName->SetText("A. Engineer");
    mWindow->UpdateCategory(2);
    // Gives the job a menu item other than 0, needed for the comparison of the two files at the
    // end. This item is also the one that runs File > Open, so the messages are cleared before the
    // save is judged.
    mWindow->UpdateMenu(1);
    Messages().clear();

    Save(File("Five.lgw").string());
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(App().JobPath, File("Five.lgw").string());
    const auto saved = State();

    // Takes the window far from the saved job, back to English units and one layer, so the open
    // below has to restore everything itself. The job's path is meant to stay.
    mWindow->mnuEditLoadDefaults_Click();
    ASSERT_FALSE(App().SI);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(App().JobPath, File("Five.lgw").string());

    // The defaults differ from the saved job: the open asks first.
    mServices.Messages.SaveAnswers.push_back(platform::SaveAnswer::Discard);
    Open(File("Five.lgw").string());
    ASSERT_EQ(Messages(), std::vector<std::string>{"Do you want to save the changes to Five.lgw?"});
    // Every field comes back as shown, except those the switch to SI showed
    // converted: the file holds the value they stood for, unrounded, so they
    // come back within the rounding of the text shown. The report's members
    // are derived from the texts shown in SI, so they are compared between
    // two openings.
    const auto reopened = State();
    const std::string laborRate = "15:txtReportLaborRate";
    // Keys equal as text are skipped, and the rest must differ by no more than the rounding of
    // what was shown. A key that is gone after the reopen makes at() throw, so a vanished control
    // cannot pass unnoticed.
    for (const auto& [key, value] : saved) {
        if (key.rfind("report ", 0) == 0 || key == laborRate || reopened.at(key) == value) continue;
        EXPECT_TRUE(WithinShownRounding(reopened.at(key), value)) << key << ": " << reopened.at(key) << " " << value;
    }
    // The emptied labour rate was saved as the report's value (the default
    // job's 50): a job never holds an empty number.
    EXPECT_EQ(saved.at(laborRate), "");
    EXPECT_EQ(reopened.at(laborRate), "50");
    // The job's category is shown at its first menu item.
    EXPECT_EQ(mWindow->mlCurrentCategory, 2);
    EXPECT_EQ(mWindow->mlCurrentMenuItem, 0);
    const CReport& r = *App().Report;
    EXPECT_NEAR(r.msngAverageTemp, 68.0f, 1e-4);
    EXPECT_NEAR(r.msngPipeInsulationCost, 3.048f, 1e-5);
    EXPECT_NEAR(r.msngInvestmentRate, 1055.87f, 1e-3);
    EXPECT_TRUE(r.mbFEAMethod);
    EXPECT_FALSE(r.mbIsHotSurface);
    // The job asks for estimated costs: opening it made the estimate.
    ASSERT_TRUE(r.CostData->GetCostData(1, 1));
    EXPECT_GT(r.CostData->GetCostData(1, 1)->Cost, 0.0f);

    // Saved again, only the menu item differs: opening showed the first.
    Save(File("Again.lgw").string());
    // Five.lgw holds item 1 and Again.lgw item 0. The rest must agree byte for byte, which shows
    // that opening and saving adds no rounding of its own.
    EXPECT_EQ(ReadText(File("Again.lgw")), WithElement(ReadText(File("Five.lgw")), "CurrentMenuItem", "0"));
    mWindow->mnuEditLoadDefaults_Click();
    mServices.Messages.SaveAnswers.push_back(platform::SaveAnswer::Discard);
    Open(File("Again.lgw").string());
    auto again = State();
    // The path is the one value that has to differ between the two openings, so it is levelled
    // here. All else, the report's members included, must match exactly.
    again["JobPath"] = reopened.at("JobPath");
    EXPECT_EQ(Differences(again, reopened), std::vector<std::string>{});
}

TEST_F(JobWindowTest, SaveAsDefaultThenARestartGivesThatJob) {
    StartWindow();
    Input().txtProcessTemp->SetText("600");
    Input().mLayerGrid.cmdAddLayer_Click();
    mWindow->mUserInformationPage->txtCompanyName->SetText("Plant Co.");
    mWindow->mnuEditSaveAsDefault_Click();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    // Saving as default writes Default.lgw without making it the current job, so the job stays
    // untitled.
    EXPECT_EQ(App().JobPath, "");
    auto saved = State();

    // A second StartWindow in the same folder acts as a restart: it reads the Default.lgw that was
    // just written. The comparison then covers the boxes, the grid and the report together.
    StartWindow();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Differences(State(), saved), std::vector<std::string>{});
    EXPECT_EQ(Input().flxInsulationLayers->Rows(), 5);
    // The upper bound counts from 0, so 4 matches the last of the five grid rows. It shows that
    // the controls beside the grid grew with the layer read from the file.
    EXPECT_EQ(mWindow->mInputPage->picDropDown.UBound(), 4);

    // The user page's Save is Save As Default.
    mWindow->mUserInformationPage->txtUserName->SetText("B. Builder");
    // Calls the button's handler directly. The result is looked for in Default.lgw, since no
    // dialog takes part in this save.
    mWindow->mUserInformationPage->cmdSave->OnClick();
    EXPECT_NE(ReadText(File("Default.lgw")).find("<UserName>B. Builder</UserName>"), std::string::npos);
}

// A box holding a character that XML forbids stops the save with one
// message naming the box; the old file stays.
TEST_F(JobWindowTest, ABoxWithAControlCharacterIsRefusedAtSave) {
    StartWindow();
    WriteText(File("Job.lgw"), "old job");
    // Byte 07 is a control character that a text box accepts but XML 1.0 cannot hold, not even as
    // a reference, so there is no way to write it.
    Input().txtItemDescription->SetText("2 in steam line\x07");
    Messages().clear();
    Save(File("Job.lgw").string());
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(job::kSaveErrorMessage) +
                                                   "1011: The Item Description box holds a character that a job "
                                                   "file cannot keep."});
    EXPECT_EQ(ReadText(File("Job.lgw")), "old job");
}

TEST_F(JobWindowTest, AFailedSaveKeepsTheOldFile) {
    StartWindow();
    const std::string before = ReadText(File("Default.lgw"));
    // No fuel is selected, so the job has no valid fuel to store. The save must fail before the
    // default file is replaced.
    Input().cboFuelType->SetListIndex(-1);
    mWindow->mnuEditSaveAsDefault_Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(job::kSaveErrorMessage, 0), 0u) << Messages()[0];
    EXPECT_EQ(ReadText(File("Default.lgw")), before);
    EXPECT_EQ(App().JobPath, "");

    // The fuel is put back so that the missing folder is the only reason for the next failure.
    Input().cboFuelType->SetListIndex(0);
    Messages().clear();
    Save(File("missing/Job.lgw").string());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(fs::exists(File("missing")));

    // A full disk: a file-size limit stops the write part way, even for root.
    WriteText(File("Full.lgw"), "old job");
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error, as a full disk would.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Fewer bytes than the job needs, so the write begins and then breaks off. Only the soft limit
    // is lowered, which allows it to be raised again afterwards.
    small.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &small);
    Messages().clear();
    Save(File("Full.lgw").string());
    // Limit and handler apply to the whole process and are restored before anything is checked;
    // later tests and the test output would otherwise hit the same limit.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(ReadText(File("Full.lgw")), "old job");
    int files = 0;
    // Counts the temporary files in the folder: a save that broke off must remove its own, besides
    // keeping the old job.
    for (const auto& entry : fs::directory_iterator(Folder())) files += entry.path().extension() == ".tmp";
    EXPECT_EQ(files, 0);
}

TEST_F(JobWindowTest, ASaveIntoAReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
    StartWindow();
    fs::create_directory(File("locked"));
    WriteText(File("locked/Job.lgw"), "old job");
    // The folder can be read and entered but takes no new file, so a save that writes beside the
    // old job and then replaces it has nowhere to write.
    fs::permissions(File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    Messages().clear();
    Save(File("locked/Job.lgw").string());
    // Write permission is given back before the checks, so that the folder can be read and removed
    // whatever their outcome.
    fs::permissions(File("locked"), fs::perms::owner_all);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(ReadText(File("locked/Job.lgw")), "old job");
}

TEST_F(JobWindowTest, DialogsAndCancel) {
    StartWindow();
    mWindow->UpdateCategory(3);
    const auto before = State();
    // Save runs before Open, which fixes the order of the recorded requests: 0 is the save dialog,
    // 1 the open dialog.
    Save(std::nullopt);
    Open(std::nullopt);
    EXPECT_EQ(Differences(State(), before), std::vector<std::string>{});
    // The job is unchanged, so the open asks nothing; and cancelling is no error, so nothing is
    // reported either.
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(mServices.FileDialogs.Requests.size(), 2u);
    const platform::FileDialogRequest& save = mServices.FileDialogs.Requests[0];
    EXPECT_EQ(save.Mode, platform::FileDialogMode::Save);
    EXPECT_EQ(save.DialogTitle, "Save As");
    // An untitled job is proposed under this name. Once a job has been saved, its full path is
    // proposed instead, as the last request below shows.
    EXPECT_EQ(save.FileName, "NewJob.lgw");
    EXPECT_EQ(save.Filter, "Lagwell File (*.lgw) | *.lgw");
    EXPECT_EQ(save.DefaultExt, ".lgw");
    EXPECT_EQ(save.InitDir, Folder());
    const platform::FileDialogRequest& open = mServices.FileDialogs.Requests[1];
    EXPECT_EQ(open.Mode, platform::FileDialogMode::Open);
    EXPECT_EQ(open.DialogTitle, "Open File");
    EXPECT_EQ(open.FileName, "");
    // Checked after the open dialog has run: the title that the save gave this object must still
    // be there.
    EXPECT_EQ(mWindow->CommonDialog1.DialogTitle, "Save As");

    // A name without the extension gets it; the saved job's path is proposed.
    Save(File("Plant A").string());
    EXPECT_EQ(App().JobPath, File("Plant A.lgw").string());
    Open(std::nullopt);
    EXPECT_EQ(mServices.FileDialogs.Requests.back().FileName, File("Plant A.lgw").string());

    // Load Defaults keeps the page shown and the job's own path.
    mWindow->ShowPage(500);
    mWindow->mnuEditLoadDefaults_Click();
    // Load Defaults replaces the job's values but not the place in the window. The category is the
    // one chosen at the start of the test.
    EXPECT_EQ(mWindow->mlCurrentSelection, 500);
    EXPECT_EQ(mWindow->mlCurrentCategory, 3);
    EXPECT_EQ(App().JobPath, File("Plant A.lgw").string());
}

}  // namespace
}  // namespace lagwell::test

namespace lagwell::test {
namespace {

TEST_F(JobWindowTest, APipeSizePastTheListIsClampedAfterTheGeometryRefilledIt) {
    StartWindow();
    const std::string good = ReadText(File("Default.lgw"));
    // Geometry 2 has a list of sizes of its own. Position 400 can be judged only once that list is
    // filled, which is why CheckJob lets it through and the page limits it to the last entry.
    WriteText(File("Sizes.lgw"), WithElement(WithElement(good, "PipeSize", "400"), "SurfaceGeometry", "2"));
    Open(File("Sizes.lgw").string());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const platform::ComboBox& sizes = *Input().cboPipeSize;
    EXPECT_EQ(Input().cboSurfaceGeometries->Text(), "Horizontal Tube");
    EXPECT_EQ(sizes.ListIndex(), sizes.ListCount() - 1);
    EXPECT_EQ(Input().lblPipeSize[0]->Caption(), "NTS Tube Size:");
}

// ---- What the user would lose: the library's entries in the grid, unsaved changes ----

constexpr const char* kUserEntries[][2] = {
    {"Insulations",
     "<Insulation ID=\"15\" Active=\"True\" Name=\"Shop Board\" CreatedBy=\"User\" InsulationType=\"5\" "
     "MaxTemp=\"1200\" MinTemp=\"-300\" A=\"0.3\" B=\"0\" C=\"0\"/>"},
    {"BaseMetals", "<BaseMetal ID=\"100\" Active=\"True\" Name=\"Shop Pipe\" CreatedBy=\"User\" Emittance=\"0.7\"/>"},
    {"JacketMaterials",
     "<JacketMaterial ID=\"100\" Active=\"True\" Name=\"Painted\" CreatedBy=\"User\" Emittance=\"0.5\"/>"},
};

// Adds one insulation, one base metal and one jacket made by the user to the shipped library. The
// shipped entries are not used for the edits and deletions, so the tests need to know just these
// three IDs.
class LibraryEntriesInJobs : public JobWindowTest {
protected:
    LibraryEntriesInJobs() {
        // The base class has already copied the plain library; this replaces it with one holding
        // the first entry. The other two are inserted below by hand, hence the loop from 1.
        CopyShippedLibraryWith(kUserEntries[0][0], kUserEntries[0][1]);
        std::string xml = ReadText(File("TarvoConfig.xml"));
        for (int i = 1; i < 3; ++i) {
            const std::string end = std::string("</") + kUserEntries[i][0] + ">";
            // Inserting in front of the closing tag makes the entry the last of its section. A
            // section missing from the file would make insert throw.
            xml.insert(xml.find(end), kUserEntries[i][1]);
        }
        WriteText(File("TarvoConfig.xml"), xml);
    }

    // Chooses the list entry of that text as the user does: the cell, then the list.
    void Choose(int row, platform::ComboBox& list, const std::string& text) {
        platform::Grid& grid = *Input().flxInsulationLayers;
        // The list writes into the grid's current cell, so row and column have to be set before
        // the choice.
        grid.SetRow(row);
        grid.SetCol(2);
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == text) list.SetListIndex(i);
        // Also catches a text the list does not have, as the cell then keeps its old content. A
        // failed ASSERT leaves this helper but not the calling test, so the test's own checks
        // still run.
        ASSERT_EQ(grid.TextMatrix(row, 2), text);
    }
    void SelectId(const char* gridName, const std::string& id) {
        // Column 0 of the library grids holds the ID. The edit and delete buttons act on the
        // current row, so the check below keeps them from hitting another entry when the ID is
        // absent.
        platform::Grid& g = *Find<platform::Grid>(gridName);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == id) g.SetRow(r);
        ASSERT_EQ(g.TextMatrix(g.Row(), 0), id);
    }
    void Press(const char* name) { Find<platform::Button>(name)->click(); }
    static void Type(QDialog& d, const char* name, const std::string& text) {
        d.findChild<platform::TextBox*>(name)->SetText(text);
    }
    static void Apply(QDialog& d) { d.findChild<platform::Button*>("cmdApply")->click(); }
};

// A row in the layer grid belongs to a library entry, not to a name. Three entries are edited
// after a save; the rows must show the new texts, the job must count as unchanged, and the file
// must still find the entries by ID.
TEST_F(LibraryEntriesInJobs, RenamedEntriesFollowIntoTheGridAndEveryLayerIsSaved) {
    StartWindow();
    InsulationThicknessPage& p = Input();
    platform::Grid& grid = *p.flxInsulationLayers;
    p.mLayerGrid.cmdAddLayer_Click();
    ASSERT_EQ(grid.Rows(), 5);
    const std::string first = grid.TextMatrix(2, 2);
    Choose(3, *p.cboInsulation, "Shop Board");
    Choose(1, *p.cboBaseMetals, "Shop Pipe");
    // The list shows a jacket as emittance and name. Changing the emittance to 0.6 later is
    // therefore enough to change the text of its row.
    Choose(4, *p.cboJacketMaterials, "0.5 Painted");
    Save(File("Two.lgw").string());

    // Set before the button is pressed, because the dialog is modal: the click does not return
    // until the dialog has been answered.
    mAnswerModal = [](QDialog& d) {
        Type(d, "txtName", "Shop Board II");
        Apply(d);
    };
    SelectId("flxInsulationMaterial", "15");
    Press("cmdEdit");
    mAnswerModal = [](QDialog& d) {
        Type(d, "txtName", "Shop Pipe II");
        Apply(d);
    };
    SelectId("flxBaseMetals", "100");
    Press("cmdEditBaseMetal");
    mAnswerModal = [](QDialog& d) {
        Type(d, "txtEmittance", "0.6");
        Apply(d);
    };
    SelectId("flxJacket", "100");
    Press("cmdEditJacket");
    EXPECT_EQ(grid.TextMatrix(2, 2), first);
    EXPECT_EQ(grid.TextMatrix(3, 2), "Shop Board II");
    EXPECT_EQ(grid.TextMatrix(1, 2), "Shop Pipe II");
    EXPECT_EQ(grid.TextMatrix(4, 2), "0.6 Painted");
    // The rows keep their entries and the refills keep the wizard's region:
    // nothing the job file keeps has changed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(mWindow->isWindowModified());

    Messages().clear();
    Save(File("Two.lgw").string());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const job::ReadResult saved = job::ReadJob(File("Two.lgw"));
    // Both layers must be there. A row whose text no longer matched the library could otherwise
    // drop out of the file unnoticed.
    ASSERT_EQ(saved.Value.Layers.size(), 2u);
    EXPECT_EQ(saved.Value.Layers[1].InsulationId, 15);
    EXPECT_EQ(saved.Value.BaseMetalId, 100);
    EXPECT_EQ(saved.Value.JacketId, 100);

    // Going back to the defaults removes the second layer, so the rows seen after the open are
    // built from the IDs in the file and the names now in the library.
    mWindow->mnuEditLoadDefaults_Click();
    ASSERT_EQ(grid.Rows(), 4);
    mServices.Messages.SaveAnswers.push_back(platform::SaveAnswer::Discard);
    Open(File("Two.lgw").string());
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(2, 2), first);
    EXPECT_EQ(grid.TextMatrix(3, 2), "Shop Board II");
    EXPECT_EQ(grid.TextMatrix(1, 2), "Shop Pipe II");
    EXPECT_EQ(grid.TextMatrix(4, 2), "0.6 Painted");
}

TEST_F(LibraryEntriesInJobs, ASaveOfARowWhoseEntryWasDeletedIsRefusedAndTheOldFileStays) {
    struct Case {
        const char* kind;
        int row;
        const char* list;
        const char* text;
        const char* grid;
        const char* id;
        const char* deleteButton;
        const char* rowName;
    };
    // One case for each kind of row, as the three materials come from different lists and are
    // deleted through different pages.
    const Case cases[] = {
        // The only layer: the message is about it, not about a job without layers.
        {"insulation", 2, "cboInsulation", "Shop Board", "flxInsulationMaterial", "15", "cmdDeleteMaterial",
         "Insulation Layer 1"},
        {"base metal", 1, "cboBaseMetals", "Shop Pipe", "flxBaseMetals", "100", "cmdDeleteBaseMetal", "the Base Metal"},
        {"jacket", 3, "cboJacketMaterials", "0.5 Painted", "flxJacket", "100", "cmdDeleteJacket",
         "the Jacket Material"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        StartWindow();
        Choose(c.row, *Find<platform::ComboBox>(c.list), c.text);
        // A good save first: it gives the job its path and leaves a file whose bytes must survive
        // the refused save.
        Save(File("Job.lgw").string());
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        const std::string before = ReadText(File("Job.lgw"));

        SelectId(c.grid, c.id);
        Press(c.deleteButton);
        Messages().clear();
        Save(File("Job.lgw").string());
        // The message names the row and quotes the text it shows. The entry itself is gone by now,
        // so that text is all the user can recognize it by.
        const std::string refusal = std::string("The job was not saved.  The material of ") + c.rowName + ", \"" +
                                    c.text + "\", is not in the library.  Please choose one from the list.";
        EXPECT_EQ(Messages(), std::vector<std::string>{refusal});
        EXPECT_EQ(ReadText(File("Job.lgw")), before);
        // Nothing was saved: closing asks.
        EXPECT_TRUE(mWindow->HasUnsavedChanges());
        mWindow.reset();
        Messages().clear();
    }

    // A new entry given the deleted one's ID is another entry all the same.
    StartWindow();
    // The first case deleted this entry, yet it can be chosen again: the new window starts from
    // the library file, which still has it.
    Choose(2, *Input().cboInsulation, "Shop Board");
    SelectId("flxInsulationMaterial", "15");
    Press("cmdDeleteMaterial");
    mAnswerModal = [](QDialog& d) {
        Type(d, "txtName", "Other Board");
        Type(d, "txtMaxTemp", "500");
        Type(d, "txtMinTemp", "0");
        d.findChild<QWidget*>("optPolynomial")->setProperty("checked", true);
        Type(d, "txtA", "0.3");
        Type(d, "txtB", "0");
        Type(d, "txtC", "0");
        Apply(d);
    };
    Press("cmdAddMaterial");
    // The case rests on this: the new entry has ID 15 like the deleted one. A check by ID alone
    // would save the row as "Other Board", a material the user never chose for it.
    ASSERT_EQ(App().Insulations->Item(App().Insulations->Count())->ID, 15);
    Messages().clear();
    Save(File("Reused.lgw").string());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(fs::exists(File("Reused.lgw")));
}

// What each command that would throw changes away does with each answer.
TEST_F(JobWindowTest, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
    // Three temperatures tell the outcomes apart: 350 is the job as first saved, 400 the typed
    // change, 500 the job to be opened.
    WriteText(File("Other.lgw"), WithElement(ReadText(File("Default.lgw")), "ProcessTemp", "500"));
    enum class Command { Close, Open, PreviousProject };
    // Titled has a file, Untitled has no path yet, and Unwritable points into a folder that does
    // not exist, so its save fails.
    enum class Path { Titled, Untitled, Unwritable };
    struct Case {
        const char* what;
        Command command;
        bool changed;
        Path path;
        std::optional<platform::SaveAnswer> answer;  // none: no question
        bool goesOn;
        const char* processTempSaved;  // in Job.lgw afterwards
    };
    using A = platform::SaveAnswer;
    // Reads as command, changed or not, path, answer, whether the command goes on, and the
    // temperature left in Job.lgw. Cancel and a failed save both stop the command, so a job that
    // could not be saved is never thrown away.
    const Case cases[] = {
        {"close, no change", Command::Close, false, Path::Titled, std::nullopt, true, "350"},
        {"close, Save", Command::Close, true, Path::Titled, A::Save, true, "400"},
        {"close, Discard", Command::Close, true, Path::Titled, A::Discard, true, "350"},
        {"close, Cancel", Command::Close, true, Path::Titled, A::Cancel, false, "350"},
        {"close, Save of a job never saved", Command::Close, true, Path::Untitled, A::Save, true, "400"},
        {"close, a Save that fails", Command::Close, true, Path::Unwritable, A::Save, false, "350"},
        {"open, no change", Command::Open, false, Path::Titled, std::nullopt, true, "350"},
        {"open, Save", Command::Open, true, Path::Titled, A::Save, true, "400"},
        {"open, Discard", Command::Open, true, Path::Titled, A::Discard, true, "350"},
        {"open, Cancel", Command::Open, true, Path::Titled, A::Cancel, false, "350"},
        {"open, a Save that fails", Command::Open, true, Path::Unwritable, A::Save, false, "350"},
        {"previous project, no change", Command::PreviousProject, false, Path::Titled, std::nullopt, true, "350"},
        {"previous project, Save", Command::PreviousProject, true, Path::Titled, A::Save, true, "400"},
        {"previous project, Discard", Command::PreviousProject, true, Path::Titled, A::Discard, true, "350"},
        {"previous project, Cancel", Command::PreviousProject, true, Path::Titled, A::Cancel, false, "350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins without the file of the one before, so a save that silently did nothing
        // could not be taken for a success.
        fs::remove(File("Job.lgw"));
        Messages().clear();
        StartWindow();
        InsulationThicknessPage& p = Input();
        // Saving the fresh job writes the 350 that the file must still hold wherever the changes
        // are not saved.
        Save(File("Job.lgw").string());
        ASSERT_TRUE(Messages().empty()) << Messages().front();
        std::string name = "Job.lgw";
        if (c.path == Path::Untitled) {
            // Clears the path alone. The values still equal those last saved, so the typed
            // temperature is what makes the job count as changed.
            App().JobPath.clear();
            name = "Untitled";
        } else if (c.path == Path::Unwritable) {
            App().JobPath = File("missing/Job.lgw").string();
            name = "Job.lgw";
        }
        if (c.changed) p.txtProcessTemp->SetText("400");
        mServices.FileDialogs.Requests.clear();
        if (c.answer) mServices.Messages.SaveAnswers.push_back(*c.answer);
        // The dialogs: the untitled job's Save, then the open.
        if (c.path == Path::Untitled) mServices.FileDialogs.Answers.push_back(File("Job.lgw").string());
        // Queued even where the command should stop, so that a command wrongly going on would open
        // Other.lgw and show 500.
        if (c.command != Command::Close) mServices.FileDialogs.Answers.push_back(File("Other.lgw").string());
        Messages().clear();

        bool closed = false;
        switch (c.command) {
        case Command::Close:
            closed = mWindow->close();
            break;
        case Command::Open:
            mWindow->mnuFileOpen_Click();
            break;
        case Command::PreviousProject:
            // These two calls choose the menu entry that runs File > Open, so the question must
            // also guard this way into it.
            mWindow->UpdateCategory(2);
            mWindow->UpdateMenu(1);
            break;
        }

        const std::string question = "Do you want to save the changes to " + name + "?";
        if (c.answer) {
            ASSERT_FALSE(Messages().empty());
            EXPECT_EQ(Messages()[0], question);
            // Only the failed save adds its own message.
            EXPECT_EQ(Messages().size(), c.path == Path::Unwritable ? 2u : 1u);
        } else {
            EXPECT_TRUE(Messages().empty()) << Messages().front();
        }
        // Read from the disk and not from the window: this shows whether the save took place at
        // all.
        EXPECT_EQ(job::ReadJob(File("Job.lgw")).Value.Text(job::ProcessTemp), c.processTempSaved);
        if (c.command == Command::Close) {
            EXPECT_EQ(closed, c.goesOn);
        } else {
            // After an open that went on, the box shows 500 from the other job. One that was
            // stopped leaves the typed 400 in place.
            EXPECT_EQ(p.txtProcessTemp->Text(), c.goesOn ? "500" : (c.changed ? "400" : "350"));
            if (c.goesOn) EXPECT_EQ(App().JobPath, File("Other.lgw").string());
        }
        if (!c.goesOn) EXPECT_TRUE(mWindow->HasUnsavedChanges());
        // A stopped command leaves the answer for its file dialog unused. Left in the queue, it
        // would answer the first dialog of the next case.
        mServices.Messages.SaveAnswers.clear();
        mServices.FileDialogs.Answers.clear();
        mWindow.reset();
    }
}

TEST_F(JobWindowTest, TheTitleNamesTheJobAndMarksItsChanges) {
    StartWindow();
    const auto modified = [this] {
        // The mark follows a change through the event loop, so pending events must run before it
        // is read.
        QCoreApplication::processEvents();
        return mWindow->isWindowModified();
    };
    // "[*]" is the place where Qt shows its mark for a modified window. windowTitle returns the
    // text with the placeholder, so it reads the same whether or not the job has changed.
    EXPECT_EQ(mWindow->windowTitle().toStdString(), "Untitled[*] - Lagwell");
    EXPECT_FALSE(modified());
    Input().txtProcessTemp->SetText("400");
    EXPECT_TRUE(modified());
    // Put back as it was, the job is the one opened.
    Input().txtProcessTemp->SetText("350");
    // The state is compared with the job as opened; a flag set by the first edit could not go back
    // by itself.
    EXPECT_FALSE(modified());
    // Moving between pages changes nothing of the job.
    mWindow->UpdateCategory(3);
    EXPECT_FALSE(modified());
    Input().mLayerGrid.cmdAddLayer_Click();
    EXPECT_TRUE(modified());

    Save(File("Plant A.lgw").string());
    EXPECT_EQ(mWindow->windowTitle().toStdString(), "Plant A.lgw[*] - Lagwell");
    EXPECT_FALSE(modified());
    Wizard().txtJobName->SetText("Boiler house");
    EXPECT_TRUE(modified());
    mServices.Messages.SaveAnswers.push_back(platform::SaveAnswer::Discard);
    Open(File("Default.lgw").string());
    EXPECT_EQ(mWindow->windowTitle().toStdString(), "Default.lgw[*] - Lagwell");
    // An opened job counts as unchanged at once. That is also why the next open needs no answer to
    // a question.
    EXPECT_FALSE(modified());
    // A failed open keeps the job and its title.
    Open(File("None.lgw").string());
    EXPECT_EQ(mWindow->windowTitle().toStdString(), "Default.lgw[*] - Lagwell");
}

// A wizard number box that holds no number is saved as the number the report
// holds, so the job never keeps an empty or broken number.
TEST_F(JobWindowTest, AWizardBoxWithoutANumberIsSavedAsTheReportsValue) {
    StartWindow();
    ReportWizard& w = Wizard();
    w.txtInterestRate->SetText("8.25");
    // Gives the report's member a value of its own, different from what the box holds at the save.
    // The 8.25 found in the file can then have come from the report alone.
    App().Report->msngInterestRate = 8.25f;
    w.txtInterestRate->SetText("abc");
    w.txtTaxRate->SetText("");
    Save(File("Boxes.lgw").string());
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const job::Job saved = job::ReadJob(File("Boxes.lgw")).Value;
    EXPECT_EQ(saved.Text(job::InterestRate), "8.25");
    // The emptied box falls back on the 35 that the report already holds from the default job.
    EXPECT_EQ(saved.Text(job::TaxRate), "35");
    // The boxes keep what was typed.
    EXPECT_EQ(w.txtInterestRate->Text(), "abc");
    EXPECT_EQ(w.txtTaxRate->Text(), "");
}

TEST_F(JobWindowTest, PreviousProjectRunsFileOpen) {
    StartWindow();
    mWindow->UpdateCategory(2);
    mWindow->UpdateMenu(1);
    // The job is unchanged, so the dialog comes up without a question first. Exactly one request
    // shows that the menu item runs the command once.
    ASSERT_EQ(mServices.FileDialogs.Requests.size(), 1u);
    EXPECT_EQ(mServices.FileDialogs.Requests[0].DialogTitle, "Open File");
    EXPECT_EQ(mServices.FileDialogs.Requests[0].Mode, platform::FileDialogMode::Open);
}

}  // namespace
}  // namespace lagwell::test

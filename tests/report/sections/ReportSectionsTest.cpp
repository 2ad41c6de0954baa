// The report's sections over the shipped library: which pages a run writes,
// their page numbers, cells and units, and what a failing section does.

#include <QPageSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/CApplication.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/FakeServices.h"
#include "platform/RichText.h"
#include "report/CReport.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"
#include "report/frmViewReport.h"
#include "tests/report/sections/OfficeText.h"

namespace lagwell {
namespace {

namespace fs = std::filesystem;

// The degree sign is two bytes in UTF-8 but one column on the page. Keeping it apart also matters
// for what follows it: written straight after the escape, the F or C of a unit is a hexadecimal
// digit and would be read as part of "\xB0".
const std::string kDeg = "\xC2\xB0";

// Surfaces are numbered from 1 and Checked is indexed from 0, so Only({5, 28}) sets Checked[4] and
// Checked[27]. A surface 0 would wrap to a huge index.
ReportSurfaces Only(std::initializer_list<int> surfaces) {
    ReportSurfaces selection;
    for (int s : surfaces) selection.Checked[static_cast<size_t>(s - 1)] = true;
    return selection;
}

// Splits at CR LF and keeps blank lines. Text after the last CR LF is left out: "a\r\n\r\nb" gives
// "a" and "", without "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Moves on by one character after a hit, so overlapping hits count too: "aa" is in "aaa" twice.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Gives each test its own application, report and folder, so a test may change fields, add costs
// or delete a template without touching the next one. The constructor fills in a complete job in
// English units; a test then alters the few fields it is about and calls Run, which can be
// repeated because the other fields stay as they were.
class ReportSectionsTest : public ::testing::Test {
protected:
    ReportSectionsTest() {
        // The templates are copied rather than read from the source tree, since one test deletes
        // the disclaimer template. The folder is new and empty, so the copy needs no permission to
        // overwrite.
        for (const auto& entry : fs::directory_iterator(fs::path(LAGWELL_SOURCE_DIR) / "data"))
            if (entry.path().extension() == ".rtf")
                fs::copy_file(entry.path(), fs::path(Folder()) / entry.path().filename());
        mApp = std::make_unique<CApplication>();
        AttachReport(*mApp);
        const std::string failure = mApp->LoadConfigurationFile(LAGWELL_SOURCE_DIR "/data/TarvoConfig.xml");
        // gtest does not allow its ASSERT macros in a constructor, which cannot return a value.
        // The exception fails the test before the lines below take items from lists that a failed
        // load may have left empty.
        if (!failure.empty()) throw std::runtime_error(failure);
        CReport& r = Report();
        r.mParent = mApp.get();
        r.msProgramFolder = Folder();
        r.msPath = Folder() + "/NewJob.rtf";
        // The braces here and the backslash in the address are control characters in RTF, so these
        // two texts come back whole only if they are escaped in the saved file. The 32 blanks
        // centre the name over 80 columns: (80 - 16) / 2.
        r.msCompanyName = "North {East} Ltd";  // 16 characters: 32 blanks
        r.msAddress = "C:\\jobs";
        r.msProjectName = "Boiler house";
        r.msProjectNumber = "P-17";
        r.msDate = "01/02/2026";
        r.mFuel = mApp->Fuels->Item(1);
        r.msngFuelPrice = 5.0f;
        r.msngFuelHeatingValue = 1031.0f;
        r.msngFuelEfficiency = 80.0f;
        r.mInsulationMaterial = mApp->Insulations->Item(1);
        r.mExistingInsulationMaterial = mApp->Insulations->Item(1);
        r.mJacketMaterial = mApp->JacketMaterials->Item(1);
        r.mBaseMetal = mApp->BaseMetals->Item(1);
        r.msngInterestRate = 8.0f;
        r.msngAnnualInflation = 4.0f;
        r.msngTaxRate = 30.0f;
        r.msngPlantDepreciationPeriod = 20.0f;
        r.msngInsulationDepreciationPeriod = 15.0f;
        r.msngOperatingHours = 8000.0f;
        // 70 °F is also the source of the 21.1 °C on the SI general page: (70 - 32) * 5 / 9.
        r.msngAverageTemp = 70.0f;
        r.msngAverageWindSpeed = 5.0f;
        r.msngReferenceThickness = 1.5f;
        // Start and increment give the six process temperatures 200, 300, 400, 500, 600 and 700
        // that head the tables with temperature columns; in °C they are 93 to 371.
        r.msngStartingTemp = 200.0f;
        r.msngTempIncrement = 100.0f;
        r.mlInstallationComplexity = 2;
        r.msngInvestmentRate = 20.0f;
        r.msngInsulationMaintenancePercent = 2.0f;
        r.msngFuelMaintenancePercent = 5.0f;
        r.msngLaborRate = 38.35f;
        r.msngRegionalProductivityFactor = 100.0f;
        // One pipe (5) and one flat surface (28), so both the per-foot and the per-square-foot
        // pages are covered. The slot decides the layer heading, not the thickness: slots 1 to 3
        // are single layers and slot 13 is a triple one. With nothing in the slots between, the
        // "Double Layer" heading has to stay away.
        for (int s : {5, 28}) {
            SetCost(s, 1, 1.0f, 9.0f);
            SetCost(s, 2, 1.5f, 12.3f);
            SetCost(s, 3, 2.0f, 0.0f);  // no system
            SetCost(s, 13, 3.0f, 30.0f);
        }
    }

    std::string Folder() const { return mDir.path().toStdString(); }
    CReport& Report() { return *mApp->Report; }

    // Slots count from 1, and slot n is the system that the calculated results name by index n,
    // with 0 for the bare surface. A new cell is made for each call, so changing the cost of one
    // surface leaves the others alone; setting a slot again puts the new system in place of the
    // fixture's.
    void SetCost(int s, int slot, float thickness, float cost) {
        auto cell = std::make_shared<CThicknessCost>();
        cell->Thickness = thickness;
        cell->Cost = cost;
        Report().CostData->SetCostData(s, slot, cell);
    }

    // Runs the report over the surfaces and reads the saved file back.
    std::string Run(const ReportSurfaces& surfaces) {
        // Drops the messages of an earlier run in the same test, so a failure below prints those
        // of this run.
        mServices.Messages.Shown.clear();
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. The
        // test therefore goes on after a failed save and reads whatever is at the path.
        EXPECT_TRUE(Report().CreateReport(mTarget, mFull, surfaces, mProgress, platform::MsgBox)) << Messages();
        // Reads the file into a fresh control instead of looking at mTarget or mFull, so the tests
        // see what reached the disk, after RTF escaping and back.
        platform::RichText saved;
        saved.LoadFile(Report().msPath);
        return saved.Text();
    }
    std::string Messages() const {
        std::string all;
        for (const std::string& m : mServices.Messages.Shown) all += m + "\n";
        return all;
    }
    // Compares whole lines, so leading blanks and the unit at the end count, where a plain find
    // would accept a shifted or longer line.
    bool HasLine(const std::string& text, const std::string& line) {
        for (const std::string& l : Lines(text))
            if (l == line) return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse: the fake services and the folder
    // exist before the application and outlive it.
    platform::FakeServices mServices;
    QTemporaryDir mDir;
    std::unique_ptr<CApplication> mApp;
    platform::RichText mTarget;
    platform::RichText mFull;
    NoReportProgress mProgress;
};

TEST(PollutantReduction, WorkedCase) {
    // 20 * 8000 hours is 160,000; at 80 % efficiency 200,000; times 117 is 23,400,000, and per
    // million 23.4.
    EXPECT_EQ(FormatNumber(PollutantReduction(20.0f, 8000.0f, 80.0f, 117.0f), "0.0"), "23.4");
    // Efficiency is a divisor, so 0 has to raise an error instead of giving an infinite reduction.
    EXPECT_THROW(PollutantReduction(20.0f, 8000.0f, 0.0f, 117.0f), EngineError);
}

TEST_F(ReportSectionsTest, EconomicReportHasItsSectionsInOrderWithPagesFromThree) {
    const std::string text = Run(Only({5, 28}));
    const std::vector<std::string> headings = {"INSULATION ECONOMIC AND ENVIRONMENTAL REPORT", "GENERAL ECONOMIC DATA",
                                               "Surface 5: Horizontal Cylinder", "Surface 28: Top of Tank or Duct   ",
                                               "DISCLAIMER"};
    size_t at = 0;
    for (const std::string& heading : headings) {
        // Each search starts where the last heading was found, so a heading that stands too early
        // is missed and the order is tested as well as the presence. The ASSERT below stops the
        // loop before a failed search becomes the next start.
        const size_t found = text.find(heading, at);
        ASSERT_NE(found, std::string::npos) << heading;
        at = found;
    }
    // The cover and the general page come first, so the two surface pages are 3 and 4. The
    // disclaimer follows them without a number, hence no "Page 5".
    EXPECT_NE(text.find("Page 3\r\n" + std::string(65, '-')), std::string::npos);
    EXPECT_NE(text.find("Page 4\r\n" + std::string(65, '-')), std::string::npos);
    EXPECT_EQ(text.find("Page 5"), std::string::npos);
    EXPECT_EQ(Count(text, std::string(32, ' ') + "North {East} Ltd\r\n"), 4u);  // cover, general, two pages
    EXPECT_NE(text.find("C:\\jobs"), std::string::npos);
    EXPECT_NE(text.find("Project Number:    P-17"), std::string::npos);
    EXPECT_NE(text.find("Pipe Size = 1.5 inches"), std::string::npos);
    EXPECT_NE(text.find("Average Ambient Temperature:      70 " + kDeg + "F"), std::string::npos);
    EXPECT_NE(text.find("Payback Reference Thickness:      1.5 inches"), std::string::npos);
    EXPECT_NE(text.find("Incremental Plant Capacity Cost:  20 $ per million Btu/hr\r\n"), std::string::npos);
    EXPECT_TRUE(HasLine(text, "  Process Temp.         200     300     400     500     600     700 " + kDeg + "F"))
        << text;
    // The message is built only when the check fails, that is when a "<" was found. Built on
    // success it would start from npos - 40, and substr would throw.
    EXPECT_EQ(text.find("<"), std::string::npos) << text.substr(text.find("<") - 40, 80);
    // One character format: the saved report is plain text.
    EXPECT_EQ(mFull.TextRTF().find("\\b "), std::string::npos);
}

TEST_F(ReportSectionsTest, EngineeringTableListsEveryCostedSystem) {
    Report().mbIsEngineeringReport = true;
    std::string text = Run(Only({5}));
    // The bare row has blanks where the installed cost would be, then cells 8, 9, 12 and 10 wide.
    // The values are taken from the report itself at index 0, so this pins the layout and
    // rounding, not the arithmetic. Heat flow is printed without its sign; the words "Loss" and
    // "Gain" carry the direction.
    EXPECT_TRUE(HasLine(text, std::string(16, ' ') + "Bare" + std::string(4, ' ') +
                                  RightAligned(FormatNumber(Report().AnnualCost(0, 5), "0.00"), 8) +
                                  RightAligned(FormatNumber(Report().Payback(0, 5), "0.00"), 9) +
                                  RightAligned(FormatNumber(std::fabs(Report().HeatFlow(0, 5)), "0"), 12) +
                                  RightAligned(FormatNumber(Report().SurfaceTemp(0, 5), "0"), 10)))
        << text;
    bool found = false;
    // Only the start of the line is compared, thickness and installed cost, since the cells after
    // it depend on the calculation.
    for (const std::string& line : Lines(text))
        if (line.rfind(std::string(13, ' ') + "1.5" + std::string(3, ' ') + "12.30", 0) == 0) found = true;
    EXPECT_TRUE(found) << text;
    EXPECT_EQ(text.find("   2.0   "), std::string::npos);  // its cost is 0
    EXPECT_EQ(text.find("Double Layer"), std::string::npos);
    EXPECT_NE(text.find(std::string(12, ' ') + "Triple Layer\r\n"), std::string::npos);
    EXPECT_NE(text.find("Operating Temp.:     200" + kDeg + "F"), std::string::npos);
    EXPECT_NE(text.find("Loss"), std::string::npos);
    EXPECT_NE(text.find("The economic thickness is a single layer "), std::string::npos) << text;

    // A job that is not new names its bare row "Do Nothing". The pipe is still at 200 °F, so air
    // at 250 °F turns the heat flow round.
    Report().mbIsNew = false;
    Report().msngAverageTemp = 250.0f;  // warmer air than the pipe: a gain
    text = Run(Only({5}));
    EXPECT_NE(text.find(std::string(13, ' ') + "Do Nothing "), std::string::npos);
    EXPECT_NE(text.find("Gain"), std::string::npos);
}

// Elastomeric sizes are sold as 3/8 and 3/4 in: the table names them so, not
// 0.4 and 0.8.
TEST_F(ReportSectionsTest, EngineeringTableNamesNominalThicknessesByTheirDigits) {
    Report().mbIsEngineeringReport = true;
    // Takes the place of the fixture's 1.0 and 1.5 in systems. Slot 13 keeps 3.0 in, which shows
    // that other sizes still print with one decimal.
    SetCost(5, 1, 0.375f, 6.0f);
    SetCost(5, 2, 0.75f, 8.0f);
    const std::string text = Run(Only({5}));
    // True when a line's first word is exactly the thickness and the cost stands somewhere after
    // it. The blank added to the thickness makes the word end there, so "0.37" would not pass for
    // "0.375".
    auto row = [&text](const std::string& thickness, const std::string& cost) {
        for (const std::string& line : Lines(text)) {
            const size_t at = line.find_first_not_of(' ');
            if (at != std::string::npos && line.compare(at, thickness.size() + 1, thickness + " ") == 0 &&
                line.find(cost, at + thickness.size()) != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(row("0.375", "6.00")) << text;
    EXPECT_TRUE(row("0.75", "8.00")) << text;
    EXPECT_TRUE(row("3.0", "30.00")) << text;
    // 0.375 rounded to one decimal would be 0.4, the name the table must not use.
    EXPECT_FALSE(row("0.4", "6.00")) << text;
}

// Installed cost, annual cost and savings are all per metre (square metre)
// in SI, so a payback worked from the page agrees with the payback column.
TEST_F(ReportSectionsTest, SIEngineeringTableGivesEveryCostPerMetre) {
    Report().mbIsEngineeringReport = true;
    Report().mbIsSI = true;
    const std::string text = Run(Only({5, 28}));
    struct Case {
        int surface;
        double perMetre;  // what a per-foot (per-square-foot) value is divided by
    };
    // A foot is 0.3048 m, and a square foot is that squared. The same 12.30 $ therefore becomes
    // 40.35 $/m on the pipe and 132.40 $ per square metre on the flat surface.
    for (const Case& c : {Case{5, 0.3048}, Case{28, 0.3048 * 0.3048}}) {
        // Both pages have a 1.5 in row, so the search for the row starts at the heading of its own
        // surface.
        const size_t page = text.find("Surface " + std::to_string(c.surface) + ":");
        ASSERT_NE(page, std::string::npos);
        // 1.5 in is 38.1 mm, printed as 38. The annual cost comes from index 2, the result for
        // slot 2, and is divided like the installed cost; if only one of the two were converted,
        // the row would not match.
        const std::string row = RightAligned("38", 16) + RightAligned(FormatNumber(12.3 / c.perMetre, "0.00"), 8) +
                                RightAligned(FormatNumber(Report().AnnualCost(2, c.surface) / c.perMetre, "0.00"), 8);
        // The line break in front ties the row to the start of a line, so its leading blanks are
        // checked too.
        EXPECT_NE(text.find("\r\n" + row, page), std::string::npos) << row << "\n" << text.substr(page);
    }
}

TEST_F(ReportSectionsTest, SIGeneralPageUsesTheInputPagesFuelUnits) {
    Report().mbIsSI = true;
    Report().mFuel = mApp->Fuels->Item(4);  // the solid fuel
    // The price is per short ton. A tonne is 1.1023 short tons, so the SI page shows 110.23 $.
    Report().msngFuelPrice = 100.0f;
    Report().msngFuelHeatingValue = 12500.0f;  // per pound
    const std::string text = Run(Only({5}));
    EXPECT_NE(text.find("Fuel Price:                       110.23 $/tonne"), std::string::npos) << text;
    // The expected value comes from the conversion the input page uses, then gets the same
    // rounding. The test shows that the two pages agree; it does not check the conversion factor.
    float heat = FuelValuesToSI(fpSolid, {12500.0f, 100.0f}).HeatContent;
    EXPECT_NE(text.find("Heating Value:                    " + NumberText(RoundSignificant(heat)) + " J/tonne"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("21.1 " + kDeg + "C"), std::string::npos);
    EXPECT_NE(text.find("Payback Reference Thickness:      38 mm"), std::string::npos);
    // 20 $ per million Btu/hr over 1055 J/Btu, as the wizard's box shows it.
    EXPECT_NE(text.find("Incremental Plant Capacity Cost:  0.02 $ per million J/hr\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Pipe Size = 40 mm"), std::string::npos);  // NPS 1.5 is DN 40
}

TEST_F(ReportSectionsTest, EnvironmentalPagesCarryThePollutantReductions) {
    Report().mbIsEnvironmentalReport = true;
    Report().mbIsSI = true;  // results in English units; the pipe and the process temperatures in SI
    std::string text = Run(Only({5, 27}));
    const auto& pollutants = Report().mFuel->Pollutants;
    // Item(1) below needs at least one pollutant in the loaded fuel, so an empty list has to stop
    // the test here.
    ASSERT_GT(pollutants.Count(), 0);
    const auto& first = pollutants.Item(1);
    // Rebuilds the whole line: the label right-aligned in 18 columns, then one cell of 8 for each
    // of the six process temperatures, k = 1 being 200 °F. Hours, efficiency and amount are passed
    // as the fixture and the fuel hold them.
    std::string line = RightAligned(first->Name + " Reduction", 18);
    for (int k = 1; k <= 6; ++k)
        line += RightAligned(
            FormatNumber(PollutantReduction(Report().Result(k, 8, 5), 8000.0f, 80.0f, first->Amount), "0.0"), 8);
    EXPECT_TRUE(HasLine(text, line + " Lbs/lnft/yr")) << text;
    EXPECT_NE(text.find(" Reduction"), std::string::npos);
    EXPECT_NE(text.find(" Lbs/sqft/yr"), std::string::npos);  // the flat surface
    // NPS 1.5 is DN 40, as the economic pages of an SI report name it; never 1.574803 inches.
    EXPECT_NE(text.find("Pipe Size = 40 mm"), std::string::npos);
    // Searches from the pipe's page to the end of the report, so an inch value on any later page
    // fails as well.
    EXPECT_EQ(text.find(" inches", text.find("Surface 5:")), std::string::npos);
    // 200 to 700 °F in °C.
    EXPECT_TRUE(HasLine(text, " Process Temp., " + kDeg + "C      93     149     204     260     316     371")) << text;
    // Surface temperatures are results and stay in °F even in an SI report, while the process
    // temperatures above are in °C.
    EXPECT_NE(text.find("Surface Temp., " + kDeg + "F"), std::string::npos);

    // The engineering form covers one operating temperature, the starting one, so the reduction is
    // a single sentence worked from result 1 instead of a row of six.
    Report().mbIsEngineeringReport = true;
    text = Run(Only({5}));
    EXPECT_NE(
        text.find(std::string(9, ' ') + "The reduction in " + first->Name + " is " +
                  FormatNumber(PollutantReduction(Report().Result(1, 8, 5), 8000.0f, 80.0f, first->Amount), "0.0") +
                  " Lbs/lnft/yr"),
        std::string::npos)
        << text;
    // Environmental pages put a blank between the number and the degree sign; the economic
    // engineering page writes "200°F" without one.
    EXPECT_NE(text.find("Operating Temp.:     93 " + kDeg + "C"), std::string::npos);
    EXPECT_NE(text.find("Pipe Size = 40 mm"), std::string::npos);

    Report().mbIsSI = false;
    text = Run(Only({5}));
    EXPECT_NE(text.find("Operating Temp.:     200 " + kDeg + "F"), std::string::npos);
    EXPECT_NE(text.find("Pipe Size = 1.5 inches"), std::string::npos);
}

// Where each whitespace-separated word of a line ends, in characters.
std::vector<int> WordEnds(const std::string& line) {
    // Columns count from 1. In "ab c" the words end at 2 and 4.
    std::vector<int> ends;
    int column = 0;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // Continuation bytes have the bits 10 at the top. Skipping them makes "°F" two columns
        // wide although it is three bytes, so a unit row with a degree sign can be compared with
        // rows of plain digits.
        if ((c & 0xC0) == 0x80) continue;  // inside a UTF-8 character
        ++column;
        const bool blank = c == ' ';
        // The column already stands on the blank, so the word ended one before it.
        if (inWord && blank) ends.push_back(column - 1);
        inWord = !blank;
    }
    // A word that runs to the end of the line has no blank after it to close it.
    if (inWord) ends.push_back(column);
    return ends;
}

// The engineering table of the page of surface s: its unit row and its rows
// (headings and blank lines left out).
struct EngineeringPage {
    std::string units;
    std::vector<std::string> rows;
};
// Finds the surface's heading, then the first line with "Thickness", whose next line is the unit
// row. Rows are gathered until the closing sentence or footnote, which keeps later pages out. If
// there is no table the page comes back empty and the caller's row count fails; a surface that is
// not in the text at all makes substr throw.
EngineeringPage EngineeringPageOf(const std::string& text, int s) {
    EngineeringPage page;
    const std::vector<std::string> lines = Lines(text.substr(text.find("Surface " + std::to_string(s) + ":")));
    size_t at = 0;
    while (at < lines.size() && lines[at].find("Thickness") == std::string::npos) ++at;
    if (at + 1 >= lines.size()) return page;
    page.units = lines[at + 1];
    for (at += 2; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        if (line.rfind("  The economic", 0) == 0 || line.rfind("  Costs and", 0) == 0) break;
        if (line.empty() || line.find("Layer") != std::string::npos) continue;
        page.rows.push_back(line);
    }
    return page;
}

// Every cell keeps a blank before the next, whatever its value, and the unit
// row stands over the values: both systems, pipes and flats, economic and
// environmental pages.
TEST_F(ReportSectionsTest, EngineeringTablesKeepTheirColumns) {
    Report().mbIsEngineeringReport = true;
    Report().msngStartingTemp = 1000.0f;                   // large bare heat flows
    for (int s : {5, 28}) SetCost(s, 4, 4.0f, 99999.99f);  // a cost as wide as its cell, wider per metre
    for (bool environmental : {false, true}) {
        for (bool si : {false, true}) {
            Report().mbIsEnvironmentalReport = environmental;
            Report().mbIsSI = si;
            const std::string text = Run(Only({5, 28}));
            // Environmental tables have one column more than economic ones.
            const size_t cells = environmental ? 7 : 6;
            for (int s : {5, 28}) {
                const EngineeringPage page = EngineeringPageOf(text, s);
                const std::string what = std::string(environmental ? "environmental" : "economic") +
                                         (si ? " SI " : " English ") + std::to_string(s) + "\n" + page.units;
                // The 2 in system costs 0 and is left out. Rows follow the slots, so 4 in from
                // slot 4 comes before 3 in from slot 13. The ASSERT also guards rows[0] below.
                ASSERT_EQ(page.rows.size(), 5u) << what;  // bare, 1, 1.5, 4 and 3 in
                EXPECT_EQ(WordEnds(page.units).size(), cells) << what;
                for (const std::string& row : page.rows) {
                    const std::vector<int> ends = WordEnds(row);
                    const bool label = row.find("Bare") != std::string::npos;
                    // The bare row has no installed cost, hence one word fewer. Two cells that ran
                    // together would also lower the count.
                    EXPECT_EQ(ends.size(), label ? cells - 1 : cells) << what << "\n" << row;
                    // The 4 in row's full cells keep a blank and so move the
                    // rest of their row.
                    const bool full = row.find(" 4.0 ") != std::string::npos || row.find(" 102 ") != std::string::npos;
                    // The bare row lacks a cell, so its ends cannot equal those of the unit row.
                    // The 4 in row is known by " 4.0 " or, in SI, " 102 " (101.6 mm).
                    if (label || full) continue;
                    // Cells are right-aligned, so a value lies under its unit when both end in the
                    // same column.
                    EXPECT_EQ(ends, WordEnds(page.units)) << what << "\n" << row;
                }
            }
            if (!environmental) {
                // Heat flow in W/m in SI: 1000 °F gives thousands of watts per
                // metre, not tens of millions of joules an hour.
                const EngineeringPage page = EngineeringPageOf(text, 5);
                EXPECT_NE(page.units.find(si ? "W/m " : "Btu/hr/ft "), std::string::npos) << page.units;
                EXPECT_NE(EngineeringPageOf(text, 28).units.find(si ? "W/sqm " : "Btu/hr/sqft "), std::string::npos);
                // Index 0 is the bare surface, which is also the first row of the table.
                const float bare = std::fabs(Report().HeatFlow(0, 5));
                const std::string heat = FormatNumber(si ? BtuPerHourFootToWattsPerMeter(bare) : bare, "0");
                // The blanks on both sides make the number a whole cell, so it cannot match inside
                // a longer one.
                EXPECT_NE(page.rows[0].find(" " + heat + " "), std::string::npos) << page.rows[0];
            }
            if (!si && !environmental) EXPECT_NE(text.find("  4.0 99999.99 "), std::string::npos) << text;
            if (si && !environmental) {
                // 99999.99 $/ft is 328083.97 $/m: wider than its cell, still apart.
                EXPECT_NE(text.find("  102 328083.97 "), std::string::npos) << text;
            }
        }
    }
}

TEST_F(ReportSectionsTest, FootnotesSayWhatTheValuesAreMeasuredOver) {
    struct Case {
        bool si;
        const char* words;
    };
    for (const Case& c : {Case{false, "per foot of pipe, or per square foot of"},
                          Case{true, "per metre of pipe, or per square metre of"}}) {
        Report().mbIsSI = c.si;
        const std::string text = Run(Only({5, 28}));
        // The footnote covers both pipes and flat surfaces in one wording and stands once on each
        // surface page, so two surfaces give two.
        EXPECT_EQ(Count(text, c.words), 2u) << text;
    }
}

TEST_F(ReportSectionsTest, LongTextsNeverFailTheReport) {
    Report().mbIsEnvironmentalReport = true;
    // Longer than the 80 columns used for centring, so no blanks are left to put in front and the
    // name has to start at the margin.
    Report().msCompanyName = std::string(90, 'c');
    auto particulates = std::make_shared<CPollutant>();
    particulates->Name = "Particulates";
    particulates->Amount = 1.0f;
    // Adds to the fuel held by this test's own application, so other tests do not see it.
    Report().mFuel->Pollutants.Add(particulates);
    const std::string text = Run(Only({5}));
    EXPECT_TRUE(mServices.Messages.Shown.empty()) << Messages();
    EXPECT_NE(text.find("\r\n" + std::string(90, 'c') + "\r\n"), std::string::npos);
    // "Particulates Reduction" has 22 characters and its cell 18. It is written whole from the
    // first column instead of being cut or raising an error.
    EXPECT_NE(text.find("\r\nParticulates Reduction"), std::string::npos);
}

TEST_F(ReportSectionsTest, AFailingSectionShowsItsMessage) {
    fs::remove(fs::path(Folder()) / "DisclaimerTemplate.rtf");
    EXPECT_FALSE(Report().CreateReport(mTarget, mFull, Only({5}), mProgress, platform::MsgBox));
    ASSERT_EQ(mServices.Messages.Shown.size(), 1u) << Messages();
    // 53 is Visual Basic's error number for a missing file. The section's own sentence comes
    // first, then the number and text of the cause.
    EXPECT_EQ(mServices.Messages.Shown[0], "An error occured while appending the disclaimer.  53: File not found");

    mServices.Messages.Shown.clear();
    // The template is still missing in this second run, so the test asks for a message but not for
    // which one or how many.
    Report().mJacketMaterial = nullptr;
    EXPECT_FALSE(Report().CreateReport(mTarget, mFull, Only({5}), mProgress, platform::MsgBox));
    ASSERT_FALSE(mServices.Messages.Shown.empty());
}

}  // namespace
}  // namespace lagwell

namespace lagwell {
namespace {

// The economic and the environmental report as a word processor opens them.
TEST_F(ReportSectionsTest, WordProcessorOpensTheReports) {
    if (!test::HaveOffice()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    // A line of 81 columns (the thickness table's width) fits the page.
    const std::string wide = "Insulation Engineering Services of the North East Region, Boiler House Works Ltd.";
    // The test means nothing if the text is shorter than the widest line, so an edit to it is
    // caught here.
    ASSERT_EQ(wide.size(), 81u);
    Report().msCityStateZip = wide;
    // The returned text is not needed; the run is for the file at msPath, which LibreOffice then
    // opens.
    Run(Only({5, 28}));
    std::string pdf = test::OfficeText(Report().msPath);
    // The line break right after the text shows that the line was not wrapped.
    EXPECT_NE(pdf.find(wide + "\n"), std::string::npos) << pdf;
    for (const char* expected :
         {"INSULATION ECONOMIC AND ENVIRONMENTAL REPORT", "GENERAL ECONOMIC DATA", "ECONOMIC THICKNESS OF INSULATION",
          "DISCLAIMER", "North {East} Ltd", "C:\\jobs", "Surface 28: Top of Tank or Duct", "Page 4"})
        EXPECT_NE(pdf.find(expected), std::string::npos) << expected << "\n" << pdf;
    // pdftotext rebuilds the blanks between cells from their positions.
    EXPECT_TRUE(std::regex_search(pdf, std::regex("Process Temp\\. +200 +300 +400 +500 +600 +700 \xC2\xB0"
                                                  "F")))
        << pdf;

    Report().mbIsEnvironmentalReport = true;
    Run(Only({5}));
    pdf = test::OfficeText(Report().msPath);
    EXPECT_NE(pdf.find("ECONOMIC THICKNESS AND EMISSION REDUCTION"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find(Report().mFuel->Pollutants.Item(1)->Name + " Reduction"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Lbs/lnft/yr"), std::string::npos) << pdf;
}

// The SI pages as a word processor shows them.
TEST_F(ReportSectionsTest, WordProcessorShowsTheSIPages) {
    if (!test::HaveOffice()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    Report().mbIsSI = true;
    Run(Only({5}));
    std::string pdf = test::OfficeText(Report().msPath);
    EXPECT_NE(pdf.find("per metre of pipe, or per square metre of"), std::string::npos) << pdf;

    Report().mbIsEngineeringReport = true;
    SetCost(5, 4, 4.0f, 99999.99f);
    Run(Only({5}));
    pdf = test::OfficeText(Report().msPath);
    EXPECT_NE(pdf.find("Pipe Size = 40 mm"), std::string::npos) << pdf;
    // Line breaks on both sides make this the whole unit row: six units in this order and nothing
    // else. The amount of blank space is left open, since pdftotext works it out from positions.
    EXPECT_TRUE(std::regex_search(pdf, std::regex("\n +mm +\\$/m +\\$/m +Years +W/m +\xC2\xB0"
                                                  "C\n")))
        << pdf;
    // A cost wider than its cell, then the annual cost, payback, heat flow and
    // surface temperature, each apart.
    EXPECT_TRUE(
        std::regex_search(pdf, std::regex(" 102 328083\\.97 +[0-9]+\\.[0-9]{2} +[0-9]+\\.[0-9]{2} +[0-9]+ +[0-9]+\n")))
        << pdf;

    // The row of six temperatures belongs to the form without the engineering table, so that flag
    // has to go off again.
    Report().mbIsEngineeringReport = false;
    Report().mbIsEnvironmentalReport = true;
    Run(Only({5}));
    pdf = test::OfficeText(Report().msPath);
    EXPECT_NE(pdf.find("Pipe Size = 40 mm"), std::string::npos) << pdf;
    EXPECT_TRUE(std::regex_search(pdf, std::regex("Process Temp\\., \xC2\xB0"
                                                  "C +93 +149 +204 +260 +316 +371\n")))
        << pdf;
}

}  // namespace
}  // namespace lagwell

namespace lagwell {
namespace {

// Every report kind in both unit systems, printed through the print dialog to
// PDF and saved, then read back: the printed sheets and the word processor's
// sheets are the report's pages, one sheet each, every line whole, nothing
// added (no page number of the toolkit), the same words in both.
using ReportKind = std::tuple<bool, bool, bool>;  // environmental, engineering, SI

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in Test a second time.
class PrintedReportTest : public ReportSectionsTest, public ::testing::WithParamInterface<ReportKind> {};

// gtest wants unique names of letters, digits and underscores. Environmental without engineering
// in SI gives "EnvironmentalSI", and a plain economic report in English units "EconomicEnglish".
std::string KindName(const ::testing::TestParamInfo<ReportKind>& info) {
    return std::string(std::get<0>(info.param) ? "Environmental" : "Economic") +
           (std::get<1>(info.param) ? "Engineering" : "") + (std::get<2>(info.param) ? "SI" : "English");
}

TEST_P(PrintedReportTest, SheetsArePagesInPrintAndInTheWordProcessor) {
    if (!test::HaveOffice()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    const auto [environmental, engineering, si] = GetParam();
    Report().mbIsEnvironmentalReport = environmental;
    Report().mbIsEngineeringReport = engineering;
    Report().mbIsSI = si;
    // Every system costed on the largest pipe: its pages are the longest.
    for (int slot = 1; slot <= 18; ++slot) SetCost(26, slot, 0.5f * (1 + (slot - 1) % 6), 8.0f + slot);
    // Surface 26 fills all 18 slots, running through 0.5 to 3.0 in three times. These two get one
    // system from each group of six slots: a single, a double and a triple layer.
    for (int s : {27, 29}) {
        SetCost(s, 1, 1.0f, 9.0f);
        SetCost(s, 7, 2.0f, 21.0f);
        SetCost(s, 13, 3.0f, 30.0f);
    }
    const std::string plain = Run(Only({5, 26, 27, 29}));
    // Print leaves the separator lines out, so they are left out of the expected sheets too; the
    // word processor's sheets at the end are compared with them in.
    const std::vector<std::string> pages = test::ExpectedSheets(plain, false);
    ASSERT_EQ(pages.size(), 7u);  // cover, general page, four surfaces, disclaimer

    // No save callback is given, as the viewer only loads and prints here.
    frmViewReport viewer(Folder(), {});
    viewer.LoadReport(Report().msPath);
    // Letter and A4 both hold the page.
    mServices.PrintDialog.Paper = si ? QPageSize::A4 : QPageSize::Letter;
    viewer.mnuFileprint_Click();
    ASSERT_TRUE(mServices.Messages.Shown.empty()) << Messages();
    // Files()[0] below needs a printed file, and more than one would mean that the report was
    // split over several print jobs.
    ASSERT_EQ(mServices.PrintDialog.Files().size(), 1u);
    // Compares the complete list, so an extra sheet, a line moved to the next sheet or a wrapped
    // line fails just as a missing one does.
    EXPECT_EQ(test::PdfSheets(mServices.PrintDialog.Files()[0]), pages);

    EXPECT_EQ(test::OfficeSheets(Report().msPath), test::ExpectedSheets(plain, true));
}

// Three flags give eight kinds of report, each a test of its own with its own fixture.
INSTANTIATE_TEST_SUITE_P(EveryKind, PrintedReportTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool()), KindName);

}  // namespace
}  // namespace lagwell

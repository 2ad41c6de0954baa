// The installed-cost estimate: cells worked by hand from a small file, its
// defaults and failures, and the shipped file against the shipped library.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/CApplication.h"
#include "platform/FakeServices.h"
#include "report/CReport.h"

namespace lagwell {
namespace {

// 140 lines, all ratios 0 except the few the cases below use, in the block
// of valuesType; a block of type 3 before it must be skipped by its header.
std::string SmallFile(int valuesType = 1) {
    // The layout is one row of 18 thicknesses, 26 rows of pipe labour ratios and one row of board
    // labour ratios, then four blocks of a type line, 26 pipe rows and one board row: 28 + 4 x 28
    // = 140 lines.
    std::ostringstream out;
    auto zeros = [](int n) {
        std::string line = "0";
        for (int i = 1; i < n; ++i) line += ", 0";
        return line;
    };
    out << "1, 2, 3, 4, 5, 6, 2, 3, 4, 5, 6, 7, 3, 4, 5, 6, 7, 8\r\n";
    // Only surface 1 gets pipe labour, with ratios 2, 2 and 4 in its first three slots; the row is
    // shorter than the others and must still be accepted.
    for (int r = 0; r < 26; ++r) out << (r == 0 ? "2, 2, 4" : zeros(18)) << "\r\n";
    out << "1, 1\r\n";
    for (int type : {3, valuesType, 5, 6}) {
        out << type << "\r\n";
        for (int r = 0; r < 26; ++r) {
            if (r == 0 && type == valuesType) {
                out << "0.01, 0.02, 0\r\n";
            } else if (r == 0 && type == 3) {
                out << "9, 9, 9\r\n";
            } else {
                out << zeros(21) << "\r\n";
            }
        }
        // The board row closes the block. A 7 taken from the wrong block would price a board cell
        // at 2 x 7 + 0.2232 = 14.2232 instead of 0.4232.
        out << (type == valuesType ? "0.1, 0" : "7") << "\r\n";
    }
    return out.str();
}

class CostEstimateTest : public ::testing::Test {
protected:
    CostEstimateTest() {
        // The process id keeps test processes running side by side out of each other's folder,
        // which the destructor deletes.
        folder = std::filesystem::temp_directory_path() / ("lagwell-fea-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        report.msProgramFolder = folder.string();
        material->InsulationType = 1;
        // The report shares this object, so a test that later changes the type through material
        // changes the report's insulation too.
        report.mInsulationMaterial = material;
        report.msngLaborRate = 40.0f;
        report.msngRegionalProductivityFactor = 50.0f;
        report.msngPipeInsulationCost = 5.0f;
        report.msngBoardInsulationCost = 2.0f;
    }
    ~CostEstimateTest() override { std::filesystem::remove_all(folder); }

    // The other spelling: the file is found whatever the case of its name.
    void Write(const std::string& text, const std::string& name = "FEARatio.dta") {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before GetFEA reads it. Binary mode keeps the line ends as given, and a second call
        // replaces the file.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    float Cost(int s, int n) { return report.CostData->GetCostData(s, n)->Cost; }
    float Thickness(int s, int n) { return report.CostData->GetCostData(s, n)->Thickness; }

    // Declared first, so it is in place before the report is built and outlasts it; messages sent
    // to MsgBox land in its list.
    platform::FakeServices services;
    std::filesystem::path folder;
    std::shared_ptr<CInsulation> material = std::make_shared<CInsulation>();
    CReport report;
};

TEST_F(CostEstimateTest, CellsWorkedByHand) {
    Write(SmallFile());
    ASSERT_TRUE(report.GetFEA(platform::MsgBox));
    // Labour per ratio: pipe 0.87 x 50 / 100 x 40 x 0.012 = 0.2088 $,
    // board 0.93 x 50 / 100 x 40 x 0.012 = 0.2232 $.
    EXPECT_EQ(Cost(1, 1), 0.0f);                           // 5 x 0.01 + 2 x 0.2088 = 0.4676 < 0.5
    EXPECT_NEAR(Cost(1, 2), 5 * 0.02 + 2 * 0.2088, 1e-6);  // 0.5176
    // Labour alone would come to 4 x 0.2088 = 0.8352, above the 0.5 limit for pipes, so this zero
    // can only come from the missing material ratio.
    EXPECT_EQ(Cost(1, 3), 0.0f);                           // material 0: no such system
    EXPECT_EQ(Cost(2, 1), 0.0f);
    for (int s : {27, 28, 29}) {
        EXPECT_NEAR(Cost(s, 1), 2 * 0.1 + 0.2232, 1e-6) << s;  // 0.4232: a board cell stays
        EXPECT_EQ(Cost(s, 2), 0.0f);
    }
    for (int s = 1; s <= 29; ++s) {
        EXPECT_EQ(Thickness(s, 1), 1.0f);
        EXPECT_EQ(Thickness(s, 18), 8.0f);
        // Slots count from 1; the estimate leaves slot 0 without a thickness.
        EXPECT_EQ(Thickness(s, 0), 0.0f);
    }
    // Running it again gives the same grid.
    ASSERT_TRUE(report.GetFEA(platform::MsgBox));
    EXPECT_NEAR(Cost(1, 2), 0.5176, 1e-6);
}

TEST_F(CostEstimateTest, DefaultsForInputsStillZero) {
    Write(SmallFile());
    report.msngLaborRate = 0.0f;
    report.msngRegionalProductivityFactor = 0.0f;
    report.msngBoardInsulationCost = 0.0f;  // one price missing replaces both
    ASSERT_TRUE(report.GetFEA(platform::MsgBox));
    EXPECT_FLOAT_EQ(report.msngLaborRate, 38.35f);
    EXPECT_FLOAT_EQ(report.msngRegionalProductivityFactor, 100.0f);
    EXPECT_FLOAT_EQ(report.msngPipeInsulationCost, 4.97f);
    EXPECT_FLOAT_EQ(report.msngBoardInsulationCost, 1.71f);
    // At a productivity of 100 the labour per ratio is 0.87 x 38.35 x 0.012 = 0.4004, so the cell
    // is 0.0994 + 2 x 0.4004 = 0.9001.
    EXPECT_NEAR(Cost(1, 2), 4.97 * 0.02 + 2 * 0.87 * 38.35 * 0.012, 1e-5);
}

TEST_F(CostEstimateTest, LabourFactorsFollowTheCurrentInsulation) {
    // Kept from the first call, the glass-fiber factor 0.87 would price the
    // cold cellular glass job; every estimate takes its own.
    Write(SmallFile());
    ASSERT_TRUE(report.GetFEA(platform::MsgBox));
    material->InsulationType = 4;
    report.mbIsHotSurface = false;
    Write(SmallFile(4));
    ASSERT_TRUE(report.GetFEA(platform::MsgBox));
    // The factor 1.35 gives 0.1 + 2 x 0.324 = 0.748, where a kept 0.87 would give 0.5176 again.
    EXPECT_NEAR(Cost(1, 2), 5 * 0.02 + 2 * (1.35 * 0.5 * 40 * 0.012), 1e-6);
}

TEST_F(CostEstimateTest, FailuresLeaveTheGridAsItWas) {
    // The check below compares pointers, so even a cell replaced by one with equal values counts
    // as a change to the grid.
    auto marker = std::make_shared<CThicknessCost>();
    marker->Cost = 123.0f;
    marker->Thickness = 9.0f;
    struct Case {
        const char* what;
        std::string file;
        int type;
        const char* message;
    };
    std::string shortFile = SmallFile();
    shortFile.resize(shortFile.size() / 2);
    std::string badField = SmallFile();
    // The first 0.02 in the text is in the type 1 block, so the bad field lies in a row that this
    // estimate really uses.
    badField.replace(badField.find("0.02"), 4, "x.02");
    std::string tooManyFields = SmallFile();
    // The two edits bring the first line from 18 fields to 37 and leave the number of lines at
    // 140, so only the field count is wrong.
    tooManyFields.replace(0, 2, "1, 1, ");
    tooManyFields.insert(0, "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ");
    // A null message means GetFEA returns false without sending one; CreateReport then names the
    // failed step itself. The type 5 case uses a file that does have a block headed 5, so the
    // refusal does not depend on a missing block.
    const Case cases[] = {
        {"missing", "", 1, "File FEAratio.dta cannot be found in the Lagwell program directory."},
        {"type OTHER", SmallFile(), 5,
         " The FEA procedure cannot supply estimated cost information for type OTHER insulation material"},
        {"short", shortFile, 1, nullptr},
        {"not a number", badField, 1, nullptr},
        {"too many fields", tooManyFields, 1, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts without a file, with the marker back in its cell and no messages, so
        // nothing left by the case before can decide the result.
        std::filesystem::remove(folder / "FEARatio.dta");
        if (!c.file.empty()) Write(c.file);
        material->InsulationType = c.type;
        report.CostData->SetCostData(1, 2, marker);
        services.Messages.Shown.clear();
        EXPECT_FALSE(report.GetFEA(platform::MsgBox)) << c.what;
        EXPECT_EQ(report.CostData->GetCostData(1, 2), marker) << c.what;
        if (c.message) {
            EXPECT_EQ(services.Messages.Shown, std::vector<std::string>{c.message}) << c.what;
        } else {
            EXPECT_TRUE(services.Messages.Shown.empty()) << c.what;
        }
    }
}

// Ties the two shipped data files together: a pipe added, removed or moved in the library would
// leave the ratio rows standing for the wrong pipes.
TEST(ShippedCostDataTest, FitsTheShippedLibrary) {
    CApplication app;
    ASSERT_EQ(app.LoadConfigurationFile(LAGWELL_SOURCE_DIR "/data/TarvoConfig.xml"), "");
    std::ifstream in(LAGWELL_SOURCE_DIR "/data/FEAratio.dta", std::ios::binary);
    std::vector<std::vector<double>> lines;
    for (std::string line; std::getline(in, line);) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        std::vector<double> fields;
        std::stringstream fieldsIn(line);
        for (std::string field; std::getline(fieldsIn, field, ',');) fields.push_back(std::stod(field));
        lines.push_back(fields);
    }
    // The size checks stop the test here, before the fixed row numbers below are used as indexes.
    ASSERT_EQ(lines.size(), 140u);
    ASSERT_EQ(lines[0].size(), 18u);

    // Every thickness has an installed row on each of the first 26 pipes.
    for (int s = 1; s <= 26; ++s) {
        const std::shared_ptr<CPipe> pipe = app.Pipes->Item(s);
        for (double t : lines[0])
            EXPECT_NE(app.GetInsulationOD(1, "", static_cast<float>(t), pipe), -1.0f)
                << "NPS " << pipe->USNPS << " x " << t;
    }
    // The rows are the pipes in library order: a single-layer material ratio
    // is the insulation volume per foot on that pipe over 2 in on NPS 2.
    auto volume = [&](int s, double t) {
        const std::shared_ptr<CPipe> pipe = app.Pipes->Item(s);
        const double od = app.GetInsulationOD(1, "", static_cast<float>(t), pipe);
        const double d = pipe->ActualPipeSizeInches;
        // The factor pi / 4 is left out because these values are only used as a ratio, where it
        // cancels.
        return od * od - d * d;
    };
    ASSERT_EQ(app.Pipes->Item(6)->USNPS, 2.0f);
    for (int block = 0; block < 4; ++block) {
        // The blocks start at indexes 28, 56, 84 and 112, and surface s is s lines below its
        // header.
        const size_t header = 28 + 28 * static_cast<size_t>(block);
        EXPECT_EQ(lines[header][0], block + 1.0);
        const double typeFactor = block == 2 ? 1.05 : block == 3 ? 1.10 : 1.0;
        for (int s = 1; s <= 26; ++s) {
            for (size_t c = 0; c < 6; ++c) {
                // On surface 6 a thickness of 2 in gives a volume ratio of 1, so the expected
                // value is the type factor itself, such as 1.05 in the third block. The tolerance
                // leaves room for a ratio rounded to four decimals, which is off by at most 5e-5.
                EXPECT_NEAR(lines[header + static_cast<size_t>(s)][c],
                            volume(s, lines[0][c]) / volume(6, 2.0) * typeFactor, 6e-5)
                    << "block " << block << " surface " << s << " slot " << c + 1;
            }
            // A material ratio of 0 would mean that there is no such system, and the estimate
            // would leave that cell at 0.
            for (size_t c = 0; c < 18; ++c) EXPECT_GT(lines[header + static_cast<size_t>(s)][c], 0.0);
        }
    }
    // Row 1 is the first labour row, so the comparison starts at row 2; labour may stay level but
    // not fall from one pipe to the next.
    for (size_t r = 2; r <= 26; ++r)
        for (size_t c = 0; c < 18; ++c) EXPECT_GE(lines[r][c], lines[r - 1][c]) << "labour row " << r;
}

}  // namespace
}  // namespace lagwell

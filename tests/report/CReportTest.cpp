// The report object as the application holds it.

#include <gtest/gtest.h>

#include <string>

#include "app/CApplication.h"
#include "report/CReport.h"
#include "tests/app/TestFiles.h"

namespace lagwell {
namespace {

using test::TempFolder;
using test::WriteFile;

// Checks a report on its own and as the application holds it. AttachReport gives the report the
// application's own collection objects, and a configuration load then fills those objects instead
// of replacing them. The tests therefore compare pointers as well as counts, and read an empty
// string from the load as success.
std::string Wrap(const std::string& body) { return "<Configuration>\n" + body + "\n</Configuration>\n"; }

TEST(CReportTest, ReportStartsWithItsDefaults) {
    const CReport r;
    EXPECT_TRUE(r.mbSaveReport);
    EXPECT_TRUE(r.mbIsHotSurface);
    EXPECT_TRUE(r.mbIsNew);
    EXPECT_FALSE(r.mbIsEnvironmentalReport);
    EXPECT_FALSE(r.mbIsSI);
    EXPECT_EQ(r.msngFuelPrice, 0.0f);
    EXPECT_EQ(r.mlCurrectCostDataSurface, 0);
    EXPECT_EQ(r.msPath, "");
    EXPECT_FALSE(r.mFuel);
    EXPECT_FALSE(r.mcolPipes);
    EXPECT_EQ(r.mParent, nullptr);
    ASSERT_TRUE(r.CostData);
    // A new report already has cells in its cost grid, so a cell can be read before anything has
    // been stored there.
    EXPECT_EQ(r.CostData->GetCostData(1, 1)->Cost, 0.0f);
}

// The application's collections are never replaced, so a report bound to
// them sees every load, a failed one too.
TEST(CReportTest, TheAttachedReportSharesTheLibrary) {
    CApplication app;
    AttachReport(app);
    ASSERT_TRUE(app.Report);
    EXPECT_EQ(app.Report->mParent, nullptr);
    EXPECT_EQ(app.LoadConfigurationFile(LAGWELL_SOURCE_DIR "/data/TarvoConfig.xml"), "");
    EXPECT_EQ(app.Report->mcolPipes, app.Pipes);
    EXPECT_EQ(app.Report->mcolSurfaceGeometries, app.SurfaceGeometries);
    EXPECT_GT(app.Report->mcolPipes->Count(), 0);
    EXPECT_NE(app.LoadConfigurationFile(LAGWELL_SOURCE_DIR "/no such file.xml"), "");
    EXPECT_EQ(app.Report->mcolPipes, app.Pipes);
}

TEST(ConfigurationReader, CollectionsExistBeforeTheLoadAndAreFilledInPlace) {
    TempFolder folder;
    CApplication app;
    AttachReport(app);
    // These handles are taken before the load. If the load built new collections, this one would
    // still count 0 afterwards, and the attached report would go on reading the old, empty
    // library.
    const auto pipes = app.Pipes;
    EXPECT_EQ(pipes->Count(), 0);
    const auto report = app.Report;
    const auto calculator = app.HeatLossCalculator;
    WriteFile(folder / "c.xml", Wrap("<PipeSizes><Item ID='1'/><Item ID='2'/></PipeSizes>"));
    ASSERT_EQ(app.LoadConfigurationFile(folder / "c.xml"), "");
    EXPECT_EQ(pipes->Count(), 2);
    EXPECT_EQ(app.Pipes, pipes);
    EXPECT_EQ(app.Report, report);
    EXPECT_EQ(app.HeatLossCalculator, calculator);
    EXPECT_EQ(report->mcolPipes, pipes);
}

}  // namespace
}  // namespace lagwell

/*
 * Checks how CApplication turns a nominal insulation thickness into an installed thickness and an
 * outer diameter. The first test builds small pipe and tube tables in memory and runs one list of
 * cases through both lookups, so each case pins the pair of results for the same arguments. The
 * second leaves out the pipe and tube arguments. No configuration file is loaded; SystemUnits is
 * the only application state the tests set.
 */
#include <gtest/gtest.h>

#include "app/CApplication.h"

namespace lagwell {
namespace {

std::shared_ptr<CInsulationThickness> Row(float nominal, int32_t type, float actual, float od) {
    auto r = std::make_shared<CInsulationThickness>();
    r->NominalThickness = nominal;
    r->InsulationType = type;
    r->ActualThickness = actual;
    r->OD = od;
    return r;
}

TEST(InsulationLookup, InstalledThicknessAndDiameter) {
    auto pipe = std::make_shared<CPipe>();
    pipe->InsulationThicknesses.Add(Row(1.0f, 1, 1.1f, 3.5f));
    pipe->InsulationThicknesses.Add(Row(1.0f, 2, 1.0f, 3.3f));
    pipe->InsulationThicknesses.Add(Row(1.0f, 1, 9.0f, 9.9f));  // same key: the first row wins
    pipe->InsulationThicknesses.Add(Row(2.0f, 1, 2.0f, 6.0f));
    auto tube = std::make_shared<CTube>();
    tube->InsulationThicknesses.Add(Row(0.5f, 2, 0.55f, 1.7f));
    auto emptyPipe = std::make_shared<CPipe>();

    // SystemUnits picks the row type: 0 finds type 1 and 1 finds type 2, so nominal 1.0 on the
    // same pipe gives 1.1 and 3.5 or 1.0 and 3.3. Without a matching row the nominal thickness
    // comes back and the diameter is -1. A material containing "Duct Wrap" scales the thickness by
    // 0.75 but not the diameter: 2.0 becomes 1.5 while the row's 6.0 stays.
    const struct {
        const char* name;
        int32_t systemUnits;
        int32_t geometry;
        const char* material;
        float nominal;
        std::shared_ptr<CPipe> pipe;
        std::shared_ptr<CTube> tube;
        float thickness, od;
    } cases[] = {
        {"C585 row", 0, 1, "Board", 1.0f, pipe, nullptr, 1.1f, 3.5f},
        {"elastomeric row", 1, 1, "Board", 1.0f, pipe, nullptr, 1.0f, 3.3f},
        {"vertical pipe", 0, 2, "Board", 1.0f, pipe, nullptr, 1.1f, 3.5f},
        {"no row for the nominal", 0, 1, "Board", 1.5f, pipe, nullptr, 1.5f, -1.0f},
        {"no tolerance", 0, 1, "Board", 0.999f, pipe, nullptr, 0.999f, -1.0f},
        {"unknown standard", 2, 1, "Board", 1.0f, pipe, nullptr, 1.0f, -1.0f},
        {"unknown standard, wrap", 2, 1, "Duct Wrap", 2.0f, pipe, nullptr, 1.5f, -1.0f},
        {"tube row", 1, 3, "Board", 0.5f, nullptr, tube, 0.55f, 1.7f},
        {"vertical tube, other standard", 0, 4, "Board", 0.5f, nullptr, tube, 0.5f, -1.0f},
        {"flat surface with a wrap", 0, 5, "Sample Duct Wrap", 2.0f, pipe, nullptr, 1.5f, -1.0f},
        {"duct, no factor in small letters", 0, 8, "duct wrap", 2.0f, nullptr, nullptr, 2.0f, -1.0f},
        {"matching row, then the factor", 0, 1, "Duct Wrap Blanket", 2.0f, pipe, nullptr, 1.5f, 6.0f},
        {"pipe geometry without a pipe", 0, 1, "Duct Wrap", 2.0f, nullptr, nullptr, 2.0f, -1.0f},
        {"tube geometry given a pipe", 0, 3, "Duct Wrap", 1.0f, pipe, nullptr, 1.0f, -1.0f},
        {"empty table, wrap", 0, 1, "Duct Wrap", 2.0f, emptyPipe, nullptr, 1.5f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new application for each case keeps one case's SystemUnits from reaching the next.
        CApplication app;
        app.SystemUnits = c.systemUnits;
        EXPECT_EQ(app.GetInsulationThickness(c.geometry, c.material, c.nominal, c.pipe, c.tube), c.thickness);
        EXPECT_EQ(app.GetInsulationOD(c.geometry, c.material, c.nominal, c.pipe, c.tube), c.od);
    }
}

TEST(InsulationLookup, ArgumentsDefaultToNoSize) {
    CApplication app;
    EXPECT_EQ(app.GetInsulationThickness(6, "Board", 2.0f), 2.0f);
    EXPECT_EQ(app.GetInsulationOD(6, "Board", 2.0f), -1.0f);
}

}  // namespace
}  // namespace lagwell

/*
 * Checks the record classes that hold insulation data and costs, with the stress on who shares
 * which object. Collection, the temperature points of a CInsulation and the cells of CCostData all
 * hand out shared pointers, so many checks compare pointers and not contents. The insulation tests
 * fill TemperaturePoints first and then copy the record or fit a quadratic conductivity curve
 * through the points. Failed calls must throw and, for the fit, leave the old coefficients in
 * place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/CCostData.h"
#include "model/CInsulation.h"
#include "model/Collection.h"

using namespace lagwell;

namespace {

std::shared_ptr<CTemperaturePoint> Point(float T, float k) {
    auto p = std::make_shared<CTemperaturePoint>();
    p->Temperature = T;
    p->Conductivity = k;
    return p;
}

// Appends in the given order and keeps points already there, so a record can be filled in several
// steps.
void AddPoints(CInsulation& ins, const std::vector<std::pair<float, float>>& points) {
    for (auto [T, k] : points) ins.TemperaturePoints.Add(Point(T, k));
}

}  // namespace

TEST(Collection, OneBasedInsertionOrderAndRangeErrors) {
    Collection<int> c;
    c.Add(std::make_shared<int>(10));
    c.Add(std::make_shared<int>(20));
    c.Add(std::make_shared<int>(30));
    // Removing closes the gap: 30 moves from index 3 to index 2. That makes 3 invalid, and it is
    // tried below together with 0 as the nearest index outside each end.
    c.Remove(2);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(*c.Item(1), 10);
    EXPECT_EQ(*c.Item(2), 30);
    for (int32_t bad : {0, 3}) {
        EXPECT_THROW(c.Item(bad), EngineError);
        EXPECT_THROW(c.Remove(bad), EngineError);
    }
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
}

// Copy writes into its argument, not into the object it is called on. Plain fields are
// overwritten, points are appended to those the target already has, and MinTemp and
// NominalThicknessID are left as they were.
TEST(CInsulationCopy, CopiesFieldsAndSharesPoints) {
    CInsulation source;
    source.ID = 7;
    source.Name = "Mineral Wool Pipe";
    source.CreatedBy = "User";
    source.Active = true;
    source.InsulationType = itMineralWool;
    source.A = 0.2f;
    source.B = 0.0003f;
    source.C = 1e-7f;
    source.Conductivity = 0.31f;
    source.OutsideTemp = 101.0f;
    source.Thickness = 2.0f;
    source.MaxTemp = 1200.0f;
    source.MinTemp = -20.0f;
    source.NominalThicknessID = 4;
    AddPoints(source, {{75, 0.25f}, {200, 0.3f}});

    CInsulation target;
    // Set to values that differ from the source, so the checks below can tell a field left alone
    // from one copied.
    target.MinTemp = 5.0f;
    target.NominalThicknessID = 9;
    auto own = Point(1, 1);
    target.TemperaturePoints.Add(own);
    source.Copy(target);

    EXPECT_EQ(target.ID, 7);
    EXPECT_EQ(target.Name, "Mineral Wool Pipe");
    EXPECT_EQ(target.CreatedBy, "User");
    EXPECT_TRUE(target.Active);
    EXPECT_EQ(target.InsulationType, itMineralWool);
    EXPECT_EQ(target.A, 0.2f);
    EXPECT_EQ(target.B, 0.0003f);
    EXPECT_EQ(target.C, 1e-7f);
    EXPECT_EQ(target.Conductivity, 0.31f);
    EXPECT_EQ(target.OutsideTemp, 101.0f);
    EXPECT_EQ(target.Thickness, 2.0f);
    EXPECT_EQ(target.MaxTemp, 1200.0f);
    EXPECT_EQ(target.MinTemp, 5.0f);
    EXPECT_EQ(target.NominalThicknessID, 9);
    ASSERT_EQ(target.TemperaturePoints.Count(), 3);
    EXPECT_EQ(target.TemperaturePoints.Item(1), own);
    EXPECT_EQ(target.TemperaturePoints.Item(2), source.TemperaturePoints.Item(1));
    EXPECT_EQ(target.TemperaturePoints.Item(3), source.TemperaturePoints.Item(2));

    // The points are the library's own objects.
    target.TemperaturePoints.Item(2)->Temperature = 80.0f;
    EXPECT_EQ(source.TemperaturePoints.Item(1)->Temperature, 80.0f);

    // A record without points copies without error and adds none.
    CInsulation fresh;
    CInsulation().Copy(fresh);
    EXPECT_EQ(fresh.TemperaturePoints.Count(), 0);
}

TEST(CalculateQuadratic, RecoversExactLaws) {
    struct Case {
        const char* name;
        float A, B, C;
        std::vector<float> temperatures;
    };
    const Case cases[] = {
        {"quadratic through three points", 0.22f, 0.0003f, 4e-7f, {100, 200, 300}},
        {"straight line", 0.25f, 0.0004f, 0.0f, {50, 100, 200, 300, 400}},
        {"ten points in any order", 0.3f, 0.0002f, 2e-7f, {500, 75, 300, 100, 400, 150, 250, 200, 350, 450}},
        {"cold service", 0.17f, 0.0005f, 1e-6f, {-100, -50, 0, 50}},
    };
    for (const auto& c : cases) {
        CInsulation ins;
        std::vector<std::pair<float, float>> pts;
        // Conductivities come from the law itself, so the fit has to return its coefficients even
        // from more than three points. For the straight line, 100 degrees gives 0.25 + 0.0004 *
        // 100 = 0.29.
        for (float T : c.temperatures) pts.push_back({T, c.A + c.B * T + c.C * T * T});
        AddPoints(ins, pts);
        ins.CalculateQuadratic();
        EXPECT_NEAR(ins.A, c.A, 2e-4 * c.A) << c.name;
        EXPECT_NEAR(ins.B, c.B, 2e-3 * c.B) << c.name;
        // An absolute tolerance, because C is 0 for the straight line and a relative one would
        // then allow no error at all.
        EXPECT_NEAR(ins.C, c.C, 1e-8) << c.name;
    }
}

// A quadratic needs three different temperatures; the number of points does not matter. The fourth
// case has four points at only two temperatures, and the last repeats a single one three times.
TEST(CalculateQuadratic, TooFewDistinctTemperaturesIsAnArithmeticFault) {
    const std::vector<std::vector<std::pair<float, float>>> cases = {
        {},
        {{100, 0.3f}},
        {{100, 0.3f}, {200, 0.35f}},
        {{100, 0.3f}, {100, 0.31f}, {200, 0.35f}, {200, 0.36f}},
        {{137.3f, 0.3f}, {137.3f, 0.3f}, {137.3f, 0.3f}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        CInsulation ins;
        // Non-zero starting values show that a failed fit throws before it stores any coefficient.
        ins.A = 1.0f;
        ins.B = 2.0f;
        ins.C = 3.0f;
        AddPoints(ins, cases[i]);
        EXPECT_THROW(ins.CalculateQuadratic(), EngineError) << "case " << i;
        EXPECT_EQ(ins.A, 1.0f);
        EXPECT_EQ(ins.B, 2.0f);
        EXPECT_EQ(ins.C, 3.0f);
    }
}

// A copy shares its points with the library entry but has its own coefficients. These points lie
// on 0.26 + 0.00025 T + 0.0000005 T^2, so the fitted A is well away from the 0 that the library
// must keep.
TEST(CalculateQuadratic, FitOfACopyLeavesTheLibraryEntry) {
    CInsulation library;
    AddPoints(library, {{100, 0.29f}, {200, 0.33f}, {300, 0.38f}});
    CInsulation layer;
    library.Copy(layer);
    layer.CalculateQuadratic();
    EXPECT_NE(layer.A, 0.0f);
    EXPECT_EQ(library.A, 0.0f);
    EXPECT_EQ(library.B, 0.0f);
    EXPECT_EQ(library.C, 0.0f);
}

// Reading an empty cell creates a zeroed record and keeps it, so a second read returns the same
// object and changes made through it are not lost.
TEST(CCostData, CellsAreSharedAndCreatedOnDemand) {
    CCostData grid;
    auto empty = grid.GetCostData(5, 3);
    EXPECT_EQ(empty->Thickness, 0.0f);
    EXPECT_EQ(empty->Cost, 0.0f);
    EXPECT_EQ(grid.GetCostData(5, 3), empty);

    auto c = std::make_shared<CThicknessCost>();
    c->Thickness = 1.5f;
    grid.SetCostData(5, 3, c);
    // Changed after the cell was set: the grid holds the caller's object, so the new cost shows up
    // in the next read.
    c->Cost = 12.5f;
    EXPECT_EQ(grid.GetCostData(5, 3), c);
    EXPECT_EQ(grid.GetCostData(5, 3)->Cost, 12.5f);

    // Storing null empties the cell, and the next read makes a new record. The test still holds c,
    // so its address cannot be reused and the pointer comparison is reliable.
    grid.SetCostData(5, 3, nullptr);
    EXPECT_NE(grid.GetCostData(5, 3), c);

    grid.SetCostData(5, 3, c);
    grid.ClearCostData();
    auto after = grid.GetCostData(5, 3);
    EXPECT_NE(after, c);
    EXPECT_EQ(after->Cost, 0.0f);
}

TEST(CCostData, BoundsAreInclusiveAndOthersRefused) {
    CCostData grid;
    EXPECT_NO_THROW(grid.GetCostData(0, 0));
    EXPECT_NO_THROW(grid.GetCostData(30, 20));
    // Each pair is one step outside the range 0 to 30 or 0 to 20 in one index while the other is
    // valid, so a missing check on either side shows.
    const std::pair<int32_t, int32_t> bad[] = {{31, 0}, {0, 21}, {-1, 0}, {0, -1}};
    for (auto [s, r] : bad) {
        try {
            grid.GetCostData(s, r);
            ADD_FAILURE() << s << "," << r;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Number, errSubscript);
        }
        EXPECT_THROW(grid.SetCostData(s, r, std::make_shared<CThicknessCost>()), EngineError);
    }
}

/*
 * Loads the shipped configuration through CApplication and checks the properties that code relying
 * on fixed IDs, exact thickness keys and default choices needs. The fixture loads the file afresh
 * for each test, and the tests then read the resulting collections without changing them. One test
 * also reads the XML directly, because the spelling of a number is lost once it is parsed. Edits
 * to the shipped data must keep these rules, including the order of entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app/CApplication.h"
#include "app/XmlDocument.h"

namespace lagwell {
namespace {

// Ignores case by lowering copies of both strings before the substring search. The cast to
// unsigned char is needed because std::tolower is undefined for negative char values other than
// EOF.
bool Contains(const std::string& text, const std::string& part) {
    std::string a = text, b = part;
    for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a.find(b) != std::string::npos;
}

class ShippedConfiguration : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp and the test body does not run. A failed load is a fatal
        // assertion here and also keeps the body from running on a half-filled application.
        if (!std::filesystem::exists(LAGWELL_SHIPPED_CONFIG)) GTEST_SKIP() << "no shipped library yet";
        ASSERT_EQ(app.LoadConfigurationFile(LAGWELL_SHIPPED_CONFIG), "");
    }
    CApplication app;
};

template <typename T>
void ExpectNumberedInOrder(const Collection<T>& items, const char* section) {
    SCOPED_TRACE(section);
    // Without this check an empty section would pass, since the loop below would compare nothing.
    EXPECT_GT(items.Count(), 0);
    int32_t expected = 1;
    // IDs must run 1, 2, 3 in collection order. With 1, 2, 4 the third entry fails because 3 is
    // expected; a duplicate or a swapped pair fails the same way.
    for (const auto& item : items) EXPECT_EQ(item->ID, expected++);
}

// An empty collection passes here, so callers rely on ExpectNumberedInOrder to reject it.
template <typename T>
void ExpectActiveSystemEntries(const Collection<T>& items, const char* section) {
    SCOPED_TRACE(section);
    for (const auto& item : items) {
        SCOPED_TRACE(item->Name);
        EXPECT_TRUE(item->Active);
        EXPECT_EQ(item->CreatedBy, "System");
    }
}

TEST_F(ShippedConfiguration, EveryEntryIsNumberedActiveAndShipped) {
    ExpectNumberedInOrder(*app.SurfaceGeometries, "SurfaceGeometries");
    ExpectNumberedInOrder(*app.ReportingUnits, "ReportingUnits");
    ExpectNumberedInOrder(*app.Insulations, "Insulations");
    ExpectNumberedInOrder(*app.BaseMetals, "BaseMetals");
    ExpectNumberedInOrder(*app.JacketMaterials, "JacketMaterials");
    ExpectNumberedInOrder(*app.Fuels, "Fuels");
    ExpectNumberedInOrder(*app.Pipes, "PipeSizes");
    ExpectNumberedInOrder(*app.Tubes, "TubeSizes");
    ExpectActiveSystemEntries(*app.Insulations, "Insulations");
    ExpectActiveSystemEntries(*app.BaseMetals, "BaseMetals");
    ExpectActiveSystemEntries(*app.JacketMaterials, "JacketMaterials");
    ExpectActiveSystemEntries(*app.Fuels, "Fuels");
    for (const auto& fuel : *app.Fuels) {
        // Pollutant numbering restarts at 1 for each fuel.
        int32_t expected = 1;
        for (const auto& p : fuel->Pollutants) EXPECT_EQ(p->ID, expected++) << fuel->Name;
    }
}

TEST_F(ShippedConfiguration, GeometriesAreTheElevenCodes) {
    // Together with the numbering test, a count of 11 fixes the IDs to 1 through 11.
    ASSERT_EQ(app.SurfaceGeometries->Count(), 11);
    for (const auto& g : *app.SurfaceGeometries) EXPECT_FALSE(g->Name.empty()) << g->ID;
}

TEST_F(ShippedConfiguration, BaseMetalsOneToThreeAreTheEnginesMetals) {
    // Fatal, so that the Item calls below are not reached with too few metals.
    ASSERT_GE(app.BaseMetals->Count(), 3);
    EXPECT_TRUE(Contains(app.BaseMetals->Item(1)->Name, "carbon steel")) << app.BaseMetals->Item(1)->Name;
    EXPECT_TRUE(Contains(app.BaseMetals->Item(2)->Name, "stainless")) << app.BaseMetals->Item(2)->Name;
    EXPECT_TRUE(Contains(app.BaseMetals->Item(3)->Name, "copper")) << app.BaseMetals->Item(3)->Name;
}

TEST_F(ShippedConfiguration, FuelsOneToFiveAreTheReportsFuels) {
    ASSERT_GE(app.Fuels->Count(), 5);
    const struct {
        int32_t id;
        // One matching word is enough, in any case. Fuels 2 and 3 share a list, so swapping those
        // two would still pass.
        std::vector<std::string> anyOf;
    } kinds[] = {
        {1, {"natural gas"}},
        {2, {"oil", "propane", "lpg", "kerosene", "diesel"}},
        {3, {"oil", "propane", "lpg", "kerosene", "diesel"}},
        {4, {"coal", "wood", "coke", "biomass"}},
        {5, {"electric"}},
    };
    for (const auto& k : kinds) {
        const auto& fuel = *app.Fuels->Item(k.id);
        SCOPED_TRACE(fuel.Name);
        EXPECT_TRUE(
            std::any_of(k.anyOf.begin(), k.anyOf.end(), [&](const std::string& w) { return Contains(fuel.Name, w); }));
        ASSERT_GE(fuel.Pollutants.Count(), 3);
        EXPECT_EQ(fuel.Pollutants.Item(1)->Name, "CO2");
        EXPECT_EQ(fuel.Pollutants.Item(2)->Name, "NOx");
        EXPECT_EQ(fuel.Pollutants.Item(3)->Name, "CE");
        for (const auto& p : fuel.Pollutants) EXPECT_GT(p->Amount, 0.0f) << p->Name;
        EXPECT_GT(fuel.BTU, 0.0f);
        EXPECT_GT(fuel.ConversionEfficiency, 0.0f);
        // The efficiency is held as a percentage, above 0 and up to 100, not as a fraction of 1.
        EXPECT_LE(fuel.ConversionEfficiency, 100.0f);
    }
}

TEST_F(ShippedConfiguration, PipeSizesAscendWithInstalledRowsOfBothStandards) {
    ASSERT_GE(app.Pipes->Count(), 26);
    // Starting from zero makes the first size positive, and the strict comparison below rejects
    // equal neighbours as well as descending ones.
    float previous = 0.0f;
    int32_t withElastomeric = 0;
    for (const auto& pipe : *app.Pipes) {
        SCOPED_TRACE(pipe->USNPS);
        EXPECT_GT(pipe->USNPS, previous);
        previous = pipe->USNPS;
        // A loose lower bound: a size of 2.0 needs an actual diameter above 1.8.
        EXPECT_GT(pipe->ActualPipeSizeInches, pipe->USNPS * 0.9f);
        EXPECT_GT(pipe->WallThicknessInches, 0.0f);
        EXPECT_GT(pipe->USMetric, 0.0f);
        int32_t c585 = 0, elastomeric = 0;
        // For a 3.5 inch pipe under a 1.0 inch layer the diameter should be 3.5 + 2 * 1.0 = 5.5;
        // 5.495 is accepted as rounding and 5.52 is not.
        for (const auto& row : pipe->InsulationThicknesses) {
            EXPECT_TRUE(row->InsulationType == 1 || row->InsulationType == 2);
            (row->InsulationType == 1 ? c585 : elastomeric)++;
            // Both standards list the outer diameter over the pipe and the installed layer.
            EXPECT_NEAR(row->OD, pipe->ActualPipeSizeInches + 2.0f * row->ActualThickness, 0.01f)
                << row->NominalThickness;
        }
        // Each pipe needs at least one type 1 row, while type 2 rows need only appear on some pipe
        // in the table.
        EXPECT_GT(c585, 0);
        if (elastomeric > 0) ++withElastomeric;
    }
    EXPECT_GT(withElastomeric, 0);
    // Tubes are checked only for known row types, so a tube without rows passes.
    for (const auto& tube : *app.Tubes) {
        for (const auto& row : tube->InsulationThicknesses) {
            EXPECT_TRUE(row->InsulationType == 1 || row->InsulationType == 2);
        }
    }
}

TEST_F(ShippedConfiguration, InstalledRowsUseTheNominalSeriesLiterals) {
    // The lookup matches exactly, so a row's key must be written as the series
    // writes it.
    XmlDocument doc;
    // Reads the text itself: "1" and "1.0" load as the same float, but as strings they differ and
    // the row would fail below.
    ASSERT_TRUE(doc.Load(LAGWELL_SHIPPED_CONFIG));
    std::set<std::string> series;
    for (XmlElement section : doc.Root().Children()) {
        if (section.Name() != "NominalInsulationThicknesses") continue;
        for (XmlElement item : section.Children()) series.emplace(*item.Attribute("US"));
    }
    ASSERT_FALSE(series.empty());
    int rows = 0;
    for (XmlElement section : doc.Root().Children()) {
        if (section.Name() != "PipeSizes" && section.Name() != "TubeSizes") continue;
        for (XmlElement size : section.Children()) {
            // Each child of a size is taken as a thickness row, so a child without
            // NominalThickness stops the test.
            for (XmlElement row : size.Children()) {
                const auto nominal = row.Attribute("NominalThickness");
                ASSERT_TRUE(nominal);
                EXPECT_TRUE(series.count(std::string(*nominal))) << *nominal;
                ++rows;
            }
        }
    }
    // Fails if no rows were found, for instance after a section was renamed and the loop skipped
    // it.
    EXPECT_GT(rows, 0);

    // Repeats the check on the loaded pipe values with exact float equality, which is how the
    // lookup compares them.
    for (const auto& pipe : *app.Pipes) {
        for (const auto& row : pipe->InsulationThicknesses) {
            const bool inSeries = std::any_of(app.NominalThicknesses->begin(), app.NominalThicknesses->end(),
                                              [&](const auto& n) { return n->US == row->NominalThickness; });
            EXPECT_TRUE(inSeries) << row->NominalThickness;
        }
    }
}

TEST_F(ShippedConfiguration, ReportingUnitOneDefaultsToListedSizes) {
    ASSERT_GE(app.ReportingUnits->Count(), 1);
    const auto& unit = *app.ReportingUnits->Item(1);
    // Takes a pointer to member so that one search serves both the US and the metric size. The
    // comparison is exact, so a default that is merely close to a listed size fails.
    const auto listed = [&](auto field, float value) {
        return std::any_of(app.Pipes->begin(), app.Pipes->end(), [&](const auto& p) { return (*p).*field == value; });
    };
    EXPECT_TRUE(listed(&CPipe::USNPS, unit.DefaultSize)) << unit.DefaultSize;
    EXPECT_TRUE(listed(&CPipe::USMetric, unit.DefaultSizeSI)) << unit.DefaultSizeSI;
    const bool metalListed = std::any_of(app.BaseMetals->begin(), app.BaseMetals->end(),
                                         [&](const auto& m) { return m->ID == unit.DefaultBaseMetalID; });
    EXPECT_TRUE(metalListed);
}

TEST_F(ShippedConfiguration, EveryPageHasItsHeaderText) {
    // Each number packs the three arguments as decimal digits: 210 asks for 2, 1, 0 and 340 for 3,
    // 4, 0.
    const int cells[] = {0, 10, 20, 100, 110, 200, 210, 300, 310, 320, 330, 340, 500};
    for (int cell : cells) {
        EXPECT_FALSE(app.HeaderText(static_cast<int16_t>(cell / 100), static_cast<int16_t>(cell / 10 % 10),
                                    static_cast<int16_t>(cell % 10))
                         .empty())
            << cell;
    }
}

TEST_F(ShippedConfiguration, FirstActiveInsulationSuitsTheDefaultJob) {
    // Collection order decides which entry this is, so moving or deactivating insulations in the
    // file can change it.
    std::shared_ptr<CInsulation> first;
    for (const auto& i : *app.Insulations) {
        if (i->Active) {
            first = i;
            break;
        }
    }
    ASSERT_TRUE(first);
    // The temperature range must include 350, with either limit allowed to equal it.
    EXPECT_GE(first->MaxTemp, 350.0f);
    EXPECT_LE(first->MinTemp, 350.0f);
    // This search is case-sensitive, like the lookup's own match on "Duct Wrap", which would
    // reduce the thickness to 0.75 of its value.
    EXPECT_EQ(first->Name.find("Duct Wrap"), std::string::npos);
}

TEST_F(ShippedConfiguration, EveryInsulationHasConductivityData) {
    for (const auto& i : *app.Insulations) {
        SCOPED_TRACE(i->Name);
        EXPECT_TRUE(i->InsulationType >= 1 && i->InsulationType <= 5);
        EXPECT_LT(i->MinTemp, i->MaxTemp);
        // Without temperature points the coefficient A must be positive. With points A is not
        // checked, and the points themselves must be enough for the fit.
        if (i->TemperaturePoints.Count() == 0) {
            EXPECT_GT(i->A, 0.0f);
        } else {
            EXPECT_GE(i->TemperaturePoints.Count(), 3);  // the quadratic fit needs three
            for (const auto& p : i->TemperaturePoints) EXPECT_GT(p->Conductivity, 0.0f);
        }
    }
}

}  // namespace
}  // namespace lagwell

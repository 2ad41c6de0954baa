// The editor's rules without a window: refusals, new IDs, the new fuel and
// what each dialog's Apply makes of its fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/NumberText.h"
#include "ui/library/LibraryEditing.h"
#include "ui/library/LibraryForms.h"

namespace lagwell::library {
namespace {

using Kind = LibraryKind;
using Op = LibraryOperation;

TEST(LibraryRules, SystemEntriesRefuseWhatTheirKindProtects) {
    struct Case {
        Kind kind;
        Op op;
        const char* createdBy;
        const char* refusal;  // nullptr: allowed
    };
    const Case cases[] = {
        {Kind::Insulation, Op::Edit, "System", "System materials may not be altered."},
        {Kind::Insulation, Op::Delete, "System", "You may not delete a system material."},
        {Kind::Insulation, Op::Activate, "System", nullptr},
        {Kind::Fuel, Op::Edit, "System", nullptr},
        {Kind::Fuel, Op::Delete, "System", "You may not delete a system fuel."},
        {Kind::Fuel, Op::Activate, "System", nullptr},
        {Kind::JacketMaterial, Op::Edit, "System", "System jacket materials may not be altered."},
        {Kind::JacketMaterial, Op::Delete, "System", "You may not delete a system jacket material."},
        {Kind::JacketMaterial, Op::Activate, "System", "System jacket materials may not be altered."},
        {Kind::BaseMetal, Op::Edit, "System", "System base metals may not be altered."},
        {Kind::BaseMetal, Op::Delete, "System", "You may not delete a system base metal."},
        {Kind::BaseMetal, Op::Activate, "System", "System base metals may not be altered."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(static_cast<int>(c.op)));
        const char* refusal = Refusal(c.kind, c.op, c.createdBy);
        EXPECT_EQ(refusal ? std::string(refusal) : "", c.refusal ? std::string(c.refusal) : "");
        // Any other text, letter case included, makes a user entry.
        for (const char* other : {"User", "system", "", "System "}) EXPECT_EQ(Refusal(c.kind, c.op, other), nullptr);
    }
}

TEST(LibraryRules, ANewEntryTakesTheLargestIdPlusOne) {
    struct Case {
        std::vector<int32_t> ids;
        int32_t next;
    };
    const Case cases[] = {{{}, 1}, {{1, 3, 7}, 8}, {{7, 3, 1}, 8}, {{0, -4}, 1}, {{1, 3}, 4}};
    for (const Case& c : cases) {
        Collection<CBaseMetal> metals;
        for (int32_t id : c.ids) {
            auto m = std::make_shared<CBaseMetal>();
            m->ID = id;
            metals.Add(m);
        }
        EXPECT_EQ(NewID(metals), c.next) << c.ids.size();
    }
    // After the entry with the largest ID is deleted, its ID is given again.
    Collection<CBaseMetal> metals;
    for (int32_t id : {1, 3, 7}) {
        auto m = std::make_shared<CBaseMetal>();
        m->ID = id;
        metals.Add(m);
    }
    metals.Remove(3);
    EXPECT_EQ(NewID(metals), 4);
}

TEST(LibraryRules, ANewFuelCopiesTheFirstFuelWithItsOwnPollutants) {
    Collection<CFuel> fuels;
    EXPECT_EQ(NewFuel(fuels), nullptr);
    auto first = std::make_shared<CFuel>();
    first->ID = 1;
    first->Name = "Natural Gas";
    first->CreatedBy = "System";
    first->Active = false;
    first->Cost = 5;
    first->CostUnits = "$ per Mcf";
    first->BTU = 1031;
    first->BTUUnits = "Btu per cubic foot";
    first->ConversionEfficiency = 80;
    first->ConversionEfficiencyChange = true;
    first->UnitCostFactor = 0.001f;
    for (int i = 1; i <= 2; ++i) {
        auto p = std::make_shared<CPollutant>();
        p->ID = i * 2;
        p->Name = i == 1 ? "CO2" : "NOx";
        p->Amount = 116.98f / static_cast<float>(i);
        p->CreatedBy = "System";
        first->Pollutants.Add(p);
    }
    fuels.Add(first);

    const auto fuel = NewFuel(fuels);
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->Name, "");
    EXPECT_TRUE(fuel->Active);
    EXPECT_EQ(fuel->CreatedBy, "User");
    EXPECT_EQ(fuel->Cost, 5.0f);
    EXPECT_EQ(fuel->CostUnits, "$ per Mcf");
    EXPECT_EQ(fuel->BTU, 1031.0f);
    EXPECT_EQ(fuel->BTUUnits, "Btu per cubic foot");
    EXPECT_EQ(fuel->ConversionEfficiency, 80.0f);
    EXPECT_TRUE(fuel->ConversionEfficiencyChange);
    EXPECT_EQ(fuel->UnitCostFactor, 0.001f);
    ASSERT_EQ(fuel->Pollutants.Count(), 2);
    for (int i = 1; i <= 2; ++i) {
        const CPollutant& copy = *fuel->Pollutants.Item(i);
        const CPollutant& source = *first->Pollutants.Item(i);
        EXPECT_NE(&copy, &source);
        EXPECT_EQ(copy.ID, source.ID);
        EXPECT_EQ(copy.Name, source.Name);
        EXPECT_EQ(copy.Amount, source.Amount);
        EXPECT_EQ(copy.CreatedBy, "");
    }
}

// ---- The insulation material dialog ----

std::shared_ptr<CTemperaturePoint> Point(int32_t row, float t, float k) {
    auto p = std::make_shared<CTemperaturePoint>();
    p->Row = row;
    p->Temperature = t;
    p->Conductivity = k;
    return p;
}

std::string Points(const CInsulation& m) {
    std::string s;
    for (const auto& p : m.TemperaturePoints) {
        s += (s.empty() ? "" : " ") + std::to_string(p->Row) + ":" + NumberText(p->Temperature) + "/" +
             NumberText(p->Conductivity);
    }
    return s;
}

InsulationForm PairedForm(std::vector<std::pair<const char*, const char*>> rows) {
    InsulationForm form;
    form.Name = "Board";
    form.Active = kActiveTrue;
    for (size_t i = 0; i < rows.size(); ++i) {
        form.Temp[i] = rows[i].first;
        form.Conductivity[i] = rows[i].second;
    }
    return form;
}

TEST(InsulationDialog, LoadDataShowsEveryPointInARowOfItsOwn) {
    struct Case {
        std::vector<int32_t> rows;
        std::vector<int> shownAt;  // box row (1-based) of each point
        int more;
    };
    const Case cases[] = {
        {{1, 2, 5}, {1, 2, 5}, 0},
        {{5, 1, 2}, {5, 1, 2}, 0},
        // Rows outside 1 to 10, or taken, go to the first free rows in order.
        {{0, 3, 11}, {1, 3, 2}, 0},
        {{2, 2, 2}, {2, 1, 3}, 0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        CInsulation m;
        for (size_t i = 0; i < c.rows.size(); ++i)
            m.TemperaturePoints.Add(Point(c.rows[i], 100.0f + static_cast<float>(i), 0.25f));
        const InsulationForm form = LoadInsulation(m);
        EXPECT_TRUE(form.PairedData);
        EXPECT_EQ(form.MorePoints, c.more);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            if (c.shownAt[i] == 0) continue;
            EXPECT_EQ(form.Temp[static_cast<size_t>(c.shownAt[i] - 1)], NumberText(100.0f + static_cast<float>(i)));
        }
    }
}

TEST(InsulationDialog, LoadDataShowsTheFieldsAndConstants) {
    CInsulation m;
    m.Name = "Calcium Silicate";
    m.MaxTemp = 1200;
    m.MinTemp = -20.5f;
    m.Active = false;
    m.InsulationType = 3;
    m.C = 2e-7f;
    m.TemperaturePoints.Add(Point(1, 75, 0.3f));
    const InsulationForm form = LoadInsulation(m);
    EXPECT_EQ(form.Name, "Calcium Silicate");
    EXPECT_EQ(form.MaxTemp, "1200");
    EXPECT_EQ(form.MinTemp, "-20.5");
    EXPECT_EQ(form.Active, kActiveFalse);
    EXPECT_EQ(form.GenericMaterial, 2);
    EXPECT_FALSE(form.PairedData);
    EXPECT_EQ(form.A, "0");
    EXPECT_EQ(form.C, "2E-07");
    EXPECT_EQ(form.Temp[0], "");
}

TEST(InsulationDialog, ApplyStoresPairedRowsByTheirRowNumbers) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rows;
        std::string points;  // empty: refused
    };
    const Case cases[] = {
        {"rows 1, 2 and 5",
         {{"75", "0.25"}, {"200", "0.3"}, {"", ""}, {"", ""}, {"400", "0.42"}},
         "1:75/0.25 2:200/0.3 5:400/0.42"},
        {"a temperature without conductivity is dropped",
         {{"75", "0.25"}, {"100", ""}, {"200", "0.3"}, {"400", "0.42"}},
         "1:75/0.25 3:200/0.3 4:400/0.42"},
        {"a temperature that is no number is 0 °F",
         {{"x", "0.2"}, {"200", "0.3"}, {"400", "0.42"}},
         "1:0/0.2 2:200/0.3 3:400/0.42"},
        {"fewer than three pairs", {{"75", "0.25"}, {"200", "0.3"}, {"", "0.5"}}, ""},
        {"no pairs", {}, ""},
        {"three pairs at two temperatures", {{"75", "0.25"}, {"75", "0.3"}, {"200", "0.42"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInsulation m;
        m.Name = "Old";
        m.A = 0.2f;
        const std::string refusal = ApplyInsulation(PairedForm(c.rows), m);
        if (c.points.empty()) {
            EXPECT_EQ(refusal, kTooFewPairsMessage);
            EXPECT_EQ(m.Name, "Old");
            EXPECT_EQ(m.A, 0.2f);
            continue;
        }
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(Points(m), c.points);
        EXPECT_EQ(m.A, 0.0f);
        EXPECT_EQ(m.Name, "Board");
    }
}

TEST(InsulationDialog, ApplyKeepsWhatTheFieldsDoNotGiveAndPointsNoRowShowed) {
    CInsulation m;
    m.MaxTemp = 850;
    m.MinTemp = -40;
    m.InsulationType = 4;
    for (int32_t row = 1; row <= 11; ++row) m.TemperaturePoints.Add(Point(row, 50.0f * static_cast<float>(row), 0.2f));
    InsulationForm form = LoadInsulation(m);
    ASSERT_EQ(form.MorePoints, 1);
    form.MaxTemp = "hot";
    form.MinTemp = "";
    form.Active = -1;
    form.GenericMaterial = 1;
    form.Conductivity[0] = "0.5";
    ASSERT_EQ(ApplyInsulation(form, m), "");
    EXPECT_EQ(m.MaxTemp, 850.0f);
    EXPECT_EQ(m.MinTemp, -40.0f);
    EXPECT_FALSE(m.Active);
    EXPECT_EQ(m.InsulationType, 2);
    ASSERT_EQ(m.TemperaturePoints.Count(), 11);
    EXPECT_EQ(m.TemperaturePoints.Item(1)->Conductivity, 0.5f);
    EXPECT_EQ(m.TemperaturePoints.Item(11)->Temperature, 550.0f);
}

TEST(InsulationDialog, ApplyStoresConstantsWithoutPoints) {
    struct Case {
        const char *a, *b, *c;
        float A, B, C;
        bool refused;
    };
    // The material had A = 0.3, B = 0, C = 0 and one point.
    const Case cases[] = {
        {"0.25", "0.0001", "1E-07", 0.25f, 0.0001f, 1e-7f, false},
        {"", "0.0002", "", 0.3f, 0.0002f, 0, false},
        {"0", "0", "0", 0, 0, 0, true},
        {"0", "", "abc", 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "," + c.b + "," + c.c);
        CInsulation m;
        m.A = 0.3f;
        m.TemperaturePoints.Add(Point(1, 75, 0.3f));
        InsulationForm form;
        form.PairedData = false;
        form.A = c.a;
        form.B = c.b;
        form.C = c.c;
        const std::string refusal = ApplyInsulation(form, m);
        if (c.refused) {
            EXPECT_EQ(refusal, kZeroConstantsMessage);
            EXPECT_EQ(m.A, 0.3f);
            EXPECT_EQ(m.TemperaturePoints.Count(), 1);
            continue;
        }
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(m.A, c.A);
        EXPECT_EQ(m.B, c.B);
        EXPECT_EQ(m.C, c.C);
        EXPECT_EQ(m.TemperaturePoints.Count(), 0);
    }
}

TEST(InsulationDialog, ANewMaterialAppliedUntouchedIsInactiveFiberGlass) {
    CInsulation m;
    InsulationForm form = PairedForm({{"75", "0.25"}, {"200", "0.3"}, {"400", "0.42"}});
    form.Active = -1;
    ASSERT_EQ(ApplyInsulation(form, m), "");
    EXPECT_FALSE(m.Active);
    EXPECT_EQ(m.InsulationType, 1);
}

// ---- The fuel dialog ----

std::shared_ptr<CFuel> SystemFuel(int pollutants) {
    auto f = std::make_shared<CFuel>();
    f->Name = "Natural Gas";
    f->CreatedBy = "System";
    f->Active = true;
    f->Cost = 5;
    f->CostUnits = "$ per Mcf";
    f->BTU = 1031;
    f->BTUUnits = "Btu per cubic foot";
    f->UnitCostFactor = 0.001f;
    f->ConversionEfficiency = 80;
    for (int i = 1; i <= pollutants; ++i) {
        auto p = std::make_shared<CPollutant>();
        p->ID = i;
        p->Name = "P" + std::to_string(i);
        p->Amount = static_cast<float>(i) / 4;
        p->CreatedBy = "System";
        f->Pollutants.Add(p);
    }
    return f;
}

std::string Pollutants(const CFuel& f) {
    std::string s;
    for (const auto& p : f.Pollutants)
        s += (s.empty() ? "" : " ") + std::to_string(p->ID) + ":" + p->Name + "=" + NumberText(p->Amount);
    return s;
}

TEST(FuelDialog, ApplyStoresPollutantRowsByRowNumber) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rows;  // rows 1 to 8
        std::string stored;
    };
    const Case cases[] = {
        {"the opening rows", {{"CO2", "0"}, {"NOx", "0"}, {"CE", "0"}}, "1:CO2=0 2:NOx=0 3:CE=0"},
        {"rows 1, 2, 3 and 6",
         {{"CO2", "1"}, {"NOx", "2"}, {"CE", "3"}, {"", ""}, {"", ""}, {"SO2", "0.5"}},
         "1:CO2=1 2:NOx=2 3:CE=3 6:SO2=0.5"},
        {"a name without an amount, an amount without a name",
         {{"CO2", "1"}, {"NOx", "n/a"}, {"CE", "3"}, {"", "4"}, {"Hg", ""}},
         "1:CO2=1 3:CE=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFuel fuel;
        fuel.Cost = 1;
        fuel.BTU = 1;
        FuelForm form;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            form.PollutantName[i] = c.rows[i].first;
            form.PollutantAmount[i] = c.rows[i].second;
        }
        ASSERT_EQ(ApplyFuel(form, fuel), "");
        EXPECT_EQ(Pollutants(fuel), c.stored);
        for (const auto& p : fuel.Pollutants) EXPECT_EQ(p->CreatedBy, "User");
    }
}

TEST(FuelDialog, ASystemFuelKeepsItsLockedFieldsAndChangesTheOthers) {
    auto fuel = SystemFuel(3);
    FuelForm form = LoadFuel(*fuel);
    EXPECT_TRUE(form.Locked);
    EXPECT_EQ(form.Efficiency, "80");
    // What the locked boxes would hold were they typed into.
    form.Name = "Changed";
    form.BTUUnits = "Btu per litre";
    form.UnitCostFactor = "2";
    form.Active = kActiveFalse;
    form.Cost = "6.5";
    form.CostUnits = "$ per therm";
    form.BTU = "100000";
    form.PollutantName[3] = "SO2";
    form.PollutantAmount[3] = "0.6";
    ASSERT_EQ(ApplyFuel(form, *fuel), "");
    EXPECT_EQ(fuel->Name, "Natural Gas");
    EXPECT_EQ(fuel->BTUUnits, "Btu per cubic foot");
    EXPECT_EQ(fuel->UnitCostFactor, 0.001f);
    EXPECT_FALSE(fuel->Active);
    EXPECT_EQ(fuel->Cost, 6.5f);
    EXPECT_EQ(fuel->CostUnits, "$ per therm");
    EXPECT_EQ(fuel->BTU, 100000.0f);
    EXPECT_EQ(fuel->ConversionEfficiency, 80.0f);
    EXPECT_EQ(Pollutants(*fuel), "1:P1=0.25 2:P2=0.5 3:P3=0.75 4:SO2=0.6");
}

TEST(FuelDialog, PollutantsBeyondTheEighthAreKept) {
    auto fuel = SystemFuel(10);
    fuel->CreatedBy = "User";
    FuelForm form = LoadFuel(*fuel);
    EXPECT_EQ(form.MorePollutants, 2);
    EXPECT_EQ(form.PollutantName[7], "P8");
    form.PollutantAmount[0] = "9";
    ASSERT_EQ(ApplyFuel(form, *fuel), "");
    EXPECT_EQ(Pollutants(*fuel),
              "1:P1=9 2:P2=0.5 3:P3=0.75 4:P4=1 5:P5=1.25 6:P6=1.5 7:P7=1.75 8:P8=2 9:P9=2.25 "
              "10:P10=2.5");
}

TEST(FuelDialog, NumbersThatAreNoNumbersKeepTheFieldAndZeroPriceOrHeatIsRefused) {
    struct Case {
        const char *cost, *btu, *factor;
        const char* refusal;
        float Cost, BTU, Factor;
    };
    const Case cases[] = {
        {"abc", "", "x", "", 5, 1031, 0.001f},
        {"7.25", "950", "0.002", "", 7.25f, 950, 0.002f},
        {"0", "950", "1", kZeroCostMessage, 5, 1031, 0.001f},
        {"7", "0.0", "1", kZeroHeatContentMessage, 5, 1031, 0.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cost) + "/" + c.btu);
        auto fuel = SystemFuel(0);
        fuel->CreatedBy = "User";
        FuelForm form = LoadFuel(*fuel);
        form.Cost = c.cost;
        form.BTU = c.btu;
        form.UnitCostFactor = c.factor;
        EXPECT_EQ(ApplyFuel(form, *fuel), c.refusal);
        EXPECT_EQ(fuel->Cost, c.Cost);
        EXPECT_EQ(fuel->BTU, c.BTU);
        EXPECT_EQ(fuel->UnitCostFactor, c.Factor);
        // The opening rows stay when nothing else was stored.
        if (!*c.refusal) EXPECT_EQ(Pollutants(*fuel), "1:CO2=0 2:NOx=0 3:CE=0");
    }
}

// ---- The base metal and jacket dialogs ----

TEST(EmittanceDialog, ApplyStoresEmittanceFrom0To1) {
    struct Case {
        const char* text;
        float stored;
        bool refused;
    };
    const Case cases[] = {
        {"0.85", 0.85f, false}, {"", 0.3f, false},    {"shiny", 0.3f, false}, {"0", 0, false},
        {"1", 1, false},        {"1.01", 0.3f, true}, {"-0.1", 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CJacketMaterial jacket;
        jacket.Emittance = 0.3f;
        jacket.Name = "Old";
        const std::string refusal = ApplyEmittance(EmittanceForm{"Aluminum", kActiveTrue, c.text}, jacket);
        EXPECT_EQ(refusal, c.refused ? kEmittanceRangeMessage : "");
        EXPECT_EQ(jacket.Emittance, c.stored);
        EXPECT_EQ(jacket.Name, c.refused ? "Old" : "Aluminum");
    }
    CBaseMetal metal;
    ASSERT_EQ(ApplyEmittance(EmittanceForm{"Steel", -1, ""}, metal), "");
    EXPECT_FALSE(metal.Active);
    EXPECT_EQ(metal.Emittance, 0.0f);
    metal.Emittance = 0.79f;
    metal.Active = true;
    const EmittanceForm shown = LoadEmittance(metal);
    EXPECT_EQ(shown.Name, "Steel");
    EXPECT_EQ(shown.Active, kActiveTrue);
    EXPECT_EQ(shown.Emittance, "0.79");
}

}  // namespace
}  // namespace lagwell::library

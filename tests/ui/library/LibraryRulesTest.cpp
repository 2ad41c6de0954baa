// The editor's rules without a window: refusals, new IDs, the new fuel and
// what each dialog's Apply makes of its fields.

#include <gtest/gtest.h>

#include <functional>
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

// The table pairs each of the four kinds with each of the three operations for a system entry.
// Fuels are the exception for editing, since some of their fields may change, and activation is
// open for insulation and fuel but closed for jackets and base metals.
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
        // Refusal gives null when the operation is allowed. Both sides become strings, with null
        // as empty, because comparing two char pointers would compare addresses and not text.
        const char* refusal = Refusal(c.kind, c.op, c.createdBy);
        EXPECT_EQ(refusal ? std::string(refusal) : "", c.refusal ? std::string(c.refusal) : "");
        // Any other text, letter case included, makes a user entry.
        for (const char* other : {"User", "system", "", "System "}) EXPECT_EQ(Refusal(c.kind, c.op, other), nullptr);
    }
}

// The lists tell the largest ID apart from simpler rules: for 7, 3, 1 the last ID plus one would
// be 2 and the count plus one would be 4, but 8 is expected. An empty collection starts at 1, and
// 0 with -4 also gives 1.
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
    // Remove takes a position counted from 1, not an ID. Position 3 holds ID 7, which leaves 1 and
    // 3, so the next ID is 4; removing the entry with ID 3 would have left 7 and given 8.
    metals.Remove(3);
    EXPECT_EQ(NewID(metals), 4);
}

TEST(LibraryRules, ANewFuelCopiesTheFirstFuelWithItsOwnPollutants) {
    Collection<CFuel> fuels;
    // With no first fuel there is nothing to copy, and the result is null.
    EXPECT_EQ(NewFuel(fuels), nullptr);
    auto first = std::make_shared<CFuel>();
    first->ID = 1;
    first->Name = "Natural Gas";
    first->CreatedBy = "System";
    // Inactive and made by System on purpose: the new fuel must be active and belong to the user,
    // so neither value can have come from the copy.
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
        // The IDs are 2 and 4, so a copy that renumbered its pollutants from 1 would be noticed.
        p->ID = i * 2;
        p->Name = i == 1 ? "CO2" : "NOx";
        p->Amount = 116.98f / static_cast<float>(i);
        p->CreatedBy = "System";
        first->Pollutants.Add(p);
    }
    fuels.Add(first);

    const auto fuel = NewFuel(fuels);
    ASSERT_NE(fuel, nullptr);
    // The name starts empty for the user to fill in, while cost, units, heat content and
    // efficiency come from the first fuel.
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
        // The pollutants must be separate objects. If they were shared, editing the new fuel would
        // change the first one too.
        EXPECT_NE(&copy, &source);
        EXPECT_EQ(copy.ID, source.ID);
        EXPECT_EQ(copy.Name, source.Name);
        EXPECT_EQ(copy.Amount, source.Amount);
        // The maker is not carried over from the source pollutant, which says System.
        EXPECT_EQ(copy.CreatedBy, "");
    }
}

// ---- The insulation material dialog ----

std::shared_ptr<CTemperaturePoint> Point(int32_t row, float t, float k) {
    // The row is the number of the dialog line the point belongs to, which need not be its
    // position in the collection.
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

// Gives a form that passes the checks on its other fields, so a test varies just what it is about.
// Pair i fills line i + 1, empty pairs keep their line blank, and at most ten pairs fit.
// PairedData keeps the form's default, which the callers rely on to mean points and not constants.
InsulationForm PairedForm(std::vector<std::pair<const char*, const char*>> rows) {
    InsulationForm form;
    form.Name = "Board";
    form.Active = kActiveTrue;
    form.MaxTemp = "850";
    form.MinTemp = "0";
    for (size_t i = 0; i < rows.size(); ++i) {
        form.Temp[i] = rows[i].first;
        form.Conductivity[i] = rows[i].second;
    }
    return form;
}

TEST(InsulationDialog, LoadDataShowsEveryPointInARowOfItsOwn) {
    struct Case {
        std::vector<int32_t> rows;
        // 0 stands for a point that found no free line.
        std::vector<int> shownAt;  // box row (1-based) of each point
        int more;
    };
    // For rows 0, 3 and 11 the expected lines are 1, 3 and 2: 3 is in range and free, while 0 and
    // 11 take the first lines left. With twelve points the last two find all ten lines full and
    // are counted as more.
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
        // The temperatures 100, 101, 102 and so on mark the points, so the text in a line tells
        // which point landed there.
        for (size_t i = 0; i < c.rows.size(); ++i)
            m.TemperaturePoints.Add(Point(c.rows[i], 100.0f + static_cast<float>(i), 0.25f));
        const InsulationForm form = LoadInsulation(m);
        EXPECT_TRUE(form.PairedData);
        EXPECT_EQ(form.MorePoints, c.more);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            if (c.shownAt[i] == 0) continue;
            // Lines are counted from 1 in the table and from 0 in the form's arrays.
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
    // One constant other than 0 is enough to open the dialog on the constants, although the
    // material also has a point. That point is then not put into the lines, so Temp[0] stays
    // empty.
    m.C = 2e-7f;
    m.TemperaturePoints.Add(Point(1, 75, 0.3f));
    const InsulationForm form = LoadInsulation(m);
    EXPECT_EQ(form.Name, "Calcium Silicate");
    EXPECT_EQ(form.MaxTemp, "1200");
    EXPECT_EQ(form.MinTemp, "-20.5");
    EXPECT_EQ(form.Active, kActiveFalse);
    // The choice counts from 0 and the stored type from 1, so type 3 is choice 2.
    EXPECT_EQ(form.GenericMaterial, 2);
    EXPECT_FALSE(form.PairedData);
    EXPECT_EQ(form.A, "0");
    EXPECT_EQ(form.C, "2E-07");
    EXPECT_EQ(form.Temp[0], "");
}

TEST(InsulationDialog, ApplyStoresPairedRowsByTheirRowNumbers) {
    struct Case {
        const char* what;
        // The position in this list is the line number. The empty pairs in the first case are what
        // gives the last point row 5.
        std::vector<std::pair<const char*, const char*>> rows;
        std::string points;   // empty: refused
        std::string refusal;  // when refused
    };
    // A half-filled or unreadable line is reported by its row, and the number of pairs matters
    // once the lines can be read. Three pairs at two temperatures count as too few, because a
    // quadratic through the points needs three different temperatures.
    const Case cases[] = {
        {"rows 1, 2 and 5",
         {{"75", "0.25"}, {"200", "0.3"}, {"", ""}, {"", ""}, {"400", "0.42"}},
         "1:75/0.25 2:200/0.3 5:400/0.42",
         ""},
        {"a temperature without conductivity",
         {{"75", "0.25"}, {"100", ""}, {"200", "0.3"}, {"400", "0.42"}},
         "",
         "Please enter a number for the Conductivity of row 2."},
        {"a temperature that is no number",
         {{"x", "0.2"}, {"200", "0.3"}, {"400", "0.42"}},
         "",
         "Please enter a number for the Temp (°F) of row 1."},
        {"a conductivity without temperature",
         {{"75", "0.25"}, {"200", "0.3"}, {"", "0.5"}},
         "",
         "Please enter a number for the Temp (°F) of row 3."},
        {"fewer than three pairs", {{"75", "0.25"}, {"200", "0.3"}}, "", kTooFewPairsMessage},
        {"no pairs", {}, "", kTooFewPairsMessage},
        {"three pairs at two temperatures", {{"75", "0.25"}, {"75", "0.3"}, {"200", "0.42"}}, "", kTooFewPairsMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInsulation m;
        m.Name = "Old";
        // A constant other than 0 makes the material count as a polynomial, so storing points has
        // to set it back to 0. After a refusal it must still be 0.2.
        m.A = 0.2f;
        const std::string refusal = ApplyInsulation(PairedForm(c.rows), m);
        if (c.points.empty()) {
            EXPECT_EQ(refusal, c.refusal);
            // Name, constant and points are all as before, so a refusal has to come before the
            // first write to the material.
            EXPECT_EQ(m.Name, "Old");
            EXPECT_EQ(m.A, 0.2f);
            EXPECT_EQ(m.TemperaturePoints.Count(), 0);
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
    // Eleven points at 50, 100 and so on up to 550 are one more than the ten lines can show.
    for (int32_t row = 1; row <= 11; ++row) m.TemperaturePoints.Add(Point(row, 50.0f * static_cast<float>(row), 0.2f));
    InsulationForm form = LoadInsulation(m);
    ASSERT_EQ(form.MorePoints, 1);
    form.MaxTemp = "900";
    form.MinTemp = "-20";
    // -1 means that neither choice is selected, which is stored as inactive.
    form.Active = -1;
    form.GenericMaterial = 1;
    // Changes the first shown point, so the test sees an edited point and an unshown one stored by
    // the same Apply.
    form.Conductivity[0] = "0.5";
    ASSERT_EQ(ApplyInsulation(form, m), "");
    EXPECT_EQ(m.MaxTemp, 900.0f);
    EXPECT_EQ(m.MinTemp, -20.0f);
    EXPECT_FALSE(m.Active);
    EXPECT_EQ(m.InsulationType, 2);
    // The ten lines and the eleventh point are all there. Rebuilding the list from the lines alone
    // would have lost the last one.
    ASSERT_EQ(m.TemperaturePoints.Count(), 11);
    EXPECT_EQ(m.TemperaturePoints.Item(1)->Conductivity, 0.5f);
    EXPECT_EQ(m.TemperaturePoints.Item(11)->Temperature, 550.0f);
}

TEST(InsulationDialog, ApplyStoresConstantsWithoutPoints) {
    CInsulation m;
    m.A = 0.3f;
    // The point must be gone after Apply: a material stored from constants keeps no points.
    m.TemperaturePoints.Add(Point(1, 75, 0.3f));
    InsulationForm form;
    form.MaxTemp = "850";
    form.MinTemp = "-40";
    form.PairedData = false;
    form.A = "0.25";
    form.B = "0.0001";
    form.C = "1E-07";
    ASSERT_EQ(ApplyInsulation(form, m), "");
    EXPECT_EQ(m.A, 0.25f);
    EXPECT_EQ(m.B, 0.0001f);
    EXPECT_EQ(m.C, 1e-7f);
    EXPECT_EQ(m.TemperaturePoints.Count(), 0);
}

TEST(InsulationDialog, ApplyRefusesWhatNoMaterialCanHold) {
    struct Case {
        const char* what;
        // Alters one thing in a form that would otherwise be accepted, so the refusal can be put
        // down to that change.
        std::function<void(InsulationForm&)> change;
        std::string refusal;  // empty: applied
    };
    // Builds a change that switches the form to constants. The inner function captures by copy
    // because it is called from the table long after this call has returned.
    const auto polynomial = [](const char* a, const char* b, const char* c) {
        return [=](InsulationForm& f) {
            f.PairedData = false;
            f.A = a;
            f.B = b;
            f.C = c;
        };
    };
    // Held as strings so that the literals in the table can be joined to them with +.
    const std::string max = kMaxTempField;
    const std::string min = kMinTempField;
    // 1e39 can be parsed but exceeds the largest float, about 3.4e38. A maximum of -500 is also
    // below the minimum of -40, yet the message is about absolute zero, so each limit is checked
    // by itself before the two are compared. Both comparisons let equality pass.
    const Case cases[] = {
        {"empty maximum", [](InsulationForm& f) { f.MaxTemp = ""; }, "Please enter a number for " + max + "."},
        {"letters as maximum", [](InsulationForm& f) { f.MaxTemp = "abc"; }, "Please enter a number for " + max + "."},
        {"a maximum beyond single precision", [](InsulationForm& f) { f.MaxTemp = "1e39"; },
         "Please enter a number for " + max + "."},
        {"empty minimum", [](InsulationForm& f) { f.MinTemp = ""; }, "Please enter a number for " + min + "."},
        {"a maximum below absolute zero", [](InsulationForm& f) { f.MaxTemp = "-500"; },
         "Please enter a number of -459.67 or more for " + max + "."},
        {"a minimum below absolute zero", [](InsulationForm& f) { f.MinTemp = "-460"; },
         "Please enter a number of -459.67 or more for " + min + "."},
        {"a minimum at absolute zero", [](InsulationForm& f) { f.MinTemp = "-459.67"; }, ""},
        {"a maximum below the minimum", [](InsulationForm& f) { f.MaxTemp = "-50"; },
         "Please enter a " + max + " no lower than the " + min + "."},
        {"equal limits", [](InsulationForm& f) { f.MaxTemp = "-40"; }, ""},
        {"a conductivity of 0", [](InsulationForm& f) { f.Conductivity[1] = "0"; },
         "Please enter a number greater than 0 for the Conductivity of row 2."},
        {"a conductivity of -0.3", [](InsulationForm& f) { f.Conductivity[2] = "-0.3"; },
         "Please enter a number greater than 0 for the Conductivity of row 3."},
        {"letters as a conductivity", [](InsulationForm& f) { f.Conductivity[0] = "abc"; },
         "Please enter a number for the Conductivity of row 1."},
        {"letters as A", polynomial("abc", "0", "0"), "Please enter a number for A."},
        {"an empty B", polynomial("0.3", "", "0"), "Please enter a number for B."},
        {"an empty C", polynomial("0.3", "0", ""), "Please enter a number for C."},
        {"constants all 0", polynomial("0", "0", "0"), kZeroConstantsMessage},
        // 0.3 - 0.001 T is 0 at 300 °F.
        {"constants falling below 0 at the maximum", polynomial("0.3", "-0.001", "0"),
         "Please enter constants A, B and C that give a conductivity greater than 0 from -40 to 850 °F."},
        {"constants below 0 at the minimum", polynomial("-0.01", "0.001", "0"),
         "Please enter constants A, B and C that give a conductivity greater than 0 from -40 to 850 °F."},
        // 0.1 - 0.002 T + 0.00001 T² is 0 at its vertex, 100 °F, and positive at both limits.
        {"constants touching 0 between the limits", polynomial("0.1", "-0.002", "1E-05"),
         "Please enter constants A, B and C that give a conductivity greater than 0 from -40 to 850 °F."},
        {"constants above 0 throughout", polynomial("0.1", "-0.002", "1.1E-05"), ""},
    };
    // The constants are judged over the limits in the form, -40 to 850. With -0.01 + 0.001 T the
    // lower end gives -0.05. The vertex counts as well as the ends: 0.1 - 0.002 T + 0.00001 T² has
    // 0.196 at -40 and 5.625 at 850 but 0 at 100. With 0.000011 the lowest value is about 0.009,
    // near 91, and the form is accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInsulation m;
        m.Name = "Old";
        m.MaxTemp = 500;
        m.MinTemp = 20;
        m.A = 0.2f;
        InsulationForm form = PairedForm({{"75", "0.25"}, {"200", "0.3"}, {"400", "0.42"}});
        form.MinTemp = "-40";
        c.change(form);
        EXPECT_EQ(ApplyInsulation(form, m), c.refusal);
        if (!c.refusal.empty()) {
            // The old values differ from those in the form, so a partial write before the refusal
            // would be seen here.
            EXPECT_EQ(m.Name, "Old");
            EXPECT_EQ(m.MaxTemp, 500.0f);
            EXPECT_EQ(m.MinTemp, 20.0f);
            EXPECT_EQ(m.A, 0.2f);
            EXPECT_EQ(m.TemperaturePoints.Count(), 0);
        }
    }
}

TEST(InsulationDialog, ANewMaterialAppliedUntouchedIsInactiveFiberGlass) {
    CInsulation m;
    InsulationForm form = PairedForm({{"75", "0.25"}, {"200", "0.3"}, {"400", "0.42"}});
    // No choice of active state is made, and GenericMaterial stays as the form creates it. The
    // stored type must then be 1.
    form.Active = -1;
    ASSERT_EQ(ApplyInsulation(form, m), "");
    EXPECT_FALSE(m.Active);
    EXPECT_EQ(m.InsulationType, 1);
}

// ---- The fuel dialog ----

std::shared_ptr<CFuel> SystemFuel(int pollutants) {
    // Makes a valid fuel with the wanted number of pollutants, which may be 0. Amounts are
    // quarters, 0.25, 0.5, 0.75 and so on, which a float holds exactly and which print short.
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

// Writes the pollutants as ID:name=amount in collection order, for example "1:CO2=1 6:SO2=0.5".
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
        {"an amount without a name", {{"CO2", "1"}, {"NOx", "2"}, {"CE", "3"}, {"", "4"}}, "1:CO2=1 2:NOx=2 3:CE=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFuel fuel;
        FuelForm form;
        // These four need acceptable numbers, otherwise Apply would refuse the form before any
        // pollutant is stored.
        form.Cost = "1";
        form.BTU = "1";
        form.UnitCostFactor = "1";
        form.Efficiency = "80";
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
    // LoadFuel sets the lock for a fuel made by System, and ApplyFuel then passes over the name,
    // the BTU units and the unit cost factor.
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
    // Index 3 is the fourth line, so the new pollutant is stored with ID 4 behind the three that
    // were loaded.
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
    // The form has eight pollutant lines, so the ninth and tenth are only counted. Apply has to
    // keep them behind those it stores from the lines.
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

TEST(FuelDialog, ApplyRefusesNumbersNoFuelCanHold) {
    struct Case {
        const char* what;
        std::function<void(FuelForm&)> change;
        std::string refusal;  // empty: applied
    };
    // "-91,500" gets the message for a number that is too small and not the one for unreadable
    // text, so the thousands comma is accepted. Efficiency may be 100 but not more, and must be
    // above 0.
    const Case cases[] = {
        {"an empty cost", [](FuelForm& f) { f.Cost = ""; }, "Please enter a number for Cost."},
        {"letters as the cost", [](FuelForm& f) { f.Cost = "abc"; }, "Please enter a number for Cost."},
        {"a cost of 0", [](FuelForm& f) { f.Cost = "0"; }, "Please enter a number greater than 0 for Cost."},
        {"a cost of -2", [](FuelForm& f) { f.Cost = "-2"; }, "Please enter a number greater than 0 for Cost."},
        {"an empty BTU", [](FuelForm& f) { f.BTU = ""; }, "Please enter a number for BTU."},
        {"a BTU of -91,500", [](FuelForm& f) { f.BTU = "-91,500"; }, "Please enter a number greater than 0 for BTU."},
        {"a BTU of 0", [](FuelForm& f) { f.BTU = "0.0"; }, "Please enter a number greater than 0 for BTU."},
        {"letters as the unit cost factor", [](FuelForm& f) { f.UnitCostFactor = "x"; },
         "Please enter a number for Unit Cost Factor."},
        {"an empty efficiency", [](FuelForm& f) { f.Efficiency = ""; }, "Please enter a number for Efficiency (%)."},
        {"an efficiency of 0", [](FuelForm& f) { f.Efficiency = "0"; },
         "Please enter a number greater than 0 for Efficiency (%)."},
        {"an efficiency of 101", [](FuelForm& f) { f.Efficiency = "101"; },
         "Please enter a number of 100 or less for Efficiency (%)."},
        {"an efficiency of 100", [](FuelForm& f) { f.Efficiency = "100"; }, ""},
        {"a named pollutant without an amount",
         [](FuelForm& f) {
             // The reverse of an amount without a name: a named line without an amount is refused,
             // and the message uses the name to point at it.
             f.PollutantName[4] = "SO2";
             f.PollutantAmount[4] = "";
         },
         "Please enter a number for the Lbs / 10^6 Btu of SO2."},
        {"a named pollutant with letters", [](FuelForm& f) { f.PollutantAmount[1] = "n/a"; },
         "Please enter a number for the Lbs / 10^6 Btu of NOx."},
        // A system fuel's locked unit cost factor is not read.
        {"letters in a locked unit cost factor",
         [](FuelForm& f) {
             // The fuel itself was made by the user, so the lock that counts when applying is the
             // one in the form and not the fuel's maker.
             f.Locked = true;
             f.UnitCostFactor = "x";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fuel has no pollutants, yet the table finds NOx in the second line: the form keeps
        // its opening lines when there is nothing to load over them.
        auto fuel = SystemFuel(0);
        fuel->CreatedBy = "User";
        FuelForm form = LoadFuel(*fuel);
        form.Name = "Changed";
        c.change(form);
        EXPECT_EQ(ApplyFuel(form, *fuel), c.refusal);
        // Accepted forms end here, as the checks below are for fuels that must be unchanged.
        if (c.refusal.empty()) continue;
        EXPECT_EQ(fuel->Name, "Natural Gas");
        EXPECT_EQ(fuel->Cost, 5.0f);
        EXPECT_EQ(fuel->BTU, 1031.0f);
        EXPECT_EQ(fuel->UnitCostFactor, 0.001f);
        EXPECT_EQ(fuel->ConversionEfficiency, 80.0f);
        EXPECT_EQ(fuel->Pollutants.Count(), 0);
    }
}

// ---- The base metal and jacket dialogs ----

TEST(EmittanceDialog, ApplyStoresEmittanceFrom0To1) {
    // On a refusal, stored is the 0.3 the jacket had before. Both ends of the range, 0 and 1, are
    // accepted, and empty text, letters and numbers out of range share one message.
    struct Case {
        const char* text;
        float stored;
        bool refused;
    };
    const Case cases[] = {
        {"0.85", 0.85f, false}, {"", 0.3f, true},     {"shiny", 0.3f, true}, {"0", 0, false},
        {"1", 1, false},        {"1.01", 0.3f, true}, {"-0.1", 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CJacketMaterial jacket;
        jacket.Emittance = 0.3f;
        jacket.Name = "Old";
        const std::string refusal = ApplyEmittance(EmittanceForm{"Aluminum", kActiveTrue, c.text}, jacket);
        EXPECT_EQ(refusal, c.refused ? "Please enter a number from 0 to 1 for Emittance." : "");
        EXPECT_EQ(jacket.Emittance, c.stored);
        // The name in the form is good in each case, so it may change only when the emittance is
        // accepted too.
        EXPECT_EQ(jacket.Name, c.refused ? "Old" : "Aluminum");
    }
    CBaseMetal metal;
    // The same function serves base metals. -1 stands for no choice and is stored as inactive, as
    // in the insulation dialog.
    ASSERT_EQ(ApplyEmittance(EmittanceForm{"Steel", -1, "0"}, metal), "");
    EXPECT_FALSE(metal.Active);
    EXPECT_EQ(metal.Emittance, 0.0f);
    // Set directly on the metal, so that loading is checked against values that did not pass
    // through Apply.
    metal.Emittance = 0.79f;
    metal.Active = true;
    const EmittanceForm shown = LoadEmittance(metal);
    EXPECT_EQ(shown.Name, "Steel");
    EXPECT_EQ(shown.Active, kActiveTrue);
    EXPECT_EQ(shown.Emittance, "0.79");
}

}  // namespace
}  // namespace lagwell::library

// The wizard's page order without widgets.

#include "report/wizard/WizardNavigation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace lagwell::wizard {
namespace {

// Surfaces are numbered from 1 and Checked from 0, so surface 29 sets element 28. A surface number
// below 1 is not allowed.
Choices With(bool cold, bool select, std::initializer_list<int> surfaces = {}) {
    Choices c;
    c.Cold = cold;
    c.SelectSurfaces = select;
    for (int s : surfaces) c.Checked[static_cast<size_t>(s - 1)] = true;
    return c;
}

// Next from page 11 until the cost page: the pages shown.
std::vector<int> PagesToCostPage(const Choices& choices) {
    std::vector<int> pages{11};
    int32_t cursor = 0;
    // The limit of 12 pages ends the walk if Next never reaches page 16; the longest right
    // sequence has 8.
    while (pages.back() != 16 && pages.size() < 12) {
        const Step step = Next(pages.back(), cursor, choices);
        // Next keeps nothing between calls, so the caller hands the returned cursor back in.
        cursor = step.Cursor;
        pages.push_back(step.Page);
    }
    return pages;
}

TEST(WizardNavigationTest, PageSequences) {
    struct Case {
        bool cold;
        bool select;
        std::vector<int> pages;
    };
    // Cold adds page 17 after page 12, and choosing surfaces adds page 18 after page 15,
    // independently of each other.
    const Case cases[] = {
        {false, false, {11, 12, 13, 14, 15, 16}},
        {false, true, {11, 12, 13, 14, 15, 18, 16}},
        {true, false, {11, 12, 17, 13, 14, 15, 16}},
        {true, true, {11, 12, 17, 13, 14, 15, 18, 16}},
    };
    for (const Case& c : cases) {
        // Surface 1 is checked because page 18 refuses to go on with none.
        EXPECT_EQ(PagesToCostPage(With(c.cold, c.select, {1})), c.pages) << c.cold << c.select;
        // Back retraces the same pages (the cost page from surface 1).
        std::vector<int> back{16};
        // On the cost page the cursor is the surface shown. With surface 1 nothing comes before
        // it, so the first Back leaves the page.
        int32_t cursor = 1;
        while (back.back() != 11) {
            const Step step = Back(back.back(), cursor, With(c.cold, c.select, {1}));
            cursor = step.Cursor;
            back.push_back(step.Page);
        }
        EXPECT_EQ(std::vector<int>(back.rbegin(), back.rend()), c.pages) << c.cold << c.select;
    }
}

TEST(WizardNavigationTest, RequiredFields) {
    Choices c;
    c.RequiredFieldsFilled = false;
    const Step refused = Next(11, 0, c);
    EXPECT_EQ(refused.Message, "The Project Number and Date are required fields.");
    // A refused step carries a message and page 0, meaning no page to go to.
    EXPECT_EQ(refused.Page, 0);
    // The required fields are tested on leaving page 11 only; page 12 lets the same choices pass.
    EXPECT_TRUE(Next(12, 0, c).Message.empty());
    EXPECT_EQ(Next(18, -1, With(false, true)).Message, "At least one surface must be selected.");
}

TEST(WizardNavigationTest, ChosenSurfacesThreeAndTwentyNine) {
    const Choices c = With(false, true, {3, 29});
    // The 7 is a leftover cursor; entering page 18 has to replace it, or the search for the first
    // surface would start too late.
    Step step = Next(15, 7, c);
    EXPECT_EQ(step.Page, 18);
    EXPECT_EQ(step.Cursor, kBeforeSelection);
    EXPECT_EQ(step.ShowSurface, 0);

    step = Next(18, step.Cursor, c);
    EXPECT_EQ(step.Page, 16);
    EXPECT_EQ(step.ShowSurface, 3);
    EXPECT_TRUE(step.FillRows);
    // Next stays enabled because 29 is still to come after 3.
    EXPECT_EQ(step.CostNext, 1);

    step = Next(16, step.Cursor, c);
    EXPECT_EQ(step.ShowSurface, 29);
    EXPECT_EQ(step.CostNext, 0);

    step = Back(16, step.Cursor, c);
    EXPECT_EQ(step.Page, 16);
    EXPECT_EQ(step.ShowSurface, 3);
    EXPECT_EQ(step.CostNext, 1);

    // No chosen surface precedes 3, so Back returns to the selection with the cursor reset.
    step = Back(16, step.Cursor, c);
    EXPECT_EQ(step.Page, 18);
    EXPECT_EQ(step.Cursor, kBeforeSelection);
}

TEST(WizardNavigationTest, LastChosenSurfaceHasNoNext) {
    // Surface 5 alone: Next finds nothing after it, shows its labels again
    // without refilling its rows, and keeps Next disabled.
    const Choices c = With(false, true, {5});
    Step step = Next(16, 5, c);
    EXPECT_EQ(step.Cursor, 5);
    EXPECT_EQ(step.ShowSurface, 5);
    EXPECT_FALSE(step.FillRows);
    EXPECT_EQ(step.CostNext, 0);
}

TEST(WizardNavigationTest, AllSurfaces) {
    const Choices c = With(false, false);
    Step step = Next(15, -1, c);
    EXPECT_EQ(step.Page, 16);
    EXPECT_EQ(step.ShowSurface, 1);
    // Entering from page 15 enables Next even after a visit that ended on 29.
    EXPECT_EQ(step.CostNext, 1);
    // Without a selection each step moves on by one surface, and Next is disabled on reaching 29.
    for (int s = 2; s <= 29; ++s) {
        step = Next(16, step.Cursor, c);
        EXPECT_EQ(step.ShowSurface, s);
        EXPECT_EQ(step.CostNext, s == 29 ? 0 : 1);
    }
    step = Back(16, 1, c);
    EXPECT_EQ(step.Page, 15);
    EXPECT_EQ(step.Cursor, 0);
}

TEST(WizardNavigationTest, EstimateRunsOnlyLeavingTheInsulationPage) {
    // Estimate is on for all three calls, so only the page decides.
    Choices c = With(false, false);
    c.Estimate = true;
    EXPECT_TRUE(Next(15, 0, c).RunEstimate);
    EXPECT_FALSE(Next(14, 0, c).RunEstimate);
    EXPECT_FALSE(Next(16, 1, c).RunEstimate);
}

}  // namespace
}  // namespace lagwell::wizard

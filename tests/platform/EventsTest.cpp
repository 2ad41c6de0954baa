// The event rules the windows rely on: which handler runs, how often, for a
// set from code and for the user.

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/EngineError.h"
#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/TextBox.h"

using namespace lagwell;
using namespace lagwell::platform;

namespace {

// Puts text boxes, combo boxes, option buttons and check boxes through changes made by code and
// through simulated keys, clicks and focus events, and records what their handlers saw. Handlers
// capture locals by reference and many push the control's current value, so one list proves both
// how often a handler ran and that the new value was already in place. Refusals are compared as
// error numbers. Focus-out events are delivered directly and synchronously, so the result can be
// checked on the next line.
void SendFocusOut(QWidget* widget, Qt::FocusReason reason) {
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(widget, &event);
}

// Gives 0 when the action finishes without an EngineError. Other exception types pass through and
// fail the calling test.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const EngineError& e) {
        return e.Number;
    }
    return 0;
}

}  // namespace

// Four sets give two runs: the repeated "350" and the repeated empty text are no change. Clearing
// a filled box counts like any other change.
TEST(TextBoxEvents, ChangeRunsOnceForEachRealChangeFromCode) {
    TextBox box("txtProcessTemp");
    std::vector<std::string> seen;
    int leaves = 0;
    box.OnChange = [&] { seen.push_back(box.Text()); };
    box.OnLeave = [&] { ++leaves; };

    box.SetText("350");
    box.SetText("350");
    box.SetText("");
    box.SetText("");

    EXPECT_EQ(seen, (std::vector<std::string>{"350", ""}));
    EXPECT_EQ(leaves, 0);
}

// The comparison is with the text just before the edit, so "7" is reported twice: once typed, once
// left over after Backspace.
TEST(TextBoxEvents, UserTypingRunsChangePerEdit) {
    TextBox box("txtAmbientTemp");
    std::vector<std::string> seen;
    box.OnChange = [&] { seen.push_back(box.Text()); };
    QTest::keyClicks(&box, "75");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(seen, (std::vector<std::string>{"7", "75", "7"}));
}

TEST(TextBoxEvents, LeaveRunsWhenTheUserMovesOnOnly) {
    QWidget window;
    auto* first = new TextBox("txtFirst", &window);
    auto* second = new TextBox("txtSecond", &window);
    second->move(0, 40);
    int leaves = 0;
    first->OnLeave = [&] { ++leaves; };
    window.show();
    QApplication::setActiveWindow(&window);
    // Without an active window setFocus moves no real focus, and the leave counts below would mean
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    first->setFocus(Qt::TabFocusReason);
    // A set from code while the box has the focus is a change, not a leave.
    first->SetText("12");
    EXPECT_EQ(leaves, 0);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(leaves, 1);

    // A popup opening or another application taking the focus is no leave.
    SendFocusOut(first, Qt::PopupFocusReason);
    SendFocusOut(first, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(leaves, 1);
    // The focus already sits in the second box, so the reason carried by the event decides: the
    // mouse counts, taking the total from 1 to 2.
    SendFocusOut(first, Qt::MouseFocusReason);
    EXPECT_EQ(leaves, 2);
}

// The handler gets character codes, not Qt key codes: the digit arrives as '5' and Return as 13.
TEST(TextBoxEvents, EnterReachesKeyPressAsThirteen) {
    TextBox box("txtInches");
    std::vector<int> keys;
    box.OnKeyPress = [&](int key) { keys.push_back(key); };
    QTest::keyClick(&box, Qt::Key_5);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(keys, (std::vector<int>{'5', 13}));
}

// The text is stored before the handler runs and stays when it throws. "1e40" survives the failed
// set, so the typed "9" makes "1e409".
TEST(TextBoxEvents, HandlerFailureReachesCodeButNotTheEventLoop) {
    TextBox box("txtInches");
    box.OnChange = [] { throw EngineError(6, "Overflow"); };
    EXPECT_EQ(ErrorNumber([&] { box.SetText("1e40"); }), 6);
    // Typed by the user, the failure ends the handler only.
    EXPECT_NO_THROW(QTest::keyClicks(&box, "9"));
    EXPECT_EQ(box.Text(), "1e409");
}

// The handler is installed before the list is filled, so a click during filling would show up in
// the record. Item data is 10 plus the index: Steel 10, Copper 11, Aluminum 12.
class ComboBoxEvents : public ::testing::Test {
protected:
    void SetUp() override {
        combo.OnClick = [this] { clicks.push_back(combo.ListIndex()); };
        for (const char* name : {"Steel", "Copper", "Aluminum"}) {
            const int i = combo.AddItem(name);
            combo.SetItemData(i, 10 + i);
        }
    }
    ComboBox combo{"cboBaseMetals"};
    std::vector<int> clicks;
};

TEST_F(ComboBoxEvents, FillingRunsNothingAndSelectsNothing) {
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.List(2), "Aluminum");
    // Reading one past the last item gives an empty string, whereas selecting that index is an
    // error.
    EXPECT_EQ(combo.List(3), "");
    EXPECT_EQ(combo.ItemData(1), 11);
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_TRUE(clicks.empty());
}

// With three items the accepted indexes run from -1, which clears the selection, to 2. A refused
// index leaves both the selection and the handler count as they were.
TEST_F(ComboBoxEvents, SettingTheSelectionRunsClickWhenItChanges) {
    combo.SetListIndex(1);
    combo.SetListIndex(1);
    EXPECT_EQ(combo.Text(), "Copper");
    combo.SetListIndex(-1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(clicks, (std::vector<int>{1, -1}));

    EXPECT_EQ(ErrorNumber([&] { combo.SetListIndex(3); }), 380);
    EXPECT_EQ(ErrorNumber([&] { combo.SetListIndex(-2); }), 380);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ComboBoxEvents, RefillThatRestoresThePositionRunsClickOnce) {
    combo.SetListIndex(2);
    clicks.clear();
    const int old = combo.ListIndex();
    while (combo.ListCount() > 0) combo.RemoveItem(0);
    for (const char* name : {"Steel", "Copper", "Aluminum"}) combo.AddItem(name);
    // Emptying the list dropped the selection to -1 without a click, so going back to 2 is a
    // change and runs the handler once.
    combo.SetListIndex(old);
    EXPECT_EQ(clicks, (std::vector<int>{2}));
}

// The selection follows its item: Aluminum moves from index 2 to 1 when Steel goes, and to -1 when
// it is removed itself. No click announces this, so an index kept from before a removal is stale.
TEST_F(ComboBoxEvents, RemovingItemsKeepsOrClearsTheSelection) {
    combo.SetListIndex(2);
    clicks.clear();
    combo.RemoveItem(0);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), "Aluminum");
    combo.RemoveItem(1);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ErrorNumber([&] { combo.RemoveItem(5); }), 5);
}

TEST_F(ComboBoxEvents, UserChoiceRunsClickOnce) {
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(clicks, (std::vector<int>{0}));
    // Unlike a set from code, a user's choice counts even when the index stays the same.
    emit combo.activated(0);  // the user picking the item already shown
    EXPECT_EQ(clicks, (std::vector<int>{0, 0}));
}

TEST(ComboBoxStyles, EditableKeepsTypedTextAcrossFilling) {
    ComboBox combo("cboTyped", nullptr, ComboStyle::DropDownCombo);
    combo.SetText("typed");
    combo.AddItem("first");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "typed");

    ComboBox list("cboList");
    // The default style accepts no free text and answers with 383.
    EXPECT_EQ(ErrorNumber([&] { list.SetText("x"); }), 383);
}

TEST(OptionButtonEvents, ClickRunsWhenTheButtonBecomesSelected) {
    QWidget group;
    auto* wet = new OptionButton("optWetBulbTemperature", &group);
    auto* dew = new OptionButton("optDewPoint", &group);
    wet->SetCaption("Wet Bulb Temp");
    dew->SetCaption("Dew Point");
    dew->move(0, 40);
    int wetClicks = 0;
    int dewClicks = 0;
    wet->OnClick = [&] { ++wetClicks; };
    dew->OnClick = [&] { ++dewClicks; };
    group.show();

    wet->SetValue(true);
    wet->SetValue(true);
    EXPECT_EQ(wetClicks, 1);
    // Selecting one button clears its sibling under the same parent, and the cleared one gets no
    // click.
    dew->SetValue(true);
    EXPECT_FALSE(wet->Value());
    EXPECT_EQ(dewClicks, 1);
    EXPECT_EQ(wetClicks, 1);

    // Clearing leaves the group without a selection and runs nothing.
    dew->SetValue(false);
    EXPECT_FALSE(dew->Value());
    EXPECT_FALSE(wet->Value());
    EXPECT_EQ(dewClicks, 1);

    // Nothing is selected here, so the first click selects the button and takes the count from 1
    // to 2. The second finds it selected and runs nothing.
    QTest::mouseClick(wet, Qt::LeftButton);
    QTest::mouseClick(wet, Qt::LeftButton);
    EXPECT_TRUE(wet->Value());
    EXPECT_EQ(wetClicks, 2);
}

// The handler records 1 for checked, 2 for grayed, 1 for the click on the grayed box and 0 for the
// last click. The repeated set adds nothing, and 3 is outside the range.
TEST(CheckBoxEvents, ClickRunsWhenTheValueChanges) {
    QWidget window;
    auto* box = new CheckBox("Check1", &window);
    box->SetCaption("Show At Startup");
    std::vector<int> seen;
    box->OnClick = [&] { seen.push_back(box->Value()); };
    window.show();

    box->SetValue(vbChecked);
    box->SetValue(vbChecked);
    box->SetValue(vbGrayed);
    // The user checks a grayed box, then clears it.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_EQ(ErrorNumber([&] { box->SetValue(3); }), 380);
}

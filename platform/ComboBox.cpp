/*
 * Wraps Qt's combo box so that changes by code and choices by the user reach OnClick on separate
 * paths. The user's choice arrives through the activated signal and runs guarded by
 * RunUserHandler; SetListIndex blocks the signals and calls OnClick itself, so a failure there
 * reaches the calling code. The methods that fill the list or set the text block signals too, and
 * undo selections that Qt makes on its own.
 */
#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

#include "model/EngineError.h"
#include "platform/PlatformError.h"
#include "platform/TextBox.h"

namespace lagwell::platform {

ComboBox::ComboBox(const std::string& name, QWidget* parent, ComboStyle style) : Control(name, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setEditable(style == ComboStyle::DropDownCombo);
    // Without this, Enter in the edit field would add the typed text to the list.
    if (isEditable()) setInsertPolicy(QComboBox::NoInsert);
    // Qt's activated is the user's choice only; code goes through SetListIndex.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!mFromCode) RunUserHandler(OnClick);
    });
}

int ComboBox::AddItem(const std::string& text) { return AddItem(text, count()); }

int ComboBox::AddItem(const std::string& text, int index) {
    if (index < 0 || index > count()) RaiseInvalidCall();
    // Both are taken before the insertion, since Qt may change the selection and overwrite the
    // typed text with the item's.
    const int before = currentIndex();
    const QString typed = isEditable() ? currentText() : QString();
    const QSignalBlocker blocker(this);
    insertItem(index, ToQt(text), QVariant(static_cast<int>(0)));
    // Qt selects the first item inserted into an empty list; filling selects nothing here.
    if (before == -1 && currentIndex() != -1) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(typed);
    }
    return index;
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) RaiseInvalidCall();
    // Must be read before the removal, after which Qt may have moved the selection to a neighbour.
    const bool wasSelected = index == currentIndex();
    const QString typed = isEditable() ? currentText() : QString();
    const QSignalBlocker blocker(this);
    removeItem(index);
    if (wasSelected) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(typed);
    }
}

void ComboBox::Clear() {
    const QSignalBlocker blocker(this);
    clear();
}

std::string ComboBox::List(int index) const {
    if (index < 0 || index >= count()) return {};
    return FromQt(itemText(index));
}

void ComboBox::CheckIndex(int index) const {
    if (index < 0 || index >= count()) Raise(errBadIndex);
}

int32_t ComboBox::ItemData(int index) const {
    CheckIndex(index);
    return itemData(index).toInt();
}

void ComboBox::SetItemData(int index, int32_t value) {
    CheckIndex(index);
    setItemData(index, QVariant(static_cast<int>(value)));
}

void ComboBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) Raise(errInvalidPropertyValue);
    if (index == currentIndex()) return;
    {
        FromCode guard(mFromCode);
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
    // Runs after the guard and the blocker have ended, so the handler sees the new position and
    // may change this box again.
    if (OnClick) OnClick();
}

std::string ComboBox::Text() const { return FromQt(currentText()); }

void ComboBox::SetText(const std::string& text) {
    if (!isEditable()) Raise(errTextReadOnly);
    const QSignalBlocker blocker(this);
    setEditText(ToQt(text));
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (IsUserLeave(event)) RunUserHandler(OnLeave);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // An ignored event passes on to the parent, which can then scroll the page.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ComboBox::showPopup() {
    QAbstractItemView* list = view();
    const int scrollBar = list->verticalScrollBar() ? list->verticalScrollBar()->sizeHint().width() : 0;
    // An entry 150 wide with a scroll bar of 16 and a frame of 1 needs 150 + 16 + 2 = 168; a wider
    // box keeps its own width.
    list->setMinimumWidth(std::max(width(), list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth()));
    QComboBox::showPopup();
}

}  // namespace lagwell::platform

#pragma once
// Combo box whose items carry a 32-bit value. Filling the list (AddItem,
// RemoveItem, Clear) runs no handler and never selects anything by itself.
// Setting ListIndex from code runs OnClick when the position changes (also to
// -1); setting it to the position it already has runs nothing. A user's choice
// runs OnClick once, also when the user picks the item already shown.

#include <QComboBox>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Control.h"

namespace lagwell::platform {

enum class ComboStyle {
    DropDownList,   // pick only
    DropDownCombo,  // the user may also type a text
};

class ComboBox : public Control<QComboBox> {
    Q_OBJECT
public:
    explicit ComboBox(const std::string& name, QWidget* parent = nullptr, ComboStyle style = ComboStyle::DropDownList);

    // Appends the item (or inserts it before index) and returns its index.
    int AddItem(const std::string& text);
    int AddItem(const std::string& text, int index);
    // Removing the selected item leaves nothing selected.
    void RemoveItem(int index);
    void Clear();

    int ListCount() const { return count(); }
    // The item's text; empty text for a position outside the list.
    std::string List(int index) const;
    int32_t ItemData(int index) const;
    void SetItemData(int index, int32_t value);

    int ListIndex() const { return currentIndex(); }
    // -1 clears the selection; a position outside the list throws 380 and
    // changes nothing.
    void SetListIndex(int index);

    // The selected item's text (empty when none); the typed text when editable.
    std::string Text() const;
    // Only for the editable style; the pick-only style throws 383.
    void SetText(const std::string& text);

    std::function<void()> OnClick;
    std::function<void()> OnLeave;

    // The open list is as wide as its longest entry, so a narrow box still
    // shows whole names.
    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // The wheel turns a list only once the user is in it, so scrolling a page
    // never changes a choice by the way.
    void wheelEvent(QWheelEvent* event) override;

private:
    void CheckIndex(int index) const;

    bool mFromCode = false;
};

}  // namespace lagwell::platform

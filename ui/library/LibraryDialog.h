#pragma once
// What the library's add/edit dialogs share: the caller sets the entry,
// calls LoadData when the dialog is to show it, shows the dialog modally and
// reads Cancel. Apply writes into the entry, or refuses with a message and
// stays open; Cancel, Escape and the close box write nothing.

#include <QDialog>

#include <string>

#include "platform/Controls.h"

namespace lagwell {

class LibraryDialog : public QDialog {
public:
    LibraryDialog(const char* name, const char* caption, QWidget* parent);

    // Set until Apply succeeds, so a dialog closed any other way is a cancel.
    bool Cancel = true;

    void cmdApply_Click();
    void cmdCancel_Click();

    platform::Button* cmdApply = nullptr;
    platform::Button* cmdCancel = nullptr;

protected:
    // Writes the controls into the entry: an empty text, or the message of a
    // refusal that left the entry untouched.
    virtual std::string ApplyToEntry() = 0;
    // Places the two buttons at the bottom right of a dialog of this size
    // (twips) and fixes its size.
    void PlaceButtons(int32_t width, int32_t height);

    void reject() override;
};

}  // namespace lagwell

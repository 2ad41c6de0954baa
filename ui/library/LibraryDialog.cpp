/*
 * Gives the add/edit dialogs their two buttons and one way to end. A click on Apply runs the
 * derived class's ApplyToEntry, and its text decides whether the dialog closes; every cancelling
 * path ends in cmdCancel_Click.
 */
#include "ui/library/LibraryDialog.h"

#include <exception>

#include "platform/Services.h"
#include "platform/Twips.h"
#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;

namespace {
constexpr int32_t kButtonWide = 1215;
constexpr int32_t kButtonHigh = 375;
constexpr int32_t kMargin = 120;
}  // namespace

LibraryDialog::LibraryDialog(const char* name, const char* caption, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(caption));
    setModal(true);
    cmdApply = new platform::Button("cmdApply", this);
    cmdApply->SetCaption("Apply");
    cmdApply->OnClick = [this] { cmdApply_Click(); };
    cmdCancel = new platform::Button("cmdCancel", this);
    cmdCancel->SetCaption("Cancel");
    cmdCancel->OnClick = [this] { cmdCancel_Click(); };
}

// The buttons are laid from the right edge inwards. A width of 6000 puts Cancel at 4665 and Apply
// at 3330, which leaves one margin of 120 between them.
void LibraryDialog::PlaceButtons(int32_t width, int32_t height) {
    const int32_t top = height - kMargin - kButtonHigh;
    Place(*cmdCancel, width - kMargin - kButtonWide, top, kButtonWide, kButtonHigh);
    Place(*cmdApply, width - 2 * (kMargin + kButtonWide), top, kButtonWide, kButtonHigh);
    setFixedSize(platform::TwipsToPixels(width), platform::TwipsToPixels(height));
}

void LibraryDialog::cmdApply_Click() {
    try {
        const std::string refusal = ApplyToEntry();
        if (!refusal.empty()) {
            platform::MsgBox(refusal);
            return;
        }
        // Cleared before the dialog closes, because the caller reads it afterwards.
        Cancel = false;
        done(QDialog::Accepted);
    } catch (const std::exception&) {
        // A failing Apply ends without a message and leaves the dialog open.
    }
}

void LibraryDialog::cmdCancel_Click() {
    Cancel = true;
    // The base is named explicitly: a plain reject() would reach the override below, which calls
    // back here without end.
    QDialog::reject();
}

void LibraryDialog::reject() { cmdCancel_Click(); }

}  // namespace lagwell

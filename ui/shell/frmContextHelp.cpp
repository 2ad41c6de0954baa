/*
 * Builds a modal window with a locked text box and an OK button that closes it. The constructor
 * leaves the text empty, so the caller fills txtDefinition before showing the window.
 */
#include "ui/shell/frmContextHelp.h"

#include "ui/shell/Placement.h"

namespace lagwell {

frmContextHelp::frmContextHelp(QWidget* parent) : QDialog(parent) {
    using shell::Place;
    setObjectName("frmContextHelp");
    setWindowTitle("Context Help");
    setModal(true);

    txtDefinition = new platform::MultiLineTextBox("txtDefinition", this);
    txtDefinition->SetLocked(true);
    OKButton = new platform::Button("OKButton", this);
    OKButton->SetCaption("OK");
    OKButton->setDefault(true);

    Place(txtDefinition, 120, 120, 5640, 3000);
    Place(OKButton, 4440, 3240, 1320, 375);
    setFixedSize(platform::TwipsToPixels(5880), platform::TwipsToPixels(3780));

    OKButton->OnClick = [this] { OKButton_Click(); };
}

void frmContextHelp::OKButton_Click() { accept(); }

}  // namespace lagwell

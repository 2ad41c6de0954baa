#pragma once
// The disclaimer, shown at start-up while the user wants it and from
// Help > Disclaimer. Its check box writes the "ShowDisclaimer" setting at once.

#include <QDialog>

#include "platform/Controls.h"
#include "platform/TextBox.h"

namespace lagwell {

class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(QWidget* parent = nullptr);

    platform::MultiLineTextBox* Text1;
    platform::CheckBox* Check1;
    platform::Button* cmdOK;

    // The fixed text of the window.
    static const char* const kDisclaimerText;

private:
    void Form_Load();
    void Check1_Click();
    void cmdOK_Click();
};

}  // namespace lagwell

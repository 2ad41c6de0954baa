#pragma once
// The context-help window that the report wizard's help buttons fill and show.

#include <QDialog>

#include "platform/Controls.h"
#include "platform/TextBox.h"

namespace lagwell {

class frmContextHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmContextHelp(QWidget* parent = nullptr);

    platform::MultiLineTextBox* txtDefinition;
    platform::Button* OKButton;

private:
    void OKButton_Click();
};

}  // namespace lagwell

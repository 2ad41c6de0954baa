/*
 * Shows how far a report run has come, in a small window that does not block the others. Start
 * sets up the bar for one stretch of work, Step moves it by one and Close hides the window. Start
 * and Step process pending events, so other handlers may run inside these calls.
 */
#include "report/wizard/frmProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/Control.h"
#include "platform/Twips.h"

namespace lagwell {

frmProgress::frmProgress(QWidget* parent) : QDialog(parent) {
    setObjectName("frmProgress");
    setWindowTitle("Report Progress");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel("Creating Report:", this);
    Label1->setObjectName("Label1");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    // Comes after the widgets are in the layout, because the height is taken from their size hint.
    resize(platform::TwipsToPixels(4800), sizeHint().height());
}

void frmProgress::Start(const std::string& label, int32_t maximum) {
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(0);
    Label1->setText(platform::ToQt(label));
    if (!isVisible()) show();
    QCoreApplication::processEvents();
}

void frmProgress::Step() {
    // Extra steps leave the bar full: with a maximum of 10, an eleventh step keeps it at 10.
    ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum()));
    QCoreApplication::processEvents();
}

// Hiding keeps the window and its widgets, so a later Start can show it again.
void frmProgress::Close() { hide(); }

}  // namespace lagwell

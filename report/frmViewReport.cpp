/*
 * Shows one report file in a rich text control under a small menu, and prints it or saves it under
 * another name. Menu actions reach the click handlers through RunUserHandler. msReportFile ties
 * the steps together: LoadReport sets it, Save proposes it as the file name and, after a
 * successful save, replaces it and passes it to the callback. Printing works on the text in the
 * control, cut into pieces by ReportPieces, so it does not read the file again.
 */
#include "report/frmViewReport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include <exception>
#include <filesystem>

#include <algorithm>

#include "platform/Control.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "report/ReportFile.h"
#include "report/ReportText.h"

namespace lagwell {

namespace {

// The control keeps this margin to the window's inner edges.
constexpr int32_t kMarginTwips = 60;

}  // namespace

frmViewReport::frmViewReport(std::string programFolder, std::function<void(const std::string&)> setReportPath,
                             QWidget* parent)
    : QDialog(parent), msProgramFolder(std::move(programFolder)), mSetReportPath(std::move(setReportPath)) {
    setObjectName("frmViewReport");
    setWindowTitle("View Report");
    setSizeGripEnabled(true);

    // The menu bar and the text control are children of the dialog, which deletes them; the member
    // pointers do not own them.
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    mnuFile = MenuBar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuFileprint = mnuFile->addAction("&Print Report");
    mnuFileprint->setObjectName("mnuFileprint");
    mnuFileSave = mnuFile->addAction("&Save Report");
    mnuFileSave->setObjectName("mnuFileSave");
    mnuFileSpace = mnuFile->addSeparator();
    mnuFileSpace->setObjectName("mnuFileSpace");
    mnuFileClose = mnuFile->addAction("&Close");
    mnuFileClose->setObjectName("mnuFileClose");
    // The handler is captured by value because the connection outlives this constructor.
    auto handle = [this](QAction* action, void (frmViewReport::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { platform::RunUserHandler([this, handler] { (this->*handler)(); }); });
    };
    handle(mnuFileprint, &frmViewReport::mnuFileprint_Click);
    handle(mnuFileSave, &frmViewReport::mnuFileSave_Click);
    handle(mnuFileClose, &frmViewReport::mnuFileClose_Click);

    RichTextBox1 = new platform::RichTextBox("RichTextBox1", this);
    const int margin = platform::TwipsToPixels(kMarginTwips);
    // Adds back what Form_Resize takes off, so the control itself starts at 10155 by 5895 twips.
    resize(platform::TwipsToPixels(10155) + 2 * margin,
           platform::TwipsToPixels(5895) + 2 * margin + MenuBar->sizeHint().height());
    // Qt delays the resize event of a hidden window until it is shown, so the first layout is done
    // here; both child widgets must exist by now.
    Form_Resize();
}

void frmViewReport::LoadReport(const std::string& sPath) {
    std::error_code error;
    // The error_code form reports a bad path as false instead of throwing.
    if (sPath.empty() || !std::filesystem::is_regular_file(sPath, error)) return;
    // Set before loading, so the path stays known even when the load fails.
    msReportFile = sPath;
    try {
        RichTextBox1->LoadFile(sPath);
    } catch (const std::exception&) {}  // a file that will not load leaves the window empty
}

void frmViewReport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

// The control fills the window below the menu, within its margin; a
// minimised window leaves it as it is.
void frmViewReport::Form_Resize() {
    if (isMinimized()) return;
    const int margin = platform::TwipsToPixels(kMarginTwips);
    const int top = MenuBar->sizeHint().height() + margin;
    MenuBar->setGeometry(0, 0, width(), MenuBar->sizeHint().height());
    // A window smaller than the menu and margins would give a negative size; 0 is the least.
    RichTextBox1->setGeometry(margin, top, std::max(0, width() - 2 * margin), std::max(0, height() - top - margin));
}

// One print job, one sheet per piece; Cancel in the print dialog prints and
// says nothing.
void frmViewReport::mnuFileprint_Click() {
    // Start and length of each piece; empty pieces are left out, so they use no sheet.
    std::vector<std::pair<int32_t, int32_t>> sheets;
    for (const ReportPiece& piece : ReportPieces(RichTextBox1->Text()))
        if (piece.Length > 0) sheets.emplace_back(piece.Start, piece.Length);
    if (sheets.empty()) return;
    try {
        if (!RichTextBox1->PrintSheets(sheets)) return;
        // After printing, the last printed piece is left selected.
        RichTextBox1->SetSelStart(sheets.back().first);
        RichTextBox1->SetSelLength(sheets.back().second);
    } catch (const std::exception& e) {
        platform::MsgBox(FailureMessage(std::string(kPrintFailure) + "  ", e));
    }
}

void frmViewReport::mnuFileSave_Click() {
    CommonDialog1.InitDir = msProgramFolder;
    CommonDialog1.DefaultExt = ".rtf";
    CommonDialog1.Filter = "Rich Text File (*.rtf) | *.rtf";
    CommonDialog1.DialogTitle = "Save As";
    CommonDialog1.FileName = msReportFile;
    if (!CommonDialog1.ShowSave()) return;
    // The window and the report path keep naming the file the report is in
    // when it could not be saved elsewhere.
    const std::string path = CommonDialog1.FileName;
    // An empty result means the file was saved; otherwise it is the reason shown below the failure
    // text.
    if (const std::string failure = SaveReportFile(RichTextBox1->Content(), path); !failure.empty()) {
        platform::MsgBox(std::string(kSaveFailure) + "\n" + failure);
        return;
    }
    msReportFile = path;
    // The callback is optional, and calling an empty std::function would throw.
    if (mSetReportPath) mSetReportPath(msReportFile);
}

void frmViewReport::mnuFileClose_Click() { close(); }

}  // namespace lagwell

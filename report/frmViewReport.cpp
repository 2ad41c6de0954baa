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

namespace lagwell {

namespace {

// The control keeps this margin to the window's inner edges.
constexpr int32_t kMarginTwips = 60;

bool IsSeparatorAt(const std::string& text, size_t at) {
    if (at > 0 && text[at - 1] != '\n') return false;
    if (text.compare(at, kSeparatorLength, std::string(kSeparatorLength, '-')) != 0) return false;
    const size_t end = at + kSeparatorLength;
    return end == text.size() || text.compare(end, 2, "\r\n") == 0;
}

}  // namespace

std::vector<ReportPiece> ReportPieces(const std::string& text) {
    std::vector<ReportPiece> pieces;
    const std::string hyphens(kSeparatorLength, '-');
    size_t start = 0;
    for (size_t at = text.find(hyphens, start); at != std::string::npos; at = text.find(hyphens, at + 1)) {
        if (!IsSeparatorAt(text, at)) continue;
        pieces.push_back({static_cast<int32_t>(start), static_cast<int32_t>(at - start)});
        start = std::min(text.size(), at + kSeparatorLength + 2);
        at = start - 1;
        if (start >= text.size()) break;
    }
    return pieces;
}

frmViewReport::frmViewReport(std::string programFolder, std::function<void(const std::string&)> setReportPath,
                             QWidget* parent)
    : QDialog(parent), msProgramFolder(std::move(programFolder)), mSetReportPath(std::move(setReportPath)) {
    setObjectName("frmViewReport");
    setWindowTitle("View Report");
    setSizeGripEnabled(true);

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
    auto handle = [this](QAction* action, void (frmViewReport::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { platform::RunUserHandler([this, handler] { (this->*handler)(); }); });
    };
    handle(mnuFileprint, &frmViewReport::mnuFileprint_Click);
    handle(mnuFileSave, &frmViewReport::mnuFileSave_Click);
    handle(mnuFileClose, &frmViewReport::mnuFileClose_Click);

    RichTextBox1 = new platform::RichTextBox("RichTextBox1", this);
    const int margin = platform::TwipsToPixels(kMarginTwips);
    resize(platform::TwipsToPixels(10155) + 2 * margin,
           platform::TwipsToPixels(5895) + 2 * margin + MenuBar->sizeHint().height());
    Form_Resize();
}

void frmViewReport::LoadReport(const std::string& sPath) {
    std::error_code error;
    if (sPath.empty() || !std::filesystem::is_regular_file(sPath, error)) return;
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
    RichTextBox1->setGeometry(margin, top, std::max(0, width() - 2 * margin), std::max(0, height() - top - margin));
}

void frmViewReport::mnuFileprint_Click() {
    try {
        for (const ReportPiece& piece : ReportPieces(RichTextBox1->Text())) {
            // An empty piece would print the whole text.
            if (piece.Length == 0) continue;
            RichTextBox1->SetSelStart(piece.Start);
            RichTextBox1->SetSelLength(piece.Length);
            RichTextBox1->SelPrint();
        }
    } catch (const std::exception&) {
        platform::MsgBox(kPrintFailure);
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
    if (const std::string failure = SaveReportFile(RichTextBox1->Content(), path); !failure.empty()) {
        platform::MsgBox(std::string(kSaveFailure) + "\n" + failure);
        return;
    }
    msReportFile = path;
    if (mSetReportPath) mSetReportPath(msReportFile);
}

void frmViewReport::mnuFileClose_Click() { close(); }

}  // namespace lagwell

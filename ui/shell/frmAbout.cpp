/*
 * Builds the modal about window with its logo, title, version and address lines. The constructor
 * makes and wires the controls, then calls Form_Load to fill the captions that depend on the
 * version macros. OK closes the dialog, the web address label hands its caption to OpenAddress,
 * and the system information button only shows a message.
 */
#include "ui/shell/frmAbout.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

#include "platform/Services.h"
#include "ui/shell/Placement.h"

#ifndef LAGWELL_VERSION_MAJOR
// The version macros are defaults: a value defined by the build is kept, and each of the three can
// be set without the others.
#define LAGWELL_VERSION_MAJOR 4
#endif
#ifndef LAGWELL_VERSION_MINOR
#define LAGWELL_VERSION_MINOR 0
#endif
#ifndef LAGWELL_BUILD_NUMBER
#define LAGWELL_BUILD_NUMBER 1
#endif

namespace lagwell {

namespace {

constexpr const char* kProductName = "Lagwell";
constexpr const char* kWebAddress = "https://www.lagwell.example";

// The maker's mark: the initial in white on the energy category's red.
QPixmap Logo() {
    // A QPixmap needs a running QGuiApplication, so the picture has to be made at run time and not
    // as a global constant.
    QPixmap logo(48, 48);
    logo.fill(QColor(128, 0, 0));
    QPainter painter(&logo);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("L"));
    return logo;
}

}  // namespace

std::string frmAbout::VersionLine() {
    // The word size the program was built for, not a fixed text.
    constexpr size_t kWordBits = sizeof(void*) * 8;
    // Pointers of 8 bytes give 64 here, and pointers of 4 bytes give 32.
    return "Version " + std::to_string(LAGWELL_VERSION_MAJOR) + "." + std::to_string(LAGWELL_VERSION_MINOR) + " (" +
           std::to_string(kWordBits) + "-bit) Build " + std::to_string(LAGWELL_BUILD_NUMBER);
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    using shell::Place;
    setObjectName("frmAbout");
    setWindowTitle("About...");
    setModal(true);

    Picture1 = new platform::PictureBox("Picture1", this);
    Picture1->SetPicture(Logo());
    lblTitle = new platform::Label("lblTitle", this);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new platform::Label("lblVersion", this);
    lblDisclaimer = new platform::Label("lblDisclaimer", this);
    Label1 = new platform::Label("Label1", this);
    Label1->SetCaption("Lagwell Software");
    Label2 = new platform::Label("Label2", this);
    Label2->SetCaption("100 Insulation Way");
    Label3 = new platform::Label("Label3", this);
    Label3->SetCaption("Columbus, OH 43215");
    Label4 = new platform::Label("Label4", this);
    Label4->SetCaption(kWebAddress);
    Label4->SetForeColor(QColor(0, 0, 255));
    Label4->setCursor(Qt::PointingHandCursor);
    cmdOK = new platform::Button("cmdOK", this);
    cmdOK->SetCaption("OK");
    cmdOK->setDefault(true);
    cmdSysInfo = new platform::Button("cmdSysInfo", this);
    cmdSysInfo->SetCaption("&System Info...");

    // At 96 dots per inch 720 twips are 48 pixels, the size of the logo.
    Place(Picture1, 240, 240, 720, 720);
    Place(lblTitle, 1200, 240, 4200, 480);
    Place(lblVersion, 1200, 780, 4200, 285);
    Place(Label1, 1200, 1260, 4200, 285);
    Place(Label2, 1200, 1545, 4200, 285);
    Place(Label3, 1200, 1830, 4200, 285);
    Place(Label4, 1200, 2115, 4200, 285);
    Place(lblDisclaimer, 240, 2640, 3600, 800);
    Place(cmdOK, 4080, 2640, 1320, 375);
    Place(cmdSysInfo, 4080, 3090, 1320, 375);
    setFixedSize(platform::TwipsToPixels(5640), platform::TwipsToPixels(3720));

    // The constructor sets this default, so a replacement has to be assigned after construction.
    // fromUserInput also completes an address that lacks its scheme.
    OpenAddress = [](const std::string& address) {
        QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
    };
    cmdOK->OnClick = [this] { cmdOK_Click(); };
    cmdSysInfo->OnClick = [this] { cmdSysInfo_Click(); };
    Label4->OnClick = [this] { Label4_Click(); };
    Form_Load();
}

void frmAbout::Form_Load() {
    lblVersion->SetCaption(VersionLine());
    // The title carries only the major number, such as "Lagwell 4"; the full version stands in
    // lblVersion.
    lblTitle->SetCaption(std::string(kProductName) + " " + std::to_string(LAGWELL_VERSION_MAJOR));
    // The program's version information carries no legal notice.
    lblDisclaimer->SetCaption("");
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

// There is no system information tool to start on this platform.
void frmAbout::StartSysInfo() { platform::MsgBox("System Information Is Unavailable At This Time"); }

void frmAbout::Label4_Click() {
    // Calling an empty std::function would throw, so without a handler the click does nothing. The
    // caption is read at the click, so the address opened is the one shown.
    if (OpenAddress) OpenAddress(Label4->Caption());
}

}  // namespace lagwell

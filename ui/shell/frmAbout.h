#pragma once
// The about window: program title and version, the maker's address and web
// address, and the system information button.

#include <QDialog>

#include <functional>
#include <string>

#include "platform/Controls.h"

namespace lagwell {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // "Version 4.0 (64-bit) Build 1" in a 64-bit build.
    static std::string VersionLine();

    platform::PictureBox* Picture1;
    platform::Label* lblTitle;
    platform::Label* lblVersion;
    platform::Label* lblDisclaimer;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Button* cmdOK;
    platform::Button* cmdSysInfo;

    // Opens the web address; the desktop's default browser unless a test
    // puts its own here.
    std::function<void(const std::string& address)> OpenAddress;

    void StartSysInfo();

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Label4_Click();
};

}  // namespace lagwell

#pragma once
// Page 30: the user's own information, which the report's cover and header
// lines print and only the default job keeps.

#include <QWidget>

#include "platform/Controls.h"
#include "platform/TextBox.h"

namespace lagwell {

class UserInformationPage : public platform::Frame {
public:
    explicit UserInformationPage(QWidget* parent);

    void ApplyLayout();

    platform::Frame* fraUserInformation = nullptr;
    platform::Label* lblUserName = nullptr;
    platform::TextBox* txtUserName = nullptr;
    platform::Label* lblCompanyName = nullptr;
    platform::TextBox* txtCompanyName = nullptr;
    platform::Label* lblAddress = nullptr;
    platform::TextBox* txtAddress = nullptr;
    platform::Label* lblCityStateZip = nullptr;
    platform::TextBox* txtCityStateZip = nullptr;
    platform::Label* lblPhoneNumber = nullptr;
    platform::TextBox* txtPhoneNumber = nullptr;
    platform::Button* cmdSave = nullptr;
};

}  // namespace lagwell

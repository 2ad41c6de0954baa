/*
 * Lays out the user's details as five labelled text boxes above a Save button, all in one frame.
 * The constructor places everything at the design size and then calls ApplyLayout, which fits the
 * frame to the page. The controls are public members, through which their texts are reached.
 */
#include "ui/library/UserInformationPage.h"

#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;

namespace {
constexpr int32_t kLabelLeft = 300;
constexpr int32_t kLabelWidth = 1700;
constexpr int32_t kFieldLeft = 2100;
constexpr int32_t kFieldWidth = 4500;
constexpr int32_t kFieldHeight = 315;
constexpr int32_t kFirstRowTop = 540;
constexpr int32_t kRowStep = 480;
}  // namespace

UserInformationPage::UserInformationPage(QWidget* parent) : Frame("fraData(30)", parent) {
    hide();
    Place(*this, 0, 0, kPageWidth, kPageHeight);

    fraUserInformation = new platform::Frame("fraUserInformation", this);
    fraUserInformation->SetCaption("User Information");
    Place(*fraUserInformation, kFrameInset, kFrameInset, kPageWidth - 180, kPageHeight - 180);

    int row = 0;
    // Label and box are references to the member pointers, so each call fills in two members. Each
    // call also advances the shared row, which makes the order of the calls the order on the page:
    // tops 540, 1020, 1500 and so on.
    auto field = [&](platform::Label*& label, platform::TextBox*& box, const char* name, const char* caption) {
        const int32_t top = kFirstRowTop + row++ * kRowStep;
        label = new platform::Label(std::string("lbl") + name, fraUserInformation);
        label->SetCaption(caption);
        Place(*label, kLabelLeft, top, kLabelWidth, kFieldHeight);
        box = new platform::TextBox(std::string("txt") + name, fraUserInformation);
        Place(*box, kFieldLeft, top, kFieldWidth, kFieldHeight);
        label->setBuddy(box);
    };
    field(lblUserName, txtUserName, "UserName", "User Name:");
    field(lblCompanyName, txtCompanyName, "CompanyName", "Company Name:");
    field(lblAddress, txtAddress, "Address", "Address:");
    field(lblCityStateZip, txtCityStateZip, "CityStateZip", "City, State Zip:");
    field(lblPhoneNumber, txtPhoneNumber, "PhoneNumber", "Phone Number:");

    cmdSave = new platform::Button("cmdSave", fraUserInformation);
    cmdSave->SetCaption("Save");
    // The counter stands at 5 after the fields, so the button's top is 540 + 5 * 480 + 120 = 3060;
    // a field added above moves it down by itself.
    Place(*cmdSave, kFieldLeft, kFirstRowTop + row * kRowStep + 120, kButtonWidth, 375);

    ApplyLayout();
}

void UserInformationPage::ApplyLayout() {
    const double W = WidthTwips(*this);
    const double H = HeightTwips(*this);
    // Only the frame follows the page; the fields keep their design size. A refused width also
    // skips the height.
    if (!SetWidth(*fraUserInformation, W - 180) || !SetHeight(*fraUserInformation, H - 180)) return;
}

}  // namespace lagwell

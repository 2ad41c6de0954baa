/*
 * Shows the fixed disclaimer text in a locked box, with a check box that decides whether the
 * window appears at start-up. Form_Load sets the check box from the stored setting at the end of
 * the constructor, and Check1_Click stores each change at once. OK therefore only closes the
 * window, and closing it another way loses no choice.
 */
#include "ui/shell/frmDisclaimer.h"

#include "platform/Services.h"
#include "ui/shell/Placement.h"
#include "ui/shell/Settings.h"

namespace lagwell {

// The adjacent literals join into one string with nothing put between them, so a line that
// continues a sentence needs the space at the end of the one before. Line breaks appear only where
// "\r\n" is written, and two in a row make a blank line.
const char* const frmDisclaimer::kDisclaimerText =
    "DISCLAIMER OF WARRANTY\r\n"
    "\r\n"
    "This software is provided \"as is\", without warranty of any kind.\r\n"
    "\r\n"
    "To the maximum extent permitted by applicable law, Lagwell Software disclaims all warranties, "
    "either express or implied, including but not limited to implied warranties of merchantability, "
    "fitness for a particular purpose and non-infringement. The entire liability of Lagwell Software "
    "is limited to the price paid for the product. In no event shall Lagwell Software or its suppliers "
    "be liable for any damages whatsoever (including, without limitation, damages for loss of business "
    "profits, business interruption, loss of business information or any other loss) arising out of "
    "the use of or inability to use this product. Some states and jurisdictions do not allow the "
    "exclusion or limitation of liability, so the above limitation may not apply to you.\r\n"
    "\r\n"
    "U.S. GOVERNMENT RESTRICTED RIGHTS: The software and its documentation are provided with "
    "restricted rights. Use, duplication or disclosure by the Government is subject to restrictions as "
    "set forth in the applicable regulations. If this licence was acquired in the United States, it is "
    "governed by the laws of the State of Ohio.\r\n"
    "\r\n"
    "Using Lagwell for economic thickness assessments does not ensure compliance with any energy code, "
    "and its heat transfer results do not guarantee any savings. Lagwell is intended for industrial "
    "process and environmental managers and for the insulation industry, to calculate and select "
    "insulation thicknesses for reduced heat transfer, personnel protection and condensation control.\r\n"
    "\r\n"
    "Each insulation and jacket manufacturer has its own recommendations for installation; follow "
    "them.\r\n"
    "\r\n"
    "The values reported rest on the inputs given and on laboratory-based heat flux equations. Actual "
    "values will vary with the conditions of service.";

frmDisclaimer::frmDisclaimer(QWidget* parent) : QDialog(parent) {
    using shell::Place;
    setObjectName("frmDisclaimer");
    setWindowTitle("Disclaimer");
    setModal(true);

    Text1 = new platform::MultiLineTextBox("Text1", this);
    Text1->SetText(kDisclaimerText);
    Text1->SetLocked(true);
    Check1 = new platform::CheckBox("Check1", this);
    Check1->SetCaption("Show At Startup");
    cmdOK = new platform::Button("cmdOK", this);
    cmdOK->SetCaption("OK");
    cmdOK->setDefault(true);

    Place(Text1, 120, 120, 7200, 5400);
    Place(Check1, 120, 5700, 2400, 375);
    Place(cmdOK, 6000, 5670, 1320, 435);
    setFixedSize(platform::TwipsToPixels(7440), platform::TwipsToPixels(6300));

    Check1->OnClick = [this] { Check1_Click(); };
    cmdOK->OnClick = [this] { cmdOK_Click(); };
    // Comes last because it needs Check1 to exist.
    Form_Load();
}

void frmDisclaimer::Form_Load() {
    // Only the exact text "TRUE" ticks the box; a setting that is absent or holds anything else
    // shows as unticked.
    const bool show =
        platform::GetSetting(settings::kApp, settings::kSection, settings::kShowDisclaimer) == settings::kTrue;
    Check1->SetValue(show ? platform::vbChecked : platform::vbUnchecked);
}

void frmDisclaimer::Check1_Click() {
    // The states reduce to two texts: vbChecked is stored as "TRUE" and any other state as
    // "FALSE". These are the texts the start-up check compares with, so both places must use the
    // same constants.
    platform::SaveSetting(settings::kApp, settings::kSection, settings::kShowDisclaimer,
                          Check1->Value() == platform::vbChecked ? settings::kTrue : settings::kFalse);
}

void frmDisclaimer::cmdOK_Click() { accept(); }

}  // namespace lagwell

/*
 * Builds the fuel dialog, with general fields on the left and eight pollutant rows on the right,
 * and moves a FuelForm in and out of its controls. LoadData turns mTempFuel into a form for
 * SetForm; ApplyToEntry collects the form again and leaves checking and writing to ApplyFuel.
 * mTempFuel must be set before either runs. The lock flag and the count of further pollutants have
 * no editable control, so members carry them from SetForm to Form.
 */
#include "ui/library/frmAddEditFuel.h"

#include <algorithm>
#include <exception>

#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;

namespace {
constexpr int32_t kWidth = 12000;
constexpr int32_t kHeight = 5160;
// The frames start at 120 and end at 4500, which leaves 660 of the dialog's height below them for
// the buttons.
constexpr int32_t kFrameHeight = 4380;
constexpr int32_t kGeneralWidth = 5400;
constexpr int32_t kRowStep = 450;
}  // namespace

frmAddEditFuel::frmAddEditFuel(QWidget* parent) : LibraryDialog("frmAddEditFuel", "Add / Edit Fuel", parent) {
    fraGeneral = new platform::Frame("fraGeneral", this);
    fraGeneral->SetCaption("General Fuel Information");
    Place(*fraGeneral, 120, 120, kGeneralWidth, kFrameHeight);

    // Running top of the next row, advanced by the field lambda and by hand after the Active list,
    // so the calls must stay in display order.
    int32_t top = 390;
    auto field = [&](platform::TextBox*& box, const char* name, const char* caption, int32_t labelHeight = 315) {
        // Skipping three characters drops the "txt" prefix, so "txtCost" gives "lblCost"; a name
        // passed here needs a prefix of that length.
        auto* label = new platform::Label(std::string("lbl") + (name + 3), fraGeneral);
        label->SetCaption(caption);
        Place(*label, 180, top + 30, 2640, labelHeight);
        box = new platform::TextBox(name, fraGeneral);
        Place(*box, 2880, top, kGeneralWidth - 3060, 345);
        label->setBuddy(box);
        // A label of 315 gives the usual step of 450; the unit cost factor's label of 660 gives
        // 795, which keeps the next row clear of it.
        top += std::max(kRowStep, labelHeight + 135);
        return label;
    };
    field(txtName, "txtName", "Name:");
    auto* activeLabel = new platform::Label("lblActive", fraGeneral);
    activeLabel->SetCaption("Active:");
    Place(*activeLabel, 180, top + 30, 2640, 315);
    cboActive = new platform::ComboBox("cboActive", fraGeneral);
    // The list positions must match kActiveTrue (0) and kActiveFalse (1), since Form and SetForm
    // pass the bare index.
    cboActive->AddItem("True");
    cboActive->AddItem("False");
    Place(*cboActive, 2880, top, kGeneralWidth - 3060, 345);
    activeLabel->setBuddy(cboActive);
    top += kRowStep;
    field(txtCost, "txtCost", "Cost:");
    field(txtCostUnits, "txtCostUnits", "Units (ie: $/gallon):");
    field(txtBTU, "txtBTU", "BTU:");
    field(txtBTUUnits, "txtBTUUnits", "Units (ie: BTU/ft³):");
    field(txtUnitCostFactor, "txtUnitCostFactor", "Unit Cost Factor (ie: Unit Cost Factor * Cost / Heat Content)", 660);
    lblEfficiency = field(txtEfficiency, "txtEfficiency", "Efficiency (%):");
    // Efficiency stays hidden until ApplyToEntry finds its text at fault. As the last row, it
    // leaves no gap between the visible ones.
    lblEfficiency->SetVisible(false);
    txtEfficiency->SetVisible(false);

    fraPollutants = new platform::Frame("fraPollutants", this);
    fraPollutants->SetCaption("Pollutants");
    // The left frame ends at 5520, so this one starts at 5640 and is 12000 - 5640 - 120 = 6240
    // wide.
    const int32_t pollutantsLeft = 120 + kGeneralWidth + 120;
    const int32_t pollutantsWidth = kWidth - pollutantsLeft - 120;
    Place(*fraPollutants, pollutantsLeft, 120, pollutantsWidth, kFrameHeight);
    lblPollutantNote = new platform::Label("lblPollutantNote", fraPollutants);
    lblPollutantNote->SetCaption(
        "The first three pollutants (CO2, NOx, and CE) are required but you may add data for up to five additional "
        "pollutants.");
    Place(*lblPollutantNote, 180, 330, pollutantsWidth - 360, 660);

    // Two groups of four rows, each headed "Name" and "Lbs / 10^6 Btu".
    const int32_t groupWidth = (pollutantsWidth - 360) / 2;
    // Each group is (6240 - 360) / 2 = 2940 wide, so the groups start at 180 and 3120.
    for (int group = 0; group < 2; ++group) {
        const int32_t left = 180 + group * groupWidth;
        auto* nameHeading =
            new platform::Label("lblPollutantNameHeading(" + std::to_string(group) + ")", fraPollutants);
        nameHeading->SetCaption("Name");
        Place(*nameHeading, left, 1080, 1100, 315);
        auto* amountHeading =
            new platform::Label("lblPollutantAmountHeading(" + std::to_string(group) + ")", fraPollutants);
        amountHeading->SetCaption("Lbs / 10^6 Btu");
        amountHeading->setWordWrap(false);
        Place(*amountHeading, left + 1160, 1080, groupWidth - 1220, 315);
        for (int r = 0; r < 4; ++r) {
            // Box numbers run from 1 to 8, down the first group and then the second: group 1, r 2
            // is box 7. The form's arrays count from 0, so Form and SetForm subtract 1.
            const int i = group * 4 + r + 1;
            const int32_t rowTop = 1440 + r * kRowStep;
            Place(*txtPollutantName.Load(i, fraPollutants), left, rowTop, 1100, 345);
            Place(*txtPollutantAmount.Load(i, fraPollutants), left + 1160, rowTop, groupWidth - 1280, 345);
        }
    }
    lblMorePollutants = new platform::Label("lblMorePollutants", fraPollutants);
    Place(*lblMorePollutants, 180, 1440 + 4 * kRowStep + 120, pollutantsWidth - 360, 660);
    lblMorePollutants->SetVisible(false);

    PlaceButtons(kWidth, kHeight);
    // A default form puts CO2, NOx and CE with amounts of "0" into the first rows, so a new fuel
    // starts with them. It has to follow the loop that loads the pollutant boxes, as SetForm
    // writes to all eight.
    SetForm(FuelForm{});
    cboActive->SetListIndex(-1);
    // These names are fixed for every fuel, while their amounts stay editable unless the form is
    // locked.
    for (int i = 1; i <= 3; ++i) txtPollutantName[i]->SetLocked(true);
}

void frmAddEditFuel::LoadData() {
    try {
        // LoadFuel finishes before SetForm changes a control, so a fuel that cannot be read leaves
        // the dialog as it was.
        SetForm(LoadFuel(*mTempFuel));
    } catch (const std::exception&) {
        // What was shown before the failure stays.
    }
}

FuelForm frmAddEditFuel::Form() const {
    FuelForm form;
    form.Name = txtName->Text();
    form.Active = cboActive->ListIndex();
    form.Cost = txtCost->Text();
    form.CostUnits = txtCostUnits->Text();
    form.BTU = txtBTU->Text();
    form.BTUUnits = txtBTUUnits->Text();
    form.UnitCostFactor = txtUnitCostFactor->Text();
    form.Efficiency = txtEfficiency->Text();
    for (int i = 1; i <= FuelForm::kRows; ++i) {
        form.PollutantName[static_cast<size_t>(i - 1)] = txtPollutantName[i]->Text();
        form.PollutantAmount[static_cast<size_t>(i - 1)] = txtPollutantAmount[i]->Text();
    }
    // Handed back from the last SetForm, so ApplyFuel sees the same lock and the same count of
    // unshown pollutants that were loaded.
    form.Locked = mbLocked;
    form.MorePollutants = mlMorePollutants;
    return form;
}

void frmAddEditFuel::SetForm(const FuelForm& form) {
    txtName->SetText(form.Name);
    cboActive->SetListIndex(form.Active);
    for (int i = 1; i <= FuelForm::kRows; ++i) {
        txtPollutantName[i]->SetText(form.PollutantName[static_cast<size_t>(i - 1)]);
        txtPollutantAmount[i]->SetText(form.PollutantAmount[static_cast<size_t>(i - 1)]);
    }
    mbLocked = form.Locked;
    // A locked fuel has its name, BTU units, unit cost factor and first three pollutant rows
    // disabled; cost, cost units, BTU and the Active list are not touched by the lock. The texts
    // are still written below, so disabled boxes show their values.
    if (mbLocked) {
        for (int i = 1; i <= 3; ++i) {
            txtPollutantName[i]->SetEnabled(false);
            txtPollutantAmount[i]->SetEnabled(false);
        }
        txtName->SetEnabled(false);
        txtBTUUnits->SetEnabled(false);
        txtUnitCostFactor->SetEnabled(false);
    }
    mlMorePollutants = form.MorePollutants;
    // The count picks the wording: 1 gives the singular, 2 gives "2 more pollutants". Zero also
    // builds the plural text, but the label is then hidden.
    lblMorePollutants->SetCaption(form.MorePollutants == 1 ? "This fuel has 1 more pollutant, which is kept as it is."
                                                           : "This fuel has " + std::to_string(form.MorePollutants) +
                                                                 " more pollutants, which are kept as they are.");
    lblMorePollutants->SetVisible(form.MorePollutants > 0);
    txtCost->SetText(form.Cost);
    txtCostUnits->SetText(form.CostUnits);
    txtBTU->SetText(form.BTU);
    txtBTUUnits->SetText(form.BTUUnits);
    txtUnitCostFactor->SetText(form.UnitCostFactor);
    txtEfficiency->SetText(form.Efficiency);
}

std::string frmAddEditFuel::ApplyToEntry() {
    // The efficiency box is hidden; one that refuses is shown so it can be
    // mended.
    if (!EfficiencyFault(txtEfficiency->Text()).empty()) {
        // This check only uncovers the row; the text of the refusal comes from ApplyFuel below.
        // Once shown, the row stays visible while the dialog lives, even after the value is
        // corrected.
        lblEfficiency->SetVisible(true);
        txtEfficiency->SetVisible(true);
    }
    return ApplyFuel(Form(), *mTempFuel);
}

}  // namespace lagwell

/*
 * Builds the insulation material dialog and moves its contents between the controls, an
 * InsulationForm and the material in mTempInsulation. LoadData turns the material into a form and
 * shows it with SetForm; ApplyToEntry goes back, reading the controls with Form and returning the
 * string that ApplyInsulation gives. Conductivity is entered as paired points or as the constants
 * A, B and C, in two frames that share one place, so the option buttons show one and hide the
 * other. mTempInsulation must be set before LoadData or ApplyToEntry, as both dereference it.
 */
#include "ui/library/frmAddEditInsulation.h"

#include <exception>

#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;

namespace {
constexpr int32_t kWidth = 9000;
constexpr int32_t kHeight = 6720;
constexpr int32_t kLeftWidth = 4260;
// The right column starts at 120 + 4260 + 120 = 4500 and is 9000 - 4500 - 120 = 4380 wide, so
// widening the left column narrows the right one and the dialog keeps its width.
constexpr int32_t kRightLeft = 120 + kLeftWidth + 120;
constexpr int32_t kRightWidth = kWidth - kRightLeft - 120;
// Starting at 120, the right frames end at 6000, which leaves 720 of kHeight free below them.
constexpr int32_t kRightHeight = 5880;

platform::Label* NewLabel(QWidget* parent, const std::string& name, const char* caption, int32_t left, int32_t top,
                          int32_t width, int32_t height = 315) {
    auto* label = new platform::Label(name, parent);
    label->SetCaption(caption);
    Place(*label, left, top, width, height);
    return label;
}
}  // namespace

frmAddEditInsulation::frmAddEditInsulation(QWidget* parent)
    : LibraryDialog("frmAddEditInsulation", "Add / Edit Insulation Material", parent) {
    fraGeneral = new platform::Frame("fraGeneral", this);
    fraGeneral->SetCaption("General Information");
    Place(*fraGeneral, 120, 120, kLeftWidth, 2880);

    int32_t top = 390;
    // Each call fills the next row and moves top down by 480, so the order of the calls is the
    // order on screen: 390, 870, 1350, 1830 and 2310. The last control ends at 2655, inside the
    // frame's height of 2880.
    auto field = [&](QWidget* control, const char* labelName, const char* caption) {
        platform::Label* label = NewLabel(fraGeneral, labelName, caption, 180, top + 30, 1680);
        Place(*control, 1920, top, kLeftWidth - 2100, 345);
        label->setBuddy(control);
        top += 480;
    };
    txtName = new platform::TextBox("txtName", fraGeneral);
    field(txtName, "lblName", "Name:");
    txtMaxTemp = new platform::TextBox("txtMaxTemp", fraGeneral);
    field(txtMaxTemp, "lblMaxTemp", "Max. Temp (°F):");
    txtMinTemp = new platform::TextBox("txtMinTemp", fraGeneral);
    field(txtMinTemp, "lblMinTemp", "Min. Temp (°F):");
    cboGenericMaterial = new platform::ComboBox("cboGenericMaterial", fraGeneral);
    // The form carries the list index and not the text, so the order has meaning: 0 is Fiber Glass
    // and 4 is Other. Reordering the items would change which material an index stands for.
    for (const char* type : {"Fiber Glass", "Mineral Wool", "Calcium Silicate or Perlite", "Cellular Glass", "Other"})
        cboGenericMaterial->AddItem(type);
    field(cboGenericMaterial, "lblGenericMaterial", "Generic Material:");
    cboActive = new platform::ComboBox("cboActive", fraGeneral);
    // Form and SetForm pass the index, so True is 0 and False is 1, the reverse of the usual
    // numbers for a boolean.
    cboActive->AddItem("True");
    cboActive->AddItem("False");
    field(cboActive, "lblActive", "Active:");

    fraConductivityDataType = new platform::Frame("fraConductivityDataType", this);
    fraConductivityDataType->SetCaption("Conductivity Data Type");
    Place(*fraConductivityDataType, 120, 3120, kLeftWidth, 1200);
    optPolynomial = new platform::OptionButton("optPolynomial", fraConductivityDataType);
    optPolynomial->SetCaption("Polynomial Constants");
    Place(*optPolynomial, 240, 360, kLeftWidth - 480, 315);
    optPolynomial->OnClick = [this] { optPolynomial_Click(); };
    optPairedData = new platform::OptionButton("optPairedData", fraConductivityDataType);
    optPairedData->SetCaption("Paired Data");
    Place(*optPairedData, 240, 750, kLeftWidth - 480, 315);
    optPairedData->OnClick = [this] { optPairedData_Click(); };

    fraTemperaturePoints = new platform::Frame("fraTemperaturePoints", this);
    fraTemperaturePoints->SetCaption("Paired Data Points");
    Place(*fraTemperaturePoints, kRightLeft, 120, kRightWidth, kRightHeight);
    constexpr int32_t kTempLeft = 660;
    constexpr int32_t kBoxWidth = 1380;
    constexpr int32_t kConductivityLeft = kTempLeft + kBoxWidth + 120;
    NewLabel(fraTemperaturePoints, "lblTempHeading", "Temp (°F)", kTempLeft, 300, kBoxWidth, 480);
    NewLabel(fraTemperaturePoints, "lblConductivityHeading", "Conductivity (BTU*in/hr*sf*°F)", kConductivityLeft, 300,
             kRightWidth - kConductivityLeft - 120, 480);
    for (int i = 1; i <= InsulationForm::kRows; ++i) {
        // Row 1 starts at 840 and row 10 at 840 + 9 * 390 = 4350. That row ends at 4695, just
        // above the note at 4800, so further rows would need the notes moved down.
        const int32_t rowTop = 840 + (i - 1) * 390;
        NewLabel(fraTemperaturePoints, "lblRow(" + std::to_string(i) + ")", "", 180, rowTop + 30, 420)
            ->SetCaption(std::to_string(i) + ":");
        Place(*txtTemp.Load(i, fraTemperaturePoints), kTempLeft, rowTop, kBoxWidth, 345);
        Place(*txtConductivity.Load(i, fraTemperaturePoints), kConductivityLeft, rowTop, kBoxWidth, 345);
    }
    lblPairsNote = NewLabel(fraTemperaturePoints, "lblPairsNote",
                            "Please enter at least 3 pairs of mean temperature and conductivity.", 180, 4800,
                            kRightWidth - 360, 480);
    lblMorePoints = NewLabel(fraTemperaturePoints, "lblMorePoints", "", 180, 5310, kRightWidth - 360, 480);
    lblMorePoints->SetVisible(false);

    fraPolynomial = new platform::Frame("fraPolynomial", this);
    fraPolynomial->SetCaption("Polynomial Constants");
    // Same place and size as the paired data frame, so just one of the two may be visible at a
    // time.
    Place(*fraPolynomial, kRightLeft, 120, kRightWidth, kRightHeight);
    NewLabel(fraPolynomial, "lblPolynomialNote",
             "Please enter the constants that describe the conductivity based on the following equation:", 180, 360,
             kRightWidth - 360, 660);
    NewLabel(fraPolynomial, "lblEquation", "Conductivity=A + B*Temp + C*Temp^2", 180, 1140, kRightWidth - 360);
    int row = 0;
    // Takes the member pointer by reference and sets it to the new box. The row counter rises with
    // each call, which puts A, B and C at 1680, 2160 and 2640.
    auto constant = [&](platform::TextBox*& box, const char* letter) {
        const int32_t rowTop = 1680 + row++ * 480;
        platform::Label* label = NewLabel(fraPolynomial, std::string("lbl") + letter, "", 180, rowTop + 30, 420);
        label->SetCaption(std::string(letter) + ":");
        box = new platform::TextBox(std::string("txt") + letter, fraPolynomial);
        Place(*box, 660, rowTop, 2160, 345);
        label->setBuddy(box);
    };
    constant(txtA, "A");
    constant(txtB, "B");
    constant(txtC, "C");

    PlaceButtons(kWidth, kHeight);
    // Paired data is the starting choice. The polynomial frame was made later and so lies on top
    // of the points, which is why it is hidden here.
    optPairedData->SetValue(true);
    fraPolynomial->SetVisible(false);
    Form_Load();
}

void frmAddEditInsulation::Form_Load() { cboGenericMaterial->SetListIndex(0); }

void frmAddEditInsulation::optPairedData_Click() {
    fraTemperaturePoints->SetVisible(true);
    fraPolynomial->SetVisible(false);
}

void frmAddEditInsulation::optPolynomial_Click() {
    fraPolynomial->SetVisible(true);
    fraTemperaturePoints->SetVisible(false);
}

void frmAddEditInsulation::LoadData() {
    try {
        // The form is complete before SetForm touches a control, so a LoadInsulation that throws
        // leaves the dialog unchanged.
        SetForm(LoadInsulation(*mTempInsulation));
    } catch (const std::exception&) {
        // What was shown before the failure stays.
    }
}

InsulationForm frmAddEditInsulation::Form() const {
    InsulationForm form;
    form.Name = txtName->Text();
    form.MaxTemp = txtMaxTemp->Text();
    form.MinTemp = txtMinTemp->Text();
    form.GenericMaterial = cboGenericMaterial->ListIndex();
    form.Active = cboActive->ListIndex();
    // Whatever is not polynomial counts as paired data, so the form gets a definite choice even if
    // neither button is on.
    form.PairedData = !optPolynomial->Value();
    for (int i = 1; i <= InsulationForm::kRows; ++i) {
        // The control arrays count from 1 and the form's arrays from 0: box 1 fills element 0 and
        // box 10 fills element 9.
        form.Temp[static_cast<size_t>(i - 1)] = txtTemp[i]->Text();
        form.Conductivity[static_cast<size_t>(i - 1)] = txtConductivity[i]->Text();
    }
    // Points and constants are both read whichever frame is hidden, so ApplyInsulation also
    // receives what was typed in the hidden one.
    form.A = txtA->Text();
    form.B = txtB->Text();
    form.C = txtC->Text();
    // No control holds this count as a number. SetForm keeps it in mlMorePoints so that it comes
    // back here unchanged.
    form.MorePoints = mlMorePoints;
    return form;
}

void frmAddEditInsulation::SetForm(const InsulationForm& form) {
    txtName->SetText(form.Name);
    txtMaxTemp->SetText(form.MaxTemp);
    txtMinTemp->SetText(form.MinTemp);
    cboActive->SetListIndex(form.Active);
    cboGenericMaterial->SetListIndex(form.GenericMaterial);
    for (int i = 1; i <= InsulationForm::kRows; ++i) {
        txtTemp[i]->SetText(form.Temp[static_cast<size_t>(i - 1)]);
        txtConductivity[i]->SetText(form.Conductivity[static_cast<size_t>(i - 1)]);
    }
    mlMorePoints = form.MorePoints;
    lblMorePoints->SetCaption(form.MorePoints == 1 ? "This material has 1 more point, which is kept as it is."
                                                   : "This material has " + std::to_string(form.MorePoints) +
                                                         " more points, which are kept as they are.");
    // For a count of 0 the caption above is still composed, but the label stays hidden.
    lblMorePoints->SetVisible(form.MorePoints > 0);
    if (form.PairedData) {
        optPairedData->SetValue(true);
    } else {
        optPolynomial->SetValue(true);
    }
    txtA->SetText(form.A);
    txtB->SetText(form.B);
    txtC->SetText(form.C);
}

std::string frmAddEditInsulation::ApplyToEntry() { return ApplyInsulation(Form(), *mTempInsulation); }

}  // namespace lagwell

/*
 * Implements one dialog for both base metals and jacket materials, with TextsOf supplying the
 * wording of each. Data goes from the entry through LoadEmittance into a plain form and on to the
 * controls, and returns through Form and ApplyEmittance. mTempEntry must be set before LoadData or
 * ApplyToEntry, as both dereference it.
 */
#include "ui/library/frmAddEditEmittance.h"

#include <exception>

#include "ui/library/PageLayout.h"

namespace lagwell {

using namespace library;

namespace {

struct Texts {
    const char* Name;
    const char* Caption;
    const char* Frame;
};

// Declared without a general body, so a further kind of entry needs its own specialisation before
// the dialog can be built for it.
template <class T>
Texts TextsOf();
template <>
Texts TextsOf<CBaseMetal>() {
    return {"frmAddEditBaseMetal", "Add / Edit Base Metal", "Base Metal"};
}
template <>
Texts TextsOf<CJacketMaterial>() {
    return {"frmAddEditJacket", "Add / Edit Jacket Material", "Jacket Material"};
}

constexpr int32_t kWidth = 4800;
constexpr int32_t kHeight = 2760;

}  // namespace

template <class T>
frmAddEditEmittance<T>::frmAddEditEmittance(QWidget* parent)
    : LibraryDialog(TextsOf<T>().Name, TextsOf<T>().Caption, parent) {
    fraGeneral = new platform::Frame("fraGeneral", this);
    fraGeneral->SetCaption(TextsOf<T>().Frame);
    Place(*fraGeneral, 120, 120, kWidth - 240, 1920);

    int row = 0;
    // The label reads the current row and the field call after it advances the row, so each pair
    // must be made in that order. Row 1 puts the label at 885 and its control at 855.
    auto label = [&](const char* name, const char* caption) {
        auto* l = new platform::Label(name, fraGeneral);
        l->SetCaption(caption);
        Place(*l, 180, 420 + row * 465, 1200, 315);
        return l;
    };
    auto field = [&](QWidget* w, platform::Label* l) {
        Place(*w, 1440, 390 + row++ * 465, kWidth - 240 - 1620, 345);
        l->setBuddy(w);
    };
    lblName = label("lblName", "Name:");
    txtName = new platform::TextBox("txtName", fraGeneral);
    field(txtName, lblName);
    lblActive = label("lblActive", "Active:");
    cboActive = new platform::ComboBox("cboActive", fraGeneral);
    // The order of the items must match kActiveTrue (0) and kActiveFalse (1), because the form
    // carries the list position.
    cboActive->AddItem("True");
    cboActive->AddItem("False");
    field(cboActive, lblActive);
    lblEmittance = label("lblEmittance", "Emittance:");
    txtEmittance = new platform::TextBox("txtEmittance", fraGeneral);
    field(txtEmittance, lblEmittance);

    PlaceButtons(kWidth, kHeight);
}

template <class T>
void frmAddEditEmittance<T>::LoadData() {
    try {
        // The form is complete before any control is touched, so an entry that fails to load
        // leaves the dialog unchanged.
        SetForm(LoadEmittance(*mTempEntry));
    } catch (const std::exception&) {
        // What was shown before the failure stays.
    }
}

template <class T>
EmittanceForm frmAddEditEmittance<T>::Form() const {
    // Filled by position, so the order must follow the members of EmittanceForm.
    return {txtName->Text(), cboActive->ListIndex(), txtEmittance->Text()};
}

template <class T>
void frmAddEditEmittance<T>::SetForm(const EmittanceForm& form) {
    txtName->SetText(form.Name);
    cboActive->SetListIndex(form.Active);
    txtEmittance->SetText(form.Emittance);
}

template <class T>
std::string frmAddEditEmittance<T>::ApplyToEntry() {
    return ApplyEmittance(Form(), *mTempEntry);
}

// The member bodies are in a source file, so these instantiations are what other sources link
// against; a new kind needs a line here.
template class frmAddEditEmittance<CBaseMetal>;
template class frmAddEditEmittance<CJacketMaterial>;

}  // namespace lagwell

#pragma once
// The add/edit dialog of a base metal or a jacket material: name, active flag
// and surface emittance. The two kinds differ only in their captions.

#include <memory>

#include "model/CBaseMetal.h"
#include "model/CJacketMaterial.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "ui/library/LibraryDialog.h"
#include "ui/library/LibraryForms.h"

namespace lagwell {

template <class T>
class frmAddEditEmittance : public LibraryDialog {
public:
    explicit frmAddEditEmittance(QWidget* parent = nullptr);

    // The entry being edited: a new record, or the library object itself.
    std::shared_ptr<T> mTempEntry;

    void LoadData();

    library::EmittanceForm Form() const;
    void SetForm(const library::EmittanceForm& form);

    platform::Frame* fraGeneral = nullptr;
    platform::Label* lblName = nullptr;
    platform::TextBox* txtName = nullptr;
    platform::Label* lblActive = nullptr;
    platform::ComboBox* cboActive = nullptr;
    platform::Label* lblEmittance = nullptr;
    platform::TextBox* txtEmittance = nullptr;

protected:
    std::string ApplyToEntry() override;
};

using frmAddEditBaseMetal = frmAddEditEmittance<CBaseMetal>;
using frmAddEditJacket = frmAddEditEmittance<CJacketMaterial>;

}  // namespace lagwell

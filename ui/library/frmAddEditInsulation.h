#pragma once
// The add/edit dialog of an insulation material: name, use-temperature
// limits, active flag, generic type, and its conductivity as polynomial
// constants or as up to ten paired points (English units only).

#include <memory>

#include "model/CInsulation.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/TextBox.h"
#include "ui/library/LibraryDialog.h"
#include "ui/library/LibraryForms.h"

namespace lagwell {

class frmAddEditInsulation : public LibraryDialog {
public:
    explicit frmAddEditInsulation(QWidget* parent = nullptr);

    // The material being edited: a new record, or the library object itself.
    std::shared_ptr<CInsulation> mTempInsulation;

    void LoadData();
    void optPairedData_Click();
    void optPolynomial_Click();

    library::InsulationForm Form() const;
    void SetForm(const library::InsulationForm& form);

    platform::Frame* fraGeneral = nullptr;
    platform::TextBox* txtName = nullptr;
    platform::TextBox* txtMaxTemp = nullptr;
    platform::TextBox* txtMinTemp = nullptr;
    platform::ComboBox* cboGenericMaterial = nullptr;
    platform::ComboBox* cboActive = nullptr;

    platform::Frame* fraConductivityDataType = nullptr;
    platform::OptionButton* optPolynomial = nullptr;
    platform::OptionButton* optPairedData = nullptr;

    platform::Frame* fraTemperaturePoints = nullptr;
    platform::ControlArray<platform::TextBox> txtTemp{"txtTemp"};
    platform::ControlArray<platform::TextBox> txtConductivity{"txtConductivity"};
    platform::Label* lblPairsNote = nullptr;
    // Says how many points lie beyond the ten rows; hidden when none.
    platform::Label* lblMorePoints = nullptr;

    platform::Frame* fraPolynomial = nullptr;
    platform::TextBox* txtA = nullptr;
    platform::TextBox* txtB = nullptr;
    platform::TextBox* txtC = nullptr;

protected:
    std::string ApplyToEntry() override;

private:
    void Form_Load();
    int mlMorePoints = 0;
};

}  // namespace lagwell

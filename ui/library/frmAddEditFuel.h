#pragma once
// The add/edit dialog of a fuel: price and heating value with their units,
// the unit cost factor, and up to eight pollutant emission factors, all in
// English units.

#include <memory>

#include "model/CFuel.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/TextBox.h"
#include "ui/library/LibraryDialog.h"
#include "ui/library/LibraryForms.h"

namespace lagwell {

class frmAddEditFuel : public LibraryDialog {
public:
    explicit frmAddEditFuel(QWidget* parent = nullptr);

    // The fuel being edited: the new fuel, or the library object itself.
    std::shared_ptr<CFuel> mTempFuel;

    // Shows the fuel and locks what a "System" fuel may not change.
    void LoadData();

    library::FuelForm Form() const;
    void SetForm(const library::FuelForm& form);

    platform::Frame* fraGeneral = nullptr;
    platform::TextBox* txtName = nullptr;
    platform::ComboBox* cboActive = nullptr;
    platform::TextBox* txtCost = nullptr;
    platform::TextBox* txtCostUnits = nullptr;
    platform::TextBox* txtBTU = nullptr;
    platform::TextBox* txtBTUUnits = nullptr;
    platform::TextBox* txtUnitCostFactor = nullptr;
    platform::Label* lblEfficiency = nullptr;
    platform::TextBox* txtEfficiency = nullptr;

    platform::Frame* fraPollutants = nullptr;
    platform::Label* lblPollutantNote = nullptr;
    platform::ControlArray<platform::TextBox> txtPollutantName{"txtPollutantName"};
    platform::ControlArray<platform::TextBox> txtPollutantAmount{"txtPollutantAmount"};
    // Says how many pollutants lie beyond the eight rows; hidden when none.
    platform::Label* lblMorePollutants = nullptr;

protected:
    std::string ApplyToEntry() override;

private:
    bool mbLocked = false;
    int mlMorePollutants = 0;
};

}  // namespace lagwell

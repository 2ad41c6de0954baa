#pragma once
// Handlers of the report wizard and the user information page that copy
// each input into the report object. The report holds English units whatever
// the units shown, so a value entered in SI is converted back on the way in.

#include <functional>
#include <string>

#include "model/CNominalThickness.h"
#include "model/Collection.h"

namespace lagwell {

class CApplication;
class CReport;
class ReportWizard;

namespace wizard {
struct Field;
}

namespace platform {
class TextBox;
}

// The user information page's boxes, which the report's header lines print.
struct UserInformationBoxes {
    platform::TextBox* txtUserName = nullptr;
    platform::TextBox* txtCompanyName = nullptr;
    platform::TextBox* txtAddress = nullptr;
    platform::TextBox* txtCityStateZip = nullptr;
    platform::TextBox* txtPhoneNumber = nullptr;
};

// A thickness in inches as the cost page shows it in SI: the library's metric
// size of the nominal thickness, or the millimetres of any other.
std::string MetricNominalText(const Collection<CNominalThickness>& nominals, float inches);
// The inches of a thickness typed in millimetres: the nominal thickness whose
// metric size it is, or the plain conversion.
float NominalInches(const Collection<CNominalThickness>& nominals, float millimetres);

class ReportInputHandlers {
public:
    explicit ReportInputHandlers(ReportWizard& wizard) : mWizard(wizard) {}
    ReportInputHandlers(const ReportInputHandlers&) = delete;
    ReportInputHandlers& operator=(const ReportInputHandlers&) = delete;

    // Connects the handlers to the wizard's controls. `loading` is the main
    // window's flag that the library editor sets around its refills of the
    // lists; it must outlive the wizard.
    void Attach(std::function<CApplication&()> application, const bool& loading);
    void AttachUserInformation(const UserInformationBoxes& boxes);

    void cboReportFuels_Click();
    void cboReportInsulationMaterials_Click();
    void cboReportExistingInsulationMaterials_Click();
    void cboReportJacketMaterials_Click();
    void cboReportInstallationComplexity_Click();
    void txtDate_Validate();
    void optHot_Click();  // also optCold's
    void optNew_Click();
    void optRetrofit_Click();
    void optEngineeringReport_Click();
    void optTablesReport_Click();
    void cboReportRegionalProductivity_Click();
    void txtCost_Validate(int Index);

private:
    // The text and number boxes of the pages (report/wizard/WizardFields)
    // share these.
    void AttachFields();
    void TextBox_Validate(const wizard::Field& field);
    // A box left or changed: a text that is no single-precision number
    // empties the box, and so does a value its conversion cannot hold.
    void NumberBox_Read(const wizard::Field& field);
    // A box changed: a text that is no number empties the box; a value its
    // conversion cannot hold leaves the report's.
    void NumberBox_Change(const wizard::Field& field);
    void ShowExistingInsulation(bool shown);

    CApplication& Application() const { return mApplication(); }
    bool Loading() const { return mLoading && *mLoading; }

    ReportWizard& mWizard;
    std::function<CApplication&()> mApplication;
    const bool* mLoading = nullptr;
};

}  // namespace lagwell

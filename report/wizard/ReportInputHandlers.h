#pragma once
// Handlers of the report wizard that copy the fuel, material and complexity
// choices and the chiller and existing-insulation boxes into the report
// object. The report holds English units whatever the units shown, so a
// value entered in SI is converted back on the way in.

#include <functional>

namespace lagwell {

class CApplication;
class ReportWizard;

class ReportInputHandlers {
public:
    explicit ReportInputHandlers(ReportWizard& wizard) : mWizard(wizard) {}
    ReportInputHandlers(const ReportInputHandlers&) = delete;
    ReportInputHandlers& operator=(const ReportInputHandlers&) = delete;

    // Connects the handlers to the wizard's controls. `loading` is the main
    // window's flag that the library editor sets around its refills of the
    // lists; it must outlive the wizard.
    void Attach(std::function<CApplication&()> application, const bool& loading);

    void cboReportFuels_Click();
    void cboReportInsulationMaterials_Click();
    void cboReportExistingInsulationMaterials_Click();
    void cboReportJacketMaterials_Click();
    void cboReportInstallationComplexity_Click();
    void txtChillerWetBulbTemperature_Change();
    void txtChillerMakeUpWaterCost_Change();
    void txtReportExistingInsulationThickness_Change();

    // A price or heating value shown on the fuel page in SI, back in the
    // fuel's English units, for the fuel at list position `position`.
    static float FuelPriceToEnglish(float price, int position);
    static float FuelHeatingValueToEnglish(float heatingValue, int position);

private:
    CApplication& Application() const { return mApplication(); }
    bool Loading() const { return mLoading && *mLoading; }

    ReportWizard& mWizard;
    std::function<CApplication&()> mApplication;
    const bool* mLoading = nullptr;
};

}  // namespace lagwell

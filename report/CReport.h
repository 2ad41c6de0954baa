#pragma once
// The report object: the economic and environmental report's inputs, held in
// English units whatever the unit system shown.

#include <cstdint>
#include <memory>
#include <string>

#include "model/CBaseMetal.h"
#include "model/CCostData.h"
#include "model/CFuel.h"
#include "model/CInsulation.h"
#include "model/CJacketMaterial.h"
#include "model/CPipe.h"
#include "model/CSurfaceGeometry.h"
#include "model/Collection.h"
#include "platform/RichText.h"

namespace lagwell {

class CApplication;

class CReport {
public:
    CReport();

    std::string msUserName;
    std::string msCompanyName;
    std::string msAddress;
    std::string msCityStateZip;
    std::string msPhoneNumber;
    bool mbIsEnvironmentalReport = false;
    std::string msJobName;
    bool mbSaveReport;  // true at construction, as are mbIsHotSurface and mbIsNew
    std::string msPath;
    std::string msProjectName;
    std::string msProjectNumber;
    std::string msSystem;
    std::string msDate;
    std::string msLocation;
    std::string msEngineer;
    std::string msContact;
    std::string msPhone;
    bool mbIsHotSurface;
    bool mbIsNew;
    std::shared_ptr<CFuel> mFuel;
    float msngFuelPrice = 0.0f;
    float msngFuelHeatingValue = 0.0f;
    float msngFuelEfficiency = 0.0f;
    float msngChillerCondensorFactor = 0.0f;
    float msngChillerCoefficientOfPerformance = 0.0f;
    float msngChillerWetBulbTemperature = 0.0f;
    float msngChillerRelativeHumidity = 0.0f;
    float msngChillerMakeUpWaterCost = 0.0f;
    float msngChillerMakeUpWaterInflationRate = 0.0f;
    float msngAnnualInflation = 0.0f;
    float msngInterestRate = 0.0f;
    float msngTaxRate = 0.0f;
    float msngPlantDepreciationPeriod = 0.0f;
    float msngInsulationDepreciationPeriod = 0.0f;
    float msngInvestmentRate = 0.0f;
    float msngInsulationMaintenancePercent = 0.0f;
    float msngFuelMaintenancePercent = 0.0f;
    float msngOperatingHours = 0.0f;
    float msngAverageTemp = 0.0f;
    float msngAverageWindSpeed = 0.0f;
    float msngReferenceThickness = 0.0f;
    bool mbReportAllSurfaces = false;
    bool mbIsEngineeringReport = false;
    bool mbFEAMethod = false;
    float msngStartingTemp = 0.0f;
    float msngTempIncrement = 0.0f;
    std::shared_ptr<CInsulation> mInsulationMaterial;
    std::shared_ptr<CInsulation> mExistingInsulationMaterial;
    float msngExistingInsulationThickness = 0.0f;
    int32_t mlInstallationComplexity = 0;
    std::shared_ptr<CJacketMaterial> mJacketMaterial;
    std::shared_ptr<CBaseMetal> mBaseMetal;
    float msngPipeInsulationCost = 0.0f;
    float msngBoardInsulationCost = 0.0f;
    float msngLaborRate = 0.0f;
    float msngRegionalProductivityFactor = 0.0f;
    int32_t mlCurrectCostDataSurface = 0;
    const std::shared_ptr<CCostData> CostData = std::make_shared<CCostData>();
    // The application's own collections, bound by the configuration reader.
    std::shared_ptr<Collection<CPipe>> mcolPipes;
    std::shared_ptr<Collection<CSurfaceGeometry>> mcolSurfaceGeometries;
    bool mbIsSI = false;
    // Back reference to the owner, which outlives this object; not owning.
    CApplication* mParent = nullptr;

private:
    // The report's sections, in the order the report run writes them; each
    // fills its template into mReportBox and adds it to mFullReportBox.
    void WriteCoverSection();
    void WriteGeneralEconomicSection();
    void WriteEconomicSection();
    void WriteEconomicEngineerSection();
    void WriteEnvironmentalSection();
    void WriteEnvironmentalEngineerSection();
    void AppendDisclaimer();

    // The two rich-text contents of the current report run; not owning.
    platform::RichText* mReportBox = nullptr;
    platform::RichText* mFullReportBox = nullptr;
};

}  // namespace lagwell

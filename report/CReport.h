#pragma once
// The report object: the economic and environmental report's inputs, held in
// English units whatever the unit system shown.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/CBaseMetal.h"
#include "model/CCostData.h"
#include "model/CFuel.h"
#include "model/CHeatLossCalculator.h"
#include "model/CInsulation.h"
#include "model/CJacketMaterial.h"
#include "model/CPipe.h"
#include "model/CSurfaceGeometry.h"
#include "model/Collection.h"
#include "platform/RichText.h"
#include "report/EconomicFormulas.h"
#include "report/ReportRun.h"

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
    bool mbFEAMethod = false;  // installed costs from the estimate, not typed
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
    // The folder beside the program: the templates and the cost data file.
    std::string msProgramFolder;
    // A template of the program folder by file name, read once per report:
    // every result page of a report starts from the same one.
    const platform::RichText& Template(const std::string& name);

    // Estimates the installed costs when mbFEAMethod is set, runs the
    // analysis over Surfaces, has the section writers build the report in
    // FullReport (Target is their scratch content) and saves it at msPath.
    // On a failure it closes the progress window, sends Messages one message
    // that names the step and the error (or the estimate's own), writes no
    // file and returns false.
    bool CreateReport(platform::RichText& Target, platform::RichText& FullReport, const ReportSurfaces& Surfaces,
                      ReportProgress& Progress, const ReportMessages& Messages);
    // The unit fuel cost of the run, dollars per Btu, from the fuel's ID.
    void UnitFuelCost();
    // Replaces the cost grid with the estimate from the cost data file beside
    // the program. False when nothing was estimated (the grid is then as it
    // was, unless the file failed part-way through filling it); a missing
    // file or an insulation type without an estimate sends Messages why.
    bool GetFEA(const ReportMessages& Messages);
    // The economic analysis alone; throws EngineError on any failure.
    void PerformAnalysis(const ReportSurfaces& Surfaces, ReportProgress& Progress);

    // Results of the analyses so far. s is the report surface 1 to 29, k the
    // report temperature 1 to 6 (an engineering report has only k = 1), j
    // the thickness row 0 to 18, m the result field 1 to 8. An index outside
    // these raises the subscript error. A surface keeps the results of the
    // last analysis that covered it.
    float SurfacePipeSize(int32_t s) const;   // in; surfaces 1 to 26
    float ComplexityFactor(int32_t s) const;  // installation complexity factor
    // The number of report temperatures of the last analysis (1 or 6).
    int32_t TemperatureCount() const { return mlTemperatureCount; }
    float HeatFlow(int32_t k, int32_t j, int32_t s) const;       // Btu/hr per ft (pipes) or ft², signed
    float SurfaceTemp(int32_t k, int32_t j, int32_t s) const;    // °F
    float InstalledCost(int32_t k, int32_t j, int32_t s) const;  // $ per ft or ft², complexity included
    float AnnualCost(int32_t k, int32_t j, int32_t s) const;     // $/yr per ft or ft², rounded to cents
    float Payback(int32_t k, int32_t j, int32_t s) const;        // years
    float Savings(int32_t k, int32_t j, int32_t s) const;        // $/yr per ft or ft²
    // The same tables at the last temperature analysed, which is the only
    // one of an engineering report.
    float HeatFlow(int32_t j, int32_t s) const { return HeatFlow(mlTemperatureCount, j, s); }
    float SurfaceTemp(int32_t j, int32_t s) const { return SurfaceTemp(mlTemperatureCount, j, s); }
    float InstalledCost(int32_t j, int32_t s) const { return InstalledCost(mlTemperatureCount, j, s); }
    float AnnualCost(int32_t j, int32_t s) const { return AnnualCost(mlTemperatureCount, j, s); }
    float Payback(int32_t j, int32_t s) const { return Payback(mlTemperatureCount, j, s); }
    float Savings(int32_t j, int32_t s) const { return Savings(mlTemperatureCount, j, s); }
    // The economic row of temperature k: the row with the lowest annual cost.
    int32_t EconomicRow(int32_t k, int32_t s) const;
    // The result fields m of Result.
    enum ResultField : int32_t {
        rfEconomicThickness = 1,  // in
        rfHeatFlow = 2,           // sign turned for a cold surface warmer than the ambient air
        rfSurfaceTemp = 3,
        rfPayback = 4,
        rfAnnualCost = 5,
        rfSavings = 6,
        rfCostSaved = 7,          // the annual cost saved against the bare surface
        rfHeatFlowReduction = 8,  // against the bare surface
    };
    // The economic row's figures of temperature k.
    float Result(int32_t k, int32_t m, int32_t s) const;
    // The unit fuel cost of the last run, dollars per Btu.
    float UnitFuelCostValue() const { return msngUnitFuelCost; }

    static constexpr int32_t kSurfaces = ReportSurfaces::kCount;
    static constexpr int32_t kPipeSurfaces = 26;
    static constexpr int32_t kThicknessRows = 19;  // 0 bare, 1 to 18 the cost grid's slots
    static constexpr int32_t kMaxTemperatures = 6;
    static constexpr int32_t kResultFields = 8;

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

    // The result sections' common frame: one page from templateName per
    // reported surface, with its surface block and page number; fill adds
    // the section's own tags. A failure sends failure's message and stops
    // the section.
    void WriteSurfacePages(const char* templateName, bool si, const char* failure,
                           const std::function<void(platform::RichText&, int32_t)>& fill);

    // The two rich-text contents of the current report run; not owning.
    platform::RichText* mReportBox = nullptr;
    platform::RichText* mFullReportBox = nullptr;
    // The templates a report has read, by file name.
    std::map<std::string, platform::RichText> mTemplates;

    // For the writers: whether surface s is in the current run, and one step
    // of its progress window.
    bool IsReported(int32_t s) const { return mSurfaces.Reported(s); }
    void StepProgress() {
        if (mProgress) mProgress->Step();
    }
    // A writer that has sent its own failure message sets this; the run then
    // stops without a second message and saves nothing.
    bool mbSectionFailed = false;
    // Where the current report run sends its messages; not owning.
    const ReportMessages* mMessages = nullptr;
    // A writer's failure: its message, and the run stops.
    void Fail(const char* lead, const std::exception& e);
    int32_t mlSurfaceCount = 0;

    // GetFEA; a failure it sends no message for is rethrown when rethrow is
    // set.
    bool EstimateCosts(bool rethrow, const ReportMessages& Messages);

    void PrepareSIUnits() {}
    void SetRunParameters();
    void CalculateComplexityFactor(int32_t s);
    // The layers of one surface's rows, set up once for all its temperatures:
    // a solve writes only results and fitted constants into its layers, so
    // the next one starts from the same inputs.
    struct SurfaceRows {
        std::shared_ptr<CInsulation> Existing;  // a retrofit's existing layer
        std::shared_ptr<CInsulation> Added;
        // By row: the added layer's installed thickness and outer diameter.
        std::array<float, kThicknessRows> Thickness{};
        std::array<float, kThicknessRows> OD{};
    };
    void PrepareSurface(int32_t s, SurfaceRows& rows);
    void AnalyseTemperature(int32_t k, int32_t s, const SurfaceRows& rows, economics::PresentWorthFactors& factors);
    // Row 0 is the bare surface.
    float SolveRow(const SurfaceRows& rows, int32_t j);
    int32_t FindEconomicThickness(int32_t k, int32_t s) const;

    static size_t RowIndex(int32_t k, int32_t j, int32_t s);
    static size_t SurfaceIndex(int32_t s);
    float& ResultCell(int32_t k, int32_t m, int32_t s);

    ReportSurfaces mSurfaces;
    ReportProgress* mProgress = nullptr;
    std::unique_ptr<CHeatLossCalculator> mHeatLossCalculator;
    // The run parameters, copied from the inputs when an analysis starts.
    economics::Parameters mRun;
    float msngUnitFuelCost = 0.0f;
    int32_t mlTemperatureCount = 1;

    static constexpr size_t kRowCells = static_cast<size_t>(kMaxTemperatures) * kThicknessRows * kSurfaces;
    std::array<float, kSurfaces> msngSurfacePipeSize{};
    std::array<float, kSurfaces> msngComplexityFactor{};
    std::array<float, kRowCells> msngHeatFlow{};
    std::array<float, kRowCells> msngSurfaceTemp{};
    std::array<float, kRowCells> msngInstalledCost{};
    std::array<float, kRowCells> msngAnnualCost{};
    std::array<float, kRowCells> msngPayback{};
    std::array<float, kRowCells> msngSavings{};
    std::array<int32_t, static_cast<size_t>(kMaxTemperatures) * kSurfaces> mlEconomicRow{};
    std::array<float, static_cast<size_t>(kMaxTemperatures) * kResultFields * kSurfaces> msngResults{};
};

// Gives the application a new report object bound to the application's
// pipes and surface geometries, which are never replaced, so the report
// never meets an unset collection.
void AttachReport(CApplication& app);

}  // namespace lagwell

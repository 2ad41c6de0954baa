/*
 * Runs a report from inputs to saved file. CreateReport estimates the costs if asked, analyses the
 * surfaces, has the section writers fill the full report box and saves it. The analysis goes
 * surface by surface, then temperature by temperature, then thickness row by row, with one heat
 * loss calculator that keeps its state between solves, so the pipe, geometry and layers must be
 * set before each solve. The figures land in flat member arrays that the accessors read back
 * through checked indices. The run parameters and unit fuel cost must be in mRun before the
 * present worth factors are built from it.
 */
#include "report/CReport.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "report/ReportFile.h"
#include "report/ReportPages.h"

namespace lagwell {

namespace {

// An EngineError supplies its own text; any other exception gets the number of errInvalidCall put
// before its what().
std::string FailureText(const std::exception& e) {
    if (const auto* engine = dynamic_cast<const EngineError*>(&e)) return engine->Text();
    return std::to_string(errInvalidCall) + ": " + e.what();
}

// Surfaces 1 to 26 are pipes, then one number for each flat position. There is no range check
// here: whatever is above 28 counts as a flat bottom.
int32_t GeometryOfSurface(int32_t s) {
    if (s <= CReport::kPipeSurfaces) return sgHorizontalPipe;
    if (s == 27) return sgVerticalFlat;
    if (s == 28) return sgFlatTop;
    return sgFlatBottom;
}

}  // namespace

CReport::CReport() : mbSaveReport(true), mbIsHotSurface(true), mbIsNew(true) {}

// Turns the surface number 1 to 29 into an index 0 to 28. The check comes before the cast, since 0
// would otherwise wrap round to a huge index.
size_t CReport::SurfaceIndex(int32_t s) {
    if (s < 1 || s > kSurfaces) RaiseSubscript();
    return static_cast<size_t>(s - 1);
}

// Temperature varies slowest and surface fastest. For k = 2, j = 3, s = 5 the cell is (1 * 19 + 3)
// * 29 + 4 = 642; the last one, k = 6, j = 18, s = 29, is 3305 of 3306 cells.
size_t CReport::RowIndex(int32_t k, int32_t j, int32_t s) {
    if (k < 1 || k > kMaxTemperatures || j < 0 || j >= kThicknessRows) RaiseSubscript();
    return (static_cast<size_t>(k - 1) * kThicknessRows + static_cast<size_t>(j)) * kSurfaces + SurfaceIndex(s);
}

// Surfaces 27 to 29 pass the index check too, but the analysis stores a size for pipes only.
float CReport::SurfacePipeSize(int32_t s) const { return msngSurfacePipeSize[SurfaceIndex(s)]; }
float CReport::ComplexityFactor(int32_t s) const { return msngComplexityFactor[SurfaceIndex(s)]; }
float CReport::HeatFlow(int32_t k, int32_t j, int32_t s) const { return msngHeatFlow[RowIndex(k, j, s)]; }
float CReport::SurfaceTemp(int32_t k, int32_t j, int32_t s) const { return msngSurfaceTemp[RowIndex(k, j, s)]; }
float CReport::InstalledCost(int32_t k, int32_t j, int32_t s) const { return msngInstalledCost[RowIndex(k, j, s)]; }
float CReport::AnnualCost(int32_t k, int32_t j, int32_t s) const { return msngAnnualCost[RowIndex(k, j, s)]; }
float CReport::Payback(int32_t k, int32_t j, int32_t s) const { return msngPayback[RowIndex(k, j, s)]; }
float CReport::Savings(int32_t k, int32_t j, int32_t s) const { return msngSavings[RowIndex(k, j, s)]; }

// One cell per temperature and surface: k = 2, s = 5 is 29 + 4 = 33. A 0 means the bare row, which
// is also what a cell holds before its first analysis.
int32_t CReport::EconomicRow(int32_t k, int32_t s) const {
    if (k < 1 || k > kMaxTemperatures) RaiseSubscript();
    return mlEconomicRow[static_cast<size_t>(k - 1) * kSurfaces + SurfaceIndex(s)];
}

// Uses the same check and layout as ResultCell, so the two must change together. For k = 2, m = 3,
// s = 5 the cell is (8 + 2) * 29 + 4 = 294.
float CReport::Result(int32_t k, int32_t m, int32_t s) const {
    if (k < 1 || k > kMaxTemperatures || m < 1 || m > kResultFields) RaiseSubscript();
    return msngResults[(static_cast<size_t>(k - 1) * kResultFields + static_cast<size_t>(m - 1)) * kSurfaces +
                       SurfaceIndex(s)];
}

bool CReport::CreateReport(platform::RichText& Target, platform::RichText& FullReport, const ReportSurfaces& Surfaces,
                           ReportProgress& Progress, const ReportMessages& Messages) {
    // Moved on before each stage, so that the handler at the end can name the one that failed.
    const char* step = "preparing the report";
    mReportBox = &Target;
    mFullReportBox = &FullReport;
    mSurfaces = Surfaces;
    mProgress = &Progress;
    mMessages = &Messages;
    // Still set from an earlier failed run, this would stop the new one after its first section.
    mbSectionFailed = false;
    // Templates are read afresh by every report.
    mTemplates.clear();
    bool done = false;
    try {
        mFullReportBox->SetText("");
        if (mbIsSI) PrepareSIUnits();
        // However the report was started, an estimated-cost report prices
        // the systems from the estimate of the inputs as they are now.
        if (mbFEAMethod) {
            step = "estimating the installed costs";
            // With rethrow set, a damaged file throws into the handler below, which reports it. A
            // plain false comes only after the estimate has sent its own message.
            if (!EstimateCosts(true, Messages)) {
                // This return bypasses the clearing at the end, so it drops the caller's objects
                // itself.
                mProgress = nullptr;
                mMessages = nullptr;
                return false;  // the estimate has said why
            }
        }
        mlSurfaceCount = mSurfaces.Count();
        Progress.Start("Performing Analysis...", mlSurfaceCount);

        step = "performing the analysis";
        PerformAnalysis(mSurfaces, Progress);

        step = "writing the report";
        // Runs one section and tells whether the run may go on. A writer reports failure through
        // the flag, not through a return value, and the && chains below then skip the sections
        // after it.
        auto write = [this](void (CReport::*writer)()) {
            (this->*writer)();
            return !mbSectionFailed;
        };
        bool written = write(&CReport::WriteCoverSection) && write(&CReport::WriteGeneralEconomicSection);
        if (written) {
            Progress.Start("Creating Report ...", mlSurfaceCount);
            void (CReport::*section)() = nullptr;
            if (!mbIsEnvironmentalReport) {
                section =
                    mbIsEngineeringReport ? &CReport::WriteEconomicEngineerSection : &CReport::WriteEconomicSection;
            } else {
                section = mbIsEngineeringReport ? &CReport::WriteEnvironmentalEngineerSection
                                                : &CReport::WriteEnvironmentalSection;
            }
            written = write(section) && write(&CReport::AppendDisclaimer);
        }
        // Reached after a failed section as well, so the window closes whether or not there is
        // anything to save.
        Progress.Close();
        if (written) {
            step = "saving the report";
            // Works on the finished text, so it has to come after the last section and before the
            // save.
            BreakPagesAtSeparators(*mFullReportBox);
            // An empty result means the file was written; otherwise it is the message to show.
            const std::string failure = SaveReportFile(*mFullReportBox, msPath);
            if (failure.empty()) {
                done = true;
            } else {
                Messages(failure);
            }
        }
    } catch (const std::exception& e) {
        // The exception has skipped the Close above; the window goes before the message appears.
        Progress.Close();
        Messages(std::string("An error occured while ") + step + ".  " + FailureText(e));
    }
    // Both point at the caller's arguments, which may be gone once this returns.
    mProgress = nullptr;
    mMessages = nullptr;
    return done;
}

// Keeps the cost twice: as the figure UnitFuelCostValue gives out, and in mRun for the annual cost
// formulas.
void CReport::UnitFuelCost() {
    if (!mFuel) RaiseObjectNotSet("mFuel");
    msngUnitFuelCost = checked::Single(economics::UnitFuelCost(mFuel->ID, msngFuelPrice, msngFuelHeatingValue));
    mRun.U = msngUnitFuelCost;
}

// Turns percentages into fractions, so 8 becomes 0.08. It leaves mRun.U alone, which UnitFuelCost
// fills.
void CReport::SetRunParameters() {
    mRun.i = msngInterestRate / 100.0;
    mRun.e = msngAnnualInflation / 100.0;
    mRun.w = msngChillerMakeUpWaterInflationRate / 100.0;
    mRun.Mi = msngInsulationMaintenancePercent / 100.0;
    mRun.Mf = msngFuelMaintenancePercent / 100.0;
    mRun.t = msngTaxRate / 100.0;
    // A period below one year, 0 included, is run as 1.
    mRun.Np = std::max(1.0, static_cast<double>(msngPlantDepreciationPeriod));
    mRun.Ni = msngInsulationDepreciationPeriod;
    mRun.COP = msngChillerCoefficientOfPerformance;
    mRun.W = msngChillerMakeUpWaterCost;
    mRun.CF = msngChillerCondensorFactor;
    // The rate is taken per million: 5 becomes 0.000005.
    mRun.P = msngInvestmentRate / 1000000.0;
    mRun.H = msngOperatingHours;
    mRun.E = msngFuelEfficiency;
    mRun.Hot = mbIsHotSurface;
}

// The band follows the nominal size in inches in both unit systems, so a job
// costs the same in SI and English.
void CReport::CalculateComplexityFactor(int32_t s) {
    // A flat surface has no pipe to look up, so it passes size 0 along with the flat flag.
    const bool flat = s > kPipeSurfaces;
    const double size = flat ? 0.0 : mcolPipes->Item(s)->USNPS;
    msngComplexityFactor[SurfaceIndex(s)] =
        static_cast<float>(economics::ComplexityFactor(mlInstallationComplexity, flat, size));
}

// Reads the annual costs back from the table, so all rows of this temperature must be stored
// first. A row without a system is passed on as cost 0.
int32_t CReport::FindEconomicThickness(int32_t k, int32_t s) const {
    std::array<float, kThicknessRows> costs{};
    for (int32_t j = 0; j < kThicknessRows; ++j) costs[static_cast<size_t>(j)] = AnnualCost(k, j, s);
    return economics::EconomicRow(costs);
}

// The writable counterpart of Result, for AnalyseTemperature to fill.
float& CReport::ResultCell(int32_t k, int32_t m, int32_t s) {
    if (k < 1 || k > kMaxTemperatures || m < 1 || m > kResultFields) RaiseSubscript();
    return msngResults[(static_cast<size_t>(k - 1) * kResultFields + static_cast<size_t>(m - 1)) * kSurfaces +
                       SurfaceIndex(s)];
}

// The surface's geometry, and its layers: copies, since the solve writes
// fitted constants and results into its layers, which must never reach the
// library; and a retrofit with one material for both layers keeps both
// thicknesses.
void CReport::PrepareSurface(int32_t s, SurfaceRows& rows) {
    CHeatLossCalculator& calc = *mHeatLossCalculator;
    calc.InsulationLayers.Clear();
    for (const auto& geometry : *mcolSurfaceGeometries) {
        if (geometry->ID == GeometryOfSurface(s)) {
            // The geometry is shared with the collection, not copied, unlike the layers below.
            calc.SurfaceGeometry = geometry;
            break;
        }
    }
    if (!calc.SurfaceGeometry) RaiseObjectNotSet("SurfaceGeometry");

    auto layer = [](const std::shared_ptr<CInsulation>& material) {
        if (!material) RaiseObjectNotSet("InsulationMaterial");
        auto copy = std::make_shared<CInsulation>();
        material->Copy(*copy);
        return copy;
    };
    // The same rows object serves surface after surface. SolveRow takes a null here to mean there
    // is no existing layer.
    rows.Existing = nullptr;
    if (!mbIsNew) {
        rows.Existing = layer(mExistingInsulationMaterial);
        rows.Existing->Thickness = msngExistingInsulationThickness;
    }
    rows.Added = layer(mInsulationMaterial);
    const int32_t geometry = calc.SurfaceGeometry->ID;
    // Row 0 is bare and needs no entry. The lookups use calc.Pipe, so the surface's pipe must be
    // set before this method runs.
    for (int32_t j = 1; j < kThicknessRows; ++j) {
        const float thickness = CostData->GetCostData(s, j)->Thickness;
        const size_t at = static_cast<size_t>(j);
        rows.Thickness[at] = mParent->GetInsulationThickness(geometry, rows.Added->Name, thickness, calc.Pipe, nullptr);
        // A retrofit solves with the stack's own outer diameter: the table's
        // diameter of the new thickness on the bare pipe ignores the existing
        // layer.
        rows.OD[at] =
            mbIsNew ? mParent->GetInsulationOD(geometry, rows.Added->Name, thickness, calc.Pipe, nullptr) : -1.0f;
    }
}

// Solves row j of the surface and gives back the outer surface temperature.
float CReport::SolveRow(const SurfaceRows& rows, int32_t j) {
    CHeatLossCalculator& calc = *mHeatLossCalculator;
    calc.InsulationLayers.Clear();
    // The calculator is shared, so the previous row's diameter would otherwise carry over into the
    // bare row.
    calc.InsulationOD = -1.0f;
    // Row 0 leaves out the existing layer too, so a retrofit is also measured against the bare
    // surface. Layers are added from the inside out.
    if (j > 0) {
        if (rows.Existing) calc.InsulationLayers.Add(rows.Existing);
        // One layer object serves all the rows, so its thickness has to be written before each
        // solve.
        rows.Added->Thickness = rows.Thickness[static_cast<size_t>(j)];
        calc.InsulationOD = rows.OD[static_cast<size_t>(j)];
        calc.InsulationLayers.Add(rows.Added);
    }

    calc.Solve();
    // The outermost layer gives the surface temperature; without layers that is the metal itself.
    if (calc.InsulationLayers.Count() == 0) return calc.BaseMetal->OutsideTemp;
    return calc.InsulationLayers.Item(calc.InsulationLayers.Count())->OutsideTemp;
}

void CReport::AnalyseTemperature(int32_t k, int32_t s, const SurfaceRows& rows,
                                 economics::PresentWorthFactors& factors) {
    CHeatLossCalculator& calc = *mHeatLossCalculator;
    const float complexity = msngComplexityFactor[SurfaceIndex(s)];
    // Heat flow and cost of the baseline that payback and savings are measured against. It starts
    // as the bare surface and moves up with each row not thicker than the reference. With a
    // reference of 1 in and rows of 0.5, 1 and 1.5 in, the last is compared with the 1 in row.
    // This relies on thicknesses rising with j.
    double q1 = 0.0;
    double C1 = 0.0;
    for (int32_t j = 0; j < kThicknessRows; ++j) {
        const size_t at = RowIndex(k, j, s);
        const std::shared_ptr<CThicknessCost> cell = CostData->GetCostData(s, j);
        // A slot without thickness or cost offers no system, such as a pipe cost the estimate set
        // to 0. Its cells are zeroed so that no figures of an earlier analysis remain, and the
        // baseline stays put. The cell of row 0 is never read.
        if (j > 0 && (cell->Thickness <= 0.0f || cell->Cost <= 0.0f)) {
            msngHeatFlow[at] = 0.0f;
            msngSurfaceTemp[at] = 0.0f;
            msngInstalledCost[at] = 0.0f;
            msngAnnualCost[at] = 0.0f;
            msngPayback[at] = 0.0f;
            msngSavings[at] = 0.0f;
            continue;
        }
        const float surfaceTemp = SolveRow(rows, j);
        // Valid only after SolveRow, which leaves the flow of this row in the calculator.
        const double q = calc.UnitHeatFlow;
        const double C = j == 0 ? 0.0 : static_cast<double>(cell->Cost) * complexity;
        // The annual cost takes the size of the flow, whichever way it runs; the table, payback
        // and savings get it signed.
        const economics::AnnualCostTerms terms = economics::AnnualCost(mRun, std::fabs(q), C);

        msngHeatFlow[at] = calc.UnitHeatFlow;
        msngSurfaceTemp[at] = surfaceTemp;
        msngInstalledCost[at] = checked::Single(C);
        // Rounding happens before the economic row is chosen, so costs of 12.341 and 12.344
        // compare as equal.
        msngAnnualCost[at] = economics::RoundCents(std::fabs(terms.AC));
        msngPayback[at] = 0.0f;
        msngSavings[at] = 0.0f;

        if (j == 0) {
            q1 = q;
            C1 = 0.0;
        } else if (cell->Thickness > msngReferenceThickness) {
            msngPayback[at] = checked::Single(economics::Payback(mRun, q1, C1, C, q, &factors));
            msngSavings[at] = checked::Single(economics::Savings(mRun, q1, q, terms.L));
        } else {
            q1 = q;
            C1 = C;
        }
    }

    const int32_t e = FindEconomicThickness(k, s);
    mlEconomicRow[static_cast<size_t>(k - 1) * kSurfaces + SurfaceIndex(s)] = e;
    auto result = [&](int32_t m) -> float& { return ResultCell(k, m, s); };
    const size_t economic = RowIndex(k, e, s);
    const size_t bare = RowIndex(k, 0, s);
    float heatFlow = msngHeatFlow[economic];
    // Turns the sign only in the result field; the heat flow table keeps what the solver gave.
    // With air at 75 °F and a cold job's surface at 80 °F, -12 is reported as 12.
    if (!mRun.Hot && msngSurfaceTemp[economic] > msngAverageTemp) heatFlow = -heatFlow;
    // The bare row has no slot in the cost grid, so its thickness is given as 0.
    result(rfEconomicThickness) = e == 0 ? 0.0f : CostData->GetCostData(s, e)->Thickness;
    result(rfHeatFlow) = heatFlow;
    result(rfSurfaceTemp) = msngSurfaceTemp[economic];
    result(rfPayback) = msngPayback[economic];
    result(rfAnnualCost) = msngAnnualCost[economic];
    result(rfSavings) = msngSavings[economic];
    result(rfCostSaved) = checked::Single(static_cast<double>(msngAnnualCost[bare]) - msngAnnualCost[economic]);
    // Subtracts the signed flows and then drops the sign, so hot and cold work alike: 200 and 25
    // give 175, -40 and -10 give 30.
    result(rfHeatFlowReduction) =
        checked::Single(std::fabs(static_cast<double>(msngHeatFlow[bare]) - msngHeatFlow[economic]));
}

// Replaces the application's current report, inputs and results included. mParent is not set here,
// and PerformAnalysis refuses to run without it.
void AttachReport(CApplication& app) {
    app.Report = std::make_shared<CReport>();
    app.Report->mcolPipes = app.Pipes;
    app.Report->mcolSurfaceGeometries = app.SurfaceGeometries;
}

void CReport::PerformAnalysis(const ReportSurfaces& Surfaces, ReportProgress& Progress) {
    if (!mFuel) RaiseObjectNotSet("mFuel");
    if (!mJacketMaterial) RaiseObjectNotSet("mJacketMaterial");
    if (!mBaseMetal) RaiseObjectNotSet("mBaseMetal");
    if (!mInsulationMaterial) RaiseObjectNotSet("mInsulationMaterial");
    if (!mbIsNew && !mExistingInsulationMaterial) RaiseObjectNotSet("mExistingInsulationMaterial");
    // Every layer lies between the ambient and the hottest process
    // temperature; a conductivity of 0 or less there has no solution.
    const int32_t temperatures = mbIsEngineeringReport ? 1 : kMaxTemperatures;
    // Six temperatures are five steps apart: a start of 100 and an increment of 50 end at 350. The
    // increment may be negative, so this end goes into both the minimum and the maximum.
    const double last = msngStartingTemp + (temperatures - 1) * static_cast<double>(msngTempIncrement);
    const double low = std::min({static_cast<double>(msngAverageTemp), static_cast<double>(msngStartingTemp), last});
    const double high = std::max({static_cast<double>(msngAverageTemp), static_cast<double>(msngStartingTemp), last});
    // A new job puts a null in the second place, which the test skips.
    for (const auto& material : {mInsulationMaterial, mbIsNew ? nullptr : mExistingInsulationMaterial})
        if (material && !material->ConductivityPositiveBetween(low, high))
            throw EngineError(errInvalidCall, "The conductivity of \"" + material->Name + "\" is 0 or less between " +
                                                  NumberText(checked::Single(low)) + " and " +
                                                  NumberText(checked::Single(high)) + " °F.");
    if (!mParent) RaiseObjectNotSet("mParent");
    if (!mcolPipes) RaiseObjectNotSet("mcolPipes");
    if (!mcolSurfaceGeometries) RaiseObjectNotSet("mcolSurfaceGeometries");

    // This and UnitFuelCost come before the factors below, which are built from mRun.
    SetRunParameters();
    UnitFuelCost();
    if (!mHeatLossCalculator) mHeatLossCalculator = std::make_unique<CHeatLossCalculator>();
    CHeatLossCalculator& calc = *mHeatLossCalculator;
    const int32_t K = mbIsEngineeringReport ? 1 : kMaxTemperatures;
    // The accessors without a temperature argument read the tables at this k.
    mlTemperatureCount = K;
    economics::PresentWorthFactors factors(mRun);
    SurfaceRows rows;

    for (int32_t s = 1; s <= kSurfaces; ++s) {
        if (!Surfaces.Reported(s)) continue;
        // Steps once per reported surface, matching the count CreateReport gave to Start.
        Progress.Step();
        if (s <= kPipeSurfaces) {
            const CPipe& pipe = *mcolPipes->Item(s);
            // The stored size is in inches in both unit systems: a metric size of 50.8 mm becomes
            // 2.
            msngSurfacePipeSize[SurfaceIndex(s)] = mbIsSI ? MillimetersToInches(pipe.USMetric) : pipe.USNPS;
        }
        CalculateComplexityFactor(s);
        // Must come before PrepareSurface, whose thickness and diameter lookups use this pipe.
        if (s <= kPipeSurfaces) calc.Pipe = mcolPipes->Item(s);
        PrepareSurface(s, rows);
        for (int32_t k = 1; k <= K; ++k) {
            // Counted from the start, not added up step by step, so rounding does not build up:
            // 100 with steps of 50 gives 200 at k = 3.
            calc.ProcessTemp = checked::Single(msngStartingTemp + (k - 1) * static_cast<double>(msngTempIncrement));
            calc.AmbientTemp = msngAverageTemp;
            calc.WindSpeed = msngAverageWindSpeed;
            calc.HoursPerYear = msngOperatingHours;
            calc.JacketMaterial = mJacketMaterial;
            calc.BaseMetal = mBaseMetal;
            AnalyseTemperature(k, s, rows, factors);
        }
    }
}

}  // namespace lagwell

#include "calc/CalculationDriver.h"

#include <exception>
#include <utility>

#include "app/CApplication.h"
#include "calc/ResultsGrid.h"
#include "calc/ResultsPage.h"
#include "calc/ResultsSummary.h"
#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/Services.h"
#include "platform/TextBox.h"

namespace lagwell {

namespace {

constexpr int kTypeCol = 1;
constexpr int kMaterialCol = 2;
constexpr int kLockCol = 3;
constexpr int kThicknessCol = 4;
constexpr int kFirstLayerRow = 2;
constexpr const char* kInsulation = "Insulation";
constexpr const char* kVary = "Vary";

constexpr int kLastCalculationTypePosition = 6;
constexpr int kThicknessTablePosition = 6;

float Number(const std::string& text) { return checked::Single(ParseNumber(text)); }

bool IsPipe(int32_t geometry) { return geometry == sgHorizontalPipe || geometry == sgVerticalPipe; }
bool IsTube(int32_t geometry) { return geometry == sgHorizontalTube || geometry == sgVerticalTube; }
bool IsDuct(int32_t geometry) { return geometry == sgHorizontalDuct || geometry == sgVerticalDuct; }

// The library entry at the position the list's selected item carries.
template <class T>
std::shared_ptr<T> Selected(const platform::ComboBox& list, const Collection<T>& entries) {
    const int index = list.ListIndex();
    if (index < 0) return nullptr;
    const int32_t position = list.ItemData(index);
    if (position < 1 || position > entries.Count()) return nullptr;
    return entries.Item(position);
}

// The size list's items carry the size's ID.
template <class T>
std::shared_ptr<T> SelectedSize(const platform::ComboBox& list, const Collection<T>& sizes) {
    const int index = list.ListIndex();
    if (index < 0) return nullptr;
    const int32_t id = list.ItemData(index);
    for (const auto& size : sizes)
        if (size->ID == id) return size;
    return nullptr;
}

std::shared_ptr<CInsulation> FindInsulation(const CApplication& app, const std::string& name) {
    for (const auto& insulation : *app.Insulations)
        if (insulation->Name == name) return insulation;
    return nullptr;
}

std::string NumberWanted(const std::string& field) { return "Please enter a number for " + field + "."; }
std::string PositiveWanted(const std::string& field) {
    return "Please enter a number greater than 0 for " + field + ".";
}
std::string ChoiceWanted(const std::string& field) { return "Please select " + field + "."; }

}  // namespace

struct CalculationDriver::Run {
    Run(CApplication& application, CHeatLossCalculator& calculator) : app(application), calc(calculator) {}

    CApplication& app;
    CHeatLossCalculator& calc;
    int16_t pageCode = 0;
    bool si = false;
    bool interfaceTemperatures = false;
    // The layer grid's "Vary" row, -1 when none; v fixed and n varied rows.
    int varyRow = -1;
    int32_t v = 0;
    int32_t n = 0;
    FuelInputs fuel;
};

void CalculationDriver::Attach(CalculationInputs inputs, CalculationContext context) {
    mIn = std::move(inputs);
    mContext = std::move(context);
}

int16_t CalculationDriver::PageCode() const {
    return static_cast<int16_t>(mContext.CurrentCategory() * 10 + mContext.CurrentMenuItem());
}

// Every page but the insulation thickness page calculates a yearly heat loss.
int32_t CalculationDriver::CalculationType() const {
    return PageCode() == 0 ? mIn.cboInsulationThicknessCalculationType->ListIndex() + 1 : ctHeatLossPerYear;
}

void CalculationDriver::cmdShowReport_Click() {
    try {
        mContext.cmdBack->SetEnabled(true);
        if (mIn.cboInsulationThicknessCalculationType->ListIndex() == kThicknessTablePosition &&
            mContext.CurrentCategory() == 0) {
            if (mContext.CreateThicknessTable) mContext.CreateThicknessTable();
            return;
        }
        RunCalculation();
    } catch (const std::exception&) {}  // RunCalculation shows its own failures
}

bool CalculationDriver::RunCalculation(Feedback feedback) {
    std::string failure;
    try {
        const int16_t category = mContext.CurrentCategory();
        if (category != 0 && category != 1) {
            ShowResults();
            return true;
        }
        const std::string fault = ValidateInputs();
        if (!fault.empty()) {
            if (feedback == Feedback::Messages) platform::MsgBox(fault);
            return false;
        }
        Calculate();
        return true;
    } catch (const EngineError& e) {
        failure = e.Text();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Rows of a run that failed would read as results.
    try {
        ResultsGrid::Reset(*mPage.flxResults);
    } catch (const std::exception&) {}  // the run's own failure is the message shown
    if (feedback == Feedback::Messages) platform::MsgBox(kFailureMessage + failure);
    return false;
}

// In the order the page shows its fields: the left column, the right column,
// the humidity frame, then the layer grid from the metal outwards.
std::string CalculationDriver::ValidateInputs() const {
    const int16_t category = mContext.CurrentCategory();
    if (category != 0 && category != 1) return {};
    const CApplication& app = Application();
    const int16_t pageCode = PageCode();
    const auto missing = [](const platform::TextBox* box) { return !IsNumber(box->Text()); };

    if (pageCode == 0) {
        const int position = mIn.cboInsulationThicknessCalculationType->ListIndex();
        if (position < 0 || position > kLastCalculationTypePosition) return ChoiceWanted("a Calculation Type");
    }
    const int32_t type = CalculationType();
    const auto geometry = Selected(*mIn.cboSurfaceGeometries, *app.SurfaceGeometries);
    if (!geometry) return ChoiceWanted("a System Application");
    const int32_t id = geometry->ID;
    if (mIn.cboSystemUnits->ListIndex() < 0) return ChoiceWanted("the System Units");
    if (IsPipe(id) && !SelectedSize(*mIn.cboPipeSize, *app.Pipes)) return ChoiceWanted("a Pipe Size");
    if (IsTube(id) && !SelectedSize(*mIn.cboPipeSize, *app.Tubes)) return ChoiceWanted("a Tube Size");
    if (IsDuct(id)) {
        const bool horizontal = id == sgHorizontalDuct;
        if (missing(mIn.txtDuctWidth)) return NumberWanted(horizontal ? "Duct Horiz. Dimension" : "Duct Width");
        if (missing(mIn.txtDuctDepth)) return NumberWanted(horizontal ? "Duct Vert. Dimension" : "Duct Depth");
    }
    const bool thicknessPage = pageCode == 0;
    if (thicknessPage && (type == ctPersonnelProtection || type == ctInsulationThicknessTable) &&
        missing(mIn.txtMaxSurfaceTemp))
        return NumberWanted("Max Surface Temperature");
    if (thicknessPage && type == ctHeatFlowLimitation && missing(mIn.txtHeatFlowLimit))
        return NumberWanted("Heat Flow Limit");
    const bool yearly =
        pageCode == 1 || pageCode == 2 || pageCode == 10 || (thicknessPage && type == ctHeatLossPerYear);
    if (yearly && missing(mIn.txtHoursPerYear)) return NumberWanted("Annual Operation");

    if (missing(mIn.txtProcessTemp)) return NumberWanted("Process Temperature");
    if (missing(mIn.txtAmbientTemp)) return NumberWanted("Ambient Temperature");
    if (missing(mIn.txtWindSpeed)) return NumberWanted("Wind Speed");

    if (pageCode == 2 || pageCode == 10) {
        if (!Selected(*mIn.cboFuelType, *app.Fuels)) return ChoiceWanted("a Fuel Type");
        if (pageCode == 2) {
            if (missing(mIn.txtHeatContent)) return NumberWanted("Heat Content");
            if (Number(mIn.txtHeatContent->Text()) <= 0.0f) return PositiveWanted("Heat Content");
        }
        if (missing(mIn.txtConversionEfficiency)) return NumberWanted("Efficiency");
        if (Number(mIn.txtConversionEfficiency->Text()) <= 0.0f) return PositiveWanted("Efficiency");
        if (pageCode == 2 && missing(mIn.txtFuelCost)) return NumberWanted("Fuel Cost");
    }

    if (thicknessPage && type == ctCondensationControl) {
        if (missing(mIn.txtRelativeHumidity)) return NumberWanted("Relative Humidity");
        if (missing(mIn.txtDewPoint)) return NumberWanted("Dew Point");
    }

    if (!Selected(*mIn.cboBaseMetals, *app.BaseMetals)) return ChoiceWanted("a Base Metal");
    const platform::Grid& layers = *mIn.flxInsulationLayers;
    const bool allFixed = thicknessPage && type == ctInterfaceTemperatures;
    for (int r = kFirstLayerRow; r <= layers.Rows() - 2; ++r) {
        if (layers.TextMatrix(r, kTypeCol) != kInsulation) continue;
        if (!allFixed && layers.TextMatrix(r, kLockCol) == kVary) continue;
        if (!FindInsulation(app, layers.TextMatrix(r, kMaterialCol))) continue;
        if (!IsNumber(layers.TextMatrix(r, kThicknessCol)))
            return NumberWanted("the thickness of Insulation Layer " + std::to_string(r - 1));
    }
    if (!Selected(*mIn.cboJacketMaterials, *app.JacketMaterials)) return ChoiceWanted("a Jacket Material");
    return {};
}

void CalculationDriver::ReadConditions(Run& run) const {
    CHeatLossCalculator& calc = run.calc;
    const bool si = run.si;
    const auto temperature = [si](const platform::TextBox* box) {
        return si ? CelsiusToFahrenheit(box->Text()) : Number(box->Text());
    };
    calc.AmbientTemp = temperature(mIn.txtAmbientTemp);
    calc.MaxSurfaceTemp = temperature(mIn.txtMaxSurfaceTemp);
    calc.HeatFlowLimit = si ? WattsPerSquareMeterToBtuPerHourSquareFoot(mIn.txtHeatFlowLimit->Text())
                            : Number(mIn.txtHeatFlowLimit->Text());
    calc.ProcessTemp = temperature(mIn.txtProcessTemp);
    calc.WindSpeed = si ? MetersPerSecondToMph(mIn.txtWindSpeed->Text()) : Number(mIn.txtWindSpeed->Text());
    if (IsNumber(mIn.txtDewPoint->Text())) calc.DewPointTemp = temperature(mIn.txtDewPoint);
    calc.RelativeHumidity = Number(mIn.txtRelativeHumidity->Text());
    calc.HoursPerYear = Number(mIn.txtHoursPerYear->Text());
}

// The page's heating value and price become the library fuel's, in English
// units, for this run and every later one.
void CalculationDriver::WriteBackFuel(Run& run) const {
    const int position = mIn.cboFuelType->ListIndex();
    const auto fuel = Selected(*mIn.cboFuelType, *run.app.Fuels);
    run.calc.FuelType = fuel;

    const std::string heatContent = mIn.txtHeatContent->Text();
    const std::string price = mIn.txtFuelCost->Text();
    run.fuel.HeatContent = Number(heatContent);
    run.fuel.ConversionEfficiency = Number(mIn.txtConversionEfficiency->Text());
    run.fuel.Price = Number(price);
    run.fuel.HeatContentInBtu = run.si && position > fpElectricity;
    run.fuel.Position = position;

    // A stray text must not put a zero into the library, and a box that still
    // shows the library value leaves it exactly as it is: converting it back
    // from its rounded SI text would wear it down run after run.
    if (!fuel || !IsNumber(heatContent) || !IsNumber(price)) return;
    if (run.si && !HasSIFuelUnits(position)) return;
    const bool heatChanged = heatContent != FuelHeatContentText(position, fuel->BTU, run.si);
    const bool priceChanged = price != FuelPriceText(position, fuel->Cost, run.si);
    if (!run.si) {
        if (heatChanged) fuel->BTU = Number(heatContent);
        if (priceChanged) fuel->Cost = Number(price);
        return;
    }
    const FuelValues english = FuelValuesToEnglish(position, {Number(heatContent), Number(price)});
    if (heatChanged) {
        float btu = english.HeatContent;
        fuel->BTU = RoundSignificant(btu);
    }
    // The price per kWh is the same number in both systems.
    if (priceChanged)
        fuel->Cost = position == fpElectricity ? Number(price) : Number(FormatNumber(english.Price, "0.00"));
}

void CalculationDriver::ReadGeometry(Run& run) const {
    CHeatLossCalculator& calc = run.calc;
    const CApplication& app = run.app;
    const int32_t id = calc.SurfaceGeometry->ID;
    calc.Pipe = IsPipe(id) ? SelectedSize(*mIn.cboPipeSize, *app.Pipes) : nullptr;
    calc.Tube = IsTube(id) ? SelectedSize(*mIn.cboPipeSize, *app.Tubes) : nullptr;
    if (IsDuct(id)) {
        const auto inches = [&run](const platform::TextBox* box) {
            return run.si ? MillimetersToInches(box->Text()) : Number(box->Text());
        };
        calc.DuctDepth = inches(mIn.txtDuctDepth);
        calc.DuctWidth = inches(mIn.txtDuctWidth);
    }

    // Nominal inches; the list shows millimetres in SI.
    if (!run.si) {
        calc.PipeSize = Number(mIn.cboPipeSize->Text());
    } else if (calc.Tube) {
        calc.PipeSize = calc.Tube->USNTS;
    } else {
        const auto pipe = SelectedSize(*mIn.cboPipeSize, *app.Pipes);
        calc.PipeSize = pipe ? pipe->USNPS : 0.0f;
    }
}

// Table row k: a fixed row (j = 0) holds the innermost k layers, varied row j
// every layer with the varied one at nominal thickness entry j.
void CalculationDriver::BuildLayers(Run& run, int k, int j) const {
    CHeatLossCalculator& calc = run.calc;
    const CApplication& app = run.app;
    const platform::Grid& grid = *mIn.flxInsulationLayers;
    const int32_t geometry = calc.SurfaceGeometry->ID;
    const bool fixedRow = j == 0 && !run.interfaceTemperatures;

    calc.InsulationLayers.Clear();
    calc.InsulationOD = -1.0f;
    // Once a layer has no installed outer diameter, the layers outside it
    // have none either.
    bool diameterKnown = true;
    for (int r = kFirstLayerRow; r <= grid.Rows() - 1; ++r) {
        if (fixedRow && r == run.varyRow) break;
        if (grid.TextMatrix(r, kTypeCol) != kInsulation) continue;
        const auto material = FindInsulation(app, grid.TextMatrix(r, kMaterialCol));
        if (!material) continue;
        auto layer = std::make_shared<CInsulation>();
        material->Copy(*layer);

        const bool varied = !run.interfaceTemperatures && r == run.varyRow;
        const std::string cell = grid.TextMatrix(r, kThicknessCol);
        const float nominal =
            varied ? app.NominalThicknesses->Item(j)->US : (run.si ? MillimetersToInches(cell) : Number(cell));
        layer->Thickness = app.GetInsulationThickness(geometry, layer->Name, nominal, calc.Pipe, calc.Tube);
        if (calc.Pipe || calc.Tube) {
            if (calc.InsulationLayers.Count() == 0) {
                calc.InsulationOD = app.GetInsulationOD(geometry, layer->Name, nominal, calc.Pipe, calc.Tube);
                diameterKnown = calc.InsulationOD != -1.0f;
            } else if (diameterKnown) {
                calc.InsulationOD = checked::Single(calc.InsulationOD + 2.0 * layer->Thickness);
            }
        }
        layer->NominalThicknessID = varied ? j : -1;
        calc.InsulationLayers.Add(layer);
        if (fixedRow && calc.InsulationLayers.Count() == k) break;
    }
    calc.NominalThicknesses = app.NominalThicknesses;
}

void CalculationDriver::Calculate() {
    CApplication& app = Application();
    CHeatLossCalculator& calc = *app.HeatLossCalculator;
    Run run(app, calc);
    run.pageCode = PageCode();
    run.si = app.SI;
    platform::Grid& grid = *mPage.flxResults;

    ResultsGrid::Reset(grid);
    calc.CalculationType = CalculationType();
    run.interfaceTemperatures = calc.CalculationType == ctInterfaceTemperatures;
    app.SystemUnits = mIn.cboSystemUnits->ListIndex();
    ReadConditions(run);
    calc.BaseMetal = Selected(*mIn.cboBaseMetals, *app.BaseMetals);
    calc.JacketMaterial = Selected(*mIn.cboJacketMaterials, *app.JacketMaterials);
    calc.SurfaceGeometry = Selected(*mIn.cboSurfaceGeometries, *app.SurfaceGeometries);
    if (!calc.SurfaceGeometry) RaiseObjectNotSet("SurfaceGeometry");
    WriteBackFuel(run);
    ReadGeometry(run);

    calc.InsulationLayers.Clear();
    calc.InsulationOD = -1.0f;
    calc.Solve();
    ResultsGrid results(grid, calc, app.NominalThicknesses,
                        GridRun{run.pageCode, calc.CalculationType, run.si, run.fuel});
    results.WriteHeadingsAndBareRow();

    const platform::Grid& layers = *mIn.flxInsulationLayers;
    if (layers.Rows() > 2) {
        for (int r = kFirstLayerRow; r <= layers.Rows() - 2; ++r) {
            if (layers.TextMatrix(r, kLockCol) == kVary) {
                run.varyRow = r;
                run.n = app.NominalThicknesses->Count();
                break;
            }
            ++run.v;
        }
        if (run.interfaceTemperatures) {
            run.v = 1;
            run.n = 0;
        }
    }

    // Every nominal thickness of the library in list order, up to an entry of 0.
    for (int k = 1; k <= run.v + run.n; ++k) {
        const int j = k > run.v ? k - run.v : 0;
        if (j > 0) {
            const CNominalThickness& entry = *app.NominalThicknesses->Item(j);
            if ((run.si ? entry.USMetric : entry.US) == 0.0f) break;
        }
        BuildLayers(run, k, j);
        calc.Solve();
        if (run.interfaceTemperatures) {
            results.WriteInterfaceRows();
        } else {
            results.WriteTableRow(k, j);
        }
    }

    Summarize(run);
    ShowResults();
}

void CalculationDriver::Summarize(const Run& run) {
    const CHeatLossCalculator& calc = run.calc;
    GoalSummary goal;
    if (run.pageCode == 0) MarkGoalRow(*mPage.flxResults, GoalInputsOf(calc, run.si), goal);

    SummaryInputs in;
    in.PageCode = run.pageCode;
    in.SI = run.si;
    in.FixedRows = run.v;
    in.ItemDescription = mIn.txtItemDescription->Text();
    in.SystemUnits = mIn.cboSystemUnits->Text();
    in.HeatContent = mIn.txtHeatContent->Text();
    in.HeatContentUnit = mIn.lblHeatContentUnit->Caption();
    in.FuelCost = mIn.txtFuelCost->Text();
    in.FuelCostUnit = mIn.lblFuelCostUnit->Caption();
    in.ConversionEfficiency = mIn.txtConversionEfficiency->Text();
    in.HoursPerYear = mIn.txtHoursPerYear->Text();
    in.AuditPathChosen = !run.app.AuditPath.empty();
    // The fuel pages have no goal; the other yearly pages, whose humidity
    // inputs are hidden, name none.
    const bool fuelPage = run.pageCode == 2 || run.pageCode == 10;
    WriteResultsSummary(mPage, calc, in, fuelPage ? nullptr : &goal);
}

void CalculationDriver::ShowResults() {
    const bool tableOnInputPage = mContext.CurrentCategory() == 0 &&
                                  Application().HeatLossCalculator->CalculationType == ctInsulationThicknessTable;
    if (!tableOnInputPage) mContext.ShowPage(kResultsPage);
}

}  // namespace lagwell

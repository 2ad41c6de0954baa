// The report's sections: each loads its template into the scratch content,
// fills its tags and adds the result to the full report. Every text value is
// escaped on its way into the template; only the writers' own line blocks
// replace tags in the plain text.

#include <cmath>
#include <exception>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/Quantities.h"
#include "model/modConversion.h"
#include "platform/RichText.h"
#include "report/CReport.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"

namespace lagwell {

namespace {

// Fail puts one of these leads at the head of the message when a section throws. The general
// economic page and both economic result sections share one lead, and the two environmental
// sections share another, so a lead names a group of sections and not a single writer.
constexpr const char* kCoverFailure = "An error occured while creating cover page.  ";
constexpr const char* kEconomicFailure = "An error occured while creating economic page.  ";
constexpr const char* kEnvironmentalFailure = "An error occured while creating environmental page.  ";
constexpr const char* kDisclaimerFailure = "An error occured while appending the disclaimer.  ";

// Width in characters of a temperature column on the standard result pages. Columns line up by
// counted blanks, so this width and the templates' headings have to change together.
constexpr int kCell = 8;
// WriteSurfacePages starts from this number on every call, so each result section numbers its own
// pages from 3.
constexpr int kFirstPage = 3;
// The economic engineering table's cell widths: thickness, installed cost,
// annual cost, payback, heat flow, surface temperature. The heat-flow cell
// holds the widest unit heading, "Btu/hr/sqft", with a blank before it.
constexpr int kEngineeringCells[] = {16, 8, 8, 9, 12, 10};
// These two bounds split the thickness rows: row 0 is the uninsulated system, rows 1 to 6 are
// single layer, 7 to 12 double and 13 upward triple. LayerWords and the table's group headings
// both rely on them.
constexpr int32_t kFirstDoubleRow = 7;
constexpr int32_t kFirstTripleRow = 13;
// The degree sign is two UTF-8 bytes. The literal is split after them because a hex escape takes
// in every hex digit that follows, and F is one: joined up, the last escape would read as B0F. The
// C below needs the same split.
constexpr const char* kDegreesF =
    " \xC2\xB0"
    "F";
constexpr const char* kDegreesC =
    " \xC2\xB0"
    "C";

// Going through single precision first makes a value computed here in double print with the same
// digits as the stored float fields.
std::string N(double value) { return NumberText(checked::Single(value)); }
std::string F(double value, const char* pattern) { return FormatNumber(value, pattern); }

// Surfaces are numbered from 1 with the pipes first and the flat surfaces after them. This test
// decides throughout whether a value is per foot or per square foot, so its result must match the
// basis the stored figures were computed on.
bool IsPipeSurface(int32_t s) { return s <= CReport::kPipeSurfaces; }

template <class T>
const T& Need(const std::shared_ptr<T>& object, const char* what) {
    // The dereference follows directly, so the raise must not return. Inside a section the
    // exception ends that section before its current page is appended.
    if (!object) RaiseObjectNotSet(what);
    return *object;
}

std::string TemplatePath(const CReport& report, const char* name) { return report.msProgramFolder + "/" + name; }

// SetContent has to come first, because it replaces whatever the previous page left in the scratch
// box, header lines included. The cached template is handed over as const, and the tags are filled
// in the box.
void LoadTemplate(platform::RichText& box, CReport& r, const char* name) {
    box.SetContent(r.Template(name));
    FillHeaderLines(box, r.msCompanyName, r.msAddress, r.msCityStateZip, r.msPhoneNumber);
}

// A section after the cover joins the report as plain text, directly after
// the text before it.
void Append(platform::RichText& full, const platform::RichText& section) { full.AppendText(section.Text()); }

// A cost per foot (per square foot for the flat surfaces) as a page shows
// it: per metre (per square metre) in SI.
float ShownCost(int32_t s, bool si, float cost) {
    if (!si) return cost;
    // The factor depends on the surface because a length and an area convert differently: 10 $ per
    // foot is about 32.81 $ per metre, while 10 $ per square foot is about 107.64 $ per square
    // metre.
    return (IsPipeSurface(s) ? units::PricePerLength : units::PricePerArea).ToSI(cost);
}

// The block at the top of every result page. The pipe is named by its
// nominal size in the report's unit system: DN in SI, NPS in English.
void FillSurfaceBlock(platform::RichText& box, const CReport& r, int32_t s, bool si) {
    box.ReplaceTag("<SurfaceNumber/>", N(s));
    if (!IsPipeSurface(s)) {
        // Called for flat surfaces alone: 27 and 28 are named explicitly, and any other flat
        // number takes the last text. A new flat surface would need its own case here.
        const char* geometry = s == 27   ? "Vertical Flat Surface"
                               : s == 28 ? "Top of Tank or Duct"
                                         : "Bottom of Tank or Duct";
        box.ReplaceTag("<SurfaceGeometry/>", geometry);
        // A flat surface has no pipe size, but the tag must still be replaced or its name would
        // stay on the page.
        box.ReplaceTag("<PipeSize/>", "");
    } else {
        const float size = r.SurfacePipeSize(s);
        box.ReplaceTag("<SurfaceGeometry/>", "Horizontal Cylinder");
        box.ReplaceTag("<PipeSize/>",
                       "Pipe Size = " + (si ? F(InchesToMillimeters(size), "0") + " mm" : N(size) + " inches"));
    }
    const CBaseMetal& metal = Need(r.mBaseMetal, "mBaseMetal");
    box.ReplaceTag("<BaseMetalEmittance/>", N(metal.Emittance));
    box.ReplaceTag("<BaseMetalName/>", metal.Name);
    static const char* const kComplexity[] = {"Complex", "Average", "Simple", "Very Simple"};
    // The setting counts from 1 and the array from 0, so 1 gives "Complex" and 4 gives "Very
    // Simple". The range check keeps the index inside the array; for another value the tag is left
    // as it stands.
    if (r.mlInstallationComplexity >= 1 && r.mlInstallationComplexity <= 4)
        box.ReplaceTag("<InstallationComplexity/>", kComplexity[r.mlInstallationComplexity - 1]);
    box.ReplaceTag("<ComplexityFactor/>", N(r.ComplexityFactor(s)));
    box.ReplaceTag("<LaborRate/>", N(r.msngLaborRate));
    box.ReplaceTag("<ProductivityFactor/>", N(r.msngRegionalProductivityFactor));
}

// The stem carries the opening bracket and the name, and the number and closing are added here:
// "<Payback" with 2 becomes "<Payback2/>".
std::string Tag(const char* stem, int k) { return std::string(stem) + std::to_string(k) + "/>"; }

// Columns count from 1, so column 1 is the starting temperature itself: a start of 200 with an
// increment of 50 gives 300 in column 3. The result is in Fahrenheit, and callers convert the
// finished sum. Converting the increment alone as a temperature would wrongly subtract the 32
// degree offset.
float ColumnTemperature(const CReport& r, int k) {
    return checked::Single(r.msngStartingTemp + static_cast<float>(k - 1) * r.msngTempIncrement);
}

// The words of the economic row's layer group.
const char* LayerWords(int32_t row) {
    if (row < kFirstDoubleRow) return "single layer ";
    if (row < kFirstTripleRow) return "double layer ";
    return "triple layer ";
}

// The engineering tables' rows: every costed system, with the group heading
// before the first double and the first triple layer row. `cells` gives the
// cells after the row's label or its thickness and cost. A value wider than
// its cell keeps one blank before it, so no two cells ever run together.
template <class Cells>
std::string EngineeringTable(CReport& r, int32_t s, bool si, Cells cells) {
    std::string block;
    for (int32_t j = 0; j < CReport::kThicknessRows; ++j) {
        std::string row;
        if (j == 0) {
            // Both labels fill 24 characters, 16 + 4 + 4 for "Bare" and 13 + 10 + 1 for "Do
            // Nothing". That equals the thickness and cost cells (16 + 8) of the other rows, so
            // the cells that follow line up. Row 0 has no thickness or cost to show and is written
            // without reading the cost data.
            row = r.mbIsNew ? Blanks(16) + "Bare" + Blanks(4) : Blanks(13) + "Do Nothing" + Blanks(1);
        } else {
            const auto cost = r.CostData->GetCostData(s, j);
            // A system counts as costed only when both figures are above zero. The test is written
            // as a negation so that a value that is not a number is skipped as well.
            if (!(cost->Thickness > 0.0f && cost->Cost > 0.0f)) continue;
            if (j == kFirstDoubleRow) block += Blanks(12) + "Double Layer\r";
            if (j == kFirstTripleRow) block += Blanks(12) + "Triple Layer\r";
            // Whole millimetres are enough here: 1.5 inches is 38.1 mm and shows as 38.
            const std::string thickness =
                si ? F(InchesToMillimeters(cost->Thickness), "0") : InchThicknessText(cost->Thickness);
            // The installed cost is kept per foot (square foot), like the annual costs.
            const float installed = ShownCost(s, si, cost->Cost);
            row = RightAligned(thickness, kEngineeringCells[0], 1) +
                  RightAligned(F(installed, "0.00"), kEngineeringCells[1], 1);
        }
        // The caller's cells are asked for only after the row has passed the cost test, so the
        // callback never runs for a skipped system. The return character ends the line in the
        // plain text.
        block += row + cells(j) + "\r";
    }
    return block;
}

// Takes the stored heat flow reduction as it is, without SI conversion, because PollutantReduction
// works in Btu. That is why the unit beside the result is in pounds per foot or square foot under
// either unit system.
float Reduction(const CReport& r, int k, int32_t s, const CPollutant& p) {
    return PollutantReduction(r.Result(k, CReport::rfHeatFlowReduction, s), r.msngOperatingHours, r.msngFuelEfficiency,
                              p.Amount);
}

const char* PollutantUnit(int32_t s) { return IsPipeSurface(s) ? " Lbs/lnft/yr" : " Lbs/sqft/yr"; }

// The unit of the process temperatures, which every result page shows in the
// report's unit system.
const char* DegreesOf(bool si) {
    // Unlike kDegreesF and kDegreesC, these have no leading blank, since they fill a unit tag of
    // their own and do not follow a number.
    return si ? "\xC2\xB0"
                "C"
              : "\xC2\xB0"
                "F";
}

// The words that say what a per-length (per-area) value is measured over.
void FillPerUnitWords(platform::RichText& box, bool si) {
    box.ReplaceTag("<LengthUnit/>", si ? "metre" : "foot");
    box.ReplaceTag("<AreaUnit/>", si ? "square metre" : "square foot");
}

}  // namespace

// Turns heat saved per hour into pounds of pollutant per year: yearly Btu, then millions of Btu,
// then the fuel burned to deliver them, then the emission rate. For 500 Btu/hr, 8000 hours, 80
// percent efficiency and 100 pounds per million Btu: 4,000,000 Btu is 4 million Btu, divided by
// 0.8 is 5, times 100 is 500 pounds.
float PollutantReduction(float heatFlowReduction, float operatingHours, float efficiencyPercent,
                         float poundsPerMillionBtu) {
    // The product is formed in double and then narrowed, and the running value is kept in a float
    // between steps. Merging the steps into one double expression could change the last digits of
    // the printed figures.
    float reduction = checked::Single(static_cast<double>(heatFlowReduction) * operatingHours);
    reduction = checked::Div(reduction, 1000000.0);
    reduction = checked::Div(reduction, efficiencyPercent / 100.0);
    return checked::Single(static_cast<double>(reduction) * poundsPerMillionBtu);
}

// Ends a section's failure here instead of passing it on, so the caller can continue with the next
// section. The flag is set even when there is no message handler, and then it is the only trace of
// the failure.
void CReport::Fail(const char* lead, const std::exception& e) {
    if (mMessages) (*mMessages)(FailureMessage(lead, e));
    mbSectionFailed = true;
}

// Reads each template file once and hands out the stored copy afterwards, which matters because
// WriteSurfacePages asks for the same template again for every reported surface.
const platform::RichText& CReport::Template(const std::string& name) {
    auto [at, added] = mTemplates.try_emplace(name);
    if (added) {
        try {
            at->second.LoadFile(TemplatePath(*this, name.c_str()));
        } catch (...) {
            // The entry was added before the file was read. Left in place after a failed load, it
            // would make the next call find it and return a template that never loaded; removing
            // it makes that call try the file again.
            mTemplates.erase(at);
            throw;
        }
    }
    return at->second;
}

void CReport::WriteCoverSection() {
    try {
        platform::RichText& box = *mReportBox;
        LoadTemplate(box, *this, "CoverTemplate.rtf");
        box.ReplaceTag("<ProjectName/>", msProjectName);
        box.ReplaceTag("<ProjectNumber/>", msProjectNumber);
        box.ReplaceTag("<System/>", msSystem);
        box.ReplaceTag("<Location/>", msLocation);
        box.ReplaceTag("<Date/>", msDate);
        box.ReplaceTag("<Engineer/>", msEngineer);
        box.ReplaceTag("<Contact/>", msContact);
        box.ReplaceTag("<Phone/>", msPhone);
        box.ReplaceTag("<ReportDate/>", ReportDate());
        // The cover replaces the content of the full report, formatting included, while the later
        // sections append to it. It therefore has to be written first, or it would wipe out what
        // they added.
        mFullReportBox->SetTextRTF(box.TextRTF());
    } catch (const std::exception& e) {
        Fail(kCoverFailure, e);
    }
}

void CReport::WriteGeneralEconomicSection() {
    try {
        platform::RichText& box = *mReportBox;
        LoadTemplate(box, *this, "GeneralEconomicTemplate.rtf");
        const CFuel& fuel = Need(mFuel, "mFuel");
        box.ReplaceTag("<FuelName/>", fuel.Name);
        if (!mbIsSI) {
            box.ReplaceTag("<FuelPrice/>", N(msngFuelPrice));
            box.ReplaceTag("<FuelBTU/>", N(msngFuelHeatingValue));
            box.ReplaceTag("<FuelCostUnits/>", fuel.CostUnits);
            box.ReplaceTag("<FuelBTUUnits/>", fuel.BTUUnits);
            box.ReplaceTag("<AverageTemp/>", N(msngAverageTemp) + kDegreesF);
            box.ReplaceTag("<AverageWindSpeed/>", N(msngAverageWindSpeed) + " mph");
            box.ReplaceTag("<ReferenceThickness/>", N(msngReferenceThickness) + " inches");
            box.ReplaceTag("<InvestmentRate/>", N(msngInvestmentRate) + " $ per million Btu/hr");
        } else {
            // The same conversion as the input page's fuel boxes, so the two agree.
            const int32_t position = fuel.ID - 1;
            // The four fuel tags are filled only for a fuel that has SI units, and the remaining
            // values on the page are converted regardless of the fuel.
            if (HasSIFuelUnits(position)) {
                // Heat content goes first and price second. Both are plain numbers, so a swapped
                // pair would compile and simply print wrong figures.
                const FuelValues si = FuelValuesToSI(position, {msngFuelHeatingValue, msngFuelPrice});
                float heat = si.HeatContent;
                box.ReplaceTag("<FuelPrice/>", F(si.Price, "0.00"));
                box.ReplaceTag("<FuelCostUnits/>", SIPriceCaption(position));
                box.ReplaceTag("<FuelBTU/>", NumberText(RoundSignificant(heat)));
                box.ReplaceTag("<FuelBTUUnits/>", SIHeatContentCaption(position));
            }
            // One decimal keeps the converted value close to what was entered: 70 degrees
            // Fahrenheit shows as 21.1 degrees Celsius.
            box.ReplaceTag("<AverageTemp/>", F(FahrenheitToCelsius(msngAverageTemp), "0.0") + kDegreesC);
            box.ReplaceTag("<AverageWindSpeed/>", F(MphToMetersPerSecond(msngAverageWindSpeed), "0.0") + " m/s");
            box.ReplaceTag("<ReferenceThickness/>", F(InchesToMillimeters(msngReferenceThickness), "0") + " mm");
            // As the wizard's box shows it: per million joules per hour.
            box.ReplaceTag("<InvestmentRate/>",
                           F(units::CapacityPrice.ToSI(msngInvestmentRate), "0.00") + " $ per million J/hr");
        }
        box.ReplaceTag("<FuelEfficiency/>", N(msngFuelEfficiency));
        box.ReplaceTag("<FuelInflationRate/>", N(msngAnnualInflation));
        box.ReplaceTag("<OperatingHours/>", N(msngOperatingHours));
        box.ReplaceTag("<InterestRate/>", N(msngInterestRate));
        box.ReplaceTag("<TaxRate/>", N(msngTaxRate));
        box.ReplaceTag("<PlantDepreciationPeriod/>", N(msngPlantDepreciationPeriod));
        box.ReplaceTag("<InsulationDepreciationPeriod/>", N(msngInsulationDepreciationPeriod));
        box.ReplaceTag("<InsulationMaintenancePercent/>", N(msngInsulationMaintenancePercent));
        box.ReplaceTag("<FuelMaintenancePercent/>", N(msngFuelMaintenancePercent));
        const CJacketMaterial& jacket = Need(mJacketMaterial, "mJacketMaterial");
        box.ReplaceTag("<JacketEmittance/>", N(jacket.Emittance));
        box.ReplaceTag("<JacketName/>", jacket.Name);
        box.ReplaceTag("<BaseEmittance/>", N(Need(mBaseMetal, "mBaseMetal").Emittance));
        box.ReplaceTag("<InsulationName/>", Need(mInsulationMaterial, "mInsulationMaterial").Name);
        box.ReplaceTag("<Date/>", msDate);
        box.ReplaceTag("<ReportDate/>", ReportDate());
        // Appending comes last on purpose: if the fuel, jacket, metal or insulation is not set,
        // the exception leaves the report without this page instead of with a half-filled one.
        Append(*mFullReportBox, box);
    } catch (const std::exception& e) {
        Fail(kEconomicFailure, e);
    }
}

// The shared loop behind the four result sections: it loads the template, fills the common block,
// lets the caller's function fill the rest, then numbers and appends the page. An exception on one
// surface ends the whole section, but the pages already appended stay in the report.
void CReport::WriteSurfacePages(const char* templateName, bool si, const char* failure,
                                const std::function<void(platform::RichText&, int32_t)>& fill) {
    try {
        int page = kFirstPage;
        for (int32_t s = 1; s <= kSurfaces; ++s) {
            if (!IsReported(s)) continue;
            StepProgress();
            platform::RichText& box = *mReportBox;
            // Loaded afresh for each surface, because filling a page uses up its tags and the next
            // surface needs them all again.
            LoadTemplate(box, *this, templateName);
            FillSurfaceBlock(box, *this, s, si);
            // The callers' functions capture their surroundings by reference. That holds because
            // they are called only here, before WriteSurfacePages returns, and must not be kept
            // for later.
            fill(box, s);
            box.ReplaceTag("<PageNumber/>", N(page));
            // Only reported surfaces advance the number, so with surfaces 2 and 5 reported the
            // pages are 3 and 4, with no gap.
            ++page;
            Append(*mFullReportBox, box);
        }
    } catch (const std::exception& e) {
        Fail(failure, e);
    }
}

void CReport::WriteEconomicSection() {
    WriteSurfacePages("EconomicTemplate.rtf", mbIsSI, kEconomicFailure, [&](platform::RichText& box, int32_t s) {
        const bool pipe = IsPipeSurface(s);
        if (!mbIsSI) {
            box.ReplaceTag("<PipeInstallationCost/>", N(msngPipeInsulationCost) + " $/lnft");
            box.ReplaceTag("<BoardInstallationCost/>", N(msngBoardInsulationCost) + " $/sqft");
        } else {
            box.ReplaceTag("<PipeInstallationCost/>", N(units::PricePerLength.ToSI(msngPipeInsulationCost)) + " $/m");
            box.ReplaceTag("<BoardInstallationCost/>", N(units::PricePerArea.ToSI(msngBoardInsulationCost)) + " $/sqm");
        }
        // The table's cells, replaced together.
        std::vector<std::pair<std::string, std::string>> table;
        for (int k = 1; k <= kMaxTemperatures; ++k) {
            const bool last = k == kMaxTemperatures;
            // Gives the unit in the last column and an empty text in the others, so a table line
            // reads as evenly spaced numbers with a single unit at its end.
            const auto unit = [last](const char* text) { return last ? std::string(text) : std::string(); };
            const float t = ColumnTemperature(*this, k);
            const float heat = Result(k, rfHeatFlow, s);
            std::string cells[7];
            if (!mbIsSI) {
                cells[0] = RightAligned(F(t, "0"), kCell) + unit(kDegreesF);
                cells[1] = RightAligned(InchThicknessText(Result(k, rfEconomicThickness, s)), kCell) + unit(" in");
                cells[2] = RightAligned(F(heat, "#######0"), kCell) + unit(pipe ? " Btu/ft/hr" : " Btu/hr/ft^2");
                cells[3] = RightAligned(F(Result(k, rfSurfaceTemp, s), "#######0"), kCell) + unit(kDegreesF);
            } else {
                // Pipes and flat surfaces need different factors: 100 Btu/hr per foot is about 96
                // W/m, while 100 Btu/hr per square foot is about 315 W/m^2.
                const float watts =
                    pipe ? BtuPerHourFootToWattsPerMeter(heat) : BtuPerHourSquareFootToWattsPerSquareMeter(heat);
                cells[0] = RightAligned(F(FahrenheitToCelsius(t), "0"), kCell) + unit(kDegreesC);
                cells[1] = RightAligned(F(InchesToMillimeters(Result(k, rfEconomicThickness, s)), "#####0"), kCell) +
                           unit(" mm");
                cells[2] = RightAligned(F(watts, "#######0"), kCell) + unit(pipe ? " W/m" : " W/m^2");
                cells[3] = RightAligned(F(FahrenheitToCelsius(Result(k, rfSurfaceTemp, s)), "#######0"), kCell) +
                           unit(kDegreesC);
            }
            cells[4] = RightAligned(F(Result(k, rfPayback, s), "#####0.0"), kCell) + unit(" yr");
            const char* costUnit = mbIsSI ? (pipe ? " $/m/yr" : " $/m^2/yr") : (pipe ? " $/ft/yr" : " $/ft^2/yr");
            cells[5] =
                RightAligned(F(ShownCost(s, mbIsSI, Result(k, rfAnnualCost, s)), "####0.00"), kCell) + unit(costUnit);
            // The savings cell keeps a blank before a value wider than the
            // cell, except in the last SI column.
            const std::string savings = F(ShownCost(s, mbIsSI, Result(k, rfCostSaved, s)), "####0.00");
            const int pad = kCell - TextLength(savings);
            // "12345.67" has 8 characters, so pad is 0: the English page writes no blank and an SI
            // column before the last writes one. With 9 characters pad is -1, and both of those
            // write one blank.
            const int blanks = !mbIsSI ? (pad < 0 ? 1 : pad) : last ? pad : (pad < 1 ? 1 : pad);
            cells[6] = Blanks(blanks) + savings + unit(costUnit);
            // The order must match cells[0] to cells[6] above, because the index alone ties a tag
            // to its value. A new line in the table needs an entry in both and a larger loop
            // bound.
            static const char* const kStems[] = {"<Temperature", "<Thickness",  "<HeatLoss",    "<SurfaceTemp",
                                                 "<Payback",     "<AnnualCost", "<TotalSavings"};
            for (int c = 0; c < 7; ++c) table.emplace_back(Tag(kStems[c], k), cells[c]);
        }
        box.ReplaceTags(table);
        FillPerUnitWords(box, mbIsSI);
    });
}

void CReport::WriteEconomicEngineerSection() {
    WriteSurfacePages(
        "EconomicEngineerTemplate.rtf", mbIsSI, kEconomicFailure, [&](platform::RichText& box, int32_t s) {
            const bool pipe = IsPipeSurface(s);
            // The words follow from comparing the ambient temperature with the process
            // temperature: surroundings hotter than the process mean heat flows in. Equal
            // temperatures count as a loss.
            box.ReplaceTag("<HeatGain/>", msngAverageTemp > msngStartingTemp ? "Gain" : "Loss");
            if (!mbIsSI) {
                box.ReplaceTag("<PipeInstallationCost/>", N(msngPipeInsulationCost) + "$/lnft");
                box.ReplaceTag("<BoardInstallationCost/>", N(msngBoardInsulationCost) + "$/sqft");
                box.ReplaceTag("<Temperature/>", N(msngStartingTemp) +
                                                     "\xC2\xB0"
                                                     "F");
            } else {
                box.ReplaceTag("<PipeInstallationCost/>",
                               F(units::PricePerLength.ToSI(msngPipeInsulationCost), "0.00") + "$/m");
                box.ReplaceTag("<BoardInstallationCost/>",
                               F(units::PricePerArea.ToSI(msngBoardInsulationCost), "0.00") + "$/sqm");
                box.ReplaceTag("<Temperature/>", F(FahrenheitToCelsius(msngStartingTemp), "0") +
                                                     "\xC2\xB0"
                                                     "C");
            }
            // The unit row: each unit right-aligned over its column, as the
            // values below it are.
            struct Units {
                const char* tag;
                const char* text[4];  // English pipes, English flats, SI pipes, SI flats
            };
            // A unit's position in this list, not the number in its tag, selects the cell width.
            // "<Units6/>" stands fifth and so gets the 12-character heat-flow cell, where the 11
            // characters of "Btu/hr/sqft" leave one blank in front.
            static const Units kUnits[] = {
                {"<Units1/>", {"Inches", "Inches", "mm", "mm"}},
                {"<Units2/>", {"$/ft", "$/sqft", "$/m", "$/sqm"}},
                {"<Units3/>", {"$/ft", "$/sqft", "$/m", "$/sqm"}},
                {"<Units4/>", {"Years", "Years", "Years", "Years"}},
                {"<Units6/>", {"Btu/hr/ft", "Btu/hr/sqft", "W/m", "W/sqm"}},
                {"<Units7/>",
                 {"\xC2\xB0"
                  "F",
                  "\xC2\xB0"
                  "F",
                  "\xC2\xB0"
                  "C",
                  "\xC2\xB0"
                  "C"}},
            };
            // The unit system picks the pair and the surface kind the entry within it: an SI flat
            // surface gives 2 + 1 = 3, the last text of each row.
            const int column = (mbIsSI ? 2 : 0) + (pipe ? 0 : 1);
            // The loop runs over the unit list but also indexes the cell widths, so the two must
            // stay equally long and in the same order.
            for (size_t u = 0; u < std::size(kUnits); ++u)
                box.ReplaceTag(kUnits[u].tag, RightAligned(kUnits[u].text[column], kEngineeringCells[u], 1));

            // In SI the heat flow is in W/m (W/sqm), as on the standard pages.
            const std::string table = EngineeringTable(*this, s, mbIsSI, [&](int32_t j) {
                // The table shows the size of the heat flow without its sign; the direction is
                // given in words by the gain or loss tag.
                const float heat = std::fabs(HeatFlow(j, s));
                const float temp = SurfaceTemp(j, s);
                const float shownHeat = !mbIsSI ? heat
                                        : pipe  ? BtuPerHourFootToWattsPerMeter(heat)
                                                : BtuPerHourSquareFootToWattsPerSquareMeter(heat);
                // Widths 2 to 5 belong to these cells, while 0 and 1 are used by EngineeringTable
                // for thickness and cost. The order here must follow the unit row above the table.
                return RightAligned(F(ShownCost(s, mbIsSI, AnnualCost(j, s)), "0.00"), kEngineeringCells[2], 1) +
                       RightAligned(F(Payback(j, s), "0.00"), kEngineeringCells[3], 1) +
                       RightAligned(F(shownHeat, "0"), kEngineeringCells[4], 1) +
                       RightAligned(F(mbIsSI ? FahrenheitToCelsius(temp) : temp, "0"), kEngineeringCells[5], 1);
            });
            // Each row already ends its own line, so the extra return leaves an empty line below
            // the table.
            box.ReplaceTagInText("<TableData/>", table + "\r");

            // The row and the results below are both taken for temperature column 1, so the layer
            // words and the thickness describe the same case. Row 8 at 3 inches reads "double
            // layer 76 mm" in SI.
            const int32_t row = EconomicRow(1, s);
            const float thickness = Result(1, rfEconomicThickness, s);
            std::string economic = LayerWords(row);
            if (mbIsSI) {
                economic += F(InchesToMillimeters(thickness), "0") + " mm";
            } else {
                economic += InchThicknessText(thickness) + " inches";
            }
            const std::string saved = F(ShownCost(s, mbIsSI, Result(1, rfCostSaved, s)), "0.00");
            box.ReplaceTag("<Savings/>",
                           saved + (mbIsSI ? (pipe ? " $/m/yr" : " $/sqm/yr") : (pipe ? " $/lnft/yr" : " $/sqft/yr")));
            box.ReplaceTag("<EconomicThickness/>", economic);
        });
}

void CReport::WriteEnvironmentalSection() {
    WriteSurfacePages(
        "EnvironmentalTemplate.rtf", mbIsSI, kEnvironmentalFailure, [&](platform::RichText& box, int32_t s) {
            box.ReplaceTag("<PipeInstallationCost/>", N(msngPipeInsulationCost));
            box.ReplaceTag("<BoardInstallationCost/>", N(msngBoardInsulationCost));
            box.ReplaceTag("<TemperatureUnit/>", DegreesOf(mbIsSI));
            for (int k = 1; k <= kMaxTemperatures; ++k) {
                const float t = ColumnTemperature(*this, k);
                // The process temperature follows the report's unit system, and a start of 200
                // degrees Fahrenheit appears as 93 in SI.
                box.ReplaceTag(Tag("<Temperature", k),
                               RightAligned(F(mbIsSI ? FahrenheitToCelsius(t) : t, "0"), kCell));
                box.ReplaceTag(Tag("<Thickness", k),
                               RightAligned(InchThicknessText(Result(k, rfEconomicThickness, s)), kCell));
                box.ReplaceTag(Tag("<HeatLoss", k), RightAligned(F(Result(k, rfHeatFlow, s), "#######0"), kCell));
                box.ReplaceTag(Tag("<SurfaceTemp", k), RightAligned(F(Result(k, rfSurfaceTemp, s), "#######0"), kCell));
                box.ReplaceTag(Tag("<Payback", k), RightAligned(F(Result(k, rfPayback, s), "#####0.0"), kCell));
                box.ReplaceTag(Tag("<AnnualCost", k), RightAligned(F(Result(k, rfAnnualCost, s), "####0.00"), kCell));
                box.ReplaceTag(Tag("<TotalSavings", k), RightAligned(F(Result(k, rfCostSaved, s), "####0.00"), kCell));
            }
            std::string block;
            for (const auto& pollutant : Need(mFuel, "mFuel").Pollutants) {
                // " Reduction" takes 10 of the 18 characters, which leaves 8 for the pollutant's
                // name. "CO2 Reduction" is 13 long and gets 5 blanks in front.
                std::string line = RightAligned(pollutant->Name + " Reduction", 18);
                for (int k = 1; k <= kMaxTemperatures; ++k)
                    line += RightAligned(F(Reduction(*this, k, s, *pollutant), "0.0"), kCell);
                // The unit is written once, after the last temperature column, as in the economic
                // table.
                block += line + PollutantUnit(s) + "\r";
            }
            // For a fuel that lists no pollutants the block is empty, and the tag is still
            // replaced, by a single return.
            box.ReplaceTagInText("<PollutionData/>", block + "\r");
        });
}

void CReport::WriteEnvironmentalEngineerSection() {
    WriteSurfacePages(
        "EnvironmentalEngineerTemplate.rtf", mbIsSI, kEnvironmentalFailure, [&](platform::RichText& box, int32_t s) {
            box.ReplaceTag("<PipeInstallationCost/>", N(msngPipeInsulationCost));
            box.ReplaceTag("<BoardInstallationCost/>", N(msngBoardInsulationCost));
            box.ReplaceTag("<Temperature/>",
                           mbIsSI ? F(FahrenheitToCelsius(msngStartingTemp), "0") : N(msngStartingTemp));
            box.ReplaceTag("<TemperatureUnit/>", DegreesOf(mbIsSI));
            // The table is asked for in English units under either system, and the cells below are
            // not converted either. The two belong together: passing the report's unit system here
            // alone would put metric thickness and cost beside English results.
            const std::string table = EngineeringTable(*this, s, false, [&](int32_t j) {
                // These widths differ from kEngineeringCells because this table has a savings
                // column between payback and heat flow. With the 24 characters in front, a row is
                // 24 + 8 + 9 + 13 + 10 + 10 = 74 characters wide unless a value overflows its
                // cell.
                return RightAligned(F(AnnualCost(j, s), "0.00"), kCell, 1) +
                       RightAligned(F(Payback(j, s), "0.00"), 9, 1) + RightAligned(F(Savings(j, s), "0.00"), 13, 1) +
                       RightAligned(F(HeatFlow(j, s), "0"), 10, 1) + RightAligned(F(SurfaceTemp(j, s), "0"), 10, 1);
            });
            box.ReplaceTagInText("<TableData/>", table + "\r");
            const int32_t row = EconomicRow(1, s);
            box.ReplaceTag("<EconomicThickness/>",
                           LayerWords(row) + InchThicknessText(Result(1, rfEconomicThickness, s)));
            box.ReplaceTag("<Savings/>", F(Result(1, rfCostSaved, s), "0.00"));
            std::string block;
            // One sentence for each pollutant, with the reduction taken at the starting
            // temperature only, since this page covers a single process temperature.
            for (const auto& pollutant : Need(mFuel, "mFuel").Pollutants)
                block += Blanks(9) + "The reduction in " + pollutant->Name + " is " +
                         F(Reduction(*this, 1, s, *pollutant), "0.0") + PollutantUnit(s) + "\r";
            box.ReplaceTagInText("<PollutionData/>", block + "\r");
        });
}

void CReport::AppendDisclaimer() {
    try {
        // Loaded straight from the file into the scratch box, without the template store and
        // without header lines. It overwrites the last page there, which is harmless because every
        // section appends its page before it returns.
        mReportBox->LoadFile(TemplatePath(*this, "DisclaimerTemplate.rtf"));
        Append(*mFullReportBox, *mReportBox);
    } catch (const std::exception& e) {
        Fail(kDisclaimerFailure, e);
    }
}

}  // namespace lagwell

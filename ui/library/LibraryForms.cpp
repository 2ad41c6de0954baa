/*
 * Moves library entries into the plain text of their edit forms and back. The Load functions turn
 * a record's numbers into text; the Apply functions parse that text, check it and write the
 * record. An Apply returns an empty text on success, or the message of the first fault it meets.
 * All its checks come before its first write, so a refused form leaves the record as it was.
 * Loading and applying an insulation both rely on PointRows to agree on which points the form
 * shows.
 */
#include "ui/library/LibraryForms.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "model/FieldMessages.h"
#include "model/NumberText.h"

namespace lagwell::library {

using namespace messages;

namespace {

constexpr double kMostPercent = 100.0;

// The value of a box, when it holds a number a single-precision field can
// take; otherwise the field keeps its value.
std::optional<float> NumberIn(const std::string& text) {
    double value = 0;
    // The range is tested on the double, because converting a value beyond FLT_MAX to float is
    // undefined. A parsed 1e39 is therefore treated like a text that is no number.
    if (!TryParseNumber(text, value) || std::fabs(value) > FLT_MAX) return std::nullopt;
    // Callers test the narrowed value: a parsed 1e-50 becomes 0 here and then fails a check for
    // more than 0.
    return static_cast<float>(value);
}

int ActivePosition(bool active) { return active ? kActiveTrue : kActiveFalse; }

// The row (0-based) each of the material's points is shown in, -1 for the
// points no row is left for.
std::vector<int> PointRows(const CInsulation& material) {
    const auto& points = material.TemperaturePoints;
    std::vector<int> rows(static_cast<size_t>(points.Count()), -1);
    std::array<bool, InsulationForm::kRows> taken{};
    // The first pass honours the rows the points name themselves, so that a point without a usable
    // row cannot take one that a later point asks for. Out of range and duplicate rows are left
    // for the second pass.
    for (int32_t i = 1; i <= points.Count(); ++i) {
        const int32_t row = points.Item(i)->Row;
        if (row < 1 || row > InsulationForm::kRows || taken[static_cast<size_t>(row - 1)]) continue;
        taken[static_cast<size_t>(row - 1)] = true;
        rows[static_cast<size_t>(i - 1)] = row - 1;
    }
    // The remaining points fill the free rows from the top. Points naming rows 2, 2 and 0 end in
    // the 0-based rows 1, 0 and 2, given at least three rows.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] >= 0) continue;
        for (int r = 0; r < InsulationForm::kRows; ++r) {
            if (taken[static_cast<size_t>(r)]) continue;
            taken[static_cast<size_t>(r)] = true;
            rows[i] = r;
            break;
        }
    }
    return rows;
}

}  // namespace

InsulationForm LoadInsulation(const CInsulation& material) {
    InsulationForm form;
    form.Name = material.Name;
    form.MaxTemp = NumberText(material.MaxTemp);
    form.MinTemp = NumberText(material.MinTemp);
    form.Active = ActivePosition(material.Active);
    // Types 1 to 5 become list positions 0 to 4, so type 3 is position 2. Anything else shows no
    // choice, and ApplyInsulation then keeps the stored type.
    const bool known = material.InsulationType >= 1 && material.InsulationType <= 5;
    form.GenericMaterial = known ? material.InsulationType - 1 : -1;
    // All constants at 0 is the mark of a material described by points; ApplyInsulation writes the
    // same mark for paired data.
    if (material.A == 0 && material.B == 0 && material.C == 0) {
        const std::vector<int> rows = PointRows(material);
        for (size_t i = 0; i < rows.size(); ++i) {
            const CTemperaturePoint& point = *material.TemperaturePoints.Item(static_cast<int32_t>(i) + 1);
            if (rows[i] < 0) {
                // Counts the points that found no row. ApplyInsulation carries them over
                // unchanged.
                ++form.MorePoints;
                continue;
            }
            form.Temp[static_cast<size_t>(rows[i])] = NumberText(point.Temperature);
            form.Conductivity[static_cast<size_t>(rows[i])] = NumberText(point.Conductivity);
        }
        return form;
    }
    form.PairedData = false;
    form.A = NumberText(material.A);
    form.B = NumberText(material.B);
    form.C = NumberText(material.C);
    return form;
}

// These three name a box inside a longer message, hence the lower-case start. Rows are counted
// from 1 as the user sees them, so callers pass their index plus one.
std::string TempField(int row) { return "the Temp (°F) of row " + std::to_string(row); }
std::string ConductivityField(int row) { return "the Conductivity of row " + std::to_string(row); }
std::string PollutantAmountField(const std::string& name) { return "the Lbs / 10^6 Btu of " + name; }

std::string ConstantsRangeMessage(const std::string& minTemp, const std::string& maxTemp) {
    return "Please enter constants A, B and C that give a conductivity greater than 0 from " + minTemp + " to " +
           maxTemp + " °F.";
}

std::string MaxBelowMinMessage() {
    return std::string("Please enter a ") + kMaxTempField + " no lower than the " + kMinTempField + ".";
}

// Both modes share the temperature limits, then gather either points or constants in local
// variables. The material is written only when everything has passed.
std::string ApplyInsulation(const InsulationForm& form, CInsulation& material) {
    const std::optional<float> maxTemp = NumberIn(form.MaxTemp);
    if (!maxTemp) return NumberWanted(kMaxTempField);
    const std::optional<float> minTemp = NumberIn(form.MinTemp);
    if (!minTemp) return NumberWanted(kMinTempField);
    // The limit is narrowed in the same way as the entered value, so entering the limit itself is
    // accepted even if single precision rounds it.
    if (*maxTemp < static_cast<float>(kAbsoluteZeroF)) return AtLeastWanted(kMaxTempField, kAbsoluteZeroFText);
    if (*minTemp < static_cast<float>(kAbsoluteZeroF)) return AtLeastWanted(kMinTempField, kAbsoluteZeroFText);
    // Equal limits are allowed. The order is settled here because the constants are later tested
    // over this range.
    if (*maxTemp < *minTemp) return MaxBelowMinMessage();

    std::vector<std::shared_ptr<CTemperaturePoint>> points;
    float a = 0, b = 0, c = 0;
    if (form.PairedData) {
        // A row with either box filled is a point; both must hold numbers.
        for (int i = 0; i < InsulationForm::kRows; ++i) {
            const auto row = static_cast<size_t>(i);
            if (form.Temp[row].empty() && form.Conductivity[row].empty()) continue;
            const std::optional<float> temperature = NumberIn(form.Temp[row]);
            if (!temperature) return NumberWanted(TempField(i + 1));
            const std::optional<float> conductivity = NumberIn(form.Conductivity[row]);
            if (!conductivity) return NumberWanted(ConductivityField(i + 1));
            // Written as a negated comparison so that a value which is not a number would be
            // refused as well.
            if (!(*conductivity > 0)) return PositiveWanted(ConductivityField(i + 1));
            auto point = std::make_shared<CTemperaturePoint>();
            point->Row = i + 1;
            point->Temperature = *temperature;
            point->Conductivity = *conductivity;
            points.push_back(point);
        }
        // The points the rows could not show stay as they were.
        const std::vector<int> rows = PointRows(material);
        // Must run while the material still has its old points. The shared pointers keep these
        // records alive through the Clear below.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] < 0) points.push_back(material.TemperaturePoints.Item(static_cast<int32_t>(i) + 1));

        // Fewer pairs, or pairs at fewer temperatures, leave the fit of the
        // conductivity curve singular.
        std::set<float> temperatures;
        // Counts different temperatures, not pairs: points at 100, 100 and 200 give two and are
        // refused. The carried-over points count too.
        for (const auto& point : points) temperatures.insert(point->Temperature);
        if (temperatures.size() < 3) return kTooFewPairsMessage;
    } else {
        const std::pair<const std::string*, float*> constants[] = {{&form.A, &a}, {&form.B, &b}, {&form.C, &c}};
        const char* names[] = {"A", "B", "C"};
        for (size_t i = 0; i < 3; ++i) {
            const std::optional<float> value = NumberIn(*constants[i].first);
            if (!value) return NumberWanted(names[i]);
            *constants[i].second = *value;
        }
        // Three zeros would be read as paired data the next time the material is loaded.
        if (a == 0 && b == 0 && c == 0) return kZeroConstantsMessage;
        // Tested against the limits just entered, not those stored in the material.
        if (!ConductivityPositiveBetween(a, b, c, *minTemp, *maxTemp))
            return ConstantsRangeMessage(NumberText(*minTemp), NumberText(*maxTemp));
    }

    // From here on nothing is refused. Paired data leaves the constants at 0, and constants leave
    // the list of points empty, so a material holds one description at a time.
    material.A = a;
    material.B = b;
    material.C = c;
    material.TemperaturePoints.Clear();
    for (const auto& point : points) material.TemperaturePoints.Add(point);
    material.Name = form.Name;
    material.MaxTemp = *maxTemp;
    material.MinTemp = *minTemp;
    material.Active = form.Active == kActiveTrue;
    // A position of -1 means no choice was made, and the stored type stays.
    if (form.GenericMaterial >= 0) material.InsulationType = form.GenericMaterial + 1;
    return {};
}

FuelForm LoadFuel(const CFuel& fuel) {
    FuelForm form;
    form.Name = fuel.Name;
    form.Active = ActivePosition(fuel.Active);
    // Pollutants are shown by their position in the collection. Those beyond the last row are
    // merely counted, and ApplyFuel keeps them.
    for (int32_t i = 1; i <= fuel.Pollutants.Count(); ++i) {
        if (i > FuelForm::kRows) {
            ++form.MorePollutants;
            continue;
        }
        const CPollutant& pollutant = *fuel.Pollutants.Item(i);
        form.PollutantName[static_cast<size_t>(i - 1)] = pollutant.Name;
        form.PollutantAmount[static_cast<size_t>(i - 1)] = NumberText(pollutant.Amount);
    }
    // A locked form protects the name, the heat units and the unit cost factor of a system fuel.
    form.Locked = fuel.CreatedBy == "System";
    form.Cost = NumberText(fuel.Cost);
    form.CostUnits = fuel.CostUnits;
    form.BTU = NumberText(fuel.BTU);
    form.BTUUnits = fuel.BTUUnits;
    form.UnitCostFactor = NumberText(fuel.UnitCostFactor);
    form.Efficiency = NumberText(fuel.ConversionEfficiency);
    return form;
}

// Accepts values above 0 up to and including 100, and returns an empty text for them.
std::string EfficiencyFault(const std::string& text) {
    const std::optional<float> efficiency = NumberIn(text);
    if (!efficiency) return NumberWanted(kEfficiencyField);
    if (!(*efficiency > 0)) return PositiveWanted(kEfficiencyField);
    if (*efficiency > kMostPercent) return AtMostWanted(kEfficiencyField, "100");
    return {};
}

std::string ApplyFuel(const FuelForm& form, CFuel& fuel) {
    // The cost of energy divides by the heat content and the efficiency.
    const std::optional<float> cost = NumberIn(form.Cost);
    if (!cost) return NumberWanted(kCostField);
    if (!(*cost > 0)) return PositiveWanted(kCostField);
    const std::optional<float> btu = NumberIn(form.BTU);
    if (!btu) return NumberWanted(kBTUField);
    if (!(*btu > 0)) return PositiveWanted(kBTUField);
    // A locked fuel keeps its stored factor, so the text in that box is not even parsed.
    const std::optional<float> factor = form.Locked ? fuel.UnitCostFactor : NumberIn(form.UnitCostFactor);
    if (!factor) return NumberWanted(kUnitCostFactorField);
    if (std::string fault = EfficiencyFault(form.Efficiency); !fault.empty()) return fault;
    // The dereference is valid because EfficiencyFault has just parsed the same text without a
    // fault.
    const float efficiency = *NumberIn(form.Efficiency);
    // Amounts are checked in a loop of their own, before anything is written. Rows without a name
    // are skipped, whatever their amount says.
    for (int i = 0; i < FuelForm::kRows; ++i) {
        const auto row = static_cast<size_t>(i);
        if (!form.PollutantName[row].empty() && !NumberIn(form.PollutantAmount[row]))
            return NumberWanted(PollutantAmountField(form.PollutantName[row]));
    }

    fuel.Active = form.Active == kActiveTrue;
    fuel.Cost = *cost;
    fuel.CostUnits = form.CostUnits;
    fuel.BTU = *btu;
    fuel.ConversionEfficiency = efficiency;
    // The cost, heat content, efficiency, active flag and pollutants are written for locked fuels
    // too.
    if (!form.Locked) {
        fuel.Name = form.Name;
        fuel.BTUUnits = form.BTUUnits;
        fuel.UnitCostFactor = *factor;
    }

    std::vector<std::shared_ptr<CPollutant>> pollutants;
    for (int i = 0; i < FuelForm::kRows; ++i) {
        const auto row = static_cast<size_t>(i);
        const auto amount = NumberIn(form.PollutantAmount[row]);
        // Clearing a name removes that pollutant from the fuel.
        if (form.PollutantName[row].empty() || !amount) continue;
        auto pollutant = std::make_shared<CPollutant>();
        // The ID is the row number, so a blank second row leaves IDs 1 and 3.
        pollutant->ID = i + 1;
        pollutant->CreatedBy = "User";
        pollutant->Name = form.PollutantName[row];
        pollutant->Amount = *amount;
        pollutants.push_back(pollutant);
    }
    // Starts at the first pollutant the form had no row for. It has to be collected before Clear
    // empties the list.
    for (int32_t i = FuelForm::kRows + 1; i <= fuel.Pollutants.Count(); ++i)
        pollutants.push_back(fuel.Pollutants.Item(i));
    fuel.Pollutants.Clear();
    for (const auto& pollutant : pollutants) fuel.Pollutants.Add(pollutant);
    return {};
}

template <class T>
EmittanceForm LoadEmittance(const T& entry) {
    // The values are given by position and must follow the order EmittanceForm expects.
    return {entry.Name, ActivePosition(entry.Active), NumberText(entry.Emittance)};
}

template <class T>
std::string ApplyEmittance(const EmittanceForm& form, T& entry) {
    const std::optional<float> emittance = NumberIn(form.Emittance);
    // A text that is no number and a value outside 0 to 1 get the same message; both ends are
    // allowed.
    if (!emittance || !(*emittance >= 0 && *emittance <= 1)) return RangeWanted(kEmittanceField, "0", "1");
    entry.Name = form.Name;
    entry.Active = form.Active == kActiveTrue;
    entry.Emittance = *emittance;
    return {};
}

// The template bodies are in this file, so other files can link only against the types
// instantiated here. A further emittance type needs its own Load and Apply line.
template EmittanceForm LoadEmittance(const CBaseMetal&);
template EmittanceForm LoadEmittance(const CJacketMaterial&);
template std::string ApplyEmittance(const EmittanceForm&, CBaseMetal&);
template std::string ApplyEmittance(const EmittanceForm&, CJacketMaterial&);

}  // namespace lagwell::library

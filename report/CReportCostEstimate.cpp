// The installed-cost estimate from the cost data file beside the program.

#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/EngineError.h"
#include "model/NumberText.h"
#include "report/CReport.h"

namespace lagwell {

namespace {

constexpr const char* kCostDataFile = "FEAratio.dta";
constexpr const char* kMissingFileMessage = "File FEAratio.dta cannot be found in the Lagwell program directory.";
constexpr const char* kOtherTypeMessage =
    " The FEA procedure cannot supply estimated cost information for type OTHER insulation material";

constexpr int kSlots = 18;
constexpr int kRows = 27;  // 26 pipe sizes, then the flat surfaces
constexpr int kFlatRow = 26;
constexpr size_t kMaxThicknessFields = 18;
constexpr size_t kMaxRowFields = 21;
constexpr int kTypeBlocks = 4;

constexpr float kDefaultLaborRate = 38.35f;
constexpr float kDefaultProductivity = 100.0f;
// Hours of labour per unit of a labour ratio.
constexpr double kHoursPerRatio = 0.012;
// Pipe costs below half a dollar a foot are not systems anyone sells.
constexpr double kSmallestPipeCost = 0.5;

struct TypeDefaults {
    double PipeLabor;
    double BoardLabor;
    float PipePrice;   // $/ft of 2 in on NPS 2, jacket included
    float BoardPrice;  // $/ft² of 2 in board, jacket included
};

// By insulation type 1 to 4; cellular glass (4) takes longer on cold work,
// where every joint is sealed.
std::optional<TypeDefaults> DefaultsOfType(int32_t type, bool hot) {
    switch (type) {
    case itFiberGlass:
    case itMineralWool:
        return TypeDefaults{0.87, 0.93, 4.97f, 1.71f};
    case itCalciumSilicateOrPerlite:
        return TypeDefaults{1.0, 1.0, 4.88f, 1.90f};
    case itCellularGlass:
        return hot ? TypeDefaults{1.15, 1.10, 4.63f, 1.92f} : TypeDefaults{1.35, 1.30, 4.63f, 1.92f};
    default:
        return std::nullopt;
    }
}

// The cost data file in the folder; its name is matched without regard to
// case, since it is spelled two ways.
std::optional<std::filesystem::path> FindCostDataFile(const std::string& folder) {
    std::error_code error;
    std::string wanted = kCostDataFile;
    for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
        std::string name = entry.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == wanted && entry.is_regular_file(error)) return entry.path();
    }
    return std::nullopt;
}

class CostDataReader {
public:
    explicit CostDataReader(std::ifstream& in) : mIn(in) {}

    // The next line's numbers; a missing line, a field that is not a number or
    // more fields than the table holds is a failure.
    std::vector<double> Line(size_t maxFields) {
        std::string line;
        if (!std::getline(mIn, line)) RaiseInvalidCall();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<double> fields;
        size_t start = 0;
        while (true) {
            const size_t comma = line.find(',', start);
            const std::string field =
                line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            double value = 0.0;
            if (!TryParseNumber(field, value)) RaiseInvalidCall();
            fields.push_back(value);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (fields.size() > maxFields) RaiseSubscript();
        return fields;
    }

private:
    std::ifstream& mIn;
};

double Field(const std::vector<double>& fields, int c) {
    return static_cast<size_t>(c) < fields.size() ? fields[static_cast<size_t>(c)] : 0.0;
}

}  // namespace

bool CReport::GetFEA(const ReportMessages& Messages) { return EstimateCosts(false, Messages); }

bool CReport::EstimateCosts(bool rethrow, const ReportMessages& Messages) {
    const std::optional<std::filesystem::path> path = FindCostDataFile(msProgramFolder);
    if (!path) {
        Messages(kMissingFileMessage);
        return false;
    }
    try {
        std::ifstream in(*path, std::ios::binary);
        if (!in) RaiseInvalidCall();
        CostDataReader reader(in);

        std::array<double, kSlots> thickness{};
        const std::vector<double> series = reader.Line(kMaxThicknessFields);
        for (int c = 0; c < kSlots; ++c) thickness[static_cast<size_t>(c)] = Field(series, c);

        if (msngLaborRate == 0.0f) msngLaborRate = kDefaultLaborRate;
        if (msngRegionalProductivityFactor == 0.0f) msngRegionalProductivityFactor = kDefaultProductivity;
        if (!mInsulationMaterial) RaiseObjectNotSet("mInsulationMaterial");
        const int32_t type = mInsulationMaterial->InsulationType;
        // Taken afresh at every call, so an estimate never depends on what
        // ran before it in the session.
        const std::optional<TypeDefaults> defaults = DefaultsOfType(type, mbIsHotSurface);
        if (!defaults) {
            Messages(kOtherTypeMessage);
            return false;
        }
        if (msngPipeInsulationCost == 0.0f || msngBoardInsulationCost == 0.0f) {
            msngPipeInsulationCost = defaults->PipePrice;
            msngBoardInsulationCost = defaults->BoardPrice;
        }

        const double labourPerHour = msngRegionalProductivityFactor / 100.0 * msngLaborRate * kHoursPerRatio;
        const double pipeLabour = defaults->PipeLabor * labourPerHour;
        const double boardLabour = defaults->BoardLabor * labourPerHour;

        std::array<std::array<double, kSlots>, kRows> labour{};
        for (int r = 0; r < kRows; ++r) {
            const std::vector<double> fields = reader.Line(kMaxRowFields);
            for (int c = 0; c < kSlots; ++c)
                labour[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                    Field(fields, c) * (r < kFlatRow ? pipeLabour : boardLabour);
        }

        std::array<std::array<double, kSlots>, kRows> cost{};
        for (int b = 0; b < kTypeBlocks; ++b) {
            const std::vector<double> header = reader.Line(kMaxRowFields);
            const bool matches = std::lround(Field(header, 0)) == type;
            for (int r = 0; r < kRows; ++r) {
                const std::vector<double> fields = reader.Line(kMaxRowFields);
                if (!matches) continue;
                for (int c = 0; c < kSlots; ++c) {
                    const double m = Field(fields, c);
                    if (m == 0.0) continue;
                    const size_t rr = static_cast<size_t>(r);
                    const size_t cc = static_cast<size_t>(c);
                    if (r < kFlatRow) {
                        const double value = msngPipeInsulationCost * m + labour[rr][cc];
                        cost[rr][cc] = value < kSmallestPipeCost ? 0.0 : value;
                    } else {
                        cost[rr][cc] = msngBoardInsulationCost * m + labour[rr][cc];
                    }
                }
            }
        }

        CostData->ClearCostData();
        for (int32_t s = 1; s <= kSurfaces; ++s) {
            const size_t row = static_cast<size_t>(s <= 27 ? s - 1 : kFlatRow);
            for (int32_t n = 1; n <= kSlots; ++n) {
                auto cell = std::make_shared<CThicknessCost>();
                cell->Thickness = checked::Single(thickness[static_cast<size_t>(n - 1)]);
                cell->Cost = checked::Single(cost[row][static_cast<size_t>(n - 1)]);
                CostData->SetCostData(s, n, cell);
            }
        }
        return true;
    } catch (const std::exception&) {
        // A damaged file ends the estimate without a word, as an unreadable
        // optional file should; what was stored so far stays. A report that
        // needs the estimate says why it stops.
        if (rethrow) throw;
        return false;
    }
}

}  // namespace lagwell

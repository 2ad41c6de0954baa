#pragma once
// The job file: every input of the main window in one XML document. The file
// is read and checked whole into a plain Job before anything in the window
// changes, so a bad file changes nothing; the writer writes exactly what the
// reader takes back.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lagwell::job {

inline constexpr const char* kVersion = "4";
inline constexpr const char* kDefaultJobName = "Default.lgw";

inline constexpr const char* kNotFoundMessage = "File not found.";
inline constexpr const char* kVersionMessage = "File is of a different version and will not work.";
inline constexpr const char* kOpenErrorMessage = "An error has occured while opening job information.  ";
inline constexpr const char* kSaveErrorMessage = "An error has occured while saving job information.  ";

// How an element's text is taken.
enum class Form {
    Whole16,    // a signed 16-bit whole number (category, menu item)
    Keyword,    // "SI" or "English"
    Text,       // a box's text as displayed
    Position,   // a list position, -1 for nothing selected
    Humidity,   // a box's text with the attribute Selected
    ItemValue,  // the value attached to the selected list entry
    Flag,       // "True" or "False"
    Layers,     // the layer grid's BaseMetal, Insulation and Jacket elements
};

// The single-valued elements, in the order the writer writes them.
enum Element : int {
    CurrentCategory,
    CurrentMenuItem,
    Units,
    UserName,
    CompanyName,
    Address,
    CityStateZip,
    PhoneNumber,
    ItemDescription,
    InsulationThicknessCalculationType,
    ProcessTemp,
    AmbientTemp,
    WindSpeed,
    PipeSize,
    DuctWidth,
    DuctDepth,
    MaxSurfaceTemp,
    SurfaceGeometry,
    HeatFlowLimit,
    WetBulbTemperature,
    RelativeHumidity,
    DewPoint,
    HoursPerYear,
    LayerElements,  // BaseMetal, Insulation and Jacket stand here
    Fuel,
    HeatContent,
    FuelCost,
    ConversionEfficiency,
    JobName,
    Path,
    PrintReport,
    ReportUnits,
    ReportName,
    ProjectNumber,
    System,
    Date,
    Location,
    Engineer,
    Contact,
    Phone,
    HotSurface,
    NewApplication,
    ReportFuel,
    ReportFuelCost,
    ReportHeatingValue,
    ReportEfficiency,
    ChillerCondensorFactor,
    ChillerCoefficientOfPerformance,
    ChillerWetBulbTemperature,
    ChillerRelativeHumidity,
    ChillerMakeUpWaterCost,
    ChillerMakeUpWaterInflationRate,
    ReportAnnualInflationRate,
    InterestRate,
    TaxRate,
    PlantDepreciationPeriod,
    NewInsulationDepreciationPeriod,
    InvestmentRate,
    InsulationMaintenancePercent,
    FuelMaintenancePercent,
    AnnualOperation,
    AnnualAverageTemp,
    AnnualAverageWindSpeed,
    PaybackReferenceThickness,
    ReportAllSurfaces,
    EngineeringReport,
    FEA,
    PreviousCostData,
    UserSuppliedCostData,
    ReportStartingTemperature,
    ReportTemperatureIncrement,
    ReportInsulationMaterial,
    ReportInstallationComplexity,
    ReportJacketMaterial,
    ReportPipeInsulationPrice,
    ReportBoardInsulationPrice,
    ReportLaborRate,
    ReportRegionalProductivity,
    ReportExistingInsulationMaterial,
    ReportExistingInsulationThickness,
    kElementCount
};

struct ElementSpec {
    const char* Name;
    Form Kind;
};

// Name and form of each element, indexed by Element. LayerElements has no
// name of its own.
extern const std::array<ElementSpec, kElementCount> kElements;

inline constexpr int kMaxLayers = 5;
inline constexpr const char* kFix = "Fix";
inline constexpr const char* kVary = "Vary";

// One insulation row of the layer grid.
struct Layer {
    int32_t InsulationId = 0;
    // The row's number cell; the layers of a file run innermost first.
    std::string Number;
    // kFix or kVary.
    std::string Locked;
    // As displayed, in the job's units; may be empty.
    std::string Thickness;
    bool operator==(const Layer&) const = default;
};

// A job as the file holds it: each element's text as displayed, or nothing
// when the file leaves the field as it is.
struct Job {
    std::array<std::optional<std::string>, kElementCount> Values;
    // The Selected attribute of the three humidity elements.
    std::array<bool, kElementCount> Selected{};
    std::optional<int32_t> BaseMetalId;
    std::optional<int32_t> JacketId;
    // Empty when the file describes no layer grid.
    std::vector<Layer> Layers;

    bool Has(Element e) const { return Values[e].has_value(); }
    const std::string& Text(Element e) const;
    void Set(Element e, std::string text) { Values[e] = std::move(text); }
    bool IsSI() const { return Has(Units) && Text(Units) == "SI"; }
    bool operator==(const Job&) const = default;
};

// A failure's number and description, shown after the operation's sentence.
struct Failure {
    int32_t Number = 0;
    std::string Description;
    std::string Message(const char* sentence) const;
};

enum class ReadStatus { Read, NotFound, OtherVersion, Broken };

struct ReadResult {
    ReadStatus Status = ReadStatus::Broken;
    Job Value;
    Failure Error;
    // The message the reader's caller shows for a status other than Read.
    std::string Message() const;
};

// Reads and checks the form of every element: numbers are numbers of their
// width, attributes are present, the layer count is 1 to 5 and the locks are
// Fix or Vary. Nothing is checked against the library or the lists here.
ReadResult ReadJob(const std::filesystem::path& file);
// The same for a document in memory (no file check).
ReadResult ReadJobText(std::string_view xml);

// What the window and the library offer, to check a job against before it is
// applied.
struct JobLimits {
    // Menu items per category; a category outside 0 to size-1 is refused.
    std::vector<int16_t> MenuItems;
    // Entries of each list that a Position element names (0 for elements that
    // are not positions, and for PipeSize, which is clamped after the
    // geometry refilled its list).
    std::array<int32_t, kElementCount> ListCounts{};
    std::vector<int32_t> InsulationIds;
    std::vector<int32_t> BaseMetalIds;
    std::vector<int32_t> JacketIds;
};

// Nothing when the job fits; otherwise the first fault found, in element
// order.
std::optional<Failure> CheckJob(const Job& job, const JobLimits& limits);

// The document of the job, in the writer's order. Refuses (with the failure)
// a job the reader would not take back.
std::optional<Failure> WriteJob(const Job& job, const std::filesystem::path& file);
std::string JobText(const Job& job);

// A whole number of the file, as the reader takes it.
std::optional<int32_t> WholeNumber(std::string_view text);
std::optional<int16_t> SmallWholeNumber(std::string_view text);

// Whether the path names a default job, whatever its folder: the estimate is
// not made for one.
bool IsDefaultJobPath(std::string_view path);

}  // namespace lagwell::job

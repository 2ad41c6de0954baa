#include <string_view>

#include "app/CApplication.h"
#include "app/XmlDocument.h"
#include "app/XmlValue.h"

namespace lagwell {

namespace {

struct LoadFailure {};

int32_t Whole(std::string_view text) {
    const auto value = XmlWhole(text);
    if (!value) throw LoadFailure{};
    return *value;
}

float Number(std::string_view text) {
    const auto value = XmlNumber(text);
    if (!value) throw LoadFailure{};
    return *value;
}

bool Boolean(std::string_view text) {
    const auto value = XmlBoolean(text);
    if (!value) throw LoadFailure{};
    return *value;
}

// Installed-thickness rows carry their standard as a number, rounded as a whole.
int32_t WholeOfNumber(std::string_view text) {
    const auto value = RoundToWhole(Number(text));
    if (!value) throw LoadFailure{};
    return *value;
}

void SetField(CSurfaceGeometry& r, std::string_view name, std::string_view value) {
    if (name == "ID") r.ID = Whole(value);
    else if (name == "Name") r.Name = value;
}

void SetField(CReportingUnit& r, std::string_view name, std::string_view value) {
    if (name == "ID") r.ID = Whole(value);
    else if (name == "Name") r.Name = value;
    else if (name == "DefaultBaseMetalID") r.DefaultBaseMetalID = Whole(value);
    else if (name == "DefaultInsulationThickness") r.DefaultInsulationThickness = Number(value);
    else if (name == "DefaultInsulationThicknessSI") r.DefaultInsulationThicknessSI = Number(value);
    else if (name == "Pipe") r.IsPipe = XmlTrueOnly(value);
    else if (name == "PipeLabel") r.PipeLabel = value;
    else if (name == "DefaultSize") r.DefaultSize = Number(value);
    else if (name == "DefaultSizeSI") r.DefaultSizeSI = Number(value);
}

void SetField(CInsulation& r, std::string_view name, std::string_view value) {
    if (name == "ID") r.ID = Whole(value);
    else if (name == "Active") r.Active = Boolean(value);
    else if (name == "Name") r.Name = value;
    else if (name == "CreatedBy") r.CreatedBy = value;
    else if (name == "InsulationType") r.InsulationType = Whole(value);
    else if (name == "MaxTemp") r.MaxTemp = Number(value);
    else if (name == "MinTemp") r.MinTemp = Number(value);
    else if (name == "A") r.A = Number(value);
    else if (name == "B") r.B = Number(value);
    else if (name == "C") r.C = Number(value);
}

void SetField(CTemperaturePoint& r, std::string_view name, std::string_view value) {
    if (name == "Row") r.Row = Whole(value);
    else if (name == "Temperature") r.Temperature = Number(value);
    else if (name == "Conductivity") r.Conductivity = Number(value);
}

// Base metals and jacket materials share one layout.
template <class Record>
void SetEmittanceField(Record& r, std::string_view name, std::string_view value) {
    if (name == "ID") r.ID = Whole(value);
    else if (name == "Active") r.Active = Boolean(value);
    else if (name == "Name") r.Name = value;
    else if (name == "CreatedBy") r.CreatedBy = value;
    else if (name == "Emittance") r.Emittance = Number(value);
}

void SetField(CBaseMetal& r, std::string_view name, std::string_view value) { SetEmittanceField(r, name, value); }

void SetField(CJacketMaterial& r, std::string_view name, std::string_view value) { SetEmittanceField(r, name, value); }

void SetField(CFuel& r, std::string_view name, std::string_view value) {
    if (name == "ID") r.ID = Whole(value);
    else if (name == "Active") r.Active = Boolean(value);
    else if (name == "Name") r.Name = value;
    else if (name == "CreatedBy") r.CreatedBy = value;
    else if (name == "Cost") r.Cost = Number(value);
    else if (name == "CostUnits") r.CostUnits = value;
    else if (name == "BTU") r.BTU = Number(value);
    else if (name == "BTUUnits") r.BTUUnits = value;
    else if (name == "ConversionEfficiency") r.ConversionEfficiency = Number(value);
    else if (name == "ConversionEfficiencyChange") r.ConversionEfficiencyChange = XmlTrueOnly(value);
    else if (name == "UnitCostFactor") r.UnitCostFactor = Number(value);
}

// The file's CreatedBy of a pollutant is the writer's only.
void SetField(CPollutant& r, std::string_view name, std::string_view value) {
    if (name == "ID") r.ID = Whole(value);
    else if (name == "Name") r.Name = value;
    else if (name == "Amount") r.Amount = Number(value);
}

void SetField(CPipe& r, std::string_view name, std::string_view value) {
    if (name == "ID") r.ID = Whole(value);
    else if (name == "US-NPS") r.USNPS = Number(value);
    else if (name == "US-Metric") r.USMetric = Number(value);
    else if (name == "European") r.European = Number(value);
    else if (name == "ActualPipeSizeInches") r.ActualPipeSizeInches = Number(value);
    else if (name == "ActualPipeSizemm") r.ActualPipeSizemm = Number(value);
    else if (name == "WallThicknessInches") r.WallThicknessInches = Number(value);
    else if (name == "WallThicknessmm") r.WallThicknessmm = Number(value);
}

void SetField(CTube& r, std::string_view name, std::string_view value) {
    if (name == "ID") r.ID = Whole(value);
    else if (name == "US-NTS") r.USNTS = Number(value);
    else if (name == "ActualTubeSizeInches") r.ActualTubeSizeInches = Number(value);
    else if (name == "WallThicknessInches") r.WallThicknessInches = Number(value);
}

void SetField(CInsulationThickness& r, std::string_view name, std::string_view value) {
    if (name == "NominalThickness") r.NominalThickness = Number(value);
    else if (name == "ActualThickness") r.ActualThickness = Number(value);
    else if (name == "OD") r.OD = Number(value);
    else if (name == "InsulationType") r.InsulationType = WholeOfNumber(value);
}

void SetField(CNominalThickness& r, std::string_view name, std::string_view value) {
    if (name == "US") r.US = Number(value);
    else if (name == "USMetric") r.USMetric = Number(value);
    else if (name == "European") r.European = Number(value);
    else if (name == "EuropeanFlat") r.EuropeanFlat = Number(value);
}

void SetField(CProductivityFactor& r, std::string_view name, std::string_view value) {
    if (name == "Region") r.Region = value;
    else if (name == "Factor") r.Factor = Number(value);
}

template <typename T>
std::shared_ptr<T> ReadRecord(const XmlElement& item) {
    auto record = std::make_shared<T>();
    item.ForEachAttribute([&](std::string_view name, std::string_view value) { SetField(*record, name, value); });
    return record;
}

template <typename T>
void ReadSection(const XmlElement& section, Collection<T>& target) {
    const bool onlyElements = section.ForEachChild([&](const XmlElement& item) { target.Add(ReadRecord<T>(item)); });
    if (!onlyElements) throw LoadFailure{};
}

// Items whose child elements are records of their own (points, pollutants,
// installed thickness rows); an item enters its collection only when whole.
template <typename T, typename Child>
void ReadSection(const XmlElement& section, Collection<T>& target, Collection<Child> T::*children) {
    const bool onlyElements = section.ForEachChild([&](const XmlElement& item) {
        auto record = ReadRecord<T>(item);
        const bool childrenOnly =
            item.ForEachChild([&](const XmlElement& child) { ((*record).*children).Add(ReadRecord<Child>(child)); });
        if (!childrenOnly) throw LoadFailure{};
        target.Add(record);
    });
    if (!onlyElements) throw LoadFailure{};
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

std::string CApplication::LoadConfigurationFile(const std::filesystem::path& File) {
    mbConfigurationLoaded = false;
    bool complete = false;
    try {
        ReadConfiguration(File);
        complete = true;
    } catch (...) {}
    // Bound even after a failed load, so that a report never meets an unset
    // collection.
    Report->mcolPipes = Pipes;
    Report->mcolSurfaceGeometries = SurfaceGeometries;
    mbConfigurationLoaded = complete;
    return complete ? std::string() : std::string(kLoadFailedMessage);
}

void CApplication::ReadConfiguration(const std::filesystem::path& File) {
    XmlDocument document;
    if (!document.Load(File)) throw LoadFailure{};
    const XmlElement root = document.Root();
    if (!root) throw LoadFailure{};

    // The header ID carries over from item to item, across sections too.
    int32_t headerID = 0;
    const auto readHeaderText = [&](const XmlElement& section) {
        const bool onlyElements = section.ForEachChild([&](const XmlElement& item) {
            if (const auto id = item.Attribute("ID")) headerID = Whole(*id);
            const int32_t category = headerID / 100;
            const int32_t menuItem = (headerID - 100 * category) / 10;
            const int32_t selection = headerID - 100 * category - 10 * menuItem;
            // A cell outside the table raises, which fails the load.
            msHeaderText[HeaderIndex(category, menuItem, selection)] = Trimmed(item.Text());
        });
        if (!onlyElements) throw LoadFailure{};
    };

    const bool onlyElements = root.ForEachChild([&](const XmlElement& section) {
        const std::string_view name = section.Name();
        if (name == "HeaderText") readHeaderText(section);
        else if (name == "SurfaceGeometries") ReadSection(section, *SurfaceGeometries);
        else if (name == "ReportingUnits") ReadSection(section, *ReportingUnits);
        else if (name == "Insulations") ReadSection(section, *Insulations, &CInsulation::TemperaturePoints);
        else if (name == "BaseMetals") ReadSection(section, *BaseMetals);
        else if (name == "JacketMaterials") ReadSection(section, *JacketMaterials);
        else if (name == "Fuels") ReadSection(section, *Fuels, &CFuel::Pollutants);
        else if (name == "PipeSizes") ReadSection(section, *Pipes, &CPipe::InsulationThicknesses);
        else if (name == "TubeSizes") ReadSection(section, *Tubes, &CTube::InsulationThicknesses);
        else if (name == "NominalInsulationThicknesses") ReadSection(section, *NominalThicknesses);
        else if (name == "ProductivityFactors") ReadSection(section, *ProductivityFactors);
    });
    if (!onlyElements) throw LoadFailure{};
}

}  // namespace lagwell

#include <string_view>
#include <vector>

#include "app/CApplication.h"
#include "app/XmlDocument.h"
#include "app/XmlValue.h"

namespace lagwell {

namespace {

struct SaveAbandoned {};

constexpr std::string_view kSystem = "System";

void Write(XmlElement& e, std::string_view name, std::string_view text) { e.SetAttribute(name, text); }
void WriteWhole(XmlElement& e, std::string_view name, int32_t value) { e.SetAttribute(name, XmlWholeText(value)); }
void WriteNumber(XmlElement& e, std::string_view name, float value) { e.SetAttribute(name, XmlNumberText(value)); }
void WriteBoolean(XmlElement& e, std::string_view name, bool value) { e.SetAttribute(name, XmlBooleanText(value)); }

void WriteItem(XmlElement& section, const CInsulation& r) {
    XmlElement e = section.AppendChild("Insulation");
    WriteWhole(e, "ID", r.ID);
    WriteBoolean(e, "Active", r.Active);
    Write(e, "Name", r.Name);
    Write(e, "CreatedBy", r.CreatedBy);
    WriteWhole(e, "InsulationType", r.InsulationType);
    WriteNumber(e, "MaxTemp", r.MaxTemp);
    WriteNumber(e, "MinTemp", r.MinTemp);
    // Measured points are the material's data; A, B and C may only hold a fit
    // of them that the engine stored during the run.
    if (r.TemperaturePoints.Count() == 0) {
        WriteNumber(e, "A", r.A);
        WriteNumber(e, "B", r.B);
        WriteNumber(e, "C", r.C);
        return;
    }
    for (const auto& point : r.TemperaturePoints) {
        XmlElement p = e.AppendChild("TemperaturePoint");
        WriteWhole(p, "Row", point->Row);
        WriteNumber(p, "Temperature", point->Temperature);
        WriteNumber(p, "Conductivity", point->Conductivity);
    }
}

// Base metals and jacket materials share one layout.
template <class Record>
void WriteEmittanceItem(XmlElement& section, const char* element, const Record& r) {
    XmlElement e = section.AppendChild(element);
    WriteWhole(e, "ID", r.ID);
    WriteBoolean(e, "Active", r.Active);
    Write(e, "Name", r.Name);
    Write(e, "CreatedBy", r.CreatedBy);
    WriteNumber(e, "Emittance", r.Emittance);
}

void WriteItem(XmlElement& section, const CBaseMetal& r) { WriteEmittanceItem(section, "BaseMetal", r); }

void WriteItem(XmlElement& section, const CJacketMaterial& r) { WriteEmittanceItem(section, "JacketMaterial", r); }

void WriteItem(XmlElement& section, const CFuel& r) {
    XmlElement e = section.AppendChild("Fuel");
    WriteWhole(e, "ID", r.ID);
    WriteBoolean(e, "Active", r.Active);
    Write(e, "Name", r.Name);
    Write(e, "CreatedBy", r.CreatedBy);
    WriteNumber(e, "Cost", r.Cost);
    Write(e, "CostUnits", r.CostUnits);
    WriteNumber(e, "BTU", r.BTU);
    Write(e, "BTUUnits", r.BTUUnits);
    WriteNumber(e, "ConversionEfficiency", r.ConversionEfficiency);
    WriteBoolean(e, "ConversionEfficiencyChange", r.ConversionEfficiencyChange);
    WriteNumber(e, "UnitCostFactor", r.UnitCostFactor);
    for (const auto& pollutant : r.Pollutants) {
        XmlElement p = e.AppendChild("Pollutant");
        WriteWhole(p, "ID", pollutant->ID);
        Write(p, "Name", pollutant->Name);
        Write(p, "CreatedBy", pollutant->CreatedBy);
        WriteNumber(p, "Amount", pollutant->Amount);
    }
}

// The file's "System" items stay as they are; every other item is replaced by
// the user's entries of the collection, in collection order.
template <typename T>
void RewriteSection(XmlElement section, const Collection<T>& records) {
    if (!section.HasOnlyElements()) throw SaveAbandoned{};
    std::vector<XmlElement> userItems;
    for (XmlElement item : section.Children()) {
        const auto createdBy = item.Attribute("CreatedBy");
        if (!createdBy) throw SaveAbandoned{};
        if (*createdBy != kSystem) userItems.push_back(item);
    }
    for (const XmlElement& item : userItems) section.RemoveChild(item);
    for (const auto& record : records) {
        if (record->CreatedBy != kSystem) WriteItem(section, *record);
    }
}

}  // namespace

void CApplication::SaveConfigurationFile(const std::filesystem::path& File) {
    // After a partial load the collections lack some of the user's entries,
    // and writing would drop them from the file.
    if (!mbConfigurationLoaded) return;
    try {
        XmlDocument document;
        if (!document.Load(File)) return;
        XmlElement root = document.Root();
        if (!root || !root.HasOnlyElements()) return;
        for (XmlElement section : root.Children()) {
            const std::string_view name = section.Name();
            if (name == "Insulations") RewriteSection(section, *Insulations);
            else if (name == "BaseMetals") RewriteSection(section, *BaseMetals);
            else if (name == "JacketMaterials") RewriteSection(section, *JacketMaterials);
            else if (name == "Fuels") RewriteSection(section, *Fuels);
        }
        document.Save(File);
    } catch (...) {}
}

}  // namespace lagwell

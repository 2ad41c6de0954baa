/*
 * Maps the XML attributes of each library record to its members and ties each file section to the
 * collection it fills. The schemas at the top are used in both directions: ReadItems turns a
 * section's items into records, and UserEntries turns records back into item text. Sections()
 * pairs schemas with collections of CApplication, and StateOf walks that list to take a snapshot
 * of the user's entries. A later save compares its entries with that snapshot, so whatever a
 * schema writes also decides what counts as a change.
 */
#include "app/ConfigurationSchema.h"

#include "app/CApplication.h"

namespace lagwell::configuration {

namespace {

using namespace xml;

// The first string names the item's element, and each line below ties an attribute to a member.
// This record has no CreatedBy, which UserEntries needs, so it can only be used in a read-only
// section.
const Schema<CSurfaceGeometry> kSurfaceGeometry{"Item",
                                                {
                                                    Whole("ID", &CSurfaceGeometry::ID),
                                                    Text("Name", &CSurfaceGeometry::Name),
                                                }};

// The plain and the SI defaults are separate attributes, each read on its own; nothing here
// converts one into the other. The attribute "Pipe" fills the member IsPipe.
const Schema<CReportingUnit> kReportingUnit{
    "Item",
    {
        Whole("ID", &CReportingUnit::ID),
        Text("Name", &CReportingUnit::Name),
        Whole("DefaultBaseMetalID", &CReportingUnit::DefaultBaseMetalID),
        Number("DefaultInsulationThickness", &CReportingUnit::DefaultInsulationThickness),
        Number("DefaultInsulationThicknessSI", &CReportingUnit::DefaultInsulationThicknessSI),
        TrueOnly("Pipe", &CReportingUnit::IsPipe),
        Text("PipeLabel", &CReportingUnit::PipeLabel),
        Number("DefaultSize", &CReportingUnit::DefaultSize),
        Number("DefaultSizeSI", &CReportingUnit::DefaultSizeSI),
    }};

// Has to be defined before kInsulation, whose initializer uses it as the child schema.
const Schema<CTemperaturePoint> kTemperaturePoint{"TemperaturePoint",
                                                  {
                                                      Whole("Row", &CTemperaturePoint::Row),
                                                      Number("Temperature", &CTemperaturePoint::Temperature),
                                                      Number("Conductivity", &CTemperaturePoint::Conductivity),
                                                  }};

// Measured points are the material's data; A, B and C may only hold a fit of
// them that the engine stored during the run, so a material with points is
// written with its points alone.
bool GivenByConstants(const CInsulation& r) { return r.TemperaturePoints.Count() == 0; }

// For a material with, say, three points, GivenByConstants is false and A, B and C stay out of the
// item text. A fit stored in them during the run therefore does not make the entry look edited
// when the texts are compared.
const Schema<CInsulation> kInsulation{"Insulation",
                                      {
                                          Whole("ID", &CInsulation::ID),
                                          Boolean("Active", &CInsulation::Active),
                                          Text("Name", &CInsulation::Name),
                                          Text("CreatedBy", &CInsulation::CreatedBy),
                                          Whole("InsulationType", &CInsulation::InsulationType),
                                          Number("MaxTemp", &CInsulation::MaxTemp),
                                          Number("MinTemp", &CInsulation::MinTemp),
                                          Number("A", &CInsulation::A).WrittenWhen(GivenByConstants),
                                          Number("B", &CInsulation::B).WrittenWhen(GivenByConstants),
                                          Number("C", &CInsulation::C).WrittenWhen(GivenByConstants),
                                      },
                                      ChildList(&CInsulation::TemperaturePoints, kTemperaturePoint)};

// Base metals and jacket materials share one layout.
template <class Record>
Schema<Record> EmittanceMaterial(std::string_view element) {
    // Works for a record type that has these five members under these names. An attribute added
    // here enters the file layout of both materials at once.
    return {element,
            {
                Whole("ID", &Record::ID),
                Boolean("Active", &Record::Active),
                Text("Name", &Record::Name),
                Text("CreatedBy", &Record::CreatedBy),
                Number("Emittance", &Record::Emittance),
            }};
}

// Sections keep references to these schemas, so they have to be objects that last as long as the
// program, not temporaries.
const Schema<CBaseMetal> kBaseMetal = EmittanceMaterial<CBaseMetal>("BaseMetal");
const Schema<CJacketMaterial> kJacketMaterial = EmittanceMaterial<CJacketMaterial>("JacketMaterial");

// A pollutant's CreatedBy is the writer's only.
const Schema<CPollutant> kPollutant{"Pollutant",
                                    {
                                        Whole("ID", &CPollutant::ID),
                                        Text("Name", &CPollutant::Name),
                                        Text("CreatedBy", &CPollutant::CreatedBy).NotRead(),
                                        Number("Amount", &CPollutant::Amount),
                                    }};

// Pollutants are part of the fuel's item, so a changed pollutant amount shows up as an edit of the
// fuel; they are not tracked as entries of their own.
const Schema<CFuel> kFuel{"Fuel",
                          {
                              Whole("ID", &CFuel::ID),
                              Boolean("Active", &CFuel::Active),
                              Text("Name", &CFuel::Name),
                              Text("CreatedBy", &CFuel::CreatedBy),
                              Number("Cost", &CFuel::Cost),
                              Text("CostUnits", &CFuel::CostUnits),
                              Number("BTU", &CFuel::BTU),
                              Text("BTUUnits", &CFuel::BTUUnits),
                              Number("ConversionEfficiency", &CFuel::ConversionEfficiency),
                              TrueOnly("ConversionEfficiencyChange", &CFuel::ConversionEfficiencyChange),
                              Number("UnitCostFactor", &CFuel::UnitCostFactor),
                          },
                          ChildList(&CFuel::Pollutants, kPollutant)};

// Installed thickness rows carry their standard as a number, rounded as a whole.
const Schema<CInsulationThickness> kInsulationThickness{
    "Item",
    {
        Number("NominalThickness", &CInsulationThickness::NominalThickness),
        Number("ActualThickness", &CInsulationThickness::ActualThickness),
        Number("OD", &CInsulationThickness::OD),
        WholeOfNumber("InsulationType", &CInsulationThickness::InsulationType),
    }};

// The strings must match the file's spelling, hyphens included, while the members cannot have any.
// The child rows are the table that the insulation size lookups of CApplication search, where
// InsulationType is compared with 1 and 2.
const Schema<CPipe> kPipe{"Item",
                          {
                              Whole("ID", &CPipe::ID),
                              Number("US-NPS", &CPipe::USNPS),
                              Number("US-Metric", &CPipe::USMetric),
                              Number("European", &CPipe::European),
                              Number("ActualPipeSizeInches", &CPipe::ActualPipeSizeInches),
                              Number("ActualPipeSizemm", &CPipe::ActualPipeSizemm),
                              Number("WallThicknessInches", &CPipe::WallThicknessInches),
                              Number("WallThicknessmm", &CPipe::WallThicknessmm),
                          },
                          ChildList(&CPipe::InsulationThicknesses, kInsulationThickness)};

// Uses the same row schema as the pipes, so one lookup can search the table of either.
const Schema<CTube> kTube{"Item",
                          {
                              Whole("ID", &CTube::ID),
                              Number("US-NTS", &CTube::USNTS),
                              Number("ActualTubeSizeInches", &CTube::ActualTubeSizeInches),
                              Number("WallThicknessInches", &CTube::WallThicknessInches),
                          },
                          ChildList(&CTube::InsulationThicknesses, kInsulationThickness)};

// Here the attribute is "USMetric" without a hyphen, while a pipe has "US-Metric"; the two are not
// interchangeable.
const Schema<CNominalThickness> kNominalThickness{"Item",
                                                  {
                                                      Number("US", &CNominalThickness::US),
                                                      Number("USMetric", &CNominalThickness::USMetric),
                                                      Number("European", &CNominalThickness::European),
                                                      Number("EuropeanFlat", &CNominalThickness::EuropeanFlat),
                                                  }};

// Has neither an ID nor a CreatedBy, so it could not serve as a user section as it stands.
const Schema<CProductivityFactor> kProductivityFactor{"Item",
                                                      {
                                                          Text("Region", &CProductivityFactor::Region),
                                                          Number("Factor", &CProductivityFactor::Factor),
                                                      }};

// Names a collection without naming an application. One section list can thus serve several
// CApplication objects, such as the temporary one that the writer fills to check a file.
template <class Record>
using CollectionOf = const std::shared_ptr<Collection<Record>> CApplication::*;

// An item enters its collection only when whole.
template <class Record>
bool ReadItems(const Schema<Record>& schema, Collection<Record>& target, const XmlElement& section) {
    bool ok = true;
    const bool onlyElements = section.ForEachChild([&](const XmlElement& item) {
        // The callback has no way to end the walk, so after a damaged item the rest are skipped.
        // With the second of three items damaged, the first stays in the collection, the second
        // and third do not enter it, and the result is false.
        if (!ok) return;
        auto record = std::make_shared<Record>();
        ok = ReadRecord(item, schema, *record);
        if (ok) target.Add(record);
    });
    return ok && onlyElements;
}

// Builds the list that the snapshot and the save both work from. The schema is captured by
// reference and must outlive the entries, while each record is held by shared pointer and stays
// alive with its entry.
template <class Record>
std::vector<UserEntry> UserEntries(const Schema<Record>& schema, const Collection<Record>& records) {
    std::vector<UserEntry> entries;
    for (const auto& record : records) {
        // Anything but the exact mark counts as the user's, an empty CreatedBy included.
        if (record->CreatedBy == kSystem) continue;
        // Each record gets a document of its own, so its text depends on that record alone. The
        // root's name is the same for all of them and does not affect the comparison.
        XmlDocument scratch;
        XmlElement root = scratch.CreateRoot("Section");
        WriteRecord(root, schema, *record);
        // The text is fixed now, but write reads the record when it is called. After renumber(40)
        // on an entry with ID 12, write gives an item with ID 40, while the text still holds 12.
        entries.push_back(
            UserEntry{record->ID, record->Name, scratch.Text(),
                      [&schema, record](XmlElement& section) { return WriteRecord(section, schema, *record); },
                      [record](int32_t id) { record->ID = id; }});
    }
    return entries;
}

// Leaves userEntries unset, which is the sign by which StateOf and the writer skip the section.
// The name is kept as a view, so pass a string literal or other text that lasts.
template <class Record>
Section ReadOnlySection(std::string_view name, const Schema<Record>& schema, CollectionOf<Record> collection) {
    return Section{name,
                   [&schema, collection](CApplication& app, const XmlElement& section) {
                       return ReadItems(schema, *(app.*collection), section);
                   },
                   {},
                   {}};
}

// Reads just like a read-only section; the two fields set here are what make it one that is saved.
// The record type needs ID, Name and CreatedBy for UserEntries to compile.
template <class Record>
Section UserSection(std::string_view name, std::string_view entryKind, const Schema<Record>& schema,
                    CollectionOf<Record> collection) {
    Section s = ReadOnlySection(name, schema, collection);
    s.entryKind = entryKind;
    s.userEntries = [&schema, collection](const CApplication& app) { return UserEntries(schema, *(app.*collection)); };
    return s;
}

}  // namespace

const std::vector<Section>& Sections() {
    // Built once, on the first call, and constant afterwards. Snapshots are matched to sections by
    // position in this list, and the writer keeps pointers to its elements, so it must not change
    // while the program runs.
    static const std::vector<Section> kSections = {
        ReadOnlySection("SurfaceGeometries", kSurfaceGeometry, &CApplication::SurfaceGeometries),
        ReadOnlySection("ReportingUnits", kReportingUnit, &CApplication::ReportingUnits),
        UserSection("Insulations", "insulation material", kInsulation, &CApplication::Insulations),
        UserSection("BaseMetals", "base metal", kBaseMetal, &CApplication::BaseMetals),
        UserSection("JacketMaterials", "jacket material", kJacketMaterial, &CApplication::JacketMaterials),
        UserSection("Fuels", "fuel", kFuel, &CApplication::Fuels),
        ReadOnlySection("PipeSizes", kPipe, &CApplication::Pipes),
        ReadOnlySection("TubeSizes", kTube, &CApplication::Tubes),
        ReadOnlySection("NominalInsulationThicknesses", kNominalThickness, &CApplication::NominalThicknesses),
        ReadOnlySection("ProductivityFactors", kProductivityFactor, &CApplication::ProductivityFactors),
    };
    return kSections;
}

// The entries are taken from memory as they are at the call, so it has to run after a load or a
// save has finished, with the file text that belongs to that moment.
LibraryState StateOf(const CApplication& app, std::string fileText) {
    LibraryState state;
    state.fileText = std::move(fileText);
    for (const Section& s : Sections()) {
        // The slot is added before the skip so that positions stay in step with Sections():
        // insulations are at index 2 even though the two sections before them stay empty.
        std::vector<SavedEntry>& saved = state.entries.emplace_back();
        if (!s.userEntries) continue;
        // Only the ID, name and text are kept. Without the write and renumber functions the
        // snapshot holds no record, so later edits in memory cannot alter it.
        for (UserEntry& e : s.userEntries(app)) saved.push_back(SavedEntry{e.id, std::move(e.name), std::move(e.text)});
    }
    return state;
}

}  // namespace lagwell::configuration

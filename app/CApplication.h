#pragma once
// The one application object: the library, the page header texts, the unit
// and sizing settings, the file paths, the main calculator and the report.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "model/CBaseMetal.h"
#include "model/CFuel.h"
#include "model/CHeatLossCalculator.h"
#include "model/CInsulation.h"
#include "model/CJacketMaterial.h"
#include "model/CNominalThickness.h"
#include "model/CPipe.h"
#include "model/CProductivityFactor.h"
#include "model/CReportingUnit.h"
#include "model/CSurfaceGeometry.h"
#include "model/CTube.h"
#include "model/Collection.h"

namespace lagwell {

class CReport;
class XmlDocument;
namespace configuration {
struct LibraryState;
}

enum SystemUnitsCode : int32_t {
    suASTMC585 = 0,
    suUSElastomeric = 1,
};

class CApplication {
public:
    static constexpr const char* kLoadFailedMessage = "An error occured while loading material data.";

    CApplication() = default;
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // Installed thickness of a layer on the given size, inches.
    float GetInsulationThickness(int32_t Geometry, const std::string& InsulationName, float NominalThickness,
                                 const std::shared_ptr<CPipe>& Pipe = nullptr,
                                 const std::shared_ptr<CTube>& Tube = nullptr) const;
    // Installed outer diameter of the insulation, inches; -1 when the size's
    // table has no row for it.
    float GetInsulationOD(int32_t Geometry, const std::string& InsulationName, float NominalThickness,
                          const std::shared_ptr<CPipe>& Pipe = nullptr,
                          const std::shared_ptr<CTube>& Tube = nullptr) const;

    int32_t SystemUnits = suASTMC585;
    std::string JobPath;
    std::string AuditPath;
    bool SI = false;

    // The report object (report/CReport.h), which AttachReport gives; the
    // application itself does not use it.
    std::shared_ptr<CReport> Report;
    // Shared, never replaced: the report and the calculator hold the same
    // collection objects.
    const std::shared_ptr<CHeatLossCalculator> HeatLossCalculator = std::make_shared<CHeatLossCalculator>();
    const std::shared_ptr<Collection<CProductivityFactor>> ProductivityFactors =
        std::make_shared<Collection<CProductivityFactor>>();
    const std::shared_ptr<Collection<CPipe>> Pipes = std::make_shared<Collection<CPipe>>();
    const std::shared_ptr<Collection<CTube>> Tubes = std::make_shared<Collection<CTube>>();
    const std::shared_ptr<Collection<CSurfaceGeometry>> SurfaceGeometries =
        std::make_shared<Collection<CSurfaceGeometry>>();
    const std::shared_ptr<Collection<CReportingUnit>> ReportingUnits = std::make_shared<Collection<CReportingUnit>>();
    const std::shared_ptr<Collection<CFuel>> Fuels = std::make_shared<Collection<CFuel>>();
    const std::shared_ptr<Collection<CJacketMaterial>> JacketMaterials =
        std::make_shared<Collection<CJacketMaterial>>();
    const std::shared_ptr<Collection<CNominalThickness>> NominalThicknesses =
        std::make_shared<Collection<CNominalThickness>>();
    const std::shared_ptr<Collection<CInsulation>> Insulations = std::make_shared<Collection<CInsulation>>();
    const std::shared_ptr<Collection<CBaseMetal>> BaseMetals = std::make_shared<Collection<CBaseMetal>>();

    // Cell (Category 0..5, MenuItem 0..5, Selection 0..10); an index outside
    // the table raises the subscript error.
    const std::string& HeaderText(int16_t Category, int16_t MenuItem, int16_t Selection = 0) const;

    // Writes what this run changed in the user's library entries since the
    // load (entries added, edited, activated or deleted) onto the file as it
    // is now, so that entries another run wrote meanwhile stay; an entry both
    // changed takes this run's state. A run that changed nothing writes
    // nothing. A missing file is written afresh from the file read at the
    // start and the library in memory; a damaged one, or a folder, is left as
    // it is. Returns the message to show when a change could not be written
    // (it names the file, the reason and the entries), an empty text
    // otherwise.
    std::string SaveConfigurationFile(const std::filesystem::path& File);
    // Fills the library and the header texts from the file. Returns the
    // message to show when the load failed (what was read before the fault
    // stays), an empty text otherwise.
    std::string LoadConfigurationFile(const std::filesystem::path& File);
    // Whether the last load read the whole file.
    bool ConfigurationLoaded() const { return mbConfigurationLoaded; }

private:
    static constexpr int kCategories = 6;
    static constexpr int kMenuItems = 6;
    static constexpr int kSelections = 11;

    // Position of a header cell; raises the subscript error outside the table.
    static size_t HeaderIndex(int32_t Category, int32_t MenuItem, int32_t Selection);
    void ReadConfiguration(const XmlDocument& document);

    std::array<std::string, kCategories * kMenuItems * kSelections> msHeaderText;
    bool mbConfigurationLoaded = false;
    // The user's entries as last read or written.
    std::shared_ptr<const configuration::LibraryState> mLibraryState;
};

}  // namespace lagwell

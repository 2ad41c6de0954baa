#pragma once
// The short calculation report: the last calculation as the results page
// shows it (header, conditions, summary and the results grid as a text
// table), filled into the short report template.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report/ReportRun.h"

namespace lagwell {

namespace platform {
class RichText;
}

// The results page and input page as shown after the calculation.
struct ShortReportValues {
    std::string CompanyName;
    std::string Address;
    std::string CityStateZip;
    std::string PhoneNumber;

    std::string ItemDescription;  // lblDescription
    std::string CalculationType;  // the results frame's caption
    std::string SystemUnits;
    std::string Geometry;
    std::string BareSurfaceEmittance;
    int32_t GeometryPosition = -1;         // cboSurfaceGeometries
    int32_t CalculationTypePosition = -1;  // cboInsulationThicknessCalculationType
    int16_t PageCode = 0;
    bool PipeSizeVisible = false;
    std::string PipeSize;
    std::string ProcessTemp;
    std::string AmbientTemp;
    std::string WindSpeed;

    std::string RelativeHumidity;
    std::string DewPoint;
    std::string CondensationControlThickness;
    std::string FuelName;
    std::string HeatContent;
    std::string FuelCost;
    std::string Efficiency;
    std::string HoursPerYear;

    std::string OuterJacketMaterial;
    std::string OuterSurfaceEmittance;
    std::array<bool, 5> LayerVisible{};
    std::array<std::string, 5> Layer;
    std::array<std::string, 5> LayerThickness;

    // The results grid by row and column; row 0 the two-line headings.
    std::vector<std::vector<std::string>> Grid;
};

// The header cells of the grid's headings, split at their line break into
// the upper and the lower line; a heading without one has an empty lower
// part.
struct ShortReportHeader {
    std::string Upper;
    std::string Lower;
};
ShortReportHeader ShortReportHeaderLines(const std::vector<std::string>& headings);

// The rows below the headings as text lines, each cell centred in its
// column's share of 80 characters as a block as wide as its longest text.
std::vector<std::string> ShortReportDataLines(const std::vector<std::vector<std::string>>& grid);

// Loads the template into `box` and fills it. A failure sends its message to
// `messages` and returns false; the box then holds what was filled so far.
bool BuildShortReport(platform::RichText& box, const std::string& templatePath, const ShortReportValues& values,
                      const ReportMessages& messages);

inline constexpr const char* kShortReportFailure = "An error occured while creating short report.  ";

}  // namespace lagwell

#pragma once
// The insulation thickness table report: the goal thickness of every size of
// the input page's list at eight process temperatures, filled into the table
// template. The calculations themselves are the main window's; this holds
// the table's texts.

#include <array>
#include <string>
#include <vector>

namespace lagwell {

namespace platform {
class RichText;
}

inline constexpr int kTableTemperatures = 8;
using ThicknessTableRow = std::array<std::string, kTableTemperatures>;

// °C in SI, °F in English units.
std::array<float, kTableTemperatures> ThicknessTableTemperatures(bool si);

// A cell of the nine columns sharing 80 characters: round(80 / 9 - length)
// blanks, halves to even, then the text (9 characters wide up to 9).
std::string ThicknessTableCell(const std::string& text);

// The table as an RTF fragment: the bold heading lines (the thickness unit
// over the temperatures, then the sizes' and temperatures' cells), then one
// line per size with the size in bold. Texts are escaped; every control word has its
// own delimiting blank, so the cells keep all their blanks.
std::string ThicknessTableText(bool si, const std::vector<std::string>& sizes,
                               const std::vector<ThicknessTableRow>& cells);

struct ThicknessTableValues {
    std::string CompanyName;
    std::string Address;
    std::string CityStateZip;
    std::string PhoneNumber;
    std::string ItemDescription;
    std::string CalculationType;
    std::string Geometry;
    std::string BareSurfaceEmittance;
    std::string AmbientTemp;
    std::string WindSpeed;
    std::string RelativeHumidity;
    std::string DewPoint;
    std::string OuterJacketMaterial;
    std::string OuterSurfaceEmittance;
    std::string MaxSurfaceTemp;
    std::string MaxSurfaceTempUnit;
    std::array<bool, 5> LayerVisible{};
    std::array<std::string, 5> Layer;
    std::array<std::string, 5> LayerThickness;
    bool SI = false;
    std::vector<std::string> Sizes;
    std::vector<ThicknessTableRow> Cells;
};

// The layer lines of the visible layers as an RTF fragment. A line that
// would pass 80 columns goes on over further lines, broken at blanks and
// indented to where the material's name starts.
std::string ThicknessTableLayers(const ThicknessTableValues& values);

// Loads the template into `box` and fills every tag; throws on a failure
// (a missing template among them).
void FillThicknessTable(platform::RichText& box, const std::string& templatePath, const ThicknessTableValues& values);

inline constexpr const char* kThicknessTableFailure = "An error occured while creating the thickness table.  ";

}  // namespace lagwell

/*
 * Fills the short report template by replacing its tags one after another with the texts of a
 * ShortReportValues. The results grid takes its own path: row 0 becomes two header lines, the
 * other rows become space-padded text lines, and both share 80 columns equally among the cells of
 * row 0. The page code decides whether one group of tags shows humidity and thickness values or
 * fuel values. The template must be loaded before any tag is replaced, and an exception on the way
 * ends in a message and a false result.
 */
#include "report/ShortReport.h"

#include <algorithm>
#include <exception>

#include "app/InsulationPageValue.h"
#include "platform/RichText.h"
#include "report/ReportText.h"

namespace lagwell {

namespace {

constexpr int16_t kThicknessPageCode = 0;
constexpr int32_t kHorizontalTube = 2;
// The shipped template puts the layer tags two blanks into their lines.
constexpr int kLayerTagColumn = 2;
constexpr int32_t kVerticalTube = 3;

// One more blank in front when the cell is still narrower than its share.
std::string Widened(std::string cell, double w) {
    // A share can be a fraction while a cell is whole characters: seven columns give w = 11.43, so
    // a cell of 11 becomes 12.
    if (w > TextLength(cell)) cell.insert(0, 1, ' ');
    return cell;
}

std::string HeaderCell(const std::string& part, double w) {
    const int n = TextLength(part);
    // The left side rounds first and then halves by integer division, the right side halves first
    // and then rounds, so the two can fall one short together. With w = 10 and 5 characters both
    // are 2, making 9, and Widened adds the tenth.
    const int a = RoundHalfEven(w - n) / 2;
    const int b = RoundHalfEven((w - n) / 2);
    return Widened(Blanks(a) + part + Blanks(b), w);
}

// The count must not be 0; both callers return early for an empty heading row.
double ColumnWidth(size_t columns) { return static_cast<double>(kReportColumns) / static_cast<double>(columns); }

// The program's own paragraph marks around escaped cell texts.
std::string RawLines(const std::vector<std::string>& lines) {
    // The blank after each paragraph mark ends the control word and is not printed, so a line's
    // own leading blanks survive.
    std::string fragment = "\\par ";
    for (const std::string& line : lines) fragment += platform::RichText::Escaped(line) + "\\par ";
    return fragment;
}

}  // namespace

ShortReportHeader ShortReportHeaderLines(const std::vector<std::string>& headings) {
    ShortReportHeader header;
    if (headings.empty()) return header;
    const double w = ColumnWidth(headings.size());
    for (const std::string& heading : headings) {
        // Without a carriage return, find gives npos and substr takes the whole heading as the
        // upper part. A line feed right after the return is dropped, so both line-break forms
        // split alike.
        const size_t cr = heading.find('\r');
        const std::string upper = heading.substr(0, cr);
        std::string lower = cr == std::string::npos ? std::string() : heading.substr(cr + 1);
        if (!lower.empty() && lower.front() == '\n') lower.erase(0, 1);
        header.Upper += HeaderCell(upper, w);
        header.Lower += HeaderCell(lower, w);
    }
    return header;
}

std::vector<std::string> ShortReportDataLines(const std::vector<std::vector<std::string>>& grid) {
    std::vector<std::string> lines;
    // Row 0 sets the number of columns: shorter rows are filled with empty cells, and cells beyond
    // it are left out.
    if (grid.empty() || grid[0].empty()) return lines;
    const size_t columns = grid[0].size();
    const double w = ColumnWidth(columns);
    std::vector<int> margin(columns, 0);
    for (size_t j = 0; j < columns; ++j) {
        int longest = 0;
        // Starts at 1 because the headings are laid out separately and must not widen the block.
        for (size_t i = 1; i < grid.size(); ++i)
            if (j < grid[i].size()) longest = std::max(longest, TextLength(grid[i][j]));
        margin[j] = RoundHalfEven(w - longest) / 2;
    }
    for (size_t i = 1; i < grid.size(); ++i) {
        std::string line;
        for (size_t j = 0; j < columns; ++j) {
            const std::string t = j < grid[i].size() ? grid[i][j] : std::string();
            // A text wider than its column makes the margin negative; it then counts as 0.
            const int m = std::max(margin[j], 0);
            // The right margin is the same for the whole column, so texts line up at their right
            // edge. With w = 10 and a longest text of 4 the margin is 3, and a text of 2 gets 5
            // blanks before it and 3 after.
            line += Widened(Blanks(RoundHalfEven(w - TextLength(t) - m)) + t + Blanks(m), w);
        }
        lines.push_back(line);
    }
    return lines;
}

bool BuildShortReport(platform::RichText& box, const std::string& templatePath, const ShortReportValues& v,
                      const ReportMessages& messages) {
    try {
        box.LoadFile(templatePath);
        FillHeaderLines(box, v.CompanyName, v.Address, v.CityStateZip, v.PhoneNumber);
        box.ReplaceTag("<ItemDescription/>", v.ItemDescription);
        box.ReplaceTag("<CalculationType/>", v.CalculationType);
        box.ReplaceTag("<SystemUnits/>", v.SystemUnits);
        box.ReplaceTag("<Geometry/>", v.Geometry);
        box.ReplaceTag("<BareSurfaceEmittance/>", v.BareSurfaceEmittance);
        const bool tube = v.GeometryPosition == kHorizontalTube || v.GeometryPosition == kVerticalTube;
        box.ReplaceTag("<PipeType/>", tube ? "Tube" : "Pipe");
        // A hidden size still replaces its tag with nothing, so the tag itself does not show in
        // the report.
        box.ReplaceTag("<PipeSize/>", v.PipeSizeVisible ? v.PipeSize : std::string());
        box.ReplaceTag("<ProcessTemp/>", v.ProcessTemp);
        box.ReplaceTag("<AverageAmbientTemp/>", v.AmbientTemp);
        box.ReplaceTag("<AverageWindSpeed/>", v.WindSpeed);

        const std::string hours = "Hours Per Year = " + v.HoursPerYear;
        // Both branches fill the same tags; the tag names fit the first branch only, and the
        // second puts fuel name, heat content and fuel cost in their places. A tag added to one
        // branch needs a replacement in the other.
        if (v.PageCode == kThicknessPageCode) {
            box.ReplaceTag("<RelativeHumidityLabel/>", "Relative Humidity");
            box.ReplaceTag("<RelativeHumidity/>", v.RelativeHumidity);
            box.ReplaceTag("<DewPointLabel/>", "   Dew Point");
            box.ReplaceTag("<DewPoint/>", v.DewPoint);
            const char* goal = v.CalculationTypePosition == posPersonnelProtection  ? "Personnel Protection Thickness"
                               : v.CalculationTypePosition == posHeatFlowLimitation ? "Heat Flow Limitation Thickness"
                                                                                    : "Condensation Control Thickness";
            box.ReplaceTag("<CondensationControlThicknessLabel/>", goal);
            box.ReplaceTag("<CondensationControlThickness/>", v.CondensationControlThickness);
            box.ReplaceTag("<Efficiency/>", "");
            box.ReplaceTag("<HoursPerYear/>", v.CalculationTypePosition == posHeatLossPerYear ? hours : "");
        } else {
            box.ReplaceTag("<RelativeHumidityLabel/>", "        Fuel Name");
            box.ReplaceTag("<RelativeHumidity/>", v.FuelName);
            box.ReplaceTag("<DewPointLabel/>", "Heat Content");
            box.ReplaceTag("<DewPoint/>", v.HeatContent);
            box.ReplaceTag("<CondensationControlThicknessLabel/>", "                     Fuel Cost");
            box.ReplaceTag("<CondensationControlThickness/>", v.FuelCost);
            box.ReplaceTag("<Efficiency/>", "Efficiency = " + v.Efficiency);
            box.ReplaceTag("<HoursPerYear/>", hours);
        }

        box.ReplaceTag("<OuterJacketMaterial/>", v.OuterJacketMaterial);
        box.ReplaceTag("<OuterSurfaceEmittance/>", v.OuterSurfaceEmittance);
        for (size_t i = 0; i < 5; ++i) {
            const std::string tag = "<InsulationLayer" + std::to_string(i + 1) + "/>";
            // Stays empty for a hidden layer, which clears its tag. Wrapped lines are joined by a
            // carriage return, and the first has 57 columns for the material: 80 less the 2 of the
            // tag column and 21 of the lead.
            std::string layer;
            if (v.LayerVisible[i]) {
                // A long material name goes on over further lines.
                for (const std::string& line :
                     WrappedLines(kLayerTagColumn, "Insulation Layer " + std::to_string(i + 1) + " = ",
                                  v.Layer[i] + ", " + v.LayerThickness[i]))
                    layer += (layer.empty() ? "" : "\r") + line;
            }
            box.ReplaceTag(tag, layer);
        }

        // An empty grid has no row 0 to read; it gives empty header lines and no data lines.
        const ShortReportHeader header =
            ShortReportHeaderLines(v.Grid.empty() ? std::vector<std::string>() : v.Grid[0]);
        box.ReplaceTag("<UpperHeader/>", header.Upper);
        box.ReplaceTag("<LowerHeader/>", header.Lower);
        // Inserted raw because RawLines has already escaped the cell texts and its paragraph marks
        // must act as RTF.
        box.ReplaceTagRaw("<Data/>", RawLines(ShortReportDataLines(v.Grid)));
        return true;
    } catch (const std::exception& e) {
        messages(FailureMessage(kShortReportFailure, e));
        return false;
    }
}

}  // namespace lagwell

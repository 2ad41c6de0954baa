/*
 * Builds the thickness table and the layer list as RTF fragments and puts them, with the plain
 * values, into the table template. Each table line is a row of equally wide cells padded with
 * blanks, so the columns line up only in a fixed-width font. FillThicknessTable drives the rest:
 * it loads the template, replaces the text tags, then inserts the two fragments raw because their
 * texts are already escaped. It catches nothing, so a failure reaches the caller with the box
 * partly filled.
 */
#include "report/ThicknessTable.h"

#include "model/NumberText.h"
#include "platform/RichText.h"
#include "report/ReportText.h"

namespace lagwell {

namespace {

// The size column is the extra one: 80 / 9 is about 8.89.
constexpr double kTableColumnWidth = static_cast<double>(kReportColumns) / (kTableTemperatures + 1);

std::string Escaped(const std::string& text) { return platform::RichText::Escaped(text); }

}  // namespace

std::array<float, kTableTemperatures> ThicknessTableTemperatures(bool si) {
    if (si) return {100, 150, 200, 250, 300, 400, 500, 600};
    return {200, 300, 400, 500, 600, 800, 1000, 1200};
}

std::string ThicknessTableCell(const std::string& text) {
    return Blanks(RoundHalfEven(kTableColumnWidth - TextLength(text))) + text;
}

std::string ThicknessTableText(bool si, const std::vector<std::string>& sizes,
                               const std::vector<ThicknessTableRow>& cells) {
    std::string heading = ThicknessTableCell("Size");
    // The unit letter is a literal of its own because C and F are hex digits and would otherwise
    // be read into the degree sign's escape.
    for (const float t : ThicknessTableTemperatures(si))
        heading += ThicknessTableCell(FormatNumber(t, "0") + (si ? " \xC2\xB0"
                                                                   "C"
                                                                 : " \xC2\xB0"
                                                                   "F"));
    // The cells are nominal thicknesses in the page's unit; the line naming
    // it stands centred over the eight temperature columns.
    const std::string title = std::string("Insulation Thickness (") + (si ? "mm" : "in") + ") at Process Temperature";
    // An empty cell measures 9 characters. The 48-character title then gets 9 blanks for the size
    // column plus (72 - 48) / 2 = 12, so 21 in all.
    const int cell = TextLength(ThicknessTableCell(""));
    const std::string over = Blanks(cell + (cell * kTableTemperatures - TextLength(title)) / 2) + title;
    std::string text = "\\par\\b " + Escaped(over) + "\\par " + Escaped(heading) + "\\b0\\par ";
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Stays empty when there are fewer cell rows than sizes; the size is still listed.
        std::string row;
        if (i < cells.size())
            for (const std::string& cell : cells[i]) row += ThicknessTableCell(cell);
        text += "\\b " + Escaped(ThicknessTableCell(sizes[i])) + "\\b0 " + Escaped(row) + "\\par ";
    }
    return text;
}

std::string ThicknessTableLayers(const ThicknessTableValues& v) {
    std::string block;
    for (size_t i = 0; i < v.LayerVisible.size(); ++i) {
        // A skipped layer keeps its number, so layers 1 and 3 alone are listed as 1 and 3.
        if (!v.LayerVisible[i]) continue;
        const std::string lead = Blanks(20) + "Insulation Layer " + std::to_string(i + 1) + " = ";
        for (const std::string& line : WrappedLines(0, lead, v.Layer[i] + ", " + v.LayerThickness[i]))
            block += "\\par " + Escaped(line);
    }
    return block;
}

void FillThicknessTable(platform::RichText& box, const std::string& templatePath, const ThicknessTableValues& v) {
    box.LoadFile(templatePath);
    FillHeaderLines(box, v.CompanyName, v.Address, v.CityStateZip, v.PhoneNumber);
    box.ReplaceTag("<ItemDescription/>", v.ItemDescription);
    box.ReplaceTag("<CalculationType/>", v.CalculationType);
    box.ReplaceTag("<Geometry/>", v.Geometry);
    box.ReplaceTag("<BareSurfaceEmittance/>", v.BareSurfaceEmittance);
    box.ReplaceTag("<AverageAmbientTemp/>", v.AmbientTemp);
    box.ReplaceTag("<AverageWindSpeed/>", v.WindSpeed);
    box.ReplaceTag("<RelativeHumidity/>", v.RelativeHumidity);
    box.ReplaceTag("<DewPoint/>", v.DewPoint);
    box.ReplaceTag("<OuterJacketMaterial/>", v.OuterJacketMaterial);
    box.ReplaceTag("<OuterSurfaceEmittance/>", v.OuterSurfaceEmittance);
    box.ReplaceTag("<MaxSurfaceTemperature/>", v.MaxSurfaceTemp + " " + v.MaxSurfaceTempUnit);
    box.ReplaceTagRaw("<InsulationLayers/>", ThicknessTableLayers(v));
    box.ReplaceTagRaw("<Table/>", ThicknessTableText(v.SI, v.Sizes, v.Cells));
}

}  // namespace lagwell

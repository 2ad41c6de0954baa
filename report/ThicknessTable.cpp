#include "report/ThicknessTable.h"

#include "model/NumberText.h"
#include "platform/RichText.h"
#include "report/ReportText.h"

namespace lagwell {

namespace {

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
    for (const float t : ThicknessTableTemperatures(si))
        heading += ThicknessTableCell(FormatNumber(t, "0") + (si ? " \xC2\xB0"
                                                                   "C"
                                                                 : " \xC2\xB0"
                                                                   "F"));
    std::string text = "\\par\\b " + Escaped(heading) + "\\b0\\par ";
    for (size_t i = 0; i < sizes.size(); ++i) {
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
        if (!v.LayerVisible[i]) continue;
        block += "\\par " + Escaped(Blanks(20) + "Insulation Layer " + std::to_string(i + 1) + " = " + v.Layer[i] +
                                    ", " + v.LayerThickness[i]);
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

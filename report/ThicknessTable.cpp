#include "report/ThicknessTable.h"

#include <algorithm>

#include "model/NumberText.h"
#include "platform/RichText.h"
#include "report/ReportText.h"

namespace lagwell {

namespace {

constexpr double kTableColumnWidth = static_cast<double>(kReportColumns) / (kTableTemperatures + 1);

std::string Escaped(const std::string& text) { return platform::RichText::Escaped(text); }

// The first `count` characters of a UTF-8 text, in bytes.
size_t BytesOf(const std::string& text, int count) {
    size_t at = 0;
    for (int n = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && n++ == count) break;
    }
    return at;
}

// The text after `lead` in lines of at most kReportColumns, broken at
// blanks; every further line is indented as far as the lead. A word longer
// than a whole line is cut.
std::vector<std::string> WrappedLines(const std::string& lead, const std::string& text) {
    const int indent = TextLength(lead);
    const int room = std::max(1, kReportColumns - indent);
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        lines.push_back((lines.empty() ? lead : Blanks(indent)) + line);
        line.clear();
    };
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (!line.empty() && TextLength(line) + 1 + TextLength(word) > room) flush();
        while (TextLength(word) > room) {
            if (!line.empty()) flush();
            const size_t cut = BytesOf(word, room);
            line = word.substr(0, cut);
            word.erase(0, cut);
            flush();
        }
        if (word.empty()) continue;
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty() || lines.empty()) flush();
    return lines;
}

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
    // The cells are nominal thicknesses in the page's unit; the line naming
    // it stands centred over the eight temperature columns.
    const std::string title = std::string("Insulation Thickness (") + (si ? "mm" : "in") + ") at Process Temperature";
    const int cell = TextLength(ThicknessTableCell(""));
    const std::string over = Blanks(cell + (cell * kTableTemperatures - TextLength(title)) / 2) + title;
    std::string text = "\\par\\b " + Escaped(over) + "\\par " + Escaped(heading) + "\\b0\\par ";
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
        const std::string lead = Blanks(20) + "Insulation Layer " + std::to_string(i + 1) + " = ";
        for (const std::string& line : WrappedLines(lead, v.Layer[i] + ", " + v.LayerThickness[i]))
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

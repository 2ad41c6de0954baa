/*
 * Turns the last calculation into one line of tab-separated text and appends it to a file the user
 * picks. Attach has to run first, since both button handlers work through the context it stores.
 * Browse puts the chosen path into the application object, where the append handler looks for it.
 * An append reads the input page once, gathers that page's, the calculator's and the grid's values
 * into a plain struct, formats and encodes the line, and opens the file last. An exception on the
 * way ends in one general message box.
 */
#include "calc/AuditFile.h"

#include "platform/Rtf.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "app/CApplication.h"
#include "app/SafeFile.h"
#include "calc/ResultsPage.h"
#include "model/EngineError.h"
#include "model/LayerRows.h"
#include "model/NumberText.h"
#include "platform/CommonDialog.h"
#include "platform/Grid.h"
#include "platform/Services.h"

namespace lagwell {

namespace {

constexpr const char* kNoFileMessage = "No audit file has been selected.";
constexpr const char* kFailureMessage = "An error has occured while saving audit data.";
constexpr const char* kFilter = "Audit File (Tab Delimited) (*.aud) | *.aud";
constexpr const char* kDefaultName = "NewAudit.aud";

// A record is one line of tab-separated fields: a TAB, CR or LF inside a text
// would split a field or the line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

// Text that is not a number raises error 13 instead of counting as 0, so a bad cell or efficiency
// stops the whole record.
float ReadSingle(const std::string& text) {
    double value = 0.0;
    if (!TryParseNumber(text, value)) throw EngineError(13, "Type mismatch");
    return checked::Single(value);
}

// The general form of a double: at most 15 significant digits, exponent form
// below 1E-04 and from 1E+15 up. NumberText has the single-precision form
// only; to_chars rounds the exact binary value and never reads the locale.
std::string AmountText(double value) {
    // Both cases must leave here: to_chars would write "nan" or "inf", which have no 'e' and no
    // digits for the steps below.
    if (std::isnan(value)) RaiseInvalidCall();
    if (std::isinf(value)) RaiseOverflow();
    if (value == 0.0) return "0";

    char buf[40];
    // One digit before the point and 14 after it make the 15 significant digits. Working on the
    // absolute value keeps the sign out of the digit string; it is put back when the output
    // starts.
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14).ptr;
    const std::string_view s(buf, static_cast<size_t>(end - buf));
    const size_t e = s.find('e');
    // The mantissa without its point or trailing zeros, at least one digit long: 1234.5 arrives as
    // 1.23450000000000e+03 and leaves "12345" with exponent 3.
    std::string digits;
    for (char c : s.substr(0, e))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string_view exponentText = s.substr(e + 1);
    const bool negativeExponent = exponentText.front() == '-';
    // from_chars accepts a minus but no plus sign, so the sign is noted and cut off before the
    // digits are read.
    exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (negativeExponent) exponent = -exponent;

    std::string out = value < 0 ? "-" : "";
    // 0.00001234 has digits "1234" and exponent -5 and becomes 1.234E-05; 1E+15 is the first power
    // of ten written this way at the upper end.
    if (exponent < -4 || exponent > 14) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits, so 5 is written as 05 while 100 stays as it is.
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        // The point is followed by one zero fewer than the exponent's size: 0.00012 has exponent
        // -4, so three zeros go before "12".
        out.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
    } else {
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            // A whole number gets back the zeros stripped above: 1200 is "12" with four integer
            // digits, so two zeros are added.
            out.append(digits).append(integerDigits - digits.size(), '0');
        } else {
            // With more digits than integer places the point goes between them: "12345" with
            // exponent 3 gives 1234.5.
            out.append(digits, 0, integerDigits).append(".").append(digits, integerDigits);
        }
    }
    return out;
}

// A write that fails part way is cut back, so the file never keeps a partial
// line.
void AppendLine(const std::string& path, const std::string& line) {
    // The text AppendToFile returns on failure is dropped; the exception just brings
    // AppendAuditRecord to its general message.
    if (!AppendToFile(path, line).empty()) throw std::runtime_error("cannot write the audit file");
}

// The fixed layers' thicknesses as the layer grid shows them, up to the
// varied layer.
float FixedInsulationThickness(const LayerRows& layers) {
    // The varied layer and whatever lies outside it are left out: rows of 1, 1.5, varied and 2
    // give 2.5. Without a varied layer every row that holds a number counts.
    float sum = 0.0f;
    for (int r = lgrFirstLayer; r <= LastLayerRow(layers.Count()); ++r) {
        if (layers[r].IsVaried()) break;
        const std::string& text = layers[r].Thickness;
        if (IsNumber(text)) sum = checked::Single(static_cast<double>(sum) + ReadSingle(text));
    }
    return sum;
}

std::string FileTitle(const std::string& path) {
    // Either kind of slash ends the folder part; a path with neither is returned whole.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string BuildAuditRecord(const AuditRecordValues& v) {
    const size_t rows = v.Results.size();
    const auto list = [&](size_t col) {
        // Row 0 is the heading, so values start at 1. Each value has a comma before it, the first
        // one too: 1, 1.5 and 2 become ",1,1.5,2".
        std::string text;
        for (size_t r = 1; r < rows; ++r) text.append(",").append(OneLine(v.Results[r][col]));
        return text;
    };
    // With no rows at all the heading is an empty text, so the field keeps its place in the
    // record.
    const auto heading = [&](size_t col) { return rows == 0 ? std::string() : OneLine(v.Results[0][col]); };

    std::string pollutants;
    for (size_t r = 1; r < rows; ++r) {
        // The comma is written even for a fuel without pollutants, so this field has as many
        // entries as the other lists. Such a fuel skips the number checks below, and its heat and
        // efficiency texts may hold anything.
        pollutants += ',';
        if (v.Pollutants.empty()) continue;
        const double heat = ReadSingle(v.Results[r][2]);
        const double efficiency = ReadSingle(v.ConversionEfficiencyText);
        if (efficiency == 0.0) RaiseDivisionByZero();
        for (const auto& [name, amount] : v.Pollutants) {
            // An amount of 100, a heat of 2000000 and an efficiency of 80 give 100 * (2 / 0.8) =
            // 250, written as the name, "=" and 250.
            const double pounds = static_cast<double>(amount) * ((heat / 1000000.0) / (efficiency / 100.0));
            pollutants.append(" ").append(OneLine(name)).append("=").append(AmountText(pounds));
        }
    }

    // A field is known by its position alone, so the order is the file format and an empty text
    // must still take its place.
    const std::string fields[] = {
        OneLine(v.ItemDescription),
        OneLine(v.Fuel),
        OneLine(v.BaseMetal),
        OneLine(v.OutermostLayer),
        OneLine(v.Jacket),
        OneLine(v.Geometry),
        NumberText(v.ConversionEfficiency),
        NumberText(v.HoursPerYear),
        NumberText(v.HeatingValue),
        NumberText(v.FuelPrice),
        NumberText(v.ProcessTemp),
        NumberText(v.AmbientTemp),
        NumberText(v.WindSpeed),
        NumberText(v.PipeSize),
        NumberText(v.FixedInsulationThickness),
        "Thickness",
        list(0),
        heading(2),
        list(2),
        heading(1),
        list(1),
        pollutants,
    };
    std::string record;
    for (const std::string& field : fields) {
        // The first field is told by its address, not its content, so empty or repeated texts
        // still get their tab.
        if (&field != &fields[0]) record += '\t';
        record += field;
    }
    return record;
}

std::string EncodeWindows1252(std::string_view utf8) {
    const QByteArray bytes =
        platform::EncodeWindows1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void AuditFile::Attach(AuditContext context) {
    mContext = std::move(context);
    // The callbacks hold this object's address, so it must stay in place for as long as the
    // buttons can be clicked.
    mPage.cmdAuditBrowse->OnClick = [this] { cmdAuditBrowse_Click(); };
    mPage.cmdAppendToAudit->OnClick = [this] { cmdAppendToAudit_Click(); };
}

// A cancelled choice keeps the audit path: the proposed name would otherwise
// become a path of its own, relative to wherever the program was started.
void AuditFile::cmdAuditBrowse_Click() {
    try {
        CApplication& app = mContext.Application();
        platform::CommonDialog& dialog = *mContext.CommonDialog1;
        dialog.InitDir = mContext.ProgramFolder;
        dialog.DefaultExt = ".aud";
        dialog.Filter = kFilter;
        dialog.FileName = app.AuditPath.empty() ? kDefaultName : app.AuditPath;
        // A save dialog, since the file is created when it does not exist yet;
        // records are appended, so an existing file is no reason to ask.
        if (!dialog.ShowSave(false)) return;

        mPage.cmdAppendToAudit->SetEnabled(true);
        // The label has room for the file name alone; the tooltip carries the full path.
        mPage.lblAuditPath->SetCaption(FileTitle(dialog.FileName));
        mPage.lblAuditPath->setToolTip(QString::fromStdString(dialog.FileName));
        app.AuditPath = dialog.FileName;
    } catch (const std::exception&) {}  // a failed dialog keeps the file chosen before
}

void AuditFile::AppendAuditRecord() {
    try {
        const InsulationPageValue input = mContext.InputPage();
        // The sum is taken before the path is looked at, so a thickness that cannot be read brings
        // the failure message even when no file is chosen.
        const float fixedThickness = FixedInsulationThickness(input.Layers);
        const std::string& path = mContext.Application().AuditPath;
        if (path.empty()) {
            platform::MsgBox(kNoFileMessage);
            return;
        }
        // The line end goes out in the same write as the record. OneLine has removed line breaks
        // from the texts, so this is the one break per record.
        const std::string line = EncodeWindows1252(BuildAuditRecord(GatherValues(input, fixedThickness))) + "\r\n";
        AppendLine(path, line);
    } catch (const std::exception&) {
        platform::MsgBox(kFailureMessage);
    }
}

AuditRecordValues AuditFile::GatherValues(const InsulationPageValue& input, float fixedThickness) const {
    const CHeatLossCalculator& calc = *mContext.Application().HeatLossCalculator;
    // All four objects are dereferenced below; a missing one raises an error here, before any
    // value is copied.
    if (!calc.FuelType) RaiseObjectNotSet("FuelType");
    if (!calc.BaseMetal) RaiseObjectNotSet("BaseMetal");
    if (!calc.JacketMaterial) RaiseObjectNotSet("JacketMaterial");
    if (!calc.SurfaceGeometry) RaiseObjectNotSet("SurfaceGeometry");
    const CFuel& fuel = *calc.FuelType;

    AuditRecordValues v;
    v.ItemDescription = input.ItemDescription;
    v.Fuel = fuel.Name;
    v.BaseMetal = calc.BaseMetal->Name;
    // The loop runs on past a match, so the last visible label wins: with 0 and 1 showing, the
    // caption of 1 is taken. With none showing the field stays empty.
    for (int i = 0; i <= 4; ++i) {
        if (mPage.lblInsulationLayer.Exists(i) && mPage.lblInsulationLayer[i]->Visible())
            v.OutermostLayer = mPage.lblInsulationLayer[i]->Caption();
    }
    v.Jacket = calc.JacketMaterial->Name;
    v.Geometry = calc.SurfaceGeometry->Name;
    v.ConversionEfficiency = fuel.ConversionEfficiency;
    v.HoursPerYear = calc.HoursPerYear;
    v.HeatingValue = fuel.BTU;
    v.FuelPrice = fuel.Cost;
    v.ProcessTemp = calc.ProcessTemp;
    v.AmbientTemp = calc.AmbientTemp;
    v.WindSpeed = calc.WindSpeed;
    v.PipeSize = calc.PipeSize;
    v.FixedInsulationThickness = fixedThickness;

    // A grid without a column 2 (the emission page of a one-pollutant fuel)
    // throws here, before anything is written.
    const platform::Grid& grid = *mPage.flxResults;
    for (int r = 0; r < grid.Rows(); ++r)
        v.Results.push_back({grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2)});
    for (const auto& pollutant : fuel.Pollutants) v.Pollutants.emplace_back(pollutant->Name, pollutant->Amount);
    // The pollutant amounts divide by this text from the page, while the record's efficiency field
    // comes from the fuel.
    v.ConversionEfficiencyText = input.ConversionEfficiency;
    return v;
}

}  // namespace lagwell

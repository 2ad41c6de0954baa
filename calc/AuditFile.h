#pragma once
// The audit file: a tab-delimited log the user appends one record of the last
// calculation to. The record is built whole from plain values first, so a
// failure anywhere before the write leaves the file as it was.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/InsulationPageValue.h"

namespace lagwell {

class CApplication;
class ResultsPage;

namespace platform {
class CommonDialog;
}  // namespace platform

// What one record is made of, as the calculation left it.
struct AuditRecordValues {
    std::string ItemDescription;
    std::string Fuel;
    std::string BaseMetal;
    std::string OutermostLayer;
    std::string Jacket;
    std::string Geometry;
    float ConversionEfficiency = 0.0f;
    float HoursPerYear = 0.0f;
    float HeatingValue = 0.0f;
    float FuelPrice = 0.0f;
    float ProcessTemp = 0.0f;
    float AmbientTemp = 0.0f;
    float WindSpeed = 0.0f;
    float PipeSize = 0.0f;
    float FixedInsulationThickness = 0.0f;
    // Columns 0, 1 and 2 of the results grid; element 0 is the heading row.
    std::vector<std::array<std::string, 3>> Results;
    // Name and amount (lb per million Btu) of each of the fuel's pollutants.
    std::vector<std::pair<std::string, float>> Pollutants;
    // The efficiency box as typed; read only for the pollutant amounts.
    std::string ConversionEfficiencyText;
};

// The record's 22 tab-separated fields, without a line end. Throws
// EngineError when a pollutant amount cannot be computed (a column-2 value or
// the efficiency text that is not a number, an efficiency of 0).
std::string BuildAuditRecord(const AuditRecordValues& values);

// Windows-1252 bytes of a UTF-8 text; a character it cannot hold, or a broken
// UTF-8 sequence, becomes '?'.
std::string EncodeWindows1252(std::string_view utf8);

// What the audit handlers reach outside the results page; frmMain gives it.
struct AuditContext {
    std::function<CApplication&()> Application;
    platform::CommonDialog* CommonDialog1 = nullptr;
    std::string ProgramFolder;
    // The insulation thickness page's fields as shown.
    std::function<InsulationPageValue()> InputPage;
};

// The handlers of the results page's audit controls.
class AuditFile {
public:
    explicit AuditFile(ResultsPage& page) : mPage(page) {}

    // Connects "Browse..." and "Append To Audit".
    void Attach(AuditContext context);

    void cmdAuditBrowse_Click();
    void cmdAppendToAudit_Click() { AppendAuditRecord(); }

private:
    void AppendAuditRecord();
    AuditRecordValues GatherValues(const InsulationPageValue& input, float fixedThickness) const;

    ResultsPage& mPage;
    AuditContext mContext;
};

}  // namespace lagwell

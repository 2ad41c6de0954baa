/*
 * Writes the report's bytes through ReplaceFileContent unless the path is empty, and turns a
 * non-empty reason into the message shown.
 */
#include "report/ReportFile.h"

#include "app/SafeFile.h"

namespace lagwell {

std::string SaveReportFile(const platform::RichText& report, const std::string& path) {
    const std::string reason = path.empty() ? "No file name was given." : ReplaceFileContent(path, report.FileBytes());
    if (reason.empty()) return {};
    return "The report could not be saved to " + path + ".\n" + reason;
}

}  // namespace lagwell

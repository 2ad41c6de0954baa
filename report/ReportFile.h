#pragma once
// Saving a report: every report file goes through the safe replacement, so a
// failed save keeps the old file byte for byte and says why.

#include <string>

#include "platform/RichText.h"

namespace lagwell {

// Replaces the file at `path` with the report's rich text (see
// ReplaceFileContent in app/SafeFile.h: through a link, keeping the file's
// mode, never a read-only file or a folder). Returns an empty text, or the
// message to show, which names the file and the reason.
std::string SaveReportFile(const platform::RichText& report, const std::string& path);

}  // namespace lagwell

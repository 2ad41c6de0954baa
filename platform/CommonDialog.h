#pragma once
// The common file dialog of a window. Its settings are kept between uses, so a
// setting that a command leaves alone keeps what the previous command gave it.
// Cancel changes nothing: FileName keeps its value and Show... returns false.

#include <string>
#include <vector>

namespace lagwell::platform {

class CommonDialog {
public:
    std::string DialogTitle;
    // Pairs of description and pattern joined by "|": "Lagwell File (*.lgw) | *.lgw".
    std::string Filter;
    // Added (".lgw" or "lgw") to a chosen name that has no extension.
    std::string DefaultExt;
    std::string InitDir;
    // In: the proposed name or path; out: the chosen path.
    std::string FileName;

    bool ShowOpen();
    // confirmOverwrite false for a file that is appended to, not replaced.
    bool ShowSave(bool confirmOverwrite = true);

private:
    bool Show(bool save, bool confirmOverwrite);
};

// The Filter as Qt name filters: "Lagwell File (*.lgw)".
std::vector<std::string> NameFilters(const std::string& filter);

}  // namespace lagwell::platform

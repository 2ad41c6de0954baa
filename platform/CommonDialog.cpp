/*
 * Carries a dialog's settings in a request to the file dialog service and takes the chosen path
 * back. FileName is written only after a non-empty answer, so it serves as both proposal and
 * result. NameFilters separately turns the filter text into Qt's form.
 */
#include "platform/CommonDialog.h"

#include <QString>
#include <QStringList>

#include "platform/Services.h"

namespace lagwell::platform {

namespace {

// Only the part after the last slash or backslash is searched for a dot: "a.b/report" with ".lgw"
// becomes "a.b/report.lgw", while "report.txt" stays.
std::string WithDefaultExt(const std::string& path, const std::string& ext) {
    const std::string bare = ext.empty() || ext[0] != '.' ? ext : ext.substr(1);
    if (bare.empty()) return path;
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name.find('.') != std::string::npos) return path;
    return path + "." + bare;
}

}  // namespace

bool CommonDialog::ShowOpen() { return Show(false, false); }
bool CommonDialog::ShowSave(bool confirmOverwrite) { return Show(true, confirmOverwrite); }

bool CommonDialog::Show(bool save, bool confirmOverwrite) {
    FileDialogRequest request;
    request.Mode = save ? FileDialogMode::Save : FileDialogMode::Open;
    request.DialogTitle = DialogTitle;
    request.Filter = Filter;
    request.DefaultExt = DefaultExt;
    request.InitDir = InitDir;
    request.FileName = FileName;
    request.ConfirmOverwrite = confirmOverwrite;
    const std::optional<std::string> chosen = Services::FileDialogs().Ask(request);
    if (!chosen || chosen->empty()) return false;
    FileName = WithDefaultExt(*chosen, DefaultExt);
    return true;
}

std::vector<std::string> NameFilters(const std::string& filter) {
    std::vector<std::string> filters;
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    // Steps by pairs; a last description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString suffix = QStringLiteral("(") + patterns + QStringLiteral(")");
        // "Text | *.txt;*.csv" becomes "Text (*.txt *.csv)"; a description already ending in its
        // patterns is not given them twice.
        filters.push_back((description.endsWith(suffix) ? description : description + " " + suffix).toStdString());
    }
    return filters;
}

}  // namespace lagwell::platform

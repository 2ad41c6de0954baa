/*
 * Shows message boxes, file dialogs and print dialogs and stores settings through Qt, behind
 * interfaces that can be replaced while the program runs. Each accessor of Services goes through
 * Current, which returns the installed object or else a Qt one kept for the life of the program.
 * Install only changes a pointer, so a replacement takes effect from the next accessor call. The
 * Qt dialogs block until the user answers and belong to the window that is active at that moment.
 */
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStringList>

#include "platform/CommonDialog.h"

namespace lagwell::platform {

namespace {

QString QStr(const std::string& s) { return QString::fromStdString(s); }

class QtMessageBox : public MessageBoxService {
public:
    void Show(const std::string& text) override {
        QMessageBox box(QMessageBox::NoIcon, kProgramTitle, QStr(text), QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    SaveAnswer AskToSave(const std::string& text) override {
        QMessageBox box(QMessageBox::Question, kProgramTitle, QStr(text),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        default:
            // Escape and the close box arrive here too, as the escape button is Cancel.
            return SaveAnswer::Cancel;
        }
    }
};

class QtFileDialog : public FileDialogService {
public:
    std::optional<std::string> Ask(const FileDialogRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), QStr(request.DialogTitle));
        const bool save = request.Mode == FileDialogMode::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Opening accepts only a file that exists, while saving may name a new one.
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Qt's option is the negative of the request's, hence the inversion.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
        QStringList filters;
        for (const std::string& f : NameFilters(request.Filter)) filters << QStr(f);
        // Without filters the dialog keeps Qt's own default.
        if (!filters.isEmpty()) dialog.setNameFilters(filters);
        QString ext = QStr(request.DefaultExt);
        // The extension may come with its dot or without: ".rtf" and "rtf" both give "rtf".
        if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
        dialog.setDefaultSuffix(ext);
        // A proposed path of its own overrides the initial folder.
        const QFileInfo proposed(QStr(request.FileName));
        // Only an absolute path brings a folder of its own. A bare name such as "a.rtf" is
        // proposed within InitDir, or within the dialog's default folder when InitDir is empty.
        if (!request.FileName.empty() && proposed.isAbsolute()) {
            dialog.setDirectory(proposed.absolutePath());
            dialog.selectFile(proposed.fileName());
        } else {
            if (!request.InitDir.empty()) dialog.setDirectory(QStr(request.InitDir));
            if (!request.FileName.empty()) dialog.selectFile(QStr(request.FileName));
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        // Qt separates folders with forward slashes; callers get the platform's own form, which is
        // backslashes on Windows.
        return QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString();
    }
};

class QtSettingsStore : public SettingsStore {
public:
    // A missing key gives an invalid QVariant, whose text is empty. The path "section/key" must be
    // built as in SaveSetting, or values written there are not found.
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) override {
        QSettings settings(kProgramTitle, QStr(app));
        return settings.value(QStr(section) + "/" + QStr(key)).toString().toStdString();
    }
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override {
        QSettings settings(kProgramTitle, QStr(app));
        settings.setValue(QStr(section) + "/" + QStr(key), QStr(value));
        // Writes the value to permanent storage now instead of leaving that to Qt.
        settings.sync();
    }
};

// Qt's own dialog, which offers printing to a PDF file also where no printer
// is installed.
class QtPrintDialog : public PrintDialogService {
public:
    // The dialog works on the caller's printer directly, so the user's choices are in it when this
    // returns true.
    bool Ask(QPrinter& printer, int sheets) override {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                          QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
        // Limits the page range the user can enter to the sheets of this job.
        dialog.setMinMax(1, sheets);
        return dialog.exec() == QDialog::Accepted;
    }
};

// One pointer for each service type, null while nothing is installed. It does not own the object,
// which has to stay alive until another one or nullptr is installed.
template <class S>
S* gInstalled = nullptr;

// The fallback is built on the first call for its service and then kept, so references to it stay
// valid after a replacement is installed.
template <class S, class Default>
S& Current() {
    static Default fallback;
    return gInstalled<S> ? *gInstalled<S> : fallback;
}

}  // namespace

MessageBoxService& Services::Messages() { return Current<MessageBoxService, QtMessageBox>(); }
FileDialogService& Services::FileDialogs() { return Current<FileDialogService, QtFileDialog>(); }
SettingsStore& Services::Settings() { return Current<SettingsStore, QtSettingsStore>(); }
PrintDialogService& Services::PrintDialogs() { return Current<PrintDialogService, QtPrintDialog>(); }

void Services::Install(MessageBoxService* service) { gInstalled<MessageBoxService> = service; }
void Services::Install(FileDialogService* service) { gInstalled<FileDialogService> = service; }
void Services::Install(SettingsStore* service) { gInstalled<SettingsStore> = service; }
void Services::Install(PrintDialogService* service) { gInstalled<PrintDialogService> = service; }

}  // namespace lagwell::platform

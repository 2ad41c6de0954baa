#pragma once
// The services the windows use outside themselves: message boxes, the file
// dialog, the per-user settings store and the print dialog. Each has a Qt
// implementation in use by default; tests install their own (FakeServices.h).

#include <optional>
#include <string>

class QPrinter;

namespace lagwell::platform {

// The program's title, on every message box.
inline constexpr const char* kProgramTitle = "Lagwell";

// The answers to a question about unsaved work.
enum class SaveAnswer { Save, Discard, Cancel };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // A modal message with an OK button only, no icon and the program's title.
    virtual void Show(const std::string& text) = 0;
    // A modal question with Save, Discard and Cancel buttons and the program's
    // title; Save is the default button, Escape and the close box cancel. A
    // service that cannot ask cancels, which loses nothing.
    virtual SaveAnswer AskToSave(const std::string& /*text*/) { return SaveAnswer::Cancel; }
};

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode Mode = FileDialogMode::Open;
    std::string DialogTitle;
    std::string Filter;
    std::string DefaultExt;
    std::string InitDir;
    std::string FileName;
    // Save dialogs: ask before a chosen file that exists is replaced.
    bool ConfirmOverwrite = true;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen file's path, or nothing when the user cancelled.
    virtual std::optional<std::string> Ask(const FileDialogRequest& request) = 0;
};

// Text values by application, section and key; a key never written reads as
// empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) = 0;
    virtual void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& value) = 0;
};

class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // Lets the user set up `printer` for a job of `sheets` sheets: the
    // printer or a PDF file, the pages, the copies. False when the user
    // cancelled.
    virtual bool Ask(QPrinter& printer, int sheets) = 0;
};

// The services in use. Install takes no ownership; nullptr puts the Qt
// implementation back.
class Services {
public:
    static MessageBoxService& Messages();
    static FileDialogService& FileDialogs();
    static SettingsStore& Settings();
    static PrintDialogService& PrintDialogs();

    static void Install(MessageBoxService* service);
    static void Install(FileDialogService* service);
    static void Install(SettingsStore* service);
    static void Install(PrintDialogService* service);
};

inline void MsgBox(const std::string& text) { Services::Messages().Show(text); }
inline SaveAnswer AskToSave(const std::string& text) { return Services::Messages().AskToSave(text); }
inline std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) {
    return Services::Settings().GetSetting(app, section, key);
}
inline void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                        const std::string& value) {
    Services::Settings().SaveSetting(app, section, key, value);
}

}  // namespace lagwell::platform

#pragma once
// Recording stand-ins for the services, for tests: they show nothing, answer
// from a script and keep what they were asked. FakeServices installs all four
// for its lifetime; its print dialog prints to PDF files in a folder of its
// own (PdfPrinter.h).

#include <QTemporaryDir>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/PdfPrinter.h"
#include "platform/Services.h"

namespace lagwell::platform {

// Questions are recorded with the messages and answered from SaveAnswers,
// front first; with no answer left they cancel.
class FakeMessageBox : public MessageBoxService {
public:
    void Show(const std::string& text) override { Shown.push_back(text); }
    SaveAnswer AskToSave(const std::string& text) override;
    std::vector<std::string> Shown;
    std::deque<SaveAnswer> SaveAnswers;
};

// Answers from Answers, front first (nullopt is a Cancel); with no answer left
// it cancels.
class FakeFileDialog : public FileDialogService {
public:
    std::optional<std::string> Ask(const FileDialogRequest& request) override;
    std::deque<std::optional<std::string>> Answers;
    std::vector<FileDialogRequest> Requests;
};

class MemorySettings : public SettingsStore {
public:
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key) override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> Values;
};

struct FakeServices {
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeMessageBox Messages;
    FakeFileDialog FileDialogs;
    MemorySettings Settings;
    QTemporaryDir PrintFolder;
    PdfPrintDialog PrintDialog{PrintFolder.path().toStdString()};
};

}  // namespace lagwell::platform

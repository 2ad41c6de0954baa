/*
 * Test doubles that log each request and answer it from a queue or a map; FakeServices registers
 * them with Services while it lives.
 */
#include "platform/FakeServices.h"

namespace lagwell::platform {

SaveAnswer FakeMessageBox::AskToSave(const std::string& text) {
    Shown.push_back(text);
    // front() on an empty deque is undefined, so the empty case has to leave first.
    if (SaveAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = SaveAnswers.front();
    SaveAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeFileDialog::Ask(const FileDialogRequest& request) {
    Requests.push_back(request);
    if (Answers.empty()) return std::nullopt;
    std::optional<std::string> answer = Answers.front();
    Answers.pop_front();
    return answer;
}

std::string MemorySettings::GetSetting(const std::string& app, const std::string& section, const std::string& key) {
    // find, unlike operator[], adds no empty entry to Values when an unset key is read.
    auto it = Values.find({app, section, key});
    return it == Values.end() ? std::string() : it->second;
}

void MemorySettings::SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& value) {
    Values[{app, section, key}] = value;
}

FakeServices::FakeServices() {
    Services::Install(&Messages);
    Services::Install(&FileDialogs);
    Services::Install(&Settings);
    Services::Install(&PrintDialog);
}

FakeServices::~FakeServices() {
    // The casts pick the overload, since a bare nullptr would fit all four. This body runs before
    // the members are destroyed.
    Services::Install(static_cast<MessageBoxService*>(nullptr));
    Services::Install(static_cast<FileDialogService*>(nullptr));
    Services::Install(static_cast<SettingsStore*>(nullptr));
    Services::Install(static_cast<PrintDialogService*>(nullptr));
}

}  // namespace lagwell::platform

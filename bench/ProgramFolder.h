#pragma once
// What the window benchmarks start from: a program folder of their own with
// every file beside the program that start-up and the reports read (the
// shipped library, the default job, the templates, the cost data and the
// pictures), so nothing a run does reaches the build's copies, and the
// settings of a user who has seen the first-run prompt and turned the
// disclaimer off.

#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/FakeServices.h"
#include "ui/shell/Settings.h"

namespace lagwell::bench {

class ProgramFolder {
public:
    ProgramFolder() {
        namespace fs = std::filesystem;
        if (!mFolder.isValid()) throw std::runtime_error("no temporary folder");
        const fs::path source(LAGWELL_SOURCE_DIR);
        const fs::path folder(Path());
        for (const auto& entry : fs::directory_iterator(source / "data")) {
            const auto name = entry.path().filename();
            if (name != "CMakeLists.txt" && name != "README.md") fs::copy_file(entry.path(), folder / name);
        }
        fs::create_directory(folder / "images");
        for (const auto& entry : fs::directory_iterator(source / "images")) {
            const auto ext = entry.path().extension();
            if (ext == ".gif" || ext == ".bmp" || ext == ".jpg")
                fs::copy_file(entry.path(), folder / "images" / entry.path().filename());
        }
    }

    std::string Path() const { return mFolder.path().toStdString(); }
    std::string File(const std::string& name) const { return Path() + "/" + name; }

private:
    QTemporaryDir mFolder;
};

inline void SkipStartupPrompts(platform::FakeServices& services) {
    services.Settings.SaveSetting(settings::kApp, settings::kSection, settings::kShowDisclaimer, settings::kFalse);
    services.Settings.SaveSetting(settings::kApp, settings::kSection, settings::kFirstRun, settings::kFalse);
}

}  // namespace lagwell::bench

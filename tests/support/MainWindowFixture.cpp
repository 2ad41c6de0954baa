/*
 * Builds a main window that a test can drive without a user: it fills a temporary program folder,
 * starts the window on it and gives access to what the window shows. Settings go to the fake
 * services, and modal windows are recorded by name instead of waiting. A suite puts its library
 * and default job into the folder first and calls StartWindow after that, since the accessors for
 * pages and controls need the window to exist.
 */
#include "tests/support/MainWindowFixture.h"

#include <QDialog>
#include <QFile>

#include <filesystem>

#include "calc/ResultsPage.h"
#include "ui/shell/Settings.h"

namespace lagwell::test {

namespace fs = std::filesystem;

// Runs before a derived suite's constructor, so a window started there already finds the prompts
// turned off.
MainWindowFixture::MainWindowFixture() { SkipStartupPrompts(); }

MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::SkipStartupPrompts() {
    SetSetting(settings::kShowDisclaimer, settings::kFalse);
    SetSetting(settings::kFirstRun, settings::kFalse);
}

void MainWindowFixture::CopyShippedLibrary() {
    // Without overwrite_existing the copy would throw when the folder already holds a library.
    fs::copy_file(fs::path(LAGWELL_SOURCE_DIR) / "data" / "TarvoConfig.xml", fs::path(Folder()) / "TarvoConfig.xml",
                  fs::copy_options::overwrite_existing);
}

void MainWindowFixture::CopyShippedPictures() {
    const fs::path source = fs::path(LAGWELL_SOURCE_DIR) / "images";
    const fs::path images = fs::path(Folder()) / "images";
    fs::create_directory(images);
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".gif" || ext == ".bmp" || ext == ".jpg")
            fs::copy_file(entry.path(), images / entry.path().filename());
    }
}

void MainWindowFixture::CopyShippedLibraryWith(const std::string& section, const std::string& elements) {
    QFile shipped(QString::fromStdString((fs::path(LAGWELL_SOURCE_DIR) / "data" / "TarvoConfig.xml").string()));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    std::string xml = shipped.readAll().toStdString();
    // Inserting before the closing tag makes the new elements the last ones of the section, so
    // those shipped keep their positions.
    const size_t end = xml.find("</" + section + ">");
    ASSERT_NE(end, std::string::npos) << section;
    xml.insert(end, elements);
    WriteLibrary(xml);
}

void MainWindowFixture::WriteLibrary(std::string_view xml) {
    QFile file(mFolder.filePath("TarvoConfig.xml"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml.data(), static_cast<qint64>(xml.size()));
}

void MainWindowFixture::CopyShippedDefaultJob() {
    fs::copy_file(fs::path(LAGWELL_SOURCE_DIR) / "data" / "Default.lgw", fs::path(Folder()) / "Default.lgw",
                  fs::copy_options::overwrite_existing);
}

void MainWindowFixture::WriteDefaultJob(std::string_view xml) {
    QFile file(mFolder.filePath("Default.lgw"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml.data(), static_cast<qint64>(xml.size()));
}

frmMain& MainWindowFixture::StartWindow() {
    ShellEnvironment environment;
    environment.ProgramFolder = Folder();
    // The name is recorded before the answer runs, so mAnswerModal can already see the current
    // window in mModals.
    environment.ShowModal = [this](QDialog& dialog) {
        mModals.push_back(dialog.objectName().toStdString());
        if (mAnswerModal) mAnswerModal(dialog);
    };
    mWindow = std::make_unique<frmMain>(environment);
    // Load runs after mWindow is set, so an answer to a start-up window can use App() or Find.
    mWindow->Load();
    return *mWindow;
}

std::string MainWindowFixture::Setting(const std::string& key) {
    return mServices.Settings.GetSetting(settings::kApp, settings::kSection, key);
}

void MainWindowFixture::SetSetting(const std::string& key, const std::string& value) {
    mServices.Settings.SaveSetting(settings::kApp, settings::kSection, key, value);
}

std::vector<int> MainWindowFixture::ShownPages() const {
    std::vector<int> shown;
    for (const auto& [number, page] : mWindow->fraData)
        if (!page->isHidden()) shown.push_back(number);
    return shown;
}

}  // namespace lagwell::test

#include "tests/ui/shell/ShellFixture.h"

#include <QDialog>
#include <QMouseEvent>
#include <QTest>

#include <filesystem>

#include "ui/shell/Settings.h"

namespace lagwell::test {

namespace fs = std::filesystem;

ShellTest::ShellTest() {
    const fs::path source(LAGWELL_SOURCE_DIR);
    const fs::path folder(Folder());
    fs::copy_file(source / "data" / "TarvoConfig.xml", folder / "TarvoConfig.xml");
    fs::copy_file(source / "data" / "Default.lgw", folder / "Default.lgw");
    fs::create_directory(folder / "images");
    for (const auto& entry : fs::directory_iterator(source / "images")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".gif" || ext == ".bmp" || ext == ".jpg")
            fs::copy_file(entry.path(), folder / "images" / entry.path().filename());
    }
    // Most tests start as a user who has seen the first-run prompt and turned
    // the disclaimer off.
    SetSetting(settings::kShowDisclaimer, settings::kFalse);
    SetSetting(settings::kFirstRun, settings::kFalse);
}

std::string ShellTest::Setting(const std::string& key) {
    return mServices.Settings.GetSetting(settings::kApp, settings::kSection, key);
}

void ShellTest::SetSetting(const std::string& key, const std::string& value) {
    mServices.Settings.SaveSetting(settings::kApp, settings::kSection, key, value);
}

frmMain& ShellTest::Start() {
    ShellEnvironment environment;
    environment.ProgramFolder = Folder();
    environment.ShowModal = [this](QDialog& dialog) { mModals.push_back(dialog.objectName().toStdString()); };
    mWindow = std::make_unique<frmMain>(environment);
    mWindow->Load();
    return *mWindow;
}

std::vector<int> ShellTest::ShownPages() const {
    std::vector<int> shown;
    for (const auto& [number, page] : mWindow->fraData)
        if (!page->isHidden()) shown.push_back(number);
    return shown;
}

void ShellTest::Click(QWidget* widget) const {
    EXPECT_NE(widget, nullptr);
    if (widget) QTest::mouseClick(widget, Qt::LeftButton);
}

void ShellTest::MouseMove(QWidget* widget) const {
    EXPECT_NE(widget, nullptr);
    if (!widget) return;
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

}  // namespace lagwell::test

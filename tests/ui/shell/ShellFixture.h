#pragma once
// A main window over a program folder of its own (a copy of the shipped
// library and pictures), with recording services and modal windows that
// record instead of waiting.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FakeServices.h"
#include "ui/shell/frmMain.h"

namespace lagwell::test {

class ShellTest : public ::testing::Test {
protected:
    ShellTest();

    std::string Folder() const { return mFolder.path().toStdString(); }
    std::string Setting(const std::string& key);
    void SetSetting(const std::string& key, const std::string& value);

    // Constructs the window and runs its start-up.
    frmMain& Start();

    template <class T>
    T* Find(const std::string& name) const {
        return mWindow->findChild<T*>(QString::fromStdString(name));
    }
    // The numbers of the page frames not hidden.
    std::vector<int> ShownPages() const;
    // A user's click on a picture or label.
    void Click(QWidget* widget) const;
    void MouseMove(QWidget* widget) const;
    // The file name of the picture a control last asked for.
    template <class T>
    std::string PictureOf(const std::string& name) const {
        const std::string path = Find<T>(name)->PicturePath();
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    platform::FakeServices mServices;
    QTemporaryDir mFolder;
    std::vector<std::string> mModals;
    std::unique_ptr<frmMain> mWindow;
};

}  // namespace lagwell::test

#pragma once
// The main window over a copy of the shipped library and pictures, started
// by each test when it has set the settings it needs.

#include <string>

#include "tests/support/MainWindowFixture.h"

namespace lagwell::test {

class ShellTest : public MainWindowFixture {
protected:
    ShellTest();

    frmMain& Start() { return StartWindow(); }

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
};

}  // namespace lagwell::test

/*
 * Loads the main window before showing it, then returns the event loop's exit code.
 */
#include <QApplication>

#include "app/SafeFile.h"
#include "ui/shell/frmMain.h"

int main(int argc, char* argv[]) {
    lagwell::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    lagwell::frmMain window;
    window.Load();
    window.show();
    return app.exec();
}

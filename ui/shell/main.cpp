#include <QApplication>

#include "ui/shell/frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lagwell::frmMain window;
    window.Load();
    window.show();
    return app.exec();
}

#include <QApplication>

#include <gtest/gtest.h>

// The one main of every test program that makes widgets.
int main(int argc, char** argv) {
    // Test discovery runs this program too, outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

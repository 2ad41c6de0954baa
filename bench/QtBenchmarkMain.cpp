// Entry point of the window benchmarks: a QApplication, offscreen unless a
// platform is chosen.
#include <QApplication>

#include "bench/BenchmarkRun.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return lagwell::bench::RunBenchmarks(argc, argv);
}

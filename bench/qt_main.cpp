// The main of the benchmark programs that need a Qt application. The application lives on
// main's stack, so it is gone before the static objects of the program and of Qt are
// destroyed: one held in a function-local static outlived Qt's own globals and crashed the
// exit after the results were printed.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt takes its own arguments out first; the benchmark library refuses any it does not know.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

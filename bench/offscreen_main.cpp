// The main() of the benchmarks that paint through the Qt view: no display
// needed, the windows are made and painted offscreen.

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    int qtArgc = 3;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* qtArgv[] = {argv[0], platform, offscreen, nullptr};
    QApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

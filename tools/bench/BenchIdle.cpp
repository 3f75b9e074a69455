// The program idle as a user leaves it: every device found by a search and listed on line, the main window
// active with the automatic check, the simulator's devices announcing themselves every three seconds; then the
// simulator gone, so that the check waits for silent devices.

#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"

#include "mainwindow/unitMainZanVelmora.h"

#include <QApplication>

#include <cstdio>

int RunIdle(int seconds, int devices)
{
    QProcess simulator;
    if (!StartSimulator(simulator, devices, {QStringLiteral("--announce"), QStringLiteral("3")})) {
        std::fprintf(stderr, "the simulator did not start (is the bus port in use?)\n");
        return 1;
    }
    const int expected = devices > 0 ? devices : DemoDeviceCount();
    TProgramRun program(true);
    if (!program.Started())
        return 1;
    // As a user leaves it: every device searched and listed, the main window active again.
    const int listed = SearchAndAddAll(program);
    program.MainWindow().activateWindow();
    QApplication::setActiveWindow(&program.MainWindow());
    const double settling = ShareWhileIdle(5);   // the first pass of the automatic check
    std::printf("  idle, %4d devices: %4d listed on line (%s) by a search; the next 5 s %.1f %% of a core, "
                "main window %s\n",
                expected, listed, listed == expected ? "all" : "NOT ALL", 100.0 * settling,
                program.MainWindow().isActiveWindow() ? "active" : "NOT ACTIVE");
    std::printf("  idle, main window on line, %4d devices announcing:    %.2f %% of a core (%d s)\n", expected,
                100.0 * ShareWhileIdle(seconds), seconds);
    StopSimulator(simulator);
    std::printf("  idle, the on-line check waiting for %4d silent devices: %.2f %% of a core (%d s)\n", expected,
                100.0 * ShareWhileIdle(seconds), seconds);
    return 0;
}

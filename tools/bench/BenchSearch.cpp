// The fast search of the search window against a simulator of many devices: how many of them the window lists
// inside the search's time, when the last one was listed, and the processor time per answer.

#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"

#include "mainwindow/tools/unitSearchDevice.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/deviceviews/zanOnlineList.h"

#include <QTreeWidget>

#include <cstdio>

int RunSearch(int devices)
{
    const int expected = devices > 0 ? devices : DemoDeviceCount();
    QProcess simulator;
    // The serial way's port is the simulator's pseudo-terminal: it runs before the program opens its way, and the
    // search's wait is not measured alone.
    const bool serial = BenchWay() == TBenchWay::Serial;
    if (serial && !StartSimulator(simulator, devices)) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    TProgramRun program(false);
    if (!program.Started())
        return 1;
    auto* window = dynamic_cast<TfrmSearchDevice*>(OpenOrCreateForm(QStringLiteral("frmSearchDevice"), &program.MainWindow()));
    if (!window) {
        std::fprintf(stderr, "the search window did not open\n");
        return 1;
    }
    window->show();
    // What the search's wait costs by itself, with nobody answering.
    const TSearchRun silent = serial ? TSearchRun{} : FastSearch(*window);
    if (!serial && !StartSimulator(simulator, devices)) {
        std::fprintf(stderr, "the simulator did not start (is the bus port in use?)\n");
        return 1;
    }
    const TSearchRun run = FastSearch(*window);
    std::printf("  fast search, %4d devices: %4d listed (%s), the last after %.2f s of the %.1f s search, "
                "%.3f ms processor time per answer (%.3f s for the search, %.3f s of it without answers)\n",
                expected, run.Listed, run.Listed == expected ? "all" : "NOT ALL", run.LastListed, run.Seconds,
                run.Listed ? 1000.0 * (run.Cpu - silent.Cpu) / run.Listed : 0.0, run.Cpu, silent.Cpu);
    // Add all: the main window's on-line list takes them.
    const double addBefore = CpuSeconds();
    window->bitbtnAddAllClick();
    std::printf("  %-16s %4d devices into the main window's list in %.3f s of processor time\n", "add all:",
                MainOnlineList() ? MainOnlineList()->topLevelItemCount() : 0, CpuSeconds() - addBefore);
    window->close();
    StopSimulator(simulator);
    return 0;
}

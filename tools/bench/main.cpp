// tavix_bench: the program's fast paths measured against what the machine itself needs (not a test).
//
//   tavix_bench [N]                    every phase below, each in a process of its own, N round trips (2000)
//   tavix_bench --requests N           round trips: a raw UDP ping-pong between two processes, the program's
//                                      request and answer (remark read of a relay), a scene-level read through
//                                      the dimmer's reply unit, interleaved; then the dimmer editor's scene page
//                                      read with SQLite's transactions and prepares per scene
//   tavix_bench --search DEVICES       a fast search of the search window (0: the demo installation)
//   tavix_bench --idle SECONDS [DEVICES]  the program idle with the devices announcing, then silent
//
// It binds the bus port: run it where no other program uses the port (scripts/run-bench.sh gives it a network
// namespace of its own).

#include "app/families/zanFamilies.h"
#include "comm/zanCommunicateWay.h"
#include "comm/zanRemarkRequests.h"
#include "comm/zanReplyWait.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPCIdentity.h"
#include "foundation/zanProgramDir.h"
#include "foundation/zanUserState.h"
#include "mainwindow/accounts/unitLogIn.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/bench/BenchPhases.h"
#include "ui/zanFormRegistry.h"
#include "ui/zanOnlineList.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int SearchSizes[] = {0, 250, 1000};   // 0: the demo installation
constexpr int IdleSeconds = 20;

int IntArgument(char** argv, int argc, int at, int fallback)
{
    return at < argc ? std::max(0, QByteArray(argv[at]).toInt()) : fallback;
}

QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(' ', 0, 2) : QString();
}

// Runs one phase as a child process, its output passed through.
bool RunPhase(const QStringList& arguments)
{
    std::fflush(stdout);
    QProcess phase;
    phase.setProcessChannelMode(QProcess::ForwardedChannels);
    phase.start(QCoreApplication::applicationFilePath(), arguments);
    return phase.waitForFinished(-1) && phase.exitCode() == 0;
}

int RunEveryPhase(int count)
{
    std::printf("tavix_bench on %d logical processors, load average %s at the start\n",
                QThread::idealThreadCount(), qPrintable(LoadAverage()));
    bool ok = RunPhase({QStringLiteral("--requests"), QString::number(count)});
    std::printf("Search\n");
    for (const int devices : SearchSizes)
        ok = RunPhase({QStringLiteral("--search"), QString::number(devices)}) && ok;
    std::printf("Idle\n");
    for (const int devices : {0, 1000})
        ok = RunPhase({QStringLiteral("--idle"), QString::number(IdleSeconds), QString::number(devices)}) && ok;
    std::printf("load average %s at the end\n", qPrintable(LoadAverage()));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--echo")
        return RunEcho();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (mode == "--requests")
        return RunRequests(std::max(1, IntArgument(argv, argc, 2, 2000)));
    if (mode == "--search")
        return RunSearch(IntArgument(argv, argc, 2, 0));
    if (mode == "--idle")
        return RunIdle(std::max(1, IntArgument(argv, argc, 2, IdleSeconds)), IntArgument(argv, argc, 3, 0));
    return RunEveryPhase(std::max(1, IntArgument(argv, argc, 1, 2000)));
}

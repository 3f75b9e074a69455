// tavix_bench: the program's fast paths measured against what the machine itself needs (not a test).
//
//   tavix_bench [N]                    every phase below, each in a process of its own, N round trips (2000)
//   tavix_bench --requests N           round trips: a raw UDP ping-pong between two processes, the program's
//                                      request and answer (remark read of a relay), a scene-level read through
//                                      the dimmer's reply unit, interleaved
//   tavix_bench --reads ROUNDS         whole reads: the dimmer editor opened and its scene page read, every page
//                                      of each converter window, the EIB converter's 254 entries; the median of
//                                      the rounds beside the floor (frames x the raw round trip);
//                                      --read dimmer|converters|eib: only that one
//   tavix_bench --search DEVICES       a fast search of the search window (0: the demo installation)
//   --way serial                       with --reads or --search: over the serial way, on the simulator's
//                                      pseudo-terminal (the network way by default)
//   tavix_bench --idle SECONDS [DEVICES]  the program idle with the devices announcing, then silent
//   tavix_bench --dispatch N           N frames of each of two kinds handed straight to the dispatcher, nothing
//                                      held: the receive path's own cost of a frame (for callgrind)
//   tavix_bench --restore ROUNDS       a restore's checks before its first frame (the demo's dimmer and hotel
//                                      module, the dimmer's backup with 20,000 extra tables, the INI backups of
//                                      the EIB converter and of a logic controller filled to its size) and a 50 MB
//                                      backup chosen in the restore window; the median of the rounds;
//                                      --file dimmer|hotel|tables|large|eib|logic: only that one
//   tavix_bench --write ROUNDS         a backup's INI file written through its building file as the backup writes it:
//                                      the demo's INI backups, the memory image of its dimmer and the logic backup
//                                      filled to its size; the median of the rounds;
//                                      --file demo|memory|logic: only those
//   tavix_bench --saves ROUNDS         saves of many files or keys: a backup of the designer's data holding 200
//                                      files and its restore, the designer's first copy of its shipped icons, its
//                                      store of 200 icon pictures downloaded from a screen, a logic number's
//                                      blocks into the block cache, the MAC editor's counter
//
// It binds the bus port: run it where no other program uses the port (scripts/run-bench.sh gives it a network
// namespace of its own).

#include "app/families/zanFamilies.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/requests/zanRemarkRequests.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanProgramOptions.h"
#include "foundation/state/zanUserState.h"
#include "mainwindow/accounts/unitLogIn.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/deviceviews/zanOnlineList.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int SearchSizes[] = {0, 250, 1000};   // 0: the demo installation
constexpr int IdleSeconds = 20;
constexpr int ReadRounds = 5;
constexpr int RestoreRounds = 5;
constexpr int WriteRounds = 5;
constexpr int SaveRounds = 5;

// A whole number the option or argument gives, or a usage error.
int CountOf(const QCommandLineParser& parser, const QString& text, const char* what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        RefuseProgramOptions(parser, QStringLiteral("%1 takes a whole number, not '%2'").arg(QLatin1String(what), text));
    return value;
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
    ok = RunPhase({QStringLiteral("--reads"), QString::number(ReadRounds)}) && ok;
    ok = RunPhase({QStringLiteral("--restore"), QString::number(RestoreRounds)}) && ok;
    ok = RunPhase({QStringLiteral("--write"), QString::number(WriteRounds)}) && ok;
    ok = RunPhase({QStringLiteral("--saves"), QString::number(SaveRounds)}) && ok;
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
    // The echo side of the ping-pong, started by the requests phase itself (not for a user).
    if (argc > 1 && QByteArray(argv[1]) == "--echo")
        return RunEcho();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Measures the program's fast paths against what the machine itself needs (not a test). Without an option "
        "it runs every phase, each in a process of its own. It binds the bus port: scripts/run-bench.sh runs it in "
        "a network namespace of its own."));
    parser.addHelpOption();
    const QCommandLineOption requests(QStringLiteral("requests"), QStringLiteral("Only the round trips, N of each."),
                                      QStringLiteral("N"));
    const QCommandLineOption reads(QStringLiteral("reads"),
                                   QStringLiteral("Only the whole reads of the editors, ROUNDS times each."),
                                   QStringLiteral("ROUNDS"));
    const QCommandLineOption readKind(QStringLiteral("read"),
                                      QStringLiteral("With --reads: only this read (dimmer, converters or eib)."),
                                      QStringLiteral("KIND"));
    const QCommandLineOption search(QStringLiteral("search"),
                                    QStringLiteral("Only a fast search of DEVICES devices (0: the demo installation)."),
                                    QStringLiteral("DEVICES"));
    const QCommandLineOption idle(QStringLiteral("idle"),
                                  QStringLiteral("Only the program idle for SECONDS with [devices] announcing "
                                                 "(0: the demo's), then silent."),
                                  QStringLiteral("SECONDS"));
    const QCommandLineOption restore(QStringLiteral("restore"),
                                     QStringLiteral("Only a restore's checks before its first frame and the choice of "
                                                    "a 50 MB backup, ROUNDS times each."),
                                     QStringLiteral("ROUNDS"));
    const QCommandLineOption write(QStringLiteral("write"),
                                   QStringLiteral("Only a backup's INI file written as the backup writes it, ROUNDS "
                                                  "times each."),
                                   QStringLiteral("ROUNDS"));
    const QCommandLineOption saves(QStringLiteral("saves"),
                                   QStringLiteral("Only saves of many files or keys, ROUNDS times each."),
                                   QStringLiteral("ROUNDS"));
    const QCommandLineOption restoreFile(
        QStringLiteral("file"),
        QStringLiteral("With --restore: only this file's figure (dimmer, hotel, tables, large, eib or logic); with "
                       "--write: only these files (demo, memory or logic)."),
        QStringLiteral("FILE"));
    const QCommandLineOption way(QStringLiteral("way"),
                                 QStringLiteral("With --reads or --search: the way to the simulator, network (the "
                                                "default) or serial (its pseudo-terminal)."),
                                 QStringLiteral("WAY"));
    const QCommandLineOption dispatch(QStringLiteral("dispatch"),
                                      QStringLiteral("Only N frames of each kind handed straight to the dispatcher, "
                                                     "nothing held (a frame's own cost, for callgrind)."),
                                      QStringLiteral("N"));
    parser.addOptions({requests, reads, readKind, search, idle, restore, write, saves, restoreFile, way, dispatch});
    parser.addPositionalArgument(QStringLiteral("count"),
                                 QStringLiteral("Round trips of every phase (2000); with --idle: its devices (0)."),
                                 QStringLiteral("[count | devices]"));
    ParseProgramOptions(parser, QCoreApplication::arguments(), 1);
    const int phases = int(parser.isSet(requests)) + int(parser.isSet(reads)) + int(parser.isSet(search))
                       + int(parser.isSet(idle)) + int(parser.isSet(restore)) + int(parser.isSet(write))
                       + int(parser.isSet(dispatch)) + int(parser.isSet(saves));
    if (phases > 1)
        RefuseProgramOptions(parser, QStringLiteral("one phase at a time"));
    const QStringList positional = parser.positionalArguments();
    if ((parser.isSet(requests) || parser.isSet(reads) || parser.isSet(search) || parser.isSet(restore)
         || parser.isSet(write) || parser.isSet(dispatch) || parser.isSet(saves))
        && !positional.isEmpty())
        RefuseProgramOptions(parser, QStringLiteral("unexpected argument '%1'").arg(positional.constFirst()));
    const auto positionalCount = [&](int fallback) {
        return positional.isEmpty() ? fallback : CountOf(parser, positional.constFirst(), "the argument");
    };

    const QStringList restoreFiles{QStringLiteral("dimmer"), QStringLiteral("hotel"), QStringLiteral("tables"),
                                   QStringLiteral("large"), QStringLiteral("eib"), QStringLiteral("logic")};
    const QStringList writeFiles{QStringLiteral("demo"), QStringLiteral("memory"), QStringLiteral("logic")};
    const bool fileTaken = (parser.isSet(restore) && restoreFiles.contains(parser.value(restoreFile)))
                           || (parser.isSet(write) && writeFiles.contains(parser.value(restoreFile)));
    if (parser.isSet(restoreFile) && !fileTaken)
        RefuseProgramOptions(parser, QStringLiteral("--file takes dimmer, hotel, tables, large, eib or logic, with "
                                                    "--restore; demo, memory or logic, with --write"));
    if (parser.isSet(way)) {
        const QStringList ways{QStringLiteral("network"), QStringLiteral("serial")};
        if ((!parser.isSet(reads) && !parser.isSet(search)) || !ways.contains(parser.value(way)))
            RefuseProgramOptions(parser, QStringLiteral("--way takes network or serial, with --reads or --search"));
        SetBenchWay(parser.value(way) == ways[1] ? TBenchWay::Serial : TBenchWay::Network);
    }
    if (parser.isSet(requests))
        return RunRequests(std::max(1, CountOf(parser, parser.value(requests), "--requests")));
    const QStringList readKinds{QStringLiteral("dimmer"), QStringLiteral("converters"), QStringLiteral("eib")};
    if (parser.isSet(readKind) && (!parser.isSet(reads) || !readKinds.contains(parser.value(readKind))))
        RefuseProgramOptions(parser, QStringLiteral("--read takes dimmer, converters or eib, with --reads"));
    if (parser.isSet(reads))
        return RunReads(std::max(1, CountOf(parser, parser.value(reads), "--reads")), parser.value(readKind));
    if (parser.isSet(search))
        return RunSearch(CountOf(parser, parser.value(search), "--search"));
    if (parser.isSet(idle))
        return RunIdle(std::max(1, CountOf(parser, parser.value(idle), "--idle")), positionalCount(0));
    if (parser.isSet(dispatch))
        return RunDispatch(std::max(1, CountOf(parser, parser.value(dispatch), "--dispatch")));
    if (parser.isSet(restore))
        return RunRestore(std::max(1, CountOf(parser, parser.value(restore), "--restore")), parser.value(restoreFile));
    if (parser.isSet(saves))
        return RunSaves(std::max(1, CountOf(parser, parser.value(saves), "--saves")));
    if (parser.isSet(write))
        return RunWrite(std::max(1, CountOf(parser, parser.value(write), "--write")), parser.value(restoreFile));
    return RunEveryPhase(std::max(1, positionalCount(2000)));
}

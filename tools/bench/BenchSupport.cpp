/*
 * Holds what the benches share: clocks around a span of work, the simulator run as a child
 * process, and a run of the whole program in a folder of its own. A measurement reads processor
 * time and wall time at both ends and gathers milliseconds, from which medians and means are
 * printed. The chosen way and the simulator's serial port are kept here between calls: starting
 * the simulator fills in the port, and the start of a program run writes it into the project. On
 * the serial way the simulator must therefore be started first.
 */
#include "tools/bench/BenchSupport.h"

#include "app/families/zanFamilies.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/state/zanPublicVariant.h"
#include "mainwindow/accounts/unitLogIn.h"
#include "mainwindow/tools/unitSearchDevice.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "foundation/state/zanUserState.h"
#include "foundation/text/zanMessage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <sys/resource.h>

// Texts go to the error stream, which keeps them out of the printed figures, and every question is
// answered no, so no bench waits for a person. The sink is static, so the reference stays good
// until the program ends.
IMessageSink& SilentMessages()
{
    struct TSilentMessages final : IMessageSink {
        void ShowMessage(const QString& text, const QString&) override
        {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
        bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
        void ShowError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    };
    static TSilentMessages messages;
    return messages;
}

// A failed round is counted as failed, but its time still enters the median and the mean.
void TTimes::Add(double ms, bool ok)
{
    Ms.push_back(ms);
    if (!ok)
        ++Failed;
}

// Works on a copy, because nth_element reorders what it is given. With an even count it returns
// the upper of the two middle values, not their average: 1, 2, 3, 4 gives 3. No times give 0.
double TTimes::Median() const
{
    if (Ms.empty())
        return 0;
    std::vector<double> sorted = Ms;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
}

double TTimes::Mean() const
{
    return Ms.empty() ? 0 : std::accumulate(Ms.begin(), Ms.end(), 0.0) / double(Ms.size());
}

void TSpanCost::Start()
{
    cpuAtStart_ = CpuSeconds();
    wall_.start();
}

void TSpanCost::End()
{
    Cpu = CpuSeconds() - cpuAtStart_;
    Seconds = double(wall_.nsecsElapsed()) / 1e9;
    Ended = true;
}

// The outcome is kept even from a round that isn't counted, and each later round replaces it, so
// the printed one is the last round's. Seconds become milliseconds here: 0.0021 s is added as 2.1.
void TSpanFigure::Add(bool counted, const TSpanCost& cost, const QString& outcome)
{
    Outcome = outcome;
    if (!counted)
        return;
    Cpu.Add(1000 * cost.Cpu, true);
    Wall.Add(1000 * cost.Seconds, true);
}

void TSpanFigure::Print() const
{
    std::printf("  %-60s %10.3f ms  %10.3f ms  %s\n", qPrintable(Name), Cpu.Median(), Wall.Median(),
                qPrintable(Outcome));
}

void Measure(TTimes& times, int count, const std::function<bool()>& once)
{
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        timer.start();
        const bool ok = once();
        times.Add(double(timer.nsecsElapsed()) / 1e6, ok);
    }
}

// The rate comes from the mean, not the median: a mean of 0.25 ms prints 4000 /s. A mean of 0
// prints a rate of 0 instead of dividing by it.
void PrintTimes(const char* what, const TTimes& times)
{
    std::printf("  %-40s %6zu  median %8.4f ms  mean %8.4f ms  %8.0f /s%s\n", what, times.Ms.size(), times.Median(),
                times.Mean(), times.Mean() > 0 ? 1000.0 / times.Mean() : 0.0, times.Failed ? "  (some failed)" : "");
}

// User and system time of all threads of this process. The simulator is a process of its own, so
// its work is not in the figure.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The result is a share of one processor: 0.05 s used in 10 s gives 0.005. It divides by the time
// that really passed, as the loop may end a little late.
double ShareWhileIdle(double seconds)
{
    const double before = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    RunEventLoop(int(seconds * 1000));
    return (CpuSeconds() - before) / (double(wall.elapsed()) / 1000.0);
}

// True once the ready text has been printed. Output is gathered over the reads, so a text split
// between two of them is still found. The 5 s limit holds for each wait, not for the whole start,
// and the output is handed over only on success.
bool StartChild(QProcess& child, const QString& program, const QStringList& arguments, const QByteArray& readyText,
                QByteArray* output)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForStarted(5000))
        return false;
    QByteArray printed;
    while (!printed.contains(readyText)) {
        if (!child.waitForReadyRead(5000))
            return false;
        printed += child.readAllStandardOutput();
    }
    if (output)
        *output = printed;
    return true;
}

namespace {

TBenchWay benchWay = TBenchWay::Network;
QString simulatorSerialPort;

} // namespace

void SetBenchWay(TBenchWay way)
{
    benchWay = way;
}

TBenchWay BenchWay()
{
    return benchWay;
}

// The network way leaves the project as it was created. The serial way stores the port that the
// simulator printed when it started.
bool StoreBenchWay()
{
    if (benchWay == TBenchWay::Network)
        return true;
    return ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                   {simulatorSerialPort});
}

namespace {

// Modules the simulator knows, in the mix a large installation might have: relays, dimmers, panels, sensors
// (whose announcements the main window lists by itself).
constexpr int GeneratedTypes[] = {423, 7, 172, 603, 125, 424, 149, 80, 426, 20, 91};
constexpr int DevicesPerSubNet = 250;

} // namespace

bool StartSimulator(QProcess& simulator, int devices, const QStringList& extra)
{
    QStringList arguments{QStringLiteral("--quiet")};
    // Addresses fill one subnet before the next: device 249 is 1:250 and device 250 is 2:1, with
    // type 426 (250 % 11 = 8) and the name Room 251. With a count of 0 no device is passed.
    for (int i = 0; i < devices; ++i)
        arguments << QStringLiteral("--device")
                  << QStringLiteral("%1:%2:%3:Room %4")
                         .arg(1 + i / DevicesPerSubNet)
                         .arg(1 + i % DevicesPerSubNet)
                         .arg(GeneratedTypes[i % std::size(GeneratedTypes)])
                         .arg(i + 1);
    arguments << extra;
    if (benchWay == TBenchWay::Network)
        return StartChild(simulator, QCoreApplication::applicationDirPath() + QStringLiteral("/busim"), arguments,
                          "busim:");
    // "busim: serial port <name>" once the pseudo-terminal is open.
    static constexpr char portLine[] = "serial port ";
    QByteArray output;
    arguments << QStringLiteral("--pty");
    if (!StartChild(simulator, QCoreApplication::applicationDirPath() + QStringLiteral("/busim"), arguments, portLine,
                    &output))
        return false;
    // The ready text may arrive before the rest of its line, so reading goes on until a line end
    // follows it; otherwise the port's name could be cut short.
    while (!output.mid(output.indexOf(portLine)).contains('\n') && simulator.waitForReadyRead(5000))
        output += simulator.readAllStandardOutput();
    // The array's size includes the closing zero, hence the 1 taken off: 12 characters are
    // skipped.
    const qsizetype portAt = output.indexOf(portLine) + qsizetype(std::size(portLine) - 1);
    simulatorSerialPort = QString::fromLocal8Bit(output.mid(portAt)).section('\n', 0, 0).trimmed();
    return !simulatorSerialPort.isEmpty();
}

void StopSimulator(QProcess& simulator)
{
    simulator.terminate();
    if (!simulator.waitForFinished(5000)) {
        simulator.kill();
        simulator.waitForFinished();
    }
}

// The count is the second word of what the simulator prints first: "busim: 12 ..." gives 12. It is
// 0 when the simulator doesn't start, prints nothing in time or has no number there.
int DemoDeviceCount()
{
    QProcess simulator;
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Another port: the count only, nothing is bound where the phases bind.
    simulator.start(QCoreApplication::applicationDirPath() + QStringLiteral("/busim"),
                    {QStringLiteral("--quiet"), QStringLiteral("--port"), QStringLiteral("6099")});
    int count = 0;
    if (simulator.waitForStarted(5000) && simulator.waitForReadyRead(5000))
        count = QString::fromLatin1(simulator.readAllStandardOutput()).section(' ', 1, 1).toInt();
    StopSimulator(simulator);
    return count;
}

TProgramRun::TProgramRun(bool withAutoCheck)
{
    SetUserDir(folder_.path());
    if (!PrepareUserDir()) {
        std::fprintf(stderr, "the data folder could not be made\n");
        return;
    }
    if (!OpenPublicConnection(EnvironmentDatabasePath())
        || !ExecSQL(QStringLiteral("update tblSystemCheck set IsNeedCheck=?"), {withAutoCheck ? 1 : 0})
        || !StoreBenchWay()) {
        std::fprintf(stderr, "the project could not be made\n");
        return;
    }
    CloseDatabase();
    SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
    UserLevel = 3;
    RegisterAllFamilies();
    mainWindow_ = std::make_unique<TfrmMainZanVelmora>();
    // Queued before FormCreate, because the click has to come from an event loop that runs during
    // the login, while this constructor is still inside that call.
    QTimer::singleShot(0, [] {
        if (auto* login = dynamic_cast<TfrmLogIn*>(FindForm(QStringLiteral("frmLogIn"))))
            login->bitbtnOK->click();
    });
    if (!mainWindow_->FormCreate()) {
        std::fprintf(stderr, "the login failed\n");
        return;
    }
    mainWindow_->show();
    // As on a desktop where the user looks at it: only the active main window lists what devices announce.
    mainWindow_->activateWindow();
    QApplication::setActiveWindow(mainWindow_.get());
    started_ = true;
}

// A run that failed on its way up is not asked to close, as its window never got through the
// login.
TProgramRun::~TProgramRun()
{
    if (mainWindow_ && started_)
        mainWindow_->FormCloseQuery();
}

TSearchRun FastSearch(TfrmSearchDevice& window)
{
    TSearchRun run;
    QElapsedTimer wall;
    // Each inserted row overwrites the time, so the last one stays. The handler refers to locals
    // of this function, so it must be disconnected before the return: the window outlives them.
    const QMetaObject::Connection counting =
        QObject::connect(window.lsvOnlineDevice->model(), &QAbstractItemModel::rowsInserted, &window,
                         [&] { run.LastListed = double(wall.elapsed()) / 1000.0; });
    const double before = CpuSeconds();
    wall.start();
    window.bitbtnSearchDeviceClick();
    run.Cpu = CpuSeconds() - before;
    run.Seconds = double(wall.elapsed()) / 1000.0;
    run.Listed = window.lsvOnlineDevice->topLevelItemCount();
    QObject::disconnect(counting);
    return run;
}

// Returns the length of the main window's whole list, not just what this search added; 0 also when
// the search window did not open.
int SearchAndAddAll(TProgramRun& program)
{
    auto* window =
        dynamic_cast<TfrmSearchDevice*>(OpenOrCreateForm(QStringLiteral("frmSearchDevice"), &program.MainWindow()));
    if (!window)
        return 0;
    window->show();
    FastSearch(*window);
    window->bitbtnAddAllClick();
    window->close();
    return MainOnlineList() ? MainOnlineList()->topLevelItemCount() : 0;
}

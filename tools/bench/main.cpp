// tavix_bench [N]: how long one request and its answer take in the program, next to what the machine itself
// needs for a datagram there and back.
//
// 1. Raw ping-pong: a child process (this program with --echo) answers each datagram on loopback; N
//    round trips with blocking sockets.
// 2. The program's request/answer pair: the simulator (busim, a child process) on the bus port, the program's
//    own communication way, N remark reads (0x000E -> 0x000F) of a relay module.
// 3. Scene-level reads: N reads of a dimmer's scene levels (0x0000 -> 0x0001) through the dimmer family's reply
//    unit, which stores the levels.
// Prints the median and the mean of each.
//
// tavix_bench --idle SECONDS: the program as it starts (login with the offered account, main window, automatic
// check) with the simulator announcing its devices every three seconds, then with the simulator gone so that the
// on-line check waits for silent devices; prints the processor time the program used in each phase.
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
#include "ui/zanFormRegistry.h"
#include "ui/zanOnlineList.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <sys/resource.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr quint16 EchoPort = 6100;
constexpr quint8 RelayID = 10;    // the simulator's demo relay module, 1/10
constexpr quint8 DimmerID = 50;   // its 12-channel dimmer, 1/50, type 7
constexpr quint16 DimmerType = 7;
constexpr quint16 SceneLevelsContext = 94;

struct TFigures {
    double MedianMs = 0;
    double MeanMs = 0;
    int Failed = 0;
};

TFigures Measure(int count, const std::function<bool()>& once)
{
    std::vector<double> times;
    TFigures figures;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        timer.start();
        const bool ok = once();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!ok)
            ++figures.Failed;
    }
    std::sort(times.begin(), times.end());
    figures.MedianMs = times[times.size() / 2];
    figures.MeanMs = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    return figures;
}

void Print(const char* what, int count, const TFigures& f)
{
    std::printf("%-34s %6d  median %8.4f ms  mean %8.4f ms  %9.0f /s%s\n", what, count, f.MedianMs, f.MeanMs,
                1000.0 / f.MeanMs, f.Failed ? "  (some failed)" : "");
}

sockaddr_in Loopback(const char* address, quint16 port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address, &to.sin_addr);
    return to;
}

// The echo side of the raw ping-pong: answers every datagram to its sender, until killed.
int RunEcho()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in at = Loopback("127.0.0.2", EchoPort);
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    char buffer[256];
    for (;;) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n > 0)
            sendto(fd, buffer, size_t(n), 0, reinterpret_cast<const sockaddr*>(&from), length);
    }
}

bool StartChild(QProcess& child, const QString& program, const QStringList& arguments, const QByteArray& readyText)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForStarted(5000))
        return false;
    QByteArray output;
    while (!output.contains(readyText)) {
        if (!child.waitForReadyRead(5000))
            return false;
        output += child.readAllStandardOutput();
    }
    return true;
}

TFigures RawPingPong(int count)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in from = Loopback("127.0.0.1", 0);
    bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    const sockaddr_in to = Loopback("127.0.0.2", EchoPort);
    // The size of a remark read on the wire.
    char datagram[41] = {};
    TFigures figures = Measure(count, [&] {
        char answer[64];
        return sendto(fd, datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) > 0
               && recv(fd, answer, sizeof answer, 0) == ssize_t(sizeof datagram);
    });
    close(fd);
    return figures;
}

struct TSilentMessages final : IMessageSink {
    void ShowMessage(const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    void ShowError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The share of one core the program used while the event loop ran for `seconds`.
double IdleShare(int seconds)
{
    const double before = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (CpuSeconds() - before) / (double(wall.elapsed()) / 1000.0);
}

// The program as main() starts it, with a data folder of its own (a fresh project).
int RunIdle(int seconds)
{
    QTemporaryDir folder;
    SetUserDir(folder.path());
    if (!PrepareUserDir()) {
        std::fprintf(stderr, "the data folder could not be made\n");
        return 1;
    }
    const QString built = QCoreApplication::applicationDirPath();
    // A project with the automatic on-line check on.
    if (!OpenPublicConnection(EnvironmentDatabasePath()) || !ExecSQL(QStringLiteral("update tblSystemCheck set IsNeedCheck=1"))) {
        std::fprintf(stderr, "the project could not be made\n");
        return 1;
    }
    CloseDatabase();
    SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });

    QProcess simulator;
    if (!StartChild(simulator, built + QStringLiteral("/busim"),
                    {QStringLiteral("--quiet"), QStringLiteral("--announce"), QStringLiteral("3")}, "busim:")) {
        std::fprintf(stderr, "the simulator did not start (is the bus port in use?)\n");
        return 1;
    }
    UserLevel = 3;
    RegisterAllFamilies();
    TfrmMainZanVelmora mainWindow;
    QTimer::singleShot(0, [] {
        if (auto* login = dynamic_cast<TfrmLogIn*>(FindForm(QStringLiteral("frmLogIn"))))
            login->bitbtnOK->click();
    });
    if (!mainWindow.FormCreate()) {
        std::fprintf(stderr, "the login failed\n");
        return 1;
    }
    mainWindow.show();
    // As on a desktop where the user looks at it: only the active main window lists what devices announce.
    mainWindow.activateWindow();
    QApplication::setActiveWindow(&mainWindow);
    IdleShare(5);   // the start-up's own work settles
    const QTreeWidget* list = MainOnlineList();
    std::printf("%d devices listed on line, main window %s\n", list ? list->topLevelItemCount() : 0,
                mainWindow.isActiveWindow() ? "active" : "not active");
    std::printf("idle, main window on line, simulator announcing: %.2f %% of a core\n", 100.0 * IdleShare(seconds));
    simulator.kill();
    simulator.waitForFinished();
    std::printf("idle, the on-line check waiting for silent devices: %.2f %% of a core\n", 100.0 * IdleShare(seconds));
    mainWindow.FormCloseQuery();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--echo")
        return RunEcho();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--idle")
        return RunIdle(std::max(1, QByteArray(argv[2]).toInt()));
    const int count = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 2000;

    QProcess echo;
    QProcess simulator;
    if (!StartChild(echo, QCoreApplication::applicationFilePath(), {QStringLiteral("--echo")}, "ready")) {
        std::fprintf(stderr, "the echo process did not start\n");
        return 1;
    }
    if (!StartChild(simulator, QCoreApplication::applicationDirPath() + QStringLiteral("/busim"), {QStringLiteral("--quiet")},
                    "busim:")) {
        std::fprintf(stderr, "the simulator did not start (is the bus port in use?)\n");
        return 1;
    }

    static TSilentMessages messages;
    SetMessageSink(&messages);
    QTemporaryDir folder;
    QString error;
    if (!OpenPublicConnection(folder.filePath(QStringLiteral("Environment.db")), &error)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    RegisterAllFamilies();
    OpenLanguageFile(1);
    PCSubNetID = 1;
    PCDeviceID = 254;
    PCDeviceTypeHi = 0xFF;
    PCDeviceTypeLo = 0xFE;
    SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
    if (!SetCommunicateWay(false)) {
        std::fprintf(stderr, "the bus port could not be opened\n");
        return 1;
    }
    // The dimmer is listed, as a search would have listed it: its reply unit answers listed devices only.
    ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values (1, 1, ?, ?)"),
            {DimmerID, DimmerType});

    std::printf("%d sequential round trips each, loopback\n", count);
    Print("raw UDP ping-pong (two processes)", count, RawPingPong(count));
    Print("request/answer (remark read)", count,
          Measure(count, [] { return ReadDeviceRemark(1, RelayID, 0, false); }));
    int scene = 0;
    Print("scene-level read (dimmer)", count, Measure(count, [&scene] {
              scene = scene % 99 + 1;
              return ReadQueOfZone(1, quint16(scene), 1, DimmerID, SceneLevelsContext, false, 12);
          }));

    CloseCommunicateWay();
    CloseDatabase();
    echo.kill();
    simulator.kill();
    echo.waitForFinished();
    simulator.waitForFinished();
    return 0;
}

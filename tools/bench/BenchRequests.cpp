// The round trips: a raw UDP ping-pong between two processes, the program's request and answer (a remark read),
// a scene-level read through the dimmer's reply unit, in interleaved rounds so that the machine's load falls on
// all three alike; then the dimmer editor reading its scene page, with SQLite's own counts per scene.

#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"
#include "tests/support/SqliteCounters.h"

#include "app/families/zanFamilies.h"
#include "comm/zanCommunicateWay.h"
#include "comm/zanRemarkRequests.h"
#include "devices/dimmer/pages/unitQueControl.h"
#include "devices/dimmer/pages/unitQueScenePage.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "foundation/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/zanFormRegistry.h"
#include "foundation/zanLanguageState.h"
#include "foundation/zanPCIdentity.h"
#include "foundation/zanUserState.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr quint16 EchoPort = 6100;
constexpr quint8 RelayID = 10;    // the simulator's demo relay module, 1/10
constexpr quint8 DimmerID = 50;   // its 12-channel dimmer, 1/50, type 7, zones of channels 1-6 and 7-12
constexpr quint16 DimmerType = 7;
constexpr quint16 SceneLevelsContext = 94;
constexpr int Rounds = 10;

sockaddr_in Loopback(const char* address, quint16 port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address, &to.sin_addr);
    return to;
}

struct TSilentMessages final : IMessageSink {
    void ShowMessage(const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    void ShowError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

class TRawPingPong {
public:
    TRawPingPong() : fd_(socket(AF_INET, SOCK_DGRAM, 0))
    {
        const sockaddr_in from = Loopback("127.0.0.1", 0);
        bind(fd_, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    }
    ~TRawPingPong() { close(fd_); }
    bool Once()
    {
        const sockaddr_in to = Loopback("127.0.0.2", EchoPort);
        char datagram[41] = {};   // the size of a remark read on the wire
        char answer[64];
        return sendto(fd_, datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) > 0
               && recv(fd_, answer, sizeof answer, 0) == ssize_t(sizeof datagram);
    }

private:
    int fd_;
};

// The dimmer editor as the on-line list opens it, its scene page reading every scene of each zone.
void MeasureDimmerRead()
{
    CurUserIsAdmin = true;
    CurUserIsCanModify = true;
    IsLogIn = true;
    ScreenScaleX = ScreenScaleY = 1.0f;
    TDeviceToOpen device;
    device.SubNetID = 1;
    device.DeviceID = DimmerID;
    device.DeviceType = DimmerType;
    device.DeviceArea = GetDeviceAreaFrmDeviceType(DimmerType);
    device.Model = GetModelFrmDeviceType(DimmerType);
    if (OpenDeviceEditor(device) != TOpenEditorResult::Opened) {
        std::printf("  the dimmer editor did not open\n");
        return;
    }
    auto* editor = FindFormAs<TfrmQueControl>(QStringLiteral("frmQueControl"));
    TQueScenePage* page = editor->tabsheetQue;
    editor->pageQueControl->setCurrentWidget(page);
    const int last = GetMaxQueNum(device.DeviceArea, DimmerType, 12);
    int scenes = 0;
    const qint64 preparesBefore = SqlitePrepareCount();
    CountProjectCommits();
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (int zone = 0; zone < page->cboZoneInQue->count(); ++zone) {
        page->editFrmQue->setText(QStringLiteral("1"));
        page->editToQue->setText(QString::number(last));
        page->cboZoneInQue->setCurrentIndex(zone);
        page->cboZoneInQueClick();
        scenes += last;
    }
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = CpuSeconds() - cpuBefore;
    const qint64 prepares = SqlitePrepareCount() - preparesBefore;
    const qint64 commits = SqliteCommitCount();
    std::printf("  dimmer editor, scene page read (%d zones x %d scenes, remark + levels each): %.2f s, %.3f ms "
                "per scene, %.3f ms processor time per scene\n",
                page->cboZoneInQue->count(), last, seconds, 1000.0 * seconds / scenes, 1000.0 * cpu / scenes);
    if (SqlitePrepareCountWorks())
        std::printf("    per scene: %.2f transactions committed, %.2f statements prepared\n",
                    double(commits) / scenes, double(prepares) / scenes);
    delete editor;
}

} // namespace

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

int RunRequests(int count)
{
    QProcess echo;
    QProcess simulator;
    if (!StartChild(echo, QCoreApplication::applicationFilePath(), {QStringLiteral("--echo")}, "ready")) {
        std::fprintf(stderr, "the echo process did not start\n");
        return 1;
    }
    if (!StartSimulator(simulator, 0)) {
        std::fprintf(stderr, "the simulator did not start (is the bus port in use?)\n");
        return 1;
    }
    static TSilentMessages messages;
    SetMessageSink(&messages);
    QTemporaryDir folder;
    QString error;
    QElapsedTimer creation;
    creation.start();
    const double creationCpuBefore = CpuSeconds();
    if (!OpenPublicConnection(folder.filePath(QStringLiteral("Environment.db")), &error)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("Project created from the schema: %.3f s (%.3f s processor time)\n", creation.elapsed() / 1000.0,
                CpuSeconds() - creationCpuBefore);
    RegisterAllFamilies();
    OpenLanguageFile(1);
    LanguageType = 1;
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
    SaveSearchedDevice(1, DimmerID, DimmerType, 0, 0, false, QString(), true);

    std::printf("Round trips on loopback: %d of each kind, in %d interleaved rounds\n", count, Rounds);
    TRawPingPong raw;
    TTimes rawTimes;
    TTimes requestTimes;
    TTimes sceneTimes;
    int scene = 0;
    for (int round = 0; round < Rounds; ++round) {
        const int share = count / Rounds + (round < count % Rounds ? 1 : 0);
        Measure(rawTimes, share, [&raw] { return raw.Once(); });
        Measure(requestTimes, share, [] { return ReadDeviceRemark(1, RelayID, 0, false); });
        Measure(sceneTimes, share, [&scene] {
            scene = scene % 99 + 1;
            return ReadQueOfZone(1, quint16(scene), 1, DimmerID, SceneLevelsContext, false, 12);
        });
    }
    PrintTimes("raw UDP ping-pong (two processes)", rawTimes);
    PrintTimes("request/answer (remark read)", requestTimes);
    PrintTimes("scene-level read (dimmer reply unit)", sceneTimes);
    std::printf("  the program's request above the raw round trip: %+.4f ms (median)\n",
                requestTimes.Median() - rawTimes.Median());
    MeasureDimmerRead();

    CloseCommunicateWay();
    CloseDatabase();
    echo.kill();
    simulator.kill();
    echo.waitForFinished();
    simulator.waitForFinished();
    return 0;
}

// Requests through the program's real communication way against the simulator: UDP on the bus port 6000 of
// loopback (PC 127.0.0.1, simulator 127.0.0.2) and a pty as the serial port. These tests bind port 6000.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/requests/zanSearchRequests.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"
#include "ui/forms/zanForm.h"
#include "comm/transport/zanLineLoss.h"
#include "comm/transport/zanSerialTransport.h"
#include "mainwindow/settings/unitSetCommunicateWay.h"
#include "ui/forms/zanForm.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "comm/transport/zanUDPDatagram.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <QUdpSocket>

namespace test_EndToEnd {

namespace {

class TStatusOnlyMain final : public TZanFormOf<QWidget>, public IMainWindowLink {
public:
    TStatusOnlyMain() : TZanFormOf<QWidget>(nullptr, MainFormName) { setWindowTitle(QStringLiteral("Main")); }
    void SetStatusPanel(int panel, const QString& text) override { Status[panel] = text; }
    bool IsActiveForm() const override { return IsActive; }
    bool RefreshOnLineDeviceList(bool forSearchWindow, quint8 subNetID, quint8 deviceID) override
    {
        if (!forSearchWindow)
            Listed << QString("%1/%2").arg(subNetID).arg(deviceID);
        return true;
    }
    std::map<int, QString> Status;
    bool IsActive = false;
    QStringList Listed;   // devices the default step listed
};

class TOpenSearchWindow final : public TZanFormOf<QWidget>, public ISearchWindowLink {
public:
    TOpenSearchWindow() : TZanFormOf<QWidget>(nullptr, SearchFormName) {}
    int AdvSearchIndex() const override { return 0; }
};

class EndToEndTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        TSimDevice& hall = bus.AddDevice(1, 10, 423, "Hall", QByteArray::fromHex("5A56000000000A01"));
        hall.SwitchID = 2;
        hall.SwitchPort = 5;
        bus.AddDevice(1, 20, 603, "Stair");
    }
    static QByteArray RecBufPayload(int count)
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9, count);
    }
    // The remark read as the device-level request makes it: 0x000E to one device, waiting for 0x000F.
    static TWaitOutcome ReadRemark(quint8 subNetID, quint8 deviceID, int timeoutMs = ReplyTimeoutMs)
    {
        TBusRequest request;
        request.TimeoutMs = timeoutMs;
        request.SubNetID = subNetID;
        request.DeviceID = deviceID;
        request.Op = 0x000E;
        request.SetContext = true;
        request.ContextCode = 8;
        return RunBusRequest(request);
    }

    TSimBus bus;
    TStatusOnlyMain main;
};

TEST_F(EndToEndTest, SearchRequestGetsItsAnswerOverUDP)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    EXPECT_TRUE(IsWayOpen);
    EXPECT_TRUE(IsUDPOpen);
    EXPECT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(main.Status[0], Text("other", "00074") + Text("other", "00076"));
    EXPECT_EQ(main.Status[2], Text("other", "00079") + QStringLiteral("127.0.0.1"));

    EXPECT_EQ(ReadRemark(1, 10), TWaitOutcome::Replied);
    EXPECT_EQ(LastReplyCommand, 0x000F);
    EXPECT_EQ(RecBufPayload(22), QByteArray("Hall").leftJustified(20, ' ') + "\x02\x05");
    ASSERT_FALSE(bus.Requests.empty());
    EXPECT_EQ(TFrameView(bus.Requests.back()).SourceDeviceID(), 254);

    // The remark write is confirmed and the device keeps the new remark.
    const QByteArray remark = QByteArray("Kitchen").leftJustified(20, ' ');
    EXPECT_TRUE(SendAndWaitReply(1, 10, remark, 20, 0x0010, false, QStringLiteral("Remark"), {}, 0));
    EXPECT_EQ(bus.FindDevice(1, 10)->Remark(), remark);

    // The MAC read.
    TBusRequest mac;
    mac.SubNetID = 1;
    mac.DeviceID = 10;
    mac.Op = 0xF003;
    EXPECT_EQ(RunBusRequest(mac), TWaitOutcome::Replied);
    EXPECT_EQ(RecBufPayload(8), QByteArray::fromHex("5A56000000000A01"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(EndToEndTest, BroadcastSearchCollectsEveryDevice)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    TOpenSearchWindow search;

    // The search ends once both have answered; its time only guards a machine too busy to answer soon.
    EXPECT_EQ(RunBusRequest(BroadcastSearch(BroadcastSearchMs, [] { return ListedDevices().size() == 2; })), TWaitOutcome::Replied);
    std::vector<TListedDevice> found = ListedDevices();
    ASSERT_EQ(found.size(), 2u);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.DeviceID < b.DeviceID; });
    EXPECT_EQ(found[0].Remark, QStringLiteral("Hall"));
    EXPECT_EQ(found[0].SwitchID, 2);
    EXPECT_EQ(found[0].SwitchPort, 5);
    EXPECT_EQ(found[0].DeviceType, 423);
    EXPECT_TRUE(found[0].IsOnLine);
    EXPECT_EQ(found[1].Remark, QStringLiteral("Stair"));
    EXPECT_NE(LastReplyCommand, 0x000F) << "search answers are collected, not marked";
}

TEST_F(EndToEndTest, DevicesThatAnnounceThemselvesAreListedWhileTheMainWindowIsActive)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    main.IsActive = true;
    simulator.Announce();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.Listed.size() == 2; }, 10000)) << main.Listed.join(',').toStdString();
    EXPECT_EQ(QSet<QString>(main.Listed.begin(), main.Listed.end()), QSet<QString>({"1/10", "1/20"}));
    std::vector<TListedDevice> stored = ListedDevices();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Remark + stored[1].Remark, stored[0].DeviceID == 10 ? "HallStair" : "StairHall");
}

// Frames of other devices and broken datagrams keep arriving from 127.0.0.2 while the program asks 1/10: a
// refusal, a remark answer and a preview end of device 7/7, an answer of 1/10 with a broken check sum, a
// datagram without the tag and one cut short. Only 1/10's answers end the requests, and the event loop keeps
// running (a timer goes on ticking).
TEST_F(EndToEndTest, UnderAFloodFromOtherDevicesTheAskedDeviceIsHeard)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    const auto framed = [](const QByteArray& frame) {
        return BuildDatagram({127, 0, 0, 2}, QByteArray("\xAA\xAA", 2) + frame);
    };
    QByteArray brokenAnswer = DeviceFrame(1, 10, 423, 0x000F, QByteArray("Forged").leftJustified(22, ' '));
    brokenAnswer[brokenAnswer.size() - 1] = char(brokenAnswer[brokenAnswer.size() - 1] ^ 0x55);
    const QList<QByteArray> flood = {
        framed(DeviceFrame(7, 7, 423, 0xFA70, QByteArray(1, char(0xF5)))),
        framed(DeviceFrame(7, 7, 423, 0x000F, QByteArray("Other").leftJustified(22, ' '))),
        framed(DeviceFrame(7, 7, 423, 0x0011, QByteArray(1, char(0xF5)))),
        framed(brokenAnswer),
        QByteArray("\x7F\x00\x00\x02NOTTHETAG\xAA\xAA\x0B", 16),
        framed(DeviceFrame(7, 7, 423, 0x000F)).left(20),
    };
    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    int sent = 0;
    QTimer floodTimer;
    QObject::connect(&floodTimer, &QTimer::timeout, [&] {
        sender.writeDatagram(flood[sent % flood.size()], QHostAddress(SimBroadcastAddress), BusUDPPort);
        ++sent;
    });
    int heartbeats = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++heartbeats; });
    QElapsedTimer elapsed;
    elapsed.start();
    floodTimer.start(1);
    heartbeat.start(20);

    // Requests go on until the flood has sent its frames, however slowly a busy machine lets it send them; a
    // wait that stopped the event loop would stop the flood too and end on the guard.
    constexpr int FloodFrames = 500;
    constexpr qint64 GuardMs = 120000;
    for (int round = 0; (round < 3 || sent < FloodFrames) && elapsed.elapsed() < GuardMs; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(ReadRemark(1, 10), TWaitOutcome::Replied);
        EXPECT_EQ(RecBufPayload(20), QByteArray("Hall").leftJustified(20, ' '));
        // A write that a refusal ends: another device's refusals do not.
        TBusRequest write;
        write.SubNetID = 1;
        write.DeviceID = 10;
        write.Op = 0x0010;
        write.Payload = QByteArray("Hall").leftJustified(20, ' ');
        write.StopOnReplyFail = true;
        EXPECT_EQ(RunBusRequest(write), TWaitOutcome::Replied);
    }
    floodTimer.stop();
    EXPECT_GE(sent, FloodFrames) << "the flood ran";
    // Both timers fire from the one event loop: a machine that holds the program back delays both alike, so the
    // 20 ms heartbeat keeps to its share of the 1 ms flood unless the waits starve the timers.
    EXPECT_GE(heartbeats * 40, sent) << heartbeats << " heartbeats beside " << sent << " flood frames";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(EndToEndTest, SearchRequestGetsItsAnswerOverThePty)
{
    TSimSerialLink simulator(bus);
    ASSERT_TRUE(simulator.IsOpen());
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                        {simulator.PortName()}));
    ASSERT_TRUE(SetCommunicateWay(false)) << TestMessages().Errors.join('\n').toStdString();
    EXPECT_EQ(CommunicateWay, TCommunicateWay::Serial);
    EXPECT_EQ(main.Status[0], Text("other", "00074") + ':' + simulator.PortName());

    EXPECT_EQ(ReadRemark(1, 20), TWaitOutcome::Replied);
    EXPECT_EQ(RecBufPayload(20), QByteArray("Stair").leftJustified(20, ' '));
    EXPECT_EQ(ReadRemark(1, 99, 50), TWaitOutcome::TimedOut) << "nobody at 1/99";
}

// A pty that the machine's port list does not show, typed into the communication settings as an installer types
// /dev/ttyUSB0: stored by its path, opened at once, and the requests travel over it.
TEST_F(EndToEndTest, APortTypedInTheCommunicationSettingsIsUsed)
{
    TSimSerialLink simulator(bus);
    ASSERT_TRUE(simulator.IsOpen());
    ASSERT_TRUE(SetCommunicateWay(false));
    ASSERT_EQ(CommunicateWay, TCommunicateWay::UDP);
    CurUserIsCanModify = true;
    {
        TfrmSetCommunicateWay dialog;
        dialog.rdobtnCOM->click();
        EXPECT_FALSE(AvailableSerialPorts().contains(simulator.PortName()));
        dialog.cboCOM->setEditText(QString());
        QTest::keyClicks(dialog.cboCOM, simulator.PortName());
        dialog.bitbtnSave->click();
        EXPECT_FALSE(dialog.bitbtnSave->isEnabled()) << TestMessages().Messages.join('\n').toStdString();
    }
    EXPECT_EQ(CommunicateWay, TCommunicateWay::Serial);
    EXPECT_EQ(main.Status[0], Text("other", "00074") + ':' + simulator.PortName());
    QString stored;
    GetSearchResultFrmDB(QStringLiteral("select COMPortName from tblCurCommunicateWay"), QStringLiteral("COMPortName"),
                         QString(), stored);
    EXPECT_EQ(stored, simulator.PortName());
    EXPECT_EQ(ReadRemark(1, 20), TWaitOutcome::Replied);
    EXPECT_EQ(RecBufPayload(20), QByteArray("Stair").leftJustified(20, ' '));
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
}

TEST_F(EndToEndTest, SerialPortThatCannotBeOpenedIsReportedByTheStoredName)
{
    const struct {
        QString Stored;
        const char* Key;   // refused before opening (00080) or failed to open (00081)
    } cases[] = {{QStringLiteral("/dev/tavix-no-such-port"), "00423"}, {QStringLiteral("/tmp/tavix-port-link"), "00422"}};
    for (const auto& c : cases) {
        TestMessages().Clear();
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPort=1, COMPortName=?"),
                            {c.Stored}));
        main.Status[1] = QStringLiteral("old");
        EXPECT_FALSE(SetCommunicateWay(false));
        EXPECT_FALSE(IsWayOpen);
        EXPECT_TRUE(main.Status[1].isEmpty());
        ASSERT_EQ(TestMessages().Errors.size(), 1);
        const QString error = TestMessages().Errors[0];
        EXPECT_TRUE(error.startsWith(Text("other", c.Key).replace('%', c.Stored))) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("COM1")));
        EXPECT_TRUE(error.endsWith(QStringLiteral("(TfrmMain.SetCommunicateWay)")));
    }
}

// The far end of the serial line goes away, first while the program is idle, then while a request waits: the
// port is let go at once instead of being polled on, the status bar says so, requests fail at once, and the
// communication settings open the line again once a far end is back.
TEST_F(EndToEndTest, ALostSerialLineIsClosedAndReportedUntilItIsOpenedAgain)
{
    auto simulator = std::make_unique<TSimSerialLink>(bus);
    const auto useSimulator = [&] {
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                            {simulator->PortName()}));
    };
    useSimulator();
    ASSERT_TRUE(SetCommunicateWay(false)) << TestMessages().Errors.join('\n').toStdString();
    const QString port = simulator->PortName();
    const QString lostStatus = Text("other", "00074") + ':' + Text("other", "00077").replace('%', port);

    simulator->HangUp();
    ASSERT_TRUE(QTest::qWaitFor([] { return IsLineLost(); }, 10000));
    EXPECT_FALSE(IsWayOpen);
    EXPECT_EQ(main.Status[0], lostStatus);
    QCoreApplication::processEvents();   // what the loss itself queued
    const qint64 events = CurrentSerialTransport()->PortEvents();
    QTest::qWait(1000);   // a span in which a spinning line would wake it many times
    EXPECT_EQ(CurrentSerialTransport()->PortEvents(), events) << "idle after the hang-up";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "no box while nobody asked for anything";

    // On a clock that moves only when a wait passes: the request on the lost line passes none.
    TFakeWaitClock counting;
    SetReplyWaitClock(&counting);
    EXPECT_EQ(ReadRemark(1, 20), TWaitOutcome::LineLost);
    EXPECT_EQ(counting.passes, 0) << "nothing sent, nothing waited for";
    SetReplyWaitClock(&quietClock);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("other", "00078").replace('%', port)});
    ShowCommunicateWayStatus();
    EXPECT_EQ(main.Status[0], lostStatus) << "after a language switch too";

    // Reopened through the communication settings on a new far end.
    simulator = std::make_unique<TSimSerialLink>(bus);
    useSimulator();
    CurUserIsCanModify = true;
    {
        TfrmSetCommunicateWay dialog;
        dialog.rdobtnCOM->click();
        EXPECT_EQ(dialog.cboCOM->currentText(), simulator->PortName()) << "the stored port, listed or not";
        dialog.bitbtnSave->click();
    }
    EXPECT_TRUE(IsWayOpen);
    EXPECT_FALSE(IsLineLost());
    EXPECT_EQ(main.Status[0], Text("other", "00074") + ':' + simulator->PortName());
    EXPECT_EQ(ReadRemark(1, 20), TWaitOutcome::Replied);

    // Lost while a request waits for a device that does not answer: it ends then, not after its time.
    QTimer::singleShot(100, simulator.get(), [&] { simulator->HangUp(); });
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(ReadRemark(1, 99), TWaitOutcome::LineLost);
    EXPECT_LT(elapsed.elapsed(), ReplyTimeoutMs) << "inside the first try's time-out";
    EXPECT_TRUE(IsLineLost());
    EXPECT_EQ(TestMessages().Messages.size(), 2);
}

TEST_F(EndToEndTest, BusPortTakenByAnotherProgram)
{
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress::AnyIPv4, BusUDPPort, QAbstractSocket::DontShareAddress));

    EXPECT_FALSE(SetCommunicateWay(false));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "start-up does not report the bind";
    EXPECT_FALSE(IsWayOpen);
    EXPECT_TRUE(IsUDPOpen) << "the socket exists and must be closed";
    EXPECT_EQ(main.Status[2], Text("other", "00079") + QStringLiteral("127.0.0.1"));

    EXPECT_FALSE(SetCommunicateWay(true));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "01000")});
    CloseCommunicateWay();
    EXPECT_FALSE(IsUDPOpen);
}

} // namespace

} // namespace test_EndToEnd

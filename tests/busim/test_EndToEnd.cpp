// Requests through the program's real communication way against the simulator: UDP on the bus port 6000 of
// loopback (PC 127.0.0.1, simulator 127.0.0.2) and a pty as the serial port. These tests bind port 6000.
#include "tests/busim/SimLoopbackSupport.h"
#include "comm/zanCommWindows.h"
#include "comm/zanCommunicateWay.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanForm.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "comm/zanUDPDatagram.h"

#include <QTest>
#include <algorithm>
#include <QUdpSocket>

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
    void SavePowerOnResumeType(const QByteArray&, quint16) override {}
    void SavePowerOnResumeQue(const QByteArray&, quint16) override {}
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

    EXPECT_EQ(RunBusRequest(BroadcastSearch(300, [] { return ListedDevices().size() == 2; })), TWaitOutcome::Replied);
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.Listed.size() == 2; }, 2000)) << main.Listed.join(',').toStdString();
    EXPECT_EQ(QSet<QString>(main.Listed.begin(), main.Listed.end()), QSet<QString>({"1/10", "1/20"}));
    std::vector<TListedDevice> stored = ListedDevices();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Remark + stored[1].Remark, stored[0].DeviceID == 10 ? "HallStair" : "StairHall");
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

TEST_F(EndToEndTest, SerialPortThatCannotBeOpenedIsReported)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                        {QStringLiteral("/dev/tavix-no-such-port")}));
    main.Status[1] = QStringLiteral("old");
    EXPECT_FALSE(SetCommunicateWay(false));
    EXPECT_FALSE(IsWayOpen);
    EXPECT_TRUE(main.Status[1].isEmpty());
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith(QStringLiteral("(TfrmMain.SetCommunicateWay)")));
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

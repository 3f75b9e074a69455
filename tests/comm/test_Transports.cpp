// The real sockets and serial port on loopback and a pty. Every socket here takes a free port of its own, so
// these tests run beside the others; the bus port 6000 is used only by the simulator tests. What a request takes in
// from the line before its send runs through the communication way, over both ways (tests/endtoend/replies).
#include "tests/support/CommTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanTransportState.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanSerialAssembler.h"
#include "comm/transport/zanSerialTransport.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "comm/transport/zanUDPReceive.h"
#include "comm/transport/zanUDPTransport.h"

#include <QFileInfo>
#include <QLockFile>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <vector>

namespace test_Transports {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;

class TransportTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        SetReplyWaitClock(nullptr);
        PCIPAddr = QStringLiteral("127.0.0.1");
        PCIPBytes = {127, 0, 0, 1};
        CurSubNetID = Sub;
        CurDeviceID = Dev;
    }
    void TearDown() override
    {
        UDPSocket = nullptr;
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // A gateway socket on 127.0.0.2 that sends datagrams to the transport's port on 127.0.0.1.
    void SendFromGateway(const QByteArray& datagram, quint16 port)
    {
        if (!gateway.state()) {
            ASSERT_TRUE(gateway.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        }
        ASSERT_EQ(gateway.writeDatagram(datagram, QHostAddress(QStringLiteral("127.0.0.1")), port),
                  datagram.size());
    }
    static bool WaitForDatagram(QUdpSocket* socket)
    {
        return QTest::qWaitFor([socket] { return socket->hasPendingDatagrams(); }, 30000);
    }
    // A family's entry for the frames of this fixture's device (area 1): notes each one's first payload byte.
    static void RecordFirstPayloadBytes(std::vector<int>& seen)
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, DeviceArea) values (?, ?)"),
                            {0x0123, 1}));
        RegisterReplyEntry({1}, [&seen](const QByteArray& frame, quint16, quint16) {
            seen.push_back(TFrameView(frame).Payload(0));
        });
    }
    static QByteArray FrameDatagram(quint16 op, const QByteArray& payload = {}, bool isLong = false)
    {
        QByteArray frame = BuildFrameFrom({Sub, Dev, 0x0123}, reinterpret_cast<const quint8*>(payload.constData()),
                                          int(payload.size()), op, 1, 254, isLong);
        return BuildDatagram({127, 0, 0, 2}, frame);
    }

    QUdpSocket gateway;
};

TEST_F(TransportTest, SendsOneDatagramToTheBroadcastAddressOfTheBusPort)
{
    QUdpSocket listener;
    ASSERT_TRUE(listener.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::ShareAddress));
    TUDPTransport transport(listener.localPort());
    ASSERT_TRUE(transport.Bind());

    const QByteArray frame = QByteArray::fromHex("AAAA0B01FEFFFE000EFFFFFC37");
    transport.SendFrame(frame);
    ASSERT_TRUE(WaitForDatagram(&listener));
    const QNetworkDatagram datagram = listener.receiveDatagram();
    EXPECT_EQ(datagram.data(), BuildDatagram({127, 0, 0, 1}, frame));
    EXPECT_EQ(datagram.destinationAddress().toString(), QStringLiteral("127.255.255.255"));

    PCIPAddr = QStringLiteral("not an address");
    EXPECT_THROW(transport.SendFrame(frame), std::exception);
    PCIPAddr = QStringLiteral("127.0.0.1");
    EXPECT_THROW(transport.SendFrame(QByteArray(1791, 'x')), std::exception) << "over the 1804-byte datagram";
}

TEST_F(TransportTest, ReceiveReadsOneDatagramAndDropsOversizedOnes)
{
    TUDPTransport transport(0);
    ASSERT_TRUE(transport.Bind());
    QUdpSocket* socket = transport.Socket();
    UDPSocket = socket;
    const quint16 port = socket->localPort();

    // A long frame whose datagram is exactly 1200 bytes is taken; one byte more drops it whole. (0xF038 is an
    // answer the dispatcher copies into RecBuf itself.)
    const auto longPayload = [](int dataBytes) {
        return QByteArray(1, char(dataBytes >> 8)) + QByteArray(1, char(dataBytes & 0xFF))
               + QByteArray(dataBytes, '\x07');
    };
    const QByteArray fits = FrameDatagram(0xF038, longPayload(1171), true);
    const QByteArray tooLong = FrameDatagram(0xF038, longPayload(1172), true);
    ASSERT_EQ(fits.size(), 1200);
    ASSERT_EQ(tooLong.size(), 1201);

    SendFromGateway(tooLong, port);
    ASSERT_TRUE(WaitForDatagram(socket));
    ReceiveUDP();
    EXPECT_EQ(LastReplyCommand, 0);
    EXPECT_FALSE(socket->hasPendingDatagrams()) << "read and dropped";

    SendFromGateway(fits, port);
    ASSERT_TRUE(WaitForDatagram(socket));
    IsAppClosing = true;
    ReceiveUDP();
    EXPECT_TRUE(socket->hasPendingDatagrams()) << "not read while closing";
    IsAppClosing = false;
    ReceiveUDP();
    EXPECT_EQ(LastReplyCommand, 0xF038);
    EXPECT_EQ(RecBuf[0], 0xFF);
}

// A pass budget of 0 ms stands for a pass that starts late on a busy machine: it still reads, one datagram a pass.
TEST_F(TransportTest, ReceivePacingDispatchesEveryDatagramInOrder)
{
    std::vector<int> seen;
    RecordFirstPayloadBytes(seen);
    for (const qint64 passBudgetMs : {qint64(5), qint64(0)}) {
        SCOPED_TRACE(passBudgetMs);
        seen.clear();
        TUDPTransport transport(0);
        ASSERT_TRUE(transport.Bind());
        UDPSocket = transport.Socket();
        TUDPReceive receive(UDPSocket, nullptr, passBudgetMs);

        for (int i = 0; i < 5; ++i)
            SendFromGateway(FrameDatagram(0x1234, QByteArray(1, char(i))), transport.Socket()->localPort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 5; }, 30000)) << seen.size() << " of 5 dispatched";
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));

        receive.Terminate();
        SendFromGateway(FrameDatagram(0x1234, QByteArray(1, '\x09')), transport.Socket()->localPort());
        ASSERT_TRUE(WaitForDatagram(UDPSocket));
        QCoreApplication::processEvents();
        EXPECT_EQ(seen.size(), 5u) << "no pass after the pacing was told to end";
        EXPECT_TRUE(UDPSocket->hasPendingDatagrams());
    }
}

TEST(SerialPortName, StoredNameOverridesTheComNumber)
{
    const QStringList ports{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")};
    EXPECT_EQ(ResolveSerialPortName(2, {}, ports), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(ResolveSerialPortName(1, {}, ports), QStringLiteral("ttyS0"));
    EXPECT_EQ(ResolveSerialPortName(3, {}, ports), QString());
    EXPECT_EQ(ResolveSerialPortName(0, {}, ports), QString());
    EXPECT_EQ(ResolveSerialPortName(2, QStringLiteral(" /dev/pts/7 "), ports), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(ResolveSerialPortName(2, QStringLiteral("ttyACM0"), ports), QStringLiteral("ttyACM0"));
    EXPECT_EQ(ResolveSerialPortName(2, QStringLiteral("/etc/passwd"), ports), QString());
    EXPECT_EQ(ResolveSerialPortName(2, QStringLiteral("/dev/../etc/passwd"), ports), QString());
}

TEST_F(TransportTest, SerialPortOverAPtyCarriesFramesBothWays)
{
    TSimBus bus;
    TSimSerialLink link(bus);
    ASSERT_TRUE(link.IsOpen());
    std::vector<QByteArray> requests;
    link.OnTraffic = [&](const QByteArray& request, int) { requests.push_back(request); };

    ResetSerDataProcess();
    TSerialTransport serial;
    serial.Open(link.PortName());
    ASSERT_TRUE(serial.IsOpen());

    const QByteArray frame = QByteArray::fromHex("AAAA0B01FEFFFE000EFFFFFC37");
    serial.SendFrame(frame);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.empty(); }, 30000));
    EXPECT_EQ(requests[0], frame.mid(2));

    // A device's reply in pieces, behind some noise, reaches the dispatcher once.
    const QByteArray reply = BuildFrameFrom({Sub, Dev, 0x0123}, nullptr, 0, 0x0032, 1, 254, false);
    const qint64 eventsBefore = serial.PortEvents();
    link.Write(QByteArray::fromHex("0055") + reply.left(4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return serial.PortEvents() > eventsBefore; }, 30000)) << "the first piece read";
    link.Write(reply.mid(4));
    ASSERT_TRUE(QTest::qWaitFor([] { return LastReplyCommand == 0x0032; }, 30000));
    EXPECT_EQ(AllFrameCount, 1);

    serial.Close();
    serial.SendFrame(frame);   // dropped without a word
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
    EXPECT_THROW(serial.Open(QStringLiteral("/dev/tavix-no-such-port")), std::exception);
}

// A serial port's lock is named after the name the port is opened by. Another process whose pty had this number a
// moment ago may still hold the lock named after the number: opened by the pair's own name, the port is not kept from
// its line, and the name goes with the pair, so that nothing opens by it a number taken since.
TEST_F(TransportTest, APtyOpenedByItsOwnNameIsNotHeldByALockOnItsNumber)
{
    TSimBus bus;
    auto link = std::make_unique<TSimSerialLink>(bus);
    ASSERT_TRUE(link->IsOpen());
    const QString name = link->PortName();
    const QString device = QFileInfo(name).canonicalFilePath();
    ASSERT_TRUE(device.startsWith(QStringLiteral("/dev/pts/"))) << device.toStdString();
    // Held here, or already by another process: either way the lock of the number is taken.
    QLockFile numbersLock(QStringLiteral("/var/lock/LCK..")
                          + device.mid(5).replace(QLatin1Char('/'), QLatin1Char('_')));
    if (!numbersLock.tryLock(0) && numbersLock.error() != QLockFile::LockFailedError)
        GTEST_SKIP() << "no lock can be held in /var/lock here";

    TSerialTransport serial;
    serial.Open(name);
    EXPECT_TRUE(serial.IsOpen());
    serial.Close();
    numbersLock.unlock();
    link.reset();
    EXPECT_FALSE(QFileInfo::exists(name)) << name.toStdString();
}

TEST_F(TransportTest, AHungUpSerialLineIsClosedOnceAndNotPolledAgain)
{
    TSimBus bus;
    auto link = std::make_unique<TSimSerialLink>(bus);
    ASSERT_TRUE(link->IsOpen());
    TSerialTransport serial;
    int lost = 0;
    serial.SetLineLostHandler([&] { ++lost; });
    serial.Open(link->PortName());

    link->HangUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost > 0; }, 30000)) << "the hang-up is noticed";
    QCoreApplication::processEvents();   // what the loss itself queued
    const qint64 eventsAfterLoss = serial.PortEvents();
    QTest::qWait(500);   // a span in which a spinning line would wake it many times
    EXPECT_EQ(serial.PortEvents(), eventsAfterLoss) << "a hung-up port wakes nobody";
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(serial.IsLineLost());
    EXPECT_FALSE(serial.IsOpen());
    serial.SendFrame(QByteArray::fromHex("AAAA0B01FEFFFE000EFFFFFC37"));   // dropped

    // A new far end: opening again carries frames as before.
    link = std::make_unique<TSimSerialLink>(bus);
    std::vector<QByteArray> requests;
    link->OnTraffic = [&](const QByteArray& request, int) { requests.push_back(request); };
    serial.Open(link->PortName());
    EXPECT_TRUE(serial.IsOpen());
    EXPECT_FALSE(serial.IsLineLost());
    serial.SendFrame(QByteArray::fromHex("AAAA0B01FEFFFE000EFFFFFC37"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !requests.empty(); }, 30000));
    EXPECT_EQ(lost, 1);
}

} // namespace

} // namespace test_Transports

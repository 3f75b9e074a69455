// The bus switches' requests and reply entry against simulated switches in the same process, on the fake clock:
// two 8-port switches (IDs 10 and 11) and one of a type without ports (ID 12), answered through the real reply
// entry (RegisterRoomFamily) into tmpSwitch and tmpSwitchPort.
#include "tests/devices/room/protocol/CurtainSimTestSupport.h"
#include "comm/requests/zanFamilyRequests.h"
#include "comm/frames/zanFrame.h"
#include "devices/room/switch/protocol/unitRecUDPconstDeviceAreaSwitch.h"
#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanReplyState.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QSqlQuery>
#include <functional>

namespace test_SwitchProtocol {

namespace {

// Sends the switch requests over a loop transport to three simulated switches and feeds answers
// back through the registered reply entry, checking frames, messages and the rows in tmpSwitch and
// tmpSwitchPort. Table-driven tests call Restart() before each case, then run one request and
// count its frames with Sent(). Whether an answer is stored depends on the context given with the
// read: SwitchStoreContext stores it, 0 does not. The last two tests skip the bus and hand frames
// straight to ReceiveUDPOfSwitch, to check answers that no request is waiting for.
constexpr quint16 SwitchType = 1300;
constexpr quint16 PortlessType = 1399;
// Each ID also ends its switch's MAC and remark, so a stored row shows which switch it came from.
enum : quint8 { First = 10, Second = 11, Portless = 12 };

QString Field(const QString& sql, const TSqlParams& params = {})
{
    QSqlQuery query(PublicConnection);
    return RunStatement(query, sql, params) && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

// Messages are looked up by key, so the tests do not depend on the wording or on the language in
// use.
QString MainText(const char* key)
{
    return GetLanguageText(QStringLiteral("frmMainZanVelmora"), QLatin1String(key));
}

class SwitchProtocol : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // Runs in the first SetUp only. The registration outlives a single test, while the devices
        // below belong to the fixture's own bus.
        static const bool registered = [] {
            RegisterSimDeviceKind({SwitchType, PortlessType}, BusSwitchSimRules());
            return true;
        }();
        (void)registered;
        RegisterRoomFamily();
        // The type needs its own row here. It carries MaxValue 0, and the broadcast test expects
        // no port rows for such a switch.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn,"
                                           " DescribeInEng, DeviceArea, MaxValue, PicName) values (?, 'x', 'Portless"
                                           " switch', 'x', 'Portless switch', 3, 0, '')"),
                            {PortlessType}));
        for (const auto& [id, type] : {std::pair<quint8, quint16>{First, SwitchType},
                                       {Second, SwitchType},
                                       {Portless, PortlessType}}) {
            TSimDevice& device =
                bus.AddDevice(1, id, type, "Switch", QByteArray::fromHex("5A560000000000") + char(id));
            // The switch without ports gets these bytes too, so when no port rows appear for it
            // the reason is its type, not a lack of data.
            device.Memory["ports"] = QByteArray::fromHex("0102030405060708");
            // Remarks are kept under "swremark" plus a byte for the port number, where 0 is the
            // switch itself. The text is filled with spaces to 20 bytes.
            device.Memory[QByteArray("swremark") + char(0)] = (QByteArray("Switch ") + QByteArray::number(id)).leftJustified(20);
        }
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        // The transport is a member of this fixture, so it must be detached before the fixture
        // goes.
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // Also drops clock events left over from the case before, which might otherwise deliver a late
    // answer into the next one. Tables, device memory and added rules stay as they are.
    void Restart()
    {
        loop.Frames.clear();
        clock.events.clear();
        TestMessages().Clear();
    }
    // Returns the frames with that operation code in the order sent, without their two leading
    // bytes, ready for TFrameView and PayloadOfFrame.
    std::vector<QByteArray> Sent(quint16 op) const
    {
        std::vector<QByteArray> frames;
        for (const QByteArray& frame : loop.Frames)
            if (TFrameView(frame.mid(2)).OperationCode() == op)
                frames.push_back(frame.mid(2));
        return frames;
    }
    // Device ID 255 addresses every switch at once. The context decides whether their answers go
    // into the tables.
    bool Broadcast(quint16 context = SwitchStoreContext) { return ReadSwitchConfig(255, context); }

    curtain_sim::TMainTitled main;
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

// Takes a frame as Sent() returns it. The payload starts at byte 9, and its length comes from the
// frame's own header, so whatever follows the payload is left out.
QByteArray PayloadOfFrame(const QByteArray& frame)
{
    const TFrameView view(frame);
    return frame.mid(9, view.PayloadLength());
}

TEST_F(SwitchProtocol, EachRequestSendsItsPayloadToTheSwitchAndEndsOnItsAnswer)
{
    // The same address SetUp gave the first switch, ending in 0x0A. The two requests that change
    // an ID carry it in their payload.
    const TSwitchMAC mac{0x5A, 0x56, 0, 0, 0, 0, 0, First};
    // The order counts: the configuration case moves the first switch from ID 10 to 20, and the
    // next case moves it from 20 to 21. In the network write the port comes last, high byte first:
    // 6001 is 0x1771. The configuration payload is the new ID 0x14, the eight port bytes and then
    // the MAC.
    const struct {
        const char* Name;
        std::function<bool()> Run;
        quint16 Op;
        QByteArray Payload;
        quint8 To;
    } cases[] = {
        {"remark of a port", [] { return ModifySwitchRemark(First, 3, QStringLiteral("  Hall  ")); }, 0xFF08,
         QByteArray(1, 3) + QByteArray("Hall").leftJustified(20, ' '), First},
        {"remark read", [] { return ReadSwitchRemark(First, 3, SwitchStoreContext); }, 0xFF06, QByteArray(1, 3), First},
        {"network read", [] { return ReadSwitchNetInfo(First, SwitchStoreContext); }, 0xFF0A, QByteArray(), First},
        {"network write",
         [] { return ModifySwitchNetInfo(First, 6001, {10, 0, 0, 5}, {10, 0, 0, 1}, {'Z', 'A', 'N', 0, 1, 2}); },
         0xFF0C, QByteArray::fromHex("0a0000050a0000015a414e0001021771"), First},
        {"configuration, answered from the new ID",
         [mac] { return ModifySwitchConfig(First, 20, {1, 1, 2, 2, 0, 0, 0, 0}, mac); }, 0xFF04,
         QByteArray::fromHex("140101020200000000") + QByteArray::fromHex("5A5600000000000A"), First},
        {"ID by MAC, answered from the new ID", [mac] { return ModifySwitchIDByMAC(20, 21, mac); }, 0xFF0E,
         QByteArray::fromHex("5A5600000000000A") + char(21), 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_TRUE(c.Run());
        const std::vector<QByteArray> sent = Sent(c.Op);
        ASSERT_EQ(sent.size(), 1u) << "answered at the first try";
        const TFrameView view(sent[0]);
        EXPECT_EQ(view.TargetSubNetID(), 255);
        // Where the ID changes, the request still goes to the old one; only the answer comes from
        // the new one.
        EXPECT_EQ(view.TargetDeviceID(), c.To);
        EXPECT_EQ(PayloadOfFrame(sent[0]).toHex(), c.Payload.toHex());
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    }
    // Found under ID 21 with the ports written in the configuration case, so both changes reached
    // the same switch.
    EXPECT_EQ(bus.FindDevice(1, 21)->Memory["ports"].toHex(), QByteArray("0101020200000000"));
}

TEST_F(SwitchProtocol, ASilentSwitchIsAskedFourTimesTheRemarkReadFiveAndEachSaysItsOwnTimeOut)
{
    bus.FindDevice(1, First)->Silent = true;
    const TSwitchMAC mac{};
    // Tries counts the first frame as well as the repeats. For remarks the message depends on the
    // port: port 0 gives the text for the switch, any other port used here the one for a port, as
    // with 00972 and 00973.
    const struct {
        const char* Name;
        std::function<bool()> Run;
        quint16 Op;
        std::size_t Tries;
        const char* Key;
    } cases[] = {
        {"switch remark read", [] { return ReadSwitchRemark(First, 0, SwitchStoreContext); }, 0xFF06, 5, "00925"},
        {"port remark read", [] { return ReadSwitchRemark(First, 4, SwitchStoreContext); }, 0xFF06, 5, "00926"},
        {"switch remark", [] { return ModifySwitchRemark(First, 0, QStringLiteral("x")); }, 0xFF08, 4, "00972"},
        {"port remark", [] { return ModifySwitchRemark(First, 1, QStringLiteral("x")); }, 0xFF08, 4, "00973"},
        {"network read", [] { return ReadSwitchNetInfo(First, SwitchStoreContext); }, 0xFF0A, 4, "00954"},
        {"network write", [] { return ModifySwitchNetInfo(First, 1, {}, {}, {}); }, 0xFF0C, 4, "00966"},
        {"configuration", [mac] { return ModifySwitchConfig(First, 30, {}, mac); }, 0xFF04, 4, "00964"},
        {"ID by MAC", [mac] { return ModifySwitchIDByMAC(First, 30, mac); }, 0xFF0E, 4, "00965"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_FALSE(c.Run());
        EXPECT_EQ(Sent(c.Op).size(), c.Tries);
        // One message for each failed request, however often it was sent.
        EXPECT_EQ(TestMessages().Messages, QStringList{MainText(c.Key)});
    }
}

TEST_F(SwitchProtocol, AConfigurationConfirmedFromTheOldIDIsNotTakenAndARefusalEndsAWriteAtOnce)
{
    // This switch confirms from where it is, without taking the new ID.
    bus.FindDevice(1, First)->AddRule({.Request = 0xFF04, .Reply = 0xFF05, .Kind = TSimRuleKind::Answer,
                                       .Answer = QByteArray(1, char(0xF8))});
    // The request waits for an answer from ID 30, but the confirmation comes from ID 10. It is
    // passed over each time, so all four tries go out.
    EXPECT_FALSE(ModifySwitchConfig(First, 30, {}, {}));
    EXPECT_EQ(Sent(0xFF04).size(), 4u);

    Restart();
    // The second switch is used because the first one now carries the added rule. A refusal is
    // accepted as the answer, so one frame is enough.
    bus.FindDevice(1, Second)->RefuseWrites = true;
    EXPECT_FALSE(ModifySwitchNetInfo(Second, 1, {}, {}, {}));
    EXPECT_EQ(Sent(0xFF0C).size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{MainText("00918")});
}

TEST_F(SwitchProtocol, ARemarkWriteIsConfirmedByAnyAnswerButARefusal)
{
    // The status may stand first or after the port number, so 0xF5 has to be recognised in both
    // places. Anything else counts as done, even an empty payload.
    const struct {
        const char* Name;
        QByteArray Answer;
        bool Written;
    } cases[] = {
        {"refused, status first", BytesOf({0xF5}), false},
        {"refused after the port", BytesOf({3, 0xF5}), false},
        {"done after the port", BytesOf({3, 0xF8}), true},
        {"done, status first", BytesOf({0xF8}), true},
        {"an answer without payload", QByteArray(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // Each case adds one more rule for the same request to the same switch, so the test relies
        // on the newest rule giving the answer.
        bus.FindDevice(1, First)->AddRule(
            {.Request = 0xFF08, .Reply = 0xFF09, .Kind = TSimRuleKind::Answer, .Answer = c.Answer});
        EXPECT_EQ(ModifySwitchRemark(First, 3, QStringLiteral("Hall")), c.Written);
        EXPECT_EQ(Sent(0xFF08).size(), 1u) << "a refusal ends the write at once";
        EXPECT_EQ(TestMessages().Messages, c.Written ? QStringList{} : QStringList{MainText("00918")});
    }
}

TEST_F(SwitchProtocol, TheBroadcastStoresEachSwitchOnceWithThePortsItsTypeHas)
{
    ASSERT_TRUE(Broadcast());
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpSwitch")), QStringLiteral("3"));
    // The MAC is stored as decimal numbers with dots: 5A 56 becomes 90.86, and the closing 0A
    // becomes 10.
    EXPECT_EQ(Field(QStringLiteral("select SwitchMac from tmpSwitch where SwitchID=?"), {First}),
              QStringLiteral("90.86.0.0.0.0.0.10"));
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpSwitchPort where SwitchID=?"), {Second}),
              QStringLiteral("8"));
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpSwitchPort where SwitchID=?"), {Portless}),
              QStringLiteral("0"));

    // A second answer writes over the rows.
    bus.FindDevice(1, First)->Memory["ports"] = QByteArray::fromHex("0909090909090909");
    ASSERT_TRUE(Broadcast());
    // Two switches with eight ports each. If the second broadcast added rows instead of writing
    // over them, there would be 32.
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpSwitchPort")), QStringLiteral("16"));
    EXPECT_EQ(Field(QStringLiteral("select PortSubNetID from tmpSwitchPort where SwitchID=? and PortID=8"), {First}),
              QStringLiteral("9"));

    // Outside the window's read nothing is stored.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpSwitchPort")) && ExecSQL(QStringLiteral("delete from tmpSwitch")));
    // The read itself still succeeds, because the answers are received as before; only the storing
    // depends on the context.
    ASSERT_TRUE(Broadcast(0));
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpSwitch")), QStringLiteral("0"));
}

TEST_F(SwitchProtocol, TheRemarkLoopReadsEverySwitchAndItsPortsAndStopsAtTheFirstSilentOne)
{
    // Fills tmpSwitch first, since the loops below go through the switches listed there.
    ASSERT_TRUE(Broadcast());
    // Set on the last port, so the check below shows that the loop gets through all eight.
    bus.FindDevice(1, First)->Memory[QByteArray("swremark") + char(8)] = QByteArray("Last port").leftJustified(20);
    ASSERT_TRUE(ReadAllSwitchRemark());
    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpSwitch where SwitchID=?"), {Portless}),
              QStringLiteral("Switch 12"));
    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpSwitchPort where SwitchID=? and PortID=8"), {First}),
              QStringLiteral("Last port"));
    // One read for the switch itself and one for each port: 1 + 8 for each of the two switches
    // with ports, and 1 for the switch without. A repeated request would raise the total.
    EXPECT_EQ(Sent(0xFF06).size(), 9u + 9u + 1u) << "a switch without ports is read for its own remark only";
    ASSERT_TRUE(ReadAllSwitchNetInfo());
    EXPECT_EQ(Field(QStringLiteral("select IP || '|' || RouteIP || '|' || IPMAC1 || IPMAC2 || IPMAC3 || '|' || IPMAC6"
                                   " || '|' || IPPort from tmpSwitch where SwitchID=?"),
                    {Second}),
              QStringLiteral("192.168.10.250|192.168.10.1|ZAN|250|6000"));

    // The first pass has read the switch without ports, so its frames must be cleared before the
    // check that none go to it now.
    Restart();
    bus.FindDevice(1, Second)->Silent = true;
    EXPECT_FALSE(ReadAllSwitchRemark());
    for (const QByteArray& frame : Sent(0xFF06))
        EXPECT_NE(TFrameView(frame).TargetDeviceID(), Portless) << "no switch after the silent one is read";
}

TEST_F(SwitchProtocol, StrayShortAndOutOfRangeAnswersChangeNothing)
{
    // Set as a request to the first switch would leave them, on any sub-net, so a frame from that
    // switch counts as coming from the one asked.
    CurSubNetID = 255;
    CurDeviceID = First;
    PCSubNetID = 1;
    // The switch's row as the list made it, before anything of it was read.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpSwitch (SwitchID) values (?)"), {First}));
    // The short cases stop one byte before the full length: 21 for a remark, 16 for the network
    // settings and 17 for a configuration. The last case is complete but arrives under another
    // context, so its code is seen by a waiting request while the table stays as it was.
    const struct {
        const char* Name;
        quint8 From;
        quint16 Op;
        QByteArray Payload;
        quint16 Context = SwitchStoreContext;
        int Seen = -1;   // the reply code a waiting request sees
    } cases[] = {
        {"a network confirmation nobody waits for", First, 0xFF0D, QByteArray(1, char(0xF8))},
        {"an ID confirmation nobody waits for", First, 0xFF0F, QByteArray(1, char(0xF8))},
        {"a remark of another switch", Second, 0xFF07, QByteArray(21, ' ')},
        {"a remark one byte short", First, 0xFF07, QByteArray(20, ' ')},
        {"network settings one byte short", First, 0xFF0B, QByteArray(15, '\1')},
        {"a port sub-net of 255", First, 0xFF01, QByteArray::fromHex("0101ff")},
        {"a configuration one byte short", First, 0xFF03, QByteArray(16, '\1')},
        {"network settings asked by another window", First, 0xFF0B, QByteArray(16, '\1'), 0, 0xFF0B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set to a value that is no operation code, so a code left by the case before cannot be
        // taken for this one's.
        LastReplyCommand = -1;
        ReceiveUDPOfSwitch(DeviceFrame(1, c.From, SwitchType, c.Op, c.Payload), c.Op, c.Context);
        EXPECT_EQ(LastReplyCommand, c.Seen);
    }
    EXPECT_EQ(PCSubNetID, 1);
    // Still one row, with an empty IP and port 0, as the insert made it. A stored answer would
    // show up in one of the three parts.
    EXPECT_EQ(Field(QStringLiteral("select count(*) || '|' || IP || '|' || IPPort from tmpSwitch")),
              QStringLiteral("1||0"));
}

TEST_F(SwitchProtocol, TheVersionTextKeepsItsLastTenCharactersInParentheses)
{
    CurSubNetID = 255;   // the version read asks the switch on every sub-net
    CurDeviceID = First;
    // The first text has 22 characters, of which the last ten are the date. A text shorter than
    // ten is kept whole, and bytes of 0xFF leave nothing between the parentheses.
    const struct {
        QByteArray Text;
        const char* Shown;
    } cases[] = {{QByteArray("Tavix Switch2026/12/01"), "(2026/12/01)"},
                 {QByteArray("V1.2"), "(V1.2)"},
                 {QByteArray(22, char(0xFF)), "()"}};
    for (const auto& c : cases) {
        // Emptied each time, so that a text left by the case before cannot pass for this one's
        // result.
        ReplyText.clear();
        ReceiveUDPOfSwitch(DeviceFrame(1, First, SwitchType, 0xFF11, c.Text), 0xFF11, 0);
        EXPECT_EQ(ReplyText, QLatin1String(c.Shown));
        EXPECT_EQ(LastReplyCommand, 0xFF11);
    }
}

} // namespace

} // namespace test_SwitchProtocol

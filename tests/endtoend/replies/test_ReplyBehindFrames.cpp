// A reply that reaches the program in one batch with more frames behind it. The receive path reads several datagrams
// a pass and the wait looks at the reply state between passes, so a later frame of the same device (its search
// answer, a channel status, a frame another family's unit takes) must not mark over the reply or refill the bytes it
// left before the request has taken them; those frames are handled after the wait, in the order they came. A copy
// of the reply that came before the next request went out is not that request's answer, nor is an answer that names
// another item; and a dialog opened inside a wait whose reply has come does not stop reception. The device here is a
// peer on the program's way (ReplyPeer.h), in a thread of its own, that answers each request with its reply and the
// frames behind it at once; the program is kept busy after each send until the peer has answered, so that every frame
// is waiting on the line before the first receive pass. Every case runs over the network way and over the serial way.

#include "tests/endtoend/replies/ReplyPeer.h"
#include "tests/support/QStringPrinting.h"
#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/requests/zanAddressRequests.h"
#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/state/zanTransportState.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/state/zanUiLinks.h"
#include "comm/dispatch/zanCommWindows.h"
#include "ui/forms/zanForm.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <set>

namespace test_ReplyBehindFrames {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dimmer = 50;
constexpr quint8 OtherDimmer = 51;
constexpr quint16 DimmerType = 7;
constexpr quint8 Done = 0xF8;
constexpr quint8 Refused = 0xF5;

QByteArray FrameFrom(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint16 op, const QByteArray& payload)
{
    return WireFrameFrom(subNetID, deviceID, deviceType, op, payload);
}

QByteArray Frame(quint8 deviceID, quint16 op, const QByteArray& payload)
{
    return FrameFrom(Sub, deviceID, DimmerType, op, payload);
}

// What comes right behind the reply.
struct TFollower {
    const char* Name;
    QByteArray Frame;
};

// A request, the reply its device gives and what the caller must find once it returns.
struct TRequestCase {
    const char* Name;
    quint16 Op;
    QByteArray Reply;
    std::function<bool()> Send;
    std::function<void()> CheckCallerReads;
};

QByteArray RecBufBytes(int first, int count)
{
    return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + first, count);
}

// The command test window logging every frame the program handles: who sent it and its code, in the order handled.
class THandledLog final : public TFrameLogWindow {
public:
    void Logged(const TLoggedFrame& frame, const QString& line) override
    {
        Handled.push_back(frame);
        if (frame.SubNetID == Sub && frame.DeviceID == Dimmer)
            AskedLines << line;
        else if (frame.SubNetID != Sub || frame.DeviceID != PCDeviceID)
            ++OthersLogged;
    }
    // How often a frame of this sender and code has been handled.
    int Count(quint8 subNetID, quint8 deviceID, quint16 op) const
    {
        return int(std::count_if(Handled.begin(), Handled.end(), [&](const TLoggedFrame& h) {
            return h.SubNetID == subNetID && h.DeviceID == deviceID && h.Op == op;
        }));
    }
    std::vector<TLoggedFrame> Handled;
    std::atomic<int> OthersLogged{0};   // read by the peer's thread
    QStringList AskedLines;             // the asked dimmer's
};

class ReplyBehindFramesTest : public TCommTest, public ::testing::WithParamInterface<TReplyWay> {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterAllFamilies();
        SetReplyWaitClock(nullptr);   // real time: the replies travel on the line
        SetBusTransport(nullptr);
        // The dimmer's reply unit takes answers of the devices of the project's list.
        for (const quint8 deviceID : {Dimmer, OtherDimmer})
            SaveSearchedDevice(Sub, deviceID, DimmerType, 0, 0, false, QString(), true);
    }
    void TearDown() override
    {
        SetReplyWaitClock(nullptr);
        busy.reset();
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        TCommTest::TearDown();
    }
    // The program on the peer's line, kept busy after each send until the peer has answered.
    void OpenBusyWay(TAnsweringPeer& peer)
    {
        ASSERT_TRUE(peer.IsListening());
        ASSERT_TRUE(OpenWayTo(peer, counted));
        busy = std::make_unique<TBusyAfterSendClock>(ReplyWaitClock(), peer, counted);
        SetReplyWaitClock(busy.get());
    }

    TCountedWay counted;
    std::unique_ptr<TBusyAfterSendClock> busy;
};

INSTANTIATE_TEST_SUITE_P(Ways, ReplyBehindFramesTest, ::testing::Values(TReplyWay::Network, TReplyWay::Serial),
                         [](const ::testing::TestParamInfo<TReplyWay>& way) { return ReplyWayName(way.param); });

TEST_P(ReplyBehindFramesTest, TheReplyIsTakenWhateverFollowsItInTheSameBatch)
{
    const QByteArray mac = QByteArray::fromHex("0A0B0C0D0E0F1011");
    const QByteArray loadTypes = QByteArray::fromHex("0102030405060708090A0B0C");
    const std::vector<TRequestCase> requests = {
        {"MAC read", 0xF003, Frame(Dimmer, 0xF004, mac), [] { return ReadDeviceMAC(Sub, Dimmer, 0); },
         [&] { EXPECT_EQ(RecBufBytes(9, 8), mac) << "RecBuf holds the MAC reply"; }},
        {"dimmer's load types read", 0xF012, Frame(Dimmer, 0xF013, loadTypes),
         [] { return ReadChnsLoadType(Sub, Dimmer, 50, false, 12); },
         [&] { EXPECT_EQ(RecBufBytes(9, 12), loadTypes) << "RecBuf holds the load types"; }},
        {"remark write confirmed", 0x0010, Frame(Dimmer, 0x0011, QByteArray(1, char(Done))),
         [] { return ModifyDeviceRemark(Sub, Dimmer, QStringLiteral("Lounge")); }, [] {}},
    };
    const std::vector<TFollower> followers = {
        {"the same device's search answer", Frame(Dimmer, 0x000F, QByteArray("Lounge dimmer").leftJustified(22, '\0'))},
        {"the same dimmer's channel status", Frame(Dimmer, 0x0032, QByteArray::fromHex("03F864"))},
        {"another family's frame from the same device", Frame(Dimmer, 0x20D8, QByteArray(40, '\x55'))},
        {"the same device's confirmation of another PC's write", Frame(Dimmer, 0x0011, QByteArray(1, char(Done)))},
        {"another device's answer", Frame(OtherDimmer, 0xF004, QByteArray(8, '\x77'))},
        {"another device's load types", Frame(OtherDimmer, 0xF013, QByteArray(12, '\x66'))},
    };

    TAnsweringPeer peer(GetParam());
    OpenBusyWay(peer);
    THandledLog log;

    for (const TRequestCase& request : requests) {
        for (const TFollower& follower : followers) {
            SCOPED_TRACE(std::string(request.Name) + ", then " + follower.Name);
            peer.Answer(request.Op, {request.Reply, follower.Frame, follower.Frame});
            const int before = peer.RequestsOf(request.Op);
            const QByteArray behindBytes = follower.Frame.mid(2);
            const TFrameView behind(behindBytes);
            const auto followersHandled = [&] {
                return log.Count(behind.SourceSubNetID(), behind.SourceDeviceID(), behind.OperationCode());
            };
            // The reply itself counts too when it is the same sender's frame of the same code.
            const TFrameView reply(request.Reply);
            const bool replyAlike = reply.At(3) == behind.SourceSubNetID() && reply.At(4) == behind.SourceDeviceID()
                                    && reply.WordAt(7) == behind.OperationCode();
            const int handledBefore = followersHandled() + (replyAlike ? 1 : 0);
            TestMessages().Clear();

            EXPECT_TRUE(request.Send());
            EXPECT_EQ(peer.RequestsOf(request.Op), before + 1) << "taken at the first try";
            request.CheckCallerReads();
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();

            // The frames kept back go on after the request, in the order they came: both copies are handled.
            LastReplyCommand = -1;
            EXPECT_TRUE(QTest::qWaitFor([&] { return followersHandled() == handledBefore + 2; }, 30000))
                << followersHandled() - handledBefore << " of the 2 frames behind the reply handled";
            if (behind.SourceDeviceID() == Dimmer && behind.OperationCode() != 0x0011) {
                EXPECT_EQ(LastReplyCommand, behind.OperationCode()) << "the frame behind the reply was handled after it";
            }
        }
    }
}

// A refused write stays refused when a confirmation of the same device comes right behind the refusal.
TEST_P(ReplyBehindFramesTest, ARefusalIsNotUndoneByAConfirmationBehindIt)
{
    TAnsweringPeer peer(GetParam());
    OpenBusyWay(peer);
    peer.Answer(0x0010, {Frame(Dimmer, 0x0011, QByteArray(1, char(Refused))),
                         Frame(Dimmer, 0x0011, QByteArray(1, char(Done)))});

    EXPECT_FALSE(ModifyDeviceRemark(Sub, Dimmer, QStringLiteral("Lounge")));
    EXPECT_EQ(peer.RequestsOf(0x0010), 1);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")}) << "told as refused";
}

// A request, then at once (no pass of the event loop between) the next one of the same code, which its device answers
// differently or refuses, while a copy of the first one's answer (a second gateway's, another program's read) comes
// right behind that answer, or after the first has returned and before the second is sent, waiting in the socket
// for a pass of the event loop that does not come: the copy reached the program before the second request went out,
// so it is not the second one's answer. Where the answer names its item (a limit table), an answer for the other
// item is not taken either.
TEST_P(ReplyBehindFramesTest, AFrameThatCameBeforeARequestIsNotItsAnswer)
{
    const QByteArray lowerLimits = QByteArray::fromHex("000A0B0C0D0E0F101112131415");   // table 0, then 12 limits
    const QByteArray upperLimits = QByteArray::fromHex("01605F5E5D5C5B5A5958575655");   // table 1
    const QByteArray firstMAC = QByteArray::fromHex("0A0B0C0D0E0F1011");
    const QByteArray secondMAC = QByteArray::fromHex("2122232425262728");
    const auto reply = [](quint16 op, const QByteArray& payload) { return Frame(Dimmer, op, payload); };
    const auto twice = [](const QByteArray& frame) { return std::vector<QByteArray>{frame, frame}; };
    const auto status = [](char table, quint8 status) { return QByteArray(1, table) + char(status); };
    const auto readLimits = [](bool lower) { return ReadChnsLimit(lower, Sub, Dimmer, 0, false, 12); };
    const auto writeLimits = [](const QByteArray& table) {
        return ModifyChnsLimit(Sub, Dimmer, DimmerType, 12, table, false, 0);
    };

    struct TPairCase {
        const char* Name;
        quint16 Op;
        // The device's answers: (payload the request carries, empty for any; answers in turn).
        std::vector<std::pair<QByteArray, std::deque<std::vector<QByteArray>>>> Answers;
        std::function<bool()> First;
        std::function<bool()> Second;
        bool SecondDone;
        QByteArray SecondReplyPayload;   // what the second leaves in RecBuf, when it reads
        QStringList Messages;
        std::function<void()> Between = {};   // after the first has returned, before the second
    };
    const QStringList refused{Text("public", "99917")};
    TAnsweringPeer peer(GetParam());
    // A second gateway relays the first answer once more after the first read has returned; the program does not
    // run its event loop from the moment it is on the line until the second read has been sent.
    const auto relayedAfterTheFirst = [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return HeldFrameCount() == 0 && !peer.ProgramHasUnread(); }, 30000));
        peer.Relay(reply(0xF004, firstMAC));
        const QDeadlineTimer limit(30000);
        while (!peer.ProgramHasUnread() && !limit.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(peer.ProgramHasUnread()) << "the copy is on the line";
    };
    const std::vector<TPairCase> cases = {
        {"two MAC reads, the second answered with another MAC", 0xF003,
         {{{}, {twice(reply(0xF004, firstMAC)), {reply(0xF004, secondMAC)}}}},
         [] { return ReadDeviceMAC(Sub, Dimmer, 0); }, [] { return ReadDeviceMAC(Sub, Dimmer, 0); }, true, secondMAC,
         {}},
        {"two MAC reads, a copy of the first answer on the line when the second is sent", 0xF003,
         {{{}, {{reply(0xF004, firstMAC)}, {reply(0xF004, secondMAC)}}}},
         [] { return ReadDeviceMAC(Sub, Dimmer, 0); }, [] { return ReadDeviceMAC(Sub, Dimmer, 0); }, true, secondMAC,
         {}, relayedAfterTheFirst},
        {"a remark write confirmed twice, the next one refused", 0x0010,
         {{{}, {twice(reply(0x0011, QByteArray(1, char(Done)))), {reply(0x0011, QByteArray(1, char(Refused)))}}}},
         [] { return ModifyDeviceRemark(Sub, Dimmer, QStringLiteral("Lounge")); },
         [] { return ModifyDeviceRemark(Sub, Dimmer, QStringLiteral("Hall")); }, false, {}, refused},
        {"the lower limits read, then the upper (the channel page)", 0xF016,
         {{QByteArray(1, 0), {twice(reply(0xF017, lowerLimits))}}, {QByteArray(1, 1), {{reply(0xF017, upperLimits)}}}},
         [&] { return readLimits(true); }, [&] { return readLimits(false); }, true, upperLimits, {}},
        {"the upper limits read, then the lower (the backup)", 0xF016,
         {{QByteArray(1, 1), {twice(reply(0xF017, upperLimits))}}, {QByteArray(1, 0), {{reply(0xF017, lowerLimits)}}}},
         [&] { return readLimits(false); }, [&] { return readLimits(true); }, true, lowerLimits, {}},
        {"the lower limits written and confirmed twice, the upper refused (a restore)", 0xF018,
         {{lowerLimits, {twice(reply(0xF019, status(0, Done)))}}, {upperLimits, {{reply(0xF019, status(1, Refused))}}}},
         [&] { return writeLimits(lowerLimits); }, [&] { return writeLimits(upperLimits); }, false, {}, refused},
        {"the upper limits written and confirmed twice, the lower refused", 0xF018,
         {{upperLimits, {twice(reply(0xF019, status(1, Done)))}}, {lowerLimits, {{reply(0xF019, status(0, Refused))}}}},
         [&] { return writeLimits(upperLimits); }, [&] { return writeLimits(lowerLimits); }, false, {}, refused},
    };

    OpenBusyWay(peer);

    for (const TPairCase& pair : cases) {
        SCOPED_TRACE(pair.Name);
        for (const auto& [payload, answers] : pair.Answers)
            peer.AnswerInTurn(pair.Op, payload, answers);
        const int before = peer.RequestsOf(pair.Op);
        TestMessages().Clear();

        EXPECT_TRUE(pair.First());
        if (pair.Between)
            pair.Between();
        EXPECT_EQ(pair.Second(), pair.SecondDone);
        EXPECT_EQ(peer.RequestsOf(pair.Op), before + 2) << "each taken at its first try";
        if (!pair.SecondReplyPayload.isEmpty())
            EXPECT_EQ(RecBufBytes(9, int(pair.SecondReplyPayload.size())), pair.SecondReplyPayload);
        EXPECT_EQ(TestMessages().Messages, pair.Messages);
        EXPECT_TRUE(QTest::qWaitFor([] { return HeldFrameCount() == 0; }, 30000));
    }
}

// The items of one reply code: the device's answer to another program's question about the other item (the other
// limit table, another page of the wiring) comes first, after the request went out. The answer names its item, so
// the request waits on for its own: it reads its own table, and a write refused by the device is told as refused.
TEST_P(ReplyBehindFramesTest, AnAnswerForAnotherItemIsNotTaken)
{
    const QByteArray lowerLimits = QByteArray::fromHex("000A0B0C0D0E0F101112131415");
    const QByteArray upperLimits = QByteArray::fromHex("01605F5E5D5C5B5A5958575655");
    const QByteArray firstPage = QByteArray(1, 0) + QByteArray(64, '\x01');   // block 0, then 64 channels
    const QByteArray secondPage = QByteArray(1, 1) + QByteArray(64, '\x02');
    const auto reply = [](quint16 op, const QByteArray& payload) { return Frame(Dimmer, op, payload); };
    const auto status = [](char table, quint8 status) { return QByteArray(1, table) + char(status); };

    struct TItemCase {
        const char* Name;
        quint16 Op;
        QByteArray Payload;                 // the request as the device hears it
        std::vector<QByteArray> Answers;    // the other item's first
        std::function<bool()> Request;
        bool Done;
        QByteArray ReplyPayload;            // what a read leaves in RecBuf
        QStringList Messages;
    };
    const std::vector<TItemCase> cases = {
        {"the upper limits read", 0xF016, QByteArray(1, 1), {reply(0xF017, lowerLimits), reply(0xF017, upperLimits)},
         [] { return ReadChnsLimit(false, Sub, Dimmer, 0, false, 12); }, true, upperLimits, {}},
        {"the lower limits read", 0xF016, QByteArray(1, 0), {reply(0xF017, upperLimits), reply(0xF017, lowerLimits)},
         [] { return ReadChnsLimit(true, Sub, Dimmer, 0, false, 12); }, true, lowerLimits, {}},
        {"the second page of the wiring read", 0xF059, QByteArray::fromHex("0101"),
         {reply(0xF05A, firstPage), reply(0xF05A, secondPage)},
         [] { return ReadChnsDistributeTable(Sub, Dimmer, 0, 1, 1, false); }, true, secondPage, {}},
        {"the upper limits written, refused", 0xF018, upperLimits,
         {reply(0xF019, status(0, Done)), reply(0xF019, status(1, Refused))},
         [&] { return ModifyChnsLimit(Sub, Dimmer, DimmerType, 12, upperLimits, false, 0); }, false, {},
         {Text("public", "99917")}},
    };

    TAnsweringPeer peer(GetParam());
    OpenBusyWay(peer);

    for (const TItemCase& item : cases) {
        SCOPED_TRACE(item.Name);
        peer.AnswerInTurn(item.Op, item.Payload, {item.Answers});
        const int before = peer.RequestsOf(item.Op);
        TestMessages().Clear();

        EXPECT_EQ(item.Request(), item.Done);
        EXPECT_EQ(peer.RequestsOf(item.Op), before + 1) << "ended at its first try";
        if (!item.ReplyPayload.isEmpty())
            EXPECT_EQ(RecBufBytes(9, int(item.ReplyPayload.size())), item.ReplyPayload);
        EXPECT_EQ(TestMessages().Messages, item.Messages);
    }
}

// Two different frames of the device right behind its reply are handled after the wait, in the order they came: the
// later one's mark is the one that stands.
TEST_P(ReplyBehindFramesTest, FramesBehindAReplyAreHandledInTheOrderTheyCame)
{
    const QByteArray searchAnswer = Frame(Dimmer, 0x000F, QByteArray("Lounge dimmer").leftJustified(22, '\0'));
    const QByteArray channelStatus = Frame(Dimmer, 0x0032, QByteArray::fromHex("03F864"));
    const QByteArray mac = QByteArray::fromHex("0A0B0C0D0E0F1011");

    TAnsweringPeer peer(GetParam());
    OpenBusyWay(peer);
    THandledLog log;

    for (const auto& [first, second] :
         {std::pair{searchAnswer, channelStatus}, std::pair{channelStatus, searchAnswer}}) {
        const quint16 lastOp = TFrameView(second.mid(2)).OperationCode();
        SCOPED_TRACE(QStringLiteral("the last one 0x%1").arg(lastOp, 4, 16, QLatin1Char('0')).toStdString());
        peer.Answer(0xF003, {Frame(Dimmer, 0xF004, mac), first, second});
        const int handledBefore = log.Count(Sub, Dimmer, lastOp);

        EXPECT_TRUE(ReadDeviceMAC(Sub, Dimmer, 0));
        EXPECT_EQ(RecBufBytes(9, 8), mac);
        LastReplyCommand = -1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.Count(Sub, Dimmer, lastOp) > handledBefore; }, 30000));
        EXPECT_EQ(LastReplyCommand, lastOp);
    }
}

constexpr quint16 CardReaderType = 2600;   // an area without a reply entry: the default step lists it

// The main window as far as the default step reaches it: active, and its on-line list.
class TOnLineListMain final : public TZanFormOf<QWidget>, public IMainWindowLink {
public:
    TOnLineListMain() : TZanFormOf<QWidget>(nullptr, MainFormName) {}
    void SetStatusPanel(int, const QString&) override {}
    bool IsActiveForm() const override { return true; }
    bool RefreshOnLineDeviceList(bool, quint8 subNetID, quint8 deviceID) override
    {
        Listed.insert(Address(subNetID, deviceID));
        return true;
    }
    static int Address(quint8 subNetID, quint8 deviceID) { return subNetID << 8 | deviceID; }
    // The devices listed outside the sub-net of the PC and the dimmer (whose own request comes back to the
    // program while the command test window is open).
    int ListedElsewhere() const
    {
        return int(std::count_if(Listed.begin(), Listed.end(), [](int address) { return address >> 8 != Sub; }));
    }
    std::set<int> Listed;
};

// A dialog opened inside a wait whose reply has come (the busy box, a question, a settings dialog) runs its own event
// loop, and the wait returns only when it closes. Meanwhile every other device's frames are handled at once (each
// reaches the on-line list while the box is open); the frames of the device that answered wait behind its reply and
// are handled after it in their order, none lost, logged with the time they came; and the wait returns its own
// reply. So for a request to one device and for a question to every device (the start-address read), whose answer
// comes from one of them.
TEST_P(ReplyBehindFramesTest, ReceptionGoesOnUnderABoxOpenedAfterTheReplyCame)
{
    constexpr int Readers = 300;
    constexpr int Rounds = 10;          // each reader announces itself this often: 3,000 frames
    constexpr int AskedAnnounces = 30;  // and the answering dimmer, one in every hundred
    const QByteArray mac = QByteArray::fromHex("0A0B0C0D0E0F1011");
    const auto announcement = [](quint8 subNetID, quint8 deviceID, quint16 type, int number) {
        const QByteArray remark = QByteArray(1, char(number)) + QByteArray("announcing");
        return FrameFrom(subNetID, deviceID, type, 0x000F, remark.leftJustified(22, '\0'));
    };
    std::vector<QByteArray> flood;
    std::vector<int> othersIn;   // how many of the first n frames come from other devices
    othersIn.push_back(0);
    int asked = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (int reader = 0; reader < Readers; ++reader) {
            flood.push_back(announcement(quint8(2 + reader / 100), quint8(1 + reader % 100), CardReaderType, round));
            othersIn.push_back(othersIn.back() + 1);
            if (othersIn.back() % 100 == 0 && asked < AskedAnnounces) {
                flood.push_back(announcement(Sub, Dimmer, DimmerType, asked++));
                othersIn.push_back(othersIn.back());
            }
        }
    }
    ASSERT_EQ(asked, AskedAnnounces);

    struct TBoxCase {
        TRequestCase Request;
        int MarkAfter;   // LastReplyCommand once the held frames are handled
    };
    const std::vector<TBoxCase> cases = {
        {{"a MAC read", 0xF003, Frame(Dimmer, 0xF004, mac), [] { return ReadDeviceMAC(Sub, Dimmer, 0); },
          [&] { EXPECT_EQ(RecBufBytes(9, 8), mac) << "the wait returns its own reply"; }},
         0x000F},
        // The announcements of the device that answered come from no expected source: they mark nothing.
        {{"the start-address read to every device", 0xE5F5, Frame(Dimmer, 0xE5F6, BytesOf({Sub, Dimmer})),
          [] { return ReadDeviceAddress(255, 255, QStringLiteral("Address")); },
          [] { EXPECT_EQ(LastReplyCommand, 0xE5F6) << "the wait returns its own reply"; }},
         0xE5F6},
    };

    for (const TBoxCase& boxCase : cases) {
        const TRequestCase& box = boxCase.Request;
        SCOPED_TRACE(box.Name);
        TOnLineListMain main;
        THandledLog log;
        const auto listedBefore = UiLinks().IsDeviceInOnlineList;
        UiLinks().IsDeviceInOnlineList = [&main](quint8 s, quint8 d, const QString&, const std::optional<QString>&) {
            return main.Listed.contains(TOnLineListMain::Address(s, d));
        };
        TAnsweringPeer peer(GetParam());
        ASSERT_NO_FATAL_FAILURE(OpenBusyWay(peer));
        peer.Answer(box.Op, {box.Reply});

        struct TWhileOpen {
            bool Shown = false;
            int OthersLogged = 0;
            int Listed = 0;
            int Held = 0;
            QTime AllIn;   // every frame had come by then
        } open;
        bool replied = false;
        busy->AfterPass = [&] {
            if (open.Shown || !IsPendingReplyTaken())
                return;
            open.Shown = true;
            box.CheckCallerReads();
            QMessageBox shown(QMessageBox::Information, QStringLiteral("Tavix"), QStringLiteral("Opened in a wait"));
            peer.Flood(flood, 50,
                       [&log, &othersIn](int sent) { return log.OthersLogged >= othersIn[std::size_t(sent)]; });
            const QDeadlineTimer limit(120000);
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &shown, [&] {
                const bool allIn = log.OthersLogged == Readers * Rounds && main.ListedElsewhere() == Readers
                                   && HeldFrameCount() == AskedAnnounces;
                if (allIn && !open.AllIn.isValid())
                    open.AllIn = QTime::currentTime();
                // Closed once the clock has moved on from the last frame's arrival, so that a line stamped when the
                // frame was handled after the box tells itself from one stamped when it came.
                if ((allIn && QTime::currentTime() > open.AllIn) || limit.hasExpired()) {
                    open.OthersLogged = log.OthersLogged;
                    open.Listed = main.ListedElsewhere();
                    open.Held = HeldFrameCount();
                    shown.done(0);
                }
            });
            poll.start(5);
            shown.exec();
        };

        replied = box.Send();
        SetReplyWaitClock(nullptr);
        EXPECT_TRUE(replied);
        EXPECT_TRUE(open.Shown);
        box.CheckCallerReads();
        EXPECT_EQ(open.OthersLogged, Readers * Rounds) << "every other device's frame handled while the box was open";
        EXPECT_EQ(open.Listed, Readers) << "every other device listed while the box was open";
        EXPECT_EQ(open.Held, AskedAnnounces) << "the answering device's frames waited behind its reply";

        ASSERT_TRUE(QTest::qWaitFor([&] { return log.AskedLines.size() >= AskedAnnounces + 1; }, 30000));
        QStringList askedNumbers;
        for (const QString& line : log.AskedLines.mid(1)) {   // the first: the reply
            const QTime stamped = QTime::fromString(line.section(' ', 1, 1), QStringLiteral("hh:mm:ss:zzz"));
            EXPECT_LE(stamped, open.AllIn) << "stamped when it came: " << line.toStdString();
            askedNumbers << line.section(QStringLiteral(" : "), 1).split(' ').value(9);   // payload byte 0
        }
        QStringList sentNumbers;
        for (int i = 0; i < AskedAnnounces; ++i)
            sentNumbers << QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        EXPECT_EQ(askedNumbers, sentNumbers) << "all of them, in the order they came";
        EXPECT_EQ(LastReplyCommand, boxCase.MarkAfter) << "handled after the wait returned";
        UiLinks().IsDeviceInOnlineList = listedBefore;
        busy.reset();
        CloseCommunicateWay();
    }
}
} // namespace

} // namespace test_ReplyBehindFrames

// A request waits for its answer from the device it asked; the bus carries every other device's frames meanwhile.
// For every reply code the program's reply units take, a request waits for that code, and frames of that code come
// from devices it did not ask: another device of the asked sub-net and the asked device number on another sub-net,
// of a device type of every device area, carrying the payloads a reply's first bytes most often hold (nothing, a
// status, the asked item and a status). None of them may end the wait (mark the reply, or refuse) or fill what the
// request reads (RecBuf, the reply's text). The same frames from the asked device go in too, so that the walk says
// how many codes it reached. The walk runs once with no window open and once with every registered window open
// (some units take a reply only while their window is open).
//
// The codes and the device areas come from the program itself: the reply codes its units tell apart, which the
// receive path's fuzz dictionary lists (gathered from the units' registrations; fuzz_dictionary.ReplyCodes fails
// while a unit's code is missing there), the codes a family registered a step for, and every area a family
// registered a reply entry for or the device catalogue lists. A new request, reply code or family joins by itself.

#include "tests/endtoend/RegisteredReplies.h"
#include "tests/support/CommTestSupport.h"
#include "app/families/zanFamilies.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace test_UnaskedSenders {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Asked = 40;

struct TSender {
    quint8 SubNetID;
    quint8 DeviceID;
};
constexpr TSender AskedDevice{Sub, Asked};
// Devices the request did not ask: one that shares the asked device's sub-net, one that shares its number.
constexpr TSender UnaskedDevices[] = {{Sub, Asked + 1}, {2, Asked}};

// The answers taken from whichever device sends them, by design, and why.
const std::map<quint16, const char*>& AnySenderByDesign()
{
    static const std::map<quint16, const char*> codes = {
        {0xFF01, "every bus switch answers the port question, and the first answer is taken"},
        {0xFF03, "every bus switch answers the configuration broadcast"},
    };
    return codes;
}

// The item the request names (a zone, a channel, a table), which many answers repeat before their status.
const QByteArray AskedItem = QByteArray::fromHex("0101");
constexpr char Done = char(0xF8);
constexpr char Refused = char(0xF5);

std::vector<QByteArray> Payloads()
{
    return {QByteArray(),
            QByteArray(1, Done),
            QByteArray(1, Refused),
            AskedItem + Done + QByteArray(60, '\1'),
            AskedItem + Refused,
            QByteArray(64, '\1')};
}

// What a frame did to the waiting request; empty: nothing.
struct TEffect {
    bool Ended = false;   // marked the reply or refused
    QStringList What;
};

class TWaitWatch {
public:
    // What the request reads before a frame comes.
    void Clear()
    {
        LastReplyCommand = -1;
        IsReplyFail = false;
        RecBuf.fill(0xA5);
        ReplyText = QStringLiteral("as before");
        echoes_ = Echoes();
    }
    TEffect After(quint16 code) const
    {
        TEffect effect;
        if (LastReplyCommand == code)
            effect.What << QStringLiteral("marked the reply");
        else if (LastReplyCommand != -1)
            effect.What << QStringLiteral("marked %1").arg(HexCode(LastReplyCommand));
        if (IsReplyFail)
            effect.What << QStringLiteral("refused");
        effect.Ended = !effect.What.isEmpty();
        if (std::any_of(RecBuf.begin(), RecBuf.end(), [](quint8 b) { return b != 0xA5; }))
            effect.What << QStringLiteral("filled RecBuf");
        if (ReplyText != QStringLiteral("as before"))
            effect.What << QStringLiteral("set the reply text");
        if (Echoes() != echoes_)
            effect.What << QStringLiteral("set an echo of the reply state");
        return effect;
    }

private:
    // The numbers a reply repeats that the shared requests wait on.
    static std::array<int, 4> Echoes() { return {QueReplyChnsNo, ReplyEchoNo1, ReplyEchoNo2, ReplyEchoNo3}; }

    std::array<int, 4> echoes_{};
};

class UnaskedSendersTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterAllFamilies();
    }
    void TearDown() override
    {
        ClearReplyEntries();
        ClearFamilyTargetWriters();
        TCommTest::TearDown();
    }

    struct TTaken {
        quint16 Code;
        TSenderType Sender;
        TSender From;
        int Payload;
        bool WindowsOpen;
        QStringList What;
    };

    // One wait for `code` from the asked device of `type`, during which every probe frame comes.
    void Walk(quint16 code, const TSenderType& type, bool windowsOpen)
    {
        const std::vector<QByteArray> payloads = Payloads();
        TWaitWatch watch;
        bool probed = false;
        const auto frameFrom = [&](const TSender& from, const QByteArray& payload) {
            const QByteArray frame = DeviceFrame(from.SubNetID, from.DeviceID, type.Type, code, payload);
            watch.Clear();
            DispatchFrame(frame, int(frame.size()), false);
            return watch.After(code);
        };
        clock.OnPass = [&] {
            if (probed)
                return;   // a handler's own pass of the event loop
            probed = true;
            for (int p = 0; p < int(payloads.size()); ++p) {
                for (const TSender& from : UnaskedDevices) {
                    TEffect effect = frameFrom(from, payloads[std::size_t(p)]);
                    if (!effect.What.isEmpty())
                        taken.push_back({code, type, from, p, windowsOpen, effect.What});
                }
                if (frameFrom(AskedDevice, payloads[std::size_t(p)]).Ended)
                    reached.insert(code);
            }
            watch.Clear();
        };
        TBusRequest request;
        request.SubNetID = Sub;
        request.DeviceID = Asked;
        request.Op = quint16(code - 1);
        request.ReplyOp = code;
        request.Payload = AskedItem;
        request.Tries = 1;
        request.TimeoutMs = 1;
        request.StopOnReplyFail = true;
        request.Busy = TBusyPolicy::Skip;
        // Every address a reply unit compares a sender with names the asked device.
        request.BeforeEachSend = [] {
            CheckSubNetID = Sub;
            CheckDeviceID = Asked;
            CurSubNetID2 = Sub;
            CurDeviceID2 = Asked;
        };
        RunBusRequest(request);
        clock.OnPass = nullptr;
        transport.Frames.clear();
        transport.SentAt.clear();
    }

    void WalkEveryCode(const std::set<quint16>& codes, const std::vector<TSenderType>& types, bool windowsOpen)
    {
        for (const TSenderType& type : types) {
            // The devices as a search found them: most reply units take answers only of listed devices.
            ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice")));
            for (const TSender& device : {AskedDevice, UnaskedDevices[0], UnaskedDevices[1]})
                SaveSearchedDevice(device.SubNetID, device.DeviceID, type.Type, 0, 0, false, QString(), true);
            for (const quint16 code : codes)
                Walk(code, type, windowsOpen);
        }
    }

    static QString Describe(const TTaken& t)
    {
        return QStringLiteral("%1 from %2/%3 (type %4, area %5), payload %6%7: %8")
            .arg(HexCode(t.Code))
            .arg(t.From.SubNetID)
            .arg(t.From.DeviceID)
            .arg(t.Sender.Type)
            .arg(t.Sender.Area)
            .arg(t.Payload)
            .arg(t.WindowsOpen ? QStringLiteral(" (windows open)") : QString())
            .arg(t.What.join(QStringLiteral(", ")));
    }

    std::vector<TTaken> taken;
    std::set<quint16> reached;
};

TEST_F(UnaskedSendersTest, NoFrameOfADeviceNotAskedEndsAWaitOrFillsItsReply)
{
    const std::set<quint16> codes = RegisteredReplyCodes();
    ASSERT_GT(codes.size(), 100u) << "the reply codes are read from " << TAVIX_REPLY_CODES_FILE;
    const std::vector<TSenderType> types = SenderTypesOfEveryArea();
    ASSERT_FALSE(types.empty());

    WalkEveryCode(codes, types, false);
    {
        const TEveryWindowOpen open;
        WalkEveryCode(codes, types, true);
    }

    // The answers any device gives by design are still taken so (else the exception has outlived its reason).
    for (const auto& [code, why] : AnySenderByDesign()) {
        EXPECT_TRUE(std::any_of(taken.begin(), taken.end(), [code = code](const TTaken& t) { return t.Code == code; }))
            << HexCode(code).toStdString() << " is named as taken from any device (" << why << ") but no unasked device's was";
    }
    std::erase_if(taken, [](const TTaken& t) { return AnySenderByDesign().count(t.Code) > 0; });

    QStringList lines;
    std::set<quint16> codesTaken;
    for (const TTaken& t : taken) {
        codesTaken.insert(t.Code);
        if (lines.size() < 60)
            lines << Describe(t);
    }
    QStringList codeNames;
    for (const quint16 code : codesTaken)
        codeNames << HexCode(code);
    EXPECT_TRUE(taken.empty()) << taken.size() << " frames of devices not asked were taken, codes "
                               << codeNames.join(' ').toStdString() << ":\n"
                               << lines.join('\n').toStdString();
    RecordProperty("ReplyCodes", int(codes.size()));
    RecordProperty("ReachedFromTheAskedDevice", int(reached.size()));
    RecordProperty("DeviceAreas", int(types.size()));
    std::cout << "[ walk     ] " << codes.size() << " reply codes, " << types.size() << " device areas; the asked "
              << "device's frames ended the wait for " << reached.size() << " codes\n";
}

} // namespace

} // namespace test_UnaskedSenders

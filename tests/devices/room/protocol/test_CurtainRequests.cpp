// The curtain controllers' requests against the simulated 701, 702, 112 and 117 on the fake clock: the bytes
// each one puts on the bus, how refusals, silence, bad input and errors end them.
#include "tests/devices/room/protocol/CurtainSimTestSupport.h"
#include "tests/support/OpenLayoutAnswers.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "comm/requests/zanCurtainRequests.h"
#include "devices/room/protocol/zanCurtainCtrlRequests.h"
#include "devices/room/protocol/zanCurtainRecords.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanError.h"
#include "tools/busim/sim/zanSimItems.h"

#include <functional>

namespace test_CurtainRequests {

namespace {

using namespace curtain_sim;

// A request returns only when it has ended, so each test calls it and then looks at what it left:
// the frames and send times in loop and the texts in TestMessages. Restart goes before each case,
// as the expected counts and lists are those of one request alone.
class CurtainRequests : public TCurtainSimTest {};

// Send is a callable, so the request runs inside the loop after Restart and not while the table is
// being built. Payload is a bare pointer, so a string built at run time has to outlive the table.
struct TPayloadCase {
    const char* Name;
    std::function<bool()> Send;
    quint8 DeviceID;
    quint16 Op;
    const char* Payload;   // hexadecimal
};

// Covers the path without trouble: one frame, the right target and bytes, no message, and true as
// the result.
TEST_F(CurtainRequests, EachRequestSendsItsPayloadOnceAndEndsOnTheAnswer)
{
    // The module writes send what the window put into the records just before.
    const auto fillModuleRecords = [] {
        // Each element gets its own value, 0x11 to 0x19 here and 0x21 to 0x2a below, so a shifted
        // or swapped byte shows in the payload. The index starts at 1 like the records.
        for (quint8 i = 1; i <= 9; ++i)
            CurtainAutoSetting[i] = quint8(0x10 + i);
        for (quint8 i = 1; i <= 10; ++i)
            CurtainNowStatus[i] = quint8(0x20 + i);
    };
    // The four letters of "Abcd" and these 16 blanks make up the 20 bytes of a remark.
    const QByteArray blanks16 = QByteArray(16, ' ').toHex();
    // A named string, because the table keeps only its c_str(). The request is given " Abcd " with
    // blanks around it, and the expected bytes show that the leading one is dropped before
    // padding.
    const std::string remark1 = "03" + QByteArray("Abcd").toHex().toStdString() + blanks16.toStdString();
    // The same remark with the channel in two bytes, high byte first: 00 03 in place of 03.
    const std::string remark2 = "0003" + QByteArray("Abcd").toHex().toStdString() + blanks16.toStdString();
    // Times travel as seconds in two bytes after the channel: 1:30 is 90 or 005a, 60:0 is 3600 or
    // 0e10, 1:5 is 65 or 0041. The relay write puts the status value f8 in front, then relay, kind
    // and the four numbers, so 5, 10, 15, 20 become 05 0a 0f 14. The status write sends only the
    // first seven of the ten elements filled.
    const TPayloadCase cases[] = {
        {"run time 1:30", [] { return ModifyCurtainRunTime(Sub, Curtains, 2, 1, 30); }, Curtains, 0xE802, "02005a"},
        {"run time 60:0", [] { return ModifyCurtainRunTime(Sub, Curtains, 2, 60, 0); }, Curtains, 0xE802, "020e10"},
        {"on delay", [] { return ModifyCurtainStartDelay(Sub, Curtains, 3, CurtainSeconds(1, 5)); }, Curtains, 0xE807,
         "030041"},
        {"off delay", [] { return ModifyCurtainCloseDelay(Sub, Curtains, 4, CurtainSeconds(0, 59)); }, Curtains,
         0xE80B, "04003b"},
        {"run time read", [] { return ReadCurtainStartDelay(Sub, Curtains, 1, 0); }, Curtains, 0xE800, "01"},
        {"on delay read", [] { return ReadCurtainOnDelay(Sub, Curtains, 2, 0); }, Curtains, 0xE805, "02"},
        {"off delay read", [] { return ReadCurtainCloseDelay(Sub, Curtains, 4, 0); }, Curtains, 0xE809, "04"},
        {"remark, one-byte channel", [] { return ModifyChnsRemark(Sub, Curtains, 3, QStringLiteral(" Abcd "), false); },
         Curtains, 0xF010, remark1.c_str()},
        {"remark, two-byte channel", [] { return ModifyChnsRemark(Sub, Curtains, 3, QStringLiteral("Abcd"), true); },
         Curtains, 0xF010, remark2.c_str()},
        {"fresh-air control", [] { return SaveNewAirControl(Sub, FreshAir, 0x21); }, FreshAir, 0xE3F0,
         "0121301912ff00001819"},
        {"fresh-air control read", [] { return ReadNewAirControl(Sub, FreshAir, 1); }, FreshAir, 0xE3F2, "01"},
        {"times", [] { return SaveNewAirTime(Sub, FreshAir, {3, 4, 0x85, 6}); }, FreshAir, 0xE3F6, "03048506"},
        {"times read", [] { return ReadNewAirTime(Sub, FreshAir); }, FreshAir, 0xE3F4, ""},
        {"fan levels", [] { return SaveNewAirWindEle(Sub, FreshAir, {10, 6, 3}); }, FreshAir, 0xE3FA, "0a0603"},
        {"fan levels read", [] { return ReadNewAirWindEle(Sub, FreshAir); }, FreshAir, 0xE3F8, ""},
        {"relay read", [] { return ReadNewRelayFunction(Sub, FreshAir, 2); }, FreshAir, 0xE3FC, "f802"},
        {"relay", [] { return SaveNewAirRelayFun(Sub, FreshAir, 2, 1, {5, 10, 15, 20}); }, FreshAir, 0xE3FE,
         "f80201050a0f14"},
        {"auto-run flag read", [] { return ReadModifyAutoRunFlag(Sub, Module, TReadOrModify::Read); }, Module, 0x018C, ""},
        {"auto-run flag", [] { return ReadModifyAutoRunFlag(Sub, Module, TReadOrModify::Modify, 2); }, Module, 0x018E,
         "02"},
        {"output kind read", [] { return ReadModifyOutputVoltage(Sub, Module, TReadOrModify::Read); }, Module, 0x0184,
         ""},
        {"output kind", [] { return ReadModifyOutputVoltage(Sub, Module, TReadOrModify::Modify, 1); }, Module, 0x0186,
         "01"},
        {"auto settings read", [] { return ReadModifyAutoSetting(Sub, Module, TReadOrModify::Read); }, Module, 0x017C,
         ""},
        {"auto settings", [=] { fillModuleRecords(); return ReadModifyAutoSetting(Sub, Module, TReadOrModify::Modify); }, Module, 0x017E,
         "111213141516171819"},
        {"status read", [] { return ReadModifyNowStatus(Sub, Module, TReadOrModify::Read); }, Module, 0x0180, ""},
        {"status, its written bytes only", [=] { fillModuleRecords(); return ReadModifyNowStatus(Sub, Module, TReadOrModify::Modify); },
         Module, 0x0182, "21222324252627"},
    };
    for (const TPayloadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_TRUE(c.Send());
        // Fatal when it fails, since Frames[0] is read next.
        ASSERT_EQ(loop.Frames.size(), 1u);
        const TSent sent(loop.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), c.Op);
        EXPECT_EQ(sent.View.TargetSubNetID(), Sub);
        EXPECT_EQ(sent.View.TargetDeviceID(), c.DeviceID);
        EXPECT_EQ(sent.Payload.toHex().toStdString(), c.Payload);
        EXPECT_EQ(TestMessages().Messages, QStringList());
        // The reply tests see the code stay in LastReplyCommand because no request is waiting
        // there. Here the request has used up the answer and put the variable back.
        EXPECT_EQ(LastReplyCommand, -1) << "the reply state is reset after the answer";
    }
}

TEST_F(CurtainRequests, TheReadsSetTheirContextAndTheRemarkWriteItsChannel)
{
    // The check is queued and runs while the request waits, which shows that the context code is
    // set before the answer arrives and not after it.
    clock.At(0, [] { EXPECT_EQ(CurContextCode, 400); });
    EXPECT_TRUE(ReadCurtainOnDelay(Sub, Curtains, 1, 400));
    // The context code outlives the request, so later code can still read it.
    EXPECT_EQ(CurContextCode, 400);
    EXPECT_TRUE(ModifyChnsRemark(Sub, Curtains, 4, QStringLiteral("East"), false));
    EXPECT_EQ(CurChnsNo, 4);
}

// The device's refusal: the requests that watch it end at once with the refusal text; the curtain writes end
// the same way on the channel and 0xF5; the relay read, which does not watch it, waits out its tries.
TEST_F(CurtainRequests, ARefusalEndsAWatchingRequestAtOnce)
{
    const QString refused = Text("public", "99917");
    const QString timeOut = Text("public", "99915");
    const struct {
        const char* Name;
        std::function<bool()> Send;
        quint8 DeviceID;
        // The number of frames expected: 1 where the refusal ends the request, 4 where it goes
        // unnoticed and every try is used up.
        std::size_t Sends;
        QString Message;
    } cases[] = {
        {"times", [] { return SaveNewAirTime(Sub, FreshAir, {1, 2, 3, 4}); }, FreshAir, 1, refused},
        {"fan levels", [] { return SaveNewAirWindEle(Sub, FreshAir, {1, 2, 3}); }, FreshAir, 1, refused},
        {"relay", [] { return SaveNewAirRelayFun(Sub, FreshAir, 1, 1, {1, 2, 3, 4}); }, FreshAir, 1, refused},
        {"auto-run flag", [] { return ReadModifyAutoRunFlag(Sub, Module, TReadOrModify::Modify, 1); }, Module, 1,
         refused},
        {"auto settings", [] { return ReadModifyAutoSetting(Sub, Module, TReadOrModify::Modify); }, Module, 1, refused},
        {"status", [] { return ReadModifyNowStatus(Sub, Module, TReadOrModify::Modify); }, Module, 1, refused},
        {"run time", [] { return ModifyCurtainRunTime(Sub, Curtains, 1, 0, 10); }, Curtains, 1, refused},
        {"off delay", [] { return ModifyCurtainCloseDelay(Sub, Curtains, 1, 10); }, Curtains, 1, refused},
        {"relay read of a relay it lacks", [] { return ReadNewRelayFunction(Sub, FreshAir, 4); }, FreshAir, 4, timeOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // Set on the case's own device after Restart, and taken back at the end of the loop body
        // so that the next case decides for itself.
        Device(c.DeviceID).RefuseWrites = true;
        // Kept to show that a refused write of the auto-run flag does not change the local copy.
        const quint16 flagBefore = AutoRunFlag();
        EXPECT_FALSE(c.Send());
        // A single frame proves that a refusal is not answered with another try.
        EXPECT_EQ(loop.Frames.size(), c.Sends);
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
        // One message box, with an empty caption.
        EXPECT_EQ(TestMessages().Captions, QStringList{QString()});
        EXPECT_EQ(AutoRunFlag(), flagBefore);
        Device(c.DeviceID).RefuseWrites = false;
    }
}

// The remark write's answer has no laid-down layout here: the controller may put its status first, behind the
// channel or alone. Refused in any of them, the write ends at once as refused and the controller keeps its remark;
// confirmed in any of them, it is done.
TEST_F(CurtainRequests, TheRemarkWriteIsRefusedOrConfirmedInEachLayoutOfItsAnswer)
{
    // The place where the simulated controller keeps the remark of channel 3, the same channel
    // that the request below writes.
    const QByteArray key = SimItemKey(SimCurtainRemark, {3});
    // Each entry is one layout of the answer with one outcome, and c.Answer.Refuse tells which
    // outcome to expect.
    for (const TOpenLayoutAnswer& c : OpenLayoutAnswers(0xF010, 1)) {
        SCOPED_TRACE(c.Name);
        Restart();
        TSimDevice& device = Device(Curtains);
        // Written anew for each case, because a confirmed case leaves "East" behind. Without it, a
        // refused case could not show that the old remark was kept.
        device.Memory[key] = QByteArray("Kept").leftJustified(RemarkBusBytes, ' ');
        // The prepared answer stands in for the one the simulated device would give by itself.
        device.Faults = {c.Answer};
        // The result is held in a variable so that the fault can be cleared before the first
        // expectation is checked.
        const bool done = ModifyChnsRemark(Sub, Curtains, 3, QStringLiteral("East"), false);
        device.Faults.clear();
        // Holds for both outcomes: whichever layout is used, the answer is understood at the first
        // try.
        EXPECT_EQ(loop.Frames.size(), 1u);
        if (c.Answer.Refuse) {
            EXPECT_FALSE(done);
            EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
            // Trimmed because the memory holds the remark with its padding blanks.
            EXPECT_EQ(device.Memory[key].trimmed(), "Kept");
        } else {
            EXPECT_TRUE(done);
            EXPECT_EQ(TestMessages().Messages, QStringList());
            EXPECT_EQ(device.Memory[key].trimmed(), "East");
        }
    }
}

// The silence comes about in two ways: a controller that exists but does not know the request, and
// an address where nothing answers. Both have to end alike, apart from the remark write, which has
// a time-out text of its own.
TEST_F(CurtainRequests, ASilentDeviceGetsFourTriesThenTheRequestsTimeOutText)
{
    const struct {
        const char* Name;
        std::function<bool()> Send;
        QString Message;
    } cases[] = {
        // The 702 has no delays: it answers none of their requests.
        {"on delay of a 702", [] { return ReadCurtainOnDelay(Sub, PlainCurtains, 1, 0); }, Text("public", "99915")},
        {"remark", [] { return ModifyChnsRemark(Sub, Module + 10, 1, QStringLiteral("x"), false); },
         Text("frmMainZanVelmora", "00970")},
        {"module status", [] { return ReadModifyNowStatus(Sub, Module + 10, TReadOrModify::Read); },
         Text("public", "99915")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_FALSE(c.Send());
        // Fatal when it fails, since the first two send times are read next.
        ASSERT_EQ(loop.Frames.size(), 4u);
        // The clock is simulated, so the gap between two tries can be compared exactly instead of
        // within a tolerance.
        EXPECT_EQ(loop.SentAt[1] - loop.SentAt[0], ReplyTimeoutMs);
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
    }
}

TEST_F(CurtainRequests, ATimeOrChannelTheDeviceCannotTakeIsRefusedBeforeSending)
{
    const QString tooLong = Text("public", "99980");
    // Builds the expected text from its template: % takes the channel asked for and & the number
    // of channels the device has, for example 5 and 4.
    const auto noChannel = [](int channel, int channels) {
        return Text("public", "99981").replace('%', QString::number(channel)).replace('&', QString::number(channels));
    };
    // 60:1 is 3601 s, so the first two cases pass the same limit by one second, once as minutes
    // and seconds and once as plain seconds. The channel cases lie on both sides of the range, 0
    // below it and 5 or 3 just above the count, which depends on the device.
    const struct {
        const char* Name;
        std::function<bool()> Send;
        QString Message;
    } cases[] = {
        {"60:1", [] { return ModifyCurtainRunTime(Sub, Curtains, 1, 60, 1); }, tooLong},
        {"3601 s", [] { return ModifyCurtainStartDelay(Sub, Curtains, 1, 3601); }, tooLong},
        {"channel 5 of four", [] { return ModifyCurtainCloseDelay(Sub, Curtains, 5, 10); }, noChannel(5, 4)},
        {"channel 0", [] { return ReadCurtainStartDelay(Sub, Curtains, 0, 0); }, noChannel(0, 4)},
        {"channel 3 of the two-curtain 703", [] { return ReadCurtainCloseDelay(Sub, TwoCurtains, 3, 0); },
         noChannel(3, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_FALSE(c.Send());
        // The check comes before the first send, so a bad value does not reach the bus at all.
        EXPECT_TRUE(loop.Frames.empty());
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
    }
    // 3600 s is the limit itself; a device the project does not list has no known count.
    Restart();
    EXPECT_TRUE(ModifyCurtainRunTime(Sub, Curtains, 4, 60, 0));
    // Channel 7 is not turned down here, as there is no count to hold it against. The request goes
    // out and fails only because nothing answers.
    EXPECT_FALSE(ReadCurtainStartDelay(Sub, 99, 7, 0));
    EXPECT_EQ(loop.Frames.size(), 5u) << "one write, four tries to the silent unlisted device";
}

TEST_F(CurtainRequests, AnErrorDuringTheWaitGivesFalseAndItsOwnTag)
{
    const struct {
        const char* Name;
        std::function<bool()> Send;
        // The suffix that the request adds to the error text. It need not match the function
        // called: ModifyCurtainStartDelay reports under ModifyCurtainRunTime. Compare it as a
        // string and do not derive it from the name.
        const char* Tag;
    } cases[] = {
        {"run time read", [] { return ReadCurtainStartDelay(Sub, Curtains, 1, 0); }, "(TfrmMain.ReadCurtainDelay)"},
        {"on delay", [] { return ModifyCurtainStartDelay(Sub, Curtains, 1, 5); }, "(TfrmMain.ModifyCurtainRunTime)"},
        {"remark", [] { return ModifyChnsRemark(Sub, Curtains, 1, QStringLiteral("x"), false); },
         "(TfrmMain.ModifyChnsRemark)"},
        {"fresh-air control read", [] { return ReadNewAirControl(Sub, FreshAir, 1); }, "(ReadNewAirControl)"},
        {"relay read", [] { return ReadNewRelayFunction(Sub, FreshAir, 1); }, "(TfrmMain.ReadNewRelayFunction)"},
        {"output kind", [] { return ReadModifyOutputVoltage(Sub, Module, TReadOrModify::Read); }, "(SaveNewAirControl)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // The answer is held back for 50 ms so that the error, due after 10 ms, strikes while the
        // request is still waiting. With a faster answer the request could end before the error is
        // thrown.
        loop.LatencyMs = 50;
        // The exception comes out of the wait inside the request. That Send returns false and does
        // not throw shows that the request catches it.
        clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
        EXPECT_FALSE(c.Send());
        // The text and the tag are joined without a space, as in "lost(ReadNewAirControl)".
        EXPECT_EQ(TestMessages().Errors, QStringList{QStringLiteral("lost") + QLatin1String(c.Tag)});
    }
}

} // namespace

} // namespace test_CurtainRequests

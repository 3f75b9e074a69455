// The IR family's requests against scripted answers of a listed IR sender (type 302) on the fake clock, taken
// by the family's real reply unit: the frames byte for byte, what ends each wait, the limits, the texts.
#include "foundation/state/zanProgramState.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "comm/requests/zanKeyRemarkRequests.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/zanRemoteFamily.h"
#include "foundation/database/zanDBAccess.h"

namespace test_IRRequests {

namespace {

using namespace family_requests;

// The type of the device row SetUp inserts and the default type of each scripted answer. A test
// that passes another type to SenderAnswersAt gets an answer from the same address whose type no
// longer fits the request.
constexpr quint16 SenderType = 302;

// A request returns only after its wait is over, so a test scripts the answer first and calls the
// request second. While the request waits, the fake clock reaches the scripted time and hands the
// frame to DispatchFrame, which leads it to the reply handling. What the request sent is then read
// back from transport.Frames, and what it showed from TestMessages().
class IRRequestsTest : public FamilyRequestsTest {
protected:
    // The base set-up comes first, as the steps after it use what it prepares. A failed ASSERT
    // here keeps the test body from running, so no test goes on without its device row.
    void SetUp() override
    {
        FamilyRequestsTest::SetUp();
        RegisterRemoteFamily();
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(5, ?, ?, ?)"),
                            {Sub, Dev, SenderType}));
    }
    // The IR sender answers at that time of the fake clock.
    void SenderAnswersAt(qint64 ms, quint16 op, const QByteArray& payload, quint16 type = SenderType)
    {
        // The lambda copies op, payload and type, because it runs when the clock gets there, long
        // after this call has returned and the caller's temporary payload is gone.
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(Sub, Dev, type, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    // The index defaults to the first frame sent. The frame has to exist, which is why the table
    // test asserts the frame count before it reads one.
    QString SentHex(std::size_t i = 0) const { return TSent(transport.Frames.at(i)).Payload.toHex(' '); }
    quint16 SentOp(std::size_t i = 0) const { return TSent(transport.Frames.at(i)).View.OperationCode(); }
};

// Puts the status 0xF8 in front of the given bytes: Done({0, 9}) is F8 00 09, and Done() is the
// single byte F8. Refusals start with 0xF5 instead and are written out with BytesOf.
QByteArray Done(std::initializer_list<quint8> rest = {})
{
    return BytesOf({0xF8}) + BytesOf(rest);
}

// One table drives the whole family. In each row the reply's operation code is the request's plus
// one, such as 0xD914 and 0xD915, so a new row that breaks this deserves a second look.
TEST_F(IRRequestsTest, EachRequestSendsItsPayloadAndEndsOnTheReplyItsUnitTakes)
{
    struct TCase {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        QByteArray payload;
        quint16 reply;
        QByteArray answer;
    };
    // Sixteen different bytes, A0 to AF, so that a swapped, shifted or dropped byte shows in the
    // compared payload. The package row's lambda holds this array by reference, so it must outlive
    // the loop over the cases.
    QByteArray package;
    for (int i = 0; i < CodePackageBytes; ++i)
        package += char(0xA0 + i);
    // Some payloads are derived. "Living room TV" has 14 characters, so half 1 carries "m TV" and
    // six spaces to fill its ten bytes. The two sensitivity rows fit 115 minus the entered value:
    // 15 gives 100 and 115 gives 0. The delay 300 is 0x012C and goes out as 01 2C.
    const std::vector<TCase> cases = {
        {"key count", [] { return ReadRemoteHowManyKeysD914(Sub, Dev, SenderType, 7); }, 0xD914, {}, 0xD915,
         Done({5, 2})},
        {"key batch", [] { return ReadRemoteHowManyKeys(Sub, Dev, SenderType, 2, 2); }, 0xD916, BytesOf({2, 2}),
         0xD917, Done({0, 2, 2, 2, 4})},
        {"key remark half 1", [] { return ReadRemoteKeyRemark(Sub, Dev, SenderType, 4, 1, 0); }, 0xD90C,
         BytesOf({4, 1}), 0xD90D, Done({0, 4, 1}) + QByteArray(10, 'x')},
        {"key remark write, half 1: the text's bytes 11 to 20",
         [] { return ModifyRemoteKeyRemark(Sub, Dev, SenderType, 4, 1, QStringLiteral("Living room TV")); }, 0xD90E,
         BytesOf({4, 1}) + QByteArray("m TV      "), 0xD90F, Done()},
        {"add key", [] { return AddNewRemoteKey(Sub, Dev, SenderType, 9, 0x1234); }, 0xD900, BytesOf({9, 0x12, 0x34}),
         0xD901, Done({0, 9})},
        {"code package", [&] {
             // The package's number is not in the payload, which is just the 16 bytes; it is kept
             // in this global. The scripted answer F8 00 01 ends in the same number. Setting it
             // inside the call puts it after the loop's Restart.
             CurCodePackNo = 1;
             return SendPackToRemote(Sub, Dev, SenderType, package);
         },
         0xD906, package, 0xD907, Done({0, 1})},
        {"delete key", [] { return DeleteRemoteKey(Sub, Dev, SenderType, 9); }, 0xD904, BytesOf({9}), 0xD905, Done()},
        {"delete every key", [] { return DeleteRemoteKeyD9E0(Sub, Dev, SenderType); }, 0xD9E0, {}, 0xD9E1, Done()},
        {"send key", [] { return PCSendKeyCode(Sub, Dev, SenderType, 9, 1); }, 0xD912, BytesOf({9, 1}), 0xD913,
         Done({0, 9})},
        {"stop sending", [] { return StopSendKeyCode(Sub, Dev, SenderType, 3); }, 0xD910, {}, 0xD911, {}},
        {"universal switch", [] { return PCSendKeyCodeE01C(Sub, Dev, 4, 1); }, 0xE01C, BytesOf({4, 1}), 0xE01D,
         BytesOf({4, 1})},
        {"receiver remark", [] { return ReadRemoteD93A(Sub, Dev, 2); }, 0xD93A, BytesOf({2}), 0xD93B,
         BytesOf({2}) + QByteArray(20, ' ')},
        {"receiver mode", [] { return ReadRemoteD940(Sub, Dev, 2); }, 0xD940, BytesOf({2}), 0xD941, BytesOf({2, 3})},
        {"receiver mode write", [] { return ModifyReceiverKeyMode(Sub, Dev, 2, 3); }, 0xD942, BytesOf({2, 3}), 0xD943,
         {}},
        {"sensitivity", [] { return ReadRemoteInfoD828(Sub, Dev); }, 0xD828, {}, 0xD829, BytesOf({15})},
        {"sensitivity 15 goes as 100",
         [] { return ModifyMoveSensorSensitivity(Sub, Dev, QStringLiteral("15")); }, 0xD826, BytesOf({100}), 0xD827,
         {}},
        {"sensitivity 115 goes as 0", [] { return ModifyMoveSensorSensitivity(Sub, Dev, QStringLiteral("115")); },
         0xD826, BytesOf({0}), 0xD827, {}},
        {"depart time", [] { return ReadRemoteInfoD818(Sub, Dev, true); }, 0xD818, {}, 0xD819, BytesOf({1, 44})},
        {"delay 300, high byte first", [] { return ModifyMoveSensorDelay(Sub, Dev, QStringLiteral("300"), true); },
         0xD80C, BytesOf({0x01, 0x2C}), 0xD80D, BytesOf({0x01, 0x2C})},
        {"logic status", [] { return ReadRemoteDB32(Sub, Dev, 6); }, 0xDB32, BytesOf({6}), 0xDB33, BytesOf({6, 1})},
        {"logic status write", [] { return ModifyRemoteDB30(Sub, Dev, 6, 1); }, 0xDB30, BytesOf({6, 1}), 0xDB31,
         BytesOf({6, 1, 0xF8})},
        {"logic block part write: part, logic, the part's bytes",
         [] { return ModifyRemote305Condition(Sub, Dev, true, 0, 2, BytesOf({0x23, 0, 0x81, 0, 0x0E, 0x8D})); },
         0xD984, BytesOf({0, 2, 0x23, 0, 0x81, 0, 0x0E, 0x8D}), 0xD985, BytesOf({0, 2, 0xF8})},
        {"remote sensor state", [] { return ReadRemote305State(Sub, Dev, 31); }, 0xDB00, BytesOf({31}), 0xDB01,
         QByteArray(8, 0)},
        {"logic remark half", [] { return ReadRemoteBlockD986(Sub, Dev, 6, 1, true); }, 0xD986, BytesOf({0, 6, 1}),
         0xD987, BytesOf({0, 6, 1, 0xF8}) + QByteArray(10, 'y')},
        {"logic block", [] { return ReadRemoteBlockD982(Sub, Dev, 1, 6); }, 0xD982, BytesOf({1, 6}), 0xD983,
         BytesOf({1, 6, 0xF8})},
        {"logic target", [] {
             // The current logic is set to the one the request names, 6. The payload 06 03 and the
             // first two bytes of the answer carry the same logic and target, so the three places
             // have to be changed together.
             CurLogicNo = 6;
             return ReadSensorBlockObjectInfo(Sub, Dev, 6, 3);
         },
         0xD98A, BytesOf({6, 3}), 0xD98B, BytesOf({6, 3, 1, 60, 100, 0, 0, 5, 3})},
        {"item remark of a 305", [] { return ReadRemoteRemark(Sub, Dev, 2, 305); }, 0xDB0A, BytesOf({2}), 0xDB0B,
         QByteArray(20, ' ') + char(2)},
        {"item remark of another type", [] { return ReadRemoteRemark(Sub, Dev, 2, 302); }, 0xDB34, BytesOf({2}),
         0xDB35, BytesOf({2})},
        {"security item", [] { return Remote305InTotalDB06(Sub, Dev, 1); }, 0xDB06, BytesOf({1}), 0xDB07,
         QByteArray(9, 1)},
        {"input enables", [] { return Remote305InTotalD994(Sub, Dev, SenderType); }, 0xD994, {}, 0xD995,
         QByteArray(6, 1)},
        {"light limits", [] { return Remote305InTotalD990(Sub, Dev, 2); }, 0xD990, BytesOf({2}), 0xD991,
         QByteArray(5, 1)},
        {"light limits write: item, high, low",
         [] {
             // This write has no parameter for the device type, so the shared current type is set
             // to the sender's before the call.
             CurDeviceType = SenderType;
             // The arguments come low limit first, but the frame carries the high one first: 1000
             // goes as 03 E8, then 300 as 01 2C, both behind the item 2.
             return Remote305InTotalD98E(Sub, Dev, 2, QStringLiteral("300"), QStringLiteral("1000"));
         },
         0xD98E, BytesOf({2, 0x03, 0xE8, 0x01, 0x2C}), 0xD98F, Done()},
        {"device remark", [] { return ModifyDeviceRemarkDB36(Sub, Dev, 3, QStringLiteral("Hall")); }, 0xDB36,
         BytesOf({3}) + Remark("Hall"), 0xDB37, BytesOf({3})},
        {"control keys", [] { return ReadRemoteD962(Sub, Dev, SenderType); }, 0xD962, {}, 0xD963, BytesOf({1, 2})},
        {"control state", [] { return ReadRemoteD964(Sub, Dev, SenderType); }, 0xD964, {}, 0xD965, BytesOf({1, 0})},
        {"control key write", [] { return ModifyRemoteD960(Sub, Dev, SenderType, 1, 7); }, 0xD960, BytesOf({1, 7}),
         0xD961, {}},
        {"waiting time", [] { return ReadNewAirControlD970(Sub, Dev); }, 0xD970, {}, 0xD971, BytesOf({30, 5})},
        {"waiting time write", [] { return ModifyNewAirControlD972(Sub, Dev, 30, 5); }, 0xD972, BytesOf({30, 5}),
         0xD973, {}},
        {"current", [] { return ReadNewAirControlD974(Sub, Dev); }, 0xD974, {}, 0xD975, BytesOf({8})},
        {"group time", [] { return ReadRemoteEditGroupTime(Sub, Dev, 4); }, 0xD96E, BytesOf({4}), 0xD96F,
         BytesOf({4, 60})},
        {"group time write", [] { return ModifilyRemoteEditGroupTime(Sub, Dev, 4, 60); }, 0xD96C, BytesOf({4, 60}),
         0xD96D, {}},
        {"group key", [] { return ReadRemoteEditGroup(Sub, Dev, 12); }, 0xD968, BytesOf({12}), 0xD969,
         BytesOf({3, 1, 12})},
        {"group key write", [] { return ModifilyRemoteEditGroup(Sub, Dev, 3, 1, 12); }, 0xD966, BytesOf({3, 1, 12}),
         0xD967, {}},
        {"group key removal", [] { return DeleteRemoteEditGroup(Sub, Dev, 12); }, 0xD976, BytesOf({12}), 0xD977, {}},
        {"group sent", [] { return SendRemoteEditGroup(Sub, Dev, 3, 1, 1, 0); }, 0xE3D0, BytesOf({3, 1, 1, 0}),
         0xE3D1, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restart has to come before the answer is scripted and the request runs. The count of one
        // frame and the empty message lists below hold for a row only if nothing is left from the
        // row before.
        Restart();
        // The answer falls within the first try, so the single frame counted below also shows that
        // the request stopped waiting when it came and did not send again.
        SenderAnswersAt(30, c.reply, c.answer);
        EXPECT_TRUE(c.run());
        // ASSERT and not EXPECT, because SentOp and SentHex read frame 0, which must be there.
        ASSERT_EQ(transport.Frames.size(), 1u);
        EXPECT_EQ(SentOp(), c.op);
        EXPECT_EQ(SentHex(), c.payload.toHex(' '));
        // Messages and Errors are separate lists: a refusal's text lands in the first, a bad
        // argument's in the second. An answered request leaves both empty, and a failure prints
        // what was found.
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
    }
}

TEST_F(IRRequestsTest, SilentDeviceGetsEveryTryWithTheRequestsLimitThenItsText)
{
    // No answer is scripted here, so each request uses up its tries. The last two numbers of a row
    // are the tries and the limit in milliseconds; rows without them rely on the helper's
    // defaults. The code package has its full length, since a shorter one is turned down before
    // anything is sent.
    ExpectSilentDeviceCases({
        {"key list batch: 1500 ms", [] { return ReadRemoteHowManyKeys(Sub, Dev, SenderType, 1, 11); }, 0xD916,
         Text("frmRemoteSender", "03851"), 4, 1500},
        {"add key: 3500 ms", [] { return AddNewRemoteKey(Sub, Dev, SenderType, 1, 0); }, 0xD900,
         Text("frmRemoteSender", "03854"), 4, 3500},
        {"code package: 3500 ms",
         [] { return SendPackToRemote(Sub, Dev, SenderType, QByteArray(CodePackageBytes, 0)); }, 0xD906,
         Text("public", "99915"), 4, 3500},
        {"key remark", [] { return ReadRemoteKeyRemark(Sub, Dev, SenderType, 1, 0, 0); }, 0xD90C,
         Text("frmRemoteSender", "03852")},
        {"depart time without its text", [] { return ReadRemoteInfoD818(Sub, Dev, false); }, 0xD818, QString()},
        {"logic remark half", [] { return ReadRemoteBlockD986(Sub, Dev, 1, 0, true); }, 0xD986, MainText("00959")},
        {"group key", [] { return ReadRemoteEditGroup(Sub, Dev, 1); }, 0xD968, Text("public", "99915")},
    });
}

TEST_F(IRRequestsTest, ARefusalEndsAWatchingRequestAtOnceAndIsWaitedThroughOtherwise)
{
    // Add key: the device's reason 3 (no room) has its own text.
    for (const auto& [reason, text] :
         {std::pair{quint8(3), Text("frmAddNewSeries", "01862")}, std::pair{quint8(1), Text("public", "99917")}}) {
        // Each reason starts afresh, otherwise the second round would count the first one's frame
        // and message as its own.
        Restart();
        // The status 0xF5 stands where an accepted key has 0xF8, and the reason follows it. Reason
        // 3 selects the text of its own, reason 1 the general one for refusals.
        SenderAnswersAt(30, 0xD901, BytesOf({0xF5, reason, 0}));
        EXPECT_FALSE(AddNewRemoteKey(Sub, Dev, SenderType, 9, 0));
        // A silent device would get four frames for this request. One frame shows that the refusal
        // was taken as a final answer and not as a missing one.
        EXPECT_EQ(transport.Frames.size(), 1u) << "no further try";
        EXPECT_EQ(TestMessages().Messages, QStringList{text});
        EXPECT_FALSE(IsReplyFail) << "the reply state is reset afterwards";
    }

    // Key send: a refusal gives false without a text; the reason is kept for the caller.
    Restart();
    // The bytes are the status, a zero, the key 9 that was asked for, and the reason 4 in the last
    // place.
    SenderAnswersAt(30, 0xD913, BytesOf({0xF5, 0, 9, 4}));
    EXPECT_FALSE(PCSendKeyCode(Sub, Dev, SenderType, 9, 1));
    // Since no text is shown, SendKeyFailReason is the caller's way to tell why the result was
    // false. It has to be read before another key send can change it.
    EXPECT_EQ(SendKeyFailReason, 4);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // A quiet key remark read ends on a refusal as if answered.
    Restart();
    // The last argument, 255, makes the read quiet; the other key remark reads in these tests pass
    // 0. With 255 the result is true for a refusal too, so a caller cannot take true as a sign
    // that a remark arrived.
    SenderAnswersAt(30, 0xD90D, BytesOf({0xF5, 0, 1, 7}));
    EXPECT_TRUE(ReadRemoteKeyRemark(Sub, Dev, SenderType, 1, 0, 255));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // The receiver key mode, motion sensitivity and key remark writes: the refusal ends them at once with its text.
    const std::pair<quint16, std::function<bool()>> writes[] = {
        {0xD943, [] { return ModifyReceiverKeyMode(Sub, Dev, 2, 1); }},
        {0xD827, [] { return ModifyMoveSensorSensitivity(Sub, Dev, QStringLiteral("3")); }},
        {0xD90F, [] { return ModifyRemoteKeyRemark(Sub, Dev, SenderType, 1, 0, QStringLiteral("x")); }},
    };
    // These answers hold the status byte alone, without an item, so the request has to know the
    // refusal by its operation code and this one byte.
    for (const auto& [reply, write] : writes) {
        Restart();
        SenderAnswersAt(30, reply, BytesOf({0xF5}));
        EXPECT_FALSE(write());
        EXPECT_EQ(transport.Frames.size(), 1u) << Qt::hex << reply;
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")}) << Qt::hex << reply;
    }

}

// The writes whose answer the unit takes as it comes, its layout left open: the status alone, in front of the item
// the write names or behind it, read whole where the item is itself 0xF5 (key 245).
TEST_F(IRRequestsTest, AWriteNamingItsItemIsRefusedAndConfirmedInEitherPlace)
{
    // Item must be the same number that the row's lambda passes to its write, because the answers
    // below are built from it. In the receiver key mode row it is the 2 of
    // ModifyReceiverKeyMode(Sub, Dev, 2, 1), not the mode 1 behind it.
    const struct {
        const char* Name;
        quint16 Reply;
        quint8 Item;
        std::function<bool()> Write;
    } writes[] = {
        {"receiver key mode", 0xD943, 2, [] { return ModifyReceiverKeyMode(Sub, Dev, 2, 1); }},
        {"receiver key remark", 0xD93D, 4, [] { return ModifyRemote305KeyRemark(Sub, Dev, 4, QStringLiteral("x")); }},
        {"group time", 0xD96D, 3, [] { return ModifilyRemoteEditGroupTime(Sub, Dev, 3, 40); }},
        {"key delete", 0xD977, 0xF5, [] { return DeleteRemoteEditGroup(Sub, Dev, 0xF5); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.Name);
        // For item 2 the answers are F5, F5 02 and 02 F5, which refuse, and F8 02 and 02 F8, which
        // confirm. For item 0xF5 the last one becomes F5 F8: its first byte alone would look like
        // a refusal, yet the write is done. The single byte F5 is a refusal there as well, though
        // it equals the item.
        const std::pair<QByteArray, bool> answers[] = {
            {BytesOf({0xF5}), false},         {BytesOf({0xF5, w.Item}), false}, {BytesOf({w.Item, 0xF5}), false},
            {BytesOf({0xF8, w.Item}), true}, {BytesOf({w.Item, 0xF8}), true},
        };
        for (const auto& [answer, done] : answers) {
            SCOPED_TRACE(answer.toHex(' ').toStdString());
            Restart();
            SenderAnswersAt(30, w.Reply, answer);
            EXPECT_EQ(w.Write(), done);
            // Refused or confirmed, the first answer settles the write, so one frame is due in
            // both cases.
            EXPECT_EQ(transport.Frames.size(), 1u);
            EXPECT_EQ(TestMessages().Messages, done ? QStringList{} : QStringList{Text("public", "99917")});
        }
    }
}

TEST_F(IRRequestsTest, EchoedItemsEndTheWaitOnlyForTheItemAsked)
{
    // The batch read waits for its own batch: another batch's answer is not taken, its own is.
    SenderAnswersAt(30, 0xD917, Done({0, 12, 11}) + QByteArray(12, 0));
    // The first answer names the batch starting at 12, the second the one starting at 1 that was
    // asked for. Both come within the first try's 1500 ms, so no repeat hides which of them was
    // taken.
    SenderAnswersAt(60, 0xD917, Done({0, 1, 11}) + QByteArray(12, 0));
    EXPECT_TRUE(ReadRemoteHowManyKeys(Sub, Dev, SenderType, 1, 11));
    // A clock still at 30 would mean that the foreign batch had ended the wait.
    EXPECT_GE(clock.now, 60);
    EXPECT_EQ(transport.Frames.size(), 1u);

    // A key remark half of another key with the half asked ends the read; the bytes stay as they were.
    Restart();
    // The letter 'a' is a marker laid down after Restart and before the request. The answer for
    // key 5 brings 'z' while key 4 was asked, so a first byte that is still 'a' shows that the
    // foreign text was not stored.
    ReplyRemarkBuf.fill('a');
    SenderAnswersAt(30, 0xD90D, Done({0, 5, 0}) + QByteArray(10, 'z'));
    EXPECT_TRUE(ReadRemoteKeyRemark(Sub, Dev, SenderType, 4, 0, 0));
    EXPECT_EQ(ReplyRemarkBuf[0], 'a');

    // Replies of key operations from another device type are not taken.
    Restart();
    // Address, operation code and status all fit the request; the type 306 is the only thing that
    // does not.
    SenderAnswersAt(30, 0xD905, Done(), 306);
    EXPECT_FALSE(DeleteRemoteKey(Sub, Dev, SenderType, 1));
    // The reply counts as none at all, so the request goes through its four tries as with a silent
    // device and then gives false.
    EXPECT_EQ(transport.Frames.size(), 4u);
}

TEST_F(IRRequestsTest, BadArgumentsSendNothingAndShowWhy)
{
    // Several rows sit just past a bound: 116 where 115 is the highest, 15 bytes for 16, 5 for 6,
    // and half 2 where the halves are 0 and 1. The name in brackets at the end of a text belongs
    // to the expected string, so changing it in a request breaks its row.
    const std::vector<TErrorCase> cases = {
        {"sensitivity not a number",
         [] { return ModifyMoveSensorSensitivity(Sub, Dev, QStringLiteral("high")); }, false,
         QStringLiteral("'high' is not a whole number from 0 to 115(TfrmMain.ReadDeviceLogicBlockRemark)")},
        {"sensitivity above its range", [] { return ModifyMoveSensorSensitivity(Sub, Dev, QStringLiteral("116")); },
         false, QStringLiteral("'116' is not a whole number from 0 to 115(TfrmMain.ReadDeviceLogicBlockRemark)")},
        {"delay beyond 16 bits", [] { return ModifyMoveSensorDelay(Sub, Dev, QStringLiteral("70000"), true); }, false,
         QStringLiteral("'70000' is not a whole number from 0 to 65535(TfrmMain.ReadDeviceLogicBlockRemark)")},
        {"light limit not a number",
         [] { return Remote305InTotalD98E(Sub, Dev, 1, QStringLiteral("low"), QStringLiteral("10")); }, false,
         QStringLiteral("'low' is not a whole number from 0 to 65535(TfrmsetRemote305InTotal)")},
        {"short code package", [] { return SendPackToRemote(Sub, Dev, SenderType, QByteArray(15, 0)); }, false,
         QStringLiteral("A code package has 15 bytes where 16 are due(TfrmMain.SendPackToRemote)")},
        {"short logic block part",
         [] { return ModifyRemote305Condition(Sub, Dev, true, 1, 0, QByteArray(5, 0)); }, false,
         QStringLiteral("A logic block part has 5 bytes where 6 are due(TfrmRemote305.ModifyRemote305Condition)")},
        {"key remark half 2", [] { return ModifyRemoteKeyRemark(Sub, Dev, SenderType, 1, 2, QString()); }, false,
         QStringLiteral("A key remark has no half 2(TfrmMain.ModifyRemoteKeyRemark)")},
    };
    for (const TErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        EXPECT_EQ(c.run(), c.expected);
        // The arguments have to be checked before the first frame goes out; a check made after
        // sending would fail here even with the right text.
        EXPECT_TRUE(transport.Frames.empty()) << "nothing is sent";
        // The list must equal this one text, so a request that reported the same fault twice would
        // fail too.
        EXPECT_EQ(TestMessages().Errors, QStringList{c.error});
    }
}

TEST_F(IRRequestsTest, ARequestRefusedAsBusyLeavesTheWaitingOnesValuesAlone)
{
    // This runs at 10 ms, inside the wait of the batch read started further down, whose answer is
    // due at 30. The two requests in it are therefore made while another is under way, and both
    // are turned down.
    clock.At(10, [] {
        EXPECT_FALSE(AddNewRemoteKey(Sub, 99, 306, 77, 0));
        EXPECT_FALSE(ReadRemoteHowManyKeys(Sub, 99, 306, 50, 3));
        // The refused calls named device 99, type 306, key 77 and first key 50. None of these may
        // reach the shared values, so a request has to find out that it is busy before it stores
        // its own. Otherwise the reply for the waiting read would be compared with the wrong
        // request.
        EXPECT_EQ(CurDeviceType, SenderType);
        EXPECT_EQ(AddedKeyNo, 0);
        EXPECT_EQ(KeyCountReqFirst, 1);
        EXPECT_EQ(CurDeviceID, Dev);
    });
    SenderAnswersAt(30, 0xD917, Done({0, 1, 11}) + QByteArray(12, 0));
    // The waiting read still gets its own answer, and the single frame counted next shows that the
    // two refused requests sent nothing.
    EXPECT_TRUE(ReadRemoteHowManyKeys(Sub, Dev, SenderType, 1, 11));
    EXPECT_EQ(transport.Frames.size(), 1u);
}

} // namespace

} // namespace test_IRRequests

// The logic reply unit: which replies end the wait of their request (acked), which refuse it and which are left
// alone, and what each stores, fed frame by frame as the dispatcher hands them over from the simulated 1102
// (1/90), 1104 (1/91) and 1106 (1/92), and from a 1103 and a 1101.

#include "tests/devices/logic/protocol/LogicWindowFake.h"
#include "tests/support/CommTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "devices/logic/protocol/unitReceiveUDPForLogic.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <QSqlQuery>

namespace test_LogicReply {

namespace {

// Drives RecLogicReply with hand-built frames and judges it by the global state it leaves behind.
// A test first calls Expect to set the device and numbers the waiting request asked for, then
// Receive, which clears the reply flags, passes one frame in and turns the flags into an outcome.
// After that it looks at the records, remark maps, temporary tables or the fake window. All of
// this state is shared, so Expect must come before each change of device or number, and a fake
// window must be alive where a clock or location reply is to be accepted.
constexpr quint8 Sub = 1;
constexpr quint8 D1102 = 90;
constexpr quint8 D1104 = 91;
constexpr quint8 D1106 = 92;
constexpr quint8 D1103 = 93;
constexpr quint8 D1101 = 94;

// The frame must carry a model that fits its device, so Receive derives the type from the address
// here. An address not listed counts as a 1101.
quint16 TypeOf(quint8 deviceID)
{
    switch (deviceID) {
    case D1102: return 1102;
    case D1104: return 1104;
    case D1106: return 1106;
    case D1103: return 1103;
    default: return 1101;
    }
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Remark fields are 20 bytes wide: shorter text is filled with zero bytes and longer text is cut,
// so a payload built with this has the same length whatever the text.
QByteArray Text20(const QByteArray& text)
{
    return text.leftJustified(20, '\0', true);
}

enum class TOutcome { Acked, Refused, Ignored };

// Found by GoogleTest when a comparison fails, so that the message names the outcome.
std::ostream& operator<<(std::ostream& out, TOutcome outcome)
{
    return out << (outcome == TOutcome::Acked ? "acked" : outcome == TOutcome::Refused ? "refused" : "ignored");
}

class LogicReplyTest : public TZanTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the language and the expected device chosen here are not
        // overwritten by it. A test that names no device hears the 1102.
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        Expect(D1102);
    }
    // The request's side: the device asked and the numbers its reply must echo.
    void Expect(quint8 deviceID, quint16 objNo = 0, quint16 subObjNo = 0)
    {
        CurSubNetID = Sub;
        CurDeviceID = deviceID;
        CurObjNo = objNo;
        CurSubObjNo = subObjNo;
        LastReplyCommand = -1;
        IsReplyFail = false;
    }
    // Both flags are cleared before the frame goes in, so an outcome belongs to this one reply and
    // not to the one before. Expect's device and numbers are left as they are, which lets several
    // replies follow one request.
    TOutcome Receive(quint8 deviceID, quint16 op, const QByteArray& payload)
    {
        LastReplyCommand = -1;
        IsReplyFail = false;
        RecLogicReply(DeviceFrame(Sub, deviceID, TypeOf(deviceID), op, payload), op);
        // A refusal counts only if the reply did not also end the wait: with both flags set the
        // result is Acked, which fails a case that expects Refused. Without a failure, anything
        // but the reply's own code in LastReplyCommand is Ignored.
        if (IsReplyFail)
            return LastReplyCommand == -1 ? TOutcome::Refused : TOutcome::Acked;
        return LastReplyCommand == op ? TOutcome::Acked : TOutcome::Ignored;
    }
    static int Count(const char* table)
    {
        return GetIntFrmSQL(QStringLiteral("select count(*) as n from ") + QLatin1String(table), QStringLiteral("n"));
    }
    static QVariantList Row(const QString& sql, int columns)
    {
        QSqlQuery query(PublicConnection);
        QVariantList values;
        // A failed statement and an empty result both give an empty list, which cannot equal the
        // expected row, so a missing row fails the comparison. Only the first row is read, and
        // each column is converted to a number, so text would show as 0.
        if (!RunStatement(query, sql, {}) || !query.next())
            return values;
        for (int i = 0; i < columns; ++i)
            values << query.value(i).toInt();
        return values;
    }
};

// ---- Accept test and echo numbers ------------------------------------------------------------------------------

struct TAcceptCase {
    quint16 op;
    QByteArray payload;
    // The numbers the request asked for, set through Expect. They differ from those in the payload
    // where a case tests a foreign reply.
    quint16 objNo;
    quint16 subObjNo;
    TOutcome expected;
    const char* why;
};

// A block as the 1102 sends it (45 bytes): logic number 7, block 2.
QByteArray Block1102()
{
    // The block comes from the encoder, so the echo bytes stand where the model's own layout puts
    // them. Without the status byte it is 45 bytes: a head of 21 and four inputs of 6.
    TLogicImageFor1102 image;
    image.LogicNO = 7;
    image.LogicTableNo = 2;
    return LogicBlockBytes(image, *FindLogicModel(1102));
}

// Every reply code of the family from the 1102, answered as its request expects, and the ways it is not.
const std::vector<TAcceptCase>& AcceptCases()
{
    // Most payloads begin with a status, 0xF8 for done and 0xF5 for refused, and then the echoed
    // number. Holiday numbers take one byte and logic, group and object numbers two, high byte
    // first: F8 00 07 02 is a finished write for logic number 7, block 2. Each payload of an
    // accepted reply, apart from the enable write, is as short as its code allows, because the cut
    // test removes one byte and expects it to be ignored. Keep that when adding a case.
    static const std::vector<TAcceptCase> cases = {
        {0xDA01, Hex("F81A0506070809"), 0, 0, TOutcome::Acked, "clock read, window open"},
        {0xDA03, Hex("F8"), 0, 0, TOutcome::Acked, "clock write"},
        {0xDA05, Hex("F8160A007800050806050C1E"), 0, 0, TOutcome::Acked, "location read, window open"},
        {0xDA07, Hex("F8"), 0, 0, TOutcome::Acked, "location write"},
        {0xDA09, Hex("F80501190C1F173B190C1F173B"), 5, 0, TOutcome::Acked, "holiday date read"},
        {0xDA09, Hex("F80601190C1F173B190C1F173B"), 5, 0, TOutcome::Ignored, "another holiday's date"},
        {0xDA0B, Hex("F805"), 5, 0, TOutcome::Acked, "holiday date write"},
        {0xDA0B, Hex("F804"), 5, 0, TOutcome::Ignored, "another holiday's date write"},
        {0xDA0D, Hex("F8050301012C"), 5, 3, TOutcome::Acked, "holiday mode read"},
        {0xDA0F, Hex("F805"), 5, 0, TOutcome::Acked, "holiday mode write"},
        {0xDA15, Hex("F8000704"), 7, 0, TOutcome::Acked, "block count read"},
        {0xDA15, Hex("F8000804"), 7, 0, TOutcome::Ignored, "another logic number's count"},
        {0xDA17, Hex("F80007"), 7, 0, TOutcome::Acked, "block count write"},
        {0xDA19, QByteArray(1, '\xF8') + Block1102(), 7, 2, TOutcome::Acked, "block read"},
        {0xDA19, QByteArray(1, '\xF8') + Block1102(), 7, 3, TOutcome::Ignored, "another block"},
        {0xDA1B, Hex("F8000702"), 7, 2, TOutcome::Acked, "block write"},
        {0xDA1B, Hex("F8000702"), 7, 1, TOutcome::Ignored, "another block's write"},
        {0xDA1D, Hex("F800070201010203040005"), 7, 2, TOutcome::Acked, "member read"},
        {0xDA1D, Hex("F800070201010203040005"), 8, 2, TOutcome::Ignored, "another group's member"},
        {0xDA1F, Hex("F8000702"), 7, 2, TOutcome::Acked, "member write"},
        {0xDA21, Hex("F805") + Text20("Xmas"), 5, 0, TOutcome::Acked, "holiday remark read"},
        {0xDA23, Hex("F805"), 5, 0, TOutcome::Acked, "holiday remark write"},
        {0xDA29, Hex("F80502") + Text20("Morning"), 5, 2, TOutcome::Acked, "week-mode remark read"},
        {0xDA2B, Hex("F805"), 5, 0, TOutcome::Acked, "universal-switch remark write"},
        {0xDA2D, Hex("F80007") + Text20("Hall"), 7, 0, TOutcome::Acked, "logic-number remark read"},
        {0xDA2F, Hex("F80007"), 7, 0, TOutcome::Acked, "logic-number remark write"},
        {0xDA31, Hex("F80007") + Text20("Lights"), 7, 0, TOutcome::Acked, "group remark read"},
        {0xDA33, Hex("F80007"), 7, 0, TOutcome::Acked, "group remark write"},
        {0xDA35, Hex("F8000700") + Text20("Door"), 7, 0, TOutcome::Acked, "object remark read"},
        {0xDA37, Hex("F80007"), 7, 0, TOutcome::Acked, "object remark write"},
        {0xDA39, Hex("F8000702") + Text20("Block"), 7, 2, TOutcome::Acked, "block remark read"},
        {0xDA3B, Hex("F8000702"), 7, 2, TOutcome::Acked, "block remark write"},
        {0xDA3D, Hex("F80007000C"), 7, 0, TOutcome::Acked, "object count read: no echo test"},
        {0xDA3D, Hex("F8000701019001010100"), 9, 0, TOutcome::Acked, "object state read: no echo test"},
        {0xDA3F, Hex("F80007"), 7, 0, TOutcome::Acked, "object settings write"},
        {0xDA41, Hex("F801"), 0, 0, TOutcome::Acked, "broadcast-time read"},
        {0xDA43, Hex("F8"), 0, 0, TOutcome::Acked, "broadcast-time write"},
        {0xF113, Hex("0007"), 0, 0, TOutcome::Acked, "enable read: no status, any flag"},
        {0xF117, Hex("00"), 0, 0, TOutcome::Acked, "enable write: no status"},
        // Behind the number the write named, a refusal is read by the dispatcher beside the waiting write.
        {0xF117, Hex("F501"), 0, 0, TOutcome::Refused, "enable write refused, the status first"},
        {0xF117, Hex("F5"), 0, 0, TOutcome::Refused, "enable write refused, the status alone"},
        {0xF117, Hex("01FF"), 0, 0, TOutcome::Acked, "enable write: the flag echoed"},
        {0xDA0B, Hex("F505"), 5, 0, TOutcome::Refused, "a refusal"},
        {0xDA19, Hex("F5000702"), 7, 2, TOutcome::Refused, "a refused block read"},
        {0xDA3F, Hex("F50007"), 7, 0, TOutcome::Refused, "a refused object settings write"},
        {0xDA41, Hex("F501"), 0, 0, TOutcome::Ignored, "the broadcast-time read ignores a refusal"},
        {0xDA0B, Hex("1205"), 5, 0, TOutcome::Ignored, "a status that is neither done nor refused"},
        {0xDA11, Hex("F8"), 0, 0, TOutcome::Ignored, "a code the family does not answer with"},
    };
    return cases;
}

TEST_F(LogicReplyTest, EveryCodeIsAckedByItsEchoRefusedOrLeftAlone)
{
    // The clock and location reads are acked only while a window is open, so the window has to
    // live through the whole loop.
    TFakeLogicWindow window;
    for (const TAcceptCase& c : AcceptCases()) {
        SCOPED_TRACE(c.why);
        Expect(D1102, c.objNo, c.subObjNo);
        EXPECT_EQ(Receive(D1102, c.op, c.payload), c.expected);
    }
    // Only the device asked is heard.
    Expect(D1102);
    // Both payloads would be heard from the 1102: one is a finished write, the other a refusal.
    // Coming from the 1104 neither may touch the wait, so a foreign refusal cannot fail the
    // request either.
    EXPECT_EQ(Receive(D1104, 0xDA03, Hex("F8")), TOutcome::Ignored);
    EXPECT_EQ(Receive(D1104, 0xDA0B, Hex("F500")), TOutcome::Ignored);
}

TEST_F(LogicReplyTest, EveryReplyCutOneByteShortStoresAndAcksNothing)
{
    TFakeLogicWindow window;
    for (const TAcceptCase& c : AcceptCases()) {
        // The enable write reads no byte of its reply.
        if (c.expected != TOutcome::Acked || c.op == 0xF117)
            continue;
        SCOPED_TRACE(c.why);
        Expect(D1102, c.objNo, c.subObjNo);
        // The echo numbers still match after the cut, so the length alone must stop the reply. A
        // clock write of just F8 becomes an empty payload here.
        EXPECT_EQ(Receive(D1102, c.op, c.payload.chopped(1)), TOutcome::Ignored);
    }
    EXPECT_FALSE(window.Clock);
    EXPECT_FALSE(window.Location);
    EXPECT_FALSE(window.Enabled);
    // The places checked from here on are those the full payloads name: holiday 5 with weekday 3,
    // block 2, and week 5 with mode 2. A new accepted case that stores elsewhere needs its own
    // check. The sum is 0 only if none of the three read marks is set.
    EXPECT_EQ(HolidayModes[5].IsDateRead + HolidayModes[5].IsRemarkRead + HolidayModes[5].Weeks[3].IsRead, 0);
    EXPECT_EQ(LogicImages[2].LogicNO, 0);
    EXPECT_EQ(LogicImages[2].PartRemark, QString());
    EXPECT_EQ(LogicTablePartCount, 0);
    EXPECT_EQ(LogicObjectCount, 0);
    EXPECT_EQ(LogicBroadcastTimeFlag, 0);
    EXPECT_TRUE(LogicReplyText.isEmpty());
    EXPECT_TRUE(LogicNORemarks.empty());
    EXPECT_TRUE(LogicGroupRemarks.empty());
    EXPECT_TRUE(WeekLogics[5].Modes[2].Remark.isEmpty());
    EXPECT_EQ(Count("tmpLogicGroupFor1102"), 0);
    EXPECT_EQ(Count("tmpObjState"), 0);
}

// ---- Blocks ----------------------------------------------------------------------------------------------------

TEST_F(LogicReplyTest, ABlockIsWrittenInTheWireLayoutOfItsModel)
{
    TLogicImageFor1102 image;
    image.LogicNO = 0x0107;
    image.LogicTableNo = 2;
    image.Relation = 1;
    image.OutputNo = 9;
    image.X = 0x0102;
    image.Y = 0x0304;
    image.DelayTime = 0x0506;
    image.GroupLoopNumber = 4;
    image.GroupNowRunNumber = 3;
    image.Group1 = 0x01F4;
    image.Group4 = 1;
    image.Inputs[1] = {.InputType = 5, .Para2 = 6, .Para3 = 7, .Para4 = 8, .Para5 = 9, .Para6 = 10, .Para7 = 11,
                       .bytActionTime = 12};
    // The head is 21 bytes, two-byte values high byte first: logic number 0107, block 02, relation
    // 01, output 09, X 0102, Y 0304, delay 0506, loop numbers 04 and 03, then four groups, of
    // which 01F4 is 500 and the last is 1.
    const QByteArray head = Hex("0107020109010203040506040301F4000000000001");
    // The 1103 sends six bytes per input and leaves out Para6 and Para7, so 0A and 0B are missing
    // between 09 and 0C. The 1104 sends all eight. That makes 21 + 24 = 45 bytes against 21 + 32 =
    // 53.
    EXPECT_EQ(LogicBlockBytes(image, *FindLogicModel(1103)), head + Hex("05060708090C") + QByteArray(18, '\0'));
    EXPECT_EQ(LogicBlockBytes(image, *FindLogicModel(1104)), head + Hex("05060708090A0B0C") + QByteArray(24, '\0'));
}

// A block whose every clamped field is out of range, as each model sends it.
QByteArray OutOfRangeBlock(quint16 type)
{
    TLogicImageFor1102 image;
    image.LogicNO = 7;
    image.LogicTableNo = 2;
    image.Relation = 2;
    image.OutputNo = 9;
    image.X = 300;
    image.Y = 400;
    image.DelayTime = 65535;
    image.GroupLoopNumber = 5;
    image.GroupNowRunNumber = 4;
    image.Group1 = 501;
    image.Group2 = 500;
    // The values sit on both sides of the limits: action time 251 is cleared and 250 kept, group
    // 501 is cleared and 500 kept, and 24 stands beside 25 for a kind 5 input. The third input
    // carries 25 under kind 2, where that limit does not apply. Para6 and Para7 show which models
    // carry the longer inputs.
    image.Inputs[1] = {.InputType = 5, .Para2 = 25, .Para3 = 3, .Para6 = 6, .Para7 = 7, .bytActionTime = 251};
    image.Inputs[2] = {.InputType = 5, .Para2 = 24, .bytActionTime = 250};
    image.Inputs[3] = {.InputType = 2, .Para2 = 25};
    return QByteArray(1, '\xF8') + LogicBlockBytes(image, *FindLogicModel(type));
}

TEST_F(LogicReplyTest, ABlockIsDecodedByItsModelWithOutOfRangeValuesCleared)
{
    struct Case {
        quint8 device;
        int outputNo;       // 77: the record's own value kept
        bool inputsRead;
        int kind5Para2;     // Para2 of the kind-5 input with 25
        int para7;
    };
    // Only the 1102 takes the output from the reply, and only it keeps 25 in a kind 5 input. The
    // 1103, 1104 and 1106 set the output to 0. Para7 arrives on the 1104 and 1106 alone, whose
    // inputs are eight bytes long. The 1101 leaves the output and the inputs of the record
    // untouched.
    const Case cases[] = {{D1102, 9, true, 25, 0}, {D1103, 0, true, 0, 0}, {D1104, 0, true, 0, 7},
                          {D1106, 0, true, 0, 7}, {D1101, 77, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(TypeOf(c.device));
        // The records outlive one pass, so they are reset before the next model. The two presets
        // must come after the reset; 77 and 99 differ from the 9 and 3 in the reply, which tells a
        // kept value from a decoded one.
        ResetPublicVariants();
        LogicImages[2].OutputNo = 77;
        LogicImages[2].Inputs[1].Para3 = 99;
        Expect(c.device, 7, 2);
        ASSERT_EQ(Receive(c.device, 0xDA19, OutOfRangeBlock(TypeOf(c.device))), TOutcome::Acked);
        const TLogicImageFor1102& block = LogicImages[2];
        EXPECT_EQ(std::tuple(block.LogicNO, block.LogicTableNo, block.Relation, block.X, block.Y, block.DelayTime),
                  std::tuple(7, 2, 2, 300, 400, 65535));
        EXPECT_EQ(block.OutputNo, c.outputNo);
        EXPECT_EQ(std::tuple(block.GroupLoopNumber, block.GroupNowRunNumber), std::tuple(0, 0));
        EXPECT_EQ(std::tuple(block.Group1, block.Group2), std::tuple(0, 500));
        if (!c.inputsRead) {
            EXPECT_EQ(std::tuple(block.Inputs[1].InputType, block.Inputs[1].Para3), std::tuple(0, 99));
            // The remaining checks concern input bytes, which this model's reply does not bring
            // into the record.
            continue;
        }
        EXPECT_EQ(std::tuple(block.Inputs[1].InputType, block.Inputs[1].Para2, block.Inputs[1].Para3),
                  std::tuple(5, c.kind5Para2, 3));
        EXPECT_EQ(block.Inputs[1].Para7, c.para7);
        EXPECT_EQ(block.Inputs[1].bytActionTime, 0) << "an action time above 250";
        EXPECT_EQ(std::tuple(block.Inputs[2].Para2, block.Inputs[2].bytActionTime), std::tuple(24, 250));
        EXPECT_EQ(block.Inputs[3].Para2, 25) << "only kind 5 names an hour";
    }
}

// What the read cleared goes back as the device holds it unless the installer changed it; a changed field goes
// back whole as changed, never half of it the device's (group 256 over the device's 501, 0x01F5, is 0x0100).
TEST_F(LogicReplyTest, ABlockGoesBackAsTheDeviceHoldsItWhereNothingWasEdited)
{
    for (const quint8 device : {D1102, D1104, D1101}) {
        SCOPED_TRACE(TypeOf(device));
        const TLogicModel& model = *FindLogicModel(TypeOf(device));
        ResetPublicVariants();
        Expect(device, 7, 2);
        ASSERT_EQ(Receive(device, 0xDA19, OutOfRangeBlock(TypeOf(device))), TOutcome::Acked);
        const TLogicImageFor1102& read = LogicImages[2];
        // The record holds 0 for loop numbers 5 and 4 and for group 501, all cleared on reading.
        // With nothing edited these zeros must not reach the device, so its own values come back,
        // while group 500, which was never cleared, stays.
        const TLogicImageFor1102 unedited = LogicImageAsDevice(read, model);
        EXPECT_EQ(std::tuple(unedited.GroupLoopNumber, unedited.GroupNowRunNumber, unedited.Group1, unedited.Group2),
                  std::tuple(5, 4, 501, 500));
        EXPECT_EQ(unedited.OutputNo, read.OutputNo) << "the save decides the output";
        if (model.DecodesBlockInputs) {
            EXPECT_EQ(std::tuple(unedited.Inputs[1].Para2, unedited.Inputs[1].bytActionTime), std::tuple(25, 251));
        }

        // Three fields are changed and the rest left as read. GroupNowRunNumber is still the
        // cleared 0 in the record and goes out as the device's 4, although its neighbour
        // GroupLoopNumber was edited to 2: each field is decided by itself.
        TLogicImageFor1102 edited = read;
        edited.Group1 = 256;
        edited.GroupLoopNumber = 2;
        edited.Inputs[1].bytActionTime = 9;
        const TLogicImageFor1102 sent = LogicImageAsDevice(edited, model);
        EXPECT_EQ(std::tuple(sent.Group1, sent.GroupLoopNumber, sent.GroupNowRunNumber), std::tuple(256, 2, 4));
        // The 1101's read carries no inputs: they are the record's.
        EXPECT_EQ(sent.Inputs[1].bytActionTime, 9);

        // A block the device never answered goes as the record holds it.
        TLogicImageFor1102 drawn = read;
        // The device's values are recovered from the answer kept with the record. Without it there
        // is nothing to compare with, so the group goes out as the record's 0 and not as 501.
        drawn.AnsweredBytes.clear();
        EXPECT_EQ(LogicImageAsDevice(drawn, model).Group1, 0);
    }
}

TEST_F(LogicReplyTest, ARawBlockReadKeepsItsEchoTestAndLandsInRecBuf)
{
    const QByteArray reply = OutOfRangeBlock(1104);
    for (const quint8 raw : {0, 1}) {
        SCOPED_TRACE(int(raw));
        // The flag stays at 1 after the loop, and the raw read further down relies on that.
        // Swapping the two values would turn it into an ordinary read.
        IsLogicRawReply = raw;
        Expect(D1104, 7, 3);
        EXPECT_EQ(Receive(D1104, 0xDA19, reply), TOutcome::Ignored) << "block 2 answers while block 3 is asked";
        EXPECT_EQ(RecBuf[0], 0);
    }
    Expect(D1104, 7, 2);
    EXPECT_EQ(Receive(D1104, 0xDA19, reply.chopped(1)), TOutcome::Ignored) << "a block cut short";
    EXPECT_EQ(RecBuf[0], 0);
    ASSERT_EQ(Receive(D1104, 0xDA19, reply), TOutcome::Acked);
    // The buffer gets the block without its status byte, hence mid(1) and 53 bytes: a head of 21
    // and four inputs of 8. Group 501 and the other values a normal read would clear are still in
    // it.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), 53), reply.mid(1)) << "raw, unclamped";
    EXPECT_EQ(LogicImages[2].LogicNO, 0) << "the records are not touched";
}

TEST_F(LogicReplyTest, BlockCountsAndRemarksLandByModel)
{
    Expect(D1106, 7);
    // On the 1106 the count is followed by a list of 20 block numbers: 3, 5 and 9 and then 17
    // zeros. The count 3 says how many are in use, and the next entry reads as 0. The 1104 sends
    // the count alone, so its reply ends after the 5.
    ASSERT_EQ(Receive(D1106, 0xDA15, Hex("F8000703030509") + QByteArray(17, '\0')), TOutcome::Acked);
    EXPECT_EQ(LogicTablePartCount, 3);
    EXPECT_EQ(std::tuple(LogicListedBlock(1), LogicListedBlock(2), LogicListedBlock(3), LogicListedBlock(4)),
              std::tuple(3, 5, 9, 0));
    Expect(D1104, 7);
    ASSERT_EQ(Receive(D1104, 0xDA15, Hex("F8000705")), TOutcome::Acked);
    EXPECT_EQ(LogicBlockCountOf(), 5);

    // The object remark starts a byte later on 1102 and 1105-1107.
    Expect(D1104, 7);
    ASSERT_EQ(Receive(D1104, 0xDA35, Hex("F80007") + Text20("Gate")), TOutcome::Acked);
    EXPECT_EQ(LogicReplyText, "Gate");
    Expect(D1106, 7);
    ASSERT_EQ(Receive(D1106, 0xDA35, Hex("F8000700") + Text20("Pump")), TOutcome::Acked);
    EXPECT_EQ(LogicReplyText, "Pump");

    // Remarks end at their first zero byte and go to the map of their kind.
    Expect(D1102, 7);
    // The explicit length 9 is needed because a plain literal would end at the zero byte, and the
    // text behind it would never reach the decoder. The next remark then overwrites
    // LogicReplyText, which holds only the latest one, while both maps keep theirs.
    ASSERT_EQ(Receive(D1102, 0xDA2D, Hex("F80007") + Text20(QByteArray("Hall\0junk", 9))), TOutcome::Acked);
    ASSERT_EQ(Receive(D1102, 0xDA31, Hex("F80007") + Text20("\xB5\xC6\xB9\xE2")), TOutcome::Acked);
    EXPECT_EQ(LogicRemarkOf(LogicNORemarks, 7), "Hall");
    EXPECT_EQ(LogicRemarkOf(LogicGroupRemarks, 7), QStringLiteral("灯光")) << "GBK on the bus";
    EXPECT_EQ(LogicReplyText, QStringLiteral("灯光"));

    // A block's remark goes to its block, the first to the last (24); a block number out of 1 to 24 is dropped.
    const struct {
        quint8 block;
        const char* remark;
        TOutcome outcome;
    } blockRemarks[] = {{1, "Entry", TOutcome::Acked}, {4, "Night", TOutcome::Acked}, {24, "Last", TOutcome::Acked},
                        {0, "None", TOutcome::Ignored}, {25, "Beyond", TOutcome::Ignored}};
    for (const auto& c : blockRemarks) {
        SCOPED_TRACE(int(c.block));
        // The request asks for the same block number the reply carries, also for 0 and 25. The
        // echo test therefore passes, and only the range check can drop those two.
        Expect(D1102, 7, c.block);
        const QByteArray payload = Hex("F80007") + QByteArray(1, char(c.block)) + Text20(c.remark);
        ASSERT_EQ(Receive(D1102, 0xDA39, payload), c.outcome);
        if (c.outcome == TOutcome::Acked) {
            EXPECT_EQ(LogicImages[c.block].PartRemark, c.remark);
        }
    }
    // Looks through the whole array, so that a remark for block 0 is noticed wherever it might
    // have landed.
    for (const TLogicImageFor1102& image : LogicImages)
        EXPECT_NE(image.PartRemark, "None");
}

// ---- Members and objects ---------------------------------------------------------------------------------------

TEST_F(LogicReplyTest, MembersAreStoredByModelOneRowEach)
{
    struct Case {
        quint8 device;
        quint8 index;
        QByteArray bytes;   // kind, sub-net, device, para1, para2, time (2)
        QVariantList row;   // Kind, SubNetID, DeviceID, Para1, Para2, ObjMinute, ObjSecond
        const char* why;
    };
    // The last two bytes are seconds, high byte first, split into minutes and seconds and limited
    // to an hour: 0x007D is 125 and gives 2:05, 0x1388 is 5000 and gives 60:00. Kinds 12 and 16
    // use the two bytes separately where the model knows them. A kind the model does not know is
    // stored as 3 and its time is read as seconds again, so 0x0304 under kind 19 becomes 772
    // seconds, 12:52. Address bytes of 255 are stored as 254.
    const Case cases[] = {
        {D1102, 1, Hex("01FFFF0A021388"), {1, 254, 254, 10, 2, 60, 0}, "255 is no address; 5000 s kept as 60:00"},
        {D1102, 2, Hex("000102FF000102"), {5, 1, 2, 255, 0, 0, 0}, "kind 0 with para1 255 is kind 5, no time"},
        {D1102, 3, Hex("040102FF00007D"), {6, 1, 2, 255, 0, 2, 5}, "kind 4 with para1 255 is kind 6"},
        {D1102, 4, Hex("0901020300007D"), {3, 1, 2, 3, 0, 2, 5}, "no kind 9 on 1102"},
        {D1102, 5, Hex("0C010203001407"), {3, 1, 2, 3, 0, 60, 0}, "no kind 12 on 1102: seconds"},
        {D1106, 6, Hex("0901020300007D"), {3, 1, 2, 3, 0, 2, 5}, "no kind 9 on 1106"},
        {D1106, 7, Hex("0E01020300007D"), {14, 1, 2, 3, 0, 2, 5}, "kind 14 on 1106"},
        {D1106, 8, Hex("0C010203001507"), {12, 1, 2, 3, 0, 0, 7}, "kind 12: a count above 20 is 0"},
        {D1106, 9, Hex("0C0102030014FF"), {12, 1, 2, 3, 0, 20, 255}, "kind 12: two bytes of its own"},
        {D1106, 10, Hex("0C0102030BBB07"), {12, 1, 2, 3, 11, 187, 7}, "kind 12: 187 is kept"},
        {D1104, 11, Hex("10010203000304"), {16, 1, 2, 3, 0, 3, 4}, "kind 16: two bytes of its own"},
        {D1104, 12, Hex("13010203000304"), {3, 1, 2, 3, 0, 12, 52}, "no kind 19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Expect(c.device, 300, c.index);
        // 0x012C is group 300, which needs both bytes of the group number. Each case has an index
        // of its own, so the rows do not replace each other and twelve are left for the count
        // below.
        ASSERT_EQ(Receive(c.device, 0xDA1D, Hex("F8012C") + QByteArray(1, char(c.index)) + c.bytes), TOutcome::Acked);
        EXPECT_EQ(Row(QStringLiteral("select Kind, SubNetID, DeviceID, Para1, Para2, ObjMinute, ObjSecond from "
                                     "tmpLogicGroupFor1102 where GroupNo=300 and ObjectNo=%1")
                          .arg(c.index),
                      7),
                  c.row);
    }
    // The same member read again replaces its row.
    Expect(D1102, 300, 1);
    // Index 1 was stored by the first case. A second read must overwrite it, so the count stays at
    // 12, and the row shows the new kind 2 with 0x0078 = 120 seconds as 2:00.
    ASSERT_EQ(Receive(D1102, 0xDA1D, Hex("F8012C01") + Hex("02030405060078")), TOutcome::Acked);
    EXPECT_EQ(Count("tmpLogicGroupFor1102"), 12);
    EXPECT_EQ(Row(QStringLiteral("select Kind, ObjMinute, ObjSecond from tmpLogicGroupFor1102 where GroupNo=300 and "
                                 "ObjectNo=1"),
                  3),
              (QVariantList{2, 2, 0}));
}

TEST_F(LogicReplyTest, ARawMemberReadFillsTheBufferAsItStands)
{
    IsLogicRawReply = 1;
    Expect(D1106, 300, 4);
    // Only the last byte of the time is removed, so group and index still match and the length
    // alone decides.
    ASSERT_EQ(Receive(D1106, 0xDA1D, Hex("F8012C04") + Hex("0EFF0203041388").chopped(1)), TOutcome::Ignored)
        << "cut short";
    ASSERT_EQ(Receive(D1106, 0xDA1D, Hex("F8012C04") + Hex("0EFF0203041388")), TOutcome::Acked);
    const TLogicGroupMember& member = LogicGroupMembers[4];
    EXPECT_EQ(std::tuple(member.GroupNo, member.ObjectNo, member.Kind, member.SubNetID, member.DeviceID),
              std::tuple(300, 4, 14, 255, 2))
        << "the kind as the device keeps it, so that a backup writes it back unchanged";
    // The time bytes 0x13 and 0x88 stay apart and are not turned into the 60:00 a normal read
    // would store. Sub-net 255 is likewise not lowered to 254. Since the raw read goes to the
    // buffer, the temporary table must stay empty.
    EXPECT_EQ(std::tuple(member.Para1, member.Para2, member.ObjMinute, member.ObjSecond), std::tuple(3, 4, 0x13, 0x88));
    EXPECT_EQ(Count("tmpLogicGroupFor1102"), 0);
}

TEST_F(LogicReplyTest, ObjectReadsGiveStatesCountsOrInputMarksByModel)
{
    Expect(D1102, 9);
    // On the 1102 one code answers two requests, and the length tells them apart: 5 bytes carry a
    // count, 10 bytes an object's state. The second state names object 9 again and replaces the
    // first, so one row is left with the newer type 4 and address 5/6.
    ASSERT_EQ(Receive(D1102, 0xDA3D, Hex("F8000901020300020301")), TOutcome::Acked);
    ASSERT_EQ(Receive(D1102, 0xDA3D, Hex("F8000904050600010100")), TOutcome::Acked);
    EXPECT_EQ(Count("tmpObjState"), 1);
    EXPECT_EQ(Row(QStringLiteral("select ID, Type, SubNetID, DeviceID, SampleArea, SampleState, RemoteState, HasSave "
                                 "from tmpObjState"),
                  8),
              (QVariantList{9, 4, 5, 6, 0, 1, 1, 0}));
    // Seven bytes are too long for a count and too short for a state. Taking the reply as either
    // would store a count of 0xFFFF or a half-filled row.
    ASSERT_EQ(Receive(D1102, 0xDA3D, Hex("F80009FFFF0202")), TOutcome::Ignored) << "between a count and a state";
    ASSERT_EQ(Receive(D1102, 0xDA3D, Hex("F8000901F4")), TOutcome::Acked);
    EXPECT_EQ(LogicObjectCount, 500);

    Expect(D1106, 7);
    // The 1106 answers the same code with 22 bytes after the status: the logic number, then 20
    // bytes of marks. The last byte is 0x0F and not zero, so a copy that stops early is noticed.
    // The object table must stay at its one row, as these marks are no object state.
    const QByteArray marks = Hex("0007") + QByteArray(19, '\0') + Hex("0F");
    ASSERT_EQ(Receive(D1106, 0xDA3D, Hex("F8") + marks.chopped(1)), TOutcome::Ignored);
    ASSERT_EQ(Receive(D1106, 0xDA3D, Hex("F8") + marks), TOutcome::Acked);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(LogicInputMarks.data()), 22), marks);
    EXPECT_EQ(Count("tmpObjState"), 1);
}

// ---- Holidays --------------------------------------------------------------------------------------------------

TEST_F(LogicReplyTest, HolidayDatesWeekdaysAndRemarksAreKeptClamped)
{
    Expect(D1104, 5);
    // The start is 13/32 at 24:64, each one past its range, and each field is set to 0 by itself
    // while the year 25 stays. Flag 2 also becomes 0. The end holds the largest valid values,
    // 12/31 and 23:59, which must pass unchanged.
    ASSERT_EQ(Receive(D1104, 0xDA09, Hex("F80502190D201840") + Hex("1A0C1F173B")), TOutcome::Acked);
    const THolidayModeFor1102& holiday = HolidayModes[5];
    EXPECT_EQ(std::tuple(holiday.SubNetID, holiday.DeviceID, holiday.Flag), std::tuple(1, D1104, 0));
    EXPECT_EQ(std::tuple(holiday.StarYear, holiday.StarMonth, holiday.StarDay, holiday.StarHour, holiday.StarMinute),
              std::tuple(25, 0, 0, 0, 0));
    EXPECT_EQ(std::tuple(holiday.EndYear, holiday.EndMonth, holiday.EndDay, holiday.EndHour, holiday.EndMinute),
              std::tuple(26, 12, 31, 23, 59));
    EXPECT_EQ(holiday.IsDateRead, 1);

    ASSERT_EQ(Receive(D1104, 0xDA0D, Hex("F8050301012C")), TOutcome::Acked);
    // Flag 2 and table 301 (0x012D) are both cleared, while 300 in the reply before is kept. The
    // reply for weekday 7 is still acked, so the request does not wait on, though it has no place
    // in the week. The request names no weekday here, which shows that only the holiday number is
    // compared.
    ASSERT_EQ(Receive(D1104, 0xDA0D, Hex("F8050402012D")), TOutcome::Acked);
    ASSERT_EQ(Receive(D1104, 0xDA0D, Hex("F8050701012C")), TOutcome::Acked) << "a weekday past Saturday";
    EXPECT_EQ(std::tuple(holiday.Weeks[3].WeekNo, holiday.Weeks[3].Flag, holiday.Weeks[3].LogicTableNo,
                         holiday.Weeks[3].IsRead),
              std::tuple(3, 1, 300, 1));
    EXPECT_EQ(std::tuple(holiday.Weeks[4].Flag, holiday.Weeks[4].LogicTableNo), std::tuple(0, 0));

    // The length 11 keeps the zero byte and the two 0xFF bytes behind it in the payload. They must
    // not appear in the remark.
    ASSERT_EQ(Receive(D1104, 0xDA21, Hex("F805") + Text20(QByteArray("New year\0\xFF\xFF", 11))), TOutcome::Acked);
    EXPECT_EQ(std::pair(holiday.Remark, holiday.IsRemarkRead), std::pair(QStringLiteral("New year"), quint8(1)));

    // 41 is 0x29, the number the reply carries, so the echo matches and the reply is dropped only
    // because there is no such holiday.
    Expect(D1104, 41);
    EXPECT_EQ(Receive(D1104, 0xDA09, Hex("F82901190C1F173B190C1F173B")), TOutcome::Ignored) << "no holiday 41";

    // The same code names a universal switch on 1105-1107 and a week mode before them.
    Expect(D1106, 6);
    ASSERT_EQ(Receive(D1106, 0xDA29, Hex("F806") + Text20("Fan")), TOutcome::Acked);
    EXPECT_EQ(LogicUVSwitchRemark, "Fan");
    Expect(D1104, 6, 12);
    ASSERT_EQ(Receive(D1104, 0xDA29, Hex("F8060C") + Text20("Evening")), TOutcome::Acked);
    EXPECT_EQ(WeekLogics[6].Modes[12].Remark, "Evening");
    EXPECT_EQ(WeekLogics[6].Modes[12].IsRemarkRead, 1);
}

// ---- The logic window ------------------------------------------------------------------------------------------

TEST_F(LogicReplyTest, TheClockIsCorrectedAndShownOnlyInTheOpenWindow)
{
    EXPECT_EQ(Receive(D1102, 0xDA01, Hex("F81A0D05183B3C")), TOutcome::Ignored) << "window closed: not acked";
    TFakeLogicWindow window;
    // The bytes read year 26, month 13, day 5, 24:59:60. A bad month resets the whole date to 1
    // January, the valid day 5 included. The time is corrected field by field: hour 24 and second
    // 60 become 0 and minute 59 stays.
    ASSERT_EQ(Receive(D1102, 0xDA01, Hex("F81A0D05183B3C")), TOutcome::Acked);
    ASSERT_TRUE(window.Clock);
    EXPECT_EQ(window.Clock->Date, QDate(2026, 1, 1)) << "month 13";
    EXPECT_EQ(std::tuple(window.Clock->Hour, window.Clock->Minute, window.Clock->Second), std::tuple(0, 59, 0));
    // Emptied so that the next check can tell a window left alone from one still showing the first
    // clock.
    window.Clock.reset();
    // Month 2 and day 30 each pass their own range, but together they are no date. The reply is
    // still acked, which ends the wait, although nothing is shown.
    EXPECT_EQ(Receive(D1102, 0xDA01, Hex("F81A021E010203")), TOutcome::Acked);
    EXPECT_FALSE(window.Clock) << "30 February leaves the window alone";
}

TEST_F(LogicReplyTest, TheLocationShowsSignsSunTimesOrPrayerTimes)
{
    const QByteArray place = Hex("F80001FF4CFBFB9E");   // latitude 0 and 1', 0xFF4C and -5', zone -5 and -98'
    EXPECT_EQ(Receive(D1102, 0xDA05, place + Hex("06051228")), TOutcome::Ignored) << "window closed: not acked";
    TFakeLogicWindow window;
    ASSERT_EQ(Receive(D1102, 0xDA05, place + Hex("06051228")), TOutcome::Acked);
    ASSERT_TRUE(window.Location);
    const TLogicLocationView& shown = *window.Location;
    // The sign is a separate list item and the numbers are shown without it: 0xFF4C is -180 and
    // gives item 1 with 180. A latitude of 0 degrees also takes item 1, whereas the 22 degrees
    // further down take item 0.
    EXPECT_EQ(std::tuple(shown.LatitudeSignItem, shown.Latitude, shown.LatitudeMinute), std::tuple(1, 0, 1));
    EXPECT_EQ(std::tuple(shown.LongitudeSignItem, shown.Longitude, shown.LongitudeMinute), std::tuple(1, 180, 5));
    EXPECT_EQ(std::pair(shown.TimeZoneText, shown.TimeZoneMinuteText), std::pair(QStringLiteral("-05"), QStringLiteral("98")));
    EXPECT_TRUE(shown.ShowsSunTimes);
    EXPECT_EQ(std::pair(shown.SunriseText, shown.SundownText), std::pair(QStringLiteral("06:05"), QStringLiteral("18:40")));
    EXPECT_FALSE(shown.Prayer);

    // A 1106: the 14 prayer settings, then Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha.
    Expect(D1106);
    // The first byte switches the method on and the second chooses it. The bytes 0x6E, 0x73 and
    // 0x82 (110, 115 and 130) come out as list items 2, 3 and 6, and 0x12 as the text 18. Next
    // come 19, 20, the save flag and the four adjustments 10 to 13.
    const QByteArray settings = Hex("0102036E7382121314010A0B0C0D");
    // Six pairs of hour and minute: 04 20 is 04:32 and 13 18 is 19:24. Together with the settings
    // they are part of the required length, so a reply one byte short is ignored and the location
    // shown before stays.
    const QByteArray times = Hex("04200600") + Hex("0C0F0F1E") + Hex("12051318");
    ASSERT_EQ(Receive(D1106, 0xDA05, Hex("F816000078000800") + settings + times.chopped(1)), TOutcome::Ignored);
    ASSERT_EQ(Receive(D1106, 0xDA05, Hex("F816000078000800") + settings + times), TOutcome::Acked);
    const TLogicLocationView& prayerShown = *window.Location;
    EXPECT_EQ(std::tuple(prayerShown.LatitudeSignItem, prayerShown.Latitude, prayerShown.Longitude),
              std::tuple(0, 22, 120));
    EXPECT_EQ(prayerShown.TimeZoneText, "+08");
    ASSERT_TRUE(prayerShown.Prayer);
    const TLogicPrayerView& prayer = *prayerShown.Prayer;
    EXPECT_TRUE(prayer.MethodEnabled);
    EXPECT_EQ(std::tuple(prayer.Method, prayer.MethodItem), std::tuple(2, 2));
    EXPECT_EQ(prayer.AtanItems, (std::array<int, 3>{2, 3, 6}));
    EXPECT_EQ(prayer.Atan4Text, "18");
    EXPECT_EQ(std::tuple(prayer.Asre1, prayer.Aser2, prayer.SaveTime), std::tuple(19, 20, true));
    EXPECT_EQ(prayer.Adjustments, (std::array<int, 4>{10, 11, 12, 13}));
    EXPECT_EQ(prayer.Times, (std::array<QString, 6>{"04:32", "06:00", "12:15", "15:30", "18:05", "19:24"}));
    EXPECT_FALSE(prayerShown.ShowsSunTimes);
    // The number of blanks is given for each label because the lines are not padded to one common
    // length: "Fajr:" and 15 blanks make 20 characters, "Sunrise:" and 9 make 17.
    const auto line = [](const char* label, int blanks, const char* time) {
        return QString::fromUtf8(label) + QString(blanks, QLatin1Char(' ')) + QLatin1String(time);
    };
    EXPECT_EQ(prayer.TimesListText, QStringList({line("Fajr:", 15, "04:32"), line("Sunrise:", 9, "06:00"),
                                                 line("Dhuhr:", 11, "12:15"), line("Asr:", 16, "15:30"),
                                                 line("Maghrib:", 9, "18:05"), line("Isha:", 15, "19:24")})
                                         .join(QStringLiteral("\n\r")));

    // The method off: the sun labels show Sunrise and Maghrib instead of the list.
    QByteArray off = settings;
    // Only the byte that enables the method changes, so the same times arrive again. Their second
    // and fifth entries, 06:00 and 18:05, must now appear as sunrise and sundown, and the list
    // text must be empty.
    off[0] = '\0';
    LanguageType = 0;
    ASSERT_EQ(Receive(D1106, 0xDA05, Hex("F816000078000800") + off + times), TOutcome::Acked);
    EXPECT_FALSE(window.Location->Prayer->MethodEnabled);
    EXPECT_TRUE(window.Location->ShowsSunTimes);
    EXPECT_TRUE(window.Location->Prayer->TimesListText.isEmpty());
    EXPECT_EQ(std::pair(window.Location->SunriseText, window.Location->SundownText),
              std::pair(QStringLiteral("06:00"), QStringLiteral("18:05")));
}

TEST_F(LogicReplyTest, TheEnableFlagGoesToTheOpenWindowAndIsKeptAsAnswered)
{
    // No window is open yet: unlike the clock, the enable read is acked and its flag kept without
    // one.
    ASSERT_EQ(Receive(D1102, 0xF113, Hex("0007")), TOutcome::Acked);
    EXPECT_EQ(LogicDeviceEnableFlag, 7);
    TFakeLogicWindow window;
    // Cleared so that the last check proves the flag was stored again with the window open. The
    // window itself only distinguishes 0 from other values, so 7 shows as enabled while the number
    // stays 7.
    LogicDeviceEnableFlag = 0;
    ASSERT_EQ(Receive(D1102, 0xF113, Hex("0000")), TOutcome::Acked);
    EXPECT_EQ(window.Enabled, false);
    ASSERT_EQ(Receive(D1102, 0xF113, Hex("0007")), TOutcome::Acked);
    EXPECT_EQ(window.Enabled, true);
    EXPECT_EQ(LogicDeviceEnableFlag, 7) << "kept as the device answered it, also while the window shows it";
}

} // namespace

} // namespace test_LogicReply

// The area-24 reply entry: what the converters' answers store, through the dispatcher, from simulated and
// scripted converters, and the answers it must leave alone (not asked for, outside the type's table, truncated,
// refused).
#include "tests/devices/converter/protocol/ConverterSimTestSupport.h"
#include "comm/frames/zanFrame.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/cbus/zanConverterWindowLinks.h"
#include "foundation/state/zanLanguageState.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace test_ConverterReply {

namespace {

using namespace converter_sim;

// Drives converter reads and writes through the dispatcher and checks what the answers leave in
// the global tables. Simulated converters answer from their memory, which a test can fill
// beforehand, while the scripted one sends exactly the payload given to ScriptAnswer. This helper
// builds the number bytes of a request, one for a command or two for a command and an object. Each
// test then compares the outcome of the read with the stored values and read flags, so that an
// answer which must be ignored shows up both as a timeout and as unchanged state.
QByteArray Numbers(quint8 command, quint8 object = 0)
{
    // Object 0 stands for "no object" and is left out of the payload, so this helper cannot ask
    // for an object numbered 0.
    return object == 0 ? BytesOf({command}) : BytesOf({command, object});
}

class ConverterReplyTest : public TConverterSimTest {
protected:
    void SetUp() override
    {
        TConverterSimTest::SetUp();
        // The tables are globals, so values stored by an earlier test would otherwise count as
        // this test's reply.
        ZAN_CONVERTER_STATE(ZAN_RESET_PUBLIC_VARIANT)
    }
    // Keeps a bus object in the simulated converter as the target write `writeOp` would.
    void KeepObject(quint8 deviceID, quint16 writeOp, quint8 command, quint8 object, const QByteArray& record)
    {
        // The key carries the write code, which keeps the objects of the different tables apart in
        // one device's memory even when command and object number are equal.
        Device(deviceID).Memory[SimConverterObjectSlot + WordBytes(writeOp) + char(command) + char(object)] = record;
    }
};

struct TObjectCase {
    const char* name;
    quint8 device;
    quint16 writeOp;
    quint16 readOp;
    quint8 kind;
    // Returns a reference to the table slot, so one accessor both clears the slot before the read
    // and shows the result after it.
    std::function<TSumSungObject&()> stored;
    quint8 expectedKind;
    quint8 minutes;
    quint8 seconds;
};

TEST_F(ConverterReplyTest, ObjectRepliesKeepTheKindAndRunTimeByTheRulesOfTheirTable)
{
    // Every object carries run-time bytes 7, 200: 1992 seconds, or minutes 7 where the first byte stands alone.
    const auto samsung = [] () -> TSumSungObject& { return SumSungCommands[2].Objects[3]; };
    // The reference return type has to be spelled out; by default a lambda would return a copy,
    // and the test would clear and inspect something other than the table.
    const auto rs232 = [] () -> TSumSungObject& { return CBUSTable[2].Objects[3]; };
    const auto rs485 = [] () -> TSumSungObject& { return CBUSTable2[2].Objects[3]; };
    // The two bytes make 7 * 256 + 200 = 1992, and 1992 = 33 * 60 + 12, hence 33 and 12. Kind 87
    // is stored as 0 in each table, while kind 103 survives only in SumSungCommands. Kind 96
    // counts in seconds there but in whole minutes in CBUSTable, where the second byte is dropped.
    const std::vector<TObjectCase> cases{
        {"Samsung, kind 87", Samsung, 0xE407, 0xE405, 87, samsung, 0, 33, 12},
        {"Samsung, kind 103 kept", Samsung, 0xE407, 0xE405, 103, samsung, 103, 33, 12},
        {"Samsung, kind 96 in seconds", Samsung, 0xE407, 0xE405, 96, samsung, 96, 33, 12},
        {"RS232-to-bus, kind 87", Gateway, 0xE416, 0xE414, 87, rs232, 0, 33, 12},
        {"RS232-to-bus, kind 103", Gateway, 0xE416, 0xE414, 103, rs232, 0, 33, 12},
        {"RS232-to-bus, kind 96 in minutes", Gateway, 0xE416, 0xE414, 96, rs232, 96, 7, 0},
        {"RS232-to-bus, kind 1", Gateway, 0xE416, 0xE414, 1, rs232, 1, 33, 12},
        {"RS485-to-bus, kind 93 in minutes", Gateway, 0xDA57, 0xDA55, 93, rs485, 93, 7, 0},
        {"RS485-to-bus, kind 87", Gateway, 0xDA57, 0xDA55, 87, rs485, 0, 33, 12},
    };
    for (const TObjectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the slot that the cases share, so a reply that stores nothing cannot pass on the
        // values of the case before.
        c.stored() = {};
        // The record is kind, subnet 1, device 9, parameters 100 and 4, then the two run-time
        // bytes.
        KeepObject(c.device, c.writeOp, 2, 3, BytesOf({c.kind, 1, 9, 100, 4, 7, 200}));
        // Asks for command 2, object 3, the very slot that the accessors return.
        ASSERT_EQ(Read(c.device, c.readOp, Numbers(2, 3), ObjectContext), TWaitOutcome::Replied);
        const TSumSungObject& o = c.stored();
        EXPECT_EQ(o.ObjNo, 3);
        EXPECT_EQ(o.Kind, c.expectedKind);
        EXPECT_EQ(o.SubNetID, 1);
        EXPECT_EQ(o.DeviceID, 9);
        EXPECT_EQ(o.Param1, 100);
        EXPECT_EQ(o.Param2, 4);
        EXPECT_EQ(o.RunTimeMinute, c.minutes);
        EXPECT_EQ(o.RunTimeSecond, c.seconds);
        EXPECT_EQ(o.IsHadUpdated, 1);
    }
}

TEST_F(ConverterReplyTest, CommandRepliesFillTheirTables)
{
    // Samsung: attribute, values and mode; an attribute above 2 is kept as 0.
    ASSERT_EQ(Read(Samsung, 0xE401, Numbers(2), CommandContext), TWaitOutcome::Replied);
    EXPECT_EQ(SumSungCommands[2].CmdNo, 2);
    EXPECT_EQ(SumSungCommands[2].Attribute, 2);
    EXPECT_EQ(SumSungCommands[2].Value1, 0x40);
    EXPECT_EQ(SumSungCommands[2].Value3, 0x60);
    EXPECT_EQ(SumSungCommands[2].Mode, 1);
    EXPECT_EQ(SumSungCommands[2].IsHadUpdated, 1);
    // The first byte, 03, is the attribute and lies above the limit of 2, so the next read must
    // store 0 in place of the earlier 2.
    Device(Samsung).Memory[QByteArrayLiteral("convcommand") + char(0) + char(2)] = QByteArray::fromHex("03405060010000");
    ASSERT_EQ(Read(Samsung, 0xE401, Numbers(2), CommandContext), TWaitOutcome::Replied);
    EXPECT_EQ(SumSungCommands[2].Attribute, 0);

    // C-BUS commands: valid flag and as many string bytes as the array was sized for (24 + 2 on these types).
    SizeConverterString(CBUSTable[1].Command, 1013, TConverterTable::Rs232ToBus);
    ASSERT_EQ(CBUSTable[1].Command.size(), 26u);
    ASSERT_EQ(Read(Gateway, 0xE410, Numbers(1), CommandContext), TWaitOutcome::Replied);
    EXPECT_EQ(CBUSTable[1].Valid, 1);
    // The length 6 is given on both sides because the string starts with a zero style byte;
    // without it the literal would end at that byte and compare as empty.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(CBUSTable[1].Command.data()), 6), QByteArray("\0PLAY\0", 6));
    EXPECT_EQ(CBUSTable[1].Command[25], 4) << "the count byte";
    CBUSTable2[1].Command.assign(3, 0xEE);   // sized shorter: only that much is copied
    ASSERT_EQ(Read(Gateway, 0xDA51, Numbers(1)), TWaitOutcome::Replied);
    // Three places hold the style byte and the first two letters; the reply must not enlarge the
    // array.
    EXPECT_EQ(CBUSTable2[1].Command, (TConverterString{0, 'S', 'C'}));
    EXPECT_EQ(CBUSTable2[1].IsHadUpdated, 1);

    // Remarks go to the table of their kind.
    ASSERT_EQ(Read(Gateway, 0xE418, Numbers(1), RemarkContext), TWaitOutcome::Replied);
    // The four remark codes fill four tables. The remark read with 0xDA59 goes to
    // SumSungCommands2, although the command string read with 0xDA51 goes to CBUSTable2.
    ASSERT_EQ(Read(Gateway, 0xDA59, Numbers(1), RemarkContext), TWaitOutcome::Replied);
    ASSERT_EQ(Read(Gateway, 0xE428, Numbers(1)), TWaitOutcome::Replied);
    ASSERT_EQ(Read(Gateway, 0xDA69, Numbers(1)), TWaitOutcome::Replied);
    EXPECT_EQ(CBUSTable[1].Remark, QStringLiteral("Music play"));
    EXPECT_EQ(SumSungCommands2[1].Remark, QStringLiteral("Scene one"));
    EXPECT_EQ(Rs232To485Table[1].Remark, QStringLiteral("Projector on"));
    EXPECT_EQ(Rs232To485Table2[1].Remark, QStringLiteral("Screen down"));
    EXPECT_EQ(Rs232To485Table2[1].IsHadUpdatedRemark, 1);
    ASSERT_EQ(Read(Gateway, 0xE418, Numbers(7), RemarkContext), TWaitOutcome::Replied);
    EXPECT_EQ(CBUSTable[7].Remark, QString()) << "a remark the converter never had (0xFF bytes) is empty";
    // The flag is set for an empty remark as well, so a command without a remark still counts as
    // read.
    EXPECT_EQ(CBUSTable[7].IsHadUpdatedRemark, 1);
}

struct TTriggerCase {
    const char* name;
    quint16 read;
    QByteArray kept;   // kind, first, second
    // A reference for the same reason as in the object cases: the slot is cleared and checked
    // through it.
    std::function<TRs232To485&()> stored;
    quint8 kind;
};

TEST_F(ConverterReplyTest, TriggerRepliesKeepOnlyTheUniversalSwitchKind)
{
    const auto rs232 = [] () -> TRs232To485& { return Rs232To485Table[5]; };
    const auto rs485 = [] () -> TRs232To485& { return Rs232To485Table2[5]; };
    // The kept bytes are hexadecimal: 58 is kind 88, 41 is kind 65 and ff is 255.
    const std::vector<TTriggerCase> cases{
        {"bus-to-RS232, kind 88", 0xE420, QByteArray::fromHex("5807ff"), rs232, 88},
        {"bus-to-RS232, kind 65", 0xE420, QByteArray::fromHex("4107ff"), rs232, 0},
        {"bus-to-RS485, kind 88", 0xDA61, QByteArray::fromHex("5807ff"), rs485, 88},
        {"bus-to-RS485, kind 65", 0xDA61, QByteArray::fromHex("4107ff"), rs485, 0},
    };
    for (const TTriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.stored() = {};
        // The simulated converter keeps its triggers by table number, 2 for the code 0xE420 and 4
        // for 0xDA61.
        const char table = c.read == 0xE420 ? 2 : 4;
        Device(Gateway).Memory[QByteArrayLiteral("convtrigger") + table + char(5)] = c.kept;
        ASSERT_EQ(Read(Gateway, c.read, Numbers(5)), TWaitOutcome::Replied);
        EXPECT_EQ(c.stored().DecKind, c.kind);
        // Both parameters are stored even when the kind is dropped to 0.
        EXPECT_EQ(c.stored().Par1, 7);
        EXPECT_EQ(c.stored().Par2, 255);
        EXPECT_EQ(c.stored().IsHadUpdated, 1);
    }
}

TEST_F(ConverterReplyTest, StringRepliesKeepTheDelayCodesAndTheBytesTheArrayHolds)
{
    // Preset: bus-to-RS232 command 1, string 1: delay 2, hexadecimal AA 01 55.
    SizeConverterString(Rs232To485Table[1].Objects[1].Data, 1016, TConverterTable::BusToRs232);
    // The preset string is read into the array sized just above; unlike the object reads, this one
    // needs no context.
    ASSERT_EQ(Read(Long, 0xE424, Numbers(1, 1)), TWaitOutcome::Replied);
    const TRs232Obj& string = Rs232To485Table[1].Objects[1];
    EXPECT_EQ(string.RsTime, 2);
    ASSERT_EQ(string.Data.size(), 26u);
    EXPECT_EQ(string.Data[0], 1) << "hexadecimal";
    EXPECT_EQ(string.Data[1], 0xAA);
    EXPECT_EQ(string.Data[3], 0x55);
    // Index 25 is the last of the 24 + 2 bytes and holds the count, 3 for AA 01 55.
    EXPECT_EQ(string.Data[25], 3);
    // The payload starts with the status, command, string number and delay, so string byte n is
    // payload byte n + 4, and byte 15 is payload byte 19.
    EXPECT_EQ(string.ReplyByte19, string.Data[15]) << "payload byte 19 as it came";
    EXPECT_EQ(string.IsHadUpdated, 1);

    // A delay code above 8 is kept as 0; 8 is kept.
    for (const auto& [code, kept] : {std::pair{9, 0}, std::pair{8, 8}}) {
        // Table number 4, command 1 and string 1 form the key; the record is the delay code
        // followed by 26 string bytes.
        Device(Gateway).Memory[QByteArrayLiteral("convstring") + char(4) + char(1) + char(1)] =
            char(code) + QByteArray(26, '\0');
        SizeConverterString(Rs232To485Table2[1].Objects[1].Data, 1013, TConverterTable::BusToRs485);
        ASSERT_EQ(Read(Gateway, 0xDA65, Numbers(1, 1)), TWaitOutcome::Replied);
        // The limit is tested on both sides: 9 becomes 0 and 8 stays 8.
        EXPECT_EQ(Rs232To485Table2[1].Objects[1].RsTime, kept) << code;
    }
}

TEST_F(ConverterReplyTest, ARemarkGoesToTheTableOfTheSendersType)
{
    // A 1005 answering 0xE419 (a C-BUS code) is still a Samsung converter.
    ScriptAnswer(1005, 0xE419, BytesOf({0xF8, 4}) + QByteArray("Door bell").leftJustified(20, ' '));
    ASSERT_EQ(Read(Scripted, 0xE418, Numbers(4), RemarkContext), TWaitOutcome::Replied);
    EXPECT_EQ(SumSungCommands[4].Remark, QStringLiteral("Door bell"));
    EXPECT_EQ(SumSungCommands[4].IsHadUpdatedRemark, 1);
    // The table that the reply code alone would suggest must stay unread.
    EXPECT_EQ(CBUSTable[4].IsHadUpdatedRemark, 0);

    // The opposite case: a 1013 answers with 0xE40A and its remark still goes to CBUSTable.
    ScriptAnswer(1013, 0xE40A, BytesOf({0xF8, 4}) + QByteArray("Amplifier").leftJustified(20, ' '));
    ASSERT_EQ(Read(Scripted, 0xE409, Numbers(4), RemarkContext), TWaitOutcome::Replied);
    EXPECT_EQ(CBUSTable[4].Remark, QStringLiteral("Amplifier"));
    // The remark stored by the 1005 must survive an answer with the same command number from
    // another type.
    EXPECT_EQ(SumSungCommands[4].Remark, QStringLiteral("Door bell"));
}

// A read answered by the scripted converter with an answer that is not the one asked for.
struct TStrayCase {
    const char* name;
    quint16 type;           // of the scripted converter
    quint16 read;
    QByteArray numbers;     // the read's command (and object)
    // The context given to Read; 0 where the read is made without one.
    quint16 context;
    quint16 reply;
    QByteArray payload;
    std::function<quint8()> flag;   // the read flag the answer must leave at 0; none outside the tables
};

TEST_F(ConverterReplyTest, AnswersNotAskedForOrOutsideTheTypesTableChangeNothing)
{
    const QByteArray string26(26, 'x');
    // The first four answers fail on the match with the waiting read: another command, another
    // object, another code, another context. The last four echo their read correctly but name a
    // number or a table that the sender's type does not have.
    const std::vector<TStrayCase> cases{
        {"RS485 command 5 while command 4 is read", 1013, 0xDA51, Numbers(4), 0, 0xDA52,
         BytesOf({0xF8, 5, 1}) + string26, [] { return CBUSTable2[5].IsHadUpdated; }},
        {"string of object 2 while object 1 is read", 1013, 0xE424, Numbers(1, 1), 0, 0xE425,
         BytesOf({0xF8, 1, 2, 0}) + string26, [] { return Rs232To485Table[1].Objects[2].IsHadUpdated; }},
        {"trigger answering another code's read", 1013, 0xE428, Numbers(3), 0, 0xE421, BytesOf({0xF8, 3, 88, 1, 0}),
         [] { return Rs232To485Table[3].IsHadUpdated; }},
        {"Samsung command under the remark context", 1005, 0xE401, Numbers(3), RemarkContext, 0xE402,
         BytesOf({0xF8, 3, 1, 2, 3, 4, 0}), [] { return SumSungCommands[3].IsHadUpdated; }},
        {"Samsung command 120", 1005, 0xE401, Numbers(120), CommandContext, 0xE402,
         BytesOf({0xF8, 120, 1, 2, 3, 4, 0}), nullptr},
        {"RS232 command 150 of a 1009", 1009, 0xE410, Numbers(150), CommandContext, 0xE411,
         BytesOf({0xF8, 150, 1}) + string26, [] { return CBUSTable[150].IsHadUpdated; }},
        {"RS232 object 21", 1013, 0xE414, Numbers(1, 21), ObjectContext, 0xE415,
         BytesOf({0xF8, 1, 21, 1, 1, 2, 3, 4, 0, 5}), nullptr},
        {"RS485 trigger of a 1016, which has none", 1016, 0xDA61, Numbers(2), 0, 0xDA62,
         BytesOf({0xF8, 2, 88, 1, 0}), [] { return Rs232To485Table2[2].IsHadUpdated; }},
    };
    for (const TStrayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptAnswer(c.type, c.reply, c.payload);
        // A timeout, not a reply: an ignored answer must also leave the read waiting.
        EXPECT_EQ(Read(Scripted, c.read, c.numbers, c.context), TWaitOutcome::TimedOut);
        // An empty function means that there is no table slot to look at, as for command 120 of a
        // 1005 or object 21.
        if (c.flag) {
            EXPECT_EQ(c.flag(), 0);
        }
    }

    // The same RS232 command 150 of a 1016 is in its table.
    ScriptAnswer(1016, 0xE411, BytesOf({0xF8, 150, 1}));
    // Only the type differs from the 1009 case above: 150 is within the 200 commands of a 1016, so
    // the sender's type sets the limit and not the size of the array.
    EXPECT_EQ(Read(Scripted, 0xE410, Numbers(150), CommandContext), TWaitOutcome::Replied);
    EXPECT_EQ(CBUSTable[150].IsHadUpdated, 1);

    // With no read waiting, an answer without context and echo stores nothing.
    CurSubNetID = Sub;
    // Subnet and device are set to the sender's address, so a mismatch there cannot be the reason
    // why the answer is ignored.
    CurDeviceID = Gateway;
    const QByteArray unasked = DeviceFrame(Sub, Gateway, 1013, 0xDA62, BytesOf({0xF8, 6, 88, 1, 0}));
    // Hands the frame straight to the dispatcher, because going through Read would make it an
    // awaited answer.
    DispatchFrame(unasked, int(unasked.size()), false);
    EXPECT_EQ(Rs232To485Table2[6].IsHadUpdated, 0);
}

// One answer of each stored kind, whole (it is taken) and without its last byte (it is not).
struct TTruncatedCase {
    quint16 type;
    quint16 read;
    QByteArray numbers;
    quint16 context;
    quint16 reply;
    QByteArray payload;
};

TEST_F(ConverterReplyTest, ATruncatedAnswerChangesNothingAndEndsNoRead)
{
    const QByteArray remark = QByteArray("Remark").leftJustified(20, ' ');
    const QByteArray string26(26, 'x');
    // An object record of seven bytes: kind, subnet, device, two parameters and the run time 0, 5.
    const QByteArray object = BytesOf({1, 1, 2, 3, 4, 0, 5});
    // Each reply code is the read code plus 1, and the payload has the exact length its kind
    // needs, so cutting a single byte already makes it too short.
    const std::vector<TTruncatedCase> cases{
        {1005, 0xE401, Numbers(1), CommandContext, 0xE402, BytesOf({0xF8, 1, 1, 2, 3, 4, 0})},
        {1013, 0xE410, Numbers(1), CommandContext, 0xE411, BytesOf({0xF8, 1, 1}) + string26},
        {1013, 0xDA51, Numbers(1), 0, 0xDA52, BytesOf({0xF8, 1, 1}) + string26},
        {1013, 0xE420, Numbers(1), 0, 0xE421, BytesOf({0xF8, 1, 88, 1, 0})},
        {1013, 0xDA61, Numbers(1), 0, 0xDA62, BytesOf({0xF8, 1, 88, 1, 0})},
        {1005, 0xE409, Numbers(1), RemarkContext, 0xE40A, BytesOf({0xF8, 1}) + remark},
        {1013, 0xE418, Numbers(1), RemarkContext, 0xE419, BytesOf({0xF8, 1}) + remark},
        {1013, 0xDA59, Numbers(1), RemarkContext, 0xDA5A, BytesOf({0xF8, 1}) + remark},
        {1013, 0xE428, Numbers(1), 0, 0xE429, BytesOf({0xF8, 1}) + remark},
        {1013, 0xDA69, Numbers(1), 0, 0xDA6A, BytesOf({0xF8, 1}) + remark},
        {1005, 0xE405, Numbers(1, 1), ObjectContext, 0xE406, BytesOf({0xF8, 1, 1}) + object},
        {1013, 0xE414, Numbers(1, 1), ObjectContext, 0xE415, BytesOf({0xF8, 1, 1}) + object},
        {1013, 0xDA55, Numbers(1, 1), ObjectContext, 0xDA56, BytesOf({0xF8, 1, 1}) + object},
        {1013, 0xE424, Numbers(1, 1), 0, 0xE425, BytesOf({0xF8, 1, 1, 0}) + string26},
        {1013, 0xDA65, Numbers(1, 1), 0, 0xDA66, BytesOf({0xF8, 1, 1, 0}) + string26},
        {1013, 0xE41C, {}, 0, 0xE41D, BytesOf({0xF8, 3, 1})},
        {1013, 0xE42C, {}, 0, 0xE42D, BytesOf({0xF8, 2})},
    };
    // Runs before each case, so the flags start at 0 again after the whole answer of the case
    // before. With 26 places per array, a string answer cut by one byte brings fewer bytes than
    // the array holds.
    const auto sizeArrays = [] {
        ZAN_CONVERTER_STATE(ZAN_RESET_PUBLIC_VARIANT)
        CBUSTable[1].Command.assign(26, 0);
        CBUSTable2[1].Command.assign(26, 0);
        Rs232To485Table[1].Objects[1].Data.assign(26, 0);
        Rs232To485Table2[1].Objects[1].Data.assign(26, 0);
    };
    for (const TTruncatedCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("reply %1").arg(c.reply, 4, 16).toStdString());
        sizeArrays();
        // chopped returns a shortened copy, which leaves the payload of the case whole for the
        // second half of the test.
        ScriptAnswer(c.type, c.reply, c.payload.chopped(1));
        EXPECT_EQ(Read(Scripted, c.read, c.numbers, c.context), TWaitOutcome::TimedOut);
        // The serial settings and the mode have no read flag, so their own variables are checked
        // for the last two cases.
        EXPECT_TRUE(ComSettingBuf.empty());
        EXPECT_EQ(CurRS232ToBUSMode, 0);
        // The flags are not negative, so the sum is 0 only when each of them is 0. Adding up all
        // the tables also catches an answer that was stored in the wrong one.
        EXPECT_EQ(SumSungCommands[1].IsHadUpdated + SumSungCommands[1].IsHadUpdatedRemark
                      + SumSungCommands[1].Objects[1].IsHadUpdated + CBUSTable[1].IsHadUpdated
                      + CBUSTable[1].IsHadUpdatedRemark + CBUSTable[1].Objects[1].IsHadUpdated
                      + CBUSTable2[1].IsHadUpdated + CBUSTable2[1].Objects[1].IsHadUpdated
                      + SumSungCommands2[1].IsHadUpdatedRemark + Rs232To485Table[1].IsHadUpdated
                      + Rs232To485Table[1].IsHadUpdatedRemark + Rs232To485Table[1].Objects[1].IsHadUpdated
                      + Rs232To485Table2[1].IsHadUpdated + Rs232To485Table2[1].IsHadUpdatedRemark
                      + Rs232To485Table2[1].Objects[1].IsHadUpdated,
                  0);

        ScriptAnswer(c.type, c.reply, c.payload);
        // The counterpart to the timeout: the same answer with its last byte is accepted, so the
        // missing byte was the only thing wrong with it.
        EXPECT_EQ(Read(Scripted, c.read, c.numbers, c.context), TWaitOutcome::Replied) << "whole, it is taken";
    }
}

TEST_F(ConverterReplyTest, AnObjectsRunTimeNoObjectHoldsChangesNothingAndEndsNoRead)
{
    // An object keeps minutes and seconds a byte each: 255:59 (0x3BFF seconds) at most.
    const struct {
        // Read and reply code of one object table; the three entries cover the three tables that
        // keep bus objects.
        quint16 type, read, reply;
        std::function<TSumSungObject&()> stored;
    } objects[] = {
        {1005, 0xE405, 0xE406, [] () -> TSumSungObject& { return SumSungCommands[1].Objects[1]; }},
        {1013, 0xE414, 0xE415, [] () -> TSumSungObject& { return CBUSTable[1].Objects[1]; }},
        {1013, 0xDA55, 0xDA56, [] () -> TSumSungObject& { return CBUSTable2[1].Objects[1]; }},
    };
    for (const auto& o : objects) {
        SCOPED_TRACE(QStringLiteral("reply %1").arg(o.reply, 4, 16).toStdString());
        // Known values are put in first, so "changes nothing" means that 5 and 2 are still there,
        // not merely that nothing was ever stored.
        o.stored() = {.Kind = 5, .RunTimeMinute = 2, .RunTimeSecond = 5, .IsHadUpdated = 1};
        // 0x3C00 is 15360 seconds, or 256:00, the first value too large for the minute byte.
        // 0xD727 is 917:59 and 0xFFFF is 1092:15; cut to one byte, 917 would turn into a plausible
        // 149 minutes.
        for (const QByteArray& runTime : {BytesOf({0x3C, 0x00}), BytesOf({0xD7, 0x27}), BytesOf({0xFF, 0xFF})}) {
            ScriptAnswer(o.type, o.reply, BytesOf({0xF8, 1, 1, 1, 1, 9, 100, 4}) + runTime);
            EXPECT_EQ(Read(Scripted, o.read, Numbers(1, 1), ObjectContext), TWaitOutcome::TimedOut);
            EXPECT_EQ(o.stored().Kind, 5);
            EXPECT_EQ(o.stored().RunTimeMinute, 2);
        }
        // The largest run time that fits: 255 * 60 + 59 = 15359 = 0x3BFF. It must be accepted and
        // split into 255 and 59.
        ScriptAnswer(o.type, o.reply, BytesOf({0xF8, 1, 1, 1, 1, 9, 100, 4, 0x3B, 0xFF}));
        EXPECT_EQ(Read(Scripted, o.read, Numbers(1, 1), ObjectContext), TWaitOutcome::Replied);
        EXPECT_EQ(o.stored().RunTimeMinute, 255);
        EXPECT_EQ(o.stored().RunTimeSecond, 59);
    }
}

TEST_F(ConverterReplyTest, ARefusalEndsTheReadAndStoresNothing)
{
    // The answer echoes the command and has its full length; only the first byte, 0xF5 in place of
    // 0xF8, makes it a refusal.
    ScriptAnswer(1013, 0xE411, BytesOf({0xF5, 1, 1}) + QByteArray(26, 'x'));
    // Refused is an outcome of its own, so the caller learns of the rejection and does not see a
    // timeout.
    EXPECT_EQ(Read(Scripted, 0xE410, Numbers(1), CommandContext), TWaitOutcome::Refused);
    EXPECT_EQ(CBUSTable[1].IsHadUpdated, 0);
}

struct TConfirmationCase {
    const char* name;
    quint16 write;
    QByteArray payload;
    QByteArray answer;   // of the scripted converter, to op + 1
    TWaitOutcome outcome;
};

TEST_F(ConverterReplyTest, AWriteIsConfirmedOnlyWithTheEchoOfWhatItWrote)
{
    // The case without an echo byte writes command 0 on purpose: a missing byte taken as 0 would
    // match it. The serial port write is confirmed by the status alone, and a refusal counts
    // although it does not repeat the object number.
    const std::vector<TConfirmationCase> cases{
        {"command echoed", 0xE403, Numbers(9), BytesOf({0xF8, 9}), TWaitOutcome::Replied},
        {"another command", 0xE403, Numbers(9), BytesOf({0xF8, 8}), TWaitOutcome::TimedOut},
        {"no echo byte", 0xE403, Numbers(0), BytesOf({0xF8}), TWaitOutcome::TimedOut},
        {"object echoed", 0xE416, Numbers(9, 3), BytesOf({0xF8, 9, 3}), TWaitOutcome::Replied},
        {"another object", 0xE416, Numbers(9, 3), BytesOf({0xF8, 9, 4}), TWaitOutcome::TimedOut},
        {"serial port", 0xE41E, BytesOf({3, 1}), BytesOf({0xF8}), TWaitOutcome::Replied},
        {"refused", 0xE426, Numbers(9, 3), BytesOf({0xF5, 9}), TWaitOutcome::Refused},
    };
    for (const TConfirmationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The confirmation comes under the write code plus 1, just as a read's reply does.
        ScriptAnswer(1013, quint16(c.write + 1), c.answer);
        // Read serves for writes too: it sends the code with its payload and waits for the
        // outcome.
        EXPECT_EQ(Read(Scripted, c.write, c.payload), c.outcome);
    }
}

TEST_F(ConverterReplyTest, SerialSettingsAreKeptWithTheFirstCheckByte)
{
    ASSERT_EQ(Read(Gateway, 0xE41C, {}), TWaitOutcome::Replied);
    // Four bytes: the status, the two settings and the byte that follows them in the frame.
    ASSERT_EQ(ComSettingBuf.size(), 4u);
    EXPECT_EQ(ComSettingBuf[0], 0xF8);
    EXPECT_EQ(ComSettingBuf[1], 3);
    EXPECT_EQ(ComSettingBuf[2], 1);
    const QByteArray answer = DeviceFrame(Sub, Gateway, 1013, 0xE41D, BytesOf({0xF8, 3, 1}));
    // The expected byte is taken from a frame built again with the same sender and payload; its
    // CRC is the last two bytes, so size - 2 is the first of them.
    EXPECT_EQ(ComSettingBuf[3], quint8(answer[answer.size() - 2])) << "the first CRC byte";

    ASSERT_EQ(Read(Gateway, 0xDA5D, {}), TWaitOutcome::Replied);
    // The second read replaces the settings of the first port in the same buffer, where index 1
    // changes from 3 to 5.
    EXPECT_EQ(ComSettingBuf[1], 5) << "the RS485 port";
}

class TModeWindow final : public TZanFormOf<QWidget>, public IConverterWindowLink {
public:
    TModeWindow() : TZanFormOf<QWidget>(nullptr, ConverterWindowFormName) {}
    void ShowReportedMode(const QString& modeText) override { Shown << modeText; }
    QStringList Shown;
};

TEST_F(ConverterReplyTest, TheReportedModeReachesTheOpenConverterWindow)
{
    LanguageType = 1;
    Device(Gateway).Memory[SimConverterModeSlot] = BytesOf({2});
    // Without a window the reply must still succeed and store the mode.
    ASSERT_EQ(Read(Gateway, 0xE42C, {}), TWaitOutcome::Replied) << "no window open";
    EXPECT_EQ(CurRS232ToBUSMode, 2);

    // Created only after the first read, so the mode 2 reported before must not appear in Shown.
    TModeWindow window;
    Device(Gateway).Memory[SimConverterModeSlot] = BytesOf({1});
    ASSERT_EQ(Read(Gateway, 0xE42C, {}), TWaitOutcome::Replied);
    // The mode text depends on the sender's type as well as on the number, so a second type
    // reports to the same window.
    ScriptAnswer(1007, 0xE42D, BytesOf({0xF8, 2}));
    ASSERT_EQ(Read(Scripted, 0xE42C, {}), TWaitOutcome::Replied);
    // A type without a mode table still reaches the window, but with an empty text.
    ScriptAnswer(1006, 0xE42D, BytesOf({0xF8, 2}));
    ASSERT_EQ(Read(Scripted, 0xE42C, {}), TWaitOutcome::Replied);
    // Comparing the whole list also pins the order and shows that each answer reached the window
    // exactly once.
    EXPECT_EQ(window.Shown, (QStringList{"Transparent", "Gateway", ""})) << "the 1013's, the 1007's, no mode table";
    EXPECT_EQ(CurRS232ToBUSMode, 2);
}

} // namespace

} // namespace test_ConverterReply

// The simulated area-24 converters over the real UDP way on loopback, answered through the dispatcher and the
// family's reply entry: each item of every table is written, then read back into the converter window's tables.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/cbus/zanConverterRequests.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace test_ConverterBus {

namespace {

constexpr quint8 Sub = 1;
enum : quint8 { Samsung = 131, Gateway = 132, Long = 133 };

// The result is exactly size bytes: shorter text is filled with spaces and longer text is cut.
// Padded("Fans", 20) gives four letters and sixteen spaces. In the tables below, an expression
// such as 7 + Padded("Fans", 20) is no addition of numbers; it puts a byte 7, the item number, in
// front of the text.
QByteArray Padded(const char* text, int size)
{
    return QByteArray(text).leftJustified(size, ' ', true);
}

// A serial string as the window sends it: [style, 24 bytes, count].
QByteArray SerialString(bool hex, const QByteArray& bytes)
{
    // The count is taken from the bytes as given, before they are padded, so it tells the reader
    // where the string ends. Callers must pass at most 24 bytes, or the count would exceed what is
    // carried. For "ON" the 26 bytes are 0, 'O', 'N', 22 zeros and 2.
    return char(hex ? 1 : 0) + bytes.leftJustified(24, '\0', true) + char(bytes.size());
}

// One row of the first test: a write, the read that fetches the same item, and the check on the
// table which that read filled. The payload of the read holds only the numbers that select the
// item and, for an object, its place in the item.
struct TWriteReadCase {
    const char* name;
    quint8 device;
    quint16 write;
    QByteArray writePayload;
    quint16 read;
    QByteArray readNumbers;
    // Goes with the read only; the loop sends each write with context 0.
    quint16 context;
    std::function<void()> check;
};

// Runs a simulated bus with three converters behind a real UDP link, so that a request leaves
// through the normal transport and its answer comes back through the registered reply entries into
// the global tables. The tests reach into the same bus to make a device refuse or to look at
// recorded requests. Members are destroyed in reverse order, so the link goes before the bus it
// was built from.
class ConverterBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        // The simulator's kinds are registered before the devices are added and before the link
        // starts, so nothing is asked of the bus until it is fully set up.
        RegisterSimTargetWriteKinds();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        bus.AddDevice(Sub, Samsung, 1005);
        bus.AddDevice(Sub, Gateway, 1013);
        bus.AddDevice(Sub, Long, 1016);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        // A failed assertion here leaves SetUp at once, and GoogleTest then skips the test body
        // but still runs TearDown.
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        // The tables the checks look at live outside the fixture, so a new fixture object for each
        // test does not renew them. No semicolon follows because the expansion brings its own.
        ZAN_CONVERTER_STATE(ZAN_RESET_PUBLIC_VARIANT)
    }
    void TearDown() override
    {
        // Teardown runs against the order of SetUp: what this class registered goes first, the
        // base class's part last.
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    // A request as the converter's requests send it: CurObjNo and CurSubObjNo from its first two bytes.
    static TWaitOutcome Send(quint8 device, quint16 op, const QByteArray& payload, quint16 context)
    {
        TBusRequest request = DeviceRequestWithContext(Sub, device, op, context, payload);
        // The callback keeps its own copy of the payload and sets both numbers anew before each
        // send, so a repeated send does not depend on what other code left in these globals. A
        // payload too short to hold a number gives 0, as with the port reads, which have no
        // payload.
        request.BeforeEachSend = [payload] {
            // The cast matters for item numbers above 127: where char is signed, item 200 would
            // otherwise arrive as -56.
            CurObjNo = payload.isEmpty() ? 0 : quint8(payload[0]);
            CurSubObjNo = payload.size() < 2 ? 0 : quint8(payload[1]);
        };
        // With this set a negative answer ends the request, which the refusal test below relies on
        // to see Refused.
        request.StopOnReplyFail = true;
        return RunBusRequest(request);
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(ConverterBusTest, EveryItemWrittenIsReadBackIntoTheWindowsTables)
{
    // The strings' arrays are sized before their reads, as the window's readers do.
    SizeConverterString(CBUSTable[7].Command, 1013, TConverterTable::Rs232ToBus);
    // Item 200 is read from the 1016 device, so its array is sized for that type; the other
    // strings here belong to the 1013.
    SizeConverterString(CBUSTable[200].Command, 1016, TConverterTable::Rs232ToBus);
    SizeConverterString(CBUSTable2[7].Command, 1013, TConverterTable::Rs485ToBus);
    // In the bus-to-serial direction the string belongs to an object inside the item, so it is the
    // Data of object 20 that needs its size, the same object the string rows use.
    SizeConverterString(Rs232To485Table[7].Objects[20].Data, 1013, TConverterTable::BusToRs232);
    SizeConverterString(Rs232To485Table2[7].Objects[20].Data, 1013, TConverterTable::BusToRs485);

    // Each row gives name, device, write code and payload, read code and payload, context of the
    // read, and check. The RS485-to-bus remark is checked in SumSungCommands2, although the
    // command and object of that direction land in CBUSTable2. Both port rows check the same
    // ComSettingBuf, where the two written bytes follow a leading 0xF8.
    const std::vector<TWriteReadCase> cases{
        {"Samsung command", Samsung, 0xE403, BytesOf({5, 1, 0x11, 0x22, 0x33, 2, 0, 0}), 0xE401, BytesOf({5}), 1501,
         [] {
             EXPECT_EQ(SumSungCommands[5].Attribute, 1);
             EXPECT_EQ(SumSungCommands[5].Value2, 0x22);
             EXPECT_EQ(SumSungCommands[5].Mode, 2);
         }},
        {"Samsung remark", Samsung, 0xE40B, 5 + Padded("Welcome", 20), 0xE409, BytesOf({5}), 1500,
         [] { EXPECT_EQ(SumSungCommands[5].Remark, QStringLiteral("Welcome")); }},
        {"Samsung object 48", Samsung, 0xE407, BytesOf({5, 48, 89, 1, 20, 100, 0, 0x01, 0x4A}), 0xE405,
         BytesOf({5, 48}), 1502,
         [] {
             const TSumSungObject& o = SumSungCommands[5].Objects[48];
             EXPECT_EQ(o.Kind, 89);
             EXPECT_EQ(o.DeviceID, 20);
             // The last two payload bytes, 0x01 and 0x4A, form one number with the high byte
             // first: 0x014A is 330 seconds, which the table holds as 5 minutes and 30 seconds.
             EXPECT_EQ(o.RunTimeMinute, 5);
             EXPECT_EQ(o.RunTimeSecond, 30);
         }},
        {"RS232-to-bus command", Gateway, 0xE412, BytesOf({7, 1}) + SerialString(false, "ON"), 0xE410, BytesOf({7}),
         1501,
         [] {
             EXPECT_EQ(CBUSTable[7].Valid, 1);
             // Command keeps the layout of the sent string: index 0 is the style, the text starts
             // at index 1, and index 25 is the count, here 2 for "ON".
             EXPECT_EQ(CBUSTable[7].Command[1], 'O');
             EXPECT_EQ(CBUSTable[7].Command[25], 2);
         }},
        {"RS232-to-bus remark", Gateway, 0xE41A, 7 + Padded("Lights", 20), 0xE418, BytesOf({7}), 1500,
         [] { EXPECT_EQ(CBUSTable[7].Remark, QStringLiteral("Lights")); }},
        {"RS232-to-bus object", Gateway, 0xE416, BytesOf({7, 20, 96, 1, 21, 1, 100, 9, 0}), 0xE414, BytesOf({7, 20}),
         1502,
         [] {
             EXPECT_EQ(CBUSTable[7].Objects[20].Kind, 96);
             // Unlike the Samsung object, the two time bytes 9 and 0 are not a count of seconds.
             // Read that way, 0x0900 would be 2304 seconds, or 38 minutes; the first byte is the
             // minutes as they stand.
             EXPECT_EQ(CBUSTable[7].Objects[20].RunTimeMinute, 9);
         }},
        {"bus-to-RS232 trigger", Gateway, 0xE422, BytesOf({7, 88, 3, 255}), 0xE420, BytesOf({7}), 0,
         [] {
             EXPECT_EQ(Rs232To485Table[7].DecKind, 88);
             EXPECT_EQ(Rs232To485Table[7].Par2, 255);
         }},
        {"bus-to-RS232 string", Gateway, 0xE426, BytesOf({7, 20, 4}) + SerialString(true, QByteArray::fromHex("0a0b")),
         0xE424, BytesOf({7, 20}), 0,
         [] {
             EXPECT_EQ(Rs232To485Table[7].Objects[20].RsTime, 4);
             // Index 0 holds the hex style, so the bytes 0x0A and 0x0B lie at 1 and 2.
             EXPECT_EQ(Rs232To485Table[7].Objects[20].Data[2], 0x0B);
         }},
        {"bus-to-RS232 remark", Gateway, 0xE42A, 7 + Padded("Beamer", 20), 0xE428, BytesOf({7}), 0,
         [] { EXPECT_EQ(Rs232To485Table[7].Remark, QStringLiteral("Beamer")); }},
        {"RS232 port", Gateway, 0xE41E, BytesOf({4, 2}), 0xE41C, {}, 0,
         [] { EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(ComSettingBuf.data()), 3), BytesOf({0xF8, 4, 2})); }},
        {"mode", Gateway, 0xE42E, BytesOf({2}), 0xE42C, {}, 0, [] { EXPECT_EQ(CurRS232ToBUSMode, 2); }},
        {"RS485-to-bus command", Gateway, 0xDA53, BytesOf({7, 0}) + SerialString(false, "GO"), 0xDA51, BytesOf({7}), 0,
         [] {
             EXPECT_EQ(CBUSTable2[7].Valid, 0);
             // The second letter of "GO", one place further on because of the style byte at index
             // 0.
             EXPECT_EQ(CBUSTable2[7].Command[2], 'O');
         }},
        {"RS485-to-bus object", Gateway, 0xDA57, BytesOf({7, 1, 88, 1, 22, 4, 255, 0, 0}), 0xDA55, BytesOf({7, 1}),
         1502, [] { EXPECT_EQ(CBUSTable2[7].Objects[1].DeviceID, 22); }},
        {"RS485-to-bus remark", Gateway, 0xDA5B, 7 + Padded("Fans", 20), 0xDA59, BytesOf({7}), 1500,
         [] { EXPECT_EQ(SumSungCommands2[7].Remark, QStringLiteral("Fans")); }},
        {"bus-to-RS485 trigger", Gateway, 0xDA63, BytesOf({7, 88, 9, 0}), 0xDA61, BytesOf({7}), 0,
         [] { EXPECT_EQ(Rs232To485Table2[7].Par1, 9); }},
        {"bus-to-RS485 string", Gateway, 0xDA67, BytesOf({7, 20, 8}) + SerialString(false, "UP"), 0xDA65,
         BytesOf({7, 20}), 0,
         [] {
             EXPECT_EQ(Rs232To485Table2[7].Objects[20].RsTime, 8);
             EXPECT_EQ(Rs232To485Table2[7].Objects[20].Data[1], 'U');
         }},
        {"bus-to-RS485 remark", Gateway, 0xDA6B, 7 + Padded("Screen", 20), 0xDA69, BytesOf({7}), 0,
         [] { EXPECT_EQ(Rs232To485Table2[7].Remark, QStringLiteral("Screen")); }},
        {"RS485 port", Gateway, 0xDA5F, BytesOf({6, 1}), 0xDA5D, {}, 0,
         [] { EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(ComSettingBuf.data()), 3), BytesOf({0xF8, 6, 1})); }},
        {"command 200 of a 1016", Long, 0xE412, BytesOf({200, 1}) + SerialString(false, "LAST"), 0xE410,
         BytesOf({200}), 1501, [] { EXPECT_EQ(CBUSTable[200].Command[4], 'T'); }},
    };
    for (const TWriteReadCase& c : cases) {
        // Adds the row's name to a failure inside the loop, where the line alone would not tell
        // which row it was.
        SCOPED_TRACE(c.name);
        // Both assertions end the whole test, so after a failed exchange no later row runs. The
        // check would otherwise look at a table that no reply had filled.
        ASSERT_EQ(Send(c.device, c.write, c.writePayload, 0), TWaitOutcome::Replied);
        ASSERT_EQ(Send(c.device, c.read, c.readNumbers, c.context), TWaitOutcome::Replied);
        // The check has to follow its own read directly, since a later row may fill the same
        // buffer again, as the two port rows do.
        c.check();
    }
}

TEST_F(ConverterBusTest, AConverterThatRefusesWritesKeepsWhatItHad)
{
    // The device refuses writes only; the read below still gets its answer, which is what makes
    // the kept value visible.
    bus.FindDevice(Sub, Gateway)->RefuseWrites = true;
    EXPECT_EQ(Send(Gateway, 0xE422, BytesOf({3, 88, 3, 255}), 0), TWaitOutcome::Refused);
    ASSERT_EQ(Send(Gateway, 0xE420, BytesOf({3}), 0), TWaitOutcome::Replied);
    EXPECT_EQ(Rs232To485Table[3].DecKind, 0);
    // Tells an entry filled by an answer from one that was never reached, so that the 0 above
    // counts as the converter's own value.
    EXPECT_EQ(Rs232To485Table[3].IsHadUpdated, 1);
}

// A request of the family's request set: what it sends, and the read that brings the item back.
struct TRequestCase {
    const char* name;
    // Calls a function of the family itself and gives back its success, so here the function has
    // to choose the operation code and build the payload.
    std::function<bool()> write;
    quint16 writeOp;
    // The exact payload expected on the bus under writeOp, with the item number in front and any
    // padding included.
    QByteArray sent;
    std::function<bool()> read;
    std::function<void()> check;
};

TEST_F(ConverterBusTest, EachRequestSendsItsBytesAndWhatItWroteReadsBackEqual)
{
    // The string rows below use item 9 and, for the bus-to-serial strings, its object 3; a new row
    // with another item needs its own call here.
    SizeConverterString(CBUSTable[9].Command, 1013, TConverterTable::Rs232ToBus);
    SizeConverterString(CBUSTable2[9].Command, 1013, TConverterTable::Rs485ToBus);
    SizeConverterString(Rs232To485Table[9].Objects[3].Data, 1013, TConverterTable::BusToRs232);
    SizeConverterString(Rs232To485Table2[9].Objects[3].Data, 1013, TConverterTable::BusToRs485);
    // The carriage return is an ordinary byte of the string and is counted, so the count is 3. It
    // shows that a control character passes unchanged.
    const QByteArray onString = SerialString(false, "ON\r");
    const QByteArray hexString = SerialString(true, QByteArray::fromHex("01ff"));

    // The last argument of the shared functions picks the table. For ModifySumSungCMDRemark, 0 to
    // 4 give the codes 0xE40B, 0xE41A, 0xE42A, 0xDA5B and 0xDA6B. ModifyRs232To485Option,
    // ModifyRs232ObjectInfo and ModifyComSetting take 0 for RS232 and 1 for RS485. The number
    // before that in ModifyComSetting is where the data starts: F8 04 02 from index 1 sends 04 02.
    const std::vector<TRequestCase> cases{
        {"Samsung configuration", [] { return ModifySumSungCMDConfig(Sub, Samsung, 9, 2, 0x10, 0x20, 0x30, 1); }, 0xE403,
         BytesOf({9, 2, 0x10, 0x20, 0x30, 1, 0, 0}), [] { return ReadSumSungCommand(Sub, Samsung, 9, 1501, 1005); },
         [] {
             EXPECT_EQ(SumSungCommands[9].Attribute, 2);
             EXPECT_EQ(SumSungCommands[9].Value3, 0x30);
             EXPECT_EQ(SumSungCommands[9].Mode, 1);
         }},
        {"Samsung remark cut at 20 bytes", [] { return ModifySumSungCMDRemark(Sub, Samsung, 9, QStringLiteral("  abcdefghijklmnopqrstuvwxy "), 1005, 0); },
         0xE40B, 9 + QByteArray("abcdefghijklmnopqrst"),
         [] { return ReadSumSungCommandRemark(Sub, Samsung, 9, 1500, 1005); },
         [] { EXPECT_EQ(SumSungCommands[9].Remark, QStringLiteral("abcdefghijklmnopqrst")); }},
        {"Samsung object", [] { return ModifySumSungObject(Sub, Samsung, {.CommandNo = 9, .ObjectNo = 4, .Kind = 89, .SubNetID = 1, .DeviceID = 30, .First = 5, .Second = 100, .Third = 5, .Fourth = 30, .DeviceType = 1005, .GridSel = 0}); },
         0xE407, BytesOf({9, 4, 89, 1, 30, 5, 100, 0x01, 0x4A}),
         [] { return ReadSumSungObject(Sub, Samsung, 9, 4, 1502, 1005); },
         [] {
             EXPECT_EQ(SumSungCommands[9].Objects[4].DeviceID, 30);
             // Third and Fourth are given as 5 minutes and 30 seconds and travel as 5 * 60 + 30 =
             // 330, the bytes 01 4A; the read splits them again.
             EXPECT_EQ(SumSungCommands[9].Objects[4].RunTimeSecond, 30);
         }},
        {"RS232-to-bus command, all bytes of a 1013", [=] { return ModifySumSungCMDConfigFor1006(Sub, Gateway, 9, char(1) + onString, 1013, 1); },
         0xE412, BytesOf({9, 1}) + onString, [] { return ReadSumSungCommand(Sub, Gateway, 9, 1501, 1013); },
         [] {
             EXPECT_EQ(CBUSTable[9].Valid, 1);
             EXPECT_EQ(CBUSTable[9].Command[3], 0x0D);
             // The last of the 26 string bytes arrived too, so nothing was cut from the 27 data
             // bytes that a 1013 takes after the item number.
             EXPECT_EQ(CBUSTable[9].Command[25], 3);
         }},
        {"RS232-to-bus remark, empty", [] { return ModifySumSungCMDRemark(Sub, Gateway, 9, QString(), 1013, 1); }, 0xE41A,
         9 + QByteArray(20, ' '), [] { return ReadSumSungCommandRemark(Sub, Gateway, 9, 1500, 1013); },
         [] { EXPECT_EQ(CBUSTable[9].Remark, QString()); }},
        {"RS232-to-bus object of kind 93", [] { return ModifySumSungObject(Sub, Gateway, {.CommandNo = 9, .ObjectNo = 3, .Kind = 93, .SubNetID = 1, .DeviceID = 31, .First = 1, .Second = 2, .Third = 5, .Fourth = 30, .DeviceType = 1013, .GridSel = 1}); },
         0xE416, BytesOf({9, 3, 93, 1, 31, 1, 2, 5, 0}), [] { return ReadSumSungObject(Sub, Gateway, 9, 3, 1502, 1013); },
         [] {
             EXPECT_EQ(CBUSTable[9].Objects[3].Kind, 93);
             // The request also names 30 in Fourth, yet the last byte expected on the bus is 0:
             // for this kind the minutes are sent and the 30 is not.
             EXPECT_EQ(CBUSTable[9].Objects[3].RunTimeMinute, 5);
         }},
        {"bus-to-RS232 trigger", [] { return ModifyRs232To485Option(Sub, Gateway, 9, 88, 4, 250, 0); }, 0xE422,
         BytesOf({9, 88, 4, 250}), [] { return ReadRs232Command(Sub, Gateway, 9); },
         [] { EXPECT_EQ(Rs232To485Table[9].Par2, 250); }},
        {"bus-to-RS232 string", [=] { return ModifyRs232ObjectInfo(Sub, Gateway, 9, 3, char(6) + hexString, 0); }, 0xE426,
         BytesOf({9, 3, 6}) + hexString, [] { return ReadRs232Object(Sub, Gateway, 9, 3); },
         [] {
             EXPECT_EQ(Rs232To485Table[9].Objects[3].RsTime, 6);
             // The highest byte value comes back as 255, not as a negative number.
             EXPECT_EQ(Rs232To485Table[9].Objects[3].Data[2], 0xFF);
         }},
        {"bus-to-RS232 remark", [] { return ModifySumSungCMDRemark(Sub, Gateway, 9, QStringLiteral("Beamer"), 1013, 2); },
         0xE42A, 9 + Padded("Beamer", 20), [] { return ReadRs232CommandRemark(Sub, Gateway, 9); },
         [] { EXPECT_EQ(Rs232To485Table[9].Remark, QStringLiteral("Beamer")); }},
        {"RS232 port from index 1", [] { return ModifyComSetting(Sub, Gateway, BytesOf({0xF8, 4, 2}), 1, 0); }, 0xE41E,
         BytesOf({4, 2}), [] { return ReadComSetting(Sub, Gateway, 0); },
         [] { EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(ComSettingBuf.data()), 3), BytesOf({0xF8, 4, 2})); }},
        {"mode", [] { return ModifyRS232ToBUSMode(Sub, Gateway, 3); }, 0xE42E, BytesOf({3}),
         [] { return zanReadRS232ToBUSMode(Sub, Gateway); }, [] { EXPECT_EQ(CurRS232ToBUSMode, 3); }},
        {"RS485-to-bus command", [=] { return ModifySumSungCMDConfigFor1006(Sub, Gateway, 9, char(0) + onString, 1013, 3); },
         0xDA53, BytesOf({9, 0}) + onString, [] { return ReadRs485ToBusCommand(Sub, Gateway, 9); },
         [] { EXPECT_EQ(CBUSTable2[9].Command[2], 'N'); }},
        {"RS485-to-bus object", [] { return ModifySumSungObject(Sub, Gateway, {.CommandNo = 9, .ObjectNo = 3, .Kind = 88, .SubNetID = 1, .DeviceID = 32, .First = 4, .Second = 255, .Third = 0, .Fourth = 0, .DeviceType = 1013, .GridSel = 3}); },
         0xDA57, BytesOf({9, 3, 88, 1, 32, 4, 255, 0, 0}), [] { return ReadRs485ToBusObject(Sub, Gateway, 9, 3); },
         [] { EXPECT_EQ(CBUSTable2[9].Objects[3].DeviceID, 32); }},
        {"RS485-to-bus remark", [] { return ModifySumSungCMDRemark(Sub, Gateway, 9, QStringLiteral("Fans"), 1013, 3); },
         0xDA5B, 9 + Padded("Fans", 20), [] { return ReadRs485ToBusRemark(Sub, Gateway, 9); },
         [] { EXPECT_EQ(SumSungCommands2[9].Remark, QStringLiteral("Fans")); }},
        {"bus-to-RS485 trigger", [] { return ModifyRs232To485Option(Sub, Gateway, 9, 88, 7, 0, 1); }, 0xDA63,
         BytesOf({9, 88, 7, 0}), [] { return ReadBusToRs485Trigger(Sub, Gateway, 9); },
         [] { EXPECT_EQ(Rs232To485Table2[9].Par1, 7); }},
        {"bus-to-RS485 string", [=] { return ModifyRs232ObjectInfo(Sub, Gateway, 9, 3, char(2) + hexString, 1); }, 0xDA67,
         BytesOf({9, 3, 2}) + hexString, [] { return ReadBusToRs485String(Sub, Gateway, 9, 3); },
         [] { EXPECT_EQ(Rs232To485Table2[9].Objects[3].Data[1], 0x01); }},
        {"bus-to-RS485 remark", [] { return ModifySumSungCMDRemark(Sub, Gateway, 9, QStringLiteral("Screen"), 1013, 4); },
         0xDA6B, 9 + Padded("Screen", 20), [] { return ReadBusToRs485Remark(Sub, Gateway, 9); },
         [] { EXPECT_EQ(Rs232To485Table2[9].Remark, QStringLiteral("Screen")); }},
        {"RS485 port", [] { return ModifyComSetting(Sub, Gateway, BytesOf({6, 1}), 0, 1); }, 0xDA5F, BytesOf({6, 1}),
         [] { return ReadComSetting(Sub, Gateway, 1); },
         [] { EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(ComSettingBuf.data()), 3), BytesOf({0xF8, 6, 1})); }},
    };
    for (const TRequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, PayloadsOf would also find earlier writes with the same code, and the
        // count of one below would no longer speak for this row alone.
        bus.Requests.clear();
        ASSERT_TRUE(c.write());
        const std::vector<QByteArray> sent = bus.PayloadsOf(c.writeOp);
        // Exactly one send means that the first answer was accepted and nothing was repeated. It
        // also guards the front() that follows.
        ASSERT_EQ(sent.size(), 1u);
        // Compared as spaced hex text, so that a failure prints both payloads byte by byte.
        EXPECT_EQ(sent.front().toHex(' '), c.sent.toHex(' '));
        ASSERT_TRUE(c.read());
        c.check();
    }
    // The four rows after the RS485-to-bus remark leave the context as it is. A row added at the
    // end that changes the context would change this expectation.
    EXPECT_EQ(CurContextCode, 1500) << "the RS485 remark read leaves its context set";
    EXPECT_TRUE(ReadSumSungObject(Sub, Gateway, 9, 3, 1502, 1013));
    EXPECT_EQ(CurContextCode, 0) << "the object read gives its context back";
}

// An older C-BUS type carries exactly 25 data bytes; a Chinese remark is cut before a character that would not fit.
TEST_F(ConverterBusTest, WritesCutTheirDataToWhatTheTypeCarries)
{
    bus.AddDevice(Sub, 135, 1006);
    // The result is ignored on purpose, since no accepted write is expected; only the payload
    // recorded on the bus counts. The 30 data bytes exceed what this type takes.
    ModifySumSungCMDConfigFor1006(Sub, 135, 2, QByteArray(30, '\x07'), 1006, 1);   // 1006 is not simulated
    const std::vector<QByteArray> older = bus.PayloadsOf(0xE412);
    // Asks only for at least one send, because a request without an answer may go out more than
    // once.
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(older.front(), 2 + QByteArray(25, '\x07'));

    ASSERT_TRUE(ModifySumSungCMDConfigFor1006(Sub, Gateway, 2, QByteArray(30, '\x07'), 1013, 1));
    // The same 30 bytes go to a 1013 uncut, and with the item number they make 31. The newest
    // payload is taken because the writes to the 1006 stand under the same code.
    EXPECT_EQ(bus.PayloadsOf(0xE412).back().size(), 31);

    // The remark field has 20 bytes and the text needs 19 + 2 = 21. Cutting at byte 20 would send
    // half a character, so the whole character is dropped and the free byte becomes a space.
    const QString remark = QStringLiteral("abcdefghijklmnopqrs") + QChar(0x706F);   // 19 bytes + a two-byte one
    ASSERT_TRUE(ModifySumSungCMDRemark(Sub, Samsung, 1, remark, 1005, 0));
    const QByteArray sent = bus.PayloadsOf(0xE40B).back();
    EXPECT_EQ(sent, 1 + QByteArray("abcdefghijklmnopqrs ")) << "the character that does not fit whole is left out";
}

TEST_F(ConverterBusTest, ARefusedRequestEndsAtOnceAndKeepsWhatTheConverterHad)
{
    // Written while the device still accepts writes, so that there is a known value to be kept.
    ASSERT_TRUE(ModifySumSungCMDRemark(Sub, Gateway, 1, QStringLiteral("Old"), 1013, 1));
    bus.FindDevice(Sub, Gateway)->RefuseWrites = true;
    const std::vector<std::pair<const char*, std::function<bool()>>> writes{
        {"remark", [] { return ModifySumSungCMDRemark(Sub, Gateway, 1, QStringLiteral("New"), 1013, 1); }},
        {"command", [] { return ModifySumSungCMDConfigFor1006(Sub, Gateway, 1, BytesOf({1, 0, 'X'}), 1013, 1); }},
        {"trigger", [] { return ModifyRs232To485Option(Sub, Gateway, 1, 88, 1, 1, 0); }},
        {"string", [] { return ModifyRs232ObjectInfo(Sub, Gateway, 1, 1, BytesOf({1, 0, 'X'}), 0); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // Requests and messages are both cleared for each row, so the single send and the single
        // message below belong to this write alone.
        bus.Requests.clear();
        TestMessages().Clear();
        EXPECT_FALSE(write());
        EXPECT_EQ(bus.Requests.size(), 1u) << "no second try after a refusal";
        // The whole list is compared: the user is told once, with no second message.
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText(QStringLiteral("public"), QStringLiteral("99917"))});
    }
    // Fetches the remark from the converter again, so the check rests on what the device holds and
    // not on what the refused write may have left in the table.
    ASSERT_TRUE(ReadSumSungCommandRemark(Sub, Gateway, 1, 1500, 1013));
    EXPECT_EQ(CBUSTable[1].Remark, QStringLiteral("Old"));
}

} // namespace

} // namespace test_ConverterBus

// The EIB, HAI and CM converters' requests against the simulated converters over the real UDP way on loopback,
// answered through the dispatcher and the family's reply entry: each write, then its read, brings back what was
// written; a refusing device and a check byte that does not match the converter's addend fail the write.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/frames/zanFrame.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/eib/zanEibCheckAddend.h"
#include "devices/converter/eib/zanEibReplies.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/eib/zanEibTableRequests.h"
#include "devices/converter/eib/zanHaiCmRequests.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <functional>
#include <memory>

namespace test_EibBus {

namespace {

constexpr quint8 Sub = 1;
// The tests add no devices of their own, so these numbers must be those that
// AddSimDemoEibConverters puts on the bus. Eib60 is used with type 1000 and Eib254 with type 1001.
enum : quint8 { Eib60 = 134, Eib254 = 135, Hai = 136, CM = 137 };
const QString Caption = QStringLiteral("Converter");

// Requests normally run over the UDP link and end in the global tables or in RecBuf, where the
// tests look for them. AnswerHex is the exception: it hands a frame straight to the simulated bus,
// so it checks the simulator's answers without the transport or the reply entries. The link is
// declared after the bus and is therefore destroyed before it.
class EibBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        LanguageType = 1;
        AddSimDemoEibConverters(bus);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // One test installs a handler that refers to a local variable of its body. That variable
        // is gone by now, so the handler must not stay for a later reply.
        SetEIBPhysicalAddressShow({});
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    // Runs the request and checks it ended on the device's answer, not on a time-out.
    void ExpectAnswered(const std::function<bool()>& request)
    {
        EXPECT_TRUE(EndsWithoutATimeOut(request));
        // A refusal also ends without a time-out but leaves a message, so only both checks
        // together mean success. A test that has already provoked a message must clear the list
        // before it calls this.
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(", ").toStdString();
    }
    // Copies the bytes out, so the result stays valid when a later answer overwrites RecBuf. The
    // range must lie inside RecBuf, as nothing here limits it.
    static QByteArray RecBufBytes(int from, int count)
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + from, count);
    }
    // The pointer is used without a test, so the device must already be on the bus.
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    // The payload of the one answer the simulated converter gives the PC's request, as hex; empty without one.
    QString AnswerHex(quint8 deviceID, quint16 op, const QByteArray& payload)
    {
        // The bus takes and returns frames without their first two bytes, hence the mid(2) here
        // and on the answer.
        const QByteArray frame = BuildFrameFrom({1, 254, 0xFFFE}, reinterpret_cast<const quint8*>(payload.constData()),
                                                int(payload.size()), op, Sub, deviceID, false);
        const std::vector<QByteArray> answers = bus.Answer(frame.mid(2));
        // No answer and several answers both give an empty string. An answer without payload does
        // so too, so the callers' isEmpty checks also demand some payload.
        if (answers.size() != 1)
            return QString();
        const QByteArray reply = answers.front().mid(2);
        const TFrameView view(reply);
        // An answer carries the request's code plus one, so a read with 0x0238 is answered with
        // 0x0239.
        EXPECT_EQ(view.OperationCode(), op + 1);
        // In the shortened frame the payload starts at index 9, and its length is the frame length
        // less the header, so whatever follows the payload is left out.
        return QString::fromLatin1(reply.mid(9, view.FrameLength() - FrameHeaderSize).toHex(' '));
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(EibBusTest, EntriesWrittenToBothModelsAreReadBack)
{
    for (const auto& model : {std::pair{Eib60, quint16(1000)}, {Eib254, quint16(1001)}}) {
        const auto deviceID = model.first;
        const quint16 type = model.second;
        SCOPED_TRACE(type);
        // Both models use entry 7 with the same values. Without the reset, the second pass could
        // succeed on what the first one had read.
        ResetEIBTable(type);
        const TEIBEntry written{.EntryNo = 7, .MainGroup = 9, .MiddleGroup = 3, .Direction = 1, .SubGroup = 200,
                                .SubNetID = 2, .DeviceID = 40, .Kind = 2, .Param1 = 3, .Param2 = 45,
                                .RunTimeHi = 0, .RunTimeLo = 0, .Valid = 1};
        ExpectAnswered([&] { return ModifyEIB(Sub, deviceID, EIBWriteOf(written, type), 1504, type); });
        ExpectAnswered([&] { return ReadEIB(Sub, deviceID, 7, type, 1503); });
        const TEIBEntry& read = EIBTable[7];
        EXPECT_EQ(read.IsLoaded, 1);
        EXPECT_EQ(read.MainGroup, 9);
        EXPECT_EQ(read.MiddleGroup, 3);
        EXPECT_EQ(read.SubGroup, 200);
        EXPECT_EQ(read.SubNetID, 2);
        EXPECT_EQ(read.DeviceID, 40);
        EXPECT_EQ(read.Kind, 2);
        EXPECT_EQ(read.Param1, 3);
        EXPECT_EQ(read.Param2, 45);
        // Both fields are written as 1, but each model is checked for one of them: Valid for type
        // 1000 and Direction for type 1001.
        EXPECT_EQ(type == 1000 ? read.Valid : read.Direction, 1);
    }
}

TEST_F(EibBusTest, ThePhysicalAddressWrittenIsReadBackIntoTheOpenWindow)
{
    std::vector<int> shown;
    SetEIBPhysicalAddressShow([&](quint8 zone, quint8 line, quint8 address) { shown = {zone, line, address}; });
    for (quint8 deviceID : {Eib60, Eib254}) {
        SCOPED_TRACE(int(deviceID));
        const quint16 type = deviceID == Eib60 ? 1000 : 1001;
        ExpectAnswered([&] { return ModifyEIBPhysicalAddress(Sub, deviceID, 3, 2, 77, 1506, type); });
        // Zone and line share the first byte, 3 * 16 + 2 = 0x32, and the address 77 is 0x4d.
        EXPECT_EQ(SimEIBPhysicalAddress(Device(deviceID)).toHex(), "324d");
        ExpectAnswered([&] { return ReadEIBPhysicalAddress(Sub, deviceID, 1505); });
        EXPECT_EQ(shown, (std::vector<int>{3, 2, 77}));
        // Makes the second model's read call the handler itself, as the expected numbers are the
        // same for both.
        shown.clear();
    }
}

TEST_F(EibBusTest, Model1000TakesAWriteOnlyWithTheAddendItsFirmwareUses)
{
    // Only the converter's addend changes here. The sender keeps its own, so the check byte it
    // computes no longer matches and the write is refused.
    SetSimEIBCheckAddend(Device(Eib60), 0x33);
    const TEIBWrite write{.EntryNo = 2, .MainGroup = 1, .SubGroup = 5, .SubNetID = 1, .DeviceID = 10};
    EXPECT_FALSE(ModifyEIB(Sub, Eib60, write, 1504, 1000));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
    EXPECT_TRUE(SimEIBEntry(Device(Eib60), 2).isEmpty()) << "the converter kept nothing";

    // ExpectAnswered requires an empty message list, and the refusal above has just filled it.
    TestMessages().Clear();
    ASSERT_TRUE(SetEIBCheckAddend(0x33));
    ExpectAnswered([&] { return ModifyEIB(Sub, Eib60, write, 1504, 1000); });
    // The first byte holds the main group above three bits of middle group: 1 * 8 + 0 = 0x08. Then
    // come the subgroup 5, the sub-net 1 and the device 10 as 0a; the last two bytes are 0 for
    // this write.
    EXPECT_EQ(SimEIBEntry(Device(Eib60), 2).toHex(), "080501" "0a0000");
}

TEST_F(EibBusTest, ARefusingConverterKeepsItsEntry)
{
    Device(Eib254).RefuseWrites = true;
    // Taken directly from the simulated device, so the comparison at the end does not depend on a
    // read request.
    const QByteArray before = SimEIBEntry(Device(Eib254), 1);
    EXPECT_FALSE(ModifyEIB(Sub, Eib254, TEIBWrite{.EntryNo = 1}, 1504, 1001));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
    EXPECT_EQ(SimEIBEntry(Device(Eib254), 1), before);
}

TEST_F(EibBusTest, HaiRemarksButtonsAndTargetsAreReadBack)
{
    ExpectAnswered([] { return ModifyHaiRemark(Sub, Hai, HaiScenes, 4, "Dinner", Caption); });
    ExpectAnswered([] { return ReadHaiRemark(Sub, Hai, HaiScenes, 4, Caption); });
    // The answer repeats the category and number, 02 and 04, before the 20 bytes of text, which
    // are filled with zeros here, unlike the CM remarks.
    EXPECT_EQ(RecBufBytes(0, 22), QByteArray::fromHex("0204") + QByteArray("Dinner").leftJustified(20, '\0'));

    ExpectAnswered([] { return ModifyHaiButtonRemark(Sub, Hai, 2, 10, "Gate", Caption); });
    ExpectAnswered([] { return ReadHaiButtonRemark(Sub, Hai, 2, 10, Caption); });
    // The text of a button remark starts one byte later than that of a scene remark, at index 3.
    EXPECT_EQ(RecBufBytes(3, 20), QByteArray("Gate").leftJustified(20, '\0'));

    THaiButtons buttons{};
    // The array counts from 0, so this is the fifth button; the others stay zeroed.
    buttons[4] = {.Broadcast = true, .SubNetID = 1, .DeviceID = 10, .SwitchNo = 6};
    ExpectAnswered([&] { return ModifyHaiButtons(Sub, Hai, 2, buttons, Caption); });
    ExpectAnswered([] { return ReadHaiButtons(Sub, Hai, 2, Caption); });
    // RecBuf starts with the answer's target address, then [3, unit, ten button records].
    EXPECT_EQ(RecBufBytes(2, 2).toHex(), "0302");
    // Four bytes precede the records and each record has five, so index 4 starts at 4 + 4 * 5 =
    // 24. The record begins with the broadcast flag, sub-net 1, device 0a and switch 06.
    EXPECT_EQ(RecBufBytes(4 + 4 * 5, 5).toHex(), "01010a0601");

    ExpectAnswered([] { return ReadHaiTarget(Sub, Hai, HaiUnits, 3, Caption); });
    EXPECT_EQ(RecBufBytes(2, 2).toHex(), "0103");
}

TEST_F(EibBusTest, TheSimulatedHaiAndCmConvertersAnswerWithTheirRepliesOwnSizes)
{
    // A unit's target: [category, number, 0, type, sub-net, device, parameter 1, parameter 2, run time (2)].
    ASSERT_FALSE(AnswerHex(Hai, 0x023A, QByteArray::fromHex("0103000401" "0a0364012c")).isEmpty());
    EXPECT_EQ(AnswerHex(Hai, 0x0238, QByteArray::fromHex("010300")), "01 03 00 04 01 0a 03 64 01 2c");
    // A target that was never written still answers with all ten bytes, its numbers followed by
    // zeros, so the reply keeps its size.
    EXPECT_EQ(AnswerHex(Hai, 0x0238, QByteArray::fromHex("020700")), "02 07 00 00 00 00 00 00 00 00");
    // A unit's buttons: [3, unit] and ten records of five bytes.
    QByteArray buttons = QByteArray::fromHex("0302");
    // Each record differs in device and number, and the first byte alternates between 1 and 0, so
    // a swapped or shifted record would show. The whole payload is 2 + 10 * 5 = 52 bytes.
    for (int b = 1; b <= 10; ++b)
        buttons += BytesOf({quint8(b % 2), 1, quint8(10 + b), quint8(b), 1});
    ASSERT_FALSE(AnswerHex(Hai, 0x023A, buttons).isEmpty());
    EXPECT_EQ(AnswerHex(Hai, 0x0238, QByteArray::fromHex("0302")), QString::fromLatin1(buttons.toHex(' ')));
    // An air conditioner's settings: [number, enable, two address bytes, count A, four indexes, count B, four].
    const QByteArray settings = QByteArray::fromHex("0501010902030100000102000000");
    ASSERT_FALSE(AnswerHex(CM, 0x0242, settings).isEmpty());
    EXPECT_EQ(AnswerHex(CM, 0x0240, QByteArray::fromHex("05")), QString::fromLatin1(settings.toHex(' ')));
    // Its remark: [number, 20 bytes].
    EXPECT_EQ(AnswerHex(CM, 0x0244, QByteArray::fromHex("05")),
              QString::fromLatin1((QByteArray::fromHex("05") + QByteArray("AC 5").leftJustified(20, ' ')).toHex(' ')));
}

TEST_F(EibBusTest, CmSettingsAndRemarksAreReadBack)
{
    // The counts tell how many of the four indexes in each group are used: two in the first, 3 and
    // 1, and one in the second, 2.
    const TCMSettings settings{.Number = 5, .Enabled = true, .Address1 = 1, .Address2 = 9, .CountA = 2,
                               .OptionsA = {3, 1}, .CountB = 1, .OptionsB = {2}};
    ExpectAnswered([&] { return ModifyCMSettings(Sub, CM, settings, Caption); });
    ExpectAnswered([] { return ReadCMSettings(Sub, CM, 5, Caption); });
    // Decoded from RecBuf, so it must happen before another request brings a new answer.
    const TCMSettings read = CMSettingsFromRecBuf();
    EXPECT_EQ(read.Number, 5);
    EXPECT_TRUE(read.Enabled);
    EXPECT_EQ(read.Address2, 9);
    EXPECT_EQ(read.CountA, 2);
    // Compares all places of the group, so the unused ones must come back as zero as well.
    EXPECT_EQ(read.OptionsA, settings.OptionsA);
    EXPECT_EQ(read.CountB, 1);
    EXPECT_EQ(read.OptionsB, settings.OptionsB);

    ExpectAnswered([] { return ModifyCMRemark(Sub, CM, 5, "Lobby AC", Caption); });
    ExpectAnswered([] { return ReadCMRemark(Sub, CM, 5, Caption); });
    // Index 0 holds the number of the air conditioner, so the text starts at 1, and it is filled
    // with spaces.
    EXPECT_EQ(RecBufBytes(1, 20), QByteArray("Lobby AC").leftJustified(20, ' '));
}

} // namespace

} // namespace test_EibBus

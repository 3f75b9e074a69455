// The simulated area-24 converters over the real UDP way on loopback, answered through the dispatcher and the
// family's reply entry: each item of every table is written, then read back into the converter window's tables.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/zanCommunicateWay.h"
#include "comm/zanDeviceRequestForm.h"
#include "comm/zanFrame.h"
#include "comm/zanReplyRegistry.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/zanReplyState.h"
#include "foundation/zanTransportState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace test_ConverterBus {

namespace {

constexpr quint8 Sub = 1;
enum : quint8 { Samsung = 131, Gateway = 132, Long = 133 };

QByteArray Padded(const char* text, int size)
{
    return QByteArray(text).leftJustified(size, ' ', true);
}

// A serial string as the window sends it: [style, 24 bytes, count].
QByteArray SerialString(bool hex, const QByteArray& bytes)
{
    return char(hex ? 1 : 0) + bytes.leftJustified(24, '\0', true) + char(bytes.size());
}

struct TWriteReadCase {
    const char* name;
    quint8 device;
    quint16 write;
    QByteArray writePayload;
    quint16 read;
    QByteArray readNumbers;
    quint16 context;
    std::function<void()> check;
};

class ConverterBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimTargetWriteKinds();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        bus.AddDevice(Sub, Samsung, 1005);
        bus.AddDevice(Sub, Gateway, 1013);
        bus.AddDevice(Sub, Long, 1016);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ZAN_CONVERTER_STATE(ZAN_RESET_PUBLIC_VARIANT)
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    // A request as the converter's requests send it: CurObjNo and CurSubObjNo from its first two bytes.
    static TWaitOutcome Send(quint8 device, quint16 op, const QByteArray& payload, quint16 context)
    {
        TBusRequest request = DeviceRequestWithContext(Sub, device, op, context, payload);
        request.BeforeEachSend = [payload] {
            CurObjNo = payload.isEmpty() ? 0 : quint8(payload[0]);
            CurSubObjNo = payload.size() < 2 ? 0 : quint8(payload[1]);
        };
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
    SizeConverterString(CBUSTable[200].Command, 1016, TConverterTable::Rs232ToBus);
    SizeConverterString(CBUSTable2[7].Command, 1013, TConverterTable::Rs485ToBus);
    SizeConverterString(Rs232To485Table[7].Objects[20].Data, 1013, TConverterTable::BusToRs232);
    SizeConverterString(Rs232To485Table2[7].Objects[20].Data, 1013, TConverterTable::BusToRs485);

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
             EXPECT_EQ(o.RunTimeMinute, 5);
             EXPECT_EQ(o.RunTimeSecond, 30);
         }},
        {"RS232-to-bus command", Gateway, 0xE412, BytesOf({7, 1}) + SerialString(false, "ON"), 0xE410, BytesOf({7}),
         1501,
         [] {
             EXPECT_EQ(CBUSTable[7].Valid, 1);
             EXPECT_EQ(CBUSTable[7].Command[1], 'O');
             EXPECT_EQ(CBUSTable[7].Command[25], 2);
         }},
        {"RS232-to-bus remark", Gateway, 0xE41A, 7 + Padded("Lights", 20), 0xE418, BytesOf({7}), 1500,
         [] { EXPECT_EQ(CBUSTable[7].Remark, QStringLiteral("Lights")); }},
        {"RS232-to-bus object", Gateway, 0xE416, BytesOf({7, 20, 96, 1, 21, 1, 100, 9, 0}), 0xE414, BytesOf({7, 20}),
         1502,
         [] {
             EXPECT_EQ(CBUSTable[7].Objects[20].Kind, 96);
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
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Send(c.device, c.write, c.writePayload, 0), TWaitOutcome::Replied);
        ASSERT_EQ(Send(c.device, c.read, c.readNumbers, c.context), TWaitOutcome::Replied);
        c.check();
    }
}

TEST_F(ConverterBusTest, AConverterThatRefusesWritesKeepsWhatItHad)
{
    bus.FindDevice(Sub, Gateway)->RefuseWrites = true;
    EXPECT_EQ(Send(Gateway, 0xE422, BytesOf({3, 88, 3, 255}), 0), TWaitOutcome::Refused);
    ASSERT_EQ(Send(Gateway, 0xE420, BytesOf({3}), 0), TWaitOutcome::Replied);
    EXPECT_EQ(Rs232To485Table[3].DecKind, 0);
    EXPECT_EQ(Rs232To485Table[3].IsHadUpdated, 1);
}

} // namespace

} // namespace test_ConverterBus

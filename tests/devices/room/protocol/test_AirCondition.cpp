// The HVAC controllers' requests and reply entry against the simulated 2100 and 2101 on the fake clock, with the
// HVAC window stood in for by a fake that records the temperature it is shown.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/room/hvac/unitRecUDPCONST_DEVICE_AREA_AIRCONDITION.h"
#include "devices/room/hvac/unitUDPSentCONST_DEVICE_AREA_AIRCONDITION.h"
#include "devices/room/hvac/zanAirConditionLinks.h"
#include "devices/room/protocol/zanRoomState.h"
#include "devices/room/zanRoomFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomHvac.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace test_AirCondition {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Hvac = 40;       // 2100
constexpr quint8 Broadcast = 41;  // 2101

// While one of these exists, the reply entry finds an HVAC window open under AirConditionFormName;
// deleting it is how the tests close the window. The entry asks it which device the control page
// names and hands it the temperature text, which Shown collects in order.
class TFakeAirWindow final : public TZanFormOf<QWidget>, public IAirConditionStatusView {
public:
    TFakeAirWindow() : TZanFormOf<QWidget>(nullptr, AirConditionFormName) {}
    QString ControlPageDeviceText() const override { return DeviceText; }
    void ShowRealTemperature(const QString& text) override { Shown << text; }
    // Subnet, device and name joined by dashes, here the 2100 at 1/40. A test changes it to have
    // the control page name another device or none.
    QString DeviceText = QStringLiteral("1-40-HVAC controller");
    QStringList Shown;
};

class AirCondition : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimRoomKinds();
        RegisterRoomFamily();
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Hvac, SimAirConditionType, "HVAC"));
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Broadcast, SimAirBroadcastType, "HVAC broadcast"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 40, 2100), (2, 1, 41, 2101)")));
        SetBusTransport(&loop);
        window = std::make_unique<TFakeAirWindow>();
    }
    void TearDown() override
    {
        // The window and the transport are taken away before the base class cleans up, because the
        // bus and the loop are members of the fixture and must not be reached once they are gone.
        window.reset();
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    void Restart()
    {
        loop.Frames.clear();
        loop.SentAt.clear();
        clock.events.clear();
        TestMessages().Clear();
    }
    // Hands a made-up reply straight to the dispatcher, past the loop and its latency, so no
    // request has to be waiting. The caller therefore sets CurSubNetID, CurDeviceID and the reply
    // flags itself first. The frame carries the 2100's type whichever device ID is given.
    static void Receive(quint8 deviceID, quint16 op, const QByteArray& payload)
    {
        const QByteArray frame = DeviceFrame(Sub, deviceID, SimAirConditionType, op, payload);
        DispatchFrame(frame, int(frame.size()), false);
    }

    std::unique_ptr<TFakeAirWindow> window;
    // The loop takes references to the bus and the clock, so the bus has to stay declared before
    // it.
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

// The cases run in order against the same two devices, and what they write adds up: the memory
// checked after the loop is the result of all of them together.
TEST_F(AirCondition, EachRequestSendsItsPayloadOnceAndTheDeviceKeepsWhatIsWritten)
{
    // Enable, target subnet, target device and compensation code, sent in this order as 01 ff ff
    // 0d. The read case before the write must leave this record as it is, or the write would send
    // other bytes.
    AirBroadcastTempWrite = {1, 255, 255, 13};
    const struct {
        const char* Name;
        std::function<bool()> Send;
        quint8 DeviceID;
        quint16 Op;
        const char* Payload;
    } cases[] = {
        {"status", [] { return ReadAirConditionStatus(Sub, Hvac); }, Hvac, 0xEC50, ""},
        {"set temperature", [] { return ModifyAirConditionTemperature(Sub, Hvac, 30); }, Hvac, 0xEC52, "1e"},
        {"fan 2, heat", [] { return ModifyAirConditionMode(Sub, Hvac, 2, 0); }, Hvac, 0xEC54, "0200"},
        {"automatic", [] { return ModifyAirConditionAuto(Sub, Hvac, AirConditionAutomatic); }, Hvac, 0xE01C, "01ff"},
        {"broadcast read", [] { return ReadModifyTemperatureBroadcast(Sub, Broadcast, TBroadcastAccess::Read); },
         Broadcast, 0xE0F8, ""},
        {"broadcast write", [] { return ReadModifyTemperatureBroadcast(Sub, Broadcast, TBroadcastAccess::Write); },
         Broadcast, 0xE0FA, "01ffff0d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this the frames of earlier cases would still be listed, and neither the count of
        // one nor Frames[0] would speak for this request. Exactly one frame also means that the
        // first try was answered.
        Restart();
        EXPECT_TRUE(c.Send());
        ASSERT_EQ(loop.Frames.size(), 1u);
        const TSent sent(loop.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), c.Op);
        EXPECT_EQ(sent.View.TargetDeviceID(), c.DeviceID);
        EXPECT_EQ(sent.Payload.toHex().toStdString(), c.Payload);
        EXPECT_EQ(TestMessages().Messages, QStringList());
    }
    // power, set temperature, tenths, fan, cool/heat; the switch; the broadcast settings with the device's own
    // current temperature kept.
    EXPECT_EQ(Device(Hvac).Memory[SimAirStatus].toHex(), "011e00e70200");
    // The request carried 01 ff, the switch number and its value; the device keeps the value
    // alone.
    EXPECT_EQ(Device(Hvac).Memory[SimAirAutoSwitch].toHex(), "ff");
    // The write has four bytes, so the fifth, 0x16 or 22 degrees, is still the one the device
    // started with.
    EXPECT_EQ(Device(Broadcast).Memory[SimAirBroadcast].toHex(), "01ffff0d16");
    EXPECT_EQ(CurSwitchNo, AirConditionAutoSwitchNo);
}

// The payload is a status byte, power, set temperature and then the tenths, high byte first: f8 01
// 18 00e7 gives 0x00e7 = 231, shown as 23.1. The 256 case needs the high byte, since the low one
// alone would read 0.0. "1-4-" against device 40 checks that the whole device number is compared.
// A reply that is too short or belongs to a device not on the page still counts as the answer,
// while one whose status is not f8 leaves LastReplyCommand at -1.
TEST_F(AirCondition, TheStatusShowsTheTemperatureInTenthsForTheDeviceTheControlPageNames)
{
    const struct {
        const char* Name;
        const char* Payload;
        const char* PageDevice;
        QStringList Shown;
        int Seen;
    } cases[] = {
        {"256 tenths", "f801180100", "1-40-HVAC controller", {QStringLiteral("25.6")}, 0xEC51},
        {"231 tenths", "f8011800e7", "1-40-HVAC controller", {QStringLiteral("23.1")}, 0xEC51},
        {"zero", "f801180000", "1-40-HVAC controller", {QStringLiteral("0.0")}, 0xEC51},
        {"page shows another device", "f8011800e7", "1-4-HVAC controller", {}, 0xEC51},
        {"page shows none", "f8011800e7", "", {}, 0xEC51},
        {"short of the temperature", "f80118", "1-40-HVAC controller", {}, 0xEC51},
        {"not done", "00011800e7", "1-40-HVAC controller", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CurSubNetID = Sub;
        CurDeviceID = Hvac;
        // Set back for each case, so that a command left by the one before cannot pass for this
        // one's answer.
        LastReplyCommand = -1;
        window->Shown.clear();
        window->DeviceText = QLatin1String(c.PageDevice);
        Receive(Hvac, 0xEC51, QByteArray::fromHex(c.Payload));
        EXPECT_EQ(window->Shown, c.Shown);
        EXPECT_EQ(LastReplyCommand, c.Seen);
    }
}

// A reply can end in three ways: f8 sets LastReplyCommand, f5 sets only IsReplyFail, and another
// status or an empty payload changes neither, so the request would go on waiting. The switch
// answer is taken although it names switch 2 while CurSwitchNo is 1: the number is not compared
// here.
TEST_F(AirCondition, RepliesCountOnlyFromTheExpectedDeviceWithTheWindowOpen)
{
    const struct {
        const char* Name;
        quint16 Op;
        const char* Payload;
        quint8 From;
        bool WindowOpen;
        int Seen;
        bool Refused;
    } cases[] = {
        {"mode confirmed", 0xEC55, "f8", Hvac, true, 0xEC55, false},
        {"mode confirmed by another device", 0xEC55, "f8", Broadcast, true, -1, false},
        {"temperature refused", 0xEC53, "f5", Hvac, true, -1, true},
        {"broadcast write, other status", 0xE0FB, "00", Hvac, true, -1, false},
        {"switch answer naming another switch", 0xE01D, "02ff", Hvac, true, 0xE01D, false},
        {"mode confirmed, window closed", 0xEC55, "f8", Hvac, false, -1, false},
        {"empty confirmation", 0xEC53, "", Hvac, true, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.WindowOpen)
            window.reset();
        CurSubNetID = Sub;
        CurDeviceID = Hvac;
        CurSwitchNo = 1;
        LastReplyCommand = -1;
        IsReplyFail = false;
        Receive(c.From, c.Op, QByteArray::fromHex(c.Payload));
        EXPECT_EQ(LastReplyCommand, c.Seen);
        EXPECT_EQ(IsReplyFail, c.Refused);
        // Opens the window again for the next case, whether or not this one closed it.
        window = std::make_unique<TFakeAirWindow>();
    }
}

// One function serves both directions but works on two global records: a read fills
// AirBroadcastTempRead from the answer, a write sends AirBroadcastTempWrite. The values expected
// after the read are the simulated device's presets.
TEST_F(AirCondition, TheBroadcastReadAndWriteRecordsStayApart)
{
    AirBroadcastTempWrite = {0, 3, 4, 5};
    ASSERT_TRUE(ReadModifyTemperatureBroadcast(Sub, Broadcast, TBroadcastAccess::Read));
    EXPECT_EQ(AirBroadcastTempRead.Enable, 1);
    EXPECT_EQ(AirBroadcastTempRead.TargetSubNetID, 2);
    EXPECT_EQ(AirBroadcastTempRead.TargetDeviceID, 22);
    EXPECT_EQ(AirBroadcastTempRead.CompensationCode, 12);
    EXPECT_EQ(AirBroadcastTempRead.CurrentTemperature, 22);
    EXPECT_EQ(AirBroadcastTempWrite.TargetSubNetID, 3) << "a read leaves the write record alone";

    ASSERT_TRUE(ReadModifyTemperatureBroadcast(Sub, Broadcast, TBroadcastAccess::Write));
    EXPECT_EQ(AirBroadcastTempRead.TargetSubNetID, 2) << "a write leaves the read record alone";

    // A short answer fills nothing.
    AirBroadcastTempRead = {};
    CurSubNetID = Sub;
    CurDeviceID = Broadcast;
    LastReplyCommand = -1;
    // Four bytes cannot fill the five fields. The record was emptied just before, so Enable still
    // being 0 shows that nothing was taken from them, and the reply does not count as an answer
    // either.
    Receive(Broadcast, 0xE0F9, QByteArray::fromHex("01020304"));
    EXPECT_EQ(AirBroadcastTempRead.Enable, 0);
    EXPECT_EQ(LastReplyCommand, -1);
}

// Three ways for a request to fail: no accepted answer, which costs four frames, a refusal, which
// costs one, and an error thrown during the wait, which must not leave the request function. Each
// gives false and its own message.
TEST_F(AirCondition, SilenceRefusalAndErrorsEndTheRequestsWithFalse)
{
    const QString timeOut = Text("public", "99915");
    // With the window closed the entry takes nothing: every request waits out its four tries.
    window.reset();
    Restart();
    EXPECT_FALSE(ReadAirConditionStatus(Sub, Hvac));
    EXPECT_EQ(loop.Frames.size(), 4u);
    EXPECT_EQ(TestMessages().Messages, QStringList{timeOut});
    Restart();
    EXPECT_FALSE(ReadModifyTemperatureBroadcast(Sub, Broadcast, TBroadcastAccess::Read));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00959")});

    // A refusal ends a write at once.
    window = std::make_unique<TFakeAirWindow>();
    Device(Hvac).RefuseWrites = true;
    for (const auto& send : std::initializer_list<std::function<bool()>>{
             [] { return ModifyAirConditionTemperature(Sub, Hvac, 25); },
             [] { return ModifyAirConditionMode(Sub, Hvac, 1, 1); }}) {
        Restart();
        EXPECT_FALSE(send());
        EXPECT_EQ(loop.Frames.size(), 1u);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }
    Device(Hvac).RefuseWrites = false;

    // An error during the wait is shown with the request's name and gives false.
    Restart();
    // The answer is held back for 50 ms so that the request is still waiting when the event at 10
    // ms throws. Restart has to come before the event is set, because it clears the clock's
    // events.
    loop.LatencyMs = 50;
    clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
    EXPECT_FALSE(ModifyAirConditionMode(Sub, Hvac, 1, 1));
    EXPECT_EQ(TestMessages().Errors, QStringList{QStringLiteral("lost(ModifyAirConditionMode)")});
}

} // namespace

} // namespace test_AirCondition

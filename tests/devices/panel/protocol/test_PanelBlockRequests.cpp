// The panel's settings and HVAC requests against simulated panels in this process (fake clock): every frame byte
// for byte and what its answer stored, refusals, the object read's echo, the give-up and error texts.
#include "tests/devices/panel/protocol/PanelBlockRequestCases.h"
#include "tests/support/SimLoopTransport.h"
#include "foundation/text/zanError.h"

namespace test_PanelBlockRequests {

namespace {

// Runs the panel requests against simulated devices and compares what was sent, stored and shown
// with fixed expectations. The fixture makes loop the bus transport; its Frames list holds what
// went out, and TestMessages collects the texts shown. A test switches devices to Silent or
// RefuseWrites, calls a request and reads those lists, while replies or errors at a chosen moment
// are queued on the clock. The lists carry over from call to call, so a test with several calls
// has to clear them in between.
class TPanelBlockRequestTest : public TPanelTest {
protected:
    void SetUp() override
    {
        TPanelTest::SetUp();
        AddSimPanels(bus);
        // Comes after the base SetUp, so that loop is the transport in force when the test body
        // starts.
        SetBusTransport(&loop);
    }
    // The device must be one that AddSimPanels put on sub-net 1, because the pointer found is
    // dereferenced at once.
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }
    // Drops queued clock events along with the frames and texts, so that a leftover event of one
    // case cannot reach the next. Fake time, the devices' flags and the database rows carry on,
    // which is why later events are queued relative to clock.now.
    void Restart()
    {
        loop.Frames.clear();
        TestMessages().Clear();
        clock.events.clear();
    }
    // A frame from the panel that reaches the dispatcher at the given fake time.
    void ReplyAt(qint64 ms, quint8 deviceID, quint16 op, const QByteArray& payload)
    {
        const QByteArray frame = PanelFrame(deviceID, op, payload);
        // The lambda holds its own copy of the frame, since it runs after ReplyAt has returned.
        clock.At(ms, [frame] { DispatchFrame(frame, int(frame.size()), false); });
    }
    // Counts the rows of all objects, whatever their type, so a wrongly stored one shows up too.
    static int StoredObjects()
    {
        return GetIntFrmSQL(QStringLiteral("select count(*) as N from tmpAirObjInfo"), QStringLiteral("N"));
    }

    // Must stay declared before loop, whose initializer takes a reference to it: members are built
    // in the order of declaration.
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

TEST_F(TPanelBlockRequestTest, EveryRequestRoundTripsWithItsDevice)
{
    // Declared outside the loop because the cases are built from it and have to find it alive
    // while they run.
    TRemoteAddrWindow window;
    for (const TPanelBlockCase& c : PanelBlockCases(window)) {
        SCOPED_TRACE(c.Name);
        loop.Frames.clear();
        EXPECT_TRUE(c.Send());
        // An ASSERT, because Frames[0] is read next and must exist.
        ASSERT_EQ(loop.Frames.size(), 1u) << "answered at the first try";
        // The first two bytes of the transport's frame are left out; the expected frame starts at
        // the third.
        ExpectPanelRequestFrame(loop.Frames[0].mid(2), c);
        if (c.Check)
            c.Check();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
}

// One write and the text its refusal must show. Section defaults to "public", so a case names it
// only when its text comes from elsewhere, as the remote options do.
struct TRefusedCase {
    const char* Name;
    std::function<bool()> Send;
    const char* Text;   // <Section>/<key> shown at once; nullptr: the write is released whatever it says
    const char* Section = "public";
};

// A device that refuses every write: each write ends after one send with its text, the two whose answer the
// reply unit releases whatever it says too (a refusal is never taken for done).
TEST_F(TPanelBlockRequestTest, ARefusedWriteEndsAtOnceWithItsText)
{
    for (const quint8 panel : {LedPanel, HotelPanel, HVACPanel, DMXInput})
        Device(panel).RefuseWrites = true;
    // Twelve bytes are enough for the length checks: savePageShowInfo asks for 6 and
    // ModifyLampDelayOfConditionMulti for 5. Shorter data would end the write before a frame went
    // out, and the refusal would never be met.
    const QByteArray data = Hex("0102030405060708090A0B0C");
    const TRefusedCase cases[] = {
        // Writes that the panel refuses and that used to wait out their tries: a refusal is a failure now.
        {"LED block", [] { return ModifyPanelLEDLevel(1, LedPanel, 1, 2, 0, {}); }, "99918"},
        {"state set", [=] { return ModifyPanelStateSet(1, LedPanel, data); }, "99918"},
        {"adjust-save", [=] { return ModifyPanelAdjustSave(1, LedPanel, data); }, "99918"},
        {"lamp delay", [] { return ModifyLampDelayOfCondition(1, LedPanel, 1, 2, 3, 4, 172); }, "99918"},
        // The IR options dialog's own words.
        {"remote options", [] { return ModifyRemoteOption(1, LedPanel, 1, 172); }, "00004", "frmNewRemote"},
        {"room number", [] { return ReadModifyRoomNumber(1, HotelPanel, 1, QStringLiteral("101")); }, "99918"},
        {"hotel card", [] { return ReadModifyHotelCardInfo(1, HotelPanel, 1, 1, QStringLiteral("101")); }, "99918"},
        {"hotel card sent", [] { return SendHotelCard(1, HotelPanel); }, "99918"},
        {"pages shown", [=] { return savePageShowInfo(1, LedPanel, data, 172); }, "99917"},
        {"music page", [] { return saveMusicPanel(1, LedPanel, 1, 2, 3, 4); }, "99917"},
        {"HVAC base", [] { return ModifySignINBase(1, HVACPanel, 86); }, "99917"},
        {"HVAC connection", [] { return SaveAirSetConn(1, HVACPanel, 1, 2, 3, 4); }, "99917"},
        {"HVAC mode block", [] { return SaveAirSetTem(1, HVACPanel, {}, 86); }, "99917"},
        {"HVAC route", [] { return SaveAirRouteState(1, HVACPanel, 1); }, "99917"},
        {"HVAC object", [] { return SaveAirObjInfoToDevice(1, HVACPanel, {}); }, "99917"},
        {"HVAC board", [] { return SaveBroadAirInfo(1, HVACPanel, 1, 2, 3); }, "99917"},
        {"HVAC IR options", [=] { return ModifyAirControlOptionIR(1, HVACPanel, data); }, "99917"},
        {"HVAC IR auto control", [] { return SetAirIRAutoControl(1, HVACPanel, 1); }, "99917"},
        {"HVAC power saving", [] { return ModifyAirPowerSave(1, HVACPanel, 1, 0, 86); }, "99917"},
        {"HVAC sensors", [] { return ModifyAirTempSensors(1, HVACPanel); }, "99917"},
        {"menu pages", [=] { return ModifyLampDelayOfConditionMulti(1, LedPanel, data); }, "99917"},
        {"DMX start address", [=] { return ModifyDMXStartAddr(1, DMXInput, data); }, "99917"},
    };
    for (const TRefusedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // The expected result follows from Text: a case with a text must fail, one without must
        // succeed.
        EXPECT_EQ(c.Send(), c.Text == nullptr);
        // A refusal is an answer, so the tries stop at one frame; a silent device gets four.
        EXPECT_EQ(loop.Frames.size(), 1u) << "no second try";
        EXPECT_EQ(TestMessages().Messages, c.Text ? QStringList{Text(c.Section, c.Text)} : QStringList{});
    }

    Restart();
    // Zeroed first, so that the values checked below can only come from this one refusal.
    RecConfirmSubNetID = RecConfirmDeviceID = 0;
    EXPECT_FALSE(SaveAirSetConn(1, HVACPanel, 1, 2, 3, 4));
    EXPECT_EQ(RecConfirmSubNetID, 1) << "the refusing device is recorded";
    EXPECT_EQ(RecConfirmDeviceID, HVACPanel);
}

// Type and order together name an object: answers about the same type or the same number are other objects.
TEST_F(TPanelBlockRequestTest, TheObjectReadEndsOnlyOnTheObjectAsked)
{
    // The simulated panel keeps quiet, which leaves the queued replies as the only answers.
    Device(HVACPanel).Silent = true;
    // After F8 come type and order. Type 2, order 5 is asked for below: this reply has 02 06, the
    // next 03 05, and only the third, 02 05, matches both.
    ReplyAt(5, HVACPanel, 0xE0F5, Hex("F8 02 06 55 01 02 00000000"));
    ReplyAt(10, HVACPanel, 0xE0F5, Hex("F8 03 05 55 01 02 00000000"));
    ReplyAt(50, HVACPanel, 0xE0F5, Hex("F8 02 05 60 01 02 07080000"));
    EXPECT_TRUE(ReadAirObjInfo(1, HVACPanel, 2, 5));
    // Time has reached the third reply, so neither the one at 5 ms nor the one at 10 ms ended the
    // wait.
    EXPECT_GE(clock.now, 50);
    EXPECT_EQ(loop.Frames.size(), 1u);
    EXPECT_EQ(StoredObjects(), 1) << "only the object asked is stored";

    Restart();
    // Order 6 arrives while 7 is asked for. It counts as no answer, so the read goes through all
    // four sends and ends with the give-up text.
    ReplyAt(clock.now + 5, HVACPanel, 0xE0F5, Hex("F8 02 06 55 01 02 00000000"));
    EXPECT_FALSE(ReadAirObjInfo(1, HVACPanel, 2, 7));
    EXPECT_EQ(loop.Frames.size(), 4u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
}

TEST_F(TPanelBlockRequestTest, ShortDataOrAnUnknownModeSendsNothing)
{
    // The data cases fall short of the length asked for, such as 5 bytes of 6 or 11 of 12, and
    // name both numbers in the error. The mode 2 cases return false without a word.
    const struct {
        const char* Name;
        std::function<bool()> Send;
        QString Error;   // empty: nothing shown
    } cases[] = {
        {"pages shown", [] { return savePageShowInfo(1, LedPanel, Hex("0102030405"), 77); },
         "6 data bytes asked for, 5 given(savePageShowInfo)"},
        {"control options of a long HVAC panel",
         [] { return ModifilyAirControlOption(1, HVACPanel, Hex("0102030405060708090A0B"), 87); },
         "12 data bytes asked for, 11 given(ModifilyAirControlOption)"},
        {"menu pages", [] { return ModifyLampDelayOfConditionMulti(1, LedPanel, Hex("01")); },
         "5 data bytes asked for, 1 given(ModifyLampDelayOfCondition)"},
        {"lamp delay mode 2", [] { return ReadLampDelayOfCondition(1, LedPanel, 2); }, {}},
        {"room number mode 2", [] { return ReadModifyRoomNumber(1, HotelPanel, 2, QStringLiteral("1")); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_FALSE(c.Send());
        // The check has to come before the send: even one frame here would mean that the device
        // was asked with bad data.
        EXPECT_TRUE(loop.Frames.empty());
        EXPECT_EQ(TestMessages().Errors, c.Error.isEmpty() ? QStringList{} : QStringList{c.Error});
    }
}

TEST_F(TPanelBlockRequestTest, SilentDevicesAndErrorsShowTheRequestsOwnTexts)
{
    for (const quint8 panel : {LedPanel, HotelPanel, HVACPanel, DMXInput})
        Device(panel).Silent = true;
    // Error is the exception's text with the request's own suffix: a name in parentheses, empty
    // parentheses, or nothing at all.
    const struct {
        const char* Name;
        std::function<bool()> Send;
        QString TimeOut;
        QString Error;
    } cases[] = {
        {"LED block", [] { return ReadPanelLEDLevel(1, LedPanel, 172); }, Text("public", "99915"),
         "lost(TfrmMain.ReadPanelLEDLevel)"},
        {"lamp delay", [] { return ReadLampDelayOfCondition(1, LedPanel, 0); }, Text("public", "99915"),
         "lost(ReadLampDelayOfCondition)"},
        {"adjust-save: the message alone", [] { return ReadPanelAdjustSave(1, LedPanel, 172, 0); },
         Text("public", "99915"), "lost"},
        {"remote options", [] { return ReadRemoteOption(1, LedPanel); }, Text("public", "99915"), "lost()"},
        {"music page", [] { return ReadInfoOfMusicPanel(1, LedPanel); }, Text("public", "99915"),
         "lost(TfrmPanel.ReadInfoOfMusicPanel)"},
        {"HVAC object", [] { return SaveAirObjInfoToDevice(1, HVACPanel, {}); }, Text("public", "99915"),
         "lost(SaveAirObjInfoToDevice)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_FALSE(c.Send());
        // The first send and three repeats, then the give-up text once.
        EXPECT_EQ(loop.Frames.size(), 4u);
        EXPECT_EQ(TestMessages().Messages, QStringList{c.TimeOut});

        Restart();
        // Thrown from the clock while the request waits for its answer. The request has to catch
        // it, return false and show it as an error.
        clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
        EXPECT_FALSE(c.Send());
        EXPECT_EQ(TestMessages().Errors, QStringList{c.Error});
    }
}

} // namespace

} // namespace test_PanelBlockRequests

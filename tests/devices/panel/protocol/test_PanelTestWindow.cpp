// The panel test window against a simulated panel: reading its key modes and functions, the buttons it shows,
// and the frames a key press sends in the panel's place.
#include "tests/support/CommTestSupport.h"
#include "devices/panel/dialogs/unitTestPanel.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/database/zanDBAccess.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "comm/dispatch/zanDispatcher.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "devices/panel/protocol/zanPanelTestReplies.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "tools/busim/sim/zanSimBus.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace test_PanelTestWindow {

namespace {

constexpr quint8 PanelSub = 1;
constexpr quint8 PanelDev = 30;
constexpr quint16 FourKeyPanel = 9172;   // added for these tests: device area 2, four keys
constexpr quint8 TargetDev = 50;         // the device the key functions control

// Sends every frame to the simulated bus; the devices' answers arrive a little later, as from a socket.
class TSimTransport final : public IBusTransport {
public:
    TSimTransport(TSimBus& bus, TFakeWaitClock& clock) : bus_(bus), clock_(clock) {}
    void SendFrame(const QByteArray& frame) override
    {
        for (const QByteArray& answer : bus_.Answer(frame.mid(2))) {
            const QByteArray received = answer.mid(2);
            clock_.At(clock_.now + 2, [received] { DispatchFrame(received, int(received.size()), false); });
        }
    }

private:
    TSimBus& bus_;
    TFakeWaitClock& clock_;
};

// A key function as the panel answers it (0xE001 record, the run time in seconds).
QByteArray Function(quint8 key, quint8 function, quint8 type, quint8 p1, quint8 p2, quint16 seconds = 0)
{
    return BytesOf({key, function, type, PanelSub, TargetDev, p1, p2, quint8(seconds >> 8), quint8(seconds & 0xFF)});
}

class PanelTestWindowTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        // With 99 key objects: it knows the function types above the universal switch that its keys use.
        ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, Model, ModelEng, DeviceArea, MaxValue, "
                               "IsHas99KeyObject) values (?, '4键测试面板', 'Test panel 4 keys', 2, 4, 1)"),
                {FourKeyPanel});
        RegisterPanelFamily();
        TSimDevice& panel = bus.AddDevice(PanelSub, PanelDev, FourKeyPanel, "Panel");
        panel.AddRule({.Request = 0xE008, .Reply = 0xE009, .Build = [](TSimDevice& device, const TFrameView&) {
                           return std::optional(device.Memory["modes"]);
                       }});
        panel.AddRule({.Request = 0xE000, .Reply = 0xE001, .Build = [](TSimDevice& device, const TFrameView& request) {
                           const auto stored = device.Memory.find("fun" + PayloadOf(request));
                           return stored == device.Memory.end() ? std::nullopt : std::optional(stored->second);
                       }});
        // Key 1 switches a scene, key 2 sets a channel, key 3 drives three functions, key 4 does nothing.
        panel.Memory["modes"] = BytesOf({1, 2, 4, 0, 0, 0, 0, 0});
        for (const QByteArray& function :
             {Function(1, 1, 85, 1, 3), Function(2, 1, 89, 2, 80, 65), Function(3, 1, 85, 1, 5),
              Function(3, 2, 89, 4, 60), Function(3, 3, 101, 6, 20)})
            panel.Memory["fun" + function.left(2)] = function;
        SetBusTransport(&simTransport);
        window = std::make_unique<TfrmTestPanel>();
        window->ReceiveValueFrmSrcForm(PanelSub, PanelDev, FourKeyPanel);
    }
    void TearDown() override
    {
        window.reset();
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // The key frames sent to the controlled device since the last call: operation code and payload.
    std::vector<std::pair<quint16, QByteArray>> KeyFrames()
    {
        std::vector<std::pair<quint16, QByteArray>> frames;
        for (const QByteArray& frame : bus.Requests) {
            const TFrameView view(frame);
            if (view.TargetDeviceID() == TargetDev)
                frames.emplace_back(view.OperationCode(), PayloadOf(view));
        }
        bus.Requests.clear();
        return frames;
    }
    std::vector<std::pair<quint16, QByteArray>> Press(int key)
    {
        bus.Requests.clear();
        window->btnKeyClick(key);
        return KeyFrames();
    }

    TSimBus bus;
    TSimTransport simTransport{bus, clock};
    std::unique_ptr<TfrmTestPanel> window;
};

using TFrames = std::vector<std::pair<quint16, QByteArray>>;

TEST_F(PanelTestWindowTest, ReadingShowsOneButtonPerKeyWithItsMode)
{
    ExecSQL(QStringLiteral("insert into tmpTestPanelKeyFour (DIndex, Type) values (1, 85)"));
    bool closedDuringRead = true;
    clock.At(1, [&] { closedDuringRead = window->close(); });
    window->btnReadPanelInfoClick();
    EXPECT_FALSE(closedDuringRead) << "the window stays while it reads";

    EXPECT_EQ(window->lblKeyCountValue->text(), QStringLiteral("4"));
    for (int key = 1; key <= 8; ++key)
        EXPECT_EQ(window->btnKeys[std::size_t(key - 1)]->isHidden(), key > 4) << key;
    EXPECT_EQ(window->btnKeys[0]->text(), QStringLiteral("Key 1: Single on and off"));
    EXPECT_EQ(window->btnKeys[2]->text(), QStringLiteral("Key 3: Combination on"));
    EXPECT_EQ(window->btnKeys[3]->text(), QStringLiteral("Key 4: Invalid"));
    EXPECT_TRUE(window->IsRangeKey(3));
    EXPECT_FALSE(window->IsRangeKey(1));
    EXPECT_FALSE(window->gbSetAddress->isHidden());
    EXPECT_TRUE(window->btnReadPanelInfo->isEnabled());

    // The range key was read until the panel gave no fourth function; that read said so.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as n from tmpTestPanelKeyThree"), QStringLiteral("n")), 3);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00956")});
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select RunTimeSecond from tmpTestPanelKeyTwo"), QStringLiteral("RunTimeSecond")),
              5);
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as n from tmpTestPanelKeyFour"), QStringLiteral("n")), 1)
        << "a key without functions keeps its table";
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select keyThree from tmpNewTestPanel where DeviceID=?"),
                           QStringLiteral("keyThree"), {PanelDev}),
              4);
}

TEST_F(PanelTestWindowTest, KeyPressesSendWhatThePanelWould)
{
    window->btnReadPanelInfoClick();

    // A mode-1 scene key alternates between its scene and 0.
    EXPECT_EQ(Press(1), (TFrames{{0x0002, BytesOf({1, 3})}}));
    EXPECT_EQ(Press(1), (TFrames{{0x0002, BytesOf({1, 0})}}));
    EXPECT_EQ(Press(1), (TFrames{{0x0002, BytesOf({1, 3})}}));
    // A mode-2 channel key sends its stored level with the run time.
    EXPECT_EQ(Press(2), (TFrames{{0x0031, BytesOf({2, 80, 1, 5})}}));
    // A key of mode 0 does nothing.
    EXPECT_TRUE(Press(4).empty());

    // A range key needs its range; then it sends the first (end - start + 1) functions, each with its value.
    EXPECT_TRUE(Press(3).empty());
    EXPECT_EQ(TestMessages().Messages.back(), Text("frmEditPanelKeyFunConfig", "00459"));
    window->editStar->setText(QStringLiteral("3"));
    window->editEnd->setText(QStringLiteral("5"));
    EXPECT_EQ(Press(3), (TFrames{{0x0002, BytesOf({1, 1})},
                                 {0x0031, BytesOf({4, 60, 0, 0})},
                                 {0x0031, BytesOf({6, 0xFF, 0, 0})}}));
    window->editEnd->setText(QStringLiteral("3"));
    EXPECT_EQ(Press(3).size(), 1u);
}

TEST_F(PanelTestWindowTest, KeyValuesFollowTheModeAndThePresses)
{
    struct Case {
        const char* name;
        quint8 mode;
        quint8 type;
        quint8 p;
        std::vector<quint8> values;   // successive presses of a single-function key
    };
    const std::vector<Case> cases = {
        {"mode 1 sequence alternates", 1, 86, 4, {4, 0, 4}},
        {"mode 1 switch toggles its state", 1, 88, 255, {0, 0xFF, 0}},
        {"mode 1 switch of type 92 sends its value once, then 0", 1, 92, 9, {9, 0, 0}},
        {"mode 2 always 1", 2, 100, 9, {1, 1}},
        {"mode 3 always 0", 3, 89, 70, {0, 0}},
        {"mode 3 leaves other types", 3, 93, 70, {70}},
        {"mode 5 always 0", 5, 92, 7, {0}},
        {"mode 6 sends the parameter", 6, 85, 7, {7, 7}},
        {"mode 8 and above send the parameter", 9, 85, 7, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmTestPanel fresh;
        for (quint8 expected : c.values)
            EXPECT_EQ(fresh.ComputeKeyParam(c.mode, c.type, 0, 0, c.p), expected);
    }

    // A mode-7 range press alternates; its channels and switches take the value a mode-1 press saved.
    TfrmTestPanel panel;
    panel.ComputeKeyParam(1, 89, 0, 0, 66);
    EXPECT_EQ(TfrmTestPanel::SavedValue, 66);
    EXPECT_EQ(panel.PressCount(), 1);
    EXPECT_EQ(panel.ComputeKeyParam(7, 85, 2, 1, 5), 5) << "press count odd";
    EXPECT_EQ(panel.ComputeKeyParam(7, 89, 2, 2, 5), 66);
    EXPECT_EQ(panel.PressCount(), 1) << "mode 7 does not count itself";
}

TEST_F(PanelTestWindowTest, EditsTakeOnlyTheirRanges)
{
    window->editSubNetID->setText(QStringLiteral("N/A"));
    window->editDeviceID->setText(QStringLiteral("255"));
    window->editStar->setText(QStringLiteral("99"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    window->editSubNetID->setText(QStringLiteral("0"));
    window->editEnd->setText(QStringLiteral("100"));
    EXPECT_EQ(TestMessages().Messages,
              QStringList({Text("frmTestPanel", "00000"),
                           Text("frmSensorTouchPoint", "03340").replace('%', QStringLiteral("99"))}));
    EXPECT_EQ(TestMessages().Captions, QStringList({window->windowTitle(), window->windowTitle()}));
}

TEST_F(PanelTestWindowTest, ShowsThePanelEditorsDeviceAndRemark)
{
    EXPECT_EQ(window->lblModelValue->text(), QStringLiteral("Test panel 4 keys")) << "without the panel editor";
    EXPECT_EQ(window->lblSubNetIDValue->text(), QStringLiteral("1"));
    EXPECT_EQ(window->editDeviceID->text(), QStringLiteral("30"));

    class TPanelEditor final : public TZanFormOf<QWidget>, public IPanelChosenDeviceLink {
    public:
        TPanelEditor() : TZanFormOf<QWidget>(nullptr, QStringLiteral("frmPanel")) {}
        QString ChosenDeviceText() const override { return QStringLiteral("1-30-Test panel 4 keys"); }
        QString DeviceRemarkText() const override { return QStringLiteral("Hall entrance"); }
    } editor;
    window->ReceiveValueFrmSrcForm(PanelSub, PanelDev, FourKeyPanel);
    EXPECT_EQ(window->lblModelValue->text(), QStringLiteral("1-30-Test panel 4 keys"));
    EXPECT_EQ(window->lblDeviceRemarkValue->text(), QStringLiteral("Hall entrance"));
}

class PanelTestReplies : public TZanTest {};

TEST_F(PanelTestReplies, KeyTargetsAreDecodedByTheirFunctionType)
{
    struct Case {
        const char* name;
        QByteArray record;   // payload of 0xE001
        std::vector<quint8> stored;
    };
    const std::vector<Case> cases = {
        {"seconds, high byte first", BytesOf({1, 2, 85, 3, 4, 5, 6, 0x01, 0x2C}), {2, 3, 4, 85, 5, 6, 5, 0}},
        {"minutes and seconds apart", BytesOf({1, 2, 0x67, 3, 4, 5, 6, 7, 8}), {2, 3, 4, 0x67, 5, 6, 7, 8}},
        {"minutes over 20 become 1", BytesOf({1, 2, 0x5D, 3, 4, 5, 6, 21, 8}), {2, 3, 4, 0x5D, 5, 6, 1, 8}},
        {"a first parameter over its limit becomes 0", BytesOf({1, 2, 0x5F, 3, 4, 22, 6, 7, 8}),
         {2, 3, 4, 0x5F, 0, 6, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPanelKeyTargets.Fill(0xEE);
        EXPECT_TRUE(SaveKeyTargets(DeviceFrame(1, 30, 604, 0xE001, c.record), 192));
        EXPECT_EQ(std::vector<quint8>(TestPanelKeyTargets.begin(), TestPanelKeyTargets.end()), c.stored);
    }
    // A panel without 99 key objects knows no type above 0x58: the window is given none.
    TestPanelKeyTargets.Fill(0xEE);
    EXPECT_TRUE(SaveKeyTargets(DeviceFrame(1, 30, 172, 0xE001, BytesOf({1, 2, 0x67, 3, 4, 5, 6, 7, 8})), 192));
    EXPECT_EQ(TestPanelKeyTargets[4], 0);
    TestPanelKeyTargets.Fill(0xEE);
    EXPECT_FALSE(SaveKeyTargets(DeviceFrame(1, 30, 172, 0xE001, BytesOf({1, 2, 85})), 192));
    SaveKeyTargets(DeviceFrame(1, 30, 172, 0xE001, BytesOf({1, 2, 85, 3, 4, 5, 6, 0, 1})), 175);
    EXPECT_EQ(TestPanelKeyTargets[1], 0xEE) << "a short record and other contexts change nothing";
}

} // namespace

} // namespace test_PanelTestWindow

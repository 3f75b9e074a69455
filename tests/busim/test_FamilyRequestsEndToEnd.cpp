// The family requests and the command test window through the program's real UDP way against the simulator on
// loopback (PC 127.0.0.1, simulator 127.0.0.2): what reaches the bus, byte for byte, and the answers coming back.
#include "tests/busim/SimLoopbackSupport.h"
#include "mainwindow/unitTest.h"
#include "comm/zanAmmeterRequests.h"
#include "comm/zanChannelRequests.h"
#include "comm/zanCommunicateWay.h"
#include "foundation/zanConvert.h"
#include "comm/zanLoadRequests.h"
#include "foundation/zanLocalAddress.h"
#include "mainwindow/zanMainWindowForms.h"
#include "comm/zanPanelRequests.h"
#include "comm/zanPowerOnResumeRequests.h"
#include "comm/zanQueRequests.h"
#include "comm/zanRemarkRequests.h"
#include "comm/zanReplyRegistry.h"
#include "comm/zanSensorRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "comm/zanTimerGroupRequests.h"
#include "comm/zanUDPDatagram.h"
#include "comm/zanUniversalSwitch.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
constexpr quint16 RelayType = 423;   // area 6
constexpr quint16 HotelType = 603;

QByteArray Remark(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

QByteArray Repeated(int count, char byte)
{
    return QByteArray(count, byte);
}

class FamilyRequestsEndToEndTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        device = &bus.AddDevice(Sub, Dev, RelayType, "Relay");
        // The families' reply units as far as these requests need them: they mark what the expected device
        // answers, and the 12-channel sensor's unit takes the three numbers its confirmation echoes.
        RegisterReplyEntry({6}, [](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
                return;
            if (op == 0xD21F) {
                ReplyEchoNo1 = view.Payload(1);
                ReplyEchoNo2 = view.Payload(2);
                ReplyEchoNo3 = view.Payload(3);
            }
            LastReplyCommand = op;
        });
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    TSimBus bus;
    TSimDevice* device = nullptr;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(FamilyRequestsEndToEndTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        QByteArray payload;
        int reply = -1;        // the code the device answers with; -1: nothing is awaited
        bool isLong = false;
        quint8 target = Dev;   // device ID the frame goes to (sub-net 255 with 255)
    };
    const QByteArray levels4 = BytesOf({10, 20, 30, 40});
    const QByteArray levels64 = Repeated(64, 'd');
    const QByteArray levels512 = Repeated(512, '\x7F');
    const QByteArray dayModeData = Repeated(20, '\x09');
    const std::vector<Case> cases = {
        // Sequences, power-on restore, scenes.
        {"free sequence memory", [] { return ReadSeriesLeftCountRoom(Sub, Dev, 138); }, 0xF070, {}, 0xF071},
        {"resume sequence", [] { return ResumeSeries(2, 5, Sub, Dev, true); }, 0xF06E, BytesOf({2, 5}), 0xF06F},
        {"power-on kinds", [] { return ReadPowerOnResumeQueFlag(Sub, Dev, 0, true); }, 0xF051, {}, 0xF052},
        {"power-on scenes", [] { return ReadPowerOnResumeQue(Sub, Dev, 0, true); }, 0xF055, {}, 0xF056},
        {"power-on kinds write", [] { return ModifyPowerOnResumeQueFlag(Sub, Dev, BytesOf({1, 0, 1})); }, 0xF053,
         BytesOf({1, 0, 1}), 0xF054},
        {"old preview", [&] { return PreviewQue(Sub, Dev, levels4, false, 4); }, 0xF074, levels4},
        {"new preview", [&] { return PreviewQue(Sub, Dev, BytesOf({0, 4}) + levels4, true, 64); }, 0x100C,
         BytesOf({0, 4}) + levels4, -1, true},
        {"512-channel preview", [&] { return PreviewQue(Sub, Dev, levels4, true, 512); }, 0x1120, levels4, -1, true},
        {"old end of preview", [] { return EndPreviewQue(2, 0x0107, Sub, Dev, true, false, 4); }, 0xF076,
         BytesOf({2, 7}), 0xF077},
        {"new end of preview", [] { return EndPreviewQue(2, 300, Sub, Dev, true, true, 64); }, 0xF076,
         BytesOf({2, 1, 44}), 0xF077},
        {"512-channel end of preview", [] { return EndPreviewQue(2, 300, Sub, Dev, true, true, 512); }, 0x1122,
         BytesOf({2, 1, 44}), 0x1123},
        {"old scene remark", [] { return ModifyQueRemark(Sub, Dev, 2, 7, QStringLiteral(" Dinner "), false); },
         0xF026, BytesOf({2, 7}) + Remark("Dinner"), 0xF027},
        {"new scene remark", [] { return ModifyQueRemark(Sub, Dev, 2, 300, QStringLiteral("Dinner"), true); }, 0xF026,
         BytesOf({2, 1, 44}) + Remark("Dinner"), 0xF027},
        {"old scene: seconds, the zone's channels only",
         [&] { return ModifyQueOfZone(Sub, Dev, 3, 2, 7, 1, 5, levels4, false, 9); }, 0x0008,
         BytesOf({2, 7, 0, 65, 10, 20, 30}), 0x0009},
        {"new scene: 3 levels make 10 bytes counted 8, time in tenths",
         [] { return ModifyQueOfZone(Sub, Dev, 3, 2, 7, 0, 1, BytesOf({10, 20, 30}), true, 5); }, 0x1001,
         BytesOf({0, 8, 2, 0, 7, 0, 15, 10, 20, 30}), 0x0009, true},
        {"512-channel scene", [] { return ModifyQueOfZone(Sub, Dev, 512, 1, 300, 2, 0, BytesOf({1}), true, 0); },
         0x111A, BytesOf({0, 6, 1, 1, 44, 4, 176, 1}), 0x111B, true},
        // Channels.
        {"old maximum levels", [&] { return ModifyChnsMaxLevel(Sub, Dev, 4, levels4, false); }, 0xF022, levels4,
         0xF023},
        {"new maximum levels of 64 channels: 66 bytes from 00 42",
         [&] { return ModifyChnsMaxLevel(Sub, Dev, 64, levels64, true); }, 0x1007, BytesOf({0, 0x42}) + levels64,
         0xF023},
        {"maximum levels of 512 channels", [&] { return ModifyChnsMaxLevel(Sub, Dev, 512, levels512, true); }, 0x110E,
         BytesOf({2, 2}) + levels512, 0x110F, true},
        {"power-on delays", [] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 2, BytesOf({5, 6, 7}), RelayType); },
         0xF041, BytesOf({5, 6}), 0xF042},
        {"turn-on delays", [] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 2, BytesOf({5, 6}), RelayType); }, 0xF04F,
         BytesOf({5, 6}), 0xF050},
        {"hotel power-on delays", [] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 2, BytesOf({5, 6}), HotelType); },
         0xE90A, BytesOf({4, 5, 6}), 0xE90B},
        {"hotel turn-on delays", [] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 2, BytesOf({5, 6}), HotelType); },
         0xE90A, BytesOf({3, 5, 6}), 0xE90B},
        {"wiring of a new-layout module", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 7, 0, false); }, 0x100A,
         BytesOf({0, 0}), 0xF05A},
        {"wiring of the 512-channel model", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 7, 0, true); }, 0x1114,
         BytesOf({0, 0}), 0x1115},
        {"wiring of a DALI module", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 23, 0, false); }, 0xA012, {},
         0xA013},
        {"wiring of area 5: 1 and the page", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 5, 2, false); }, 0xF059,
         BytesOf({1, 2}), 0xF05A},
        {"DMX group remark", [] { return Modify96ChannelGroupRemark(Sub, Dev, 3, QStringLiteral("Stage")); }, 0xF906,
         BytesOf({3}) + Remark("Stage"), 0xF907},
        {"single channel", [] { return SetSingleChannel(Sub, Dev, 2, 50, true, true); }, 0x0031,
         BytesOf({2, 50, 0, 1}), 0x0032},
        // Loads and sensors.
        {"load power", [] { return ReadLoadPower(Sub, Dev, 1, true); }, 0xE025, {}, 0xE026},
        {"load information", [] { return ReadLoadInfo(Sub, Dev, 1, true); }, 0xE027, {}, 0xE028},
        {"load test", [] { return StartLoadTest(Sub, Dev, true); }, 0xE029, {}, 0xE02A},
        {"multi-sensor power-on state", [] { return ReadMultiSensorPowerOnResume(Sub, Dev, 1, true); }, 0xD201, {},
         0xD202},
        {"sensor block", [] { return ReadSensorBlockInfo(Sub, Dev, 4, 1, true); }, 0xD812, BytesOf({4}), 0xD813},
        {"sensor maximum level", [] { return ReadSensorMaxLevel(Sub, Dev, 1); }, 0xD81A, {}, 0xD81B},
        {"12-channel sensor target",
         [] { return Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 4, 5, 1, 10, 80, 0x77); }, 0xD21E,
         BytesOf({1, 2, 3, 85, 1, 9, 4, 5, 0, 70}), 0xD21F},
        {"security module target: 11 bytes",
         [] { return Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 4, 5, 1, 10, 3055, 0x77); }, 0xD21E,
         BytesOf({1, 0x77, 2, 3, 85, 1, 9, 4, 5, 0, 70}), 0xD21F},
        // Timer controller.
        {"group member count", [] { return ReadCountGroupMember(Sub, Dev, 300); }, 0xD012, BytesOf({1, 44}), 0xD013},
        {"group count", [] { return ReadCountGroup(Sub, Dev, 0); }, 0xD060, {}, 0xD061},
        {"group page", [] { return ReadManyGroup(Sub, Dev, 3, 1, 0); }, 0xD062, BytesOf({3}), 0xD063},
        {"group members", [] { return ReadGroupMember(Sub, Dev, 300, 5, 10); }, 0xD00A, BytesOf({1, 44, 5, 10}),
         0xD00B},
        {"group target: 10 bytes, the kind last",
         [] { return ModifySensorObjectInfo(Sub, Dev, 300, 7, 1, 9, 85, 4, 5, 2, 3); }, 0xD084,
         BytesOf({1, 44, 7, 1, 9, 4, 5, 0, 123, 85}), 0xD085},
        {"group remark", [] { return ModifyTimerGroupRemark(Sub, Dev, 300, QStringLiteral("Lobby")); }, 0xD080,
         BytesOf({1, 44}) + Remark("Lobby"), 0xD081},
        {"channel enable", [] { return ModifyTimerChannelEnable(Sub, Dev, 0, 1); }, 0xD02E, BytesOf({0, 1}), 0xD02F},
        {"day mode of kind 2: b, then 0",
         [] { return ModifyTimerDayModeContent(Sub, Dev, 2, 6, 0xAA, 0xBB, 0xCC, 0, BytesOf({1, 2, 3})); }, 0xD046,
         BytesOf({2, 6, 0xBB, 0, 0xCC, 0, 1, 2, 3}), 0xD047},
        {"day mode of fixed size: 24 bytes",
         [&] { return ModifyTimerDayModeContent(Sub, Dev, 1, 6, 0xAA, 0xBB, 0xCC, 1, dayModeData); }, 0xD046,
         BytesOf({1, 6, 0xAA, 0xBB, 0xCC, 1}) + Repeated(18, '\x09'), 0xD047},
        {"monitor logic", [] { return ReadTimerSensorLogicOfMonitor(Sub, Dev, 7, 8, 9, true); }, 0xD070,
         BytesOf({7, 8, 9}), 0xD071},
        {"timer status broadcast", [] { return ReadBroadcastTimerStatus(Sub, Dev, 1); }, 0xF12E, {}},
        // Panels, remarks, energy meter, universal switch.
        {"picture block", [] { return DownloadPic(Sub, Dev, BytesOf({0, 1, 0xFF, 0xD8})); }, 0xE032,
         BytesOf({0, 1, 0xFF, 0xD8}), 0xE033},
        {"remote address", [] { return ReadRemoteAddr(Sub, Dev); }, 0xE2F0, {}, 0xE2F1},
        {"key modes", [] { return ReadPanelKeyMode(Sub, Dev, 191, 0, true); }, 0xE008, BytesOf({0}), 0xE009},
        {"key function", [] { return ReadPanelKeyFunConfigForTest(Sub, Dev, 3, 0, 2); }, 0xE000, BytesOf({3, 2}),
         0xE001},
        {"numbered remark", [] { return ModifyRemarkByCmd(Sub, Dev, 4, QStringLiteral("TV"), 9, 1); }, 0xE21E,
         BytesOf({4}) + Remark("TV"), 0xE21F},
        {"numbered remark of a group", [] { return ModifyRemarkByCmd(Sub, Dev, 4, QStringLiteral("TV"), 9, 200); },
         0xE472, BytesOf({9, 4}) + Remark("TV"), 0xE473},
        {"meter voltage", [] { return ReadAmmeterVoltage(Sub, Dev, 0); }, 0xD902, {}, 0xD903},
        {"meter power factor", [] { return ReadAmmeterPowerFactor(Sub, Dev, 0); }, 0xD904, {}, 0xD905},
        {"meter current", [] { return ReadAmmeterCurrent(Sub, Dev, 0); }, 0xD908, {}, 0xD909},
        {"meter active power", [] { return ReadAmmeterActivePower(Sub, Dev, 0); }, 0xD90A, {}, 0xD90B},
        {"meter frequency", [] { return ReadAmmeterFrequency(Sub, Dev, 0); }, 0xD90E, {}, 0xD90F},
        {"meter voltage adjust", [] { return AdjustAmmeterVoltage(Sub, Dev, 1, 2, 3, 4, 1); }, 0xD910,
         BytesOf({1, 2, 3, 4}), 0xD911},
        {"meter current adjust", [] { return AdjustAmmeterCurrent(Sub, Dev, 0, 0, 0, 2, 1); }, 0xD912,
         BytesOf({0, 0, 0, 2}), 0xD913},
        {"meter D914", [] { return ModifyAmmeterD914(Sub, Dev, 5, 6, 7, 1, 1); }, 0xD914, BytesOf({5, 6, 7, 1}), 0xD915},
        {"meter D918", [] { return ModifyAmmeterD918(Sub, Dev, 5, 6, 7, 3, 1); }, 0xD918, BytesOf({5, 6, 7, 3}), 0xD919},
        {"meter energy", [] { return ReadAmmeterEnergy(Sub, Dev, 0); }, 0xD91A, {}, 0xD91B},
        {"meter reset", [] { return ClearAmmeterDegree(Sub, Dev, 0); }, 0xD91C, {}, 0xD91D},
        {"meter rate write", [] { return ModifyAmmeterRate(Sub, Dev, 1000, 0); }, 0xD91E, BytesOf({3, 232}), 0xD91F},
        {"meter rate", [] { return ReadAmmeterRate(Sub, Dev, 0); }, 0xD920, {}, 0xD921},
        {"universal switch state", [] { return AnswerUniversalSwitchStatus(Sub, Dev, 3, 1, 1); }, 0xE019,
         BytesOf({3, 1}), 0xE01A},
        {"universal switch change to every device", [] { return AnswerUniversalSwitchBroadcast(255, 255, 3, 0, 1); },
         0xE01D, BytesOf({3, 0}), -1, false, 255},
    };
    for (const Case& c : cases)
        if (c.reply >= 0)
            device->AddRule({.Request = c.op, .Reply = quint16(c.reply), .Answer = BytesOf({0xF8, 1, 2, 3})});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bus.Requests.clear();
        QElapsedTimer took;
        took.start();
        EXPECT_TRUE(c.run());
        EXPECT_LT(took.elapsed(), ReplyTimeoutMs) << "ended on its answer, not on a time-out";
        // A frame that is not waited for may still be on its way. (The bus port is shared: only the frames of
        // the request's own code count.)
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bus.PayloadsOf(c.op).empty(); }, 1000));
        ASSERT_EQ(bus.PayloadsOf(c.op).size(), 1u) << "sent once";
        const auto frame = std::find_if(bus.Requests.begin(), bus.Requests.end(), [&c](const QByteArray& request) {
            return TFrameView(request).OperationCode() == c.op;
        });
        const TFrameView sent(*frame);
        EXPECT_EQ(sent.TargetSubNetID(), c.target == 255 ? 255 : Sub);
        EXPECT_EQ(sent.TargetDeviceID(), c.target);
        EXPECT_EQ(sent.IsLong(), c.isLong);
        EXPECT_EQ(PayloadOf(sent).toHex(' '), c.payload.toHex(' '));
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
}

TEST_F(FamilyRequestsEndToEndTest, CommandTestWindowSendsTheTypedCommandAndLogsTheAnswer)
{
    device->AddRule({.Request = 0xF00E, .Reply = 0xF00F, .Answer = BytesOf({1, 'L', 'a', 'm', 'p'})});
    RegisterMainWindowForms();
    CurUserIsAdmin = true;
    TfrmTest* window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    window->editObjSubNetID->setText(QString::number(Sub));
    window->editObjDeviceID->setText(QString::number(Dev));
    window->editOperateCode->setText(QStringLiteral("f00e"));
    window->editAddData->setText(QStringLiteral("1, 2,3"));
    window->btnSendClick();

    // The device's answer to the PC passes the filter "between PC and target": a CRC line with its bytes. (With
    // the window open the PC's own broadcast comes back too and is listed before it.)
    const QRegularExpression answerLine(QStringLiteral(
        "^CRC0000\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} : 10 01 14 01 A7 F0 0F 01 FE 01 4C 61 6D 70 [0-9A-F]{2} [0-9A-F]{2}$"));
    const auto answerLogged = [&] {
        return window->memoShow->toPlainText().split('\n').filter(answerLine).size() == 1;
    };
    ASSERT_TRUE(QTest::qWaitFor(answerLogged, 2000)) << window->memoShow->toPlainText().toStdString();
    EXPECT_TRUE(window->memoShow->toPlainText().startsWith(QStringLiteral("CRC00001 ")));
    ASSERT_EQ(bus.PayloadsOf(0xF00E).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xF00E)[0], BytesOf({1, 2, 3}));

    // The clock every minute: to every device, the date and time of the PC.
    window->CurrentDateTime = [] { return QDateTime(QDate(2026, 12, 11), QTime(10, 5, 9)); };
    window->chbTime->setChecked(true);
    window->chbTimeClick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !bus.PayloadsOf(0xDA44).empty(); }, 1000));
    EXPECT_EQ(bus.PayloadsOf(0xDA44)[0].toHex(' '), QByteArray("1a 0c 0b 0a 05 09"));
    const auto clockRequest = std::find_if(bus.Requests.begin(), bus.Requests.end(), [](const QByteArray& request) {
        return TFrameView(request).OperationCode() == 0xDA44;
    });
    const TFrameView clockFrame(*clockRequest);
    EXPECT_EQ(clockFrame.TargetSubNetID(), 255);
    EXPECT_EQ(clockFrame.TargetDeviceID(), 255);
    window->close();
}

} // namespace

// The family requests the main window holds, against scripted device answers: how each one ends without an
// answer, the waits that differ from the common form, what an error gives, and the universal switch answers.
// What they send is compared byte for byte against the simulator (tests/busim).
#include "tests/support/CommTestSupport.h"
#include "comm/zanAmmeterRequests.h"
#include "comm/zanChannelRequests.h"
#include "comm/zanCommWindows.h"
#include "foundation/zanDBAccess.h"
#include "comm/zanDispatcher.h"
#include "foundation/zanError.h"
#include "foundation/zanForm.h"
#include "comm/zanLoadRequests.h"
#include "comm/zanPanelRequests.h"
#include "comm/zanPowerOnResumeRequests.h"
#include "comm/zanQueRequests.h"
#include "comm/zanRemarkRequests.h"
#include "comm/zanReplyRegistry.h"
#include "comm/zanSensorRequests.h"
#include "comm/zanTimerGroupRequests.h"
#include "comm/zanUniversalSwitch.h"
#include "foundation/zanWorkTable.h"

#include <functional>

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
constexpr quint16 RelayType = 423;        // device area 6
constexpr quint16 HotelType = 603;        // a hotel model (its delays travel on 0xE90A)
constexpr quint16 UniversalType = 0x0301; // device area 10

class TTitledMain final : public TZanFormOf<QWidget> {
public:
    TTitledMain() : TZanFormOf<QWidget>(nullptr, MainFormName) { setWindowTitle(QStringLiteral("Main")); }
};

class TNamedWindow final : public TZanFormOf<QWidget> {
public:
    explicit TNamedWindow(const QString& name) : TZanFormOf<QWidget>(nullptr, name) {}
};

class FamilyRequestsTest : public TScriptedDeviceTest {
protected:
    void SetUp() override
    {
        TScriptedDeviceTest::SetUp();
        // The timer's unit keeps the group count of its answer.
        OnAccepted = [](const TFrameView& reply, quint16 op) {
            if (op == 0xD061)
                TimerGroupCount = reply.WordAt(9);
        };
    }
    void AnswerAt(qint64 ms, quint16 op, const QByteArray& payload = {})
    {
        AnswerFromAt(ms, Sub, Dev, op, payload);
    }
    qint64 Gap(std::size_t first, std::size_t second) const
    {
        return transport.SentAt.at(second) - transport.SentAt.at(first);
    }

    TTitledMain main;
};

TEST_F(FamilyRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        QString message;   // empty: silent
        int tries = 4;
        int msPerTry = ReplyTimeoutMs;
        QString caption = QStringLiteral("Main");
    };
    const auto main = [](const char* key) { return Text("frmMainZanVelmora", key); };
    const QString timeOut = Text("public", "99915");
    const QString notConfirmed = Text("public", "99903");
    const QByteArray levels = BytesOf({10, 20, 30, 40});
    const std::vector<Case> cases = {
        {"free sequence memory", [] { return ReadSeriesLeftCountRoom(Sub, Dev, 138); }, 0xF070, main("00932")},
        {"resume sequence", [] { return ResumeSeries(1, 2, Sub, Dev, true); }, 0xF06E, main("00936")},
        {"resume sequence, silent", [] { return ResumeSeries(1, 2, Sub, Dev, false); }, 0xF06E, {}},
        {"power-on kinds", [] { return ReadPowerOnResumeQueFlag(Sub, Dev, 22, true); }, 0xF051, main("00938")},
        {"power-on scenes, silent", [] { return ReadPowerOnResumeQue(Sub, Dev, 23, false); }, 0xF055, {}},
        {"power-on scenes", [] { return ReadPowerOnResumeQue(Sub, Dev, 23, true); }, 0xF055, main("00939")},
        {"power-on kinds write", [] { return ModifyPowerOnResumeQueFlag(Sub, Dev, BytesOf({1, 0})); }, 0xF053,
         main("00940")},
        {"end of preview", [] { return EndPreviewQue(1, 300, Sub, Dev, true, true, 512); }, 0x1122, main("00950")},
        {"scene remark", [] { return ModifyQueRemark(Sub, Dev, 1, 2, QStringLiteral("Dinner"), false); }, 0xF026,
         main("00968")},
        {"scene", [&] { return ModifyQueOfZone(Sub, Dev, 4, 1, 2, 0, 3, levels, true, 5); }, 0x1001, main("00980")},
        {"maximum levels", [&] { return ModifyChnsMaxLevel(Sub, Dev, 4, levels, false); }, 0xF022, main("00974")},
        {"power-on delays", [&] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 4, levels, RelayType); }, 0xF041,
         main("00976")},
        {"turn-on delays of a hotel model", [&] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 4, levels, HotelType); },
         0xE90A, main("00977")},
        {"wiring table", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 5, 2, false); }, 0xF059, timeOut},
        {"DMX group remark", [] { return Modify96ChannelGroupRemark(Sub, Dev, 3, QStringLiteral("Stage")); }, 0xF906,
         timeOut},
        {"load power", [] { return ReadLoadPower(Sub, Dev, 1, true); }, 0xE025, main("00942")},
        {"load information", [] { return ReadLoadInfo(Sub, Dev, 1, true); }, 0xE027, main("00943")},
        {"load test", [] { return StartLoadTest(Sub, Dev, true); }, 0xE029, main("00944")},
        {"load test, silent", [] { return StartLoadTest(Sub, Dev, false); }, 0xE029, {}},
        {"multi-sensor power-on state", [] { return ReadMultiSensorPowerOnResume(Sub, Dev, 1, true); }, 0xD201,
         timeOut},
        {"sensor block", [] { return ReadSensorBlockInfo(Sub, Dev, 2, 1, true); }, 0xD812, timeOut},
        {"sensor maximum level", [] { return ReadSensorMaxLevel(Sub, Dev, 1); }, 0xD81A, timeOut},
        {"12-channel sensor target",
         [] { return Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 1, 2, 0, 5, 80, 0); }, 0xD21E,
         notConfirmed},
        {"group member count", [] { return ReadCountGroupMember(Sub, Dev, 300); }, 0xD012, timeOut},
        {"group page waits longer", [] { return ReadManyGroup(Sub, Dev, 0, 3, 0); }, 0xD062, timeOut, 4,
         3 * ReplyTimeoutMs},
        {"group target", [] { return ModifySensorObjectInfo(Sub, Dev, 2, 1, 1, 9, 85, 1, 2, 0, 5); }, 0xD084,
         notConfirmed},
        {"group remark", [] { return ModifyTimerGroupRemark(Sub, Dev, 2, QStringLiteral("Lobby")); }, 0xD080,
         timeOut},
        {"channel enable", [] { return ModifyTimerChannelEnable(Sub, Dev, 0, 1); }, 0xD02E, notConfirmed},
        {"day mode content", [] { return ModifyTimerDayModeContent(Sub, Dev, 1, 1, 2, 3, 4, 0, BytesOf({5})); },
         0xD046, notConfirmed},
        {"monitor logic", [] { return ReadTimerSensorLogicOfMonitor(Sub, Dev, 1, 2, 3, true); }, 0xD070, timeOut},
        {"monitor logic, silent", [] { return ReadTimerSensorLogicOfMonitor(Sub, Dev, 1, 2, 3, false); }, 0xD070,
         {}},
        {"picture block", [] { return DownloadPic(Sub, Dev, BytesOf({1, 2})); }, 0xE032, timeOut},
        {"remote address", [] { return ReadRemoteAddr(Sub, Dev); }, 0xE2F0, timeOut},
        {"numbered remark", [] { return ModifyRemarkByCmd(Sub, Dev, 4, QStringLiteral("TV"), 0, 1); }, 0xE21E,
         timeOut},
        {"meter voltage", [] { return ReadAmmeterVoltage(Sub, Dev, 2); }, 0xD902, timeOut},
        {"meter rate", [] { return ModifyAmmeterRate(Sub, Dev, 500, 2); }, 0xD91E, timeOut},
        {"universal switch state", [] { return AnswerUniversalSwitchStatus(Sub, Dev, 3, 1, 1); }, 0xE019, timeOut},
        {"key modes", [] { return ReadPanelKeyMode(Sub, Dev, 191, 0, true); }, 0xE008, main("00957")},
        {"key function", [] { return ReadPanelKeyFunConfigForTest(Sub, Dev, 1, 0, 1); }, 0xE000, main("00956")},
        {"single channel without retry", [] { return SetSingleChannel(Sub, Dev, 2, 50, true, false); }, 0x0031, {},
         1},
        {"single channel with retries", [] { return SetSingleChannel(Sub, Dev, 2, 50, true, true); }, 0x0031,
         Text("frmViewLoadPst", "00023"), 5, ReplyTimeoutMs, QString()},
        {"single channel with retries, silent", [] { return SetSingleChannel(Sub, Dev, 2, 50, false, true); },
         0x0031, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        EXPECT_FALSE(c.run());
        ASSERT_EQ(transport.Frames.size(), std::size_t(c.tries));
        const TSent sent(transport.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), c.op);
        EXPECT_EQ(sent.View.TargetSubNetID(), Sub);
        EXPECT_EQ(sent.View.TargetDeviceID(), Dev);
        if (c.tries > 1) {
            EXPECT_EQ(Gap(0, 1), c.msPerTry);
        }
        EXPECT_EQ(TestMessages().Messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(TestMessages().Captions, QStringList{c.caption});
        }
        EXPECT_TRUE(TestMessages().Errors.isEmpty());
    }
}

TEST_F(FamilyRequestsTest, ReadsSetTheirContextAndEchoNumbersBeforeTheyWait)
{
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 reply;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"load power", [] { return ReadLoadPower(Sub, Dev, 7, true); }, 0xE026, [] { EXPECT_EQ(CurContextCode, 7); }},
        {"sensor block", [] { return ReadSensorBlockInfo(Sub, Dev, 5, 9, true); }, 0xD813,
         [] {
             EXPECT_EQ(CurContextCode, 9);
             EXPECT_EQ(CurSensorBlockNo, 5);
         }},
        {"DMX group remark", [] { return Modify96ChannelGroupRemark(Sub, Dev, 12, QStringLiteral("x")); }, 0xF907,
         [] { EXPECT_EQ(CurChnsNo, 12); }},
        {"numbered remark", [] { return ModifyRemarkByCmd(Sub, Dev, 6, QStringLiteral("x"), 2, 200); }, 0xE473,
         [] { EXPECT_EQ(CurObjNo, 6); }},
        {"group target", [] { return ModifySensorObjectInfo(Sub, Dev, 300, 7, 1, 9, 85, 1, 2, 0, 5); }, 0xD085,
         [] {
             EXPECT_EQ(TimerGroupNo, 300);
             EXPECT_EQ(TimerReqTargetNo, 7);
         }},
        {"hotel power-on delay", [] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 1, BytesOf({9}), HotelType); },
         0xE90B, [] { EXPECT_EQ(CurObjNo, 4); }},
        {"hotel turn-on delay", [] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 1, BytesOf({9}), HotelType); },
         0xE90B, [] { EXPECT_EQ(CurObjNo, 3); }},
        {"meter energy", [] { return ReadAmmeterEnergy(Sub, Dev, 4); }, 0xD91B, [] { EXPECT_EQ(CurContextCode, 4); }},
        {"key function", [] { return ReadPanelKeyFunConfigForTest(Sub, Dev, 3, 0, 2); }, 0xE001,
         [] {
             EXPECT_EQ(CurContextCode, TestPanelKeyFunContext);
             EXPECT_EQ(CurKeyNo, 3);
             EXPECT_EQ(CurKeyFunIndex, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        CurContextCode = 999;
        AnswerAt(30, c.reply, BytesOf({0xF8}));
        clock.At(20, c.check);   // while the request waits
        EXPECT_TRUE(c.run());
        EXPECT_EQ(transport.Frames.size(), 1u);
        EXPECT_EQ(LastReplyCommand, -1) << "the reply state is reset after the reply";
    }
}

TEST_F(FamilyRequestsTest, TwelveChannelSensorTargetIsDoneByItsEcho)
{
    // A late echo of an earlier write does not count: the three echo values are cleared before every send.
    ReplyEchoNo1 = 1;
    clock.At(2500, [] { ReplyEchoNo2 = 2; });   // the sensor unit echoes the second number during the second try
    EXPECT_TRUE(Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 1, 2, 0, 5, 80, 0));
    EXPECT_EQ(transport.Frames.size(), 2u);
    EXPECT_EQ(ReplyEchoNo1, 255);

    Restart();
    AnswerAt(30, 0xD21F, BytesOf({0xF5}));
    EXPECT_FALSE(Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 1, 2, 0, 5, 80, 0));
    EXPECT_EQ(transport.Frames.size(), 1u) << "a refusal ends it at once";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99918")});
}

TEST_F(FamilyRequestsTest, RefusedChannelDelayStopsAtOnce)
{
    AnswerAt(30, 0xF042, BytesOf({0xF5}));
    EXPECT_FALSE(ModifyChnsPowerOnDelayTime(Sub, Dev, 2, BytesOf({1, 2}), RelayType));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
}

TEST_F(FamilyRequestsTest, LoadTestEndsWhenItsWindowStops)
{
    clock.At(50, [] { IsStop24ChnsLoadCheck = true; });
    EXPECT_TRUE(StartLoadTest(Sub, Dev, true));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(FamilyRequestsTest, ClosingEndsTheMonitorReadAsAFailure)
{
    clock.At(40, [] { IsAppClosing = true; });
    EXPECT_FALSE(ReadTimerSensorLogicOfMonitor(Sub, Dev, 1, 2, 3, true));
    EXPECT_EQ(transport.Frames.size(), 1u) << "the monitor does not keep the program from closing";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    Restart();
    IsAppClosing = false;
    clock.At(clock.now + 40, [] { IsAppClosing = true; });
    EXPECT_TRUE(ReadSensorMaxLevel(Sub, Dev, 1)) << "other requests count closing as success";
}

TEST_F(FamilyRequestsTest, SingleChannelKeepsItsReplyForTheCaller)
{
    AnswerAt(30, 0x0032);
    EXPECT_TRUE(SetSingleChannel(Sub, Dev, 2, 50, true, true));
    EXPECT_EQ(LastReplyCommand, 0x0032) << "no reset after the request";
}

TEST_F(FamilyRequestsTest, AllGroupsAreReadInPagesOfThirty)
{
    SaveSearchedDevice(Sub, Dev, RelayType, 0, 0, true, QStringLiteral("Timer"), true);
    AnswerAt(10, 0xD061, BytesOf({0, 61}));
    for (qint64 at : {20, 30, 40})
        AnswerAt(at, 0xD063);
    // The answers come at once, but each page may take as long as the pages together.
    clock.At(15, [this] { EXPECT_EQ(transport.Frames.size(), 2u); });
    EXPECT_TRUE(ReadAllGroupPages(Sub, Dev));
    ASSERT_EQ(transport.Frames.size(), 4u);
    EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), 0xD060);
    for (quint8 page = 0; page < 3; ++page) {
        const TSent sent(transport.Frames[page + 1]);
        EXPECT_EQ(sent.View.OperationCode(), 0xD062);
        EXPECT_EQ(sent.Payload, BytesOf({page}));
    }
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select IsHadUpdatedCountGroup from tmpDevice where DeviceID=?"),
                           QStringLiteral("IsHadUpdatedCountGroup"), {Dev}),
              1);

    // A page that fails stops the read; the device is not marked.
    Restart();
    ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedCountGroup=0"));
    AnswerAt(clock.now + 10, 0xD061, BytesOf({0, 31}));
    EXPECT_FALSE(ReadAllGroupPages(Sub, Dev));
    EXPECT_EQ(transport.Frames.size(), 5u) << "the count once, the first page four times";
    EXPECT_EQ(Gap(1, 2), 2 * ReplyTimeoutMs);
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select IsHadUpdatedCountGroup from tmpDevice"),
                           QStringLiteral("IsHadUpdatedCountGroup")),
              0);
}

TEST_F(FamilyRequestsTest, SendsWithoutWaitLeaveAWaitingRequestAlone)
{
    // Alone: the timer-status broadcast takes over the reply state and does not wait.
    EXPECT_TRUE(ReadBroadcastTimerStatus(3, 4, 1));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(clock.passes, 0);
    EXPECT_TRUE(IsSearchMode);
    EXPECT_EQ(CurContextCode, 1);
    EXPECT_EQ(CurSubNetID, 3);
    EXPECT_EQ(CurDeviceID, 4);

    // During another request's wait the frames still go out; the waiting request keeps its source and context.
    Restart();
    clock.At(10, [] {
        ReadBroadcastTimerStatus(3, 4, 1);
        PreviewQue(5, 6, BytesOf({1, 2}), false, 4);
        AnswerUniversalSwitchBroadcast(255, 255, 2, 1, 1);
        AnswerUniversalSwitchStatus(7, 8, 2, 1, 1);
        EXPECT_EQ(CurSubNetID, Sub);
        EXPECT_EQ(CurContextCode, 138);
        EXPECT_FALSE(IsSearchMode);
    });
    AnswerAt(20, 0xF071);
    EXPECT_TRUE(ReadSeriesLeftCountRoom(Sub, Dev, 138));
    ASSERT_EQ(transport.Frames.size(), 5u);
    EXPECT_EQ(TSent(transport.Frames[1]).View.OperationCode(), 0xF12E);
    EXPECT_EQ(TSent(transport.Frames[2]).View.OperationCode(), 0xF074);
    EXPECT_EQ(TSent(transport.Frames[3]).View.OperationCode(), 0xE01D);
    EXPECT_EQ(TSent(transport.Frames[4]).View.OperationCode(), 0xE019);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "no busy message for frames that do not wait";
}

TEST_F(FamilyRequestsTest, KeyFunctionReadEndsOnCancelOnlyForTheKeyFunctionDialog)
{
    IsCancelRead = true;
    EXPECT_FALSE(ReadPanelKeyFunConfigForTest(Sub, Dev, 1, 0, 1));
    EXPECT_EQ(transport.Frames.size(), 4u);

    Restart();
    const TNamedWindow dialog(QStringLiteral("frmEditPanelKeyFunConfig"));
    EXPECT_TRUE(ReadPanelKeyFunConfigForTest(Sub, Dev, 1, 0, 1));
    EXPECT_EQ(transport.Frames.size(), 1u);
}

TEST_F(FamilyRequestsTest, AnErrorGivesEachRequestItsOwnResult)
{
    struct Case {
        const char* name;
        std::function<bool()> run;
        bool expected;
        QString error;   // empty: nothing shown
    };
    const QByteArray levels = BytesOf({1, 2});
    const std::vector<Case> cases = {
        {"a read still reports success", [] { return ReadSeriesLeftCountRoom(Sub, Dev, 138); }, true,
         "lost(TfrmMain.ReadSeriesLeftCountRoom)"},
        {"a write reports failure", [&] { return ModifyQueOfZone(Sub, Dev, 2, 1, 1, 0, 0, levels, false, 0); }, false,
         "lost(TfrmMain.ModifyQueOfZone)"},
        {"picture block", [] { return DownloadPic(Sub, Dev, BytesOf({1})); }, false, "lost(TfrmMain.DownloadPic)"},
        {"monitor logic", [] { return ReadTimerSensorLogicOfMonitor(Sub, Dev, 1, 2, 3, true); }, false,
         "lost(TfrmMain.ReadTimerSensorLogicOfMonitor)"},
        {"numbered remark: the message alone", [] { return ModifyRemarkByCmd(Sub, Dev, 1, {}, 0, 1); }, true, "lost"},
        {"meter: the message alone", [] { return ReadAmmeterFrequency(Sub, Dev, 1); }, true, "lost"},
        {"meter reset names itself", [] { return ClearAmmeterDegree(Sub, Dev, 1); }, true,
         "lost(TfrmMain.ClearAmmeterDegree)"},
        {"single channel says nothing", [] { return SetSingleChannel(Sub, Dev, 1, 1, true, true); }, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
        EXPECT_EQ(c.run(), c.expected);
        EXPECT_EQ(TestMessages().Errors, c.error.isEmpty() ? QStringList{} : QStringList{c.error});
    }

    // Data shorter than the request needs is an error before anything is sent.
    Restart();
    EXPECT_FALSE(ModifyQueOfZone(Sub, Dev, 4, 1, 1, 0, 0, levels, false, 0));
    EXPECT_FALSE(ModifyChnsMaxLevel(Sub, Dev, 4, levels, true));
    EXPECT_TRUE(transport.Frames.empty());
    EXPECT_EQ(TestMessages().Errors.size(), 2);
}

// ---- Universal switch answers ---------------------------------------------------------------------------------

class TFakeUniversalSwitchTool final : public TZanFormOf<QWidget>, public IUniversalSwitchLink {
public:
    TFakeUniversalSwitchTool() : TZanFormOf<QWidget>(nullptr, UniversalSwitchFormName) {}
    QColor SwitchShapeColor(int switchNo) const override
    {
        return switchNo == 5 ? QColor(Qt::green) : QColor(0x80, 0x80, 0x80);
    }
    void ShowUniversalSwitchStatus(quint8 switchNo, quint8 state) override { Shown.push_back({switchNo, state}); }
    std::vector<std::pair<quint8, quint8>> Shown;
};

class UniversalSwitchTest : public FamilyRequestsTest {
protected:
    void Receive(quint16 op, const QByteArray& payload, quint8 targetSubNetID = 3, quint8 targetDeviceID = 4)
    {
        const QByteArray frame = DeviceFrame(2, 9, UniversalType, op, payload, targetSubNetID, targetDeviceID);
        DispatchFrame(frame, int(frame.size()), false);
    }
};

TEST_F(UniversalSwitchTest, ASwitchChangeIsPassedOnToEveryDeviceAndShown)
{
    TFakeUniversalSwitchTool tool;
    struct Case {
        quint8 reported;
        quint8 state;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{255, 1}, Case{0, 0}}) {
        SCOPED_TRACE(int(c.reported));
        Restart();
        tool.Shown.clear();
        Receive(0xE01C, BytesOf({7, c.reported}));
        ASSERT_EQ(transport.Frames.size(), 1u);
        const TSent sent(transport.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), 0xE01D);
        EXPECT_EQ(sent.View.TargetSubNetID(), 255);
        EXPECT_EQ(sent.View.TargetDeviceID(), 255);
        EXPECT_EQ(sent.Payload, BytesOf({7, c.state}));
        EXPECT_EQ(tool.Shown, (std::vector<std::pair<quint8, quint8>>{{7, c.state}}));
    }
    EXPECT_EQ(LastReplyCommand, -1) << "reset after the broadcast";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    Restart();
    Receive(0xE01C, BytesOf({7}));
    EXPECT_TRUE(transport.Frames.empty()) << "a report without its state byte is ignored";
}

TEST_F(UniversalSwitchTest, AStateQuestionIsAnsweredForTheAskedAddressWhileTheTimerEditorIsOpen)
{
    TFakeUniversalSwitchTool tool;
    Receive(0xE018, BytesOf({5}));
    EXPECT_TRUE(transport.Frames.empty()) << "only while the timer editor is open";

    const TNamedWindow timer(QStringLiteral("frmTimer"));
    for (const auto& [switchNo, state] : {std::pair<quint8, quint8>{5, 1}, {6, 0}, {30, 0}}) {
        Restart();
        // The asked address confirms at once, so the answer ends after its first send.
        clock.At(clock.now + 5, [] {
            const QByteArray confirmation = DeviceFrame(3, 4, RelayType, 0xE01A, BytesOf({0xF8}));
            DispatchFrame(confirmation, int(confirmation.size()), false);
        });
        Receive(0xE018, BytesOf({switchNo}));
        ASSERT_EQ(transport.Frames.size(), 1u);
        const TSent sent(transport.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), 0xE019);
        EXPECT_EQ(sent.View.TargetSubNetID(), 3);
        EXPECT_EQ(sent.View.TargetDeviceID(), 4);
        EXPECT_EQ(sent.Payload, BytesOf({switchNo, state}));
        EXPECT_EQ(CurContextCode, 1);
    }

    Restart();
    Receive(0xE019, {});
    EXPECT_EQ(LastReplyCommand, 0xE019);
}

TEST_F(UniversalSwitchTest, NothingIsAnsweredWhileTheToolIsClosed)
{
    const TNamedWindow timer(QStringLiteral("frmTimer"));
    Receive(0xE01C, BytesOf({7, 2}));
    Receive(0xE018, BytesOf({5}));
    EXPECT_TRUE(transport.Frames.empty());
    EXPECT_EQ(GetUniversalSwitchState(5), 0);
}

} // namespace

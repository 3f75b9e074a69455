// Replies of the smaller topics: fire-interface levels, the 96-channel module's groups, the load monitors and
// the circuit warnings.
#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanLanguage.h"

namespace test_DimmerModuleReplies {

namespace {

// Hand-built module frames go through the decoders, and each test compares what the fake windows,
// the working tables and the shared globals then hold. ExpectFrom names the module whose answer is
// awaited, and globals such as CurObjNo and DMX96GroupNo name the item, so they are set before
// Receive. The second argument of Receive is the context that picks the page. The load information
// test calls the Show functions directly instead, with the context as their argument.
class ModuleReplyTest : public TDimmerDecoderTest { };

// The fire page's levels as they reach it: channel labels and values, in order.
QStringList FireColumn(const TFakeQueControl& editor, bool values)
{
    QStringList column;
    // A page that was shown nothing, or no fire levels, gives an empty column, so the checks on
    // size() and value() fail as ordinary mismatches instead of dereferencing a missing page.
    const auto page = editor.Pages.find(TQuePage::Fire);
    if (page == editor.Pages.end() || !page->second.Fire)
        return column;
    for (const TFireInterfaceResult::TRow& row : page->second.Fire->Rows)
        column << (values ? row.Value.value_or(QString()) : row.Channel);
    return column;
}

TEST_F(ModuleReplyTest, FireInterfaceLevelsInTheFireGrid)
{
    TFakeQueControl editor(1);
    ExpectFrom(Hotel);
    CurObjNo = 2;
    // Hotel module: done, the area, then channels 1..9.
    Receive(ModuleFrame(Hotel, 0xEA0B, Hex("F8 02  32 78 64 64 32 32 50 5A 03")), 0);
    // How a byte is shown depends on its channel: 0x78 is 120 and is capped at 100, channels 3 and
    // 4 show on for 100, channels 5 and 6 show off for 50, and channel 9 shows stop for the code
    // 3.
    EXPECT_EQ(FireColumn(editor, true), (QStringList{"50", "100", "开", "开", "关", "关", "80", "90", "停止"}));
    EXPECT_EQ(FireColumn(editor, false).value(8), "9-窗帘");

    ExpectFrom(Dimmer12);
    // Twelve plain level bytes without status or area: 0x00 to 0x6E are 0 to 110 in steps of ten.
    // The last is shown as 110, so the hotel module's cap of 100 does not apply here.
    Receive(ModuleFrame(Dimmer12, 0xEFF9, Hex("00 0A 14 1E 28 32 3C 46 50 5A 64 6E")), 0);
    EXPECT_EQ(FireColumn(editor, true).size(), 12);
    EXPECT_EQ(FireColumn(editor, false).value(11), "12");
    EXPECT_EQ(FireColumn(editor, true).value(11), "110");
    // One channel short: the page keeps what it was shown.
    Receive(ModuleFrame(Dimmer12, 0xEFF9, Hex("FF FF FF FF FF FF FF FF FF FF FF")), 0);
    EXPECT_EQ(FireColumn(editor, true).value(0), "0");
}

// A reply reaches only the page the context table names, and only while the window shows that page; a context
// the table does not list for the topic shows nothing.
TEST_F(ModuleReplyTest, AFireReplyReachesTheShownFirePageOnly)
{
    TFakeQueControl editor(1);
    ExpectFrom(Dimmer12);
    const QByteArray levels = ModuleFrame(Dimmer12, 0xEFF9, Hex("00 0A 14 1E 28 32 3C 46 50 5A 64 6E"));

    editor.Hidden = {TQuePage::Fire};
    Receive(levels, 0);
    EXPECT_TRUE(editor.Pages.empty()) << "a hidden page is shown nothing";

    editor.Hidden.clear();
    Receive(levels, 310);
    EXPECT_TRUE(editor.Pages.empty()) << "the backup's context is no page's";

    // The same bytes arrive once the page is visible and the context is 0, which shows that the
    // two empty results above come from the page and the context and not from a malformed frame.
    Receive(levels, 0);
    ASSERT_EQ(editor.Pages.size(), 1u);
    EXPECT_EQ(FireColumn(editor, true).size(), 12);
}

TEST_F(ModuleReplyTest, GroupLevelsOfThePendingGroupOnly)
{
    const auto levels = [](quint8 group, int level, quint16 up, quint16 down) {
        return LongModuleFrame(Group96, 0xF901, QByteArray(1, char(group)) + QByteArray(96, char(level)) +
                                                    QueWordBytes(up) + QueWordBytes(down));
    };
    const auto groupRows = [] {
        return Rows("select GroupIndex, UpTimeMinute, UpTimeSecond, DownTimeMinute, DownTimeSecond, "
                    "IsHadUpdatedRunTime from tmp96ChannelDMXGroup");
    };
    const auto levelRows = [] {
        return Rows("select count(*), min(QtyBright), max(QtyBright), min(ChnsIndex), max(ChnsIndex) "
                    "from tmp96ChannelDMXBright where GroupIndex=5");
    };
    ExpectFrom(Group96);
    DMX96GroupNo = 5;
    // 255 stands for no answer yet. It gives way to the group number once a matching reply has
    // been stored, so a reply for group 4 must leave it alone.
    DMX96ReplyGroupNo = 255;
    Receive(levels(4, 40, 60, 60), 0);
    EXPECT_TRUE(groupRows().isEmpty()) << "another group";
    EXPECT_EQ(DMX96ReplyGroupNo, 255);

    // Rows of a group whose channel count changed are replaced.
    ExecSQL("insert into tmp96ChannelDMXBright (ChnsIndex, GroupIndex, DIndex, QtyBright) values (97, 5, ?, 1)",
            {DIndexOf(Group96)});
    // Both out-of-range values are limited: level 140 is stored as 100 and 2000 seconds as 30
    // minutes, while 75 seconds becomes 1 minute 15.
    Receive(levels(5, 140, 2000, 75), 0);
    EXPECT_EQ(DMX96ReplyGroupNo, 5);
    EXPECT_EQ(groupRows(), QStringList{"5|30|0|1|15|1"});
    // The seeded row would betray itself three times: a count of 97, a lowest level of 1 and a
    // highest index of 97.
    EXPECT_EQ(levelRows(), QStringList{"96|100|100|1|96"});
    EXPECT_EQ(DMX96GroupInfo[5].UpTime, "30:00");
    EXPECT_EQ(DMX96GroupInfo[5].DownTime, "1:15");
    EXPECT_TRUE(DMX96GroupInfo[5].Levels.startsWith("100,100,"));
    EXPECT_TRUE(DMX96GroupInfo[5].Levels.endsWith("100,"));

    Receive(levels(5, 20, 10, 10), 0);
    EXPECT_EQ(levelRows(), QStringList{"96|20|20|1|96"});

    // A reply cut short leaves the request waiting.
    DMX96ReplyGroupNo = 255;
    Receive(levels(5, 30, 10, 10).chopped(3), 0);
    EXPECT_EQ(DMX96ReplyGroupNo, 255);

    Receive(ModuleFrame(Group96, 0xF905, Hex("05") + QByteArray("Stage").leftJustified(20, ' ')), 0);
    EXPECT_EQ(DMX96GroupInfo[5].Remark, "Stage");
    EXPECT_EQ(Rows("select Remark, IsHadUpdatedRemark from tmp96ChannelDMXGroup"), QStringList{"Stage|1"});
}

TEST_F(ModuleReplyTest, LoadStatusOfTheChosenModule)
{
    TFakeLoadCheck monitor("frm12ChnsLoadCheck");
    monitor.Device = DeviceText(Dimmer12);
    // Breakers of channels 1, 3 and 12 on; faults of channels 1..8.
    const QByteArray status = Hex("05 08 FF 00");
    ExpectFrom(Relay4);
    Receive(DeviceFrame(1, Relay4, 7, 0xE024, status), 0);
    EXPECT_TRUE(monitor.ChannelValue(TLoadValue::Breaker, 1).isEmpty()) << "another module than the chosen one";

    // The request still waits for Relay4, yet this frame is shown: for load status the module in
    // monitor.Device decides, not the pending request.
    Receive(ModuleFrame(Dimmer12, 0xE024, status), 0);
    // Bits count from the low end: 0x05 gives channels 1 and 3, and 0x08 in the second byte gives
    // channel 8 + 4 = 12. The fault bytes FF 00 work alike, so the icon changes between channels 8
    // and 9.
    EXPECT_EQ(monitor.ChannelValue(TLoadValue::Breaker, 1), "ON");
    EXPECT_EQ(monitor.ChannelValue(TLoadValue::Breaker, 2), "OFF");
    EXPECT_EQ(monitor.ChannelValue(TLoadValue::Breaker, 3), "ON");
    EXPECT_EQ(monitor.ChannelValue(TLoadValue::Breaker, 12), "ON");
    EXPECT_EQ(monitor.Images[8], GetStateIconPath(true));
    EXPECT_EQ(monitor.Images[9], GetStateIconPath(false));
    EXPECT_EQ(monitor.StatusColorings, 1);

    Receive(DeviceFrame(1, Relay4, 7, 0xE031), 0);
    EXPECT_FALSE(monitor.StartLoadTestEnabled) << "the end of another module's test";
    EXPECT_TRUE(monitor.TestStatus.isEmpty());
    Receive(ModuleFrame(Dimmer12, 0xE031, {}), 0);
    EXPECT_TRUE(monitor.StartLoadTestEnabled);
    EXPECT_EQ(monitor.TestStatus, GetLanguageText("other", "00056"));
}

TEST_F(ModuleReplyTest, LoadInformationAndComputedPower)
{
    constexpr quint8 Relay6 = 20;
    TFakeLoadCheck six("frm6ChnsLoadCheck");
    TFakeLoadCheck twentyFour("frm24ChnsLoadCheck");
    // Currents 1.2 A, 0.6 A, 1.2 A, 1.2 A (channels 1..4, phase 1) and 5 A (5, 6); phases 250 V, 200 V, 0 V;
    // breakers, faults, relays.
    const QByteArray info = DeviceFrame(1, Relay6, 424, 0xE028,
                                        Hex("0C 06 0C 0C 32 32  FA C8 00  03 00 30 00 21"));
    // Both monitors are open and context 104 leads to the 24-channel one, so the empty result
    // shows that the module in the frame is checked against the window as well.
    ShowLoadInfo(Span(info), 104);
    EXPECT_TRUE(twentyFour.Values.empty()) << "a 6-channel module does not fit the 24-channel monitor";
    ShowLoadInfo(Span(info), 106);
    EXPECT_EQ(six.ChannelValue(TLoadValue::Current, 1), "1.2");
    EXPECT_EQ(six.ChannelValue(TLoadValue::Current, 5), "5");
    EXPECT_EQ(six.Volts[2], "200");
    EXPECT_EQ(six.ChannelValue(TLoadValue::Breaker, 2), "ON");
    EXPECT_EQ(six.ChannelValue(TLoadValue::Breaker, 3), "OFF");
    EXPECT_EQ(six.Images[5], GetStateIconPath(true));
    EXPECT_EQ(six.ChannelValue(TLoadValue::Relay, 6), "ON");
    EXPECT_EQ(six.ChannelValue(TLoadValue::Relay, 5), "OFF");
    // Current times phase voltage, divided by 1000 and rounded to one decimal: 1.2 x 250 gives
    // 0.3, 0.6 x 250 gives 0.15 and so 0.2, and 5 x 200 gives 1.0.
    EXPECT_EQ(six.ChannelValue(TLoadValue::RealTimePower, 1), "0.3");
    EXPECT_EQ(six.ChannelValue(TLoadValue::RealTimePower, 2), "0.2") << "0.15 W: the half rounds up";
    EXPECT_EQ(six.ChannelValue(TLoadValue::RealTimePower, 5), "1.0") << "channels 5 and 6 are on phase 2";

    // The recalculation reads the texts back from the window. An empty current spoils channel 1
    // alone, whereas a voltage that is no whole number spoils both channels on its phase, 5 and 6.
    six.Volts[2] = "200.5";
    six.SetChannelValue(TLoadValue::Current, 1, "");
    ShowLoadRealTimePower(106);
    EXPECT_EQ(six.ChannelValue(TLoadValue::RealTimePower, 1), "ERROR");
    EXPECT_EQ(six.ChannelValue(TLoadValue::RealTimePower, 3), "0.3");
    EXPECT_EQ(six.ChannelValue(TLoadValue::RealTimePower, 5), "ERROR");
    EXPECT_EQ(six.ChannelValue(TLoadValue::RealTimePower, 6), "ERROR");

    ShowLoadPower(Span(DeviceFrame(1, Relay6, 424, 0xE026, Hex("0C FF 00 00 00 00"))), 105);
    EXPECT_EQ(six.ChannelValue(TLoadValue::Power, 1), "1.2");
    EXPECT_EQ(six.ChannelValue(TLoadValue::Power, 2), "25.5");
    EXPECT_EQ(six.ChannelValue(TLoadValue::Power, 3), "0.0");
}

TEST_F(ModuleReplyTest, CircuitWarnings)
{
    ExpectFrom(Relay4);
    Receive(ModuleFrame(Relay4, 0xE0D6, Hex("02 64 37")), 0);
    EXPECT_EQ(LoadWarnCount, 2);
    EXPECT_EQ(LoadWarnTexts, (std::vector<QString>{"10", "5.5"}));
    Receive(ModuleFrame(Relay4, 0xE0DC, Hex("00 04 01 00 01 00")), 0);
    EXPECT_EQ(LoadWarnMode, 4);
    EXPECT_EQ(LoadWarnStates, (std::vector<quint8>{1, 0, 1, 0}));

    // Mode 3 of four circuits: circuits 1 and 3 warn; maxima, then minima.
    const QByteArray mode3 = ModuleFrame(Relay4, 0xE0D8, Hex("F8 03 04 05  64 32 0A 01  0A 05 01 00"));
    Receive(mode3, 0);
    EXPECT_EQ(LoadWarnByte, 0) << "only while the circuit monitor is open";
    TFakeCircuitMonitor monitor;
    Receive(mode3, 0);
    EXPECT_EQ(LoadWarnByte, 3);
    EXPECT_EQ(monitor.Mode, 3);
    EXPECT_EQ(monitor.States(), (QStringList{"报警", "正常", "报警", "正常"}));
    EXPECT_EQ(monitor.Maxima(), (QStringList{"10", "5", "1", "0.1"}));
    EXPECT_EQ(monitor.Minima(), (QStringList{"1", "0.5", "0.1", "0"}));

    // Twelve circuits: two warning bytes, the higher circuits first.
    Receive(ModuleFrame(Relay4, 0xE0D8, Hex("F8 01 0C 08 01")), 0);
    EXPECT_EQ(monitor.Mode, 1);
    EXPECT_EQ(monitor.Maxima(), QStringList(12, "-")) << "mode 1 has no thresholds";
    // 0x08 belongs to circuits 9 to 12 and marks circuit 12, and 0x01 marks circuit 1. Counting
    // exactly two warnings rules out the ten circuits between them.
    const QStringList states = monitor.States();
    EXPECT_EQ(states.count("报警"), 2);
    EXPECT_EQ(states[0], "报警");
    EXPECT_EQ(states[11], "报警");
}

} // namespace

} // namespace test_DimmerModuleReplies

// The dimmer reply entry on its own: which frames count for the pending request, what they record, and that a
// frame is read only as far as its own length reaches.
#include "foundation/state/zanBusToolState.h"
#include "foundation/state/zanTransportState.h"
#include "tests/devices/dimmer/protocol/DimmerTestSupport.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQue.h"

namespace test_DimmerReplyEntry {

namespace {

// Single frames are handed straight to RecQueReply, and the tests check what it leaves in the
// shared reply state: LastReplyCommand and IsReplyFail for the outcome, the echo fields for the
// zone, scene or channel answered, and RecBuf for copied bytes. The decoders behind it are a
// recording fake, so a test can see which one was called with which context, or make it turn a
// reply down. ExpectFrom sets up the awaited module first; a test then adjusts the request
// globals, sends the frame and compares.
class DimmerReplyEntryTest : public TDimmerTest {
protected:
    void Receive(quint8 from, quint16 op, const QByteArray& payload)
    {
        // The context is read from CurContextCode at the moment of the call, so a case picks its
        // context by setting that global beforehand. The operation code goes in twice, inside the
        // frame and as an argument.
        RecQueReply(ModuleFrame(from, op, payload), op, CurContextCode);
    }
};

// One row of the reply table: Before adjusts the request after ExpectFrom has run, one frame built
// from From, Op and Payload is received, and Expect checks the state it left.
struct TEntryCase {
    const char* Name;
    quint8 From;
    quint16 Op;
    QByteArray Payload;
    std::function<void()> Before; // what the pending request set
    std::function<void()> Expect;
};

void ExpectMarked(int op)
{
    EXPECT_EQ(LastReplyCommand, op);
    EXPECT_FALSE(IsReplyFail);
}

// Neither answered nor refused: -1 means no command was recorded, and the clear failure flag means
// the request is still open. A dropped frame must leave both untouched.
void ExpectNothing()
{
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_FALSE(IsReplyFail);
}

// A refusal raises the failure flag but does not record the command, so LastReplyCommand alone
// cannot tell a refusal from silence.
void ExpectRefused()
{
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_TRUE(IsReplyFail);
}

TEST_F(DimmerReplyEntryTest, RepliesCountOnlyWhenTheyAnswerThePendingRequest)
{
    const auto none = [] {};
    // Moves the pending request to Dimmer12 after ExpectFrom has pointed it at the sender, so that
    // the frame comes from a module nobody asked.
    const auto pendingAtDimmer = [] { CurDeviceID = Dimmer12; };
    const QByteArray hotelItem = Hex("010203040506070809");
    // Status F8 means done and F5 refused; another value, or no status at all, is no answer. Its
    // place depends on the code: first in 0x0009, second in 0xF907 and third in 0xE3E1. A refused
    // 0xEA0D is recognised by a third byte too, although its confirmation starts with F8.
    const std::vector<TEntryCase> cases = {
        {"confirmation", Dimmer12, 0x0009, Hex("F8"), none, [] { ExpectMarked(0x0009); }},
        {"refusal", Dimmer12, 0x0009, Hex("F5"), none, ExpectRefused},
        {"other status", Dimmer12, 0x0009, Hex("01"), none, ExpectNothing},
        {"confirmation without status", Dimmer12, 0x0009, {}, none, ExpectNothing},
        {"confirmation from another module", Relay4, 0x0009, Hex("F8"), pendingAtDimmer, ExpectNothing},
        {"load test started", Dimmer12, 0xE02A, Hex("F8"), none, [] { ExpectMarked(0xE02A); }},
        // A preview's answers count only from the module that previewed.
        {"preview answer", Dimmer12, 0xF075, {}, none, [] { ExpectMarked(0xF075); }},
        {"preview end", Dimmer12, 0xF077, {}, none, [] { ExpectMarked(0xF077); }},
        {"preview end 0x1123", Dimmer12, 0x1123, {}, none, [] { ExpectMarked(0x1123); }},
        {"preview answer from another module", Relay4, 0x1121, {}, pendingAtDimmer, ExpectNothing},
        {"preview end from another module", Relay4, 0xF077, {}, pendingAtDimmer, ExpectNothing},
        {"preview end 0x1123 from another module", Relay4, 0x1123, {}, pendingAtDimmer, ExpectNothing},
        {"code the family does not know", Dimmer12, 0x1234, Hex("F8"), none, ExpectNothing},
        // Channel remark written: the channel number as the module type counts it.
        {"channel remark written", Dimmer12, 0xF011, Hex("01 2C"), [] { CurChnsNo = 1; }, [] { ExpectMarked(0xF011); }},
        {"channel remark of another channel", Dimmer12, 0xF011, Hex("01 2C"), [] { CurChnsNo = 300; }, ExpectNothing},
        {"two-byte channel of type 0x0015", Show512, 0xF011, Hex("01 2C"), [] { CurChnsNo = 300; },
         [] { ExpectMarked(0xF011); }},
        // Hotel fire items name the pending item; the backup engine gets the nine bytes in RecBuf.
        {"hotel fire item for the backup", Hotel, 0xEA0B, Hex("F8 02") + hotelItem,
         [] {
             CurObjNo = 2;
             CurContextCode = 310;
         },
         [&] {
             // In context 310 the nine item bytes go to the start of RecBuf, without the F8 and
             // the area before them, and no decoder runs. The next case sends the same frame in
             // context 0 and gets the decoder instead.
             ExpectMarked(0xEA0B);
             EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), 9), hotelItem);
             EXPECT_TRUE(decoders.Calls.empty());
         }},
        {"hotel fire item shown", Hotel, 0xEA0B, Hex("F8 02") + hotelItem, [] { CurObjNo = 2; },
         [&] {
             ExpectMarked(0xEA0B);
             EXPECT_EQ(decoders.Names(), QStringList{"ShowFireInterface"});
         }},
        {"hotel fire item cut short", Hotel, 0xEA0B, Hex("F8 02 0102"),
         [] {
             CurObjNo = 2;
             CurContextCode = 310;
         },
         ExpectNothing},
        {"hotel fire item of another area", Hotel, 0xEA0B, Hex("F8 03") + hotelItem, [] { CurObjNo = 2; },
         ExpectNothing},
        {"hotel fire item refused", Hotel, 0xEA0B, Hex("F5"), [] { CurObjNo = 2; }, ExpectRefused},
        {"hotel fire item written", Hotel, 0xEA0D, Hex("F8 02"), [] { CurObjNo = 2; }, [] { ExpectMarked(0xEA0D); }},
        {"hotel fire item write of another area", Hotel, 0xEA0D, Hex("F8 03"), [] { CurObjNo = 2; }, ExpectNothing},
        {"hotel fire item write refused", Hotel, 0xEA0D, Hex("00 00 F5"), [] { CurObjNo = 2; }, ExpectRefused},
        // Hotel delay tables 3 and 4.
        {"hotel delay table", Hotel, 0xE909, Hex("03 0A0B"), [] { CurObjNo = 3; },
         [] {
             ExpectMarked(0xE909);
             EXPECT_EQ(RecBufPayload(3), Hex("03 0A0B"));
         }},
        {"hotel delay table not asked for", Hotel, 0xE909, Hex("03 0A0B"), [] { CurObjNo = 4; }, ExpectNothing},
        {"hotel table that is no delay table", Hotel, 0xE909, Hex("05 0A0B"), [] { CurObjNo = 5; }, ExpectNothing},
        {"hotel delays written", Hotel, 0xE90B, Hex("F8 04"), [] { CurObjNo = 4; }, [] { ExpectMarked(0xE90B); }},
        {"hotel delays refused", Hotel, 0xE90B, Hex("F5"), [] { CurObjNo = 4; }, ExpectRefused},
        // Curtain.
        {"curtain status written", Hotel, 0xE3E1, Hex("01 02 F8"), none, [] { ExpectMarked(0xE3E1); }},
        {"curtain status refused", Hotel, 0xE3E1, Hex("01 02 F5"), none, ExpectRefused},
        {"curtain status write cut short", Hotel, 0xE3E1, Hex("01 02"), none, ExpectNothing},
        {"curtain status", Hotel, 0xE3E3, Hex("01 02"), none,
         [] {
             ExpectMarked(0xE3E3);
             EXPECT_EQ(CurtainStatus, 2);
         }},
        {"start delay above an hour", Hotel, 0xE801, Hex("01 0E11"), none,
         [] {
             // 0x0E11 is 3601 seconds, one more than an hour, and is stored as 3600.
             ExpectMarked(0xE801);
             EXPECT_EQ(CurtainStartDelay, 3600);
         }},
        {"start delay cut short", Hotel, 0xE801, Hex("01 0E"), [] { CurtainStartDelay = 7; },
         [] {
             // With one of the two delay bytes missing, the earlier value 7 has to survive; a
             // half-read word must not reach the global.
             ExpectNothing();
             EXPECT_EQ(CurtainStartDelay, 7);
         }},
        {"close delay", Hotel, 0xE80A, Hex("012C"), none, [] { EXPECT_EQ(CurtainCloseDelay, 300); }},
        {"curtain run time", Hotel, 0xE805, Hex("01 00 1E"), none, [] { EXPECT_EQ(CurtainRunTime, 30); }},
        // Start address of a module with sub-modules.
        {"start address", Dimmer12, 0xE5F1, Hex("07"), none, [] { EXPECT_EQ(NewAddrReplyNo, 7); }},
        {"start address refused", Dimmer12, 0xE5F3, Hex("F5"), [] { IsNewAddrDone = true; },
         [] {
             // Here F5 still counts as an answer: the command is recorded and the failure flag
             // stays clear. The refusal shows just in IsNewAddrDone, which Before set to true so
             // that the change can be seen.
             ExpectMarked(0xE5F3);
             EXPECT_FALSE(IsNewAddrDone);
         }},
        // Network host items.
        {"bus item flags cut short", NetHost, 0xE479, QByteArray(23, char(1)), none, ExpectNothing},
        {"bus item", NetHost, 0xE47D, Hex("03 010205"), [] { CurSubItemNo = 3; },
         [] {
             // The item number is the index and the three bytes after it fill elements 1 to 3.
             // Element 0 stays 0 because it holds the flag that 0xE479 delivers.
             ExpectMarked(0xE47D);
             EXPECT_EQ(ACNetItems[3], (TACNetItem{0, 1, 2, 5}));
         }},
        {"bus item not asked for", NetHost, 0xE47D, Hex("04 010205"), [] { CurSubItemNo = 3; }, ExpectNothing},
        {"bus item 0", NetHost, 0xE47D, Hex("00 010205"), [] { CurSubItemNo = 0; }, ExpectNothing},
        // DALI device table.
        {"DALI table refused", DALI, 0xA009, Hex("F5"), none, ExpectRefused},
        {"DALI table cut short", DALI, 0xA009, QByteArray(47, char(1)), none, ExpectNothing},
        {"DALI table", DALI, 0xA009, QByteArray(48, char(1)), none,
         [] {
             ExpectMarked(0xA009);
             EXPECT_EQ(QueReplyBytes, std::vector<quint8>(48, 1));
         }},
        // Circuit warnings.
        {"warning value", Relay4, 0xE0D2, Hex("F8 01 00010000"), none,
         [] {
             // The four value bytes are read with the high byte first: 00 01 00 00 is 65536.
             ExpectMarked(0xE0D2);
             EXPECT_EQ(LoadWarnValue, 65536.0);
         }},
        {"warning value without done", Relay4, 0xE0D2, Hex("F5 01 00010000"), none, ExpectNothing},
        {"warning write refused", Relay4, 0xE0DA, Hex("F5"), none, ExpectRefused},
        {"circuit info", Relay4, 0xE0D6, Hex("02 6464"), none,
         [&] {
             ExpectMarked(0xE0D6);
             EXPECT_EQ(decoders.Names(), QStringList{"ShowCircuitWarning E0D6"});
         }},
        // 96-channel groups.
        {"group remark written", Group96, 0xF907, Hex("05 F8"), [] { CurChnsNo = 5; }, [] { ExpectMarked(0xF907); }},
        {"remark of another group written", Group96, 0xF907, Hex("06 F8"), [] { CurChnsNo = 5; }, ExpectNothing},
        {"levels of the pending group", Group96, 0xF901, Hex("0067 05") + QByteArray(100, char(1)),
         [] {
             // The leading word 0x0067 is 103: the two length bytes themselves, the group byte and
             // 100 bytes of levels and times.
             DMX96GroupNo = 5;
             DMX96ReplyGroupNo = 255;
         },
         [] {
             // Levels are acknowledged through DMX96ReplyGroupNo and not through LastReplyCommand,
             // so code that waits for them has to watch the group number.
             ExpectNothing();
             EXPECT_EQ(DMX96ReplyGroupNo, 5);
         }},
        {"levels the decoders could not store", Group96, 0xF901, Hex("0067 05") + QByteArray(100, char(1)),
         [&] {
             // A decoder that reports failure keeps the group number at 255, so the request is not
             // taken as answered while its rows are missing.
             DMX96GroupNo = 5;
             DMX96ReplyGroupNo = 255;
             decoders.StoreGroups = false;
         },
         [] { EXPECT_EQ(DMX96ReplyGroupNo, 255); }},
        {"levels of another group", Group96, 0xF901, Hex("0067 04") + QByteArray(100, char(1)),
         [] {
             DMX96GroupNo = 5;
             DMX96ReplyGroupNo = 255;
         },
         [&] {
             EXPECT_EQ(DMX96ReplyGroupNo, 255);
             EXPECT_TRUE(decoders.Calls.empty());
         }},
        // Sequences and zones: the echo field takes the item, the decoder gets the frame and the context.
        {"sequence mode", Dimmer12, 0x0013, Hex("01 02 03 04 05"), [] { CurContextCode = 133; },
         [&] {
             ExpectMarked(0x0013);
             EXPECT_EQ(QueReplySeriesZone, 2);
             // ASSERT ends the case when no call was recorded; the next line would otherwise index
             // an empty vector.
             ASSERT_EQ(decoders.Calls.size(), 1u);
             EXPECT_EQ(decoders.Calls[0].Context, 133);
         }},
        {"sequence mode cut short", Dimmer12, 0x0013, Hex("01"), none, ExpectNothing},
        {"zone remark", Dimmer12, 0xF00B, Hex("04") + QByteArray(20, ' '), [] { CurContextCode = 14; },
         [&] {
             ExpectMarked(0xF00B);
             EXPECT_EQ(QueReplyZoneNo, 4);
             EXPECT_EQ(decoders.Names(), QStringList{"ShowZoneRemark"});
         }},
        {"zone that holds the sequences", Dimmer12, 0x001D, Hex("03"), none,
         [&] {
             ExpectMarked(0x001D);
             EXPECT_EQ(SeqZoneNo, 3);
             ASSERT_EQ(decoders.Calls.size(), 1u);
             EXPECT_EQ(decoders.Calls[0].Frame, "1:3") << "the device's DIndex and the zone";
         }},
        {"load status from another module", Relay4, 0xE024, Hex("0F00"), pendingAtDimmer,
         [&] {
             // Load status is passed on whoever sent it, because the monitor compares the sender
             // with its own chosen module. It still does not count as the answer to the pending
             // request.
             ExpectNothing();
             EXPECT_EQ(decoders.Names(), QStringList{"Show12ChnsLoadStatus"});
         }},
        {"load power", Dimmer12, 0xE026, Hex("0102"), [] { CurContextCode = 101; },
         [&] {
             ExpectMarked(0xE026);
             ASSERT_EQ(decoders.Calls.size(), 1u);
             EXPECT_EQ(decoders.Calls[0].Context, 101);
         }},
    };
    for (const TEntryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        decoders.Calls.clear();
        // The case with the failing store leaves this false, and later group cases would then fail
        // for the wrong reason.
        decoders.StoreGroups = true;
        // ExpectFrom and the context reset have to come before Before: pendingAtDimmer overrides
        // the device that ExpectFrom chose, and several cases set a context of their own.
        ExpectFrom(c.From);
        CurContextCode = 0;
        c.Before();
        Receive(c.From, c.Op, c.Payload);
        c.Expect();
    }
}

TEST_F(DimmerReplyEntryTest, FramesFromDevicesWithoutAWorkingTableRowAreIgnored)
{
    // The request does wait for device 99, so the missing table row is the one reason left for
    // ignoring the frames. The load status frame matters most here, since it reaches its decoder
    // even from a module that was not asked. Once the row is saved, the first frame counts.
    ExpectFrom(99);
    const QByteArray frames[] = {DeviceFrame(1, 99, 7, 0xF00D, Hex("F8")), DeviceFrame(1, 99, 7, 0x1121, {}),
                                 DeviceFrame(1, 99, 7, 0xE024, Hex("0F00"))};
    for (const QByteArray& frame : frames)
        RecQueReply(frame, TFrameView(frame).OperationCode(), 0);
    ExpectNothing();
    EXPECT_TRUE(decoders.Calls.empty());

    SaveSearchedDevice(1, 99, 7, 0, 0, false, QString(), true);
    RecQueReply(frames[0], 0xF00D, 0);
    ExpectMarked(0xF00D);
}

TEST_F(DimmerReplyEntryTest, CopiedRepliesFillRecBufOnlyAsFarAsTheFrameReaches)
{
    // A visible filler stands in for an earlier, longer reply; any byte that is not cleared would
    // still read 0xAA.
    RecBuf.fill(0xAA);
    ExpectFrom(Dimmer12);
    const QByteArray frame = ModuleFrame(Dimmer12, 0xF013, Hex("010203"));
    RecQueReply(frame, 0xF013, 0);
    ExpectMarked(0xF013);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), frame.size()), frame);
    EXPECT_EQ(RecBuf[std::size_t(frame.size())], 0) << "nothing of an earlier reply stays behind it";
    EXPECT_EQ(RecBuf.back(), 0);

    // A frame whose length byte claims less than it carries is copied up to its length.
    QByteArray longer = frame + Hex("EEEE");
    // The length byte still describes the shorter frame, so the two EE bytes lie beyond it and the
    // position after the frame must stay 0.
    RecQueReply(longer, 0xF013, 0);
    EXPECT_EQ(RecBuf[std::size_t(frame.size())], 0);
}

TEST_F(DimmerReplyEntryTest, ChannelRemarkEndsAtItsFirstZeroByte)
{
    ExpectFrom(Dimmer12);
    QByteArray remark = QByteArray("Ab", 2) + '\0' + QByteArray("cd").leftJustified(17, 'x');
    const QByteArray frame = ModuleFrame(Dimmer12, 0xF00F, Hex("05") + remark);
    RecQueReply(frame, 0xF00F, 0);
    ExpectMarked(0xF00F);
    EXPECT_EQ(QueReplyChnsNo, 5);
    // One channel byte, the two letters and 18 zeros make up 21 bytes: the zero in the middle and
    // the 17 characters behind it are all blanked.
    EXPECT_EQ(RecBufPayload(21), Hex("05 4162") + QByteArray(18, '\0'));
    EXPECT_EQ(RecBuf[std::size_t(frame.size() - 1)], 0) << "cleared to the end of the frame";

    // Modules with 512 channels number them in two bytes.
    ExpectFrom(Show512);
    RecQueReply(ModuleFrame(Show512, 0xF00F, Hex("012C") + QByteArray("Lamp").leftJustified(20, ' ')), 0xF00F, 0);
    // 0x012C is 256 + 44 = 300. Read as one byte, the channel would be 1 and the remark would
    // start one byte too early.
    EXPECT_EQ(QueReplyChnsNo, 300);
    EXPECT_EQ(RecBufPayload(6), Hex("012C") + "Lamp");
}

TEST_F(DimmerReplyEntryTest, SceneRepliesRecordTheRequestedSceneByTheModulesLayout)
{
    const QByteArray remark(20, ' ');
    // Each case pairs a reply with the zone and scene asked for. The layouts differ in scene
    // width, two bytes for the 512-channel module, and in a leading count word, which 0x1119
    // carries and 0x10FF does not. EchoScene matters just where Recorded is true.
    const struct {
        const char* Name;
        quint8 From;
        quint16 Op;
        QByteArray Payload;
        quint8 ReqZone;
        quint16 ReqScene;
        bool Recorded;
        quint16 EchoScene;
    } cases[] = {
        {"old layout", Dimmer12, 0x0001, Hex("02 03 0000 64"), 2, 3, true, 3},
        {"old layout, another scene", Dimmer12, 0x0001, Hex("02 04 0000 64"), 2, 3, false, 0},
        {"old layout, another zone", Dimmer12, 0x0001, Hex("01 03 0000 64"), 2, 3, false, 0},
        {"scene 0 is echoed as 1", Dimmer12, 0x0001, Hex("02 00 0000"), 2, 0, true, 1},
        {"DALI", DALI, 0x0001, Hex("02 03 00 05"), 2, 3, true, 3},
        {"512 channels, long reply", Show512, 0x1119, Hex("0007 02 012C 0000"), 2, 300, true, 300},
        {"512 channels, scene page reply", Show512, 0x10FF, Hex("02 012C 0000"), 2, 300, true, 300},
        {"512 channels, reply without count", Show512, 0x1119, Hex("02 012C 0000"), 2, 300, false, 0},
        {"zone and scene cut short", Show512, 0x1119, Hex("0007 02 01"), 2, 300, false, 0},
        {"scene remark", Dimmer12, 0xF025, Hex("02 03") + remark, 2, 3, true, 3},
        {"scene remark, 512 channels", Show512, 0xF025, Hex("02 012C") + remark, 2, 300, true, 300},
        {"scene remark, another scene", Show512, 0xF025, Hex("02 012D") + remark, 2, 300, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        decoders.Calls.clear();
        ExpectFrom(c.From);
        QueReqZoneNo = c.ReqZone;
        QueReqQueNo = c.ReqScene;
        Receive(c.From, c.Op, c.Payload);
        // The command is recorded even when the reply is about another scene or is cut short.
        // Whether the wanted scene arrived shows in the zone and scene echoes, which otherwise
        // keep 0 and 0xFFFF.
        EXPECT_EQ(LastReplyCommand, c.Op);
        EXPECT_EQ(QueReplyZoneNo, c.Recorded ? c.ReqZone : 0);
        EXPECT_EQ(QueReplyQueNo, c.Recorded ? c.EchoScene : 0xFFFF);
        EXPECT_EQ(decoders.Calls.size(), c.Recorded ? 1u : 0u) << "the decoder sees only the pending scene";
    }

    // A scene that the decoder refuses (its page shows another range) is not recorded.
    decoders.AcceptScenes = false;
    ExpectFrom(Dimmer12);
    QueReqZoneNo = 2;
    QueReqQueNo = 3;
    Receive(Dimmer12, 0x0001, Hex("02 03 0000"));
    EXPECT_EQ(LastReplyCommand, 0x0001);
    EXPECT_EQ(QueReplyQueNo, 0xFFFF);
}

TEST_F(DimmerReplyEntryTest, DALIProgressGoesToTheEditorOfTheModulesArea)
{
    TFakeQueControl daliEditor(23);
    TFakeQueControl dimmerEditor(1);
    ExpectFrom(DALI);
    Receive(DALI, 0xA0FE, {});
    EXPECT_EQ(daliEditor.GaugeSteps, 1);
    // Each address moves the gauge by one, so nine of them and the earlier step make 10. Eight
    // addresses fill a memo line, which is then written out; the ninth waits in DALIMemoLine.
    for (int address = 1; address <= 9; ++address)
        Receive(DALI, 0xA022, Hex("00") + char(address));
    EXPECT_EQ(daliEditor.GaugeSteps, 10);
    EXPECT_EQ(DALIMemoCount, 9);
    EXPECT_EQ(daliEditor.MemoLines, QStringList{"01    02    03    04    05    06    07    08    "});
    EXPECT_EQ(DALIMemoLine, "09    ");

    // The end of the run writes out the unfinished line too. Without that, address 09 would be
    // missing from the memo.
    Receive(DALI, 0xA003, {});
    EXPECT_TRUE(IsDALIReplied);
    EXPECT_TRUE(daliEditor.GaugeFull);
    EXPECT_EQ(daliEditor.MemoLines.size(), 2);
    EXPECT_EQ(daliEditor.MemoLines.last(), "09    ");
    EXPECT_EQ(LastReplyCommand, -1) << "the module's own frames answer no request";

    Receive(DALI, 0xA019, {});
    EXPECT_EQ(LastReplyCommand, 0xA019);
    // The editor for area 1 was open the whole time, so its untouched gauge and memo show that
    // progress is routed by area and not sent to every open editor.
    EXPECT_EQ(dimmerEditor.GaugeSteps, 0);
    EXPECT_FALSE(dimmerEditor.GaugeFull);
    EXPECT_TRUE(dimmerEditor.MemoLines.isEmpty());

    // The zone that holds the sequences goes to the editor of the module's area.
    ExpectFrom(Dimmer12);
    Receive(Dimmer12, 0x001D, Hex("03"));
    EXPECT_EQ(dimmerEditor.ZoneWithSeries, 3);
    EXPECT_EQ(daliEditor.ZoneWithSeries, -1);
}

TEST_F(DimmerReplyEntryTest, NetworkItemFlagsFillEveryRecord)
{
    ExpectFrom(NetHost);
    QByteArray flags;
    // Each flag equals its position in the payload, so a shifted or repeated record would show a
    // wrong number.
    for (int i = 0; i < 24; ++i)
        flags.append(char(i));
    Receive(NetHost, 0xE479, flags);
    ExpectMarked(0xE479);
    // Records are numbered from 1: the first flag goes to record 1 and the 24th, with value 23, to
    // record 24.
    EXPECT_EQ(ACNetItems[1][0], 0);
    EXPECT_EQ(ACNetItems[24][0], 23);
}

} // namespace

} // namespace test_DimmerReplyEntry

// The dimmer request unit against simulated modules in this process: every request's frame byte for byte, the
// reply codes of each kind of module, the wait rules and the messages.
#include "tests/devices/dimmer/protocol/DimmerRequestCases.h"
#include "comm/requests/zanCurtainRequests.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanProgramState.h"

namespace test_DimmerRequests {

namespace {

// Runs request functions against simulated modules and compares what they send, return and report.
// A call puts its frame in loop.Frames and the send time in loop.SentAt, then waits on the fake
// clock until a reply ends the wait or the tries run out. The reply comes from the simulated
// module on the bus, or, where that module is silenced, from a frame the test has scheduled
// beforehand. Frames, messages, the clock and globals such as IsAppClosing and LastReplyCommand
// are shared by the calls of one test, so the tests clear them where a count or a time must belong
// to a single call.
class DimmerRequestTest : public TDimmerTest {
protected:
    // The lookup is dereferenced without a test, so the ID must already be on subnet 1 of the bus.
    // The result is a reference, so setting Silent or Memory through it changes the simulated
    // module itself.
    TSimDevice& Module(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }
    // The gaps between the sends of a request, in fake milliseconds.
    std::vector<qint64> SendGaps() const
    {
        // Holds one entry fewer than there were sends: four tries give three gaps.
        std::vector<qint64> gaps;
        // Starting at 1 keeps i - 1 in range and leaves the list empty after no send or a single
        // one.
        for (std::size_t i = 1; i < loop.SentAt.size(); ++i)
            gaps.push_back(loop.SentAt[i] - loop.SentAt[i - 1]);
        return gaps;
    }
    // A frame from a module that reaches the dispatcher at the given fake time.
    void ReplyAt(qint64 ms, quint8 deviceID, quint16 op, const QByteArray& payload)
    {
        // The frame is built now but dispatched later, when the fake clock reaches the time.
        const QByteArray frame = ModuleFrame(deviceID, op, payload);
        // The frame is captured by value because the callback runs after this method has returned.
        // The time is absolute, so once the clock has moved a caller has to add clock.now itself.
        clock.At(ms, [frame] { DispatchFrame(frame, int(frame.size()), false); });
    }
};

TEST_F(DimmerRequestTest, EveryRequestRoundTripsWithItsModule)
{
    for (const TDimmerRequestCase& c : DimmerRequestCases(decoders)) {
        SCOPED_TRACE(c.Name);
        // Frames pile up over the calls, so they are dropped here for the count below to cover
        // this case alone.
        loop.Frames.clear();
        EXPECT_TRUE(c.Send());
        // Fatal, because the next check indexes the first frame. A failure leaves the test and
        // skips the remaining cases too.
        ASSERT_EQ(loop.Frames.size(), 1u) << "answered at the first try";
        // The first two bytes of the sent frame are cut off before the comparison.
        ExpectRequestFrame(loop.Frames[0].mid(2), c);
        // Check is optional; calling an empty std::function would throw.
        if (c.Check)
            c.Check();
        // The message lists are not cleared between cases, so a message from one case also fails
        // the cases after it. The joined text shows which message it was.
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
}

// The simulated 240-channel show controller: the 0x10xx codes, answered with the replies of the older codes.
TEST_F(DimmerRequestTest, NewLayoutCodesOfOtherChannelCountsGetTheOldReplyCodes)
{
    // The module sits at device ID 20 of subnet 1 and also has type 20, so the two equal numbers
    // in these calls are different things.
    bus.AddDevice(1, 20, 20);
    SaveSearchedDevice(1, 20, 20, 0, 0, false, QString(), true);
    const QByteArray types = Hex("0102030405060708090A0B0C");
    // A kind byte, 01, and then one limit for each of the 12 channels: 13 bytes.
    const QByteArray limits = Hex("01 0102030405060708090A0B0C");
    // The word that opens these payloads is not counted alike. The writes include the word itself:
    // 000E is 14 = 2 + 12 load types, 000F is 15 = 2 + 13 limit bytes. The scene read counts only
    // what follows: 0003 stands before zone 02 and scene 012C, which is 300.
    const struct {
        const char* Name;
        std::function<bool()> Send;
        quint16 Op;
        QByteArray Payload;
        bool IsLong;
    } cases[] = {
        {"ReadChnsLoadType", [] { return ReadChnsLoadType(1, 20, 50, true, 240); }, 0x1002, Hex("0000"), true},
        {"ModifyChnsLoadType", [&] { return ModifyChnsLoadType(1, 20, 12, types, true); }, 0x1003, Hex("000E") + types,
         false},
        {"ReadChnsLimit lower", [] { return ReadChnsLimit(true, 1, 20, 50, true, 240); }, 0x1004, Hex("000100"), true},
        {"ModifyChnsLimit", [&] { return ModifyChnsLimit(1, 20, 20, 12, limits, true, 0); }, 0x1005,
         Hex("000F") + limits, false},
        {"ReadChnsMaxLevel", [] { return ReadChnsMaxLevel(1, 20, 50, true, 240); }, 0x1006, Hex("0000"), true},
        {"ReadChnsChange", [] { return ReadChnsChange(1, 20, 66, 240); }, 0x1008, Hex("0000"), false},
        {"ModifyChnsChange", [&] { return ModifyChnsChange(1, 20, types, 12); }, 0x1009, Hex("000E") + types, false},
        {"ModifyChnsDistributeTable", [] { return ModifyChnsDistributeTable(1, 20, Hex("0001"), 7, 0); }, 0x100B,
         Hex("0001"), false},
        {"ReadQueOfZone", [] { return ReadQueOfZone(2, 300, 1, 20, 94, true, 240); }, 0x1000, Hex("000302012C"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        loop.Frames.clear();
        EXPECT_TRUE(c.Send());
        ASSERT_EQ(loop.Frames.size(), 1u);
        ExpectRequestFrame(loop.Frames[0].mid(2), {c.Name, {}, 20, c.Op, c.Payload, c.IsLong});
    }
    // One check after the loop is enough, because no case clears the messages.
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DimmerRequestTest, ReplyWithTheNewCodePlusOneDoesNotEndAnOlderCodeFamilyRead)
{
    bus.AddDevice(1, 20, 20).Silent = true; // the replies below are the only ones
    SaveSearchedDevice(1, 20, 20, 0, 0, false, QString(), true);
    // 0x1007 is the code of the request sent here, 0x1006, plus one. The read must not take it for
    // its answer.
    const QByteArray decoy = DeviceFrame(1, 20, 20, 0x1007, Hex("0000"));
    // The reply that does end the read carries the older code 0xF021, although the request went
    // out with a 0x10xx code.
    const QByteArray reply = DeviceFrame(1, 20, 20, 0xF021, Hex("00 0E 64"));
    // The decoy is due first, at 5 ms, so a read that accepted it would be over before the real
    // reply at 9 ms.
    clock.At(5, [decoy] { DispatchFrame(decoy, int(decoy.size()), false); });
    clock.At(9, [reply] { DispatchFrame(reply, int(reply.size()), false); });
    EXPECT_TRUE(ReadChnsMaxLevel(1, 20, 50, true, 240));
    EXPECT_EQ(LastReplyCommand, 0xF021);
    // Together with the reply code this shows that the wait went on past the decoy at 5 ms.
    EXPECT_GE(clock.now, 9);
}

TEST_F(DimmerRequestTest, TriesTimesAndMessagesOfSilentModules)
{
    // With no module answering, a request that waits has to use up its tries.
    for (const TSimModuleType& module : SimModules)
        Module(module.DeviceID).Silent = true;
    // The first byte selects the table written, and with it the time-out message expected: 00 here
    // and 01 in the next table lead to different texts.
    const QByteArray lower = Hex("00 0102030405060708090A0B0C");
    const QByteArray upper = Hex("01 0102030405060708090A0B0C");
    // Each row gives the return value, the number of sends, the time between them and the one
    // message expected at the end. An empty Message means that nothing may be shown. In the old
    // layout the scene has a single byte, so scene 300 (0x012C) goes out as 2C behind zone 02.
    const struct {
        const char* Name;
        std::function<bool()> Send;
        bool Result;
        int Sends;
        qint64 TryMs;
        QString Message;
        QByteArray Payload{}; // of the first send, when given
    } cases[] = {
        {"ModifyChnsLimit type 40", [&] { return ModifyChnsLimit(1, DALI, 40, 12, lower, false, 0); }, false, 4, 3000,
         Text("frmMainZanVelmora", "00978")},
        {"ModifyChnsLimit upper", [&] { return ModifyChnsLimit(1, Dimmer12, 7, 12, upper, false, 0); }, false, 4, 2000,
         Text("frmMainZanVelmora", "00979")},
        // The DALI parameters go by the same write: its time-out names the table written, not the upper limits.
        {"ModifyChnsLimit fade rates", [] { return ModifyChnsLimit(1, DALI, 40, 2, Hex("02 0707"), false, 0); }, false,
         4, 3000, QStringLiteral("Writing the fade rates timed out!")},
        {"ModifyChnsLimit system failure levels",
         [] { return ModifyChnsLimit(1, DALI, 40, 2, Hex("03 6464"), false, 0); }, false, 4, 3000,
         QStringLiteral("Writing the system failure levels timed out!")},
        {"ModifyChnsLimit power-on levels", [] { return ModifyChnsLimit(1, DALI, 40, 2, Hex("04 6464"), false, 0); },
         false, 4, 3000, QStringLiteral("Writing the power-on levels timed out!")},
        {"ReadQueOfZone new layout", [] { return ReadQueOfZone(2, 300, 1, Show512, 94, true, 512); }, false, 4, 4000,
         Text("frmMainZanVelmora", "00949")},
        {"ReadQueOfZone old layout, scene 300", [] { return ReadQueOfZone(2, 300, 1, Dimmer12, 94, false, 12); }, false,
         4, 2000, Text("frmMainZanVelmora", "00949"), Hex("02 2C")},
        {"ReadZoneRemark without message", [] { return ReadZoneRemark(2, 1, Dimmer12, 14, false); }, false, 4, 2000,
         QString()},
        {"ReadSeriesRemark with message", [] { return ReadSeriesRemark(1, 2, 1, Dimmer12, 130, true); }, false, 4, 2000,
         Text("frmMainZanVelmora", "00929")},
        {"DALIExitSetStatus once", [] { return DALIExitSetStatus(1, DALI, false); }, true, 1, 0, QString()},
        {"DALIExitSetStatus with retry", [] { return DALIExitSetStatus(1, DALI, true); }, false, 4, 2000,
         Text("public", "99915")},
        {"DALIExitSetStatusA018", [] { return DALIExitSetStatusA018(1, DALI); }, false, 4, 180000,
         Text("public", "99915")},
        {"ReadACNetItem", [] { return ReadACNetItem(1, NetHost, 3); }, false, 4, 2000,
         Text("frmMainZanVelmora", "00959")},
        {"ModifyChnsChange", [] { return ModifyChnsChange(1, Show512, Hex("01"), 1); }, false, 4, 2000,
         Text("frmEditChnsChange", "03252")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        loop.Frames.clear();
        // Cleared along with the frames; otherwise the first gap would span from the previous
        // case's last send to this one's first.
        loop.SentAt.clear();
        TestMessages().Clear();
        clock.now = 0;
        EXPECT_EQ(c.Send(), c.Result);
        EXPECT_EQ(int(loop.Frames.size()), c.Sends);
        // A case with a single send has no gaps, so its TryMs of 0 is not compared with anything.
        for (qint64 gap : SendGaps())
            EXPECT_EQ(gap, c.TryMs);
        // Rows that leave Payload out skip this check, so an empty payload cannot be expected
        // through this table.
        if (!c.Payload.isEmpty()) {
            EXPECT_EQ(PayloadOfFrame(loop.Frames.at(0).mid(2)), c.Payload);
        }
        // The whole list is compared: four failed tries must give one message, not one for each
        // try.
        EXPECT_EQ(TestMessages().Messages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
    }
}

TEST_F(DimmerRequestTest, ClosingDuringTheWaitEndsItQuietly)
{
    // The modules stay silent so that closing is the only thing that can end the wait.
    for (const TSimModuleType& module : SimModules)
        Module(module.DeviceID).Silent = true;
    // The return value on closing differs between the requests: the two scene reads give false,
    // the other three give true.
    const struct {
        const char* Name;
        std::function<bool()> Send;
        bool Result;
    } cases[] = {
        {"ReadQueOfZone", [] { return ReadQueOfZone(1, 3, 1, Dimmer12, 94, false, 12); }, false},
        {"ReadQueOfZoneNew", [] { return ReadQueOfZoneNew(1, 3, 1, Show512, 93); }, false},
        {"ReadSeriesOfZone", [] { return ReadSeriesOfZone(1, 2, 1, Dimmer12, 133); }, true},
        {"ModifyZoneRemark", [] { return ModifyZoneRemark(1, Dimmer12, 1, QStringLiteral("x")); }, true},
        {"ReadCurtainStartDelay", [] { return ReadCurtainStartDelay(1, Hotel, 1, 0); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case before left the flag set, and this request has to begin while the program is
        // still running.
        IsAppClosing = false;
        loop.Frames.clear();
        // Counted from the current time because the clock is not reset between cases. Closing
        // falls 5 ms into the wait, long before a second try would be due.
        clock.At(clock.now + 5, [] { IsAppClosing = true; });
        EXPECT_EQ(c.Send(), c.Result);
        EXPECT_EQ(loop.Frames.size(), 1u);
    }
    // The flag is a global, so it is put back for whatever runs after this test.
    IsAppClosing = false;
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DimmerRequestTest, ARefusalEndsTheRequestAtOnce)
{
    // Silenced so that the refusal scheduled below is the only reply.
    Module(Hotel).Silent = true;
    Module(Dimmer12).Silent = true;
    // Set to the same number as the item asked for below, since the refusal itself holds just the
    // byte F5 and names no item.
    CurObjNo = 2;
    ReplyAt(3, Hotel, 0xEA0B, Hex("F5"));
    EXPECT_FALSE(ReadHotelFireInterface(1, Hotel, 2, 0));
    // A single frame shows that the refusal was not treated as a lost reply, which would have led
    // to further tries.
    EXPECT_EQ(loop.Frames.size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});

    // Adding a sequence the module refuses: no further try, the refusal said instead of a time-out.
    TestMessages().Clear();
    loop.Frames.clear();
    // The first request has moved the clock on, so the time is taken from now.
    ReplyAt(clock.now + 3, Dimmer12, 0xF06A, Hex("F5"));
    EXPECT_FALSE(AddNewSeries(1, 2, 1, Dimmer12, true));
    EXPECT_EQ(loop.Frames.size(), 1u);
    // LastReplyCommand stays at -1 even though a frame with code 0xF06A did arrive: a refusal is
    // not recorded as the reply.
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
}

TEST_F(DimmerRequestTest, ItemReadsWaitForTheirOwnItem)
{
    Module(Dimmer12).Silent = true;
    Module(Group96).Silent = true;

    // The first two bytes are zone and sequence. The reply for sequence 3 comes at 3 ms and the
    // one asked for, sequence 2, at 7 ms.
    ReplyAt(3, Dimmer12, 0x0013, Hex("01 03 01 00 01"));
    ReplyAt(7, Dimmer12, 0x0013, Hex("01 02 01 00 01"));
    EXPECT_TRUE(ReadSeriesOfZone(1, 2, 1, Dimmer12, 133));
    EXPECT_GE(clock.now, 7) << "a reply for sequence 3 of the zone does not end the read of sequence 2";

    // Scheduled times are absolute, so each further part of this test starts from the clock's
    // present value.
    const qint64 start = clock.now;
    // The leading word counts itself, the group byte and the levels: 0x0067 is 103 = 2 + 1 + 100.
    ReplyAt(start + 3, Group96, 0xF901, Hex("0067 04") + QByteArray(100, char(0)));
    ReplyAt(start + 7, Group96, 0xF901, Hex("0067 05") + QByteArray(100, char(0)));
    EXPECT_TRUE(Read96ChannelLevel(1, Group96, 5));
    EXPECT_GE(clock.now, start + 7) << "a level reply for group 4 does not end the read of group 5";
    // Two level replies came in but only one was stored, so the one for group 4 was dropped and
    // not merely waited past.
    EXPECT_EQ(decoders.Names().count("Save96ChannelDMXGroupLevel"), 1);

    const qint64 sceneStart = clock.now;
    // Zone 1 in both replies, first with scene 4 and then with scene 3, the one requested.
    ReplyAt(sceneStart + 3, Dimmer12, 0x0001, Hex("01 04 0000"));
    ReplyAt(sceneStart + 7, Dimmer12, 0x0001, Hex("01 03 0000"));
    EXPECT_TRUE(ReadQueOfZone(1, 3, 1, Dimmer12, 94, false, 12));
    EXPECT_GE(clock.now, sceneStart + 7) << "another scene of the zone does not end the read";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DimmerRequestTest, ReadAllZoneRemarkStopsAtTheFirstSilentZone)
{
    // With no zones there is nothing to ask, and that counts as success.
    EXPECT_TRUE(ReadAllZoneRemark(0, 1, Dimmer12, 14));
    EXPECT_TRUE(loop.Frames.empty());

    EXPECT_TRUE(ReadAllZoneRemark(3, 1, Dimmer12, 14));
    ASSERT_EQ(loop.Frames.size(), 3u);
    // Zones are read in ascending order and numbered from 1, so the third frame asks for zone 03.
    EXPECT_EQ(PayloadOfFrame(loop.Frames[2].mid(2)), Hex("03"));

    // A module that answers every zone-remark read for zone 1 only.
    Module(Dimmer12).AddRule({.Request = 0xF00A, .Reply = 0xF00B, .Answer = Hex("01") + QByteArray(20, ' ')});
    // Drops the three frames of the successful run, so that the count below is that of the failing
    // run.
    loop.Frames.clear();
    EXPECT_FALSE(ReadAllZoneRemark(3, 1, Dimmer12, 14));
    // The module does reply to the reads of zone 2, but the zone byte in its answer is 01, so they
    // are retried like unanswered ones: 1 + 4 + 0 = 5 frames.
    EXPECT_EQ(loop.Frames.size(), 5u) << "zone 1 once, zone 2 four times, zone 3 never";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00937")});
}

TEST_F(DimmerRequestTest, PanelKeyFunctionDialogCancelsItsReads)
{
    Module(Dimmer12).Silent = true;
    // Not used again by name: it only has to exist while the reads run, and it goes away at the
    // end of the test.
    TZanFormOf<QWidget> dialog(nullptr, QStringLiteral("frmEditPanelKeyFunConfig"));
    // Set once for the three reads that follow; each of them is then expected to return true
    // without a reply.
    IsCancelRead = true;
    EXPECT_TRUE(ReadZoneRemark(1, 1, Dimmer12, 20, true));
    EXPECT_TRUE(ReadSeriesRemark(1, 1, 1, Dimmer12, 147, true));
    EXPECT_TRUE(ReadSeriesTotal(1, 1, Dimmer12, 146));
    // One frame for each read: a cancelled read is sent but not tried again.
    EXPECT_EQ(loop.Frames.size(), 3u);

    // The sequence count ends so only for the dialog's own context.
    EXPECT_FALSE(ReadSeriesTotal(1, 1, Dimmer12, 139));
    // Context 139 is not the dialog's, so that read runs into its time-out and reports it despite
    // the flag and the open dialog.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00931")});
}

TEST_F(DimmerRequestTest, WritesThatWouldSendAnIncompleteTableAreRefused)
{
    // The error box ends with the request's tag; the warning writes show the message alone.
    const struct {
        // Each row breaks one size or range rule. A mask takes one bit a circuit, so 12 circuits
        // need 2 bytes and one is too few. A step interval is sent in tenths of a second: 200
        // minutes are 120000, above the 65535 that 16 bits hold.
        const char* Name;
        std::function<bool()> Send;
        const char* ErrorEnd;
    } cases[] = {
        {"warning write for 16 circuits", [] { return ModifyWarnInfoOne(1, Relay4, 1, 16, 2, Hex("FFFF")); },
         "has no warning table"},
        {"warning write for 3 circuits",
         [] { return ModifyWarnInfoTwo(1, Relay4, 2, 3, Hex("07"), Hex("010203"), 1); }, "has no warning table"},
        {"mask bytes of another count", [] { return ModifyWarnInfoOne(1, Relay4, 1, 12, 1, Hex("FF")); },
         "of 2 bytes"},
        {"too few maxima", [] { return ModifyWarnInfoTwo(1, Relay4, 2, 8, Hex("FF"), Hex("01020304"), 1); },
         "4 given"},
        {"too few minima",
         [] { return ModifyWarnInfoThree(1, Relay4, 3, 4, Hex("0F"), Hex("01020304"), Hex("0102"), 1); },
         "2 given"},
        {"hotel fire item of 8 bytes", [] { return ModifyHotelFireInterface(1, Hotel, 0, Hex("0102030405060708")); },
         "(ModifyHotelFireInterface)"},
        {"load types shorter than the count", [] { return ModifyChnsLoadType(1, Dimmer12, 12, Hex("01"), false); },
         "(TfrmMain.ModifyChnsLoadType)"},
        {"limits shorter than the count", [] { return ModifyChnsLimit(1, Dimmer12, 7, 12, Hex("0001"), false, 0); },
         "(TfrmMain.ModifyChnsLimit)"},
        {"step interval past 16 bits", [] { return ModifyStepOfSeries(1, Dimmer12, 1, 1, 1, 1, 200, 0, 0, false); },
         "(TfrmMain.ModifyStepOfSeries)"},
        {"group 255", [] { return Read96ChannelLevel(1, Group96, 255); }, "(TfrmMain.Read96ChannelLevel)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestMessages().Clear();
        EXPECT_FALSE(c.Send());
        // Fatal, because the next check reads the first error.
        ASSERT_EQ(TestMessages().Errors.size(), 1);
        // Only the end of the text is compared, so wording ahead of it may change without breaking
        // the test.
        EXPECT_TRUE(TestMessages().Errors[0].endsWith(QString::fromUtf8(c.ErrorEnd)))
            << TestMessages().Errors[0].toStdString();
    }
    // The frames are not cleared inside the loop, so this one check covers all the cases.
    EXPECT_TRUE(loop.Frames.empty()) << "nothing is sent";
}

// An old-layout limit table is the kind and one limit a channel, nothing after it: 13 bytes for 12 channels, which
// the simulated module keeps; it takes no table longer than its channels (as the old writer's two trailing zeros).
TEST_F(DimmerRequestTest, OldLayoutLimitTablesAreTheKindAndTheLimitsAlone)
{
    const QByteArray limits = Hex("00 0102030405060708090A0B0C");
    EXPECT_TRUE(ModifyChnsLimit(1, Dimmer12, 7, 12, limits, false, 0));
    // The list has one entry, so the table was written once, with no padding behind it.
    EXPECT_EQ(bus.PayloadsOf(0xF018), std::vector<QByteArray>{limits});
    // The module files the table under its kind: the kind byte is part of the key, and the 12
    // limits alone are the value.
    EXPECT_EQ(Module(Dimmer12).Memory[QByteArray("limit") + char(0)], limits.mid(1));

    // Hands a table straight to the simulated module, past ModifyChnsLimit, so that a length the
    // writer does not produce can be tried as well.
    const auto answered = [this](const QByteArray& table) {
        const QByteArray frame =
            BuildFrameFrom({PCSubNetID, PCDeviceID, 0xFFFE}, reinterpret_cast<const quint8*>(table.constData()),
                           int(table.size()), 0xF018, 1, Dimmer12, false)
                .mid(2);
        // No value means the module leaves the frame unanswered.
        return Module(Dimmer12).Answer(TFrameView(frame)).has_value();
    };
    EXPECT_TRUE(answered(limits));
    // Two more bytes make 14 limits for 12 channels, which the module does not accept.
    EXPECT_FALSE(answered(limits + Hex("0000")));
}

TEST_F(DimmerRequestTest, CurtainDelaysAreShownInTheChannelRow)
{
    // The texts in the order they were handed over, "start=" or "close=" and the text.
    QStringList shown;
    // Collects into shown by reference, so the order of the entries is the order of the calls.
    const auto show = [&shown](TCurtainDelay delay, const QString& text) {
        shown << (delay == TCurtainDelay::Start ? "start=" : "close=") + text;
    };
    Module(Hotel).Memory[Hex("6375727461696E737461727401")] = Hex("007D"); // curtainstart, curtain 1: 125 s
    Module(Hotel).Memory[Hex("6375727461696E636C6F736501")] = Hex("003C"); // curtainclose, curtain 1: 60 s
    EXPECT_TRUE(ReadCurtainDelays(1, Hotel, 9, true, show));
    EXPECT_TRUE(ReadCurtainDelays(1, Hotel, 1, true, show));
    // The delay is split into minutes and seconds without zero padding: 125 s is 2 * 60 + 5, shown
    // as 2:5, and 60 s is 1:0. Channel 1 has no curtain and gets N/A for both delays.
    EXPECT_EQ(shown, (QStringList{"start=2:5", "close=1:0", "start=N/A", "close=N/A"}));
    // Both frames belong to channel 9, one for the start delay and one for the close delay.
    EXPECT_EQ(loop.Frames.size(), 2u) << "only the curtain channel is read";

    EXPECT_TRUE(ReadCurtainDelays(1, Hotel, 9, false, show));
    Module(Hotel).Silent = true;
    EXPECT_FALSE(ReadCurtainDelays(1, Hotel, 9, true, show));
    // Still the four texts from before: neither the call with false nor the failed read handed one
    // over.
    EXPECT_EQ(shown.size(), 4);
    // One message for the failed call, although it had two delays to read.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
}

// What a module is written with, it reads back: zones, channels and scenes through the frames of the main
// window's writes, in both layouts.
TEST_F(DimmerRequestTest, ModulesKeepTheirZonesAndScenes)
{
    const QString caption;
    // Zones of the 12-channel dimmer: channels 1-4 in zone 1, 5-12 in zone 2.
    const QByteArray zones = Hex("02 010101010202020202020202");
    // The length passed is the two leading bytes plus the table, 2 + 13 = 15. The write is fatal
    // on failure because the reads and the scene below depend on these zones.
    ASSERT_TRUE(
        SendAndWaitReply(1, Dimmer12, Hex("010A") + zones, 2 + zones.size(), 0x0006, false, "zones", caption, 0));
    ASSERT_TRUE(SendAndWaitReply(1, Dimmer12, {}, 0, 0x0004, false, "zones", caption, 0));
    // 13 bytes are the zone count and one zone number for each of the 12 channels.
    EXPECT_EQ(RecBufPayload(13, 4), zones);

    // The 512-channel model's zones travel behind a count as long frames.
    const QByteArray zones512 = Hex("03") + QByteArray(512, char(3));
    ASSERT_TRUE(SendAndWaitReply(1, Show512, zones512, int(zones512.size()), 0x1102, true, "zones", caption, 0));
    ASSERT_TRUE(SendAndWaitReply(1, Show512, {}, 0, 0x1100, true, "zones", caption, 0));
    EXPECT_EQ(LastReplyCommand, 0x1101);
    // The table starts at 6 here and not at 4 as in the short reply, because two bytes of count
    // stand before it.
    EXPECT_EQ(RecBufPayload(513, 6), zones512);

    // A scene: run time and the levels of the zone's channels in order; its read answers one level a channel.
    const QByteArray scene = Hex("02 03 0005 0A141E28323C4650");
    ASSERT_TRUE(SendAndWaitReply(1, Dimmer12, scene, int(scene.size()), 0x0008, false, "scene", caption, 0));
    EXPECT_TRUE(ReadQueOfZone(2, 3, 1, Dimmer12, 94, false, 12));
    // The reply covers all 12 channels: the four of zone 1 come back as 00, and the eight written
    // levels follow in their places.
    EXPECT_EQ(decoders.LastPayload("ShowQueLight"), Hex("02 03 0005 00000000 0A141E28323C4650"));

    // Scene 012C is 300, which needs the two-byte scene number of this layout. Zone 3 holds all
    // 512 channels, so the scene carries 512 levels.
    const QByteArray scene512 = Hex("03 012C 0064") + QByteArray(512, char(200));
    ASSERT_TRUE(SendAndWaitReply(1, Show512, scene512, int(scene512.size()), 0x111A, true, "scene", caption, 0));
    EXPECT_TRUE(ReadQueOfZone(3, 300, 1, Show512, 94, true, 512));
    // After the two count bytes the reply equals what was written, since no channel lies outside
    // the zone.
    EXPECT_EQ(decoders.LastPayload("ShowQueLight").mid(2), scene512) << "behind the reply's count";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

} // namespace

} // namespace test_DimmerRequests

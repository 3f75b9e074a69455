// The security modules' reply entry: what each reply stores, marks or refuses, from the expected module only, for
// the 3055 and the newer modules, and what it does with short frames, wrong echoes and out-of-range numbers.
#include "tests/support/CommTestSupport.h"
#include "tests/devices/security/protocol/SecurityEditorFake.h"
#include "devices/security/protocol/zanSecurityReplyEntry.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/state/zanTransportState.h"

#include <gtest/gtest.h>

namespace test_SecurityReplyEntry {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 100;
// The type number goes into the frame and steers where an answer is stored: a 3055 fills the
// records of its own editor, a newer module RecBuf or SecurityTargetBuffer.
constexpr quint16 Older = 3055;
constexpr quint16 Newer = 3049;

// Frames go straight into the reply entry, without a bus or a socket. A frame has three possible
// outcomes: marked (LastReplyCommand becomes its operation), failed (IsReplyFail is set), or
// neither, which leaves a waiting request to its time-out. The tests tell these apart as much as
// they check the stored bytes.
class SecurityReplyEntryTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // The pair names the module an answer is expected from; a frame from Dev + 1 has to be
        // ignored.
        CurSubNetID = Sub;
        CurDeviceID = Dev;
        Clear();
    }
    // Puts back only the two outcome flags, never the stored records. It is needed between two
    // frames, since a mark left by the first would otherwise pass for the second's.
    static void Clear()
    {
        LastReplyCommand = -1;
        IsReplyFail = false;
    }
    // The operation is given twice, inside the frame and as an argument, and both are the same
    // here.
    static void Receive(quint16 type, quint16 op, const QByteArray& payload, quint8 from = Dev)
    {
        ReceiveUDPOfSecurityModule(DeviceFrame(Sub, from, type, op, payload), op, 0);
    }
    static QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
    // Both conditions count, because a mark alone does not rule out a failure left by an earlier
    // frame.
    static bool Marked(quint16 op) { return LastReplyCommand == op && !IsReplyFail; }
    template <std::size_t N>
    static QByteArray Bytes(const std::array<quint8, N>& a, std::size_t count = N)
    {
        return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(count));
    }
};

TEST_F(SecurityReplyEntryTest, AcknowledgementsCountOnlyWithDoneAndTheAreaOfTheRequest)
{
    // The two editors' areas differ, so an answer that matches one cannot match the other by
    // chance.
    SecurityAreaNo = 3;
    NewSecuAreaNo = 5;
    // The first payload byte is the status, F8 for done and F5 for refused, the second the area.
    // An acknowledgement without its area byte counts as failed.
    struct Case {
        const char* name;
        quint16 op;
        const char* payload;
        bool marked;
        bool failed;
    } const cases[] = {
        {"done, the 3055 editor's area", 0x0109, "F803", true, false},
        {"done, the newer editor's area", 0x024B, "F805", true, false},
        {"done, another area", 0x0109, "F804", false, true},
        {"refused", 0x0131, "F503", false, true},
        {"status alone", 0x014F, "F8", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Receive(Older, c.op, Hex(c.payload));
        // The operation must be absent after a failure, so a failed write is never taken for an
        // answered one.
        EXPECT_EQ(LastReplyCommand == c.op, c.marked);
        EXPECT_EQ(IsReplyFail, c.failed);
    }
}

TEST_F(SecurityReplyEntryTest, AFrameFromAnotherModuleOrTooShortStoresAndMarksNothing)
{
    SecurityAreaNo = 1;
    // The status and 36 record bytes. The filler 7 makes a stored record visible at index 5, which
    // is expected to be 0 until a valid frame arrives.
    QByteArray area(37, '\x07');
    area[0] = char(0xF8);
    Receive(Older, 0x0107, area, Dev + 1);
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(SecurityAreaInfo[5], 0) << "another module's record is not taken";
    Receive(Older, 0x0107, area.left(36));
    EXPECT_EQ(LastReplyCommand, -1) << "a record one byte short";
    EXPECT_EQ(SecurityAreaInfo[5], 0);
    // A stranger's acknowledgement must not count as a failure either, or it would end a wait for
    // the expected module.
    Receive(Older, 0x0109, Hex("F801"), Dev + 1);
    EXPECT_FALSE(IsReplyFail);
    EXPECT_EQ(LastReplyCommand, -1);

    // The same bytes, complete and from the right module, are accepted, so the silence before was
    // due to sender and length alone.
    Receive(Older, 0x0107, area);
    EXPECT_TRUE(Marked(0x0107));
    EXPECT_EQ(Bytes(SecurityAreaInfo), area);
    Clear();
    area[0] = char(0xF5);
    Receive(Older, 0x0107, area);
    EXPECT_EQ(LastReplyCommand, -1) << "a refused area read is left to time out";
}

TEST_F(SecurityReplyEntryTest, AreaTimesGoToTheRecordOfTheModulesEditorForTheAreaAskedOnly)
{
    SecurityAreaNo = 2;
    NewSecuAreaNo = 6;
    // The whole payload is stored, status included, so the area stands at index 1 of the record.
    Receive(Older, 0x010F, Hex("F802030405060F"));
    EXPECT_TRUE(Marked(0x010F));
    EXPECT_EQ(Bytes(SecurityAutoTime), Hex("F802030405060F"));

    Clear();
    Receive(Older, 0x0113, Hex("F80303040506070F"));
    EXPECT_EQ(LastReplyCommand, -1) << "another area's vacation slot";
    // A stored slot would have left its status F8 in this byte.
    EXPECT_EQ(SecurityVacationTime[0], 0);

    // Filled first, so that any byte the reply entry neither writes nor clears shows up as AA.
    RecBuf.fill(0xAA);
    // This answer has no status byte: it starts with area 6 and is copied to the start of RecBuf.
    // Its nine bytes are followed by a tenth that must be 0.
    Receive(Newer, 0x0113, Hex("060102030405060708"));
    EXPECT_TRUE(Marked(0x0113));
    EXPECT_EQ(Bytes(RecBuf, 10), Hex("06010203040506070800")) << "the rest of RecBuf is cleared";
}

TEST_F(SecurityReplyEntryTest, TargetRepliesSetTheEchoesAndFillTheEditorsTargetRecord)
{
    NewSecuAreaNo = 2;
    Receive(Older, 0x0117, Hex("F8 010203 04 05 0107 0A0B 005A"));
    EXPECT_TRUE(Marked(0x0117));
    // The three bytes behind the status are kept apart from the record, as a read that waits for
    // the echo of its own numbers compares them.
    EXPECT_EQ(std::tuple(ReplyEchoNo1, ReplyEchoNo2, ReplyEchoNo3), std::tuple(1, 2, 3));
    EXPECT_EQ(Bytes(SecurityTargetInfo), Hex("F8010203040501070A0B005A"));

    // A newer module's answer leaves no run time of the previous target behind.
    SecurityTargetBuffer.fill(0x77);
    Clear();
    // Ten bytes for a record of twelve: the last two, where a 3055 sends the run time, have to
    // become 0 and not stay 77.
    Receive(Newer, 0x0117, Hex("F8 020304 05 06 0108 0C0D"));
    EXPECT_TRUE(Marked(0x0117));
    EXPECT_EQ(Bytes(SecurityTargetBuffer), Hex("F8020304050601080C0D0000"));

    Clear();
    Receive(Newer, 0xD21D, Hex("F5 090909"));
    EXPECT_TRUE(IsReplyFail);
    EXPECT_EQ(ReplyEchoNo1, 9) << "the echoes are taken whatever the status";
}

TEST_F(SecurityReplyEntryTest, NewerEditorsListTargetsAreTakenOnlyWhileItIsOpenForItsArea)
{
    NewSecuAreaNo = 4;
    // No status here: the first byte is area 4, which has to equal NewSecuAreaNo.
    const QByteArray target = Hex("04 01 02 05 01 14 0A 0B 00 3C");
    Receive(Newer, 0x024D, target);
    EXPECT_EQ(LastReplyCommand, -1) << "nobody to show it to";
    EXPECT_FALSE(IsReplyFail);

    // From here on the editor counts as open, and the same frame that was ignored above is taken.
    TFakeSecurityEditor editor(NewSecurityFormName);
    Receive(Newer, 0x024D, target);
    EXPECT_TRUE(Marked(0x024D));
    EXPECT_EQ(Bytes(SecurityTargetBuffer), QByteArray(2, '\0') + target);

    Clear();
    Receive(Newer, 0x0269, Hex("03 01 02 05 01 14 0A 0B 00 3C"));
    EXPECT_TRUE(IsReplyFail) << "another area";
    Clear();
    Receive(Newer, 0x0261, Hex("04 02 05 01 14 0A 0B 00 3C"));
    EXPECT_TRUE(Marked(0x0261));
    // One leading byte less than the target above, hence three zeros in front and not two; in both
    // records the kind 05 lands at index 5.
    EXPECT_EQ(Bytes(SecurityTargetBuffer), Hex("000000 04 02 05 01 14 0A 0B 00 3C"));
}

TEST_F(SecurityReplyEntryTest, BypassEntriesAndTheAutoFlagLandInTheBypassTableWithinItsBounds)
{
    SecurityAreaNo = 3;
    SecurityBypass.Fill(0);
    // Status, area 3, entry 0 and the flag. The flag goes to index 1 and the area to index 2.
    Receive(Older, 0x012F, Hex("F8 03 00 F8"));
    EXPECT_TRUE(Marked(0x012F));
    EXPECT_EQ(SecurityBypass[1], 0xF8);
    EXPECT_EQ(SecurityBypass[2], 3);
    EXPECT_EQ(SecurityBypass[3], 0) << "entry 0 changes the auto-bypass flag only";

    // 0x28 is entry 40, which starts at 4 * 40 - 1 = 159 and ends at 162.
    Receive(Older, 0x012F, Hex("F8 03 28 F8 01 15 07"));
    EXPECT_TRUE(Marked(0x012F));
    EXPECT_EQ(std::tuple(SecurityBypass[159], SecurityBypass[160], SecurityBypass[161], SecurityBypass[162]),
              std::tuple(0xF8, 1, 0x15, 7));

    Clear();
    Receive(Older, 0x012F, Hex("F8 03 29 F8 01 15 07"));
    EXPECT_EQ(LastReplyCommand, -1) << "entry 41 is not in the table";
    Receive(Older, 0x012F, Hex("F8 03 05 F8 01"));
    EXPECT_EQ(LastReplyCommand, -1) << "an entry without its four bytes";
    // Entry 5 would start at 4 * 5 - 1 = 19: a frame that is cut short must not leave a partly
    // written entry.
    EXPECT_EQ(SecurityBypass[19], 0);
}

TEST_F(SecurityReplyEntryTest, MessageTimesBecomeFourSlotsOfHourMinuteTexts)
{
    SecurityAreaNo = 2;
    // Three bytes come first (status, area 2 and one more), then four slots of six bytes: a byte,
    // the number and two pairs of hour and minute. In the first slot 07 1E becomes "7:30" and 16
    // 00 becomes "22:0", both without leading zeros.
    Receive(Older, 0x0133, Hex("F8 02 00 01 2C 07 1E 16 00 02 00 00 00 17 3B 00 00 00 00 00 00 03 01 0C 05 0D 06"));
    EXPECT_TRUE(Marked(0x0133));
    EXPECT_EQ(SecurityModeTimes[1].Byte, 1);
    EXPECT_EQ(SecurityModeTimes[1].Number, 0x2C);
    EXPECT_EQ(SecurityModeTimes[1].FirstText, "7:30");
    EXPECT_EQ(SecurityModeTimes[1].SecondText, "22:0");
    EXPECT_EQ(SecurityModeTimes[2].SecondText, "23:59");
    EXPECT_EQ(SecurityModeTimes[4].FirstText, "12:5");
}

TEST_F(SecurityReplyEntryTest, HistoryRecordsFillTheSizedArrayAndNumbersOutsideItAreDropped)
{
    // Fourteen bytes before the remark: status, number (high byte first), the extra byte, date
    // 26-3-14, time 22:05:00, address 1 and 30, type 8 and channel 2. With the remark of 20
    // characters that makes 34.
    const QByteArray record = Hex("F8 0002 09 1A 030E 16 05 00 01 1E 08 02") + QByteArray("Front door").leftJustified(20, ' ');
    Receive(Older, 0x013B, record);
    EXPECT_EQ(LastReplyCommand, -1) << "before the reader sized the history";

    // The count answer holds the number of records and the first and last record number, two bytes
    // each. It sizes nothing itself; that is left to the reader.
    Receive(Older, 0x0139, Hex("0002 0001 0002"));
    EXPECT_TRUE(Marked(0x0139));
    EXPECT_EQ(std::tuple(SecurityHistoryCount, SecurityHistoryFirstNo, SecurityHistoryLastNo), std::tuple(2, 1, 2));
    Receive(Older, 0x0175, Hex("0002 0001 0002"));

    // Room for both histories, 2 + 2 entries.
    HistoryContexts.resize(4);
    Clear();
    Receive(Older, 0x013B, record);
    EXPECT_TRUE(Marked(0x013B));
    // A record's position is its number less the first counted number: 2 - 1 = 1.
    const THistoryContext& entry = HistoryContexts[1];
    EXPECT_EQ(entry.Index, 2);
    EXPECT_EQ(entry.Extra, 9);
    EXPECT_EQ(entry.Date, "2026-3-14");
    EXPECT_EQ(entry.Time, "22:05:00");
    EXPECT_EQ(entry.Address, "1-30");
    EXPECT_EQ(entry.Type, 8);
    EXPECT_EQ(entry.Channel, 2);
    EXPECT_EQ(entry.Remark, "Front door");
    EXPECT_EQ(SecurityEventText(entry.Type), "Alarm Away");

    // The second history goes behind the first: its first counted record at position HistoryCount.
    Clear();
    // Byte 2 is the low byte of the record number. In the second history the position is 2 + 1 - 1
    // = 2, right behind the two records of the first.
    QByteArray second = record;
    second[2] = 1;
    Receive(Older, 0x0177, second);
    EXPECT_TRUE(Marked(0x0177));
    EXPECT_EQ(HistoryContexts[2].Index, 1);
    Clear();
    second[2] = 2;
    Receive(Older, 0x0177, second);
    EXPECT_TRUE(Marked(0x0177)) << "its last counted record at the last position";
    EXPECT_EQ(HistoryContexts[3].Index, 2);
    Clear();
    // Record 3 would go to position 2 + 3 - 1 = 4, one past the end of the array.
    second[2] = 3;
    Receive(Older, 0x0177, second);
    EXPECT_EQ(LastReplyCommand, -1) << "record 3 is outside the counted 1-2";

    // A period whose records do not start the log: its first counted record takes the first position.
    Receive(Older, 0x0139, Hex("0002 0005 0006"));
    Clear();
    QByteArray fifth = record;
    fifth[2] = 5;
    Receive(Older, 0x013B, fifth);
    EXPECT_TRUE(Marked(0x013B));
    EXPECT_EQ(HistoryContexts[0].Index, 5);
    Clear();
    QByteArray zero = record;
    zero[2] = 0;
    Receive(Older, 0x013B, zero);
    EXPECT_EQ(LastReplyCommand, -1) << "record 0 has no position";
    // One byte less than the 34 a record needs.
    Receive(Older, 0x013B, record.left(33));
    EXPECT_EQ(LastReplyCommand, -1) << "a record without its full remark";
}

TEST_F(SecurityReplyEntryTest, TheClockIsCorrectedAndShownInTheEditorOfTheModulesType)
{
    // Both editors are open at once, so a clock handed to the wrong one is noticed.
    TFakeSecurityEditor older(SecurityModuleFormName);
    TFakeSecurityEditor newer(NewSecurityFormName);
    // Year 25, month 13, day 40, 24:60:60: each field but the year is out of its range and falls
    // back to the lowest value, giving 1 January 2025, 0:00:00.
    Receive(Older, 0xDA01, Hex("F8 19 0D 28 18 3C 3C"));
    EXPECT_TRUE(Marked(0xDA01));
    ASSERT_TRUE(older.Clock);
    EXPECT_EQ(older.Clock->Date, QDate(2025, 1, 1));
    EXPECT_EQ(std::tuple(older.Clock->Hour, older.Clock->Minute, older.Clock->Second), std::tuple(0, 0, 0));
    EXPECT_FALSE(newer.Clock);

    // Emptied so that the later check can tell whether the newer module's clock also reached this
    // editor.
    older.Clock.reset();
    Clear();
    // Month 2 and day 30 each lie within their own range, so neither is corrected; only the date
    // they form does not exist.
    Receive(Newer, 0xDA01, Hex("F8 1A 02 1E 08 09 0A"));
    EXPECT_TRUE(Marked(0xDA01)) << "30 February shows nothing but ends the read";
    EXPECT_FALSE(newer.Clock);
    Receive(Newer, 0xDA01, Hex("F8 1A 02 1C 08 09 0A"));
    ASSERT_TRUE(newer.Clock);
    EXPECT_EQ(newer.Clock->Date, QDate(2026, 2, 28));
    EXPECT_FALSE(older.Clock);
    Clear();
    // A refusal may consist of the status alone and must fail without the clock bytes behind it.
    Receive(Newer, 0xDA01, Hex("F5"));
    EXPECT_TRUE(IsReplyFail);
}

TEST_F(SecurityReplyEntryTest, ARefusedPasswordChangeIsToldAndStillEndsTheWait)
{
    Receive(Newer, 0x0279, Hex("F5 00"));
    // The operation is marked although the status is F5, unlike a refused acknowledgement of a
    // record write, so the user gets this one message and no wait runs on.
    EXPECT_EQ(LastReplyCommand, 0x0279);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmModifyUserPassword", "03060")});
    // Emptied so that the next answer is judged by its own messages.
    TestMessages().Clear();
    // The byte behind the status is kept in SecurityReplyByte: 0x64 is 100.
    Receive(Older, 0x014B, Hex("F8 64"));
    EXPECT_EQ(SecurityReplyByte, 100);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(SecurityReplyEntryTest, RawReadsCopyTheWholeFrameIntoRecBuf)
{
    // Built here and passed on directly, not through Receive, because the comparison needs the
    // complete frame and its length.
    const QByteArray frame = DeviceFrame(Sub, Dev, Older, 0xDA05, Hex("F8 01 03 1E 0A 1B"));
    RecBuf.fill(0xAA);
    ReceiveUDPOfSecurityModule(frame, 0xDA05, 0);
    EXPECT_TRUE(Marked(0xDA05));
    EXPECT_EQ(Bytes(RecBuf, std::size_t(frame.size())), frame);
    // The first byte behind the frame held AA before, so the 0 shows that the rest of the buffer
    // is cleared as well.
    EXPECT_EQ(RecBuf[std::size_t(frame.size())], 0);
    Clear();
    Receive(Older, 0xDA05, Hex("F5"));
    EXPECT_TRUE(IsReplyFail);
}

} // namespace

} // namespace test_SecurityReplyEntry

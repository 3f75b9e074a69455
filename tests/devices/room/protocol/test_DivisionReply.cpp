// The room-division reply entry fed answers of a 200 (1/50, DIndex 11) and a 202 (1/51, DIndex 12) through the
// dispatcher: what each answer stores, what it records, and what it leaves alone.
#include "tests/devices/room/protocol/DivisionSimTestSupport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "devices/room/division/zanRoomDivisionLinks.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/protocol/zanRoomState.h"

namespace test_DivisionReply {

namespace {

using namespace division_sim;

// The tests feed answers to the dispatcher and then read the tmpDivision tables with SQL. The
// DIndex in the rows is looked up from the sender's address, so the device has to be listed in
// tmpDevice.
class DivisionReply : public TDivisionSimTest {
protected:
    // An answer of the device with status 0xF8 (or the given payload as it stands) while it is the one asked.
    void Answer(quint8 deviceID, quint16 op, const QByteArray& data, bool withStatus = true)
    {
        // Makes the sender the device being asked and clears the last mark, so each expectation on
        // LastReplyCommand speaks of this one answer. CurObjNo and CurSubObjNo are left to the
        // test.
        CurSubNetID = Sub;
        CurDeviceID = deviceID;
        LastReplyCommand = -1;
        // Every device other than Comb is given the group model's type, so a second combination
        // controller needs a frame built by hand.
        const quint16 type = deviceID == Comb ? CombType : GroupType;
        const QByteArray frame = DeviceFrame(Sub, deviceID, type, op, withStatus ? QByteArray(1, '\xF8') + data : data);
        DispatchFrame(frame, int(frame.size()), false);
    }
    static QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
    // Pads to the 20 bytes of a remark on the bus. A longer text would not be cut.
    static QByteArray RemarkBytes(const QByteArray& text) { return text.leftJustified(20, ' '); }
};

// Carries the room-division form's name and implements its link, so that the reply code can reach
// it like the window itself.
class TFakeDivisionWindow final : public TZanFormOf<QWidget>, public IRoomDivisionValidLink {
public:
    TFakeDivisionWindow() : TZanFormOf<QWidget>(nullptr, RoomDivisionFormName) {}
    void ShowDeviceValid(bool valid) override { Valid = valid; }
    // Empty until the reply code calls in, which keeps "not told" apart from "told false".
    std::optional<bool> Valid;
};

TEST_F(DivisionReply, AGroupAnswerStoresItsGroupsAndPanelsAndDropsAnUnknownGroup)
{
    // The number of groups comes first, followed by three bytes for each of the eight panels:
    // group, subnet, device. That makes 25 bytes.
    QByteArray data(1, 2);
    // Panel 5 names group 3 although the answer has only two groups, so its row is expected with
    // group 0 and its address intact.
    for (int panel = 1; panel <= 8; ++panel)
        data += BytesOf({quint8(panel == 5 ? 3 : 1), 1, quint8(100 + panel)});
    // One key row for each of the two devices, to see whose rows the answer removes.
    ASSERT_TRUE(ExecSQL("insert into tmpDivisionKey (KeyIndex, GroupIndex, DIndex) values (1, 1, 12), (1, 1, 11)"));
    Answer(Groups, 0xE206, data);
    EXPECT_EQ(LastReplyCommand, 0xE206);
    EXPECT_EQ(Row("select group_concat(GroupIndex) from tmpDivisionGroup where DIndex=12"), "1,2");
    EXPECT_EQ(Row("select GroupIndex, SubNetID, DeviceID from tmpDivisionGroupDtl where DIndex=12 and GroupDtlID=5"),
              "0|1|105");
    EXPECT_EQ(Row("select count(*) from tmpDivisionGroupDtl where DIndex=12"), "8");
    EXPECT_EQ(Row("select group_concat(DIndex) from tmpDivisionKey"), "11") << "only the answering device's rows go";

    // 24 bytes, one short of the full 25.
    Answer(Groups, 0xE206, data.left(24));
    EXPECT_EQ(LastReplyCommand, -1) << "a short answer is dropped";
}

TEST_F(DivisionReply, CombinationAnswersAreKeptPerDeviceAndWrittenOver)
{
    // Combination 3, input state 5, two groups, then group, subnet and device for each of twelve
    // panels.
    QByteArray data = BytesOf({3, 0x05, 2});
    for (int panel = 1; panel <= 12; ++panel)
        data += BytesOf({quint8(panel % 3), 1, quint8(panel)});
    Answer(Comb, 0xE461, data);
    EXPECT_EQ(LastReplyCommand, 0xE461);
    EXPECT_EQ(Row("select ID, DIndex, InputState, GroupNumber, Flag2, DeviceID12 from tmpDivisionGroupNEW"),
              "3|11|5|2|2|12");
    // Byte 2 is the group count. Sending the same combination again also shows that its row is
    // replaced and not added a second time.
    data[2] = 0;   // a group count of 0 is taken as 1
    Answer(Comb, 0xE461, data);
    EXPECT_EQ(LastReplyCommand, 0xE461) << "an answer already stored is written over and ends the request";
    EXPECT_EQ(Row("select count(*), GroupNumber from tmpDivisionGroupNEW"), "1|1");

    // The quotes have to survive the trip through the SQL statement: neither may they break it,
    // nor may they be stored doubled.
    Answer(Comb, 0xE46D, BytesOf({3}) + RemarkBytes("Ballroom 'A'"));
    EXPECT_EQ(Row("select Remark from tmpDivisionGroupNEW where CombNumber=3"), "Ballroom 'A'") << "one quote";

    QByteArray modes = BytesOf({3});
    // Key 5 gets a mode outside 0 to 3, while the others run through the valid ones.
    for (int key = 1; key <= 32; ++key)
        modes.append(char(key == 5 ? 9 : key % 4));
    Answer(Comb, 0xE465, modes);
    // 16 keys in group 1 and 16 in group 2 give 16 + 32 = 48.
    EXPECT_EQ(Row("select count(*), sum(GroupIndex) from tmpDivisionGroupModeNew where DIndex=11"), "32|48");
    EXPECT_EQ(Row("select Mode from tmpDivisionGroupModeNew where ID=5"), "0") << "a mode above 3 is stored as 0";
    Answer(Comb, 0xE475, BytesOf({3, 6}) + RemarkBytes("Stage"));
    EXPECT_EQ(Row("select Remark from tmpDivisionGroupModeNew where ID=6"), "Stage");
}

TEST_F(DivisionReply, TargetsKeepTheirRunTimeCappedAndTheCombinationKinds)
{
    // Both layouts end in the run time in two bytes, high byte first. 0x1000 is 4096 s and is cut
    // to an hour, stored as 60 and 0, and 0x005a is 90 s, stored as 1 and 30. A combination answer
    // has its combination number in front. Its kind 0x2a is stored as 0, and 0x5a as 90.
    const struct {
        quint8 DeviceID;
        QByteArray Data;
        const char* Stored;
    } cases[] = {
        {Groups, Hex("130255010903041000"), "19|2|2|85|60|0"},
        {Groups, Hex("13025601090304005a"), "19|2|2|86|1|30"},   // the same target again: updated
        {Comb, Hex("0513022a010903040040"), "19|2|5|0|1|4"},     // kind 42 is none of a combination key's
        {Comb, Hex("0513025a010903040040"), "19|2|5|90|1|4"},    // written over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        // The key and the target number that each answer carries; 0x13 is key 19. Answer does not
        // set these two.
        CurObjNo = 19;
        CurSubObjNo = 2;
        Answer(c.DeviceID, c.DeviceID == Comb ? 0xE469 : 0xE219, c.Data);
        EXPECT_EQ(LastReplyCommand, c.DeviceID == Comb ? 0xE469 : 0xE219);
        // The two models keep their targets in different tables. The group model's answer names no
        // group, so GroupIndex 2 follows from the key: 19 lies above the first sixteen.
        EXPECT_EQ(c.DeviceID == Comb
                      ? Row("select KeyIndex, ObjectID, CombIndex, Type, RunTimeMinute, RunTimeSecond "
                            "from tmpDivisionObjectNew where DIndex=11")
                      : Row("select KeyIndex, ObjectID, GroupIndex, Type, RunTimeMinute, RunTimeSecond "
                            "from tmpDivisionObject where DIndex=12"),
                  c.Stored);
    }
    EXPECT_EQ(Row("select count(*) from tmpDivisionObject"), "1");
}

TEST_F(DivisionReply, KeyRemarksModesAndPanelRemarksOfTheGroupModel)
{
    // Key 20 is beyond the first sixteen and so belongs to group 2. The row does not exist yet and
    // is created by the remark.
    Answer(Groups, 0xE211, BytesOf({20}) + RemarkBytes("It's up"));
    EXPECT_EQ(Row("select GroupIndex, Remark, IsHadUpdatedRemark from tmpDivisionKey where KeyIndex=20"),
              "2|It's up|1");
    // One group: keys 1 to 16 only, in one go.
    ASSERT_TRUE(ExecSQL("insert into tmpDivisionGroup (GroupIndex, DIndex) values (1, 12)"));
    // With a single group stored, sixteen mode bytes are a complete answer.
    Answer(Groups, 0xE215, QByteArray(16, '\2'));
    EXPECT_EQ(LastReplyCommand, 0xE215);
    EXPECT_EQ(Row("select count(*), max(KeyIndex) from tmpDivisionKey where IsHadUpdatedMode=1"), "16|16");
    // Key 20 lies outside the answer and keeps both its mode and its remark.
    EXPECT_EQ(Row("select Mode, Remark from tmpDivisionKey where KeyIndex=20"), "0|It's up");

    // Creates the panel rows that the next answer updates.
    Answer(Groups, 0xE206, Hex("01") + QByteArray(24, '\1'));
    // A remark made up of 0xFF bytes is stored as an empty text, yet it is flagged as received.
    Answer(Groups, 0xE21D, BytesOf({4}) + QByteArray(20, '\xFF'));
    EXPECT_EQ(Row("select Remark, IsHadUpdatedRemark from tmpDivisionGroupDtl where GroupDtlID=4"), "|1");
}

// A statement that fails halfway through the keys leaves every row as it was and the answer unrecorded.
TEST_F(DivisionReply, AFailedModeStoreKeepsTheTableAsItWas)
{
    // A row with mode 3 that key 1 of the answer would overwrite with mode 1.
    ASSERT_TRUE(ExecSQL("insert into tmpDivisionKey (KeyIndex, GroupIndex, DIndex, Mode) values (1, 1, 12, 3)"));
    // The first nine keys get through before the trigger stops the tenth, so the table stays as it
    // was only if all the keys share one transaction.
    ASSERT_TRUE(ExecSQL("create trigger NoKeyTen before insert on tmpDivisionKey when new.KeyIndex = 10 "
                        "begin select raise(abort, 'refused'); end"));
    Answer(Groups, 0xE215, QByteArray(16, '\1'));
    EXPECT_EQ(LastReplyCommand, -1);
    // One row, its mode still 3 and no update flag: the writes before the failure were taken back.
    EXPECT_EQ(Row("select count(*), sum(Mode), sum(IsHadUpdatedMode) from tmpDivisionKey"), "1|3|0");
    // Drops what the failed statement reported, so that none of it is left when the test ends.
    TestMessages().Clear();
}

TEST_F(DivisionReply, PanelRemarksOfACombinationBelongToOneDeviceAtATime)
{
    Answer(Comb, 0xE471, BytesOf({3, 12}) + RemarkBytes("East"));
    EXPECT_EQ(RoomRemarks[3].Remarks[12], "East");
    EXPECT_EQ(RoomRemarks[3].Tail[0], 1) << "panel 12 completes the combination";
    Answer(Comb, 0xE471, BytesOf({3, 7}) + RemarkBytes("West"));
    // The mark is not kept once set: a later remark for a panel other than 12 puts it back to 0.
    EXPECT_EQ(RoomRemarks[3].Tail[0], 0);
    EXPECT_EQ(LastReplyCommand, 0xE471);

    // Another combination controller starts from nothing.
    ASSERT_TRUE(ExecSQL("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values (14, 1, 53, 200)"));
    CurDeviceID = 53;
    // Built by hand because Answer would give device 53 the group model's type. The status byte f8
    // is part of the payload here.
    const QByteArray frame = DeviceFrame(Sub, 53, CombType, 0xE471, Hex("f80301") + RemarkBytes("North"));
    DispatchFrame(frame, int(frame.size()), false);
    EXPECT_EQ(RoomRemarks[3].Remarks[1], "North");
    // The "East" stored for panel 12 by the first controller is gone, so remarks of two devices do
    // not mix.
    EXPECT_EQ(RoomRemarks[3].Remarks[12], "");
}

TEST_F(DivisionReply, StatusEchoAndSourceDecideWhatIsRecorded)
{
    TFakeDivisionWindow window;
    Answer(Groups, 0xE202, Hex("01"));
    // The status byte comes first, then 01, which is handed to the window as valid.
    EXPECT_EQ(window.Valid, true);
    EXPECT_EQ(LastReplyCommand, 0xE202);

    // This answer repeats the number of the key it is about, and it is recorded only if that
    // number equals CurObjNo.
    CurObjNo = 7;
    Answer(Groups, 0xE213, Hex("07"));
    EXPECT_EQ(LastReplyCommand, 0xE213);
    Answer(Groups, 0xE213, Hex("08"));
    EXPECT_EQ(LastReplyCommand, -1) << "another key's answer";
    CurObjNo = DivisionCombinationType;
    Answer(Comb, 0xE477, {});
    EXPECT_EQ(LastReplyCommand, 0xE477);

    IsReplyFail = false;
    // Sent without the added 0xF8, so that 0xF5 itself stands where the status is read.
    Answer(Groups, 0xE204, Hex("f5"), false);
    EXPECT_TRUE(IsReplyFail);
    EXPECT_EQ(LastReplyCommand, -1);
    IsReplyFail = false;
    Answer(Groups, 0xE204, Hex("00"), false);
    EXPECT_FALSE(IsReplyFail);
    EXPECT_EQ(LastReplyCommand, -1);

    // Another device, a device not in tmpDevice, numbers out of range, short frames: nothing.
    CurDeviceID = Comb;
    // Built by hand, because Answer would also make the sender the device being asked, and here
    // the two have to differ.
    const QByteArray other = DeviceFrame(Sub, Groups, GroupType, 0xE204, Hex("f8"));
    DispatchFrame(other, int(other.size()), false);
    EXPECT_EQ(LastReplyCommand, -1);
    // The address still matches the device being asked, but no DIndex can be found for it, so the
    // remark has no row to go to.
    ASSERT_TRUE(ExecSQL("delete from tmpDevice where DIndex=12"));
    Answer(Groups, 0xE211, BytesOf({1}) + RemarkBytes("x"));
    EXPECT_EQ(LastReplyCommand, -1);
    // In turn: a combination number above the range, a panel number above 12, and a remark one
    // byte short of 20.
    for (const QByteArray& data : {BytesOf({17, 1}) + RemarkBytes("x"), BytesOf({3, 13}) + RemarkBytes("x"),
                                   BytesOf({3, 1}) + QByteArray(19, ' ')}) {
        Answer(Comb, 0xE471, data);
        EXPECT_EQ(LastReplyCommand, -1);
    }
    EXPECT_EQ(Row("select count(*) from tmpDivisionKey"), "0");
}

} // namespace

} // namespace test_DivisionReply

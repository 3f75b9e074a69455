// The operations on the logic records: emptying the blocks, starting the window's work afresh, the day types'
// read flags, the block count and list as each model reports them, and the remarks by number.

#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/state/zanPublicVariant.h"

#include <gtest/gtest.h>
#include <vector>

namespace test_LogicWorkData {

namespace {

// Exercises the shared logic records in place: each test writes the global block, day type, link
// line and remark stores, calls one operation and looks at what it changed and what it left alone.
// Since those stores outlive a test, the fixture runs the program-wide reset both before and after
// each one, so neither an earlier test nor a failed one passes its values on. Blocks are addressed
// in two ways here, by record number and by zero-based position, and several expectations depend
// on that shift of one.
class LogicWorkDataTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPublicVariants(); }
    void TearDown() override { ResetPublicVariants(); }
};

// Each field gets a value other than its cleared one first, so a field that the clearing skips
// shows up as a failure. The loops run over the whole array, not just the blocks a model uses.
TEST_F(LogicWorkDataTest, ClearedBlocksHoldNothingAndLinkNowhere)
{
    for (TLogicImageFor1102& b : LogicImages) {
        b.LogicNO = 3;
        b.LogicTableNo = b.Relation = 7;
        b.OutputNo = 2;
        b.OutputLink = 5;
        b.X = b.Y = 40;
        b.DelayTime = 90;
        b.Group1 = b.Group2 = b.Group3 = b.Group4 = 12;
        b.GroupLoopNumber = b.GroupNowRunNumber = 2;
        for (LogicInput& in : b.Inputs)
            in = {.InputType = 9, .Para2 = 1, .Para3 = 2, .Para4 = 3, .Para5 = 4, .Para6 = 5, .Para7 = 6,
                  .bytActionTime = 7, .InputLink = 3};
    }
    ClearLogicImages();
    for (const TLogicImageFor1102& b : LogicImages) {
        EXPECT_EQ(std::vector<int>({b.LogicNO, b.LogicTableNo, b.Relation, b.X, b.Y, b.DelayTime, b.Group1, b.Group2,
                                    b.Group3, b.Group4, b.GroupLoopNumber, b.GroupNowRunNumber}),
                  std::vector<int>(12, 0));
        // The empty state is not all zeros: an output number of 255 and an output link of -1 mean
        // that there is none. Filling the records with zeros would therefore fail here.
        EXPECT_EQ(b.OutputNo, 255);
        EXPECT_EQ(b.OutputLink, -1);
        for (const LogicInput& in : b.Inputs)
            EXPECT_EQ(std::vector<int>({in.InputType, in.Para2, in.Para3, in.Para4, in.Para5, in.Para6, in.Para7,
                                        in.bytActionTime}),
                      std::vector<int>(8, 0))
                << "no byte of the previous logic number stays";
    }
}

// The lookup takes a zero-based block position and a slot from 1 to 4, while the records start at
// 1 for the first block. Position 2 with slot 4 thus reads Group4 of record 3, which is 44, and
// position 23 reads record 24.
TEST_F(LogicWorkDataTest, AGroupOfABlockIsFoundByPositionAndSlot)
{
    LogicImages[3].Group1 = 11;
    LogicImages[3].Group4 = 44;
    LogicImages[24].Group2 = 500;
    EXPECT_EQ(GetLogicGroupOfBlock(2, 1), 11);
    EXPECT_EQ(GetLogicGroupOfBlock(2, 4), 44);
    EXPECT_EQ(GetLogicGroupOfBlock(23, 2), 500);
    // Each pair breaks one bound and must give 0 instead of a neighbouring value: slots 0 and 5
    // lie outside 1 to 4, position -1 would land on record 0, and position 24 on record 25.
    // Position 255 is what an unused link line holds as its block.
    for (const auto& [block, k] : std::vector<std::pair<int, int>>{{2, 0}, {2, 5}, {-1, 1}, {24, 1}, {255, 2}})
        EXPECT_EQ(GetLogicGroupOfBlock(block, k), 0) << block << "/" << k;
}

// Marks single entries deep inside the nested arrays, so a reset that covers only the outer level,
// or only the first elements, is noticed.
TEST_F(LogicWorkDataTest, ResettingTheWorkForgetsMembersReadFlagsAndTheNumbersInWork)
{
    for (TLogicGroupMember& m : LogicGroupMembers) {
        m.GroupNo = 7;
        m.Flag = 1;
        m.Kind = 4;
    }
    HolidayLogics[60].IsRead = HolidayLogics[60].IsRemarkRead = 1;
    HolidayLogics[60].Modes[12].IsRemarkRead = HolidayLogics[60].Modes[12].IsContentRead = 1;
    HolidayLogicsForNew[40].IsRead = HolidayLogicsForNew[40].IsRemarkRead = 1;
    HolidayLogicsForNew[40].Days[6][12].IsContentRead = 1;
    WeekLogics[6].IsRead = 1;
    WeekLogics[6].Modes[1].IsRemarkRead = 1;
    // Records 5 and 6 differ in IsShown, and that decides about the output: the shown block goes
    // back to 255, the other keeps its 7.
    LogicImages[5].IsShown = 1;
    LogicImages[5].OutputNo = 6;
    LogicImages[6].OutputNo = 7;   // not drawn: its output stays
    LogicLinkLines[2] = {.FromBlock = 4, .Kind = 5, .ToBlock = 5, .ToInput = 2, .IsUsed = 1};
    CurLogicNO = 12;
    CurLogicGroupNo = 300;

    ResetLogicWorkData();

    for (const TLogicGroupMember& m : LogicGroupMembers) {
        // A free member entry carries group 0xFFFF, not 0, so code that looks for free entries
        // must not test for zero.
        EXPECT_EQ(m.GroupNo, 0xFFFF);
        EXPECT_EQ(m.Flag, 0);
    }
    EXPECT_EQ(HolidayLogics[60].IsRead + HolidayLogics[60].IsRemarkRead, 0);
    EXPECT_EQ(HolidayLogics[60].Modes[12].IsRemarkRead + HolidayLogics[60].Modes[12].IsContentRead, 0);
    EXPECT_EQ(HolidayLogicsForNew[40].IsRead + HolidayLogicsForNew[40].IsRemarkRead, 0);
    EXPECT_EQ(HolidayLogicsForNew[40].Days[6][12].IsContentRead, 0);
    EXPECT_EQ(WeekLogics[6].IsRead + WeekLogics[6].Modes[1].IsRemarkRead, 0);
    EXPECT_EQ(CurLogicNO, 0);
    EXPECT_EQ(CurLogicGroupNo, 0);
    EXPECT_EQ(LogicImages[5].IsShown, 0);
    EXPECT_EQ(LogicImages[5].OutputNo, 255);
    EXPECT_EQ(LogicImages[6].OutputNo, 7);
    EXPECT_EQ(LogicLinkLines[2].IsUsed, 0);
    // An unused link line has 255 at both ends and as its input, because 0 is a valid block
    // position.
    EXPECT_EQ(std::vector<int>({LogicLinkLines[2].FromBlock, LogicLinkLines[2].ToBlock, LogicLinkLines[2].ToInput}),
              std::vector<int>(3, 255));
}

// Clearing the flags only makes the day types due for reading again. The remark already held stays
// until a new answer replaces it.
TEST_F(LogicWorkDataTest, DayTypesAreReadAgainAfterTheirFlagsAreCleared)
{
    for (THolidayModeFor1102& mode : HolidayModes) {
        mode.IsDateRead = mode.IsRemarkRead = 1;
        mode.Remark = "Summer";
        for (TarayWeekTypeFor1102& week : mode.Weeks)
            week.IsRead = 1;
    }
    ClearHolidayReadFlags();
    for (const THolidayModeFor1102& mode : HolidayModes) {
        EXPECT_EQ(mode.IsDateRead + mode.IsRemarkRead, 0);
        EXPECT_EQ(mode.Remark, "Summer");
        for (const TarayWeekTypeFor1102& week : mode.Weeks)
            EXPECT_EQ(week.IsRead, 0);
    }
}

// The reply is stored differently for models with and without a block list, but LogicBlockCountOf
// gives the count for both.
TEST_F(LogicWorkDataTest, TheBlockCountAndListFollowTheModel)
{
    // Models without a list: the count in element 0 of every block, as far as the model holds blocks.
    for (const auto& [type, reported, kept] : std::vector<std::tuple<quint16, quint8, int>>{
             {1102, 24, 24}, {1102, 30, 24}, {1104, 19, 19}, {1104, 23, 20}}) {
        SCOPED_TRACE(type);
        const std::vector<quint8> reply{reported};
        // The reported count is limited by the model: 30 becomes 24 on the 1102 and 23 becomes 20
        // on the 1104, while 24 and 19 pass unchanged.
        StoreLogicBlockCount(*FindLogicModel(type), reply);
        EXPECT_EQ(LogicBlockCountOf(), kept);
        for (const TLogicImageFor1102& b : LogicImages)
            EXPECT_EQ(b.PartList[0], kept);
    }

    // 1105-1107: the count and the block numbers in use, element k in block record k + 1.
    ResetPublicVariants();
    // The first byte is the count and the rest are block numbers: 3 blocks, namely 2, 7 and 24.
    const std::vector<quint8> reply{3, 2, 7, 24};
    StoreLogicBlockCount(*FindLogicModel(1106), reply);
    EXPECT_EQ(LogicBlockCountOf(), 3);
    EXPECT_EQ(LogicImages[1].PartList[0], 3);
    EXPECT_EQ(LogicImages[2].PartList[1], 2);
    EXPECT_EQ(LogicImages[3].PartList[2], 7);
    EXPECT_EQ(LogicImages[4].PartList[3], 24);
    // List positions start at 1, so position 2 reads element 2 of record 3 and gives 7. Position 4
    // lies past the three reported blocks and gives 0.
    EXPECT_EQ(std::vector<int>({LogicListedBlock(1), LogicListedBlock(2), LogicListedBlock(3), LogicListedBlock(4)}),
              std::vector<int>({2, 7, 24, 0}));
    // The last 1104 case left 20 in element 0 of every record, so this check depends on the reset
    // before the list reply.
    EXPECT_EQ(LogicImages[2].PartList[0], 0) << "only block 1 carries the count";
    // Positions outside 1 to 20 give 0 and read no record.
    EXPECT_EQ(LogicListedBlock(0) + LogicListedBlock(21) + LogicListedBlock(-1), 0);

    // A count past the list the device can send is taken as 20.
    std::vector<quint8> full(21, 1);
    // The reply has 21 bytes, the count and 20 numbers. Following the reported 200 would read far
    // past its end.
    full[0] = 200;
    StoreLogicBlockCount(*FindLogicModel(1105), full);
    EXPECT_EQ(LogicBlockCountOf(), 20);
    EXPECT_EQ(LogicListedBlock(20), 1);
}

// Group remarks and logic number remarks are separate stores, so number 1 can hold a different
// text in each.
TEST_F(LogicWorkDataTest, RemarksAreKeptByNumberWithoutTouchingOthers)
{
    LogicGroupRemarks[1] = "Hall";
    LogicGroupRemarks[6004] = "Last block of logic 301";
    LogicGroupRemarks[1000] = "Dialog group";
    LogicNORemarks[1] = "Morning";
    EXPECT_EQ(LogicRemarkOf(LogicGroupRemarks, 1), "Hall") << "a logic-number remark is not a group's";
    EXPECT_EQ(LogicRemarkOf(LogicGroupRemarks, 6004), "Last block of logic 301");
    EXPECT_EQ(LogicRemarkOf(LogicGroupRemarks, 1000), "Dialog group");
    EXPECT_EQ(LogicRemarkOf(LogicNORemarks, 1), "Morning");
    EXPECT_TRUE(LogicRemarkOf(LogicGroupRemarks, 2).isEmpty());
    // The lookup of the absent number 2 must not insert it. Reading through the index operator
    // would add an empty entry and make the size 4.
    EXPECT_EQ(LogicGroupRemarks.size(), 3u) << "reading adds no entry";

    ResetPublicVariants();
    EXPECT_TRUE(LogicGroupRemarks.empty());
    EXPECT_TRUE(LogicNORemarks.empty());
}

// Covers values of different kinds, such as texts, plain numbers and elements of nested arrays.
// The fixture relies on this same reset to keep the tests apart.
TEST_F(LogicWorkDataTest, TheProgramWideResetEmptiesTheLogicValues)
{
    LogicImages[24].PartRemark = "Door";
    HolidayModes[40].Weeks[6].LogicTableNo = 300;
    CurLogicDeviceType = 1104;
    CurPartIndexList[0] = 5;
    LogicPrayerSettings[13] = 9;
    LogicReplyText = "Reply";
    ResetPublicVariants();
    EXPECT_TRUE(LogicImages[24].PartRemark.isEmpty());
    EXPECT_EQ(HolidayModes[40].Weeks[6].LogicTableNo, 0);
    EXPECT_EQ(CurLogicDeviceType, 0);
    EXPECT_EQ(CurPartIndexList[0], 0);
    EXPECT_EQ(LogicPrayerSettings[13], 0);
    EXPECT_TRUE(LogicReplyText.isEmpty());
}

} // namespace

} // namespace test_LogicWorkData

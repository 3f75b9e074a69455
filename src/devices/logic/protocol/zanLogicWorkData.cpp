/*
 * Resets and reads the shared logic records, which are global and have no owner here. A size reply
 * goes in through StoreLogicBlockCount and comes back out through LogicBlockCountOf and
 * LogicListedBlock, which rely on its exact layout in PartList. The clearing functions each cover
 * a different part of the state, so a caller picks by what has to survive.
 */
#include "devices/logic/protocol/zanLogicWorkData.h"

#include "devices/logic/protocol/zanLogicState.h"

#include <algorithm>

namespace {

constexpr quint16 NoGroup = 0xFFFF;

void ClearModeFlags(TModeLogicDay& modes)
{
    for (TModeLogic& mode : modes) {
        mode.IsRemarkRead = 0;
        mode.IsContentRead = 0;
    }
}

} // namespace

// PartList and IsShown are left alone, so the block count stored last can still be read after
// this.
void ClearLogicImages()
{
    for (TLogicImageFor1102& image : LogicImages) {
        image.LogicNO = 0;
        image.LogicTableNo = 0;
        image.Relation = 0;
        image.OutputNo = LogicNoBlock;
        image.OutputLink = -1;
        image.X = 0;
        image.Y = 0;
        image.DelayTime = 0;
        image.Group1 = image.Group2 = image.Group3 = image.Group4 = 0;
        image.GroupLoopNumber = 0;
        image.GroupNowRunNumber = 0;
        image.AnsweredBytes.clear();
        image.KeptBytes.clear();
        for (LogicInput& input : image.Inputs) {
            // The link is saved around the reset of the whole input and put back, so a cleared
            // block's inputs still carry their old InputLink.
            const qint32 link = input.InputLink;
            input = LogicInput{};
            input.InputLink = link;
        }
    }
}

quint16 GetLogicGroupOfBlock(int block, int k)
{
    if (block < 0 || block >= LogicBlockCount)
        return 0;
    // Positions count from 0 and records from 1: position 0 is record 1, position 23 record 24.
    const TLogicImageFor1102& image = LogicImages[std::size_t(block + 1)];
    switch (k) {
    case 1: return image.Group1;
    case 2: return image.Group2;
    case 3: return image.Group3;
    case 4: return image.Group4;
    default: return 0;
    }
}

void ResetLogicWorkData()
{
    // Both models' records are cleared whatever the device: flags left from a device of the other model could
    // otherwise pass for read data when such a device is chosen again.
    for (THolidayLogicForNew& holiday : HolidayLogicsForNew) {
        holiday.IsRead = 0;
        holiday.IsRemarkRead = 0;
        for (TModeLogicDay& day : holiday.Days)
            ClearModeFlags(day);
    }
    for (THolidayLogic& holiday : HolidayLogics) {
        holiday.IsRead = 0;
        holiday.IsRemarkRead = 0;
        ClearModeFlags(holiday.Modes);
    }
    for (TWeekLogic& week : WeekLogics) {
        week.IsRead = 0;
        ClearModeFlags(week.Modes);
    }
    for (TLogicGroupMember& member : LogicGroupMembers) {
        member.GroupNo = NoGroup;
        member.Flag = 0;
    }
    CurLogicNO = 0;
    CurLogicGroupNo = 0;
    ClearLogicDrawingRecords();
}

void ClearHolidayReadFlags()
{
    for (THolidayModeFor1102& mode : HolidayModes) {
        mode.IsDateRead = 0;
        mode.IsRemarkRead = 0;
        for (TarayWeekTypeFor1102& week : mode.Weeks)
            week.IsRead = 0;
    }
}

void ClearLogicDrawingRecords()
{
    for (TLogicImageFor1102& image : LogicImages) {
        // A block that is loaded but not drawn keeps its output number and link.
        if (!image.IsShown)
            continue;
        image.IsShown = 0;
        image.OutputNo = LogicNoBlock;
        image.OutputLink = -1;
    }
    for (TLogicLinkLine& line : LogicLinkLines) {
        line.IsUsed = 0;
        line.FromBlock = LogicNoBlock;
        line.ToBlock = LogicNoBlock;
        line.ToInput = LogicNoBlock;
    }
}

// An empty reply keeps the previous count and list. On a listing model the reply 3, 5, 7, 9 puts
// the count 3 in record 1 element 0, then 5 in record 2 element 1, 7 in record 3 element 2 and 9
// in record 4 element 3.
void StoreLogicBlockCount(const TLogicModel& model, std::span<const quint8> countAndList)
{
    if (countAndList.empty())
        return;
    const quint8 count = quint8(UsableLogicBlockCount(model, countAndList[0]));
    if (!model.ListsBlocksInPartList) {
        for (TLogicImageFor1102& image : LogicImages)
            image.PartList[0] = count;
        return;
    }
    // Element k of the list lives in record k + 1; an element the reply does not carry is 0.
    for (std::size_t k = 0; k < std::size_t(LogicPartListSize); ++k)
        LogicImages[k + 1].PartList[k] = k == 0 ? count : (k < countAndList.size() ? countAndList[k] : 0);
}

int LogicBlockCountOf()
{
    // Record 1 holds the count in both layouts, so no model is needed here.
    return LogicImages[1].PartList[0];
}

quint8 LogicListedBlock(int k)
{
    // Entry 0 is refused because that element holds the count, not a block number.
    if (k < 1 || k >= LogicPartListSize)
        return 0;
    return LogicImages[std::size_t(k + 1)].PartList[std::size_t(k)];
}

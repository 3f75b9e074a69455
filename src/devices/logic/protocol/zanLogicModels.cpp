/*
 * Holds one fixed row of rules per controller model and answers questions about a device type from
 * it. FindLogicModel does the search, and the other lookups differ in how they treat an unlisted
 * type: one reports false, the other falls back to the first row. The two size functions take a
 * row already found.
 */
#include "devices/logic/protocol/zanLogicModels.h"

#include "devices/logic/protocol/zanLogicRecords.h"

#include <algorithm>
#include <array>

namespace {

constexpr int BlockValues = 12;

// Fields a row leaves out keep the defaults of TLogicModel, so the 1101 has no link kind, keeps
// OutputNo on a read and has remark offset 3. The 1101 must stay first, as LogicModelOfReply falls
// back to the front row. The group limit of 240 on the last three follows from 12 logic numbers x
// 20 blocks.
constexpr std::array<TLogicModel, 7> Models{{
    {.DeviceType = 1101, .DayTypes = 40, .InputBytes = 6, .MaxBlocks = 24, .HasWeekAndHolidayLogic = true,
     .MaxGroupNo = 500, .HighestLogicNo = 300},
    {.DeviceType = 1102, .DayTypes = 40, .InputBytes = 6, .MaxBlocks = 24, .HasDrawing = true, .LinkKind = 5,
     .LinksByOutputNo = true, .MaxGroupNo = 500, .HighestLogicNo = 300,
     .OutputOnRead = TBlockOutputOnRead::FromWire, .DecodesBlockInputs = true, .ObjectRemarkOffset = 4},
    {.DeviceType = 1103, .DayTypes = 40, .InputBytes = 6, .MaxBlocks = 24, .HasDrawing = true, .LinkKind = 5,
     .MaxGroupNo = 500, .HighestLogicNo = 300, .OutputOnRead = TBlockOutputOnRead::Cleared,
     .DecodesBlockInputs = true, .LimitsKindFivePara2 = true},
    // A reported count above 19 is taken as 20.
    {.DeviceType = 1104, .DayTypes = 12, .InputBytes = 8, .MaxBlocks = 20, .HasDrawing = true, .LinkKind = 5,
     .MaxGroupNo = 300, .HighestLogicNo = 100, .OutputOnRead = TBlockOutputOnRead::Cleared,
     .DecodesBlockInputs = true, .LimitsKindFivePara2 = true, .HasNewerMemberKinds = true},
    {.DeviceType = 1105, .DayTypes = 12, .InputBytes = 8, .MaxBlocks = 20, .HasDrawing = true, .LinkKind = 1,
     .ListsBlocksInPartList = true, .HasPrayerTimes = true, .MaxGroupNo = 240, .HighestLogicNo = 12,
     .OutputOnRead = TBlockOutputOnRead::Cleared, .DecodesBlockInputs = true, .LimitsKindFivePara2 = true,
     .HasNewerMemberKinds = true, .ObjectRemarkOffset = 4, .ReportsInputMarks = true, .HasUVSwitchRemarks = true},
    {.DeviceType = 1106, .DayTypes = 12, .InputBytes = 8, .MaxBlocks = 20, .HasDrawing = true, .LinkKind = 1,
     .ListsBlocksInPartList = true, .HasPrayerTimes = true, .MaxGroupNo = 240, .HighestLogicNo = 12,
     .OutputOnRead = TBlockOutputOnRead::Cleared, .DecodesBlockInputs = true, .LimitsKindFivePara2 = true,
     .HasNewerMemberKinds = true, .ObjectRemarkOffset = 4, .ReportsInputMarks = true, .HasUVSwitchRemarks = true},
    {.DeviceType = 1107, .DayTypes = 12, .InputBytes = 8, .MaxBlocks = 20, .HasDrawing = true, .LinkKind = 1,
     .ListsBlocksInPartList = true, .HasPrayerTimes = true, .MaxGroupNo = 240, .HighestLogicNo = 12,
     .OutputOnRead = TBlockOutputOnRead::Cleared, .DecodesBlockInputs = true, .LimitsKindFivePara2 = true,
     .HasNewerMemberKinds = true, .ObjectRemarkOffset = 4, .ReportsInputMarks = true, .HasUVSwitchRemarks = true},
}};

} // namespace

const TLogicModel* FindLogicModel(quint16 deviceType)
{
    const auto it = std::find_if(Models.begin(), Models.end(),
                                 [deviceType](const TLogicModel& m) { return m.DeviceType == deviceType; });
    // Points into the constant table, so the caller may keep the pointer and must not free it.
    return it == Models.end() ? nullptr : &*it;
}

bool ListsLogicBlockNumbers(quint16 deviceType)
{
    const TLogicModel* model = FindLogicModel(deviceType);
    // The null test comes first, so an unlisted type gives false.
    return model && model->ListsBlocksInPartList;
}

const TLogicModel& LogicModelOfReply(quint16 deviceType)
{
    const TLogicModel* model = FindLogicModel(deviceType);
    return model ? *model : Models.front();
}

int LogicCacheValuesPerBlock(const TLogicModel& model)
{
    // With four inputs, a model of 6 input bytes has 12 + 4 x 6 = 36 values per block, and one of
    // 8 has 12 + 4 x 8 = 44.
    return BlockValues + LogicBlockInputs * model.InputBytes;
}

int UsableLogicBlockCount(const TLogicModel& model, int reported)
{
    // The cast gives std::clamp three arguments of one type, which it requires. A negative report
    // becomes 0, and 25 becomes 24 on the 1101 but 20 on the 1104.
    return std::clamp(reported, 0, int(model.MaxBlocks));
}

/*
 * Writes a range of logic numbers from a logic device into an ini backup. BackupLogicToIni stores
 * the range and the enable flag, then for each number its remark and block list, and per block the
 * raw bytes, the remark and the members of a group computed from both numbers. Replies arrive in
 * shared state (RecBuf, LogicReplyText, LogicImages, LogicGroupMembers), so values are written or
 * copied before a later read can replace them. A failed read or write, or a cancel, returns false
 * up the chain and ends the backup; entries already written are not taken back here.
 */
#include "devices/logic/backup/zanLogicIniBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanIniBackup.h"
#include "backup/zanUpload.h"
#include "devices/logic/backup/zanLogicDayTypeBackup.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRawReply.h"
#include "devices/logic/protocol/zanLogicRecords.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int LogicContentBytes = 54;
constexpr int LogicListedPlaces = 20;

// The block count and the block numbers in 20 places (zeros after the last); a 1102 with more than 20 blocks
// lists them all.
std::vector<int> TotalTablesValues(const std::vector<quint8>& blocks)
{
    std::vector<int> values{int(blocks.size())};
    values.insert(values.end(), blocks.begin(), blocks.end());
    // The max pads short lists without cutting long ones: blocks 1, 2 and 5 give 3, 1, 2, 5 and 17
    // zeros, 21 values in all, while 25 blocks give 26 values and no padding.
    values.resize(std::max<std::size_t>(values.size(), 1 + LogicListedPlaces), 0);
    return values;
}

// Each slot gets its own key, whatever it holds. The time is converted by the same
// MemberTimeColumns as in the database backup, so both kinds of backup keep minutes and seconds
// alike.
bool BackUpLogicMembers(const TBackupDevice& device, TProfileIni& ini, int groupNo)
{
    for (int member = 1; member <= LogicGroupMemberSlots; ++member) {
        if (!zanReadLogicControlledGroupMember(device.SubNetID, device.DeviceID, quint16(groupNo), quint8(member), 1))
            return false;
        const TLogicGroupMember& m = LogicGroupMembers[std::size_t(member)];
        const TMemberTimeColumns time = MemberTimeColumns(m.Kind, m.ObjMinute, m.ObjSecond);
        const std::array<int, 9> values{groupNo, member, m.Kind, m.SubNetID, m.DeviceID, m.Para1, m.Para2,
                                        time.Minute, time.Second};
        if (!ini.WriteString(LogicGroupSection(groupNo), LogicMemberKey(member), JoinedValuesText(values)))
            return false;
    }
    return true;
}

bool BackUpLogicBlock(const TBackupDevice& device, TProfileIni& ini, int logicNo, quint8 blockNo)
{
    // The block's bytes as the device answers them: the raw reply copies them to RecBuf, which starts cleared so
    // that a shorter block (a 1102's 45 bytes) is followed by zeros.
    std::fill_n(RecBuf.begin(), LogicContentBytes, quint8(0));
    {
        // Raw mode ends with this inner block, because the remark and member reads that follow
        // take their results from LogicImages and LogicGroupMembers, not from RecBuf.
        const TLogicRawReplyScope raw(1);
        if (!zanReadLogicTablePart(device.SubNetID, device.DeviceID, quint16(logicNo), blockNo, 1))
            return false;
    }
    // Copied straight away, since RecBuf is a shared buffer that later replies may overwrite.
    const std::vector<int> content(RecBuf.begin(), RecBuf.begin() + LogicContentBytes);
    const QString section = LogicTableSection(logicNo, blockNo);
    // The order matters: evaluation stops at the first failure, so PartRemark is used only after
    // its read has succeeded.
    if (!ini.WriteString(section, QStringLiteral("Content"), ValueListText(content)) ||
        !zanReadLogicTableRemark(device.SubNetID, device.DeviceID, quint16(logicNo), blockNo) ||
        !ini.WriteString(section, QStringLiteral("Remark"), LogicImages[blockNo].PartRemark))
        return false;
    return BackUpLogicMembers(device, ini, LogicBackupGroupNo(logicNo, blockNo));
}

bool BackUpIniLogicNumber(const TBackupDevice& device, TProfileIni& ini, int logicNo)
{
    const QString section = LogicNumberSection(logicNo);
    // Cleared so that the remark of the previous logic number cannot be stored under this one.
    LogicReplyText.clear();
    if (!zanReadLogicNORemark(device.SubNetID, device.DeviceID, quint16(logicNo), device.DeviceType) ||
        !ini.WriteString(section, QStringLiteral("Remark"), LogicReplyText) ||
        !zanReadLogicTableTotalSize(device.SubNetID, device.DeviceID, quint16(logicNo)))
        return false;
    // Depends on the size read being the last request of the condition above; the block count
    // comes from that reply.
    const std::vector<quint8> blocks = LogicBlocksOfLastSize(device.DeviceType);
    if (!ini.WriteString(section, QStringLiteral("TotalTables"), ValueListText(TotalTablesValues(blocks))))
        return false;
    // Cancelling is checked before each block, so a block already begun is finished with its
    // members first.
    for (const quint8 blockNo : blocks)
        if (device.Cancelled() || !BackUpLogicBlock(device, ini, logicNo, blockNo))
            return false;
    return true;
}

} // namespace

int LogicBackupNumberLimit(quint16 deviceType)
{
    // The smaller bound wins: the model's highest logic number or the count of numbers that carry
    // a remark.
    return std::min<int>(LogicModelOfReply(deviceType).HighestLogicNo, LogicRemarkedNumbers);
}

int LogicBackupGroupNo(int logicNo, int blockNo)
{
    // Gives each logic number its own run of groups, one per block: with 20 slots, logic number 3
    // and block 5 give 2 * 20 + 5 = 45. The group fields inside the block are not consulted.
    return (logicNo - 1) * LogicGroupMemberSlots + blockNo;
}

QString LogicNumberSection(int logicNo)
{
    return LogicNumberSectionName.arg(logicNo);
}

QString LogicTableSection(int logicNo, int blockNo)
{
    // Each arg call fills the lowest-numbered place marker left, so the logic number goes in first
    // and the block number second.
    return LogicTableSectionName.arg(logicNo).arg(blockNo);
}

QString LogicGroupSection(int groupNo)
{
    return LogicGroupSectionName.arg(groupNo);
}

QString LogicMemberKey(int memberNo)
{
    return LogicMemberKeyName.arg(memberNo);
}

bool BackupLogicToIni(const TBackupDevice& device, TProfileIni& ini)
{
    const int from = device.FirstObject;
    const int to = device.LastObject;
    // The logic replies are taken from the device read only.
    CurSubNetID = device.SubNetID;
    CurDeviceID = device.DeviceID;
    if (!ini.WriteString(LogicModuleSection, QStringLiteral("FrmNo"), QString::number(from)) ||
        !ini.WriteString(LogicModuleSection, QStringLiteral("ToNo"), QString::number(to)) ||
        !zanReadLogicDeviceEnable(device.SubNetID, device.DeviceID, 1) ||
        !ini.WriteString(LogicModuleSection, QStringLiteral("Enable"), QString::number(LogicDeviceEnableFlag)))
        return false;
    // Both ends are included; if the last number lies below the first, only the module section is
    // written.
    for (int logicNo = from; logicNo <= to; ++logicNo) {
        if (device.Cancelled() || !BackUpIniLogicNumber(device, ini, logicNo))
            return false;
        // The divisor is one more than the count of numbers, which leaves a share over: 1 to 8
        // gives 100 / 9 = 11 per number, 88 in total.
        StepBackupProgress(device.StepsProgress, 100 / (to - from + 2));
    }
    return true;
}

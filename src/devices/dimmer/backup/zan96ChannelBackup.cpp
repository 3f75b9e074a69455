/*
 * Saves the remarks and groups of a 96-channel cabinet to an ini file and restores them from it.
 * The backup asks the module for one item at a time; group replies land in the working tables and
 * are read back from there into the file. The restore has two stages: PlanCabinetGroups reads and
 * checks the whole file, then returns a function that does the sending, so a file with a bad value
 * is refused before the module gets anything. GroupTimeText and GroupTimeSeconds are the two
 * directions of the file's time format.
 */
#include "devices/dimmer/backup/zan96ChannelBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanIniBackup.h"
#include "backup/zanUpload.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int CabinetRemarkChannels = 48;
constexpr int CabinetGroups = 48;
constexpr int CabinetGroupLevels = 96;
constexpr int LongestCabinetTime = 1800; // 30:00
constexpr int MaxCabinetLevel = 100;
// A zero byte, the length, the group, 96 levels and two times of 2 bytes: 3 + 96 + 4 = 103.
// CabinetGroupRecord must add up to this, as it sends the number as the length byte.
constexpr int CabinetRecordBytes = 103;

const QString CabinetRemarkSection = QStringLiteral("ChannelsRemark");
const QString CabinetGroupSection = QStringLiteral("GroupInfo");

QString CabinetGroupKey(const char* name, int group)
{
    return QLatin1String(name) + QString::number(group);
}

// What the module's group replies left in the working tables for one group.
struct TStoredCabinetGroup {
    QString Remark;
    int UpSeconds = 0;
    int DownSeconds = 0;
    std::vector<int> Levels;
};

// Gives nothing when the group has no row or a query fails. A group without level rows still
// counts as stored, with an empty list.
std::optional<TStoredCabinetGroup> StoredCabinetGroup(const TBackupDevice& device, int group)
{
    TCachedQuery query;
    const TSqlParams key{DIndexParam(device.DIndex), group};
    if (!RunStatement(query,
                      QStringLiteral("select Remark, UpTimeMinute, UpTimeSecond, DownTimeMinute, DownTimeSecond "
                                     "from tmp96ChannelDMXGroup where DIndex=? and GroupIndex=?"),
                      key) ||
        !query.next())
        return std::nullopt;
    TStoredCabinetGroup stored;
    stored.Remark = query.value(0).toString();
    stored.UpSeconds = query.value(1).toInt() * 60 + query.value(2).toInt();
    stored.DownSeconds = query.value(3).toInt() * 60 + query.value(4).toInt();
    // Ends the first result, since the same query object runs the next statement.
    query.finish();
    if (!RunStatement(query,
                      QStringLiteral("select QtyBright from tmp96ChannelDMXBright where DIndex=? and GroupIndex=? "
                                     "order by ChnsIndex"),
                      key))
        return std::nullopt;
    // The file holds the levels by position alone, so the order by ChnsIndex decides which channel
    // gets which level on a restore.
    while (query.next())
        stored.Levels.push_back(query.value(0).toInt());
    return stored;
}

bool BackUpCabinetGroup(const TBackupDevice& device, TProfileIni& ini, int group)
{
    const quint8 g = quint8(group);
    // Both reads must have succeeded before the tables are looked at, since their replies fill the
    // rows.
    if (!Read96ChannelGroupRemark(device.SubNetID, device.DeviceID, g) ||
        !Read96ChannelLevel(device.SubNetID, device.DeviceID, g))
        return false;
    const std::optional<TStoredCabinetGroup> stored = StoredCabinetGroup(device, group);
    return stored && ini.WriteString(CabinetGroupSection, CabinetGroupKey("GroupRemark", group), stored->Remark) &&
           ini.WriteString(CabinetGroupSection, CabinetGroupKey("GroupUpTime", group), GroupTimeText(stored->UpSeconds)) &&
           ini.WriteString(CabinetGroupSection, CabinetGroupKey("GroupDownTime", group), GroupTimeText(stored->DownSeconds)) &&
           ini.WriteString(CabinetGroupSection, CabinetGroupKey("GroupLevel", group), ValueListText(stored->Levels));
}

// One group as the file holds it, checked.
struct TCabinetFileGroup {
    QString Remark;
    QString UpTime;
    QString DownTime;
    QString LevelsText;
    int UpSeconds = 0;
    int DownSeconds = 0;
    std::array<quint8, CabinetGroupLevels> Levels{};
};

std::optional<TCabinetFileGroup> ReadCabinetFileGroup(TIniBackupReader& reader, int group)
{
    TCabinetFileGroup read;
    read.Remark = reader.Remark(CabinetGroupSection, CabinetGroupKey("GroupRemark", group));
    // A bad time is noted in the reader and reading goes on; the check of Failed() at the end
    // turns it into a refusal of the group.
    const auto time = [&](const char* key, QString& text, int& seconds) {
        text = reader.Text(CabinetGroupSection, CabinetGroupKey(key, group));
        if (const std::optional<int> parsed = GroupTimeSeconds(text))
            seconds = *parsed;
        else
            reader.Reject(CabinetGroupSection, CabinetGroupKey(key, group));
    };
    time("GroupUpTime", read.UpTime, read.UpSeconds);
    time("GroupDownTime", read.DownTime, read.DownSeconds);
    // Each group starts from zeros: a shorter list leaves its later channels at 0, never at another group's levels.
    const QString levelKey = CabinetGroupKey("GroupLevel", group);
    const int count = reader.Bytes(CabinetGroupSection, levelKey, 0, read.Levels);
    // Bytes lets through values a byte can hold, but a level ends at 100, so 101 and above are
    // rejected here.
    for (int i = 0; i < count; ++i)
        if (read.Levels[std::size_t(i)] > MaxCabinetLevel)
            reader.Reject(CabinetGroupSection, levelKey);
    read.LevelsText = reader.Text(CabinetGroupSection, levelKey);
    if (reader.Failed())
        return std::nullopt;
    return read;
}

QByteArray CabinetGroupRecord(int group, const TCabinetFileGroup& read)
{
    QByteArray record;
    record.reserve(CabinetRecordBytes);
    record += char(0);
    record += char(CabinetRecordBytes);
    record += char(group);
    for (quint8 level : read.Levels)
        record += char(level);
    // Up time first, then down time, each with the high byte first: 1800 seconds go out as 7 and
    // 8, since 7 * 256 + 8 = 1800.
    for (int seconds : {read.UpSeconds, read.DownSeconds}) {
        record += char(seconds >> 8);
        record += char(seconds & 0xFF);
    }
    return record;
}

// The texts the module's reply handling keeps for its groups, as the restore sent them.
void KeepCabinetGroupTexts(int group, const TCabinetFileGroup& read)
{
    // A group outside the array's bounds is skipped quietly; the module already has its values by
    // then.
    if (group < int(DMX96GroupInfo.Low()) || group > int(DMX96GroupInfo.High()))
        return;
    DMX96GroupInfo[std::size_t(group)] = {read.Remark, read.UpTime, read.DownTime, read.LevelsText};
}

std::optional<TIniRestoreWrites> PlanCabinetGroups(const TProfileIni& ini, const TBackupDevice&, QString& refusal)
{
    TIniBackupReader reader(ini);
    std::vector<QString> remarks;
    for (int k = 0; k < CabinetRemarkChannels; ++k)
        remarks.push_back(reader.Remark(CabinetRemarkSection, QString::number(k)));
    std::vector<TCabinetFileGroup> groups;
    // A group is missing from the list only if the reader has failed, and then no plan is
    // returned. The sending function can thus count on all 48 entries being there.
    for (int g = 0; g < CabinetGroups && !reader.Failed(); ++g)
        if (std::optional<TCabinetFileGroup> read = ReadCabinetFileGroup(reader, g))
            groups.push_back(*read);
    if (reader.Failed()) {
        refusal = reader.Refusal();
        return std::nullopt;
    }
    // Captures copies, because it runs after this function and its reader are gone.
    return [remarks, groups](const TBackupDevice& target) {
        // The file counts channels from 0 and the module from 1: key "0" is channel 1. The backup
        // subtracts the same 1.
        for (int k = 0; k < CabinetRemarkChannels; ++k)
            if (!ModifyChnsRemark(target.SubNetID, target.DeviceID, quint16(k + 1), remarks[std::size_t(k)], false))
                return false;
        for (int g = 0; g < CabinetGroups; ++g) {
            const TCabinetFileGroup& read = groups[std::size_t(g)];
            // Cancelling takes effect between groups, so a group's remark and levels are not split
            // by it. Groups sent before a cancel or a failure stay changed in the module.
            if (target.Cancelled() ||
                !Modify96ChannelGroupRemark(target.SubNetID, target.DeviceID, quint8(g), read.Remark) ||
                !Modify96ChannelGroupLevel(target.SubNetID, target.DeviceID, CabinetGroupRecord(g, read)))
                return false;
            KeepCabinetGroupTexts(g, read);
            StepRestoreProgress(RestoreWindowCaller, 2);
        }
        return true;
    };
}

} // namespace

// Seconds are not padded: 65 becomes "1:5", which GroupTimeSeconds reads back as 65. Values
// outside the range are clamped, so 2000 is written as "30:0".
QString GroupTimeText(int seconds)
{
    seconds = std::clamp(seconds, 0, LongestCabinetTime);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

// Takes exactly two numbers around one colon. "1:05" and "1:5" both give 65; "1:60" fails on the
// seconds and "30:01" on the total of 1801. Unlike GroupTimeText it refuses a value that is too
// long and does not clamp it.
std::optional<int> GroupTimeSeconds(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool minutesOk = false;
    bool secondsOk = false;
    const int minutes = parts[0].trimmed().toInt(&minutesOk, 10);
    const int seconds = parts[1].trimmed().toInt(&secondsOk, 10);
    if (!minutesOk || !secondsOk || minutes < 0 || seconds < 0 || seconds > 59)
        return std::nullopt;
    const int total = minutes * 60 + seconds;
    if (total > LongestCabinetTime)
        return std::nullopt;
    return total;
}

bool Backup96ChannelDMX(const TBackupDevice& device, TProfileIni& ini)
{
    // Without this, rows left by an earlier read could end up in the file as this module's groups.
    if (!ClearBackupWorkingRows(device, {QStringLiteral("tmp96ChannelDMXGroup"), QStringLiteral("tmp96ChannelDMXBright")}))
        return false;
    for (int channel = 1; channel <= CabinetRemarkChannels; ++channel) {
        // The remark is taken straight from the reply in RecBuf, so the write has to follow its
        // own read before the next request.
        if (device.Cancelled() ||
            !ReadChnsRemark(quint16(channel), device.SubNetID, device.DeviceID, BackupReadContext, false) ||
            !ini.WriteString(CabinetRemarkSection, QString::number(channel - 1), GetRemark(RecBuf, 1, 20)))
            return false;
    }
    // The 4 steps here and 2 for each of the 48 groups add up to 100.
    StepBackupProgress(device.StepsProgress, 4);
    for (int group = 0; group < CabinetGroups; ++group) {
        if (device.Cancelled() || !BackUpCabinetGroup(device, ini, group))
            return false;
        StepBackupProgress(device.StepsProgress, 2);
    }
    return true;
}

void Register96ChannelBackup()
{
    RegisterIniBackupHandler({17}, {.WriteBackup = Backup96ChannelDMX, .Plan = PlanCabinetGroups});
}

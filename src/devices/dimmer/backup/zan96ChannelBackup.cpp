#include "devices/dimmer/backup/zan96ChannelBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanIniBackup.h"
#include "backup/zanUpload.h"
#include "comm/zanChannelRemarkRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanProfileIni.h"
#include "foundation/zanTransportState.h"
#include "foundation/zanWorkTable.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int RemarkChannels = 48;
constexpr int Groups = 48;
constexpr int GroupLevels = 96;
constexpr int LongestGroupTime = 1800; // 30:00
constexpr int MaxGroupLevel = 100;
constexpr int GroupRecordBytes = 103;

const QString ChannelsSection = QStringLiteral("ChannelsRemark");
const QString GroupSection = QStringLiteral("GroupInfo");

QString GroupKey(const char* name, int group)
{
    return QLatin1String(name) + QString::number(group);
}

// What the module's group replies left in the working tables for one group.
struct TStoredGroup {
    QString Remark;
    int UpSeconds = 0;
    int DownSeconds = 0;
    std::vector<int> Levels;
};

std::optional<TStoredGroup> StoredGroup(const TBackupDevice& device, int group)
{
    TCachedQuery query;
    const TSqlParams key{DIndexParam(device.DIndex), group};
    if (!RunStatement(query,
                      QStringLiteral("select Remark, UpTimeMinute, UpTimeSecond, DownTimeMinute, DownTimeSecond "
                                     "from tmp96ChannelDMXGroup where DIndex=? and GroupIndex=?"),
                      key) ||
        !query.next())
        return std::nullopt;
    TStoredGroup stored;
    stored.Remark = query.value(0).toString();
    stored.UpSeconds = query.value(1).toInt() * 60 + query.value(2).toInt();
    stored.DownSeconds = query.value(3).toInt() * 60 + query.value(4).toInt();
    query.finish();
    if (!RunStatement(query,
                      QStringLiteral("select QtyBright from tmp96ChannelDMXBright where DIndex=? and GroupIndex=? "
                                     "order by ChnsIndex"),
                      key))
        return std::nullopt;
    while (query.next())
        stored.Levels.push_back(query.value(0).toInt());
    return stored;
}

bool ReadAndWriteGroup(const TBackupDevice& device, TProfileIni& ini, int group)
{
    const quint8 g = quint8(group);
    if (!Read96ChannelGroupRemark(device.SubNetID, device.DeviceID, g) ||
        !Read96ChannelLevel(device.SubNetID, device.DeviceID, g))
        return false;
    const std::optional<TStoredGroup> stored = StoredGroup(device, group);
    return stored && ini.WriteString(GroupSection, GroupKey("GroupRemark", group), stored->Remark) &&
           ini.WriteString(GroupSection, GroupKey("GroupUpTime", group), GroupTimeText(stored->UpSeconds)) &&
           ini.WriteString(GroupSection, GroupKey("GroupDownTime", group), GroupTimeText(stored->DownSeconds)) &&
           ini.WriteString(GroupSection, GroupKey("GroupLevel", group), ValueListText(stored->Levels));
}

// One group as the file holds it, checked.
struct TFileGroup {
    QString Remark;
    QString UpTime;
    QString DownTime;
    QString LevelsText;
    int UpSeconds = 0;
    int DownSeconds = 0;
    std::array<quint8, GroupLevels> Levels{};
};

std::optional<TFileGroup> ReadFileGroup(TIniBackupReader& reader, int group)
{
    TFileGroup read;
    read.Remark = reader.Text(GroupSection, GroupKey("GroupRemark", group));
    const auto time = [&](const char* key, QString& text, int& seconds) {
        text = reader.Text(GroupSection, GroupKey(key, group));
        if (const std::optional<int> parsed = GroupTimeSeconds(text))
            seconds = *parsed;
        else
            reader.Reject(GroupSection, GroupKey(key, group));
    };
    time("GroupUpTime", read.UpTime, read.UpSeconds);
    time("GroupDownTime", read.DownTime, read.DownSeconds);
    // Each group starts from zeros: a shorter list leaves its later channels at 0, never at another group's levels.
    const QString levelKey = GroupKey("GroupLevel", group);
    const int count = reader.Bytes(GroupSection, levelKey, 0, read.Levels);
    for (int i = 0; i < count; ++i)
        if (read.Levels[std::size_t(i)] > MaxGroupLevel)
            reader.Reject(GroupSection, levelKey);
    read.LevelsText = reader.Text(GroupSection, levelKey);
    if (reader.Failed())
        return std::nullopt;
    return read;
}

QByteArray GroupRecord(int group, const TFileGroup& read)
{
    QByteArray record;
    record.reserve(GroupRecordBytes);
    record += char(0);
    record += char(GroupRecordBytes);
    record += char(group);
    for (quint8 level : read.Levels)
        record += char(level);
    for (int seconds : {read.UpSeconds, read.DownSeconds}) {
        record += char(seconds >> 8);
        record += char(seconds & 0xFF);
    }
    return record;
}

// The texts the module's reply handling keeps for its groups, as the restore sent them.
void KeepGroupTexts(int group, const TFileGroup& read)
{
    if (group < int(DMX96GroupInfo.Low()) || group > int(DMX96GroupInfo.High()))
        return;
    DMX96GroupInfo[std::size_t(group)] = {read.Remark, read.UpTime, read.DownTime, read.LevelsText};
}

std::optional<TIniRestoreWrites> PlanCabinetGroups(const TProfileIni& ini, const TBackupDevice&, QString& refusal)
{
    TIniBackupReader reader(ini);
    std::vector<QString> remarks;
    for (int k = 0; k < RemarkChannels; ++k)
        remarks.push_back(reader.Text(ChannelsSection, QString::number(k)));
    std::vector<TFileGroup> groups;
    for (int g = 0; g < Groups && !reader.Failed(); ++g)
        if (std::optional<TFileGroup> read = ReadFileGroup(reader, g))
            groups.push_back(*read);
    if (reader.Failed()) {
        refusal = reader.Refusal();
        return std::nullopt;
    }
    return [remarks, groups](const TBackupDevice& target) {
        for (int k = 0; k < RemarkChannels; ++k)
            if (!ModifyChnsRemark(target.SubNetID, target.DeviceID, quint16(k + 1), remarks[std::size_t(k)], false))
                return false;
        for (int g = 0; g < Groups; ++g) {
            const TFileGroup& read = groups[std::size_t(g)];
            if (target.Cancelled() ||
                !Modify96ChannelGroupRemark(target.SubNetID, target.DeviceID, quint8(g), read.Remark) ||
                !Modify96ChannelGroupLevel(target.SubNetID, target.DeviceID, GroupRecord(g, read)))
                return false;
            KeepGroupTexts(g, read);
            StepRestoreProgress(RestoreWindowCaller, 2);
        }
        return true;
    };
}

} // namespace

QString GroupTimeText(int seconds)
{
    seconds = std::clamp(seconds, 0, LongestGroupTime);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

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
    if (total > LongestGroupTime)
        return std::nullopt;
    return total;
}

bool Backup96ChannelDMX(const TBackupDevice& device, TProfileIni& ini)
{
    if (!ClearBackupWorkingRows(device, {QStringLiteral("tmp96ChannelDMXGroup"), QStringLiteral("tmp96ChannelDMXBright")}))
        return false;
    for (int channel = 1; channel <= RemarkChannels; ++channel) {
        if (device.Cancelled() ||
            !ReadChnsRemark(quint16(channel), device.SubNetID, device.DeviceID, BackupReadContext, false) ||
            !ini.WriteString(ChannelsSection, QString::number(channel - 1), GetRemark(RecBuf, 1, 20)))
            return false;
    }
    StepBackupProgress(device.StepsProgress, 4);
    for (int group = 0; group < Groups; ++group) {
        if (device.Cancelled() || !ReadAndWriteGroup(device, ini, group))
            return false;
        StepBackupProgress(device.StepsProgress, 2);
    }
    return true;
}

void Register96ChannelBackup()
{
    RegisterIniBackupHandler({17}, {.WriteBackup = Backup96ChannelDMX, .Plan = PlanCabinetGroups});
}

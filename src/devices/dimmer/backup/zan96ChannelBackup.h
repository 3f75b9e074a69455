#pragma once
// The backup and restore of the 96-channel DMX modules (device area 17) as INI files: the remarks of channels
// 1-48 (section ChannelsRemark, key k for channel k + 1) and the 48 groups 0-47 (section GroupInfo: remark, up
// and down time "m:s", the channel levels each followed by a comma), registered with the shared INI backup
// (backup/zanIniBackup.h).

#include <QString>
#include <optional>

struct TBackupDevice;
class TProfileIni;

// A run time as the file keeps it: minutes and seconds joined by a colon, without leading zeros ("30:0").
QString GroupTimeText(int seconds);
// The seconds of such a text, at most 30:00; nothing for anything else.
std::optional<int> GroupTimeSeconds(const QString& text);

// Reads the module's channel remarks and groups (into the working tables, as its editor does) and writes them
// into the file; false at the first unanswered request, failed write or a cancel. Steps the backup window's
// progress by 4 after the remarks and by 2 a group.
bool Backup96ChannelDMX(const TBackupDevice& device, TProfileIni& ini);

// The handler of area 17.
void Register96ChannelBackup();

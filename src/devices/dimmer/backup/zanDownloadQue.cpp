// The scene step of a restore: every scene's remark, levels and run time, zone by zone.
#include "devices/dimmer/backup/zanDimmerDownload.h"

#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"

#include <vector>

// Sends one scene's levels together with its run time in a single request. zanDownloadQue calls it
// for each scene after the remark, passing the run time from the tmpQue row, while the levels are
// read here from tmpQueBright. False means the write failed or an exception was shown to the user.
bool zanDownloadCurQueBright(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID,
                             int channelCount, bool area7, quint8 zone, quint16 scene, quint8 minutes,
                             quint8 seconds, quint8 tenths)
{
    try {
        const auto rows = BackupRows(backup,
                                     QStringLiteral("select * from tmpQueBright where DIndex=? and ZoneIndex=? and "
                                                    "QueIndex=? order by ChnsIndex"),
                                     {DIndexParam(key), zone, scene});
        // A scene without level rows is no failure: nothing is sent, so its run time is not
        // written either, and the restore goes on with the next scene.
        if (rows.empty())
            return true;
        // One byte a row, the k-th row's level as the k-th byte (the module lays them on the zone's channels in
        // order); scene 0 is every channel off.
        std::vector<int> levels;
        // For scene 0 the list stays empty whatever levels the backup holds, while the row count
        // is still passed on below to say how many channels the zone has.
        if (scene != 0)
            for (const QSqlRecord& row : rows)
                levels.push_back(ByteOf(row, "QtyBright"));
        return ModifyQueOfZone(subNetID, deviceID, channelCount, zone, scene, minutes, seconds,
                               QueLevelsInRowOrder(levels, int(rows.size())), area7, tenths);
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(zanDownloadCurQueBright)"));
        return false;
    }
}

// Walks the zones in number order and sends each scene's remark, then its levels. The first failed
// write ends the whole step, and the scenes before it stay written.
bool zanDownloadQue(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, int channelCount,
                    bool area7, quint8 caller)
{
    try {
        const auto count = BackupRows(backup, QStringLiteral("select count(*) as RowCount from tmpZone where DIndex=?"),
                                      {DIndexParam(key)});
        // Only the number of tmpZone rows is used, so the zones are taken to be numbered from 1
        // without gaps: three rows mean zones 1, 2 and 3.
        const int zoneCount = count.empty() ? 0 : IntOf(count.front(), "RowCount");
        for (int zone = 1; zone <= zoneCount; ++zone) {
            const auto scenes = BackupRows(
                backup,
                QStringLiteral("select distinct * from tmpQue where DIndex=? and ZoneIndex=? order by QueIndex"),
                {DIndexParam(key), zone});
            for (const QSqlRecord& row : scenes) {
                // Asked before each scene, so a cancel never falls between a scene's remark and
                // its levels.
                if (IsRestoreCancelled(caller))
                    return false;
                // The query selects a single zone, so the first row's number holds for every scene
                // in the list.
                const quint8 sentZone = ByteOf(scenes.front(), "ZoneIndex");
                const auto scene = quint16(IntOf(row, "QueIndex"));
                if (!ModifyQueRemark(subNetID, deviceID, sentZone, scene,
                                     row.value(QStringLiteral("Remark")).toString().trimmed(), area7))
                    return false;
                if (!zanDownloadCurQueBright(backup, key, subNetID, deviceID, channelCount, area7, sentZone, scene,
                                             ByteOf(row, "QtyRunTimeMinute"), ByteOf(row, "QtyRunTimeSecond"),
                                             ByteOf(row, "QtyRunTimeTenthSecond")))
                    return false;
            }
            // One call a zone, even for a zone without scenes. Small modules move the bar two at a
            // time: 10 zones give 20 steps, and 24 zones give 24.
            StepRestoreProgress(caller, zoneCount >= 20 ? 1 : 2);
        }
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(zanDownloadQue)"));
        return false;
    }
}

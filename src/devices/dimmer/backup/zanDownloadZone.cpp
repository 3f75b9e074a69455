// The zone step of a restore: which channel belongs to which zone, the zones' remarks and what they restore at
// power-on.
#include "devices/dimmer/backup/zanDimmerDownload.h"

#include "backup/zanDownload.h"

#include "devices/dimmer/backup/zanDimmerBackupState.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRestoreFailure.h"
#include "comm/requests/zanDeviceRequests.h"
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanPowerOnResumeRequests.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"

#include <algorithm>

namespace {

constexpr int CompactTableChannels = 240;

// The zone-of-channel bytes of the backup's channels, channel n at n - 1 (channels outside 1..N are left out).
QByteArray ZoneOfChannel(QSqlDatabase backup, const QString& key, int channelCount)
{
    QByteArray zones(channelCount, '\0');
    for (const QSqlRecord& row :
         BackupRows(backup, QStringLiteral("select ChnsIndex,ZoneIndex from tmpChns where DIndex=? order by ChnsIndex"),
                    {DIndexParam(key)})) {
        const int channel = IntOf(row, "ChnsIndex");
        if (channel >= 1 && channel <= channelCount)
            zones[channel - 1] = char(ByteOf(row, "ZoneIndex"));
    }
    return zones;
}

// The modules with 240 and 512 channels take a power-on scene as two bytes, high first.
bool HasTwoBytePowerOnScene(int channelCount)
{
    return channelCount == 240 || channelCount == 512;
}

} // namespace

QByteArray BuildCompactZoneTable(quint8 subNetID, quint8 deviceID, const QByteArray& zoneOfChannel, int zoneCount,
                                 int channelCount)
{
    TZoneDivision division(std::max(channelCount, 1));
    for (int channel = 1; channel <= std::min(channelCount, int(zoneOfChannel.size())); ++channel)
        division.SetZone(channel, quint8(zoneOfChannel[channel - 1]));
    return division.Block240(subNetID, deviceID, quint8(std::clamp(zoneCount, 1, 255)));
}

bool zanDownloadZone(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, int channelCount,
                     quint8 caller, bool area7)
{
    try {
        const QByteArray zoneOfChannel = ZoneOfChannel(backup, key, channelCount);
        const auto zoneRows = BackupRows(backup, QStringLiteral("select * from tmpZone where DIndex=?"), {DIndexParam(key)});
        const int zoneCount = int(zoneRows.size());
        RestoreZoneCount = quint8(zoneCount);

        bool written = false;
        if (area7 && channelCount == CompactTableChannels) {
            const int sent = std::max(zoneCount, 1);
            written = ModifyDeviceConfig(subNetID, deviceID,
                                         BuildCompactZoneTable(subNetID, deviceID, zoneOfChannel, sent, channelCount),
                                         quint8(sent), channelCount, true);
        } else {
            written = ModifyDeviceConfig(subNetID, deviceID, zoneOfChannel, quint8(zoneCount), channelCount, area7);
        }
        if (!written)
            return false;
        StepRestoreProgress(caller, 1);

        // The zones' remarks, so that a restored module names its zones as the backed-up one did. Like the
        // power-on settings they do not decide the result: a write the module refuses or leaves unanswered says so
        // in its own message and at the restore's end, and the remarks after it are not tried.
        {
            const TGoOnPastFailure goOn;
            for (const QSqlRecord& zone : zoneRows)
                if (!ModifyZoneRemark(subNetID, deviceID, ByteOf(zone, "ZoneIndex"),
                                      zone.value(QStringLiteral("Remark")).toString().trimmed()))
                    break;
        }

        // One byte a zone (two for the big show controllers), zone z at its own place whatever the row order.
        const int sceneBytes = HasTwoBytePowerOnScene(channelCount) ? 2 : 1;
        QByteArray kinds(zoneCount, '\0');
        QByteArray scenes(zoneCount * sceneBytes, '\0');
        // A backup made without the power-on reads (the user went on without them) holds nothing to write.
        bool kindsKnown = true;
        bool scenesKnown = true;
        for (const QSqlRecord& zone : zoneRows) {
            const int place = IntOf(zone, "ZoneIndex") - 1;
            if (place < 0 || place >= zoneCount)
                continue;
            kindsKnown = kindsKnown && !zone.isNull(QStringLiteral("PowerOnResumeTypeFlag"));
            scenesKnown = scenesKnown && !zone.isNull(QStringLiteral("PowerOnResumeQue"));
            kinds[place] = char(ByteOf(zone, "PowerOnResumeTypeFlag"));
            const int scene = IntOf(zone, "PowerOnResumeQue");
            if (sceneBytes == 2)
                scenes[2 * place] = char((scene >> 8) & 0xFF);
            scenes[sceneBytes * place + sceneBytes - 1] = char(scene & 0xFF);
        }
        // What the zones restore at power-on does not decide the result.
        const TGoOnPastFailure goOn;
        if (zoneCount > 0 && kindsKnown)
            ModifyPowerOnResumeQueFlag(subNetID, deviceID, kinds);
        if (zoneCount > 0 && scenesKnown)
            ModifyPowerOnResumeQue(subNetID, deviceID, scenes);
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(zanDownloadZone)"));
        return false;
    }
}

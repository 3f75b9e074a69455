// The sequence step of a restore: the module's sequences of each zone made to match the backup's numbers, then
// each sequence's remark, header and steps.
#include "devices/dimmer/backup/zanDimmerDownload.h"

#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/text/zanCheck.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <vector>

namespace {

constexpr quint16 StatusOnlyContext = 146;   // the status reply is decoded here, nothing else is done with it
constexpr int CreatePauseMs = 10;
constexpr int ZonePauseMs = 1000;

// Both ends of the range belong to it. For these types DownloadSeriesOfZone neither clears nor
// creates sequences but writes straight onto the numbers the backup names.
bool IsRelayWithoutClearing(quint16 deviceType)
{
    return deviceType >= 423 && deviceType <= 437;
}

// The status byte of each sequence of the zone from the status reply in RecBuf; nothing when it is no answer
// about this zone.
std::optional<std::vector<quint8>> SeriesStatusOfReply(quint8 zone)
{
    // RecBuf is shared by all requests, so this has to run straight after the status request,
    // before another one is sent.
    const TQueFrame f(std::span<const quint8>(RecBuf.data(), RecBuf.size()));
    if (!f.Has(1) || f.B(0) != zone)
        return std::nullopt;
    // The second byte gives the number of places, and the status bits follow, eight to a byte. Ten
    // places need (10 + 7) / 8 = 2 bytes, at 2 and 3, so byte 3 must be there. With no places the
    // list is empty, which is still a valid answer.
    const int places = f.B(1);
    if (places > 0 && !f.Has(1 + (places + 7) / 8))
        return std::nullopt;
    std::vector<quint8> bits;
    // The lowest bit comes first: the tenth place has i = 9 and is bit 1 of byte 3.
    for (int i = 0; i < places; ++i)
        bits.push_back(quint8(f.B(2 + i / 8) >> (i % 8) & 1));
    return bits;
}

} // namespace

// Empties the zone so that the backup's sequences can be created afresh. The status is copied out
// of the reply before the first delete request goes out. A missing or unfitting reply, or any
// failed request, gives false, and the sequences deleted by then stay deleted.
bool ClearSeriesOfZone(quint8 subNetID, quint8 deviceID, quint8 zone)
{
    try {
        if (!ReadSeriesTotal(zone, subNetID, deviceID, StatusOnlyContext))
            return false;
        const auto status = SeriesStatusOfReply(zone);
        if (!status)
            return false;
        // Goes from the highest number down to 1; sequence n has its status at n - 1. A zone that
        // reports no places skips the loop and counts as cleared.
        for (int sequence = int(status->size()); sequence >= 1; --sequence) {
            // A place in use is freed before it is deleted; one not in use goes straight to the
            // delete.
            if ((*status)[std::size_t(sequence - 1)] == SeriesPlaceInUse
                && !FreeRoomSeries(zone, quint8(sequence), subNetID, deviceID, true, 0))
                return false;
            if (!DeleteSeries(subNetID, deviceID, zone, quint8(sequence), true))
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

// The highest sequence number of the zone, which is not the number of sequences when there are
// gaps. 0 means there is nothing to create.
int GetLastSeriesOfZone(QSqlDatabase backup, const QString& key, quint8 zone)
{
    try {
        const auto rows = BackupRows(backup,
                                     QStringLiteral("select SeriesIndex from tmpSeries where DIndex=? and ZoneIndex=? "
                                                    "order by SeriesIndex desc limit 1"),
                                     {DIndexParam(key), zone});
        return rows.empty() ? 0 : IntOf(rows.front(), "SeriesIndex");
    } catch (...) {
        return 0;
    }
}

// Tells the gaps from the real sequences while the caller creates every number up to the highest.
bool IsSeriesInBackup(QSqlDatabase backup, const QString& key, quint8 zone, quint8 sequence)
{
    try {
        return !BackupRows(backup,
                           QStringLiteral("select SeriesIndex from tmpSeries where DIndex=? and ZoneIndex=? and "
                                          "SeriesIndex=?"),
                           {DIndexParam(key), zone, sequence})
                    .empty();
    } catch (...) {
        return false;
    }
}

// Writes the steps in StepIndex order and stops at the first failed write. A sequence without step
// rows sends nothing and counts as done.
bool zanDownloadStep(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 zone,
                     quint8 sequence, bool area7)
{
    try {
        for (const QSqlRecord& row : BackupRows(backup,
                                                QStringLiteral("select * from tmpStep where DIndex=? and ZoneIndex=? "
                                                               "and SeriesIndex=? order by StepIndex"),
                                                {DIndexParam(key), zone, sequence}))
            if (!ModifyStepOfSeries(subNetID, deviceID, zone, sequence, ByteOf(row, "StepIndex"),
                                    quint16(IntOf(row, "QueIndex")), IntOf(row, "QtyIntervalMinute"),
                                    IntOf(row, "QtyIntervalSecond"), IntOf(row, "QtyIntervalTenthSecond"), area7))
                return false;
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(zanDownloadStep)"));
        return false;
    }
}

// Writes each sequence of the zone in the order remark, header, steps. It creates nothing itself,
// so on modules whose sequences have to be created the caller must have done that first.
bool DownloadSeriesOfOneZone(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 zone,
                             bool area7, quint8 caller)
{
    try {
        // Waits before the first write, once for each call, so every zone that comes through here
        // adds a second to the restore.
        PauseOnWaitClock(ZonePauseMs);
        for (const QSqlRecord& row :
             BackupRows(backup,
                        QStringLiteral("select * from tmpSeries where DIndex=? and ZoneIndex=? order by SeriesIndex"),
                        {DIndexParam(key), zone})) {
            const quint8 sequence = ByteOf(row, "SeriesIndex");
            if (!ModifySeriesRemark(subNetID, deviceID, zone, sequence, row.value(QStringLiteral("Remark")).toString()))
                return false;
            StepRestoreProgress(caller, 1);
            // The word the sequence editor keeps for endless runs is no number: 0. "N/A" passes the check but
            // is no number either, and fails.
            const QString runText = row.value(QStringLiteral("QtyRunTimes")).toString().trimmed();
            quint8 runTimes = 0;
            // Text that fails the check leaves the count at 0 and the sequence is still sent; text
            // that passes must also convert to a number, or the zone fails.
            if (IsNumericOrNA(runText, false, 0, 0, false)) {
                bool ok = false;
                const int value = runText.toInt(&ok);
                if (!ok)
                    return false;
                // The request has one byte for the count, so 255 is the largest number that
                // arrives unchanged.
                runTimes = quint8(value & 0xFF);
            }
            // The step total comes from the sequence's own row and is not counted from the tmpStep
            // rows sent next.
            if (!ModifySeries(subNetID, deviceID, zone, sequence, ByteOf(row, "Mode"), ByteOf(row, "QtyTotalStep"),
                              runTimes))
                return false;
            StepRestoreProgress(caller, 1);
            if (!zanDownloadStep(backup, key, subNetID, deviceID, zone, sequence, area7))
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Chooses one of three ways by device type: nothing at all for types without sequences, one marked
// zone for types that keep them in a single zone, or every zone in turn. In the last case a zone
// is normally cleared, filled with empty sequences up to the backup's highest number and only then
// written. The first failure ends the step and leaves the zones done so far as they are.
bool DownloadSeriesOfZone(QSqlDatabase backup, const QString& key, quint8 deviceArea, quint16 deviceType,
                          quint8 subNetID, quint8 deviceID, int channelCount, int zoneCount, bool area7,
                          quint8 caller)
{
    Q_UNUSED(deviceArea);
    Q_UNUSED(channelCount);
    try {
        if (!DeviceTypeIsHasSeries(deviceType))
            return true;
        if (DeviceTypeIsOnlyOneZoneHasSeries(deviceType)) {
            const auto rows = BackupRows(backup,
                                         QStringLiteral("select ZoneIndex from tmpZone where DIndex=? and "
                                                        "IsHadSeriesForKorvex=1 limit 1"),
                                         {DIndexParam(key)});
            // Without a marked zone there is no place to write the sequences, so the user gets a
            // message and the step fails before anything is sent.
            if (rows.empty()) {
                ShowMessageBox(GetLanguageText(QStringLiteral("other"), QStringLiteral("00042")));
                return false;
            }
            const quint8 zone = ByteOf(rows.front(), "ZoneIndex");
            // The module is told which zone holds the sequences before any of them is written.
            // This way neither clears nor creates, and zoneCount plays no part in it.
            if (!ModifyWhichZoneHasSeries(subNetID, deviceID, zone)
                || !DownloadSeriesOfOneZone(backup, key, subNetID, deviceID, zone, area7, caller))
                return false;
            StepRestoreProgress(caller, 1);
            return true;
        }
        for (int zoneNo = 1; zoneNo <= zoneCount; ++zoneNo) {
            const auto zone = quint8(zoneNo);
            const bool withoutClearing = IsRelayWithoutClearing(deviceType);
            int last = 0;
            if (!withoutClearing) {
                if (!ClearSeriesOfZone(subNetID, deviceID, zone))
                    return false;
                PauseOnWaitClock(CreatePauseMs);
                last = GetLastSeriesOfZone(backup, key, zone);
                // Numbers are created without gaps and the unwanted ones freed again. If the
                // backup holds 1, 2 and 4, last is 4: 1 to 4 are created, and 3 is freed right
                // after its creation, so 4 keeps its own number.
                for (int sequence = 1; sequence <= last; ++sequence) {
                    if (!AddNewSeries(zone, quint8(sequence), subNetID, deviceID, true))
                        return false;
                    PauseOnWaitClock(CreatePauseMs);
                    if (!IsSeriesInBackup(backup, key, zone, quint8(sequence))
                        && !FreeRoomSeries(zone, quint8(sequence), subNetID, deviceID, true, 0))
                        return false;
                }
            }
            // A cleared zone for which the backup has no sequences is finished here, which also
            // spares the long pause. The types that skip clearing never set last, so they need the
            // second condition to be written at all.
            if (last > 0 || withoutClearing) {
                PauseOnWaitClock(CreatePauseMs);
                if (!DownloadSeriesOfOneZone(backup, key, subNetID, deviceID, zone, area7, caller))
                    return false;
            }
            // Larger modules move the bar at every second zone: 14 zones give 14 steps, 16 zones
            // give 8. The steps made for each sequence come on top.
            if (zoneCount < 15 || zoneNo % 2 == 0)
                StepRestoreProgress(caller, 1);
        }
        return true;
    } catch (...) {
        return false;
    }
}

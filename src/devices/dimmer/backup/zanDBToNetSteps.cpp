/*
 * Copies a device's stored configuration from the project database to the module on the bus, table
 * by table. Run fixes the order: the channel-to-zone table, the channel parameters, the scenes
 * zone by zone, then the sequences with their steps. Each step reads its rows, packs them into the
 * bytes or arguments of a request and returns false on the first failure, which ends the steps
 * above it as well. Exceptions inside the download steps become an error box and the same false.
 * The status of the sequences comes back through two members that the window fills while
 * ClearDeviceSeries runs.
 */
#include "devices/dimmer/backup/zanDBToNetSteps.h"

#include "devices/dimmer/backup/zanDimmerDownload.h"
#include "backup/zanDownloadRows.h"
#include "comm/requests/zanDeviceRequests.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int DelayModuleChannels = 48;    // the dimmers with delays have exactly 48 channel rows
// The status read and the decoding of its reply must carry the same context, since it decides
// which receiver the sequence places are handed to.
constexpr quint16 DBToNetSeriesStatusContext = 145;

std::vector<QSqlRecord> ProjectRows(const QString& sql, const QVariantList& values)
{
    return BackupRows(PublicConnection, sql, values);
}

} // namespace

// Type and channel count stay 0 when the key finds no row. With a count of 0, ChannelsFitTheModule
// refuses the first channel row it finds, so nothing is written to the module for such a device.
TDBToNetDevice ProjectDeviceForDownload(const QString& dIndex, quint8 subNetID, quint8 deviceID, quint8 deviceArea)
{
    TDBToNetDevice device;
    device.DIndex = dIndex;
    device.SubNetID = subNetID;
    device.DeviceID = deviceID;
    device.DeviceArea = deviceArea;
    // By the project's key: the list's text names the model with its remark, which finds no type.
    const auto rows = ProjectRows(QStringLiteral("select defDeviceType.DeviceType, defDeviceType.MaxValue from "
                                                 "defDeviceType inner join tblDevice on "
                                                 "tblDevice.DeviceType=defDeviceType.DeviceType where tblDevice.DIndex=?"),
                                  {DIndexParam(dIndex)});
    if (!rows.empty()) {
        device.DeviceType = quint16(IntOf(rows.front(), "DeviceType"));
        device.ChannelCount = IntOf(rows.front(), "MaxValue");
    }
    return device;
}

// The order matters. The module lays a scene's levels on the channels of its zone, so the zone
// table must be there first, and the steps of a sequence name scenes, so these go ahead of the
// sequences. A cancel is looked for before each of the first three steps, so that no further
// request goes out after it.
bool TDBToNetSteps::Run()
{
    if (device_.DeviceArea != DeviceArea::Dimmer && device_.DeviceArea != DeviceArea::Relay)
        return true;
    if (run_.IsDownloadCancelled() || !DownloadZone())
        return false;
    if (run_.IsDownloadCancelled() || !DownloadChns())
        return false;
    if (run_.IsDownloadCancelled() || !DownloadQue())
        return false;
    // No cancel test is needed here: DownloadQue asks after each zone, the last one included, and
    // returns false on a cancel.
    return device_.DeviceArea != DeviceArea::Dimmer || DownloadSeries();
}

bool TDBToNetSteps::HasSequences() const
{
    // Dimmer types without sequences would refuse the sequence requests and fail the whole download.
    return device_.DeviceArea == DeviceArea::Dimmer && DeviceTypeIsHasSeries(device_.DeviceType);
}

// One offending row is enough to refuse, and its number and the channel count go into the message.
// For a module of 6 channels, a row for channel 0 or 7 is refused. DownloadZone relies on this
// when it uses the channel number as an index.
bool TDBToNetSteps::ChannelsFitTheModule() const
{
    const auto rows = ProjectRows(QStringLiteral("select ChnsIndex from tblChns where DIndex=? and "
                                                 "(ChnsIndex<1 or ChnsIndex>?) limit 1"),
                                  {DIndexParam(device_.DIndex), device_.ChannelCount});
    if (rows.empty())
        return true;
    ShowMessageBox(GetLanguageText("frmDBToNet", "03129")
                       .replace(QStringLiteral("%1"), QString::number(IntOf(rows.front(), "ChnsIndex")))
                       .replace(QStringLiteral("%2"), QString::number(device_.ChannelCount)),
                   GetLanguageText("frmDBToNet", "03100"));
    return false;
}

// Writes the zone of each channel and the number of zones in one request, then empties the
// module's old sequences if its type has them. A device without channel rows fails here, before
// anything is sent.
bool TDBToNetSteps::DownloadZone()
{
    try {
        run_.StepDownloadProgress(GetLanguageText("frmDBToNet", "03120"));
        if (!ChannelsFitTheModule())
            return false;
        const int channels = device_.ChannelCount;
        const auto rows = ProjectRows(QStringLiteral("select ChnsIndex,ZoneIndex from tblChns where DIndex=? order by "
                                                     "ChnsIndex"),
                                      {DIndexParam(device_.DIndex)});
        if (rows.empty())
            return false;
        // Starts with zone 0 for every channel, so a channel without a row keeps 0. On a module of
        // 4 channels, with channel 1 in zone 1 and channel 3 in zone 2, the bytes are 1, 0, 2, 0.
        QByteArray zoneOfChannel(channels, '\0');
        for (const QSqlRecord& row : rows)
            zoneOfChannel[IntOf(row, "ChnsIndex") - 1] = char(ByteOf(row, "ZoneIndex"));
        const auto count = ProjectRows(QStringLiteral("select count(*) as CountZone from tblZone where DIndex=?"),
                                       {DIndexParam(device_.DIndex)});
        const int zoneCount = count.empty() ? 0 : IntOf(count.front(), "CountZone");
        if (!ModifyDeviceConfig(device_.SubNetID, device_.DeviceID, zoneOfChannel, quint8(zoneCount), channels, false))
            return false;
        run_.StepDownloadProgress();
        // The old sequences go now, well before DownloadSeries, which numbers its new places from
        // 1 and needs the zones to be empty by then.
        return !HasSequences() || ClearDeviceSeries(zoneCount);
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.DownloadZone)"));
        return false;
    }
}

// Empties zones 1 to zoneCount one after another. For each, the status request leaves its reply in
// RecBuf, and ShowSeriesStatus decodes it and comes back through SetSeriesPlaces and
// SetSeriesStatus, so no other request may come between the two calls.
bool TDBToNetSteps::ClearDeviceSeries(int zoneCount)
{
    try {
        for (int zoneNo = 1; zoneNo <= zoneCount; ++zoneNo) {
            const auto zone = quint8(zoneNo);
            // Both members still hold what the previous zone reported; they are reset so that this
            // zone is not judged by the other's places.
            DeviceSeriesStatus.clear();
            DeviceSeriesCount = 0;
            if (!ReadSeriesTotal(zone, device_.SubNetID, device_.DeviceID, DBToNetSeriesStatusContext))
                return false;
            // The decoder hands the places and their status bits to the open window, which passes them here.
            ShowSeriesStatus(RecBuf, DBToNetSeriesStatusContext);
            // Goes from the highest place down, because the module keeps its numbers without gaps:
            // removing the last one leaves the numbers still to be deleted as they are. With 3
            // places the order is 3, 2, 1.
            for (int sequence = DeviceSeriesCount; sequence >= 1; --sequence) {
                const auto place = std::size_t(sequence - 1);
                // Sequence numbers start at 1 and the status list at 0, so sequence 3 is looked up
                // at index 2. A place the list does not reach counts as not in use.
                const bool inUse = place < DeviceSeriesStatus.size() && DeviceSeriesStatus[place] == SeriesPlaceInUse;
                // A place in use is released before it is deleted; one that is not in use goes
                // straight to the deletion.
                if (inUse && !FreeRoomSeries(zone, quint8(sequence), device_.SubNetID, device_.DeviceID, false, 0)) {
                    ShowMessageBox(GetLanguageText("frmDBToNet", "03108"), GetLanguageText("frmDBToNet", "03100"));
                    return false;
                }
                if (!DeleteSeries(device_.SubNetID, device_.DeviceID, zone, quint8(sequence), false)) {
                    ShowMessageBox(GetLanguageText("frmDBToNet", "03109"), GetLanguageText("frmDBToNet", "03100"));
                    return false;
                }
                run_.StepDownloadProgress();
            }
        }
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.ClearDeviceSeries)"));
        return false;
    }
}

// Gathers the channel rows into one array per parameter, the i-th row in channel order filling the
// i-th place of each, and sends each array as a request of its own. Which requests go out depends
// on the device area and the number of rows.
bool TDBToNetSteps::DownloadChns()
{
    try {
        run_.StepDownloadProgress(GetLanguageText("frmDBToNet", "03121"));
        const auto rows = ProjectRows(QStringLiteral("select * from tblChns where DIndex=? order by ChnsIndex"),
                                      {DIndexParam(device_.DIndex)});
        if (rows.empty())
            return false;
        const int n = int(rows.size()) & 0xFF;
        QByteArray loadTypes(n, '\0');
        QByteArray lowLimits(n + 1, '\0');    // the kind byte 0 ahead of the channels
        QByteArray highLimits(n + 1, '\0');
        // Lower and upper limits go through the same request; this leading 1 marks the array as
        // the upper ones, where the other keeps 0.
        highLimits[0] = 1;
        QByteArray maxLevels(n, '\0');
        QByteArray turnOnDelays(n, '\0');
        QByteArray powerOnDelays(n, '\0');
        for (int i = 0; i < n; ++i) {
            const QSqlRecord& row = rows[std::size_t(i)];
            loadTypes[i] = char(ByteOf(row, "LoadType"));
            lowLimits[i + 1] = char(ByteOf(row, "QtyLowLimit"));
            highLimits[i + 1] = char(ByteOf(row, "QtyHighLimit"));
            maxLevels[i] = char(ByteOf(row, "QtyMaxLevel"));
            // The turn-on delay is sent in tenths of the stored unit, rounded to the nearest: 2.5
            // becomes 25 and 2.58 becomes 26. The power-on delay below goes out as stored, without
            // this factor.
            turnOnDelays[i] =
                char(int(std::lround(row.value(QStringLiteral("QtyTurnOnDelayTime")).toDouble() * 10)) & 0xFF);
            powerOnDelays[i] = char(ByteOf(row, "QtyPowerOnDelayTime"));
        }
        const quint8 subNet = device_.SubNetID;
        const quint8 id = device_.DeviceID;
        if (!ModifyChnsLoadType(subNet, id, n, loadTypes, false))
            return false;
        run_.StepDownloadProgress();
        // Relays skip the limits and the maximum level, and go from the load types to the delays.
        if (device_.DeviceArea != DeviceArea::Relay) {
            if (!ModifyChnsLimit(subNet, id, device_.DeviceType, n, lowLimits, false, 0)
                || !ModifyChnsLimit(subNet, id, device_.DeviceType, n, highLimits, false, 0))
                return false;
            run_.StepDownloadProgress();
            if (!ModifyChnsMaxLevel(subNet, id, n, maxLevels, false))
                return false;
            run_.StepDownloadProgress();
        }
        // Type 0 chooses the plain operations of the delay writes.
        if (device_.DeviceArea == DeviceArea::Relay || int(rows.size()) == DelayModuleChannels) {
            // Relays get here with any number of rows, dimmers only with exactly 48: a dimmer with
            // 12 channel rows ends after its maximum levels, and its stored delays are not sent.
            if (!ModifyChnsTurnOnDelayTime(subNet, id, n, turnOnDelays, 0)
                || !ModifyChnsPowerOnDelayTime(subNet, id, n, powerOnDelays, 0))
                return false;
            run_.StepDownloadProgress();
        }
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.DownloadChns)"));
        return false;
    }
}

// A device without zones counts as a failure, not as nothing to do. The cancel is asked for after
// each zone, so one that comes during the last zone still stops Run before the sequences.
bool TDBToNetSteps::DownloadQue()
{
    try {
        const auto zones = ProjectRows(QStringLiteral("select * from tblZone where DIndex=? order by ZoneIndex"),
                                       {DIndexParam(device_.DIndex)});
        if (zones.empty())
            return false;
        for (const QSqlRecord& zone : zones)
            if (!DownloadCurZoneAllQueInfo(ByteOf(zone, "ZoneIndex")) || run_.IsDownloadCancelled())
                return false;
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.DownloadQue)"));
        return false;
    }
}

// Sends each scene of the zone in two writes, first the run time with the levels, then the trimmed
// remark, and moves the bar once for both. A cancel between two scenes returns false like a failed
// write, and the scenes already sent stay on the module.
bool TDBToNetSteps::DownloadCurZoneAllQueInfo(quint8 zone)
{
    try {
        run_.StepDownloadProgress(GetLanguageText("frmDBToNet", "03122").replace(QLatin1Char('%'), QString::number(zone)));
        const auto scenes = ProjectRows(QStringLiteral("select distinct * from tblQue where DIndex=? and ZoneIndex=? "
                                                       "order by QueIndex"),
                                        {DIndexParam(device_.DIndex), zone});
        // Unlike a zone without sequences, a zone without any scene ends the download.
        if (scenes.empty())
            return false;
        const quint8 sentZone = ByteOf(scenes.front(), "ZoneIndex");
        for (const QSqlRecord& row : scenes) {
            const auto scene = quint16(IntOf(row, "QueIndex"));
            if (!DownloadCurQueBright(sentZone, scene, ByteOf(row, "QtyRunTimeMinute"), ByteOf(row, "QtyRunTimeSecond"))
                || !ModifyQueRemark(device_.SubNetID, device_.DeviceID, sentZone, scene,
                                    row.value(QStringLiteral("Remark")).toString().trimmed(), false))
                return false;
            run_.StepDownloadProgress();
            if (run_.IsDownloadCancelled())
                return false;
        }
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.DownloadCurZoneAllQueInfo)"));
        return false;
    }
}

bool TDBToNetSteps::DownloadCurQueBright(quint8 zone, quint16 scene, quint8 minutes, quint8 seconds)
{
    try {
        // One byte a row, the k-th row's level as the k-th byte (the module lays them on the zone's channels in
        // order, the request fills up to the channel count with 0); scene 0 is every channel off.
        const auto rows = ProjectRows(QStringLiteral("select * from tblQueBright where DIndex=? and ZoneIndex=? and "
                                                     "QueIndex=? order by ChnsIndex"),
                                      {DIndexParam(device_.DIndex), zone, scene});
        // For scene 0 the list stays empty, whatever levels are stored, while the number of rows
        // is still passed on below.
        std::vector<int> levels;
        if (scene != 0)
            for (const QSqlRecord& row : rows)
                levels.push_back(ByteOf(row, "QtyBright"));
        return ModifyQueOfZone(device_.SubNetID, device_.DeviceID, device_.ChannelCount, zone, scene, minutes, seconds,
                               QueLevelsInRowOrder(levels, int(rows.size())), false, 0);
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.DownloadCurQueBright)"));
        return false;
    }
}

// A dimmer type without sequences succeeds here without a request; DownloadZone left out the
// clearing for it by the same test.
bool TDBToNetSteps::DownloadSeries()
{
    if (!HasSequences())
        return true;
    try {
        const auto zones = ProjectRows(QStringLiteral("select * from tblZone where DIndex=? order by ZoneIndex"),
                                       {DIndexParam(device_.DIndex)});
        if (zones.empty())
            return false;
        for (const QSqlRecord& zone : zones)
            if (!DownloadCurZoneAllSeries(ByteOf(zone, "ZoneIndex")))
                return false;
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.DownloadSeries)"));
        return false;
    }
}

// Works in two passes: the first makes all the places the zone needs, the second fills them from
// the rows. A zone without sequences succeeds. The places are made from 1 up, which counts on
// ClearDeviceSeries having emptied the zone earlier in the run.
bool TDBToNetSteps::DownloadCurZoneAllSeries(quint8 zone)
{
    try {
        run_.StepDownloadProgress(GetLanguageText("frmDBToNet", "03123"));
        const auto rows = ProjectRows(QStringLiteral("select * from tblSeries where DIndex=? and ZoneIndex=? order by "
                                                     "SeriesIndex"),
                                      {DIndexParam(device_.DIndex), zone});
        if (rows.empty())
            return true;
        // The module numbers its sequences without gaps: places up to the highest number the project keeps are
        // made, and those the project lacks are released again, so that each row lands on its own number.
        std::map<int, bool> kept;
        // Only the keys matter: the map sorts them, so its last key is the highest sequence
        // number, and it has one since the rows are not empty.
        for (const QSqlRecord& row : rows)
            kept[IntOf(row, "SeriesIndex")] = true;
        const int last = kept.rbegin()->first;
        for (int sequence = 1; sequence <= last; ++sequence) {
            // With sequences 1 and 4 stored, places 1 to 4 are made and 2 and 3 are released
            // again. The release is tried only after the place was made, and a failure of either
            // ends the download.
            const bool made = AddNewSeries(zone, quint8(sequence), device_.SubNetID, device_.DeviceID, false)
                              && (kept.count(sequence)
                                  || FreeRoomSeries(zone, quint8(sequence), device_.SubNetID, device_.DeviceID, false, 0));
            if (!made) {
                ShowMessageBox(GetLanguageText("frmDBToNet", "03110"), GetLanguageText("frmDBToNet", "03100"));
                return false;
            }
        }
        // Every number up to the highest has its place by now, so a row can be written straight to
        // its own number: the remark, then mode, step count and run times, then the steps.
        for (const QSqlRecord& row : rows) {
            const quint8 sequence = ByteOf(row, "SeriesIndex");
            if (!ModifySeriesRemark(device_.SubNetID, device_.DeviceID, zone, sequence,
                                    row.value(QStringLiteral("Remark")).toString())
                || !ModifySeries(device_.SubNetID, device_.DeviceID, zone, sequence, ByteOf(row, "Mode"),
                                 ByteOf(row, "QtyTotalStep"), ByteOf(row, "RunTimes"))
                || !DownloadStep(zone, sequence))
                return false;
            run_.StepDownloadProgress();
        }
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.DownloadCurZoneAllSeries)"));
        return false;
    }
}

// A sequence without step rows succeeds, as the loop has nothing to send. Each step names its
// scene by QueIndex and carries its interval in three parts, minutes, seconds and tenths of a
// second, which are passed on as stored.
bool TDBToNetSteps::DownloadStep(quint8 zone, quint8 sequence)
{
    try {
        run_.StepDownloadProgress(GetLanguageText("frmDBToNet", "03124"));
        for (const QSqlRecord& row :
             ProjectRows(QStringLiteral("select * from tblStep where DIndex=? and ZoneIndex=? and SeriesIndex=? order "
                                        "by StepIndex"),
                         {DIndexParam(device_.DIndex), zone, sequence}))
            if (!ModifyStepOfSeries(device_.SubNetID, device_.DeviceID, zone, sequence, ByteOf(row, "StepIndex"),
                                    quint16(IntOf(row, "QueIndex")), IntOf(row, "QtyIntervalMinute"),
                                    IntOf(row, "QtyIntervalSecond"), IntOf(row, "QtyIntervalTenthSecond"), false))
                return false;
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmDBToNet.DownloadStep)"));
        return false;
    }
}

// The channel step of a restore: remarks, the per-channel tables, the hotel module's curtain and fire targets,
// the change properties and the wiring table.
#include "devices/dimmer/backup/zanDimmerDownload.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "comm/requests/zanCurtainRequests.h"

#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRestoreFailure.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanWiringTables.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/events/zanWaitCursor.h"

#include <cmath>

namespace {

// The tmpChns row of this channel carries the curtain values, so Collect takes them from that one
// row and only on hotel modules.
constexpr int CurtainChannel = 9;
constexpr quint8 Curtain1 = 1;
constexpr int FireTargets = 4;
constexpr quint16 WideWiringType = 21;
// Counted on the channel number and not on the rows read: with rows for channels 1 to 48 the bar
// moves at 20 and at 40.
constexpr int RemarkProgressEvery = 20;

// The per-channel values collected from the backup, channel n at n - 1.
struct TChannelTables {
    // Every table starts as zeros with one byte a channel, so a channel that has no row in the
    // backup is still sent, as 0.
    explicit TChannelTables(int channels)
        : LoadTypes(channels, '\0'), LowLimits(channels, '\0'), HighLimits(channels, '\0'), MaxLevels(channels, '\0'),
          TurnOnDelays(channels, '\0'), PowerOnDelays(channels, '\0'), Changes(channels, '\0')
    {
    }
    QByteArray LoadTypes, LowLimits, HighLimits, MaxLevels, TurnOnDelays, PowerOnDelays, Changes;
    quint16 CurtainStart = 0;
    quint16 CurtainClose = 0;
    quint16 CurtainRun = 0;   // the run time in seconds, as the module reports it
};

// The caller must have checked that the channel lies in 1..N, because the index is used here
// unchecked.
void Collect(TChannelTables& tables, const QSqlRecord& row, int channel, bool hotel)
{
    const int i = channel - 1;
    tables.LoadTypes[i] = char(ByteOf(row, "QtyLoadType"));
    tables.LowLimits[i] = char(ByteOf(row, "QtyLowLimit"));
    tables.HighLimits[i] = char(ByteOf(row, "QtyHighLimit"));
    tables.MaxLevels[i] = char(ByteOf(row, "QtyMaxLevel"));
    // The backup keeps this delay as a decimal number and the module takes tenths: 2.5 becomes 25.
    // It is rounded because a product that lands just under a whole number would otherwise lose a
    // tenth. One byte holds delays up to 25.5.
    tables.TurnOnDelays[i] = char(int(std::lround(row.value(QStringLiteral("QtyTurnOnDelayTime")).toDouble() * 10)) & 0xFF);
    tables.PowerOnDelays[i] = char(ByteOf(row, "QtyPowerOnDelayTime"));
    // Any non-zero attribute is sent as 1.
    tables.Changes[i] = char(IntOf(row, "QtyChnsChangeAttribute") != 0 ? 1 : 0);
    // A hotel module whose backup has no row for this channel keeps the three zeros the struct
    // starts with.
    if (hotel && channel == CurtainChannel) {
        tables.CurtainStart = quint16(IntOf(row, "CurtainStartDelay"));
        tables.CurtainClose = quint16(IntOf(row, "CurtainCloseDelay"));
        tables.CurtainRun = quint16(IntOf(row, "QtyChnsDistribute"));
    }
}

// The limits table: the kind byte (0 low, 1 high) ahead of the channels.
QByteArray LimitTable(quint8 kind, const QByteArray& limits)
{
    // With the kind byte in front, channel n stands at index n here, one further on than in the
    // plain tables.
    return QByteArray(1, char(kind)) + limits;
}

// Sends the collected tables one request after another and stops at the first that fails; what was
// sent before that stays in the module. The groups a module type lacks are skipped without
// counting as a failure.
bool WriteTables(const TChannelTables& t, quint8 subNetID, quint8 deviceID, quint8 deviceArea, quint8 caller,
                 int channelCount, quint16 deviceType)
{
    const bool area7 = deviceArea == 7;
    if (!ModifyChnsLoadType(subNetID, deviceID, channelCount, t.LoadTypes, area7))
        return false;
    // Relays have no limits or maximum levels, so nothing of the sort is sent to them. The low
    // limits go out before the high ones, each as a table of its own.
    if (deviceArea != DeviceArea::Relay) {
        if (!ModifyChnsLimit(subNetID, deviceID, deviceType, channelCount, LimitTable(0, t.LowLimits), area7, 0))
            return false;
        StepRestoreProgress(caller, 1);
        if (!ModifyChnsLimit(subNetID, deviceID, deviceType, channelCount, LimitTable(1, t.HighLimits), area7, 0))
            return false;
        if (!ModifyChnsMaxLevel(subNetID, deviceID, channelCount, t.MaxLevels, area7))
            return false;
        StepRestoreProgress(caller, 1);
    }
    // Both delays depend on the same capability, and the progress step is made only after both
    // writes succeeded.
    if (DeviceTypeIsHasTurnonDelayPoweronDelay(deviceType)) {
        if (!ModifyChnsTurnOnDelayTime(subNetID, deviceID, channelCount, t.TurnOnDelays, deviceType)
            || !ModifyChnsPowerOnDelayTime(subNetID, deviceID, channelCount, t.PowerOnDelays, deviceType))
            return false;
        StepRestoreProgress(caller, 1);
    }
    return true;
}

// The hotel module's curtain and its four fire targets; a failed fire target does not decide the result.
bool WriteHotelItems(QSqlDatabase backup, const QString& key, const TChannelTables& t, quint8 subNetID,
                     quint8 deviceID)
{
    // The checks run from left to right, so both delays have already been sent when a run time
    // above MaxCurtainSeconds ends the step. The run time goes out as minutes and seconds: 130
    // becomes 2 and 10.
    if (!ModifyCurtainStartDelay(subNetID, deviceID, Curtain1, t.CurtainStart)
        || !ModifyCurtainCloseDelay(subNetID, deviceID, Curtain1, t.CurtainClose)
        || t.CurtainRun > MaxCurtainSeconds
        || !ModifyCurtainRunTime(subNetID, deviceID, Curtain1, quint8(t.CurtainRun / 60), quint8(t.CurtainRun % 60)))
        return false;
    // Targets count from 0, matching KeyIndex 0 to 3 of the device's tmpKeyFun rows.
    for (int target = 0; target < FireTargets; ++target) {
        const auto rows = BackupRows(
            backup, QStringLiteral("select * from tmpKeyFun where DIndex=? and KeyIndex=? order by KeyIndex limit 1"),
            {DIndexParam(key), target});
        // A target the backup lacks is left as the module has it (not another target's record).
        if (rows.empty())
            continue;
        const QSqlRecord& row = rows.front();
        // Nine bytes, one for each column in the order listed. The order is the record's layout,
        // so a column must not be moved or left out.
        QByteArray record;
        for (const char* column : {"KeyFunIndex", "KeyFunType", "SubNetID", "DeviceID", "FirstParameter",
                                   "SecondParameter", "RunTimeMinute", "RunTimeSecond", "RemodeAddrIndex"})
            record.append(char(ByteOf(row, column)));
        // Lives for one pass of the loop, so it covers just this target's write. The write's
        // result is dropped and the next target is tried whatever happened.
        const TGoOnPastFailure goOn;
        ModifyHotelFireInterface(subNetID, deviceID, quint8(target), record);
    }
    return true;
}

// Sends the wiring table if the module type has one; a type without wiring counts as success.
// Unlike the fire targets, a failed write here decides the result.
bool WriteWiring(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 deviceArea,
                 quint16 deviceType)
{
    const bool wide = deviceType == WideWiringType;
    if (!wide && !DeviceTypeIsHasWiring(deviceType))
        return true;
    // Indexed by DimmerIndex with the channel as the value, so if two rows name the same
    // DimmerIndex the later one read replaces the earlier.
    TWiring wiring;
    for (const QSqlRecord& row :
         BackupRows(backup, QStringLiteral("select ChnsIndex,DimmerIndex from tmpChnsDistributeTable where DIndex=?"
                                           " order by DimmerIndex"),
                    {DIndexParam(key)}))
        wiring[IntOf(row, "DimmerIndex")] = IntOf(row, "ChnsIndex");
    // The wide type takes its whole wiring in one request; the other types take it in WiringBlocks
    // requests, and a failure part-way leaves the earlier blocks written.
    if (wide)
        return ModifyChnsDistributeTable(subNetID, deviceID, WiringTableWide(wiring), deviceArea, WiringOutputs);
    const TWaitCursor hourglass;
    for (int block = 0; block < WiringBlocks; ++block)
        if (!ModifyChnsDistributeTable(subNetID, deviceID, WiringBlock(block, wiring), deviceArea, 0))
            return false;
    return true;
}

} // namespace

// Runs through the backup's channel rows once, sending each remark at once while Collect gathers
// the other values. The gathered tables then go out whole, followed by the hotel items, the change
// properties and the wiring. False means a cancel, a failed write that counts, or an exception;
// nothing already sent is taken back.
bool zanDownloadChns(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 deviceArea,
                     quint8 caller, int channelCount, quint16 deviceType)
{
    try {
        const bool hotel = DeviceTypeIsHotel(deviceType);
        const auto rows =
            BackupRows(backup, QStringLiteral("select * from tmpChns where DIndex=? order by ChnsIndex"), {DIndexParam(key)});
        TChannelTables tables(channelCount);
        for (const QSqlRecord& row : rows) {
            // Cancelling is noticed between two remarks; once the loop is over, this routine no
            // longer asks.
            if (IsRestoreCancelled(caller))
                return false;
            const int channel = IntOf(row, "ChnsIndex");
            CurObjNo = quint16(channel);
            if (!ModifyChnsRemark(subNetID, deviceID, quint16(channel), row.value(QStringLiteral("Remark")).toString(),
                                  DeviceTypeIs512(deviceType)))
                return false;
            if (channel % RemarkProgressEvery == 0)
                StepRestoreProgress(caller, 1);
            // A row outside 1..channelCount still has its remark sent, but it must stay out of the
            // tables, since Collect would index past their ends.
            if (channel >= 1 && channel <= channelCount)
                Collect(tables, row, channel, hotel);
        }
        // Without channel rows the tables hold nothing but zeros, and sending them would overwrite
        // the module's own values. The wiring has its own backup table and is still tried.
        if (!rows.empty()) {
            if (!WriteTables(tables, subNetID, deviceID, deviceArea, caller, channelCount, deviceType))
                return false;
            if (hotel && !WriteHotelItems(backup, key, tables, subNetID, deviceID))
                return false;
            // The change properties the backup keeps for the show controllers. They do not decide the result: a
            // refused or unanswered write says so in its own message and at the restore's end.
            if (deviceArea == 7) {
                // The inner block ends this object's life before WriteWiring runs, so the wiring
                // write, which does decide the result, is not covered by it.
                const TGoOnPastFailure goOn;
                ModifyChnsChange(subNetID, deviceID, tables.Changes, channelCount);
            }
        }
        return WriteWiring(backup, key, subNetID, deviceID, deviceArea, deviceType);
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(zanDownloadChns)"));
        return false;
    }
}

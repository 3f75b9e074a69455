// The backup read of the modules: its zone and channel readers.

#include "devices/dimmer/backup/zanDimmerUpload.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanUpload.h"
#include "comm/requests/zanCurtainRequests.h"
#include "comm/requests/zanDeviceRequests.h"
#include "devices/dimmer/protocol/unitRecQueChnsInfo.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "devices/dimmer/protocol/unitRecQueDistribute.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/protocol/zanPowerOnResumeRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanFormRegistry.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// Gives a view of the shared reply buffer, not a copy. It shows whatever RecBuf holds at the
// moment of use, so the readers below pass each reply to its decoder or store before they send the
// next request.
std::span<const quint8> RecBufSpan()
{
    return {RecBuf.data(), RecBuf.size()};
}

// A failed statement, an empty result, a null and a text that is no number all come back as 0, so
// a caller cannot tell a missing row from a stored 0.
int FirstNumber(const QString& sql, const TSqlParams& params)
{
    TCachedQuery query;
    if (!RunStatement(query, sql, params) || !query.next())
        return 0;
    return query.value(0).toInt();
}

// The working tables of a module's rows that the read fills.
const QStringList ModuleReadTables{"tmpQueBright", "tmpQue", "tmpStep", "tmpSeries", "tmpChnsDistributeTable",
                                   "tmpKeyFun", "tmpChns", "tmpZone"};

// The power-on reads: an unanswered one leaves the choice to the user.
bool AnsweredOrGoOn(bool answered)
{
    // The question is put only when the read failed, because the right side is not evaluated after
    // a success.
    return answered || AskContinueBackup();
}

// Works from the tmpChns rows already stored for the device. Without rows it sends no request and
// still succeeds, so the zone read has to come first.
bool BackupChannelRemarks(const TBackupDevice& d)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select ChnsIndex from tmpChns where DIndex=? order by ChnsIndex"),
                      {DIndexParam(d.DIndex)}))
        return false;
    QList<quint16> channels;
    while (query.next())
        channels << quint16(query.value(0).toUInt());
    // The channel numbers are held in the list by now, so the select is closed before the requests
    // start and does not stay open through the whole loop.
    query.finish();
    int read = 0;
    for (quint16 channel : channels) {
        if (!ReadChnsRemark(channel, d.SubNetID, d.DeviceID, 0, d.Is512))
            return false;
        ShowChnsRemark(RecBufSpan());
        // One progress step per ten remarks read: 48 channels advance the bar four times, and the
        // last eight add nothing.
        if (++read % 10 == 0)
            StepBackupProgress(d.StepsProgress, 1);
    }
    return true;
}

bool BackupLimitsAndLevels(const TBackupDevice& d)
{
    // Two requests, first with the flag false, then true. Each reply is decoded inside the loop
    // because the next one lands in the same buffer.
    for (const bool lower : {false, true}) {
        if (!ReadChnsLimit(lower, d.SubNetID, d.DeviceID, BackupReadContext, d.IsVariant, d.ChannelMax()))
            return false;
        ShowChnsLimit(RecBufSpan(), BackupReadContext);
        StepBackupProgress(d.StepsProgress, 1);
    }
    if (!ReadChnsMaxLevel(d.SubNetID, d.DeviceID, BackupReadContext, d.IsVariant, d.ChannelMax()))
        return false;
    ShowChnsMaxLevel(RecBufSpan(), BackupReadContext);
    StepBackupProgress(d.StepsProgress, 1);
    return true;
}

bool BackupDelays(const TBackupDevice& d)
{
    if (!ReadChnsTurnOnDelayTime(d.SubNetID, d.DeviceID, BackupReadContext, d.DeviceType))
        return false;
    ShowChnsTurnOnDelayTime(RecBufSpan(), BackupReadContext);
    StepBackupProgress(d.StepsProgress, 1);
    if (!ReadChnsPowerOnDelayTime(d.SubNetID, d.DeviceID, BackupReadContext, d.DeviceType))
        return false;
    ShowChnsPowerOnDelayTime(RecBufSpan(), BackupReadContext);
    StepBackupProgress(d.StepsProgress, 1);
    return true;
}

// The hotel module's curtain channel (both delays and the run time) and its four fire items, each kept as a
// key-function row 0..3.
bool BackupHotelItems(const TBackupDevice& d)
{
    constexpr quint8 Curtain = 1;
    if (!ReadCurtainStartDelay(d.SubNetID, d.DeviceID, Curtain, 0))
        return false;
    StepBackupProgress(d.StepsProgress, 1);
    if (!ReadCurtainCloseDelay(d.SubNetID, d.DeviceID, Curtain, 0))
        return false;
    StepBackupProgress(d.StepsProgress, 1);
    // The run-time form of the status read (0xE804): the run time is what the restore writes back.
    constexpr quint16 RunTimeForm = 1;
    if (!ReadCurtainStatus(d.SubNetID, d.DeviceID, Curtain, RunTimeForm))
        return false;
    StepBackupProgress(d.StepsProgress, 1);
    // The three values are shared variables, not results returned by the reads above, so they are
    // stored together only after all three reads have succeeded. A failure in any of them leaves
    // the curtain columns unwritten.
    if (!SaveCurtainDelayToDB(d.DIndex, CurtainStartDelay, CurtainCloseDelay, CurtainRunTime))
        return false;
    StepBackupProgress(d.StepsProgress, 1);
    for (quint8 item = 0; item < 4; ++item) {
        CurContextCode = BackupReadContext;
        if (!ReadHotelFireInterface(d.SubNetID, d.DeviceID, item, BackupReadContext))
            return false;
        // The order must match the column list of the insert: reply byte 0 becomes KeyFunIndex,
        // the loop's item becomes KeyIndex, then comes the device's DIndex. Bytes 1 to 8 follow as
        // KeyFunType through RemodeAddrIndex, which makes the eleven values of the statement.
        TSqlParams values{RecBuf[0], item, DIndexParam(d.DIndex)};
        for (std::size_t i = 1; i <= 8; ++i)
            values << RecBuf[i];
        // A row the table refuses is left out, as the module's other items still count.
        ExecSQL(QStringLiteral("insert into tmpKeyFun(KeyFunIndex,KeyIndex,DIndex,KeyFunType,SubNetID,DeviceID,"
                               "FirstParameter,SecondParameter,RunTimeMinute,RunTimeSecond,RemodeAddrIndex) "
                               "values(?,?,?,?,?,?,?,?,?,?,?)"),
                values);
    }
    StepBackupProgress(d.StepsProgress, 1);
    return true;
}

// Three cases: a 512-channel model is read with one request for page 0, whatever the wiring check
// says of its type; another type without wiring succeeds with nothing stored; the rest are read
// page by page.
bool BackupWiring(const TBackupDevice& d)
{
    constexpr quint16 WiringContext = 67;
    // Reads one page and stores it at once, before the next page's reply can replace it in RecBuf.
    // False means that either the request or the store failed.
    const auto readPage = [&](quint8 page) {
        if (!ReadChnsDistributeTable(d.SubNetID, d.DeviceID, WiringContext, d.DeviceArea, page, d.Is512))
            return false;
        return SaveChnsDistributeTable(d.SubNetID, d.DeviceID, RecBufSpan(), d.DeviceArea, d.Capacity);
    };
    if (d.Is512)
        return readPage(0);
    if (!DeviceTypeIsHasWiring(d.DeviceType))
        return true;
    // A page outside the range is skipped and does not count as a failure; only a page that was
    // asked for and not read or stored ends the backup.
    for (quint8 page = 0; page <= 7; ++page)
        if (IsPageInRange(page, 1, 512, true) && !readPage(page))
            return false;
    return true;
}

// The remarks come first, then the properties that apply to this device, and the wiring last. The
// first failure ends the read, and rows stored up to then stay in the working tables.
bool ReadChannels(const TBackupDevice& d)
{
    if (!BackupChannelRemarks(d))
        return false;
    if (!ReadChnsLoadType(d.SubNetID, d.DeviceID, BackupReadContext, d.IsVariant, d.ChannelMax()))
        return false;
    ShowChnsLoadType(RecBufSpan(), BackupReadContext);
    StepBackupProgress(d.StepsProgress, 1);
    if (d.DeviceArea != 6 && !BackupLimitsAndLevels(d))
        return false;
    if (d.IsDelay && !BackupDelays(d))
        return false;
    if (DeviceTypeIsHotel(d.DeviceType) && !BackupHotelItems(d))
        return false;
    if (d.IsVariant) {
        if (!ReadChnsChange(d.SubNetID, d.DeviceID, BackupReadContext, d.ChannelMax()))
            return false;
        // The editor's decoder keeps change attributes only for its own page: the store itself keeps them here.
        SaveChnsInfo(TChnsInfoKind::ChangeAttribute, RecBufSpan());
        StepBackupProgress(d.StepsProgress, 1);
    }
    return BackupWiring(d);
}

// The configuration must be decoded before the zones are counted: the caller has just emptied
// tmpZone, and the remark loop takes its length from the rows there.
bool ReadZones(const TBackupDevice& d)
{
    // The decoder of the configuration is handed no address, so the shared current address is set
    // to this device before the request.
    CurSubNetID = d.SubNetID;
    CurDeviceID = d.DeviceID;
    if (!ReadDeviceConfig(d.SubNetID, d.DeviceID, 0, d.IsVariant, d.Capacity))
        return false;
    if (!ShowQueCtrlConfig(RecBufSpan(), 0))
        return false;
    StepBackupProgress(d.StepsProgress, 1);
    const int zones = BackupZoneCount(d.DIndex);
    for (int zone = 1; zone <= zones; ++zone)
        if (!ReadZoneRemark(quint8(zone), d.SubNetID, d.DeviceID, 0, true))
            return false;
    StepBackupProgress(d.StepsProgress, 2);
    // Types that keep sequences in a single zone are asked which one it is; for other types the
    // request is not sent.
    if (DeviceTypeIsOnlyOneZoneHasSeries(d.DeviceType) && !ReadWhichZoneHasSeries(d.SubNetID, d.DeviceID, 0))
        return false;
    // Unlike the reads above, a failure here ends the backup only if the user declines to go on.
    // The next read has its own question, so the user can be asked twice.
    if (!AnsweredOrGoOn(ReadPowerOnResumeQueFlag(d.SubNetID, d.DeviceID, 0, true)))
        return false;
    StepBackupProgress(d.StepsProgress, 1);
    if (!AnsweredOrGoOn(ReadPowerOnResumeQue(d.SubNetID, d.DeviceID, 0, true)))
        return false;
    StepBackupProgress(d.StepsProgress, 1);
    return true;
}

} // namespace

// Gives 0 for a sequence without a row as well as for a stored status of 0.
int GetTmpSeriesStatus(const QString& dIndex, int zone, int sequence)
{
    return FirstNumber(QStringLiteral("select SeriesStatus from tmpSeries where DIndex=? and ZoneIndex=? and SeriesIndex=?"),
                       {DIndexParam(dIndex), zone, sequence});
}

int GetTmpSeriesTotalStep(const QString& dIndex, int zone, int sequence)
{
    return FirstNumber(QStringLiteral("select QtyTotalStep from tmpSeries where DIndex=? and ZoneIndex=? and SeriesIndex=?"),
                       {DIndexParam(dIndex), zone, sequence});
}

// Counts rows and does not look for the highest number, while the remark loop runs from 1 to this
// count. The zones therefore have to be numbered without gaps: rows 1, 2 and 4 would give 3, and
// zone 4 would not be asked for.
int BackupZoneCount(const QString& dIndex)
{
    return FirstNumber(QStringLiteral("select count(*) from tmpZone where DIndex=?"), {DIndexParam(dIndex)});
}

// Empties all the module's working tables, those of channels, scenes and sequences included, so it
// has to run before the other readers. If the clearing fails, no request is sent.
bool BackupZones(const TBackupDevice& device)
{
    try {
        return ClearBackupWorkingRows(device, ModuleReadTables) && ReadZones(device);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(BackupZones)"));
        return false;
    }
}

// Clears nothing itself and relies on BackupZones having done so. The zone count is not used, as
// the channels come from the tmpChns rows.
bool BackupChannels(const TBackupDevice& device, int /*zoneCount*/)
{
    // An exception is shown to the user and turned into false, which makes ReadModule stop before
    // the scenes.
    try {
        return ReadChannels(device);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(BackupChannels)"));
        return false;
    }
}

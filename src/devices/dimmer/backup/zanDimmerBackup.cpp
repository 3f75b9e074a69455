#include "devices/dimmer/backup/zanDimmerBackup.h"

#include "backup/zanBackupCopy.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDownload.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRestoreFields.h"
#include "comm/requests/zanCurtainRequests.h"
#include "devices/dimmer/backup/unitDBToNet.h"
#include "devices/dimmer/backup/unitInputQue.h"
#include "devices/dimmer/backup/unitSelectBackupCondition.h"
#include "devices/dimmer/backup/zanDimmerBackupState.h"
#include "devices/dimmer/backup/zanDimmerDownload.h"
#include "devices/dimmer/backup/zanDimmerUpload.h"
#include "devices/dimmer/backup/zanModuleRowPlaces.h"
#include "devices/dimmer/backup/zanSceneLevelRows.h"
#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProfileIni.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QPointer>
#include <optional>

namespace {

// Zones, channels, scenes, then the sequences of the types that keep them, each step's text in section other.
bool ReadModule(const TBackupDevice& device, bool selective, const TShowBackupStep& show)
{
    show("00001");
    if (device.Cancelled() || !BackupZones(device))
        return false;
    const int zones = BackupZoneCount(device.DIndex);
    show("00002");
    if (device.Cancelled() || !BackupChannels(device, zones))
        return false;
    show("00003");
    if (device.Cancelled() || !BackupScenes(device, zones, selective))
        return false;
    if (BackupReadsSequences(device)) {
        show("00004");
        if (device.Cancelled() || !BackupSequences(device, zones))
            return false;
    }
    return true;
}

// The writes of a module: zones, channels, scenes, then the sequences of the types that keep them.
bool WriteModule(const TBackupDevice& t, QSqlDatabase backup, const QString& key, const TShowBackupStep& show)
{
    RestoreZoneCount = 0;
    const bool area7 = t.DeviceArea == 7;
    const int channels = t.Capacity;
    show("00038");
    if (!zanDownloadZone(backup, key, t.SubNetID, t.DeviceID, channels, RestoreWindowCaller, area7) || t.Cancelled())
        return false;
    show("00039");
    if (!zanDownloadChns(backup, key, t.SubNetID, t.DeviceID, t.DeviceArea, RestoreWindowCaller, channels,
                         t.DeviceType) || t.Cancelled())
        return false;
    show("00040");
    if (!zanDownloadQue(backup, key, t.SubNetID, t.DeviceID, channels, area7, RestoreWindowCaller))
        return false;
    if (!DeviceTypeIsHasSeries(t.DeviceType))
        return true;
    if (t.Cancelled())
        return false;
    show("00041");
    return DownloadSeriesOfZone(backup, key, t.DeviceArea, t.DeviceType, t.SubNetID, t.DeviceID, channels,
                                RestoreZoneCount, area7, RestoreWindowCaller);
}

// A time of minutes, seconds and tenths goes out as one 16-bit count of tenths: the first row of the table whose
// time would not fit, refused naming its time columns.
QString TenthsAboveAWord(QSqlDatabase backup, const QString& key, const char* table, const char* keyColumns,
                         const char* minutes, const char* seconds, const char* tenths)
{
    const auto rows = BackupRows(backup,
                                 QStringLiteral("select %1 from %2 where DIndex=? and %3*600+%4*10+%5>%6 limit 1")
                                     .arg(QLatin1String(keyColumns), QLatin1String(table), QLatin1String(minutes),
                                          QLatin1String(seconds), QLatin1String(tenths))
                                     .arg(BackupWordMax),
                                 {DIndexParam(key)});
    if (rows.empty())
        return {};
    QStringList row;
    for (int i = 0; i < rows.front().count(); ++i)
        row << rows.front().fieldName(i) + QLatin1Char('=') + rows.front().value(i).toString();
    const int wholeSeconds = BackupWordMax / 10;
    return BackupValueOutside(QLatin1String(table),
                              QStringList{QLatin1String(minutes), QLatin1String(seconds), QLatin1String(tenths)}
                                  .join(QStringLiteral(", ")),
                              row.join(QStringLiteral(", ")),
                              GetLanguageText(QStringLiteral("other"), QStringLiteral("00412"))
                                  .replace(QLatin1Char('%'), QString::number(wholeSeconds / 60))
                                  .replace(QLatin1Char('&'), QString::number((BackupWordMax - wholeSeconds / 60 * 600) / 10.0)));
}

// The word the sequence editor keeps for endless runs, in each language: a backup holds the one of the language
// it was made in.
QStringList EndlessRunsWords()
{
    QStringList words;
    for (const quint8 language : {0, 1})
        words << LoadLanguageTexts(language)->ReadString(QStringLiteral("public"), QStringLiteral("99829")).trimmed();
    return words;
}

// A sequence's run count goes out as one byte: a text the count check takes for a number ("N/A" among them) must
// be one from 0 to 255, and any other text the word for endless runs, sent as 0 (a damaged count would go out as
// endless).
QString RunTimesOutOfRange(QSqlDatabase backup, const QString& key)
{
    std::optional<QStringList> endless;   // read from the language files only for a text that is no number
    for (const QSqlRecord& row : BackupRows(backup,
                                            QStringLiteral("select ZoneIndex, SeriesIndex, QtyRunTimes from tmpSeries "
                                                           "where DIndex=? order by rowid"),
                                            {DIndexParam(key)})) {
        const QString text = row.value(2).toString().trimmed();
        bool whole = false;
        const int count = text.toInt(&whole);
        const bool number = IsNumericOrNA(text, false, 0, 0, false);
        if (!number && !endless)
            endless = EndlessRunsWords();
        if (number ? !(whole && count >= 0 && count <= BackupByteMax) : !endless->contains(text))
            return BackupValueOutside(QStringLiteral("tmpSeries"), QStringLiteral("QtyRunTimes"),
                                      QStringLiteral("ZoneIndex=%1, SeriesIndex=%2")
                                          .arg(row.value(0).toString(), row.value(1).toString()),
                                      GetLanguageText(QStringLiteral("other"), QStringLiteral("00417"))
                                          .replace(QLatin1Char('%'), QString::number(BackupByteMax))
                                          .replace(QLatin1Char('&'), GetLanguageText(QStringLiteral("public"),
                                                                                     QStringLiteral("99829"))));
    }
    return {};
}

// The zones a module's backup numbers are its zones 1 to the count of its zone rows: the zone table and the
// scenes, levels, sequences and steps of each zone go out by those numbers, so a zone, a channel's zone (0 for
// none), or the zone of any of them beyond them would be dropped or reach a zone the module does not have.
QString ZonesBeyondTheModules(QSqlDatabase backup, const QString& key, int zones)
{
    const double last = zones;
    for (const TBackupTableRanges& table :
         {TBackupTableRanges{"tmpZone", {{"ZoneIndex", 1, last}}}, TBackupTableRanges{"tmpChns", {{"ZoneIndex", 0, last}}},
          TBackupTableRanges{"tmpQue", {{"ZoneIndex", 1, last}}},
          TBackupTableRanges{"tmpQueBright", {{"ZoneIndex", 1, last}}},
          TBackupTableRanges{"tmpSeries", {{"ZoneIndex", 1, last}}},
          TBackupTableRanges{"tmpStep", {{"ZoneIndex", 1, last}}}})
        if (QString refusal = BackupFieldRefusal(backup, key, table); !refusal.isEmpty())
            return refusal;
    return {};
}

// What the module's requests could not take although each column fits its field: more zones than a byte
// counts, a zone beyond the module's, a step interval (and, on the show controllers, a scene's run time) beyond
// 16 bits of tenths, a run count beyond a byte.
QString ModuleTablesOutOfRange(QSqlDatabase backup, const QString& key, quint16 deviceType)
{
    const auto zones =
        BackupRows(backup, QStringLiteral("select count(*) from tmpZone where DIndex=?"), {DIndexParam(key)});
    const int count = zones.empty() ? 0 : zones.front().value(0).toInt();
    if (count > BackupByteMax)
        return BackupValueOutside(QStringLiteral("tmpZone"), QStringLiteral("ZoneIndex"),
                                  QStringLiteral("count(*)=%1").arg(count),
                                  BackupFieldForm({"ZoneIndex", 1, BackupByteMax}));
    if (QString refusal = ZonesBeyondTheModules(backup, key, count); !refusal.isEmpty())
        return refusal;
    if (GetDeviceAreaFrmDeviceType(deviceType) == 7)
        if (QString refusal = TenthsAboveAWord(backup, key, "tmpQue", "ZoneIndex, QueIndex", "QtyRunTimeMinute",
                                               "QtyRunTimeSecond", "QtyRunTimeTenthSecond");
            !refusal.isEmpty())
            return refusal;
    if (QString refusal = TenthsAboveAWord(backup, key, "tmpStep", "ZoneIndex, SeriesIndex, StepIndex",
                                           "QtyIntervalMinute", "QtyIntervalSecond", "QtyIntervalTenthSecond");
        !refusal.isEmpty())
        return refusal;
    return RunTimesOutOfRange(backup, key);
}

void OpenSceneChoice(const TBackupDevice& device, const QString& model)
{
    auto* dialog = qobject_cast<TfrmSelectBackupCondition*>(OpenOrCreateForm(QStringLiteral("frmSelectBackupCondition")));
    if (!dialog)
        return;
    QPointer<TfrmSelectBackupCondition> guard(dialog);
    {
        TWaitCursor wait;
        dialog->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.DeviceType, device.DeviceArea,
                                       device.Capacity, model);
    }
    if (guard)
        guard->exec();
}

// The DMX scene editor shows its current scene again: a restore may have changed what it shows.
void RefreshDMXScene()
{
    if (auto* scenes = FindFormAs<IDMXSceneRowLink>(QString::fromLatin1(EditDMXChnsLevelFormName)))
        scenes->ShowQueOfRow();
}

} // namespace

bool LacksChosenScene(const TBackupDevice& device)
{
    const bool module = device.DeviceArea == 1 || device.DeviceArea == 6 || device.DeviceArea == 7;
    if (!module || device.DeviceType == 13)
        return false;
    return !HasRows(QStringLiteral("select tmpNeedBKQue.BKDIndex from tmpNeedBKQue inner join tmpNeedBKDevice "
                                   "on tmpNeedBKDevice.BKDIndex=tmpNeedBKQue.BKDIndex where tmpNeedBKDevice.SubNetID=? "
                                   "and tmpNeedBKDevice.DeviceID=? and tmpNeedBKDevice.DeviceType=? and "
                                   "tmpNeedBKQue.IsNeedBackup=1 limit 1"),
                    {device.SubNetID, device.DeviceID, device.DeviceType});
}

bool BackupReadsSequences(const TBackupDevice& device)
{
    switch (device.DeviceArea) {
    case 7:
        return true;
    case 6:
        return device.DeviceType != 153 && DeviceTypeIsHasSeries(device.DeviceType);
    case 1:
        return device.DeviceType == 65500 || device.DeviceType == 65518 || DeviceTypeIsHasSeries(device.DeviceType);
    default:
        return false;
    }
}

TRestoreChecks ModuleRestoreChecks(int channelCount, quint16 deviceType)
{
    constexpr int ByteMax = BackupByteMax;
    constexpr int WordMax = BackupWordMax;
    const quint8 area = GetDeviceAreaFrmDeviceType(deviceType);
    const TBackupNull limits = NullRefusedWhen(area != DeviceArea::Relay);
    const TBackupNull delays = NullRefusedWhen(DeviceTypeIsHasTurnonDelayPoweronDelay(deviceType));
    constexpr TBackupNull changes = TBackupNull::Refused;
    // Only the hotel module's curtain channel holds them (below); the power-on values stay empty when the backup
    // went on without their reads, and are then not written.
    constexpr TBackupNull sometimes = TBackupNull::Allowed;
    // A zone's scenes are numbered up to the type's highest; the old layout sends a scene as one byte. The
    // power-on scene of a zone that restores a fixed scene (kind 1) is one of them, sent as one byte, or two on the
    // 240- and 512-channel models.
    const double highestScene = GetMaxQueNum(area, deviceType, quint16(channelCount));
    const bool twoBytePowerOnScene = channelCount == 240 || channelCount == 512;
    // A sequence keeps as many steps as its read stores.
    const double mostSteps = SequenceStepLimit(area, deviceType, channelCount);
    // A level is a percent but on the 512-channel models, whose levels fill a byte; so are the limits, which the
    // relays do not send.
    const double levelMax = DeviceTypeIs512(deviceType) ? FullLevel : MaxPercent;
    const double limitMax = area == DeviceArea::Relay ? ByteMax : levelMax;
    TBackupTableRanges channels{
        "tmpChns",
        {BackupTextColumn("Remark"),
         {"QtyLoadType", 0, ByteMax}, {"QtyLowLimit", 0, limitMax, limits}, {"QtyHighLimit", 0, limitMax, limits},
         {"QtyMaxLevel", 0, limitMax, limits},
         // seconds with one decimal, sent as tenths in one byte
         BackupDecimalColumn("QtyTurnOnDelayTime", 0, ByteMax / 10.0, delays), {"QtyPowerOnDelayTime", 0, ByteMax, delays},
         {"QtyChnsChangeAttribute", 0, ByteMax, sometimes}, {"QtyChnsDistribute", 0, WordMax, sometimes},
         {"CurtainStartDelay", 0, WordMax, sometimes}, {"CurtainCloseDelay", 0, WordMax, sometimes}}};
    // The show controllers' change property is a flag a channel, 0 or 1.
    if (area == 7)
        channels.Ranges.push_back({"QtyChnsChangeAttribute", 0, 1, changes});
    if (DeviceTypeIsHotel(deviceType)) {
        // The curtain channel's delays and run time (seconds, in QtyChnsDistribute) go to the curtain requests,
        // which take at most an hour.
        const QString curtain = QStringLiteral("ChnsIndex=%1").arg(HotelCurtainChannel);
        for (const char* column : {"CurtainStartDelay", "CurtainCloseDelay", "QtyChnsDistribute"})
            channels.Ranges.push_back({column, 0, MaxCurtainSeconds, TBackupNull::Refused, curtain});
    }
    TRestoreChecks checks;
    checks.TextColumns = {{"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}}},
                          {"tmpZone", {{"DIndex", 0, 0}}},
                          {"tmpChns", {{"DIndex", 0, 0}}},
                          {"tmpChnsDistributeTable", {{"DIndex", 0, 0}}},
                          {"tmpKeyFun", {{"DIndex", 0, 0}}},
                          {"tmpQue", {{"DIndex", 0, 0}}},
                          {"tmpQueBright", {{"DIndex", 0, 0}}},
                          {"tmpSeries", {{"DIndex", 0, 0}, {"QtyRunTimes", 0, 0}}},
                          {"tmpStep", {{"DIndex", 0, 0}}}};
    // The zone, scene and channel of a level say where it goes (ModuleRowPlaces), and a scene's rows are one a
    // channel of its zone (SceneLevelRowsRefusal).
    TBackupTableRanges levels{"tmpQueBright", {{"QtyBright", 0, levelMax}}};
    // The hotel module's relays are off or on, its curtain stopped, opening or closing.
    if (DeviceTypeIsHotel(deviceType)) {
        levels.Ranges.push_back(BackupEitherColumn(
            "QtyBright", 0, MaxPercent,
            QStringLiteral("ChnsIndex between %1 and %2").arg(FirstHotelRelayChannel).arg(LastHotelRelayChannel)));
        levels.Ranges.push_back({"QtyBright", 0, MaxCurtainStatus, TBackupNull::Refused,
                                 QStringLiteral("ChnsIndex=%1").arg(HotelCurtainChannel)});
    }
    checks.Ranges = {
        {"tmpZone",
         {BackupTextColumn("Remark"), {"PowerOnResumeTypeFlag", 0, ByteMax, sometimes},
          {"PowerOnResumeQue", 0, double(twoBytePowerOnScene ? WordMax : ByteMax), sometimes},
          {"PowerOnResumeQue", 0, highestScene, sometimes, QStringLiteral("PowerOnResumeTypeFlag=1")},
          {"IsHadSeriesForKorvex", 0, 1, sometimes}}},
        channels,
        {"tmpChnsDistributeTable", {{"ChnsIndex", 0, double(channelCount)}}},
        // The hotel module's fire targets.
        {"tmpKeyFun",
         {{"KeyFunIndex", 0, ByteMax}, {"KeyFunType", 0, ByteMax}, {"SubNetID", 0, ByteMax},
          {"DeviceID", 0, ByteMax}, {"FirstParameter", 0, ByteMax}, {"SecondParameter", 0, ByteMax},
          {"RunTimeMinute", 0, ByteMax}, {"RunTimeSecond", 0, ByteMax}, {"RemodeAddrIndex", 0, ByteMax}}},
        {"tmpQue",
         {BackupTextColumn("Remark"),
          {"QtyRunTimeMinute", 0, ByteMax}, {"QtyRunTimeSecond", 0, ByteMax}, {"QtyRunTimeTenthSecond", 0, ByteMax}}},
        levels,
        {"tmpSeries", {BackupTextColumn("Remark"), {"Mode", 0, ByteMax}, {"QtyTotalStep", 0, mostSteps}}},
        {"tmpStep",
         {{"QueIndex", 0, highestScene},
          {"QtyIntervalMinute", 0, ByteMax}, {"QtyIntervalSecond", 0, ByteMax},
          {"QtyIntervalTenthSecond", 0, ByteMax}}}};
    // Each zone, channel, scene, level, sequence and step names one place the module has, and the lists the writes
    // send are whole.
    checks.Places = ModuleRowPlaces(area, deviceType, channelCount);
    checks.OutOfRange = ModuleTablesOutOfRange;
    checks.OwnRefusal = [](QSqlDatabase backup, const QString& key, quint16) {
        if (QString missing = ModuleRowsMissing(backup, key); !missing.isEmpty())
            return missing;
        return SceneLevelRowsRefusal(backup, key);
    };
    return checks;
}

void RegisterDimmerBackup()
{
    RegisterBackupHandler({1, 6, 7},
                          {.LacksChoice = LacksChosenScene,
                           .ReadDevice = ReadModule,
                           .CopySteps = {{"00005", {CopyDeviceToBackup}},
                                         {"00006", {CopyZoneToBackup}},
                                         {"00007", {CopyChnsToBackup}},
                                         {"00008", {CopyQueToBackup, CopyQueBrightToBackup}},
                                         {"00009", {CopySeriesToBackup, CopyStepToBackup}}},
                           .RestoreChecks = ModuleRestoreChecks,
                           .WriteDevice = WriteModule,
                           .RefreshAfterRestore = RefreshDMXScene});
    RegisterBackupChoiceDialog(OpenSceneChoice);
    RegisterFormFactory(QStringLiteral("frmSelectBackupCondition"),
                        [](QWidget* owner) -> QWidget* { return new TfrmSelectBackupCondition(owner); });
    RegisterFormFactory(QStringLiteral("frmDBToNet"), [](QWidget* owner) -> QWidget* { return new TfrmDBToNet(owner); });
    RegisterFormFactory(QStringLiteral("frmInputQue"), [](QWidget* owner) -> QWidget* { return new TfrmInputQue(owner); });
}

/*
 * Connects the panels to the general backup and restore. RegisterPanelBackup hands over one
 * handler with a read, the copy steps, the restore checks and the write. PanelRestoreChecks
 * describes which backup values a type's restore can send, and its conditions must follow those in
 * zanDownloadPanel: a column the restore sends must not be null, one it leaves out may be. The
 * write itself is passed on to zanDownloadPanel.
 */
#include "devices/panel/backup/zanPanelBackup.h"

#include "backup/zanBackupCopy.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDownload.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "devices/panel/backup/zanPanelDownload.h"
#include "devices/panel/backup/zanPanelRowPlaces.h"
#include "devices/panel/backup/zanPanelUpload.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/text/zanLanguage.h"

#include <QRegularExpression>

namespace {

constexpr quint16 VoicePanelType = 274;
constexpr quint16 NoLEDPanelType = 286;
constexpr quint8 WirelessReceiverArea = 22;
// The first part may fill a byte and the second reaches 15; with a byte maximum of 255 that makes
// 4095.
constexpr int PanelChangeValueMax = BackupByteMax * 16 + 15;   // sent as value div 16 and value mod 16

// The step is shown before the cancel test, and a cancelled backup returns false without asking
// the panel. The selective flag has no effect on panels.
bool ReadPanelForBackup(const TBackupDevice& device, bool /*selective*/, const TShowBackupStep& show)
{
    show("00010");
    return !device.Cancelled() && BackupPanel(device);
}

bool WritePanelFromBackup(const TBackupDevice& t, QSqlDatabase backup, const QString& key,
                          const TShowBackupStep& show)
{
    show("00042");
    return zanDownloadPanel(backup, key, t.SubNetID, t.DeviceID, t.DeviceArea, RestoreWindowCaller, t.DeviceType);
}

// The key mode texts the voice panel's radio keys send as a.b: the value a * 100 + b * 10 goes out in 16 bits.
QString PanelKeyModesOutOfRange(QSqlDatabase backup, const QString& key, quint16 deviceType)
{
    // One to three digits on both sides of the point, so the sum below stays far inside int: at
    // most 999 * 100 + 999 * 10 = 109890.
    static const QRegularExpression modeText(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})$"));
    if (deviceType != VoicePanelType)
        return {};
    for (const QSqlRecord& row :
         BackupRows(backup, QStringLiteral("select KeyIndex, RemodeAddrIndex, KeyMode from tmpKey where DIndex=? "
                                           "order by rowid"),
                    {DIndexParam(key)})) {
        const QRegularExpressionMatch mode = modeText.match(row.value(2).toString().trimmed());
        // An empty or null mode does not match and is reported like a value that is too large.
        // With a word maximum of 65535, "655.3" gives 65530 and passes, while "655.36" gives 65860
        // and is refused. Only the first bad row in rowid order is named.
        if (!mode.hasMatch() || mode.captured(1).toInt() * 100 + mode.captured(2).toInt() * 10 > BackupWordMax)
            return BackupValueOutside(QStringLiteral("tmpKey"), QStringLiteral("KeyMode"),
                                      QStringLiteral("KeyIndex=%1, RemodeAddrIndex=%2")
                                          .arg(row.value(0).toString(), row.value(1).toString()),
                                      GetLanguageText(QStringLiteral("other"), QStringLiteral("00413"))
                                          .replace(QLatin1Char('%'), QString::number(BackupWordMax)));
    }
    return {};
}

} // namespace

// Builds the checks from the type alone, without opening the backup; the two function members set
// at the end are called later.
TRestoreChecks PanelRestoreChecks(int channelCount, quint16 deviceType)
{
    constexpr int ByteMax = BackupByteMax;
    constexpr int WordMax = BackupWordMax;
    // The area comes from the type here, while the write uses the area of the target device.
    const quint8 area = GetDeviceAreaFrmDeviceType(deviceType);
    const bool paged = area == WirelessReceiverArea;
    // The backup reads no LED levels: without them the restore leaves the panel's own.
    constexpr TBackupNull led = TBackupNull::Allowed;
    // Null is refused only for types whose restore sends the HVAC page, because only then do these
    // columns reach the panel.
    const TBackupNull air = NullRefusedWhen(PanelHasAirPage(deviceType));
    const TBackupNull levelAndChange = NullRefusedWhen(PanelHasLevelAndChange(deviceType));
    // The same condition as PanelRestoresKeyPages, written out; a change to one must be made in
    // the other.
    const TBackupNull keyModes = NullRefusedWhen(deviceType != 83 && deviceType != VoicePanelType);
    const TBackupNull saving = NullRefusedWhen(PanelHasStateSaving(deviceType));
    // Follows the test before ModifyPanelStateSet: a state-saving type, wired, and not the one
    // without LEDs.
    const TBackupNull lighting =
        NullRefusedWhen(PanelHasStateSaving(deviceType) && !paged && deviceType != NoLEDPanelType);
    TRestoreChecks checks;
    checks.TextColumns = {{"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}}},
                          {"tmpKey", {{"DIndex", 0, 0}, {"KeyMode", 0, 0}}},
                          {"tmpKeyFun", {{"DIndex", 0, 0}}},
                          {"tmpAirObjInfo", {{"DIndex", 0, 0}}}};
    TBackupTableRanges device{
        "tmpDevice",
        {{"QtyRedLevel", 0, ByteMax, led}, {"QtyGreenLevel", 0, ByteMax, led}, {"MaxLevel", 0, ByteMax, levelAndChange},
         {"ChangeValue", 0, PanelChangeValueMax, levelAndChange}, {"KeyLock", 0, ByteMax, air},
         {"DMXChannelStartAddr", 0, WordMax, air}, {"SensorSensitivity", 0, ByteMax, air},
         {"SensorLocalControl", 0, ByteMax, air}, {"TouchoffAgain", 0, WordMax, air}}};
    // The IR areas the HVAC page keeps: one byte each, as many as the type's read stores.
    if (PanelHasAirPage(deviceType))
        device.Ranges.push_back(
            BackupJoinedColumn("TmpACarea", PanelAirAreaPieces(deviceType), 0, ByteMax, TBackupNull::Refused));
    // KeyModeID and the flags are each sent as one byte, so a larger value would be cut off
    // without this range.
    TBackupTableRanges keys{"tmpKey",
                            {{"KeyModeID", 0, ByteMax, keyModes}, BackupTextColumn("Remark"),
                             {"IsSaveStatus", 0, ByteMax, saving}, {"LightingInfo", 0, ByteMax, lighting}}};
    TBackupTableRanges targets{"tmpKeyFun",
                               {{"KeyFunType", 0, ByteMax}, {"SubNetID", 0, ByteMax}, {"DeviceID", 0, ByteMax},
                                {"FirstParameter", 0, ByteMax}, {"SecondParameter", 0, ByteMax},
                                {"RunTimeMinute", 0, ByteMax}, {"RunTimeSecond", 0, ByteMax}}};
    // A wired panel's restore sends no page: its rows' page is no place (PanelRowPlaces names a receiver's).
    if (!paged)
        for (TBackupTableRanges* table : {&keys, &targets})
            table->Ranges.push_back({"RemodeAddrIndex", 0, 3, TBackupNull::Allowed});
    // The list copies the three tables, so columns added to them after this point would not be
    // checked.
    checks.Ranges = {
        device,
        keys,
        targets,
        {"tmpAirObjInfo",
         {{"ObjType", 0, ByteMax}, {"SubNetID", 0, ByteMax}, {"DeviceID", 0, ByteMax}, {"Parm1", 0, ByteMax},
          {"Parm2", 0, ByteMax}, {"Parm3", 0, ByteMax}, {"Parm4", 0, ByteMax}}}};
    // The keys of a page as the backup reads them, their targets by the functions their modes have, the HVAC
    // objects of the page.
    checks.Places = PanelRowPlaces(area, deviceType, channelCount);
    // The range table above cannot judge KeyMode, which is text, so its check is a function run on
    // the backup.
    checks.OutOfRange = PanelKeyModesOutOfRange;
    checks.OwnRefusal = PanelKeyMissing;
    return checks;
}

// Both areas share one handler; the functions tell a receiver from a wired panel by its area.
void RegisterPanelBackup()
{
    TBackupHandler handler;
    handler.ReadDevice = ReadPanelForBackup;
    // The two copies form one step under a single step text, the same one ReadPanelForBackup
    // shows.
    handler.CopySteps = {{"00010", {CopyDeviceToBackup, CopyPanelTablesToBackup}}};
    handler.RestoreChecks = PanelRestoreChecks;
    handler.WriteDevice = WritePanelFromBackup;
    RegisterBackupHandler({2, 22}, handler);
}

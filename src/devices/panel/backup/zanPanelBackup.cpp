#include "devices/panel/backup/zanPanelBackup.h"

#include "backup/zanBackupCopy.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "devices/panel/backup/zanPanelDownload.h"
#include "devices/panel/backup/zanPanelUpload.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"

#include <QRegularExpression>

namespace {

constexpr quint16 VoicePanelType = 274;
constexpr quint16 NoLEDPanelType = 286;
constexpr quint8 WirelessReceiverArea = 22;
constexpr int PanelChangeValueMax = BackupByteMax * 16 + 15;   // sent as value div 16 and value mod 16

bool ReadPanelForBackup(const TBackupDevice& device, bool /*selective*/, const TShowBackupStep& show)
{
    show("00010");
    return !device.Cancelled() && BackupPanel(device);
}

bool WritePanelFromBackup(const TBackupDevice& t, QSqlDatabase backup, const QString& key,
                          const TShowBackupStep& show)
{
    show("00042");
    return zanDownloadPanel(backup, key, t.SubNetID, t.DeviceID, t.DeviceArea, t.Capacity, RestoreWindowCaller,
                            t.DeviceType);
}

// The key mode texts the voice panel's radio keys send as a.b.
QString PanelKeyModesOutOfRange(QSqlDatabase backup, const QString& key, quint16 deviceType)
{
    static const QRegularExpression modeText(QStringLiteral("^\\d{1,3}\\.\\d{1,3}$"));
    if (deviceType != VoicePanelType)
        return {};
    for (const QSqlRecord& row : BackupRows(backup, QStringLiteral("select KeyMode from tmpKey where DIndex=?"),
                                            {DIndexParam(key)}))
        if (!modeText.match(row.value(0).toString().trimmed()).hasMatch())
            return QStringLiteral("tmpKey");
    return {};
}

} // namespace

TRestoreChecks PanelRestoreChecks(int /*channelCount*/, quint16 deviceType)
{
    constexpr int ByteMax = BackupByteMax;
    constexpr int WordMax = BackupWordMax;
    const bool paged = GetDeviceAreaFrmDeviceType(deviceType) == WirelessReceiverArea;
    // The backup reads no LED levels: without them the restore leaves the panel's own.
    constexpr TBackupNull led = TBackupNull::Allowed;
    const TBackupNull air = NullRefusedWhen(PanelHasAirPage(deviceType));
    const TBackupNull levelAndChange = NullRefusedWhen(PanelHasLevelAndChange(deviceType));
    const TBackupNull keyModes = NullRefusedWhen(deviceType != 83 && deviceType != VoicePanelType);
    const TBackupNull saving = NullRefusedWhen(PanelHasStateSaving(deviceType));
    const TBackupNull lighting =
        NullRefusedWhen(PanelHasStateSaving(deviceType) && !paged && deviceType != NoLEDPanelType);
    const TBackupNull page = NullRefusedWhen(paged);
    TRestoreChecks checks;
    checks.TextColumns = {{"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}, {"Remark", 0, 0}}},
                          {"tmpKey", {{"DIndex", 0, 0}, {"KeyMode", 0, 0}, {"Remark", 0, 0}}},
                          {"tmpKeyFun", {{"DIndex", 0, 0}}},
                          {"tmpAirObjInfo", {{"DIndex", 0, 0}}}};
    checks.Ranges = {
        {"tmpDevice",
         {{"QtyRedLevel", 0, ByteMax, led}, {"QtyGreenLevel", 0, ByteMax, led}, {"MaxLevel", 0, ByteMax, levelAndChange},
          {"ChangeValue", 0, PanelChangeValueMax, levelAndChange}, {"KeyLock", 0, ByteMax, air},
          {"DMXChannelStartAddr", 0, WordMax, air}, {"SensorSensitivity", 0, ByteMax, air},
          {"SensorLocalControl", 0, ByteMax, air}, {"TouchoffAgain", 0, WordMax, air}}},
        {"tmpKey",
         {{"KeyIndex", 1, ByteMax}, {"KeyModeID", 0, ByteMax, keyModes}, {"IsSaveStatus", 0, ByteMax, saving},
          {"LightingInfo", 0, ByteMax, lighting}, {"RemodeAddrIndex", 0, 3, page}}},
        {"tmpKeyFun",
         {{"KeyIndex", 0, ByteMax}, {"KeyFunIndex", 0, ByteMax}, {"KeyFunType", 0, ByteMax}, {"SubNetID", 0, ByteMax},
          {"DeviceID", 0, ByteMax}, {"FirstParameter", 0, ByteMax}, {"SecondParameter", 0, ByteMax},
          {"RunTimeMinute", 0, ByteMax}, {"RunTimeSecond", 0, ByteMax}, {"RemodeAddrIndex", 0, 3, page}}},
        {"tmpAirObjInfo",
         {{"Type", 0, ByteMax}, {"OrderID", 0, ByteMax}, {"ObjType", 0, ByteMax}, {"SubNetID", 0, ByteMax},
          {"DeviceID", 0, ByteMax}, {"Parm1", 0, ByteMax}, {"Parm2", 0, ByteMax}, {"Parm3", 0, ByteMax},
          {"Parm4", 0, ByteMax}}}};
    checks.OutOfRangeTable = PanelKeyModesOutOfRange;
    return checks;
}

void RegisterPanelBackup()
{
    TBackupHandler handler;
    handler.ReadDevice = ReadPanelForBackup;
    handler.CopySteps = {{"00010", {CopyDeviceToBackup, CopyPanelTablesToBackup}}};
    handler.RestoreChecks = PanelRestoreChecks;
    handler.WriteDevice = WritePanelFromBackup;
    RegisterBackupHandler({2, 22}, handler);
}

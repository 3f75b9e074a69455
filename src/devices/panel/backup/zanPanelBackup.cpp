#include "devices/panel/backup/zanPanelBackup.h"

#include "backup/zanBackupCopy.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "devices/panel/backup/zanPanelDownload.h"
#include "devices/panel/backup/zanPanelUpload.h"
#include "foundation/zanWorkTable.h"

#include <QRegularExpression>

namespace {

constexpr quint16 VoicePanelType = 274;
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

TRestoreChecks PanelRestoreChecks(int /*channelCount*/)
{
    constexpr int ByteMax = BackupByteMax;
    constexpr int WordMax = BackupWordMax;
    TRestoreChecks checks;
    checks.TextColumns = {{"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}, {"Remark", 0, 0}}},
                          {"tmpKey", {{"DIndex", 0, 0}, {"KeyMode", 0, 0}, {"Remark", 0, 0}}},
                          {"tmpKeyFun", {{"DIndex", 0, 0}}},
                          {"tmpAirObjInfo", {{"DIndex", 0, 0}}}};
    checks.Ranges = {
        {"tmpDevice",
         {{"QtyRedLevel", 0, ByteMax}, {"QtyGreenLevel", 0, ByteMax}, {"MaxLevel", 0, ByteMax},
          {"ChangeValue", 0, PanelChangeValueMax}, {"KeyLock", 0, ByteMax}, {"DMXChannelStartAddr", 0, WordMax},
          {"SensorSensitivity", 0, ByteMax}, {"SensorLocalControl", 0, ByteMax}, {"TouchoffAgain", 0, WordMax}}},
        {"tmpKey",
         {{"KeyIndex", 1, ByteMax}, {"KeyModeID", 0, ByteMax}, {"IsSaveStatus", 0, ByteMax},
          {"LightingInfo", 0, ByteMax}, {"RemodeAddrIndex", 0, 3}}},
        {"tmpKeyFun",
         {{"KeyIndex", 0, ByteMax}, {"KeyFunIndex", 0, ByteMax}, {"KeyFunType", 0, ByteMax}, {"SubNetID", 0, ByteMax},
          {"DeviceID", 0, ByteMax}, {"FirstParameter", 0, ByteMax}, {"SecondParameter", 0, ByteMax},
          {"RunTimeMinute", 0, ByteMax}, {"RunTimeSecond", 0, ByteMax}, {"RemodeAddrIndex", 0, 3}}},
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

#include "devices/sensor/backup/zanSensorRowPlaces.h"

#include "backup/zanDownload.h"
#include "backup/zanRestoreRowPlaces.h"
#include "comm/frames/zanTargetBytes.h"
#include "devices/sensor/backup/zanSensorBackupValues.h"
#include "devices/sensor/backup/zanSensorDownload.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"


namespace {

constexpr int SwitchSensorTargetBlocks = 2;

} // namespace

int SensorBackupBlocks(bool switchSensor)
{
    return switchSensor ? SwitchSensorTargetBlocks : LinearSensorBlocks;
}

std::vector<TBackupRowPlaces> SensorRowPlaces(quint16 deviceType)
{
    TBackupRowPlaces targets{"tmpSensorObjectInfo", {"SensorType", "BlockID", "ObjectID"}};
    if (HasShortTargetRecord(deviceType))
        targets.Key = {"BlockID", "ObjectID"};
    return {{"tmpSensorTypeInfo", {"SensorType", "ActionType"}},
            {"tmpSensorBlockInfo", {"SensorType", "BlockID"}},
            targets};
}

std::vector<TBackupRowPlaces> TwelveSensorRowPlaces()
{
    return {{"tmp12SensorOnOffInfo", {"OnOffID", "Status"}},
            {"tmp12SensorObjectInfo", {"OnOffID", "Status", "ObjectID"}}};
}

QString SensorTypesDisagree(QSqlDatabase backup, const QString& key, quint16 deviceType)
{
    const int sensorType = BackupSensorTypeOfBlocks(backup, key);
    const TBackupColumnRange blocksType{"SensorType", sensorType, double(sensorType)};
    if (QString refusal = BackupFieldRefusal(backup, key, {"tmpSensorBlockInfo", {blocksType}}); !refusal.isEmpty())
        return refusal;
    if (HasShortTargetRecord(deviceType))
        return {};
    return BackupFieldRefusal(backup, key, {"tmpSensorObjectInfo", {blocksType}});
}

QString LinearSensorLacksBlock(QSqlDatabase backup, const QString& key, quint16 /*deviceType*/)
{
    const int sensorType = BackupSensorTypeOfBlocks(backup, key);
    const std::set<int> blocks = BackupNumbersHeld(
        backup, QStringLiteral("select BlockID from tmpSensorBlockInfo where DIndex=? and SensorType=?"),
        {DIndexParam(key), sensorType});
    for (int block = 0; block < LinearSensorBlocks; ++block)
        if (!blocks.contains(block))
            return BackupRowMissing(QStringLiteral("tmpSensorBlockInfo"),
                                    {{QStringLiteral("SensorType"), sensorType}, {QStringLiteral("BlockID"), block}});
    return {};
}

QString TwelveSensorLacksInput(QSqlDatabase backup, const QString& key, quint16 deviceType)
{
    const std::set<int> onStates = BackupNumbersHeld(
        backup, QStringLiteral("select OnOffID from tmp12SensorOnOffInfo where DIndex=? and Status=?"),
        {DIndexParam(key), InputOnState});
    for (int input = 0; input < GetMaxValueFrmDeviceType(deviceType); ++input)
        if (!onStates.contains(input))
            return BackupRowMissing(
                QStringLiteral("tmp12SensorOnOffInfo"),
                {{QStringLiteral("OnOffID"), input}, {QStringLiteral("Status"), int(InputOnState)}});
    return {};
}

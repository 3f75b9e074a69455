/*
 * Builds the key columns and permitted ranges of the sensor tables' rows, and searches a backup
 * for rows that the restore would pass over or lacks. The place functions work from the device
 * type and channel count without opening the backup; the three checks select from it and return
 * the first refusal as text, or an empty text. Block and input limits come from the constants
 * shared with the reads and writes, and the blocks' sensor type from the function the restore
 * uses, so changes there carry through to here.
 */
#include "devices/sensor/backup/zanSensorRowPlaces.h"

#include "backup/zanDownload.h"
#include "backup/zanObjectRange.h"
#include "backup/zanRestoreRowPlaces.h"
#include "comm/frames/zanTargetBytes.h"
#include "devices/sensor/backup/zanSensorBackupValues.h"
#include "devices/sensor/backup/zanSensorDownload.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"


namespace {

// The switch sensor's read and restore name blocks 0 and 1 in their own calls, so a change of this
// count has to be made there as well.
constexpr int SwitchSensorTargetBlocks = 2;

} // namespace

int SensorBackupBlocks(bool switchSensor)
{
    return switchSensor ? SwitchSensorTargetBlocks : LinearSensorBlocks;
}

std::vector<TBackupRowPlaces> SensorRowPlaces(quint16 deviceType)
{
    const bool switchSensor = GetDeviceAreaFrmDeviceType(deviceType) == SwitchSensorArea;
    const TBackupColumnRange sensorType = BackupPlaces("SensorType", 0, BackupByteMax);
    // A count becomes the highest number by taking 1 off: 2 blocks give 0..1, 8 give 0..7. The
    // objects below follow the same rule.
    const TBackupColumnRange block = BackupPlaces("BlockID", 0, SensorBackupBlocks(switchSensor) - 1);
    const TBackupColumnRange object = BackupPlaces("ObjectID", 0, SensorObjectLimit(deviceType) - 1);
    // The linear sensors' type rows keep no action type.
    TBackupColumnRange actionType = BackupPlaces("ActionType", 0, 1);
    actionType.Null = TBackupNull::Allowed;
    TBackupRowPlaces targets{"tmpSensorObjectInfo", {"SensorType", "BlockID", "ObjectID"}, {sensorType, block, object}};
    // Without the sensor type in the key, a target of block 1 and object 4 under type 0 and one
    // under type 3 take the same place.
    if (HasShortTargetRecord(deviceType))
        targets = {"tmpSensorObjectInfo", {"BlockID", "ObjectID"}, {block, object}};
    return {{"tmpSensorTypeInfo", {"SensorType", "ActionType"}, {sensorType, actionType}},
            {"tmpSensorBlockInfo", {"SensorType", "BlockID"}, {sensorType, block}},
            targets};
}

std::vector<TBackupRowPlaces> TwelveSensorRowPlaces(quint16 deviceType, int channels)
{
    constexpr quint16 DimmingSensorType = 113;
    constexpr int InputObjects = 99;
    constexpr int DimmingInputObjects = 4;
    constexpr int AnalogInputObjects = 10;
    const bool analog = HasAnalogInputs(deviceType);
    const int lastInput = analog ? LastAnalogInput : channels - 1;
    // Text conditions such as this one limit a range to the rows they match; with 4 channels it
    // reads `OnOffID>=4`.
    const QString analogInputs = QStringLiteral("OnOffID>=%1").arg(channels);
    const int objects = deviceType == DimmingSensorType ? DimmingInputObjects : InputObjects;
    const QString switchStates = QStringLiteral("Status<%1").arg(InputAnalogState);
    // The input column has two ranges here: one for every row, and a narrower one for the rows of
    // states 0 and 1. On an analog type with 4 channels, input 7 fits in state 2 but not in state
    // 1. On the other types both ranges end at the same input.
    TBackupRowPlaces states{"tmp12SensorOnOffInfo",
                            {"OnOffID", "Status"},
                            {BackupPlaces("OnOffID", 0, lastInput),
                             BackupPlaces("Status", 0, analog ? InputAnalogState : InputOnState),
                             BackupPlaces("OnOffID", 0, channels - 1, switchStates)}};
    TBackupRowPlaces targets{"tmp12SensorObjectInfo",
                             {"OnOffID", "Status", "ObjectID"},
                             {BackupPlaces("OnOffID", 0, lastInput), BackupPlaces("Status", 0, InputOnState),
                              BackupPlaces("ObjectID", 0, objects - 1)}};
    if (analog) {
        // Keeps the analog state off the contacts: input 2 in state 2 passes the ranges above and
        // is stopped by this one.
        states.Ranges.push_back(BackupPlaces("OnOffID", FirstAnalogInput, LastAnalogInput,
                                             QStringLiteral("Status=%1").arg(InputAnalogState)));
        // These two add to the general target ranges rather than replace them. With 4 channels,
        // input 7 may have object 9 in state 0, but neither object 10 nor a target in state 1.
        targets.Ranges.push_back(BackupPlaces("Status", InputOffState, InputOffState, analogInputs));
        targets.Ranges.push_back(BackupPlaces("ObjectID", 0, AnalogInputObjects - 1, analogInputs));
    }
    return {states, targets};
}

QString SensorTypesDisagree(QSqlDatabase backup, const QString& key, quint16 deviceType)
{
    const int sensorType = BackupSensorTypeOfBlocks(backup, key);
    // Lower and upper limit are the same number, so the range admits just the blocks' own type.
    // Without block rows that is 0, and the targets checked below must then be stored under 0.
    const TBackupColumnRange blocksType{"SensorType", sensorType, double(sensorType)};
    if (QString refusal = BackupFieldRefusal(backup, key, {"tmpSensorBlockInfo", {blocksType}}); !refusal.isEmpty())
        return refusal;
    // The restore sends these types' targets whatever sensor type they are stored under, so a
    // differing one is no reason to refuse.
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
    // Goes upwards and names the first gap: with blocks 0, 1 and 3 held, block 2 is reported.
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
    // Only on state rows count here; an input held with its off state alone is reported as
    // lacking.
    for (int input = 0; input < GetMaxValueFrmDeviceType(deviceType); ++input)
        if (!onStates.contains(input))
            return BackupRowMissing(
                QStringLiteral("tmp12SensorOnOffInfo"),
                {{QStringLiteral("OnOffID"), input}, {QStringLiteral("Status"), int(InputOnState)}});
    return {};
}

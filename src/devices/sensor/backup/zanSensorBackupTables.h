#pragma once
// The sensor rows a device backup copies after tmpDevice: the type, block and target rows of a switch or linear
// sensor (areas 8, 15), the inputs and their targets of a 12-channel sensor (area 16). Each copy selects the
// device's rows of the project database and stops at the first failed insert; the caller owns the transaction.

#include <QSqlDatabase>
#include <QString>

bool CopySensorTablesToBackup(const QString& dIndex, QSqlDatabase backup);
bool Copy12SensorTablesToBackup(const QString& dIndex, QSqlDatabase backup);

// The select of the sensor type a switch or linear sensor's blocks carry (its lowest block), bound to a DIndex:
// the backup read takes it from the working tables, the restore from the backup.
inline constexpr const char* SensorTypeOfBlocksSql =
    "select SensorType from tmpSensorBlockInfo where DIndex=? order by BlockID, SensorType limit 1";

// The targets of one block that a switch or linear sensor's restore sends, bound to a DIndex, the block, the
// sensor type of the blocks and whether the type has the short target record (1 or 0). Those types keep one
// target a block and object and name no sensor type when a target is read: the answer carries one of the
// device's own, not always its blocks' (a dry contact's targets come back under 0), so every target of the block
// is sent, under the sensor type it was read with. The others' are those of the blocks' sensor type.
inline constexpr const char* TargetsOfBlockSql =
    "select * from tmpSensorObjectInfo where DIndex=? and BlockID=? and (SensorType=? or ?) order by ObjectID";

#pragma once
// How the sensor family writes its working tables (tmpSensorTypeInfo, tmpSensorBlockInfo, tmpSensorObjectInfo,
// tmp12SensorOnOffInfo, tmp12SensorObjectInfo and the sensor columns of tmpDevice): a row is found by its full
// key, its values are updated together with the row's update flag, or the row is inserted with key, values and
// flag. Every value is bound; table and column names are the code's own. Every row belongs to a device of
// tmpDevice: nothing is stored for a device that has no row there.

#include "foundation/database/zanDBAccess.h"

#include <QVariant>
#include <vector>

struct TSensorColumn {
    const char* Name; // a column name of the code
    QVariant Value;
};
using TSensorColumns = std::vector<TSensorColumn>;

// Upserts the row of `table` whose key columns hold the key's values. The first key column is "DIndex", the
// device's key in tmpDevice. `updatedFlag` (an IsHadUpdated... column, or nullptr for none) is set to 1 with the
// values. False, with nothing written, when the device has no tmpDevice row, a name is not a plain SQL name, a
// statement fails or the program is closing.
bool UpsertSensorRow(const char* table, const TSensorColumns& key, const TSensorColumns& values,
                     const char* updatedFlag);

// The DIndex of the device at this address in tmpDevice, bound as a number; null when it has no row.
QVariant SensorDeviceIndex(quint8 subNetID, quint8 deviceID);

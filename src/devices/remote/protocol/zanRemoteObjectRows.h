#pragma once
// The IR family's rows of the sensors' shared target table tmpSensorObjectInfo: the receiver keys' targets
// (SensorType 0) and the remote sensors' own (SensorType 305) of the devices of area 13. The sensor windows keep
// their rows in the same table, so the IR editor empties only these.

#include <QString>

// Empties the IR family's rows of every device. False when the table could not be changed.
bool ClearRemoteObjectRows();

// Empties one receiver key's targets of a device (the refresh of the receiver page).
bool ClearReceiverKeyObjectRows(const QString& dIndex, int keyIndex);

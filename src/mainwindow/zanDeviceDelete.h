#pragma once
// Deleting one device's rows from the per-area tables: the working tables (tmp...) of the devices found in this
// run or the project tables (tbl...). A table that a family left out of the program would create does not exist
// and holds nothing to delete.

#include <QString>

// Deletes the device's rows (DIndex) of its area's tables and, with `deleteDevice`, its device row, in one
// transaction: true when committed; any failed delete rolls everything back and gives false.
bool DeleteQueData(quint8 deviceArea, bool deleteDevice, const QString& dIndex, bool workingTables);

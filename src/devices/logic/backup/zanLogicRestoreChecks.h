#pragma once
// What a logic day-type backup must hold before its restore sends anything to a controller: the file readable as a
// whole, every table and column the restore reads present and readable to its last row, every number in the range
// the controller keeps and every remark within its 20 bytes (a value cut to a byte would reach the device as another
// one), every row at a place the controller has and no place named twice (a weekday, a logic number's block, a
// block's input, a group's member), and the rows of each chosen logic number complete: its blocks, each block's four
// inputs, the seven weekdays and the day type's own row.

#include "backup/zanRestoreChecks.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class QSqlDatabase;

// Why the backup cannot be restored into a controller of `deviceType` with these logic numbers, worded for the
// installer (other/00394 to 00396, 00399 and 00403, frmBackData/00033 and 00034), or an empty text. Only reads the
// backup.
QString LogicRestoreRefusal(QSqlDatabase backup, quint16 deviceType, const std::vector<quint16>& logicNumbers);

// The fields and places of the tables a restore into a controller of `deviceType` reads (the model's logic numbers,
// block count, groups and input width), without the checks of the chosen logic numbers' rows.
TRestoreChecks LogicDayTypeRestoreChecks(quint16 deviceType);

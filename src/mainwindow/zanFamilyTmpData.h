#pragma once
// What a family's clearing of its working tables shares (the timer's ClearTimerTmpData, the RS232/485
// converter's Clear485To232TmpData): one device's rows (DIndex as text) or every row, deleted table by table
// inside the family's transaction.

#include "foundation/database/zanDBAccess.h"

#include <QString>
#include <initializer_list>

// The rows to clear: one device's, or every row (an empty filter).
struct TWorkingRowFilter {
    QString Where;   // " where DIndex=?" or empty
    TSqlParams Params;
};
TWorkingRowFilter WorkingRowFilter(bool oneDevice, const QString& dIndex);

// Deletes the filtered rows of each table that has some. False on the first failed statement.
bool DeleteWorkingRows(std::initializer_list<const char*> tables, const TWorkingRowFilter& filter);

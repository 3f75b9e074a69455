#pragma once
// The working tables of the room-division window's device (DivDIndex) as its pages read and empty them.

#include "foundation/database/zanDBAccess.h"

#include <QStringList>
#include <QVariant>

// The window's device as a statement's DIndex parameter.
QVariant DivisionDIndexParam();
// What a combination read keeps: emptied when the device is read afresh.
const QStringList& DivisionCombinationTables();
// The first field of the select's first row; empty without a row.
QVariant FirstTableField(const QString& sql, const TSqlParams& params);

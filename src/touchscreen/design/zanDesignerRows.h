#pragma once
// Row counts and new numbers of the designer's tables (rooms, objects, icons, timer modes, points, groups ...).
// Table and column names come from the code; the condition's values are bound.

#include "foundation/database/zanDBAccess.h"

#include <optional>

// The largest value of the column among the rows the condition picks (" where ..." or empty) plus 1, 1 when
// there is none; nothing when the read fails.
std::optional<qint64> NextDesignerNumber(const QString& table, const QString& column, const QString& where = {},
                                         const TSqlParams& params = {});
// The number of rows the condition picks; nothing when the read fails.
std::optional<qint64> CountDesignerRows(const QString& table, const QString& where = {},
                                        const TSqlParams& params = {});

#pragma once
// Reading the project rows that the screen's files are made of.

#include "foundation/database/zanDBAccess.h"

#include <QSqlRecord>
#include <QString>
#include <functional>

// Runs the select with bound values and hands each row to the visitor; false when the statement fails.
bool ForEachScreenRow(const QString& sql, const TSqlParams& params,
                      const std::function<void(const QSqlRecord&)>& visit);

inline int IntOfRow(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toInt();
}

inline QString TextOfRow(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toString();
}

#pragma once
// The designer's tests read tables back as texts: one line per row, its values joined by ','.

#include "foundation/database/zanPublicConnection.h"
#include "tests/support/QStringPrinting.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>

inline QStringList TableRows(const QString& sql)
{
    QStringList rows;
    QSqlQuery query(PublicConnection);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        rows << cells.join(',');
    }
    return rows;
}

// Every row of the tables, each table's rows after its name, to compare before and after a refused change.
inline QStringList TablesContent(std::initializer_list<const char*> tables)
{
    QStringList all;
    for (const char* table : tables)
        all << QLatin1String(table) << TableRows(QStringLiteral("select * from %1 order by 1, 2").arg(table));
    return all;
}

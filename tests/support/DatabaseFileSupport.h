#pragma once
// Statements run on a database file over a connection of their own, beside the project connection: a test makes
// or changes a file as another program (or an earlier release) would have left it.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

inline void RunOnDatabaseFile(const QString& path, const QStringList& statements)
{
    const QString name = QStringLiteral("DatabaseFileSupport");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << path.toStdString();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

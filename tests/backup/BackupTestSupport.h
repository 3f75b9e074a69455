#pragma once
// Backups in tests: the fixture's working rows, a backup of one device made as the backup window makes it, and a
// backup database dumped as text, value by value with its kind, for the golden files of this folder.

#include "backup/zanBackupCopy.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanDownload.h"
#include "backup/zanRestoreFields.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanLanguage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

inline QString BackupTestFile(const QString& relative)
{
    return QStringLiteral(TAVIX_BACKUP_TEST_DIR "/") + relative;
}

inline QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray FileHash(const QString& path)
{
    return QCryptographicHash::hash(ReadWholeFile(path), QCryptographicHash::Sha256);
}

// The refusal of a value its whole-number field cannot take (other/00403), the row named as the check names it.
inline QString WholeValueRefused(const char* table, const char* row, const char* column, int minimum, double maximum)
{
    return BackupValueOutside(QLatin1String(table), QLatin1String(column), QLatin1String(row),
                              BackupFieldForm({column, minimum, maximum}));
}

// The refusal of a file holding code of its own (other/00470) with the words that name it (other/00471 to 00478:
// its name as "%", a column's as "&").
inline QString HoldsCodeRefusal(const char* words, const QString& name, const QString& column = {})
{
    const QString held =
        GetLanguageText(QStringLiteral("other"), QLatin1String(words)).replace('%', name).replace('&', column);
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00470")).replace('%', held);
}

// An expression that fails only when it is run: a refusal saying "integer overflow" ran it.
inline const QString FailsWhenRun = QStringLiteral("abs(-9223372036854775807 - 1)");

// Runs the statements of a script of this folder on the project database.
inline void RunProjectScript(const QString& relative)
{
    for (const QString& statement : SplitSqlScript(QString::fromUtf8(ReadWholeFile(BackupTestFile(relative))))) {
        QSqlQuery query(PublicConnection);
        ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString() << "\n" << statement.toStdString();
    }
}

// The rows of a select on the project database, each row's values joined by "|".
inline QStringList ProjectRows(const QString& sql, const TSqlParams& params = {})
{
    QSqlQuery query(PublicConnection);
    EXPECT_TRUE(RunStatement(query, sql, params));
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join('|');
    }
    return rows;
}

// The copies of a backup of a device of that area, in the backup window's order.
inline std::vector<std::function<bool(const QString&, QSqlDatabase)>> BackupCopiesOf(int area)
{
    if (area == 2 || area == 22)
        return {CopyDeviceToBackup, CopyPanelTablesToBackup};
    return {CopyDeviceToBackup, CopyZoneToBackup,    CopyChnsToBackup, CopyQueToBackup,
            CopyQueBrightToBackup, CopySeriesToBackup, CopyStepToBackup};
}

// A device backup as the backup window makes it: the template copied to `path`, its own connection, every copy
// in one transaction, committed when all went well. True when committed.
inline bool BackUpDevice(const QString& dIndex, int area, const QString& path, QString* error = nullptr)
{
    if (!CopyBackupTemplate(path, error))
        return false;
    TBackupConnection backup(path);
    if (!backup.Open(error))
        return false;
    QSqlDatabase db = backup.Database();
    db.transaction();
    for (const auto& copy : BackupCopiesOf(area))
        if (!copy(dIndex, db)) {
            db.rollback();
            return false;
        }
    return db.commit();
}

// A value with its kind: null, a number as it is, a real marked "r", a text in quotes.
inline QString DumpValue(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("null");
    switch (value.metaType().id()) {
    case QMetaType::Double:
        return QString::number(value.toDouble()) + QLatin1Char('r');
    case QMetaType::QString:
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    default:
        return value.toString();
    }
}

// The tables of a database with their rows in the order they were written, one "column=value" list a row.
inline QString DumpTables(QSqlDatabase db, const QStringList& tables)
{
    QString dump;
    for (const QString& table : tables) {
        dump += QStringLiteral("[%1]\n").arg(table);
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("select * from %1 order by rowid").arg(table))) {
            dump += QStringLiteral("error: ") + query.lastError().text() + QLatin1Char('\n');
            continue;
        }
        while (query.next()) {
            QStringList values;
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i)
                values << record.fieldName(i) + QLatin1Char('=') + DumpValue(query.value(i));
            dump += values.join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
    }
    return dump;
}

inline const QStringList& BackupTables()
{
    static const QStringList tables{"tmpDevice", "tmpZone",   "tmpChns",   "tmpChnsDistributeTable", "tmpKeyFun", "tmpQue",
                                    "tmpQueBright", "tmpSeries", "tmpStep", "tmpKey", "tmpAirObjInfo"};
    return tables;
}

// The tables of a sensor backup (areas 8, 15 and 16) besides tmpDevice.
inline const QStringList& SensorBackupTables()
{
    static const QStringList tables{"tmpSensorTypeInfo", "tmpSensorBlockInfo", "tmpSensorObjectInfo",
                                    "tmp12SensorOnOffInfo", "tmp12SensorObjectInfo"};
    return tables;
}

// The dump of a backup file's tables.
inline QString DumpBackupFile(const QString& path, const QStringList& tables = BackupTables())
{
    TBackupConnection backup(path);
    if (!backup.Open())
        return QStringLiteral("cannot open ") + path;
    return DumpTables(backup.Database(), tables);
}

// The dump of a backup's tables without what belongs to the device itself: its key (DIndex), its device ID and
// its MAC, so that the backup of a restored device compares with the backup it was restored from.
inline QString DeviceNeutralBackupDump(const QString& path, const QStringList& tables)
{
    QString dump = DumpBackupFile(path, tables);
    dump.replace(QRegularExpression(QStringLiteral("DIndex=\\d+")), QStringLiteral("DIndex=*"));
    dump.replace(QRegularExpression(QStringLiteral("^(DIndex=\\* SubNetID=\\d+ DeviceID=)\\d+"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("\\1*"));
    dump.replace(QRegularExpression(QStringLiteral("\\bMAC=(null|'[^']*')")), QStringLiteral("MAC=*"));
    return dump;
}

// The dump compared with golden/<fileName> (written anew with TAVIX_UPDATE_GOLDEN=1).
inline void ExpectGolden(const QString& dump, const QString& fileName)
{
    const QString golden = BackupTestFile(QStringLiteral("golden/") + fileName);
    if (qEnvironmentVariableIsSet("TAVIX_UPDATE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(dump.toUtf8());
    }
    EXPECT_EQ(dump.toStdString(), QString::fromUtf8(ReadWholeFile(golden)).toStdString());
}

// The dump compared with golden/engine-<name>.txt.
inline void ExpectEngineGolden(const QString& dump, const QString& name)
{
    ExpectGolden(dump, QStringLiteral("engine-%1.txt").arg(name));
}

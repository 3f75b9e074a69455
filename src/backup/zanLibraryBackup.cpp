#include "backup/zanLibraryBackup.h"

#include "backup/zanBackupBuildingFile.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanDownload.h"
#include "foundation/zanPublicConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

const QString BackupKindTable = QStringLiteral("BackupKind");

// The name a backup of the kind records in BackupKind.
QString LibraryKindName(TLibraryKind kind)
{
    switch (kind) {
    case TLibraryKind::RemoteCodes:
        return QStringLiteral("RemoteCodes");
    case TLibraryKind::LampLibrary:
        return QStringLiteral("LampLibrary");
    case TLibraryKind::TouchScreen:
        break;
    }
    return QStringLiteral("TouchScreen");
}

bool FailLibraryCopy(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// The columns of the table on that connection, in their order; empty when there is no such table.
QStringList LibraryColumnsOf(QSqlDatabase db, const QString& table)
{
    const QSqlRecord record = db.record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    return columns;
}

bool CopyOneWholeTable(QSqlDatabase from, QSqlDatabase to, const QString& table, QString* error)
{
    const QStringList columns = LibraryColumnsOf(to, table);
    if (columns.isEmpty())
        return FailLibraryCopy(error, QStringLiteral("no table %1").arg(table));
    QSqlQuery select(from);
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("select %1 from %2").arg(columns.join(QLatin1Char(',')), table)))
        return FailLibraryCopy(error, table + QStringLiteral(": ") + select.lastError().text());
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(to);
    if (!insert.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        return FailLibraryCopy(error, table + QStringLiteral(": ") + insert.lastError().text());
    while (select.next()) {
        for (int i = 0; i < columns.size(); ++i)
            insert.bindValue(i, select.value(i));
        if (!insert.exec())
            return FailLibraryCopy(error, table + QStringLiteral(": ") + insert.lastError().text());
    }
    return true;
}

bool RecordLibraryKind(QSqlDatabase backup, TLibraryKind kind, QString* error)
{
    QSqlQuery insert(backup);
    insert.prepare(QStringLiteral("insert into BackupKind (Kind) values (?)"));
    insert.addBindValue(LibraryKindName(kind));
    return insert.exec() || FailLibraryCopy(error, insert.lastError().text());
}

// A sound backup of the kind: readable as a whole, its one BackupKind row naming the kind, and every column the
// project's tables of the kind have. Only reads.
bool IsLibraryBackupOf(QSqlDatabase backup, TLibraryKind kind, QString* error)
{
    const QString damage = BackupFileDamage(backup);
    if (!damage.isEmpty())
        return FailLibraryCopy(error, damage);
    QSqlQuery query(backup);
    if (!query.exec(QStringLiteral("select Kind from BackupKind")))
        return FailLibraryCopy(error, QStringLiteral("the file records no kind of backup"));
    QStringList kinds;
    while (query.next())
        kinds << query.value(0).toString();
    if (kinds != QStringList{LibraryKindName(kind)})
        return FailLibraryCopy(error, QStringLiteral("the file is a backup of %1").arg(kinds.join(QLatin1Char(','))));
    for (const QString& table : LibraryTablesOf(kind)) {
        const QStringList have = LibraryColumnsOf(backup, table);
        for (const QString& column : LibraryColumnsOf(PublicConnection, table))
            if (!have.contains(column, Qt::CaseInsensitive))
                return FailLibraryCopy(error, QStringLiteral("%1 lacks %2").arg(table, column));
    }
    return true;
}

} // namespace

const QStringList& LibraryTablesOf(TLibraryKind kind)
{
    static const QStringList remoteCodes = {QStringLiteral("tblRemoteDevice"), QStringLiteral("tblRemoteCode")};
    static const QStringList lampLibrary = {
        QStringLiteral("defDMXLampType"),          QStringLiteral("defDMXLampSubType"),
        QStringLiteral("defMaterial"),             QStringLiteral("defMaterialDtl"),
        QStringLiteral("tblSubTypeMaterial"),      QStringLiteral("tblSubTypeMaterialDtl"),
        QStringLiteral("tblDMXChnsOfMaterialDtl"), QStringLiteral("defDMXStartAddr"),
        QStringLiteral("defDMXProperty"),          QStringLiteral("defDMXChnsPropertyOfCurSubType")};
    static const QStringList touchScreen = {
        QStringLiteral("tblNormalInfoTS"),     QStringLiteral("tblNormalDtlTS"),
        QStringLiteral("tblWorkingDayTS"),     QStringLiteral("tblRestDayTS"),
        QStringLiteral("tblFeastDayTS"),       QStringLiteral("tblGraphicsGroup"),
        QStringLiteral("tblGraphicsMember"),   QStringLiteral("tblGraphicsRoomInfo"),
        QStringLiteral("tblGraphicsLampInfo"), QStringLiteral("tblGraphicsQueInfo"),
        QStringLiteral("tblGraphicsIPInfo"),   QStringLiteral("tblGraphicsTimeZone"),
        QStringLiteral("tblGraphicsChnsInfoOfCurQue")};
    switch (kind) {
    case TLibraryKind::RemoteCodes:
        return remoteCodes;
    case TLibraryKind::LampLibrary:
        return lampLibrary;
    case TLibraryKind::TouchScreen:
        break;
    }
    return touchScreen;
}

const QStringList& LibraryDeleteOrderOf(TLibraryKind kind)
{
    // The lamp library's rows that name a sub-type or material go before what they name.
    static const QStringList lampLibrary = {
        QStringLiteral("defDMXStartAddr"),    QStringLiteral("tblDMXChnsOfMaterialDtl"),
        QStringLiteral("tblSubTypeMaterialDtl"), QStringLiteral("defMaterialDtl"),
        QStringLiteral("tblSubTypeMaterial"), QStringLiteral("defMaterial"),
        QStringLiteral("defDMXLampSubType"),  QStringLiteral("defDMXLampType"),
        QStringLiteral("defDMXProperty"),     QStringLiteral("defDMXChnsPropertyOfCurSubType")};
    static const QStringList touchScreen = [] {
        QStringList reversed = LibraryTablesOf(TLibraryKind::TouchScreen);
        std::reverse(reversed.begin(), reversed.end());
        return reversed;
    }();
    switch (kind) {
    case TLibraryKind::RemoteCodes:
        return LibraryTablesOf(kind);
    case TLibraryKind::LampLibrary:
        return lampLibrary;
    case TLibraryKind::TouchScreen:
        break;
    }
    return touchScreen;
}

bool CopyWholeTables(QSqlDatabase from, QSqlDatabase to, const QStringList& tables, const TLibraryStep& step,
                     QString* error)
{
    for (const QString& table : tables) {
        if (!CopyOneWholeTable(from, to, table, error))
            return false;
        if (step)
            step();
    }
    return true;
}

bool RunLibraryBackup(TLibraryKind kind, const QString& path, const TLibraryStep& step, QString* error)
{
    RemoveLeftoverBuildingFiles(path);
    const QString building = BuildingFileFor(path);
    if (!CopyBackupTemplate(building, error))
        return false;
    bool committed = false;
    {
        TBackupConnection backup(building);
        QSqlDatabase db = backup.Open(error) ? backup.Database() : QSqlDatabase();
        if (db.isOpen() && db.transaction()) {
            committed = RecordLibraryKind(db, kind, error)
                        && CopyWholeTables(PublicConnection, db, LibraryTablesOf(kind), step, error) && db.commit();
            if (!committed)
                db.rollback();
        }
    }
    if (!committed || !MoveIntoPlace(building, path)) {
        DiscardBuildingFile(building);
        return false;
    }
    return true;
}

bool IsLibraryBackupFile(TLibraryKind kind, const QString& path, QString* error)
{
    if (!HasSQLiteHeader(path))
        return FailLibraryCopy(error, QStringLiteral("%1 is not a backup database").arg(path));
    TBackupConnection backup(path, QStringLiteral("library-check:") + path);
    return backup.Open(error) && IsLibraryBackupOf(backup.Database(), kind, error);
}

TLibraryRestoreResult RunLibraryRestore(TLibraryKind kind, const QString& path, const TLibraryStep& step,
                                        const std::function<bool()>& beforeCommit, QString* error)
{
    if (!IsLibraryBackupFile(kind, path, error))
        return TLibraryRestoreResult::NotThisKind;
    TBackupConnection backup(path, QStringLiteral("library-restore:") + path);
    if (!backup.Open(error))
        return TLibraryRestoreResult::NotThisKind;
    if (!PublicConnection.transaction()) {
        FailLibraryCopy(error, PublicConnection.lastError().text());
        return TLibraryRestoreResult::Failed;
    }
    bool done = true;
    for (const QString& table : LibraryDeleteOrderOf(kind)) {
        QSqlQuery clear(PublicConnection);
        done = clear.exec(QStringLiteral("delete from %1").arg(table))
               || FailLibraryCopy(error, table + QStringLiteral(": ") + clear.lastError().text());
        if (!done)
            break;
    }
    done = done && CopyWholeTables(backup.Database(), PublicConnection, LibraryTablesOf(kind), step, error)
           && (!beforeCommit || beforeCommit()) && PublicConnection.commit();
    if (!done) {
        PublicConnection.rollback();
        return TLibraryRestoreResult::Failed;
    }
    return TLibraryRestoreResult::Succeeded;
}

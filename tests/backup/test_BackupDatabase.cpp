// The backup template (built from its schema file, with the project's columns, rebuilt when the schema text
// changed), the byte copy that never overwrites, the backup's own connection by path, and the check that a
// chosen file is a device backup at all.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "foundation/program/zanProgramDir.h"

#include <QDir>
#include <QTemporaryDir>

namespace test_BackupDatabase {

namespace {

// Each case works on the built template and on throw-away files, and judges a database by turning
// it into text. Describe joins every row's values with "|", and TableShape builds on it, so two
// tables or two databases are compared as plain string lists. SetUp builds the template before a
// case starts, because the template's path lies outside the case's own folder and one case deletes
// the file. The cases then follow a backup file from template, through copy and connection, to the
// check that accepts or refuses it.
QStringList Describe(QSqlDatabase db, const QString& sql)
{
    QStringList rows;
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join('|');
    }
    return rows;
}

// A table's columns (name, type, not null, default, key place) and its unique indexes with their columns.
QStringList TableShape(QSqlDatabase db, const QString& table)
{
    // One entry per column in table order, so a comparison also fails when two columns have
    // swapped places. The quotes around notnull are needed because SQLite reads the bare word as
    // an operator.
    QStringList shape = Describe(db, QStringLiteral("select name, type, \"notnull\", dflt_value, pk from pragma_table_info('%1')").arg(table));
    // Origin 'c' keeps indexes made by a create index statement and leaves out those SQLite makes
    // for a primary key or unique constraint. An index ix on A, then B, adds "ix: A,B"; seqno
    // keeps that order, which is part of the index's meaning.
    for (const QString& index : Describe(db, QStringLiteral("select name from pragma_index_list('%1') where \"unique\"=1 and origin='c'").arg(table)))
        shape << index + QStringLiteral(": ")
                     + Describe(db, QStringLiteral("select name from pragma_index_info('%1') order by seqno").arg(index)).join(',');
    return shape;
}

class TBackupDatabaseTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QString error;
        ASSERT_TRUE(EnsureBackupTemplate(&error)) << error.toStdString();
    }
    static QString TemplatePath() { return BackupTemplatePath(); }

    // Deleted with its files when the fixture goes, after the connections local to a case have
    // closed.
    QTemporaryDir folder;
};

TEST_F(TBackupDatabaseTest, TemplateHoldsTheProjectsTablesAsTheyAreAndNoRows)
{
    TBackupConnection backup(TemplatePath());
    ASSERT_TRUE(backup.Open());
    const QStringList tables = backup.Database().tables(QSql::Tables);
    // The loop below sees only tables that exist, so a table missing from the template has to be
    // caught here.
    for (const QString& table : BackupTables() + SensorBackupTables())
        EXPECT_TRUE(tables.contains(table)) << table.toStdString();
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        // The template also holds the tables of backups that are no copy of the project (a logic day type).
        if (PublicConnection.tables(QSql::Tables).contains(table)) {
            EXPECT_EQ(TableShape(backup.Database(), table), TableShape(PublicConnection, table));
        }
        EXPECT_EQ(Describe(backup.Database(), QStringLiteral("select count(*) from %1").arg(table)), QStringList{"0"});
    }
}

TEST_F(TBackupDatabaseTest, TemplateBuiltFromAnotherSchemaTextIsBuiltAgain)
{
    // The whole file is kept, so the second call is shown to leave every byte alone.
    const QByteArray current = ReadWholeFile(TemplatePath());
    EXPECT_TRUE(EnsureBackupTemplate());
    EXPECT_EQ(ReadWholeFile(TemplatePath()), current) << "an up-to-date template is left as it is";

    ASSERT_TRUE(QFile::remove(TemplatePath()));
    {
        // The handle lives in its own block because Qt wants no copy of a connection left when
        // removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old-template");
        db.setDatabaseName(TemplatePath());
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("create table tmpDevice (DIndex integer)");
        // The number only has to differ from the stamp of the current schema.
        QSqlQuery(db).exec("pragma user_version = 7");
        db.close();
    }
    QSqlDatabase::removeDatabase("old-template");
    ASSERT_TRUE(EnsureBackupTemplate());
    const QByteArray rebuilt = ReadWholeFile(TemplatePath());
    // SQLite keeps user_version in bytes 60 to 63 of the file header; the planted 7 would read 00
    // 00 00 07.
    EXPECT_EQ(rebuilt.mid(60, 4), current.mid(60, 4)) << "the stamp of the shipped schema";
    {
        TBackupConnection backup(TemplatePath());
        ASSERT_TRUE(backup.Open());
        // The planted file held tmpDevice alone, so the other tables prove a real rebuild.
        for (const QString& table : BackupTables())
            EXPECT_TRUE(backup.Database().tables().contains(table)) << table.toStdString();
    }

    ASSERT_TRUE(QFile::remove(TemplatePath()));
    ASSERT_TRUE(EnsureBackupTemplate());
    EXPECT_TRUE(QFileInfo::exists(TemplatePath()));
    // No file with the added ending may stay beside the finished template.
    EXPECT_FALSE(QFileInfo::exists(TemplatePath() + ".new"));
}

TEST_F(TBackupDatabaseTest, CopyNeverOverwritesAndNeverTouchesTheTemplate)
{
    RunProjectScript(QStringLiteral("BackupWorkingRows.sql"));
    const QByteArray templateHash = FileHash(TemplatePath());

    const QString existing = folder.filePath("existing.db");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    QString error;
    EXPECT_FALSE(CopyBackupTemplate(existing, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadWholeFile(existing), QByteArray("keep me"));
    // BackUpDevice gives up when the template copy is refused, before it opens a connection to the
    // file.
    EXPECT_FALSE(BackUpDevice("1", 1, existing));
    EXPECT_EQ(ReadWholeFile(existing), QByteArray("keep me"));

    const QString made = folder.filePath("made.db");
    ASSERT_TRUE(BackUpDevice("1", 1, made, &error)) << error.toStdString();
    EXPECT_NE(FileHash(made), templateHash);
    EXPECT_EQ(FileHash(TemplatePath()), templateHash);
}

TEST_F(TBackupDatabaseTest, BackupIsOpenedByItsPathAndNeverCreated)
{
    // Characters that would change a connection text stay part of the file's name.
    const QString path = folder.filePath("Bob's;Mode=Share Deny None.db");
    // SQLite by default creates a missing file on opening, so the refusal and the absent file are
    // both checked.
    TBackupConnection missing(path);
    QString error;
    EXPECT_FALSE(missing.Open(&error));
    EXPECT_FALSE(QFileInfo::exists(path));

    ASSERT_TRUE(CopyBackupTemplate(path));
    {
        TBackupConnection backup(path);
        ASSERT_TRUE(backup.Open(&error)) << error.toStdString();
        // The connection is registered under the path itself.
        EXPECT_TRUE(QSqlDatabase::contains(path));
        EXPECT_EQ(backup.Database().databaseName(), path);
        EXPECT_TRUE(QSqlQuery(backup.Database()).exec("insert into tmpDevice (DIndex) values (5)"));
    }
    EXPECT_FALSE(QSqlDatabase::contains(path)) << "the connection goes with the object";
    // The exact list also rules out a second file under a shortened name and a leftover journal.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

TEST_F(TBackupDatabaseTest, OnlyDeviceBackupsAreTakenForOne)
{
    const QString backup = folder.filePath("device.db");
    ASSERT_TRUE(CopyBackupTemplate(backup));
    const QString ini = folder.filePath("device.ini");
    const QString jet = folder.filePath("old.mdb");
    // The length 20 is given because the text begins with a zero byte, where a plain C string
    // would end: 4 bytes, 15 letters and spaces, 1 closing zero.
    for (const auto& [path, bytes] : {std::pair{ini, QByteArray("[IRModule]\nEnableKeys=3\n")},
                                      std::pair{jet, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20)}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The project database is the closest case: a readable SQLite file sharing tables with the
    // template, yet no backup.
    struct TCase {
        QString Path;
        bool IsBackup;
    } cases[] = {{backup, true},
                 {ini, false},
                 {jet, false},
                 {PublicConnection.databaseName(), false},
                 {folder.filePath("missing.db"), false}};
    for (const TCase& c : cases) {
        QString error;
        EXPECT_EQ(IsDeviceBackupDatabase(c.Path, &error), c.IsBackup) << c.Path.toStdString();
        // A refusal must give its reason and an acceptance must leave the text empty.
        EXPECT_EQ(error.isEmpty(), c.IsBackup);
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing.db")));
}

} // namespace

} // namespace test_BackupDatabase

// What a backup file's schema may hold: the tables and indexes this program writes pass, whatever their names or
// texts spell; anything that reading or checking the file would run is refused by name before the check of its
// pages runs it; an entry of the schema that misstates what it makes is a damaged file.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "backup/zanBackupSchema.h"

#include <QTemporaryDir>
#include <functional>

namespace test_BackupSchema {

namespace {

class TBackupSchemaTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(CopyBackupTemplate(backup.Path()));
        ASSERT_TRUE(backup.Open());
    }
    void Run(const QString& statement)
    {
        QSqlQuery query(backup.Database());
        ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString() << "\n" << statement.toStdString();
    }
    // The schema as a program other than this one leaves it: writable_schema rewrites an entry's text, and the
    // file is opened again so that SQLite reads the new text.
    void RewriteEntry(const QString& name, const QString& sql)
    {
        Run(QStringLiteral("pragma writable_schema=on"));
        QSqlQuery query(backup.Database());
        query.prepare(QStringLiteral("update sqlite_master set sql=? where name=?"));
        query.addBindValue(sql);
        query.addBindValue(name);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        query.finish();
        Run(QStringLiteral("pragma writable_schema=off"));
        backup.Close();
        ASSERT_TRUE(backup.Open());
    }
    // A table of two rows (A 1 and 2) with the index `index` over A + 0, whose text then becomes `indexSql`: an
    // index that the check of the pages computes for each row.
    void PlantIndex(const QString& index, const QString& indexSql)
    {
        Run("create table tmpPlanted (A integer)");
        Run("insert into tmpPlanted values (1), (2)");
        Run("create index " + index + " on tmpPlanted (A + 0)");
        RewriteEntry(index, indexSql);
    }

    QTemporaryDir folder;
    TBackupConnection backup{folder.filePath(QStringLiteral("backup.db"))};
};

// Each of these but the view runs the expression that fails when run (an integer overflow) in the check of the
// file's pages: the refusal names what the file holds instead.
TEST_F(TBackupSchemaTest, WhatTheCheckOfThePagesWouldRunIsRefusedByNameBeforeIt)
{
    const struct {
        const char* Name;
        std::function<void()> Plant;
        QString Refusal;
    } cases[] = {
        // A name is cut as a value is: 40 characters and "...".
        {"a view of a 10000-character name",
         [this] { Run("create view \"" + QString(10000, 'v') + "\" as select " + FailsWhenRun + " as Broken"); },
         HoldsCodeRefusal("00471", QString(40, 'v') + "...")},
        {"a generated column",
         [this] {
             Run("insert into tmpZone (ZoneIndex, DIndex) values (1, 1)");
             Run("alter table tmpZone add column Broken integer generated always as (" + FailsWhenRun + ") virtual");
         },
         HoldsCodeRefusal("00474", "tmpZone", "Broken")},
        {"a CHECK constraint taken in unchecked",
         [this] {
             Run("create table tmpChecked (A integer, constraint Sound check (" + FailsWhenRun + " > A))");
             Run("pragma ignore_check_constraints=on");
             Run("insert into tmpChecked values (1)");
             Run("pragma ignore_check_constraints=off");
         },
         HoldsCodeRefusal("00475", "tmpChecked")},
        {"an index on an expression",
         [this] { PlantIndex("tmpPlantedKey", "CREATE INDEX tmpPlantedKey ON tmpPlanted (" + FailsWhenRun + " + A)"); },
         HoldsCodeRefusal("00476", "tmpPlantedKey")},
        {"a partial index",
         [this] {
             PlantIndex("tmpPlantedSome", "CREATE INDEX tmpPlantedSome ON tmpPlanted (A) WHERE " + FailsWhenRun + " > A");
         },
         HoldsCodeRefusal("00477", "tmpPlantedSome")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        backup.Close();
        QFile::remove(backup.Path());
        ASSERT_TRUE(CopyBackupTemplate(backup.Path()));
        ASSERT_TRUE(backup.Open());
        ASSERT_NO_FATAL_FAILURE(c.Plant());
        const QString refusal = BackupFileDamage(backup.Database());
        EXPECT_EQ(refusal, c.Refusal) << refusal.toStdString();
    }
}

// The program's own layout passes, and so do names, texts and comments that only spell what would run.
TEST_F(TBackupSchemaTest, TablesAndIndexesOfPlainColumnsPassWhateverTheirNamesSpell)
{
    EXPECT_EQ(BackupFileDamage(backup.Database()), QString()) << "the template the backups are copies of";
    Run("create table \"create view x as select 1\" (\"check\" integer default 'WHERE', [generated] text, "
        "`as` integer -- check (1)\n /* check (1) */)");
    Run("create unique index \"where\" on \"create view x as select 1\" (\"check\" collate nocase desc, `as`)");
    Run("create table tmpCopied as select * from tmpChns");
    EXPECT_EQ(BackupFileDamage(backup.Database()), QString());
}

// SQLite itself takes an entry whose type or name is not what its statement makes for a damaged file: what the
// program looks up by type and name is what SQLite made.
TEST_F(TBackupSchemaTest, AnEntryThatMisstatesWhatItMakesIsADamagedFile)
{
    const QString damaged = GetLanguageText("other", "00394").section('%', 0, 0);
    for (const QString& sql : {"CREATE VIEW BackupKind AS SELECT " + FailsWhenRun + " AS Kind",
                               QStringLiteral("CREATE TABLE KindElsewhere (Kind text)")}) {
        SCOPED_TRACE(sql.toStdString());
        backup.Close();
        QFile::remove(backup.Path());
        ASSERT_TRUE(CopyBackupTemplate(backup.Path()));
        ASSERT_TRUE(backup.Open());
        ASSERT_NO_FATAL_FAILURE(RewriteEntry("BackupKind", sql));
        const QString refusal = BackupSchemaRefusal(backup.Database());
        EXPECT_TRUE(refusal.startsWith(damaged)) << refusal.toStdString();
    }
}

} // namespace

} // namespace test_BackupSchema

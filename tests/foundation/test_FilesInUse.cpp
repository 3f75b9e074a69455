// The files the program has in use as the target of a write (zanFilesInUse.h): the open project and what SQLite keeps
// or makes beside it, the backup template and a file held open for writing, each also through a symbolic or a hard
// link or spelt otherwise, are refused naming the target and the file in use, before anything is written: the folder
// holds what it held, byte for byte. A file beside them, one only read, the project once it is closed and the
// program's own rebuild of the template are written.

#include "tests/support/FileTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "foundation/program/zanFilesInUse.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <unistd.h>

namespace test_FilesInUse {

namespace {

const QString ProjectConnection = QStringLiteral("files-in-use-project");

class TFilesInUseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Path("Database")));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ProjectConnection);
        db.setDatabaseName(Project());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("pragma journal_mode=wal") && query.exec("create table tblKept (Name text)")
                    && query.exec("insert into tblKept values ('the installer''s project')"));
        QFile backupTemplate(Path(UserFile::BackupTemplate));
        ASSERT_TRUE(backupTemplate.open(QIODevice::WriteOnly) && backupTemplate.write("the template") > 0);
    }
    void TearDown() override { CloseProject(); }

    void CloseProject()
    {
        QSqlDatabase::database(ProjectConnection, false).close();
        QSqlDatabase::removeDatabase(ProjectConnection);
    }
    QString Path(const QString& relative) const { return user.Path() + '/' + relative; }
    QString Project() const { return Path(UserFile::ProjectDatabase); }
    // A file the program holds open is named as the system names it: without a link on the way.
    static QString Real(const QString& path) { return QFileInfo(path).canonicalFilePath(); }
    QString Link(const QString& name, const QString& to) const
    {
        EXPECT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(Path(name)).constData()), 0);
        return Path(name);
    }
    QString HardLink(const QString& name, const QString& to) const
    {
        EXPECT_EQ(::link(QFile::encodeName(to).constData(), QFile::encodeName(Path(name)).constData()), 0);
        return Path(name);
    }

    TTempUserDir user;
};

TEST_F(TFilesInUseTest, AFileInUseIsRefusedByWhatItIsAndNothingIsWritten)
{
    QFile log(Path("MAC.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Append));
    const QString templatePath = Path(UserFile::BackupTemplate);
    const struct {
        const char* Name;
        QString Target;
        QString InUse;   // the file the refusal names
    } rows[] = {
        {"the open project", Project(), Real(Project())},
        {"its log", Project() + "-wal", Real(Project() + "-wal")},
        {"its index", Project() + "-shm", Real(Project() + "-shm")},
        {"its journal, not there yet", Project() + "-journal", Real(Project()) + "-journal"},
        {"a link to the project", Link("linked.db", Project()), Real(Project())},
        {"a link to that link", Link("linked twice.db", Path("linked.db")), Real(Project())},
        {"a hard link to the project", HardLink("hard.db", Project()), Real(Project())},
        {"the project spelt otherwise", Path("Database/../Database/./Environment.db"), Real(Project())},
        {"the project through a linked folder", Link("folder", Path("Database")) + "/Environment.db",
         Real(Project())},
        {"a link naming the journal that is not there", Link("journal.db", Project() + "-journal"),
         Real(Project()) + "-journal"},
        {"the backup template", templatePath, templatePath},
        {"a hard link to the template", HardLink("template.db", templatePath), templatePath},
        {"the template's log, not there", templatePath + "-wal", templatePath + "-wal"},
        {"a file held open for writing", Path("MAC.txt"), Real(Path("MAC.txt"))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QString before = FolderState(user.Path());
        const QString refusal = FileInUseRefusal(row.Target);
        EXPECT_TRUE(refusal.contains(QDir::toNativeSeparators(row.Target)) && refusal.contains("in use"))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QDir::toNativeSeparators(row.InUse) + ',')) << refusal.toStdString();
        QString error;
        EXPECT_FALSE(WriteWholeFile(row.Target, "a backup", &error));
        EXPECT_EQ(error.toStdString(), refusal.toStdString());
        EXPECT_EQ(FolderState(user.Path()).toStdString(), before.toStdString());
    }
}

// A file it comes to hold open while the new one is written is kept too: checked again as the file takes its place.
TEST_F(TFilesInUseTest, AFileOpenedForWritingWhileItsReplacementIsWrittenIsKept)
{
    const QString target = Path("Database/Vesk.db");
    ASSERT_TRUE(WriteWholeFile(target, "the designer's"));
    QFile opened(target);
    {
        TWholeFileWriter writer(target);
        ASSERT_TRUE(writer.Write("a backup"));
        ASSERT_TRUE(opened.open(QIODevice::ReadWrite));
        EXPECT_FALSE(writer.Commit());
        EXPECT_TRUE(writer.Error().contains(QDir::toNativeSeparators(Real(target)) + ','))
            << writer.Error().toStdString();
    }
    EXPECT_EQ(FileBytes(target), "the designer's");
    EXPECT_EQ(FolderEntries(Path("Database")), QStringList({"Backup.db", "Environment.db", "Environment.db-shm",
                                                            "Environment.db-wal", "Vesk.db"}));
}

TEST_F(TFilesInUseTest, FilesBesideThemAndFilesOnlyReadAreWritten)
{
    QFile read(Path("read.db"));
    ASSERT_TRUE(read.open(QIODevice::WriteOnly) && read.write("read") > 0);
    read.close();
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    ASSERT_TRUE(WriteWholeFile(Path("elsewhere.db"), "elsewhere"));
    for (const QString& target : {Path("Database/Other.db"), Project() + ".bak", Path("Database/Environment"),
                                  Path("read.db"), Link("to elsewhere.db", Path("elsewhere.db"))}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_EQ(FileInUseRefusal(target), QString());
        QString error;
        EXPECT_TRUE(WriteWholeFile(target, "a backup", &error)) << error.toStdString();
        EXPECT_EQ(FileBytes(target), "a backup");
    }
    // The program rebuilds its template in its place.
    EXPECT_TRUE(WriteWholeFile(Path(UserFile::BackupTemplate), "the template rebuilt", nullptr, {.OwnFileInUse = true}));
    EXPECT_EQ(FileBytes(Path(UserFile::BackupTemplate)), "the template rebuilt");
    // Closed, the project is no longer in use: a new one may be made in its place.
    CloseProject();
    EXPECT_EQ(FileInUseRefusal(Project()), QString());
    EXPECT_TRUE(WriteWholeFile(Project(), "a new project"));
}

} // namespace

} // namespace test_FilesInUse

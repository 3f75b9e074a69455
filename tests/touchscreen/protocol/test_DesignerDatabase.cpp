// The designer's database: built from the shipped schema on the first open, and a file that is there but damaged,
// of another kind or no file at all refused by its path and left byte for byte.

#include "tests/support/FileTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/standalone/UDModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

namespace test_DesignerDatabase {

namespace {

// Each test gets its own temporary user folder, but DModule() and TestMessages() are shared by the
// whole process, so they are reset around each test. The database is not opened in SetUp, because
// the tests first decide what lies at its path.
class DesignerDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { TestMessages().Clear(); }
    void TearDown() override
    {
        // Closed here, before the fixture's members are destroyed, so the database is no longer
        // open when its temporary folder goes.
        DModule().Close();
        TestMessages().Clear();
    }
    // Worked out at each call, not kept, so that it follows the user folder in force; the refusal
    // test changes that folder for each case.
    QString DatabasePath() const { return UserFilePath(UserFile::DesignerDatabase); }
    TTempUserDir userDir;
};

TEST_F(DesignerDatabaseTest, TheFirstOpenBuildsTheDatabaseFromTheShippedSchemaAndTheNextOpenKeepsItsRows)
{
    ASSERT_FALSE(QFileInfo::exists(DatabasePath()));
    QString reason;
    ASSERT_TRUE(DModule().Open(&reason)) << reason.toStdString();
    EXPECT_TRUE(QFileInfo(DatabasePath()).isFile());
    EXPECT_FALSE(QFileInfo::exists(DatabasePath() + ".new")) << "the file was built beside it and moved in";
    ASSERT_TRUE(DModule().ExecSQL("insert into RmIcons(RoomID,LampID,LampRemark) values(?,?,?)",
                                  {"MasterRoom", 3, "Lamp"}));
    ASSERT_TRUE(DModule().ExecSQL("insert into SceneInfos(RmName,IDInRm,ObjNo) values(?,?,?)", {"Mode1", 1, 1}));
    // Closing and opening again makes the checks below read the rows back from the file.
    DModule().Close();

    ASSERT_TRUE(DModule().Open(&reason)) << reason.toStdString();
    // The two named columns of the row come back joined by a dash: LampID 3 and LampRemark "Lamp"
    // give "3-Lamp".
    EXPECT_EQ(DModule().GetSearchResultFrmDB("select * from RmIcons where RoomID=?", "LampID", "LampRemark",
                                             {"MasterRoom"}),
              "3-Lamp");
    EXPECT_TRUE(DModule().IsExsitData("select * from SceneInfos where RmName=?", {"Mode1"}));
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(DesignerDatabaseTest, AnEmptyFileIsBuiltLikeAMissingOne)
{
    QDir().mkpath(QFileInfo(DatabasePath()).path());
    // Opening for writing creates the file with no bytes, and the temporary QFile closes it at the
    // end of the statement. QFile makes no parent folders, hence the mkpath before it.
    QFile(DatabasePath()).open(QIODevice::WriteOnly);
    QString reason;
    ASSERT_TRUE(DModule().Open(&reason)) << reason.toStdString();
    EXPECT_FALSE(DModule().IsExsitData("select * from RmIcons"));
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

// A database of another program: an SQLite file without the designer's tables.
void WriteOtherDatabase(const QString& path)
{
    {
        // A connection name of its own leaves the default connection alone. The inner block ends
        // the life of db before removeDatabase, which Qt requires to be called with no copy of the
        // connection left.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other-database");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("create table Lamps (ID integer)");
        db.close();
    }
    QSqlDatabase::removeDatabase("other-database");
}

TEST_F(DesignerDatabaseTest, AFileThatIsNotASoundDesignerDatabaseIsRefusedByItsPathAndLeftAsItWas)
{
    struct TCase {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const TCase cases[] = {
        {"damaged bytes",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The length 16 is given because the SQLite signature ends in a zero byte, at which a
             // plain string conversion would stop. The signature is thus right and only what
             // follows it is not a database.
             file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(2000, '\x5A'));
         }},
        {"text file", [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[Room]\r\nRoomCount=3\r\n");
         }},
        {"another program's database", WriteOtherDatabase},
        {"a folder in its place", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so nothing made by the case before lies at the path.
        TTempUserDir folder;
        TestMessages().Clear();
        const QString path = DatabasePath();
        QDir().mkpath(QFileInfo(path).path());
        c.make(path);
        const QByteArray before = FileBytes(path);

        QString reason;
        EXPECT_FALSE(DModule().Open(&reason));
        EXPECT_TRUE(reason.contains(path)) << reason.toStdString();
        EXPECT_FALSE(DModule().IsOpen());
        EXPECT_FALSE(DModule().ExecSQL("insert into RmIcons(RoomID,LampID) values('A',0)"));

        EXPECT_FALSE(DModule().OpenOrReport());
        // The list was cleared at the start of the case, so exactly one entry also shows that the
        // plain Open and the failed insert put up no message of their own.
        ASSERT_EQ(TestMessages().Errors.size(), 1);
        EXPECT_TRUE(TestMessages().Errors[0].startsWith(reason)) << TestMessages().Errors[0].toStdString();
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_FALSE(QFileInfo::exists(path + ".new"));
    }
}

} // namespace

} // namespace test_DesignerDatabase

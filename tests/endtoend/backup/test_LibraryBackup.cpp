// Backups of the PC's own data: the IR code library, the DMX lamp library and the touch-screen designer's tables
// and folders. Round trips give the project's rows back exactly (quotes included), a restore takes only a sound
// backup of its own kind, and a failure anywhere leaves the target file, the project's tables and the
// designer's folders as they were.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "backup/zanLibraryBackup.h"
#include "backup/zanLibraryFolders.h"
#include "devices/dimmer/backup/zanDMXLibraryBackup.h"
#include "devices/remote/backup/zanIRCodeLibraryBackup.h"
#include "touchscreen/backup/zanTouchScreenBackup.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <initializer_list>

namespace test_LibraryBackup {

namespace {

// The ASSERT needs a void function and returns only from this helper, so a statement that fails
// marks the test as failed while the test itself runs on. The message therefore carries both the
// database's error text and the SQL.
void RunProject(const QString& sql)
{
    QSqlQuery query(PublicConnection);
    ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
}

// Every row of the kind's project tables, table by table.
QString ProjectDump(TLibraryPage kind)
{
    // The table list comes from the same LibraryTablesOf that the tests use to read a backup file,
    // so the text of the project and the text of a backup can be compared directly.
    return DumpTables(PublicConnection, LibraryTablesOf(kind));
}

// Writes a whole file in place of whatever was there. The parent folders are made first because
// QFile creates none, and Truncate drops the old content, so the same helper serves to create a
// file and to change one. The content is on disk once the QFile goes out of scope at the end.
void WriteFile(const QString& path, const QByteArray& content)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The files below a folder with their contents, "name=content" sorted; empty for a missing folder.
QStringList FolderFiles(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    // Hidden files are listed too, so that a leftover with a leading dot would show. Without
    // FollowSymlinks the iterator enters no linked folder, but a link to a file is still listed,
    // which the link test relies on.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files << root.relativeFilePath(path) + QLatin1Char('=') + QString::fromUtf8(ReadWholeFile(path));
    }
    // QDirIterator promises no order, so only the sorted list can be compared with a fixed one. A
    // file in a subfolder keeps its relative path, as in "sub/extra.cfg=nested".
    files.sort();
    return files;
}

// One entry a folder, in a fixed order that the tests index by: 0 is the room files, 1 the
// pictures, 2 the timer. A missing folder gives an empty string and not a shorter list, so the
// positions hold.
QStringList DesignerFiles()
{
    return {FolderFiles(UserFilePath(UserFile::DesignerRoomFiles)).join(QLatin1Char(';')),
            FolderFiles(UserFilePath(UserFile::DesignerRoomPictures)).join(QLatin1Char(';')),
            FolderFiles(UserFilePath(UserFile::DesignerTimer)).join(QLatin1Char(';'))};
}

// The doubled quotes are SQL escapes, so the stored remark is Bob's amplifier with a single one.
// The rows also cover values that a copy could easily lose: an empty code with a pack count of 0,
// and a remark that is not ASCII.
void FillRemoteLibrary()
{
    RunProject("insert into tblRemoteDevice (ID, Remark) values (1, 'TV'), (2, 'Bob''s amplifier')");
    RunProject("insert into tblRemoteCode (ID, Remark, RemoteDeviceID, Code, QtyPack) values "
               "(1, 'power', 1, '1,2,3', 1), (2, 'volume ''up''', 2, '', 0), (3, '电源', 2, '9,8', 2)");
}

// Puts at least one row into each of the ten lamp tables, parents before the rows that name them:
// type 1 has subtype 1, which has material 1 with detail 1, which has levels for channels 1 and 2.
// A table skipped by a backup or a restore would therefore change the dump.
void FillLampLibrary()
{
    RunProject("insert into defDMXLampType (DMXLampType, Remark) values (1, 'Moving head'), (2, 'Par ''RGB''')");
    RunProject("insert into defDMXLampSubType (DMXLampSubType, DMXLampType, QtyChns, Remark) values (1, 1, 3, 'Spot')");
    RunProject("insert into defMaterial (MaterialID, Remark) values (1, 'Warm')");
    RunProject("insert into defMaterialDtl (MaterialDtlID, MaterialID, Remark) values (1, 1, 'Dim')");
    RunProject("insert into tblSubTypeMaterial (MaterialID, DMXLampSubType, DMXLampType) values (1, 1, 1)");
    RunProject("insert into tblSubTypeMaterialDtl (MaterialDtlID, MaterialID, DMXLampSubType, DMXLampType) "
               "values (1, 1, 1, 1)");
    RunProject("insert into tblDMXChnsOfMaterialDtl (DMXChnsNO, MaterialDtlID, MaterialID, DMXLampSubType, "
               "DMXLampType, LevelValue) values (1, 1, 1, 1, 1, 40), (2, 1, 1, 1, 1, 100)");
    RunProject("insert into defDMXStartAddr (DMXStartAddr, DMXLampSubType, DMXLampType) values (1, 1, 1), (4, 1, 1)");
    RunProject("insert into defDMXProperty (DMXPropertyID, Remark) values (1, 'Pan'), (2, 'Tilt')");
    // The second row names property -1, while only 1 and 2 were inserted above. The round trip has
    // to keep such a value as it is, though no property row answers to it.
    RunProject("insert into defDMXChnsPropertyOfCurSubType (DMXChnsNO, DMXLampSubType, DMXLampType, ChangeLevel, "
               "DMXPropertyID) values (1, 1, 1, 50, 1), (2, 1, 1, 100, -1)");
}

// Covers all thirteen touch-screen tables, the number the step counts below expect. The rows hang
// together by ID: room 1 owns the lamp and the scene, and timer 1 runs group 1 at 7:30 and is used
// by the working, rest and feast day rows.
void FillTouchScreenTables()
{
    RunProject("insert into tblGraphicsRoomInfo (RoomID, RoomPicName, Remark) values (1, 'Hall.jpg', 'Jo''s hall')");
    RunProject("insert into tblGraphicsLampInfo (LampID, RoomID, X, Y, LampRemark, SubNetID, DeviceID, ChnsID) "
               "values (0, 1, 10, 20, 'Lamp', 1, 5, 2)");
    RunProject("insert into tblGraphicsQueInfo (RoomID, QueID, Remark, RemarkOff, Mode) values (1, 1, 'On', 'Off', 2)");
    RunProject("insert into tblGraphicsChnsInfoOfCurQue (RoomID, QueID, ObjectID, Kind, SubNetID, DeviceID, "
               "FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond, IsOwnCurRoom) "
               "values (1, 1, 0, 1, 1, 5, 2, 100, 0, 3, 1)");
    RunProject("insert into tblGraphicsGroup (GroupID, Remark) values (1, 'Evening')");
    RunProject("insert into tblGraphicsMember (GroupID, MemberID, SubNetID, DeviceID, KindID, FirstParameter, "
               "SecondParameter, RunTimeMinute, RunTimeSecond, Remark) values (1, 1, 1, 5, 1, 2, 80, 0, 1, 'm')");
    RunProject("insert into tblGraphicsIPInfo (IP, Remark) values ('127.0.0.1', 'Screen')");
    // This table is updated, not inserted into, so it must already hold a row. An update that
    // matches nothing still succeeds, and the time zone would then go untested without a failure
    // here.
    RunProject("update tblGraphicsTimeZone set Latitude=31, TimeZone='8.00', TimeZoneNote='Beijing'");
    RunProject("insert into tblNormalInfoTS (NormalID, Remark) values (1, 'Workday')");
    RunProject("insert into tblNormalDtlTS (NormalID, NormalDtlID, HourPart, MinutePart, GroupID, Remark, Status) "
               "values (1, 1, 7, 30, 1, 'Wake', 1)");
    RunProject("insert into tblWorkingDayTS (WorkingDayID, NormalID) values (1, 1)");
    RunProject("insert into tblRestDayTS (ID, WeekID, NormalID) values (1, 6, 1)");
    RunProject("insert into tblFeastDayTS (DateID, MonthID, DayID, NormalID) values (1, 10, 1, 1)");
}

// Gives each of the three folders a file of its own, with different contents so that a mix-up of
// folders would show. The nested file makes the copies prove that they go down into subfolders.
void FillDesignerFolders()
{
    WriteFile(UserFilePath(UserFile::DesignerRoomFiles) + "/Hall.cfg", "room 1");
    WriteFile(UserFilePath(UserFile::DesignerRoomFiles) + "/sub/extra.cfg", "nested");
    WriteFile(UserFilePath(UserFile::DesignerRoomPictures) + "/Hall.jpg", "picture");
    WriteFile(UserFilePath(UserFile::DesignerTimer) + "/Timer.dat", "timer");
}

// Fixture for the backups that run without a window. Backup files go into a temporary folder of
// their own, apart from the designer's folders, so a test can list that folder and see every file
// a backup left in it.
class TLibraryBackupTest : public TZanTest {
protected:
    // The base class is set up first. A fatal failure here makes GoogleTest skip the test body, so
    // no test runs with an unusable folder. The three registrations have to come before any backup
    // or restore, because the pages' handlers are looked up at run time, as BackupHandlerOf does
    // below.
    void SetUp() override
    {
        TZanTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // What the remote and dimmer families and the designer register at start-up.
        RegisterIRCodeLibraryBackup();
        RegisterDMXLibraryBackup();
        RegisterTouchScreenBackup();
    }
    QString Path(const QString& name) const { return folder.filePath(name); }

    TTempUserDir user;
    QTemporaryDir folder;
};

TEST_F(TLibraryBackupTest, LibraryRoundTripsGiveTheProjectsRowsBackExactly)
{
    FillRemoteLibrary();
    FillLampLibrary();
    // Both dumps are taken before the backups and serve as the expected state after the restores.
    // Their text holds every row, so one comparison covers missing, changed and surplus rows
    // alike.
    const QString remoteRows = ProjectDump(TLibraryPage::CodeLibrary);
    const QString lampRows = ProjectDump(TLibraryPage::LampLibrary);
    ASSERT_TRUE(RunLibraryBackup(TLibraryPage::CodeLibrary, Path("remote.db")));
    int steps = 0;
    ASSERT_TRUE(RunLibraryBackup(TLibraryPage::LampLibrary, Path("lamps.db"), [&] { ++steps; }));
    EXPECT_EQ(steps, 10);   // one a table
    // The stored rows are also compared with a fixed text. Without it, a backup and a restore that
    // went wrong in matching ways would cancel out and still pass the round trip.
    ExpectGolden(DumpBackupFile(Path("lamps.db"), LibraryTablesOf(TLibraryPage::LampLibrary)), "library-lamps.txt");

    // The project changes: rows gone, rows changed, rows added.
    RunProject("delete from tblRemoteCode where ID=1");
    // Together with the deleted code and the added appliance, this asks three things of the
    // restore: bring back a row that is gone, reset one that changed and remove one the backup
    // never had. A restore that only inserted or merged would fail on Radio or on Fan.
    RunProject("update tblRemoteDevice set Remark='Radio' where ID=1");
    RunProject("insert into tblRemoteDevice (ID, Remark) values (9, 'Fan')");
    for (const QString& table : LibraryTablesOf(TLibraryPage::LampLibrary))
        RunProject("delete from " + table);

    EXPECT_EQ(RunLibraryRestore(TLibraryPage::CodeLibrary, Path("remote.db")), TLibraryRestoreResult::Succeeded);
    EXPECT_EQ(RunLibraryRestore(TLibraryPage::LampLibrary, Path("lamps.db")), TLibraryRestoreResult::Succeeded);
    EXPECT_EQ(ProjectDump(TLibraryPage::CodeLibrary).toStdString(), remoteRows.toStdString());
    EXPECT_EQ(ProjectDump(TLibraryPage::LampLibrary).toStdString(), lampRows.toStdString());
    // Keeps the comparisons above from passing on two empty dumps, and shows that the quote was
    // stored once, not as the doubled SQL escape.
    EXPECT_TRUE(remoteRows.contains("Remark='Bob's amplifier'"));
}

// The kinds and folder names that backups written before carry: a restore takes a file only by them.
TEST_F(TLibraryBackupTest, EveryPageRecordsTheKindAndFoldersOfTheBackupsWrittenBefore)
{
    // Each row pairs a page with the text its backup must carry and the folder names inside it.
    // These values are a file format: changing one in the program makes the older backups
    // unreadable, so a failure here should not be settled by editing the table.
    const struct {
        TLibraryPage Page;
        const char* Kind;
        QStringList Folders;
    } pages[] = {{TLibraryPage::CodeLibrary, "RemoteCodes", {}},
                 {TLibraryPage::LampLibrary, "LampLibrary", {}},
                 {TLibraryPage::ScreenData, "TouchScreen", {"CFG", "RoomPic", "Timer"}}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.Kind);
        const TLibraryBackupHandler* handler = BackupHandlerOf(page.Page);
        ASSERT_NE(handler, nullptr);
        QStringList folders;
        for (const TLibraryBackupFolder& folder : handler->Folders)
            folders << folder.NameInBackup;
        // QStringList compares in order, so the handler must list its folders in this order as
        // well as under these names. The two libraries have an empty list.
        EXPECT_EQ(folders, page.Folders);
        const QString file = Path(QString::fromLatin1(page.Kind) + ".db");
        // No rows were added for this test, so it also shows that the kind is recorded whatever
        // the tables hold.
        ASSERT_TRUE(RunLibraryBackup(page.Page, file));
        TBackupConnection backup(file, "kind-check");
        ASSERT_TRUE(backup.Open());
        QSqlQuery kind(backup.Database());
        ASSERT_TRUE(kind.exec("select Kind from BackupKind") && kind.next());
        EXPECT_EQ(kind.value(0).toString().toStdString(), page.Kind);
        // The kind table must hold exactly one row; a second one would leave the file's kind open.
        EXPECT_FALSE(kind.next());
    }
}

TEST_F(TLibraryBackupTest, RestoreTakesOnlyASoundBackupOfItsOwnKindAndDeletesNothingOtherwise)
{
    OpenLanguageFile(1);
    FillRemoteLibrary();
    FillLampLibrary();
    ASSERT_TRUE(RunLibraryBackup(TLibraryPage::CodeLibrary, Path("remote.db")));
    ASSERT_TRUE(RunLibraryBackup(TLibraryPage::LampLibrary, Path("lamps.db")));
    ASSERT_TRUE(CopyBackupTemplate(Path("device.db")));   // a device backup records no kind
    WriteFile(Path("text.db"), "[IRModule]\nEnableKeys=1\n");
    // A backup of the right kind, spoilt by the statements.
    const auto spoilt = [this](const char* name, std::initializer_list<const char*> statements) {
        ASSERT_TRUE(RunLibraryBackup(TLibraryPage::CodeLibrary, Path(name)));
        TBackupConnection backup(Path(name));
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        for (const char* statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement;
    };
    // Its code table lost a column the project has.
    spoilt("short.db", {"alter table tblRemoteCode drop column QtyPack"});
    // Its code table is a view: reading it would run the file's own select.
    spoilt("view.db", {"alter table tblRemoteCode rename to tblRemoteCodeOfTheFile",
                       "create view tblRemoteCode as select * from tblRemoteCodeOfTheFile"});
    // Code of the file's own, named before anything runs it (its overflow would show a run).
    spoilt("generated.db", {"alter table tblRemoteCode add column Broken integer "
                            "generated always as (abs(-9223372036854775807 - 1)) virtual"});
    // In both files -9223372036854775807 - 1 gives the smallest 64-bit integer. Its absolute value
    // would be 9223372036854775808, one more than the type can hold, so SQLite reports an overflow
    // as soon as the expression is evaluated. The trigger would do that on an insert, the virtual
    // column when it is read.
    spoilt("trigger.db", {"create trigger CodeAdded after insert on tblRemoteCode "
                          "begin select abs(-9223372036854775807 - 1); end"});
    // A damaged backup: its pages after the header zeroed.
    ASSERT_TRUE(RunLibraryBackup(TLibraryPage::CodeLibrary, Path("damaged.db")));
    {
        QFile damaged(Path("damaged.db"));
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        // The first 4096 bytes stay, so the file still begins like a database, and the length
        // stays the same as well: of 20480 bytes, the last 16384 become zero. The enclosing block
        // closes the file before a restore reads it.
        damaged.seek(4096);
        damaged.write(QByteArray(damaged.size() - 4096, '\0'));
    }
    // This appliance is added after all the backups were made, so none of them holds it. Any
    // restore that went through, or only emptied the table, would lose row 7 and show in the final
    // dump.
    RunProject("insert into tblRemoteDevice (ID, Remark) values (7, 'kept')");
    const QString remoteRows = ProjectDump(TLibraryPage::CodeLibrary);
    const QString lampRows = ProjectDump(TLibraryPage::LampLibrary);

    // The reason may be left out because the member has a default. Such rows only need some reason
    // to be given, while the three files with code of their own must name the exact object.
    // missing.db was never created, so a file that does not exist is covered too.
    const struct {
        TLibraryPage Kind;
        const char* File;
        QString Reason = {};   // the reason, where it is the installer's to read
    } refused[] = {
        {TLibraryPage::LampLibrary, "remote.db"}, {TLibraryPage::CodeLibrary, "lamps.db"},
        {TLibraryPage::ScreenData, "remote.db"}, {TLibraryPage::CodeLibrary, "device.db"},
        {TLibraryPage::CodeLibrary, "text.db"},   {TLibraryPage::CodeLibrary, "short.db"},
        {TLibraryPage::CodeLibrary, "damaged.db"}, {TLibraryPage::CodeLibrary, "missing.db"},
        {TLibraryPage::CodeLibrary, "view.db", HoldsCodeRefusal("00471", "tblRemoteCode")},
        {TLibraryPage::CodeLibrary, "generated.db", HoldsCodeRefusal("00474", "tblRemoteCode", "Broken")},
        {TLibraryPage::CodeLibrary, "trigger.db", HoldsCodeRefusal("00472", "CodeAdded")},
    };
    for (const auto& file : refused) {
        SCOPED_TRACE(file.File);
        QString reason;
        // Damaged, missing and foreign files all have to give the same result, NotThisKind. Failed
        // is kept for a restore that had passed this check.
        EXPECT_EQ(RunLibraryRestore(file.Kind, Path(file.File), {}, {}, &reason), TLibraryRestoreResult::NotThisKind);
        EXPECT_FALSE(reason.isEmpty());
        if (!file.Reason.isEmpty())
            EXPECT_EQ(reason, file.Reason) << reason.toStdString();
    }
    EXPECT_EQ(RunLibraryFolderRestore(TLibraryPage::ScreenData, Path("lamps.db")), TLibraryRestoreResult::NotThisKind);
    // One comparison after all twelve refusals is enough: nothing puts rows back in between, so a
    // row lost to any of them would still be missing here.
    EXPECT_EQ(ProjectDump(TLibraryPage::CodeLibrary).toStdString(), remoteRows.toStdString());
    EXPECT_EQ(ProjectDump(TLibraryPage::LampLibrary).toStdString(), lampRows.toStdString());
}

TEST_F(TLibraryBackupTest, ARestoreThatFailsHalfwayLeavesEveryTableAsItWas)
{
    FillRemoteLibrary();
    ASSERT_TRUE(RunLibraryBackup(TLibraryPage::CodeLibrary, Path("remote.db")));
    // The backup's codes repeat an ID, which the project's key refuses: the appliances were copied by then.
    {
        TBackupConnection backup(Path("remote.db"));
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        // A table made by "create table as select" takes over the columns and rows but not the
        // primary key. Only for that reason can the row with ID 1 be inserted a second time below,
        // while the renamed table still has the columns the restore looks for.
        ASSERT_TRUE(query.exec("create table codes as select * from tblRemoteCode"));
        ASSERT_TRUE(query.exec("drop table tblRemoteCode"));
        ASSERT_TRUE(query.exec("alter table codes rename to tblRemoteCode"));
        ASSERT_TRUE(query.exec("insert into tblRemoteCode select * from tblRemoteCode where ID=1"));
    }
    // The project must differ from the backup in the appliances, which are copied first. Otherwise
    // a restore that stopped halfway without undoing its work would leave the same appliance rows
    // and go unnoticed. Here it would bring back 2 and lose 5.
    RunProject("delete from tblRemoteDevice where ID=2");
    RunProject("insert into tblRemoteDevice (ID, Remark) values (5, 'Projector')");
    const QString before = ProjectDump(TLibraryPage::CodeLibrary);

    // Failed and not NotThisKind: the file passes the check of its kind and columns, and the error
    // comes only while rows are being written.
    EXPECT_EQ(RunLibraryRestore(TLibraryPage::CodeLibrary, Path("remote.db")), TLibraryRestoreResult::Failed);
    EXPECT_EQ(ProjectDump(TLibraryPage::CodeLibrary).toStdString(), before.toStdString());
}

TEST_F(TLibraryBackupTest, AFailedBackupLeavesTheEarlierFileAndNothingElse)
{
    FillRemoteLibrary();
    ASSERT_TRUE(RunLibraryBackup(TLibraryPage::CodeLibrary, Path("remote.db")));
    const QByteArray earlier = FileHash(Path("remote.db"));
    // The project lost a table the backup reads.
    RunProject("drop table tblRemoteCode");
    // The new appliance makes the readable table differ from the earlier backup, so a file
    // rewritten in part could not keep its old hash.
    RunProject("insert into tblRemoteDevice (ID, Remark) values (3, 'new')");

    EXPECT_FALSE(RunLibraryBackup(TLibraryPage::CodeLibrary, Path("remote.db")));
    // The second path has no earlier file. A failed backup must leave nothing there, neither a
    // partial database nor one without rows.
    EXPECT_FALSE(RunLibraryBackup(TLibraryPage::CodeLibrary, Path("fresh.db")));
    EXPECT_EQ(FileHash(Path("remote.db")), earlier);
    // Hidden entries are included so that a temporary file with a leading dot would be found as
    // well.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"remote.db"});
}

TEST_F(TLibraryBackupTest, TouchScreenRoundTripGivesTablesAndFoldersBackAndKeepsFilesTheBackupLacks)
{
    FillTouchScreenTables();
    FillDesignerFolders();
    const QString tables = ProjectDump(TLibraryPage::ScreenData);
    const QStringList files = DesignerFiles();
    int steps = 0;
    // Neither "backups" nor "deeper" exists yet, so the backup has to make the whole path. The
    // name is used twice: for the folder Villa and for the database Villa.db in it.
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, Path("backups/deeper"), "Villa", [&] { ++steps; }));
    EXPECT_EQ(steps, 3 + 13);   // one a folder and a table
    const QString backupFolder = Path("backups/deeper/Villa");
    EXPECT_EQ(FolderFiles(backupFolder + "/CFG"), (QStringList{"Hall.cfg=room 1", "sub/extra.cfg=nested"}));
    EXPECT_EQ(FolderFiles(backupFolder + "/Timer"), QStringList{"Timer.dat=timer"});

    // The project and the designer's files change.
    RunProject("delete from tblGraphicsRoomInfo");
    RunProject("insert into tblGraphicsRoomInfo (RoomID, RoomPicName, Remark) values (4, 'Attic.jpg', 'Attic')");
    RunProject("update tblGraphicsTimeZone set TimeZone='1.00'");
    RunProject("delete from tblNormalDtlTS");
    // This file is also in the backup and must get its old content back. Attic.jpg in the next
    // line is not in the backup and must survive, so the two lines cover overwriting and leaving
    // alone.
    WriteFile(UserFilePath(UserFile::DesignerRoomFiles) + "/Hall.cfg", "changed");
    WriteFile(UserFilePath(UserFile::DesignerRoomPictures) + "/Attic.jpg", "attic");

    // The counter still holds the backup's sixteen steps and is reset so that the next check
    // counts the restore alone.
    steps = 0;
    ASSERT_EQ(RunLibraryFolderRestore(TLibraryPage::ScreenData, backupFolder + "/Villa.db", [&] { ++steps; }), TLibraryRestoreResult::Succeeded);
    EXPECT_EQ(steps, 3 + 13);
    EXPECT_EQ(ProjectDump(TLibraryPage::ScreenData).toStdString(), tables.toStdString());
    // Only the entries 0 and 2 are compared with the earlier list. Entry 1, the pictures, differs
    // on purpose by Attic.jpg and has its own check.
    EXPECT_EQ(DesignerFiles()[0], files[0]);
    // A picture the backup does not hold stays beside the restored ones.
    EXPECT_EQ(FolderFiles(UserFilePath(UserFile::DesignerRoomPictures)),
              (QStringList{"Attic.jpg=attic", "Hall.jpg=picture"}));
    EXPECT_EQ(DesignerFiles()[2], files[2]);
    // No staged or moved-aside copy stays behind.
    EXPECT_EQ(FolderEntries(UserFilePath(UserFile::DesignerFolder)),
              (QStringList{"CFG", "RoomPic", "Timer"}));
}

TEST_F(TLibraryBackupTest, ASecondTouchScreenBackupReplacesTheFirstInsteadOfAddingToIt)
{
    FillTouchScreenTables();
    FillDesignerFolders();
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder.path(), "Villa"));
    // One table row and one file are taken away between the two backups of the same name. If the
    // second were written over or into the first, the group Evening or Hall.cfg would still be in
    // it.
    RunProject("delete from tblGraphicsGroup");
    ASSERT_TRUE(QFile::remove(UserFilePath(UserFile::DesignerRoomFiles) + "/Hall.cfg"));
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder.path(), "Villa"));

    const QString database = Path("Villa/Villa.db");
    // The expected text is the project's present state, not a saved one, so the file must match
    // the project as it was at the second backup.
    EXPECT_EQ(DumpBackupFile(database, LibraryTablesOf(TLibraryPage::ScreenData)).toStdString(),
              ProjectDump(TLibraryPage::ScreenData).toStdString());
    EXPECT_EQ(FolderFiles(Path("Villa/CFG")), QStringList{"sub/extra.cfg=nested"});
    EXPECT_EQ(FolderEntries(Path("Villa")),
              (QStringList{"CFG", "RoomPic", "Timer", "Villa.db"}));
}

TEST_F(TLibraryBackupTest, ATouchScreenRestoreWhoseTimerCopyFailsChangesNothing)
{
    FillTouchScreenTables();
    FillDesignerFolders();
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder.path(), "Villa"));
    const QString database = Path("Villa/Villa.db");
    // The project is moved away from the backup in the tables, in a file's content and by a
    // missing file. Each part of a restore that took effect would then show as a difference from
    // the state saved below.
    RunProject("delete from tblGraphicsLampInfo");
    WriteFile(UserFilePath(UserFile::DesignerRoomFiles) + "/Hall.cfg", "changed");
    ASSERT_TRUE(QFile::remove(UserFilePath(UserFile::DesignerRoomPictures) + "/Hall.jpg"));
    const QString tables = ProjectDump(TLibraryPage::ScreenData);
    const QStringList files = DesignerFiles();

    // The backup's Timer is no folder: CFG and RoomPic were staged by then.
    ASSERT_TRUE(QDir(Path("Villa/Timer")).removeRecursively());
    WriteFile(Path("Villa/Timer"), "not a folder");
    EXPECT_EQ(RunLibraryFolderRestore(TLibraryPage::ScreenData, database), TLibraryRestoreResult::Failed);
    EXPECT_EQ(ProjectDump(TLibraryPage::ScreenData).toStdString(), tables.toStdString());
    EXPECT_EQ(DesignerFiles(), files);

    // A copy whose tables cannot go in (a room picture named twice) fails after the folders were staged.
    ASSERT_TRUE(QFile::remove(Path("Villa/Timer")));
    // Timer becomes a folder again, though an empty one, so that the folder copies succeed this
    // time and the failure can come only from the tables.
    ASSERT_TRUE(QDir().mkpath(Path("Villa/Timer")));
    {
        TBackupConnection backup(database);
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        // The index is dropped in the backup only, so the second room can be inserted there. The
        // project still has its own, which must refuse HALL.JPG beside Hall.jpg: the two names
        // count as the same picture whatever their case.
        ASSERT_TRUE(query.exec("drop index tblGraphicsRoomInfoPicture"));
        ASSERT_TRUE(query.exec("insert into tblGraphicsRoomInfo (RoomID, RoomPicName) values (2, 'HALL.JPG')"));
    }
    EXPECT_EQ(RunLibraryFolderRestore(TLibraryPage::ScreenData, database), TLibraryRestoreResult::Failed);
    EXPECT_EQ(ProjectDump(TLibraryPage::ScreenData).toStdString(), tables.toStdString());
    EXPECT_EQ(DesignerFiles(), files);
    // After both failures only the three real folders may be left, so the copies staged before
    // each failure must have been removed.
    EXPECT_EQ(FolderEntries(UserFilePath(UserFile::DesignerFolder)),
              (QStringList{"CFG", "RoomPic", "Timer"}));
}

TEST_F(TLibraryBackupTest, FolderCopiesFollowNoLinkAndTakeOnlyPlainNames)
{
    FillDesignerFolders();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    WriteFile(outside.filePath("secret.txt"), "secret");
    // QFile::link takes the target first and the link's own name second. One link leads to a
    // folder and the other to a file, since a copy meets them in different ways: by descending
    // into the one and by reading the other.
    ASSERT_TRUE(QFile::link(outside.path(), UserFilePath(UserFile::DesignerRoomFiles) + "/elsewhere"));
    ASSERT_TRUE(QFile::link(outside.filePath("secret.txt"), UserFilePath(UserFile::DesignerTimer) + "/secret.txt"));
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder.path(), "Villa"));
    EXPECT_EQ(FolderFiles(Path("Villa/CFG")), (QStringList{"Hall.cfg=room 1", "sub/extra.cfg=nested"}));
    EXPECT_EQ(FolderFiles(Path("Villa/Timer")), QStringList{"Timer.dat=timer"});

    // Refused are the empty name, the two names that stand for a folder itself and its parent,
    // both kinds of slash and a control character: "tab\there" holds a real tab. Dots alone are no
    // reason, as ".hidden" and "a..b" in the next list show.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "tab\there"})
        EXPECT_FALSE(IsPlainFileName(QString::fromUtf8(name))) << name;
    for (const char* name : {"Villa", "备份 2026", ".hidden", "a..b"})
        EXPECT_TRUE(IsPlainFileName(QString::fromUtf8(name))) << name;
    // With ".." as its name the backup would land beside the chosen folder instead of in it, so
    // the name check has to hold in the backup call too, not only in IsPlainFileName.
    EXPECT_FALSE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder.path(), ".."));
}

} // namespace

} // namespace test_LibraryBackup

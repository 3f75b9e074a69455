// The folders of the walk over chosen files: every folder the program copies, lists or moves, found from where the
// program lists them (the library pages' carried folders, the designer's and the screens' folders, the device
// pictures, the icons, the project's folder and the schema), with the folder itself unreadable, listable but not
// searchable (its names read, nothing about its entries), below a parent that is listable but not searchable (so
// that whether the folder is there cannot be told), and with a file in it unreadable. The work fails naming what it
// could not read and leaves what it works on as it was: a copy or a search that took an unreadable folder for an
// empty one, or one whose state cannot be told for a missing one, would report success with files missing, or
// write a second file beside the one it should replace. Root reads everything, so the walk runs in a child held to the
// file modes (tests/support/UnprivilegedChild.h). The project's own files and a folder that stands in the way
// of a move are tried there too.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UnprivilegedChild.h"
#include "app/families/zanFamilies.h"
#include "backup/zanLibraryBackup.h"
#include "backup/zanLibraryFolders.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanStagedFiles.h"
#include "touchscreen/standalone/link/zanStandaloneTransferFiles.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "ui/deviceviews/zanDeviceAddressPic.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <functional>
#include <sys/stat.h>

namespace test_ChosenFolders {

namespace {

// The file each case puts in the folder: a picture, which every folder of the walk may hold.
const QString KeptFile = QStringLiteral("Kept.jpg");

// What the work cannot read, each in turn.
enum class TUnreadable {
    Folder,              // the folder at 0300: the program may enter it and write in it, not list it
    FolderNotSearched,   // the folder at 0600: its names may be listed, its entries not looked at
    ParentNotSearched,   // the folder's parent at 0600: whether the folder is there cannot be told
    FileInside,          // the file the work reads in the folder, at 0
};

const char* Named(TUnreadable kind)
{
    switch (kind) {
    case TUnreadable::Folder:
        return " unreadable";
    case TUnreadable::FolderNotSearched:
        return " listable, not searchable";
    case TUnreadable::ParentNotSearched:
        return " below a parent that is listable, not searchable";
    case TUnreadable::FileInside:
        return " with a file in it that cannot be read";
    }
    return "";
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Every row of the tables, in a fixed order.
QString TableState(const QStringList& tables)
{
    QStringList state;
    for (const QString& table : tables)
        state << table + ':' + ProjectRows("select * from " + table + " order by 1").join('|');
    return state.join('\n');
}

// One folder the program copies, lists or moves, and its work on it.
struct TFolderCase {
    QString Name;
    // Makes what the work needs and gives the folder.
    std::function<QString()> Folder;
    // The program's work: whether it succeeded; what it said goes into `said`.
    std::function<bool(QString& said)> Run;
    // What must stay as it was when the work fails.
    std::function<QString()> State;
    // The work reads the files in the folder (a copy, an upload), and the file it reads there: one that cannot be
    // read fails it too. Empty: it only lists the folder.
    QString FileRead = {};
    // The work says a folder it cannot read once in a run (the start's sweep): said before in the run counts.
    bool SaysOncePerRun = false;
};

// In the child: the parent's project and a user folder in the child's own folder, English texts, every family.
class TUnprivilegedChildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (UnprivilegedChildFolder().isEmpty())
            GTEST_SKIP() << "run by TChosenFoldersTest only";
        work = UnprivilegedChildFolder();
        ResetPublicVariants();
        TestMessages().Clear();
        SetUserDir(work + "/user");
        OpenLanguageFile(1);
        RegisterAllFamilies();
        ASSERT_TRUE(OpenProject());
    }
    void TearDown() override
    {
        SetPictureChooser({});
        CloseDatabase();
    }
    bool OpenProject() const { return OpenPublicConnection(work + "/Environment.db"); }
    // What was said: the work's own text and every message and error box.
    static QString Said(const QString& text)
    {
        return text + '\n' + TestMessages().Messages.join('\n') + '\n' + TestMessages().Errors.join('\n');
    }

    QString work;
};

class TChosenFoldersChild : public TUnprivilegedChildTest {
protected:
    // The folder unreadable in each way, and a file in it that cannot be read where the work reads it: the work
    // fails naming what it could not read and what it works on stays as it was.
    void Walk(const TFolderCase& place)
    {
        for (const TUnreadable kind : {TUnreadable::Folder, TUnreadable::FolderNotSearched,
                                       TUnreadable::ParentNotSearched, TUnreadable::FileInside}) {
            if (kind == TUnreadable::FileInside && place.FileRead.isEmpty())
                continue;
            SCOPED_TRACE((place.Name + Named(kind)).toStdString());
            const QString folder = place.Folder();
            ASSERT_FALSE(folder.isEmpty());
            ASSERT_NO_FATAL_FAILURE(WriteFile(QDir(folder).filePath(KeptFile), "kept"));
            if (!place.FileRead.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(place.FileRead)))
                ASSERT_NO_FATAL_FAILURE(WriteFile(QDir(folder).filePath(place.FileRead), "select 1;"));
            const QString before = place.State();
            const QString unreadable = kind == TUnreadable::FileInside          ? QDir(folder).filePath(place.FileRead)
                                       : kind == TUnreadable::ParentNotSearched ? QFileInfo(folder).path()
                                                                                : folder;
            ASSERT_NE(unreadable, work) << "the child's own folder holds its project";
            const mode_t mode = kind == TUnreadable::FileInside ? 0 : kind == TUnreadable::Folder ? 0300 : 0600;
            ASSERT_EQ(::chmod(QFile::encodeName(unreadable).constData(), mode), 0);
            TestMessages().Clear();
            QString said;
            const bool done = place.Run(said);
            said = Said(said);
            ::chmod(QFile::encodeName(unreadable).constData(), kind == TUnreadable::FileInside ? 0600 : 0700);
            EXPECT_FALSE(done) << "it took what it could not read for whole";
            EXPECT_TRUE((place.SaysOncePerRun ? said + saidInRun : said).contains(QDir::toNativeSeparators(unreadable)))
                << "said: " << said.toStdString();
            saidInRun += said;
            EXPECT_EQ(place.State().toStdString(), before.toStdString()) << "something was half changed";
        }
    }

    QString saidInRun;
};

// The designer's data of side 'A' or 'B': a row in one of its tables and a file in each carried folder.
void MakeDesignerData(const TLibraryBackupHandler& handler, char side)
{
    const QString text(QLatin1Char{side});
    ASSERT_TRUE(ExecSQL("delete from tblNormalInfoTS"));
    ASSERT_TRUE(ExecSQL("insert into tblNormalInfoTS (NormalID, Remark) values (1, ?)", {text}));
    for (const TLibraryBackupFolder& carried : handler.Folders)
        ASSERT_NO_FATAL_FAILURE(WriteFile(UserFilePath(carried.UserFolder + "/Data.dat"), text.toUtf8()));
}

TEST_F(TChosenFoldersChild, DISABLED_EveryFolderFailsByNameWhenItOrAFileInItCannotBeRead)
{
    // Every folder a screen's files are downloaded into: a file named in another letter case replaces the one
    // there, which only a listing finds. The journal's sweep at the start lists them too (walked first: a backup
    // finishes the journal before it starts, and a folder the sweep cannot read is said once in a run).
    QStringList screenFolders = DesignerFolders();
    for (const QString& folder : ScreenFileFolders())
        if (!screenFolders.join('\n').contains(folder + '/'))
            screenFolders << folder;
    for (const QString& folder : screenFolders) {
        const auto made = [folder] {
            EXPECT_TRUE(QDir().mkpath(UserFilePath(folder)));
            return UserFilePath(folder);
        };
        Walk({"a download into " + folder, made,
              [folder](QString& said) {
                  return StandaloneTransferFiles::StoreDownload(folder, {{0, KeptFile.toUpper(), 3}}, "new", nullptr,
                                                                &said);
              },
              [folder] { return FolderState(UserFilePath(folder)); }});
        Walk({"the start's sweep of " + folder, made, [](QString&) { return FinishStagedFiles(); },
              [folder] { return FolderState(UserFilePath(folder)); }, {}, true});
    }

    const QString backups = work + "/backups";
    for (const TLibraryPage page : LibraryPages) {
        const TLibraryBackupHandler* handler = BackupHandlerOf(page);
        ASSERT_NE(handler, nullptr);
        if (handler->Folders.empty())
            continue;
        // The backup the restores read holds 'A'; the project holds 'B'.
        ASSERT_NO_FATAL_FAILURE(MakeDesignerData(*handler, 'A'));
        ASSERT_TRUE(RunLibraryFolderBackup(page, backups, "Villa"));
        ASSERT_NO_FATAL_FAILURE(MakeDesignerData(*handler, 'B'));
        const auto backup = [page, backups](QString& said) {
            return RunLibraryFolderBackup(page, backups, "Villa", {}, &said);
        };
        const auto restore = [page, backups](QString& said) {
            return RunLibraryFolderRestore(page, backups + "/Villa/Villa.db", {}, &said)
                   == TLibraryRestoreResult::Succeeded;
        };
        const auto restored = [handler] {
            return TableState(handler->Tables) + FolderState(UserFilePath(UserFile::DesignerFolder));
        };
        for (const TLibraryBackupFolder& carried : handler->Folders) {
            Walk({"the backup of " + carried.UserFolder, [carried] { return UserFilePath(carried.UserFolder); },
                  backup, [backups] { return FolderState(backups); }, KeptFile});
            Walk({"the restore of the backup's " + carried.NameInBackup,
                  [backups, carried] { return backups + "/Villa/" + carried.NameInBackup; }, restore, restored,
                  KeptFile});
            // The user's folder is read too: the restore merges the backup's files into what it holds.
            Walk({"the restore into " + carried.UserFolder, [carried] { return UserFilePath(carried.UserFolder); },
                  restore, restored, KeptFile});
        }
        // Every backup above failed: the earlier backup in its place is whole, each carried folder with its file.
        for (const TLibraryBackupFolder& carried : handler->Folders)
            EXPECT_EQ(ReadWholeFile(backups + "/Villa/" + carried.NameInBackup + "/Data.dat"), QByteArray("A"))
                << carried.NameInBackup.toStdString();
    }

    // The device pictures: a model's and an address's picture chosen under a name a picture there has in another
    // letter case.
    const QString chosen = work + "/chosen/" + KeptFile.toUpper();
    ASSERT_NO_FATAL_FAILURE(WriteFile(chosen, "chosen"));
    SetPictureChooser([chosen](QWidget*, const QString&) { return chosen; });
    const QString model = ProjectRows("select Model from defDeviceType where Model<>'' order by DeviceType limit 1")
                              .value(0);
    ASSERT_FALSE(model.isEmpty());
    const auto pictures = [] {
        EXPECT_TRUE(QDir().mkpath(PictureFolder()));
        return PictureFolder();
    };
    Walk({"a model's picture", pictures,
          [model](QString&) { return UpLoadPic(PublicQuery2, nullptr, model, QString()); },
          [] { return FolderState(PictureFolder()) + TableState({"defDeviceType"}); }});
    Walk({"an address's picture", pictures,
          [](QString& said) {
              try {
                  return UpLoadAddressPic(nullptr, 1, 2);
              } catch (const std::exception& refused) {
                  said = ExceptionMessage(refused);
                  return false;
              }
          },
          [] { return FolderState(PictureFolder()) + TableState({"tblPic"}); }});

    // The icons: the stand-alone screen's, uploaded whole, and the designer's, filled from the shipped ones.
    Walk({"the stand-alone screen's icons uploaded",
          [] {
              EXPECT_TRUE(StandaloneIconFiles::Prepare());
              return UserFilePath(UserFile::StandaloneIcons);
          },
          [](QString& said) { return StandaloneTransferFiles::IconUpload(1 << 30, 1 << 30, &said).has_value(); },
          [] { return FolderState(UserFilePath(UserFile::StandaloneIcons)); }, KeptFile});
    Walk({"the designer's icons filled from the shipped ones",
          [] {
              EXPECT_TRUE(PrepareDesignerFolders());
              // One shipped picture missing, to be copied in again.
              EXPECT_TRUE(QFile::remove(IconPicturePath(QString())));
              return UserFilePath(UserFile::DesignerIcons);
          },
          [](QString& said) { return PrepareDesignerFolders(&said); },
          [] { return FolderState(UserFilePath(UserFile::DesignerIcons)); }});

    // The project's folder, where a damaged project is told with the copies kept beside it (in a folder of its own,
    // which is made unreadable in its turn, and so is the schema's).
    const QString projects = work + "/projects-place/projects";
    Walk({"the folder of a damaged project",
          [projects] {
              WriteFile(projects + "/Environment.db", QByteArray(4096, 'x'));
              return projects;
          },
          [this, projects](QString& said) {
              const bool opened = OpenPublicConnection(projects + "/Environment.db", &said);
              EXPECT_TRUE(OpenProject());
              return opened;
          },
          [projects] { return FolderState(projects); }});

    // The schema's folder and a step's folder: a project made without them would be taken for whole.
    const QString schema = work + "/schema-place/schema";
    if (!QFileInfo::exists(schema))
        for (QDirIterator it(ShippedFilePath("Database/schema"), QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = it.next();
            WriteFile(schema + '/' + QDir(ShippedFilePath("Database/schema")).relativeFilePath(file),
                      ReadWholeFile(file));
        }
    const auto newProject = [this, schema, projects](QString& said) {
        const bool made = OpenPublicConnection(projects + "/New.db", &said, schema);
        EXPECT_TRUE(OpenProject());
        return made;
    };
    Walk({"the schema", [schema] { return schema; }, newProject, [projects] { return FolderState(projects); }});
    Walk({"a step of the schema", [schema] { return schema + "/step-001"; }, newProject,
          [projects] { return FolderState(projects); }, "zz-kept.sql"});
}

TEST_F(TUnprivilegedChildTest, DISABLED_TheProjectsOwnFilesAreRefusedByNameWhenTheyCannotBeRead)
{
    // A link naming nothing: SQLite would make a new project where it points, outside the user's folder.
    const QString linked = work + "/linked/Environment.db";
    const QString target = work + "/elsewhere/Environment.db";
    ASSERT_TRUE(QDir().mkpath(work + "/linked") && QDir().mkpath(work + "/elsewhere"));
    ASSERT_TRUE(QFile::link(target, linked));
    QString why;
    EXPECT_FALSE(OpenPublicConnection(linked, &why));
    EXPECT_TRUE(why.contains(linked)) << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target)) << "a project was made where the link points";
    // The project's journal or log that cannot be read: refused as such by name, not taken for a damaged project.
    for (const char* beside : {"-journal", "-wal"}) {
        SCOPED_TRACE(beside);
        const QString project = work + "/beside/Environment.db";
        ASSERT_TRUE(RemoveTree(work + "/beside") && QDir().mkpath(work + "/beside"));
        ASSERT_TRUE(QFile::copy(work + "/Environment.db", project));
        ASSERT_NO_FATAL_FAILURE(WriteFile(project + beside, "unreadable"));
        ASSERT_EQ(::chmod(QFile::encodeName(project + beside).constData(), 0), 0);
        why.clear();
        EXPECT_FALSE(OpenPublicConnection(project, &why));
        EXPECT_TRUE(why.contains(project + beside) && why.contains("cannot be read")) << why.toStdString();
        EXPECT_FALSE(why.contains("damaged")) << why.toStdString();
        ::chmod(QFile::encodeName(project + beside).constData(), 0600);
    }
    // A project whose folder cannot be written: said so by the folder's name, not taken for a damaged project.
    {
        const QString folder = work + "/unwritable";
        ASSERT_TRUE(RemoveTree(folder) && QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(work + "/Environment.db", folder + "/Environment.db"));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
        why.clear();
        EXPECT_FALSE(OpenPublicConnection(folder + "/Environment.db", &why));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        EXPECT_TRUE(why.contains(folder) && why.contains("cannot be written") && why.contains("Permission denied"))
            << why.toStdString();
        EXPECT_FALSE(why.contains("damaged")) << why.toStdString();
    }
    EXPECT_TRUE(OpenProject());
}

TEST_F(TUnprivilegedChildTest, DISABLED_AMessageAboutAFolderInTheWayNamesThatFolder)
{
    const TLibraryBackupHandler& handler = *BackupHandlerOf(TLibraryPage::ScreenData);
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData(handler, 'A'));
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, work + "/backups", "Villa"));
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData(handler, 'B'));
    // The old Timer holds a folder whose files may be read but not removed: moved aside, it stays in the way.
    const QString timer = UserFilePath(UserFile::DesignerTimer);
    ASSERT_NO_FATAL_FAILURE(WriteFile(timer + "/Locked/Old.dat", "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(timer + "/Locked").constData(), 0500), 0);
    TestMessages().Clear();
    EXPECT_EQ(RunLibraryFolderRestore(TLibraryPage::ScreenData, work + "/backups/Villa/Villa.db"),
              TLibraryRestoreResult::Succeeded)
        << "the restored folders are in place";
    EXPECT_EQ(ReadWholeFile(timer + "/Data.dat"), QByteArray("A"));
    QStringList aside;
    QDirIterator asideFolders(UserFilePath(UserFile::DesignerFolder), {".*.aside-*"}, QDir::Dirs | QDir::Hidden);
    while (asideFolders.hasNext())
        aside << asideFolders.next();
    ASSERT_EQ(aside.size(), 1);
    ASSERT_EQ(TestMessages().Messages.size(), 1) << TestMessages().Messages.join('\n').toStdString();
    const QString said = TestMessages().Messages.front();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(aside.front()))) << said.toStdString();
    EXPECT_FALSE(said.contains(QDir::toNativeSeparators(timer) + ' ')) << said.toStdString();
    // Once it may be removed, the next start removes it and forgets the move.
    for (QDirIterator it(aside.front(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); it.hasNext();)
        ::chmod(QFile::encodeName(it.next()).constData(), 0700);
    EXPECT_TRUE(FinishStagedFiles());
    EXPECT_FALSE(QFileInfo::exists(aside.front()));
    EXPECT_EQ(ProjectRows("select count(*) from tblTouchScreenFileMoves").value(0), "0");
}

// Moves recorded for earlier backups whose folder may be listed but not searched, or searched but not written: the
// start says which folder and why, not that something stands in the way (nothing does), and finishes the moves once
// it may.
TEST_F(TUnprivilegedChildTest, DISABLED_AMoveWaitingOnAFolderThatCannotBeSearchedSaysWhy)
{
    const struct {
        const char* Folder;
        mode_t Mode;
        const char* Says;
    } folders[] = {{"Villa", 0600, "cannot be told"}, {"Manor", 0500, "cannot be written"}};
    for (const auto& backup : folders) {
        const QString folder = work + "/backups/" + backup.Folder;
        const QString staged = folder + "/.staged-0123456789abcdef0123456789abcdef";
        ASSERT_NO_FATAL_FAILURE(WriteFile(staged, backup.Folder));
        ASSERT_TRUE(ExecSQL("insert into tblTouchScreenFileMoves(Staged,Target) values(?,?)",
                            {staged, folder + "/Backup.db"}));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), backup.Mode), 0);
    }
    TestMessages().Clear();
    EXPECT_FALSE(FinishStagedFiles());
    for (const auto& backup : folders) {
        SCOPED_TRACE(backup.Says);
        const QString folder = work + "/backups/" + backup.Folder;
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        const QStringList said = TestMessages().Messages.filter(QDir::toNativeSeparators(folder));
        ASSERT_EQ(said.size(), 1) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(said[0].contains(backup.Says) && said[0].contains("Permission denied")) << said[0].toStdString();
        EXPECT_FALSE(said[0].contains("stands in the way")) << said[0].toStdString();
    }
    EXPECT_TRUE(FinishStagedFiles());
    for (const auto& backup : folders)
        EXPECT_EQ(ReadWholeFile(work + "/backups/" + backup.Folder + "/Backup.db"), QByteArray(backup.Folder));
}

// The parent: each child test above, in a child held to the file modes.
class TChosenFoldersTest : public TZanTest {
protected:
    void RunChild(const QString& childTest)
    {
        TUnprivilegedFolder folder;
        ASSERT_TRUE(folder.IsValid());
        ASSERT_TRUE(folder.Hand(database->FilePath(), "Environment.db"));
        QString output;
        const int ended = RunUnprivilegedChild(childTest, folder, &output);
        EXPECT_EQ(ended, 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
};

TEST_F(TChosenFoldersTest, EveryFolderTheProgramCopiesListsOrMovesFailsByNameWhenItCannotBeRead)
{
    RunChild("TChosenFoldersChild.DISABLED_EveryFolderFailsByNameWhenItOrAFileInItCannotBeRead");
}

TEST_F(TChosenFoldersTest, TheProjectsJournalLogAndALinkNamingNothingAreRefusedByName)
{
    RunChild("TUnprivilegedChildTest.DISABLED_TheProjectsOwnFilesAreRefusedByNameWhenTheyCannotBeRead");
}

TEST_F(TChosenFoldersTest, AMoveWaitingOnABackupFolderThatCannotBeSearchedNamesItAndWhy)
{
    RunChild("TUnprivilegedChildTest.DISABLED_AMoveWaitingOnAFolderThatCannotBeSearchedSaysWhy");
}

TEST_F(TChosenFoldersTest, AFolderLeftInTheWayOfAMoveIsTheOneTheMessageNames)
{
    RunChild("TUnprivilegedChildTest.DISABLED_AMessageAboutAFolderInTheWayNamesThatFolder");
}

} // namespace

} // namespace test_ChosenFolders

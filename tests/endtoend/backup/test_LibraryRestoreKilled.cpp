// A restore of the touch-screen designer's data stopped at any point, as a crash or a power cut stops the program:
// after the program's next start the designer's tables and its folders CFG, RoomPic and Timer are all those from
// before the restore or all those of the backup, and no staged or moved-aside copy is left. The restore runs in a
// child that is killed while it copies the folders or the tables, and at each move of a folder into its place.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TestEnvironment.h"
#include "backup/zanLibraryBackup.h"
#include "backup/zanLibraryFolders.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/backup/zanTouchScreenBackup.h"
#include "touchscreen/files/zanStagedFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <memory>
#include <utility>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace test_LibraryRestoreKilled {

namespace {

// In the child: the folder rename at which it waits to be killed (1 for the first); 0 for none.
std::atomic<int> renameToWaitAt{0};
// Whether a file's rename counts too (a backup puts its database in place by one), and how many were counted.
std::atomic<bool> countFileRenames{false};
std::atomic<int> renamesCounted{0};

[[noreturn]] void WaitToBeKilled()
{
    TellParentReady();
    for (;;)
        QThread::msleep(100);
}

// Counts a rename towards the one the child waits at, when it renames a folder.
void CountRename(int fromDir, const char* from)
{
    struct stat info {};
    if (::fstatat(fromDir, from, &info, AT_SYMLINK_NOFOLLOW) != 0 || (!S_ISDIR(info.st_mode) && !countFileRenames))
        return;
    ++renamesCounted;
    if (renameToWaitAt > 0 && --renameToWaitAt == 0)
        WaitToBeKilled();
}

} // namespace

// Every rename of the program goes through one of these two (the C library's, or the one Qt calls on Linux).
extern "C" int rename(const char* from, const char* to) noexcept
{
    using TRename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<TRename>(dlsym(RTLD_NEXT, "rename"));
    CountRename(AT_FDCWD, from);
    return real(from, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept
{
    using TRenameAt2 = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto real = reinterpret_cast<TRenameAt2>(dlsym(RTLD_NEXT, "renameat2"));
    CountRename(fromDir, from);
    return real(fromDir, from, toDir, to, flags);
}

namespace {

// A file in each of the designer's folders that a backup of its data carries.
QStringList DesignerFiles()
{
    return {UserFile::DesignerRoomFiles + "/Hall.cfg", UserFile::DesignerRoomPictures + "/Hall.jpg",
            UserFile::DesignerTimer + "/Timer.dat"};
}

// The designer's data of side 'A' (the backup's) or 'B' (what the project holds when the restore starts): rows in
// two of its tables and a file in each of its folders.
void MakeDesignerData(char side)
{
    const QString text(QLatin1Char{side});
    ASSERT_TRUE(ExecSQL("delete from tblGraphicsRoomInfo") && ExecSQL("delete from tblNormalInfoTS"));
    ASSERT_TRUE(ExecSQL("insert into tblGraphicsRoomInfo (RoomID, RoomPicName, Remark) values (1, 'Hall.jpg', ?)",
                        {text}));
    ASSERT_TRUE(ExecSQL("insert into tblNormalInfoTS (NormalID, Remark) values (1, ?)", {text}));
    for (const QString& file : DesignerFiles()) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(UserFilePath(file)).path()));
        QFile written(UserFilePath(file));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
        written.write(file.toUtf8() + ' ' + text.toUtf8());
    }
}

// "A" or "B" when the tables and every folder are of that side; what is mixed otherwise.
QString DesignerSide()
{
    QStringList sides = ProjectRows("select Remark from tblGraphicsRoomInfo union all select Remark from tblNormalInfoTS");
    for (const QString& file : DesignerFiles())
        sides << QString::fromUtf8(ReadWholeFile(UserFilePath(file))).section(' ', -1);
    sides.removeDuplicates();
    return sides.size() == 1 ? sides.front() : QStringLiteral("mixed: ") + sides.join(',');
}

// Staged and moved-aside copies, files or folders, anywhere in the user's folder.
QStringList CopiesLeft()
{
    QStringList left;
    QDirIterator it(UserDir(), {QStringLiteral(".staged-*"), QStringLiteral(".aside-*"), QStringLiteral("*.staged-*"),
                                QStringLiteral("*.aside-*"), QStringLiteral("*.writing-*")},
                    QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next();
    return left;
}

int RecordedMoves()
{
    return ProjectRows("select count(*) from tblTouchScreenFileMoves").value(0).toInt();
}

// In a child: the parent's project and user folder opened, the designer's backup registered and the point to be
// killed at taken from its argument, "<project database>|<user folder>|<path>|<step or rename>|<n>"; the path and
// the step to run after each of the run's steps (it waits there at the n-th).
std::pair<QString, TLibraryStep> StartChild()
{
    const QStringList argument = KilledChildArgument().split('|');
    if (argument.size() != 5) {
        ADD_FAILURE() << "run by TLibraryRestoreKilledTest only";
        return {};
    }
    SetUserDir(argument[1]);
    OpenLanguageFile(1);
    EXPECT_TRUE(OpenPublicConnection(argument[0]));
    RegisterTouchScreenBackup();
    const bool atStep = argument[3] == QLatin1String("step");
    const int at = argument[4].toInt();
    renameToWaitAt = atStep ? 0 : at;
    auto steps = std::make_shared<int>(0);
    return {argument[2], [atStep, at, steps] {
                if (atStep && ++*steps == at)
                    WaitToBeKilled();
            }};
}

// The child: restores the backup database it is given into the parent's project and user folder and waits to be
// killed at the point the parent named.
TEST(LibraryRestoreKilledChild, DISABLED_RestoresUntilKilled)
{
    const auto [backup, step] = StartChild();
    ASSERT_FALSE(backup.isEmpty());
    RunLibraryFolderRestore(TLibraryPage::ScreenData, backup, step);
    WaitToBeKilled();
}

class TLibraryRestoreKilledTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        RegisterTouchScreenBackup();
        ASSERT_TRUE(folder.isValid());
    }

    TTempUserDir user;
    QTemporaryDir folder;
};

TEST_F(TLibraryRestoreKilledTest, ARestoreKilledAtAnyFolderMoveLeavesTheDataOldOrRestoredWholeAfterTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData('A'));
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder.path(), "Villa"));
    const struct {
        const char* Where;
        int At;
        QString After;   // the side after the next start
        int Recorded;    // the moves the killed run left recorded
        int Copies;      // the staged and moved-aside copies it left
    } kills[] = {
        // Before the commit: the first folder staged, all three, every table copied.
        {"step", 1, "B", 0, 1}, {"step", 3, "B", 0, 3}, {"step", 3 + 13, "B", 0, 3},
        // After it, folder by folder: the old one moved aside, then the staged one put in its place (the old one
        // removed); and once all are done.
        {"rename", 1, "A", 3, 3}, {"rename", 2, "A", 3, 4}, {"rename", 3, "A", 3, 2}, {"rename", 4, "A", 3, 3},
        {"rename", 5, "A", 3, 1}, {"rename", 6, "A", 3, 2}, {"rename", 7, "A", 0, 0},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(QStringLiteral("killed at %1 %2").arg(QLatin1String(kill.Where)).arg(kill.At).toStdString());
        ASSERT_NO_FATAL_FAILURE(MakeDesignerData('B'));
        ASSERT_TRUE(RunChildUntilKilled("LibraryRestoreKilledChild.DISABLED_RestoresUntilKilled",
                                        QStringList{database->FilePath(), user.Path(), folder.filePath("Villa/Villa.db"),
                                                    QLatin1String(kill.Where), QString::number(kill.At)}
                                            .join('|'),
                                        0));
        EXPECT_EQ(RecordedMoves(), kill.Recorded);
        EXPECT_EQ(CopiesLeft().size(), kill.Copies) << CopiesLeft().join('\n').toStdString();
        // The next start.
        ASSERT_TRUE(FinishStagedFiles());
        EXPECT_EQ(DesignerSide().toStdString(), kill.After.toStdString());
        EXPECT_TRUE(CopiesLeft().isEmpty()) << CopiesLeft().join('\n').toStdString();
        EXPECT_EQ(RecordedMoves(), 0);
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

// The child: backs the designer's data of the parent's project and user folder up into "<folder>/Villa" and waits
// to be killed at the point the parent named (every rename counts, a file's too).
TEST(LibraryBackupKilledChild, DISABLED_BacksUpUntilKilled)
{
    countFileRenames = true;
    const auto [folder, step] = StartChild();
    ASSERT_FALSE(folder.isEmpty());
    RunLibraryFolderBackup(TLibraryPage::ScreenData, folder, "Villa", step);
    WaitToBeKilled();
}

// "A", "B" or "C" when the backup's database and every folder in it are of that side; what is mixed otherwise.
QString BackupSide(const QString& place)
{
    QStringList sides;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "backup-side");
        db.setDatabaseName(place + "/Villa.db");
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery rows(db);
        if (!db.open() || !rows.exec("select Remark from tblGraphicsRoomInfo union all select Remark from tblNormalInfoTS"))
            sides << "no database";
        while (rows.next())
            sides << rows.value(0).toString();
    }
    QSqlDatabase::removeDatabase("backup-side");
    for (const char* file : {"CFG/Hall.cfg", "RoomPic/Hall.jpg", "Timer/Timer.dat"})
        sides << QString::fromUtf8(ReadWholeFile(place + '/' + file)).section(' ', -1);
    sides.removeDuplicates();
    return sides.size() == 1 ? sides.front() : QStringLiteral("mixed: ") + sides.join(',');
}

// Hidden entries (staged, moved-aside or building copies) in the backup's place.
QStringList HiddenIn(const QString& place)
{
    QStringList hidden;
    QDirIterator it(place, {QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        hidden << it.next();
    return hidden;
}

// The points a backup of the designer's data into <folder>/Villa may be killed at: after each of its steps and at
// each of its renames, counted in this process on a whole backup of 'B' over one of 'A'.
void CountBackupKillPoints(const QString& folder, std::vector<std::pair<QString, int>>& kills)
{
    const QString place = folder + "/Villa";
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData('A'));
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder, "Villa"));
    ASSERT_EQ(BackupSide(place).toStdString(), "A");
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData('B'));
    countFileRenames = true;
    renamesCounted = 0;
    int steps = 0;
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder, "Villa", [&] { ++steps; }));
    const int renames = renamesCounted;
    countFileRenames = false;
    ASSERT_EQ(BackupSide(place).toStdString(), "B");
    ASSERT_EQ(steps, 3 + 13) << "a step a folder and a table";
    ASSERT_GE(renames, 4) << "the database and three folders put in place, at least";
    for (int at = 1; at <= steps; ++at)
        kills.emplace_back("step", at);
    for (int at = 1; at <= renames; ++at)
        kills.emplace_back("rename", at);
}

// A backup of 'B' into <folder>/Villa, which holds one of 'A', run in a child killed at the point.
void KillBackup(const QString& database, const QString& user, const QString& folder, const QString& where, int at)
{
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData('A'));
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder, "Villa"));
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData('B'));
    ASSERT_TRUE(RunChildUntilKilled("LibraryBackupKilledChild.DISABLED_BacksUpUntilKilled",
                                    QStringList{database, user, folder, where, QString::number(at)}.join('|'), 0));
}

// A backup of the designer's data killed at any copy or rename: after the next start, or after the next backup to
// that place, the place holds the earlier backup or the new one, whole, and no hidden copy.
TEST_F(TLibraryRestoreKilledTest, ABackupKilledAnywhereLeavesTheEarlierOrTheNewBackupWholeAfterTheStartOrTheNextBackup)
{
    const QString place = folder.filePath("Villa");
    std::vector<std::pair<QString, int>> kills;
    ASSERT_NO_FATAL_FAILURE(CountBackupKillPoints(folder.path(), kills));
    for (const auto& [where, at] : kills) {
        for (const bool byStart : {true, false}) {
            SCOPED_TRACE(QStringLiteral("killed at %1 %2, then %3")
                             .arg(where)
                             .arg(at)
                             .arg(byStart ? "the start" : "the next backup")
                             .toStdString());
            ASSERT_NO_FATAL_FAILURE(KillBackup(database->FilePath(), user.Path(), folder.path(), where, at));
            if (byStart) {
                ASSERT_TRUE(FinishStagedFiles());
                const QString side = BackupSide(place);
                EXPECT_TRUE(side == "A" || side == "B") << side.toStdString();
            } else {
                ASSERT_NO_FATAL_FAILURE(MakeDesignerData('C'));
                ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder.path(), "Villa"));
                EXPECT_EQ(BackupSide(place).toStdString(), "C");
            }
            EXPECT_TRUE(HiddenIn(place).isEmpty()) << HiddenIn(place).join('\n').toStdString();
            EXPECT_TRUE(CopiesLeft().isEmpty()) << CopiesLeft().join('\n').toStdString();
            EXPECT_EQ(RecordedMoves(), 0);
        }
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

// A backup killed at any copy or rename whose folder is not there at the next start (a disk taken out, a network
// folder not connected): the start keeps every record of it and says which backup waits for its folder; once the
// folder is back, the next start leaves the earlier backup or the new one, whole, and no hidden copy.
TEST_F(TLibraryRestoreKilledTest, ABackupKilledAnywhereWaitsForItsFolderAndIsWholeOnceTheFolderIsBack)
{
    const QString place = folder.filePath("Villa");
    const QString pulled = folder.filePath("pulled");
    ASSERT_TRUE(QDir().mkpath(pulled));
    std::vector<std::pair<QString, int>> kills;
    ASSERT_NO_FATAL_FAILURE(CountBackupKillPoints(folder.path(), kills));
    for (const auto& [where, at] : kills) {
        SCOPED_TRACE(QStringLiteral("killed at %1 %2").arg(where).arg(at).toStdString());
        ASSERT_NO_FATAL_FAILURE(KillBackup(database->FilePath(), user.Path(), folder.path(), where, at));
        const int recorded = RecordedMoves();
        EXPECT_GT(recorded, 0) << "the killed backup left its moves recorded";
        // The start without the folder: every record stays, and the start says which backup waits.
        ASSERT_TRUE(QDir().rename(place, pulled + "/Villa"));
        TestMessages().Clear();
        EXPECT_FALSE(FinishStagedFiles());
        EXPECT_EQ(RecordedMoves(), recorded);
        ASSERT_EQ(TestMessages().Messages.size(), 1) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Messages.front().contains(QDir::toNativeSeparators(place)))
            << TestMessages().Messages.front().toStdString();
        EXPECT_FALSE(QFileInfo::exists(place)) << "nothing was made in the folder's place";
        // The folder back, the next start.
        ASSERT_TRUE(QDir().rename(pulled + "/Villa", place));
        EXPECT_TRUE(FinishStagedFiles());
        const QString side = BackupSide(place);
        EXPECT_TRUE(side == "A" || side == "B") << side.toStdString();
        EXPECT_TRUE(HiddenIn(place).isEmpty()) << HiddenIn(place).join('\n').toStdString();
        EXPECT_EQ(RecordedMoves(), 0);
    }
}

// The designer's Timer folder a link to a folder outside the user's data: the restore replaces the link, removed as
// a link, and leaves what the folder outside holds as it was; nothing stays in the journal, and a later download
// puts its files in place.
TEST_F(TLibraryRestoreKilledTest, ARestoreOverAFolderThatIsALinkLeavesWhatTheLinkNamesAlone)
{
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData('A'));
    ASSERT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, folder.path(), "Villa"));
    ASSERT_NO_FATAL_FAILURE(MakeDesignerData('B'));
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    for (int n = 1; n <= 23; ++n) {
        QFile file(outside.filePath(QStringLiteral("Timer%1.dat").arg(n)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("outside");
    }
    const QString timer = UserFilePath(UserFile::DesignerTimer);
    ASSERT_TRUE(QDir(timer).removeRecursively());
    ASSERT_TRUE(QFile::link(outside.path(), timer));
    const QStringList outsideBefore = QDir(outside.path()).entryList(QDir::Files);

    EXPECT_EQ(RunLibraryFolderRestore(TLibraryPage::ScreenData, folder.filePath("Villa/Villa.db")),
              TLibraryRestoreResult::Succeeded);
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), outsideBefore);
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files).size(), 23);
    EXPECT_FALSE(QFileInfo(timer).isSymLink());
    EXPECT_EQ(DesignerSide().toStdString(), "A");
    EXPECT_EQ(RecordedMoves(), 0);
    EXPECT_TRUE(CopiesLeft().isEmpty()) << CopiesLeft().join('\n').toStdString();
    // A download after it: its files take their places.
    TStagedFiles download;
    ASSERT_TRUE(download.Add(UserFile::DesignerRoomFiles, "Lobby.ini", "lobby"));
    ASSERT_TRUE(download.Add(UserFile::DesignerTimer, "Timer.dat", "downloaded"));
    EXPECT_TRUE(download.Commit());
    EXPECT_EQ(ReadWholeFile(UserFilePath(UserFile::DesignerRoomFiles + "/Lobby.ini")), QByteArray("lobby"));
    EXPECT_EQ(ReadWholeFile(UserFilePath(UserFile::DesignerTimer + "/Timer.dat")), QByteArray("downloaded"));
    EXPECT_EQ(RecordedMoves(), 0);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

// A recorded move that cannot be done (a folder stands in a file's place) is said once, naming the place and what
// to do, and holds back neither the moves after it nor a later change of the same place, which makes it needless.
TEST_F(TLibraryRestoreKilledTest, AMoveThatCannotBeDoneIsSaidOnceAndHoldsBackNothingBehindIt)
{
    const QString blocked = UserFilePath(UserFile::DesignerRoomFiles + "/Hall.ini");
    ASSERT_TRUE(QDir().mkpath(blocked + "/inside"));
    TStagedFiles first;
    ASSERT_TRUE(first.Add(UserFile::DesignerRoomFiles, "Hall.ini", "hall 1"));
    ASSERT_TRUE(first.Add(UserFile::DesignerRoomFiles, "Lobby.ini", "lobby 1"));
    EXPECT_FALSE(first.Commit()) << "its files are not all in place";
    EXPECT_TRUE(first.Committed());
    EXPECT_EQ(ReadWholeFile(UserFilePath(UserFile::DesignerRoomFiles + "/Lobby.ini")), QByteArray("lobby 1"));
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages.front().contains(QDir::toNativeSeparators(blocked)))
        << TestMessages().Messages.front().toStdString();
    EXPECT_EQ(RecordedMoves(), 1) << "the move waits for the next start";
    // Said once: the next finish, and a change after it, say nothing more.
    EXPECT_FALSE(FinishStagedFiles());
    TStagedFiles second;
    ASSERT_TRUE(second.Add(UserFile::DesignerRoomFiles, "Lobby.ini", "lobby 2"));
    EXPECT_TRUE(second.Commit());
    EXPECT_EQ(ReadWholeFile(UserFilePath(UserFile::DesignerRoomFiles + "/Lobby.ini")), QByteArray("lobby 2"));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // The place freed, a later change of it is done and the waiting move is needless.
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    TStagedFiles third;
    ASSERT_TRUE(third.Add(UserFile::DesignerRoomFiles, "Hall.ini", "hall 3"));
    EXPECT_TRUE(third.Commit());
    EXPECT_EQ(ReadWholeFile(blocked), QByteArray("hall 3"));
    EXPECT_EQ(RecordedMoves(), 0);
    EXPECT_TRUE(CopiesLeft().isEmpty()) << CopiesLeft().join('\n').toStdString();
}

} // namespace

} // namespace test_LibraryRestoreKilled

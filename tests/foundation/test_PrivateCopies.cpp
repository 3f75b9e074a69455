// The program's own copies in the temporary folder: all in one folder of the user's own, refused when something
// else stands in that folder's place, and told live or left over by a lock, not by a process id.
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "foundation/program/zanPrivateCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_PrivateCopies {

namespace {

class TPrivateCopiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    }
    void TearDown() override { qputenv("TMPDIR", kept); }
    QStringList Entries(const QString& path) const
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    static void Write(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("a copy");
    }

    const QByteArray kept = qgetenv("TMPDIR");
    QTemporaryDir temporary;
};

TEST_F(TPrivateCopiesTest, ACopyLivesInTheUsersOwnFolderWhichGoesWithTheLastCopy)
{
    const QString copies = temporary.path() + "/tavix-copies-" + QString::number(::geteuid());
    {
        TPrivateCopyFolder first;
        TPrivateCopyFolder second;
        ASSERT_TRUE(first.IsValid() && second.IsValid()) << first.ErrorString().toStdString();
        EXPECT_EQ(QFileInfo(first.Path()).path(), copies);
        EXPECT_EQ(QFileInfo(second.Path()).path(), copies);
        EXPECT_NE(first.Path(), second.Path());
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(copies).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << "no one else may enter it";
        EXPECT_EQ(info.st_uid, ::geteuid());
        ASSERT_NO_FATAL_FAILURE(Write(first.FilePath("backup.db")));
        RemoveLeftoverPrivateCopies();
        EXPECT_TRUE(QFile::exists(first.FilePath("backup.db"))) << "a live copy stays";
        EXPECT_EQ(Entries(temporary.path()), QStringList{QFileInfo(copies).fileName()})
            << "nothing else is made in the temporary folder";
    }
    EXPECT_EQ(Entries(temporary.path()), QStringList()) << "the copies and their folder went with the last one";
}

// Whatever stands in the folder's place that is not a folder of this user's own, which no one else may enter, is
// neither used nor changed: no copy is made.
TEST_F(TPrivateCopiesTest, NoCopyIsMadeWhereSomethingElseStandsInTheFoldersPlace)
{
    const QString copies = temporary.path() + "/tavix-copies-" + QString::number(::geteuid());
    const QString outside = temporary.path() + "/outside";
    const QByteArray path = QFile::encodeName(copies);
    // Each makes its odd thing; false when this user cannot make it.
    const struct {
        const char* name;
        std::function<bool()> make;
    } cases[] = {
        {"a link to a folder", [&] { return ::symlink(QFile::encodeName(outside).constData(), path.constData()) == 0; }},
        {"a folder others may enter", [&] { return ::mkdir(path.constData(), 0755) == 0; }},
        // Only root can give a folder to another user.
        {"a folder of another user",
         [&] { return ::mkdir(path.constData(), 0700) == 0 && ::chown(path.constData(), ::geteuid() + 1, ::getegid()) == 0; }},
        {"a file", [&] { return ::mknod(path.constData(), S_IFREG | 0600, 0) == 0; }},
    };
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.name);
        ASSERT_TRUE(QDir().mkpath(outside));
        const bool made = odd.make();
        const auto removed = qScopeGuard([&] {
            QFile::remove(copies);
            QDir().rmdir(copies);
        });
        if (!made)
            continue;
        const QStringList before = Entries(copies);
        TPrivateCopyFolder copy;
        EXPECT_FALSE(copy.IsValid());
        EXPECT_TRUE(copy.ErrorString().contains(copies)) << copy.ErrorString().toStdString();
        EXPECT_EQ(Entries(outside), QStringList());
        EXPECT_EQ(Entries(copies), before);
        RemoveLeftoverPrivateCopies();
        EXPECT_TRUE(QFileInfo(copies).exists() || QFileInfo(copies).isSymLink()) << "the start leaves it too";
    }
}

// A copy is live while some process holds its lock, whatever the process's id (one in another id namespace cannot
// be asked by its id): here the lock is taken through an open file of its own, as another process would take it.
TEST_F(TPrivateCopiesTest, TheStartRemovesACopyWhoseLockNobodyHoldsAndNothingElse)
{
    QString leftPath;
    {
        TPrivateCopyFolder left;
        ASSERT_TRUE(left.IsValid()) << left.ErrorString().toStdString();
        leftPath = left.Path();
        // Copied aside before the object removes it, as a killed run leaves it.
        ASSERT_TRUE(QDir().mkpath(leftPath + "-kept"));
        for (const QString& entry : Entries(leftPath))
            ASSERT_TRUE(QFile::copy(leftPath + '/' + entry, leftPath + "-kept/" + entry));
        ASSERT_NO_FATAL_FAILURE(Write(leftPath + "-kept/backup.db"));
    }
    ASSERT_EQ(::rename(QFile::encodeName(leftPath + "-kept").constData(), QFile::encodeName(leftPath).constData()), 0);
    const QString copies = QFileInfo(leftPath).path();
    const QStringList lockFiles = Entries(leftPath).filter(QRegularExpression("^(?!backup\\.db$)"));
    ASSERT_EQ(lockFiles.size(), 1) << "a copy's folder holds its lock file";
    const int held = ::open(QFile::encodeName(leftPath + '/' + lockFiles.first()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    // An old leftover of another kind and another program's folder in the temporary folder: not the start's.
    ASSERT_TRUE(QDir().mkpath(temporary.path() + "/tavix-copy-999999-AbCdEf"));

    RemoveLeftoverPrivateCopies();
    EXPECT_TRUE(QFile::exists(leftPath + "/backup.db")) << "its lock is held: the copy is live";
    ::close(held);
    RemoveLeftoverPrivateCopies();
    EXPECT_FALSE(QFileInfo::exists(leftPath)) << "nobody holds its lock: it was left over";
    EXPECT_FALSE(QFileInfo::exists(copies)) << "the folder of copies went with its last copy";
    EXPECT_TRUE(QFileInfo::exists(temporary.path() + "/tavix-copy-999999-AbCdEf"))
        << "the start looks into its own folder only";
}

// A link named like a copy, to a folder that holds what a copy's folder holds (a lock nobody holds, a file, a
// folder): the start neither follows it nor empties what it names.
TEST_F(TPrivateCopiesTest, TheStartFollowsNoLinkNamedLikeACopy)
{
    const QString copies = temporary.path() + "/tavix-copies-" + QString::number(::geteuid());
    const QString target = temporary.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(target + "/inner"));
    for (const char* name : {"/.lock", "/backup.db", "/inner/kept.db"})
        ASSERT_NO_FATAL_FAILURE(Write(target + name));
    ASSERT_EQ(::mkdir(QFile::encodeName(copies).constData(), 0700), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(copies + "/copy-ABCDEFGH").constData()),
              0);
    // A copy of its own beside it, left over: the sweep goes on and removes that one.
    ASSERT_TRUE(QDir().mkpath(copies + "/copy-Leftover"));
    ASSERT_NO_FATAL_FAILURE(Write(copies + "/copy-Leftover/.lock"));

    RemoveLeftoverPrivateCopies();
    EXPECT_EQ(Entries(target), (QStringList{".lock", "backup.db", "inner"})) << "what the link names is kept";
    EXPECT_EQ(Entries(target + "/inner"), QStringList{"kept.db"});
    EXPECT_TRUE(QFileInfo(copies + "/copy-ABCDEFGH").isSymLink()) << "the link is left as it stands";
    EXPECT_FALSE(QFileInfo::exists(copies + "/copy-Leftover")) << "a leftover copy beside it still goes";
}

} // namespace

} // namespace test_PrivateCopies

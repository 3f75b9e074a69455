// Files written whole or not at all (zanWholeFile.h) and the copies made so (CopyChosenFile): on a full disk (a file
// system of its own filled up, or a size no file may grow past) the write fails naming the file and the reason, the
// file that stood there is kept byte for byte and nothing else is left beside it; a program killed while it writes
// leaves the earlier file or the whole new one, and at most a hidden temporary file that the next write of that file
// removes; what stands at the target is replaced as it stands, a link as a link.

#include "tests/support/FileTestSupport.h"
#include "tests/support/FullDiskChild.h"
#include "tests/support/KilledChild.h"
#include "foundation/program/zanChosenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_WholeFile {

// While set, this process meets a file system as some network shares are: no files without a name (the writer looks
// for /proc/self/fd first), no rename that refuses to replace (RENAME_NOREPLACE) and no links.
std::atomic<bool> bareFileSystem{false};

} // namespace test_WholeFile

extern "C" int access(const char* path, int mode)
{
    static const auto real = reinterpret_cast<int (*)(const char*, int)>(dlsym(RTLD_NEXT, "access"));
    if (test_WholeFile::bareFileSystem && std::strcmp(path, "/proc/self/fd") == 0) {
        errno = ENOENT;
        return -1;
    }
    return real(path, mode);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    static const auto real =
        reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned int)>(dlsym(RTLD_NEXT, "renameat2"));
    if (test_WholeFile::bareFileSystem && flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to)
{
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "link"));
    if (test_WholeFile::bareFileSystem) {
        errno = EPERM;
        return -1;
    }
    return real(from, to);
}

namespace test_WholeFile {

namespace {

const QByteArray Earlier("the file that stood there before, whole");

// Bytes that fill more than a page of the file system, so that a full one cannot take them.
QByteArray NewBytes(char fill = 'n')
{
    return QByteArray(3 * 65536 + 17, fill);
}

void MakeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// One write of the helpers onto `target`, the source being a sound file elsewhere.
struct TWriteCase {
    const char* Name;
    bool EarlierFile;   // a file stands at the target before
    std::function<bool(const QString& source, const QString& target, QString* error)> Write;
};

const TWriteCase WriteCases[] = {
    {"bytes over an earlier file", true,
     [](const QString&, const QString& target, QString* error) { return WriteWholeFile(target, NewBytes(), error); }},
    {"bytes into a new file", false,
     [](const QString&, const QString& target, QString* error) { return WriteWholeFile(target, NewBytes(), error); }},
    {"a copy into a new file", false,
     [](const QString& source, const QString& target, QString* error) {
         return CopyChosenFile(source, target, 1 << 20, error);
     }},
    {"a copy over an earlier file", true,
     [](const QString& source, const QString& target, QString* error) {
         return CopyChosenFile(source, target, 1 << 20, error, {.ReplaceExisting = true});
     }},
};

// The child: each write onto the full disk.
TEST(TFullDiskWholeFileChild, DISABLED_AWriteOnAFullDiskFailsByNameAndKeepsTheEarlierFile)
{
    const QString disk = FullDiskFolder();
    if (disk.isEmpty())
        GTEST_SKIP() << "run by TWholeFileTest only";
    const QString source = QDir::homePath() + "/source.bin";
    ASSERT_NO_FATAL_FAILURE(MakeFile(source, NewBytes('s')));
    for (const TWriteCase& write : WriteCases) {
        SCOPED_TRACE(write.Name);
        const QString folder = disk + "/case";
        ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        const QString target = folder + "/Target.dat";
        if (write.EarlierFile)
            ASSERT_NO_FATAL_FAILURE(MakeFile(target, Earlier));
        const QString before = FolderState(folder);
        QString error;
        bool written = false;
        {
            const TFullDisk full;
            ASSERT_TRUE(full.IsFull());
            written = write.Write(source, target, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.contains(target) && error.contains(TFullDisk::Reason())) << error.toStdString();
        EXPECT_EQ(FolderState(folder), before) << "a cut file or a temporary one stands in the folder";
    }
}

// The child of the killed write: writes a new file over the target again and again until it is killed.
TEST(TKilledWholeFileChild, DISABLED_WritesUntilKilled)
{
    const QString target = KilledChildArgument();
    if (target.isEmpty())
        GTEST_SKIP() << "run by TWholeFileTest only";
    const QByteArray bytes(8 << 20, 'k');
    ASSERT_TRUE(WriteWholeFile(target, bytes));
    TellParentReady();
    for (;;)
        ASSERT_TRUE(WriteWholeFile(target, bytes, nullptr, {.Synced = false}));
}

TEST(TWholeFileTest, AWriteOnAFullDiskFailsByNameAndKeepsTheEarlierFile)
{
    const auto run = [](TFullDiskWay way) {
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QString output;
        EXPECT_EQ(RunFullDiskChild("TFullDiskWholeFileChild.*", way, folder.path(), &output), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    };
    run(TFullDiskWay::SizeBound);
    if (!CanMountOwnFileSystem())
        GTEST_SKIP() << "no mount namespace can be made here: only the size bound was tried";
    run(TFullDiskWay::FileSystem);
}

TEST(TWholeFileTest, AKilledWriteLeavesTheEarlierFileOrTheWholeNewOneAndTheNextWriteNothingElse)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath("Target.dat");
    const QByteArray bytes(8 << 20, 'k');
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(RunChildUntilKilled("TKilledWholeFileChild.DISABLED_WritesUntilKilled", target, 50 + 40 * round));
        EXPECT_EQ(FileBytes(target), bytes);
        // Killed between naming its file and putting it in place, a write leaves it hidden beside the target.
        for (const QString& entry : FolderEntries(folder.path()))
            EXPECT_TRUE(entry == "Target.dat" || entry.startsWith(".Target.dat.")) << entry.toStdString();
        ASSERT_TRUE(WriteWholeFile(target, bytes));
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{"Target.dat"});
    }
}

TEST(TWholeFileTest, ATemporaryAKilledWriteLeftGoesWithTheNextWriteOfThatFileAndNothingElseDoes)
{
    for (const bool earlierFile : {true, false}) {
        SCOPED_TRACE(earlierFile ? "over an earlier file" : "into a new file");
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString target = folder.filePath("Target.dat");
        if (earlierFile)
            ASSERT_NO_FATAL_FAILURE(MakeFile(target, Earlier));
        // What a killed write of this file left, one another program's write of it still holds, another file's
        // leftover and a link of that name: only the first goes.
        ASSERT_NO_FATAL_FAILURE(MakeFile(folder.filePath(".Target.dat.writing-left"), Earlier));
        ASSERT_NO_FATAL_FAILURE(MakeFile(folder.filePath(".Target.dat.writing-held"), Earlier));
        ASSERT_NO_FATAL_FAILURE(MakeFile(folder.filePath(".Other.dat.writing-left"), Earlier));
        ASSERT_NO_FATAL_FAILURE(MakeFile(folder.filePath("outside.dat"), Earlier));
        ASSERT_TRUE(QFile::link(folder.filePath("outside.dat"), folder.filePath(".Target.dat.writing-link")));
        const int held = ::open(QFile::encodeName(folder.filePath(".Target.dat.writing-held")).constData(), O_RDWR);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);   // as a writer holds the file it writes

        ASSERT_TRUE(WriteWholeFile(target, "new"));
        ::close(held);
        EXPECT_EQ(FileBytes(target), QByteArray("new"));
        EXPECT_EQ(FolderEntries(folder.path()), (QStringList{".Other.dat.writing-left", ".Target.dat.writing-held",
                                                          ".Target.dat.writing-link", "Target.dat", "outside.dat"}));
        EXPECT_EQ(FileBytes(folder.filePath("outside.dat")), Earlier);
    }
}

TEST(TWholeFileTest, WhatStandsAtTheTargetIsReplacedAsItStandsAndANewCopyReplacesNothing)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString outside = folder.filePath("outside.dat");
    const QString target = folder.filePath("Target.dat");
    // A link: replaced by the new file, the file it named left as it was.
    ASSERT_NO_FATAL_FAILURE(MakeFile(outside, Earlier));
    ASSERT_TRUE(QFile::link(outside, target));
    ASSERT_TRUE(WriteWholeFile(target, "new"));
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(FileBytes(target), QByteArray("new"));
    EXPECT_EQ(FileBytes(outside), Earlier);
    // A file replaced keeps its permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0604), 0);
    ASSERT_TRUE(WriteWholeFile(target, "newer"));
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0604u);
    // A copy makes a new file: what stands there stays, a link naming nothing too, and the copy says so by name.
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere.dat"), folder.filePath("Dangling.dat")));
    for (const QString& taken : {target, folder.filePath("Dangling.dat")}) {
        QString error;
        EXPECT_FALSE(CopyChosenFile(outside, taken, 1 << 20, &error));
        EXPECT_TRUE(error.contains(taken)) << error.toStdString();
    }
    EXPECT_EQ(FileBytes(target), QByteArray("newer"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("nowhere.dat")));
    EXPECT_EQ(FolderEntries(folder.path()).size(), 3);
}

// A new copy on a file system without RENAME_NOREPLACE or links (a network share) still takes its place when nothing
// stands there, and still replaces nothing that does: it says so by name.
TEST(TWholeFileTest, ANewCopyWhereTheFileSystemMakesNoLinksTakesItsPlaceAndReplacesNothing)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString source = folder.filePath("source.dat");
    ASSERT_NO_FATAL_FAILURE(MakeFile(source, NewBytes('s')));
    const QString target = folder.filePath("Target.dat");
    QString error;
    bareFileSystem = true;
    const bool copied = CopyChosenFile(source, target, 1 << 20, &error);
    const bool copiedAgain = CopyChosenFile(source, target, 1 << 20, &error);
    bareFileSystem = false;
    EXPECT_TRUE(copied) << error.toStdString();
    EXPECT_EQ(FileBytes(target), NewBytes('s'));
    EXPECT_FALSE(copiedAgain);
    EXPECT_TRUE(error.contains(target) && error.contains(QString::fromLocal8Bit(std::strerror(EEXIST))))
        << error.toStdString();
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"Target.dat", "source.dat"}));
}

} // namespace

} // namespace test_WholeFile

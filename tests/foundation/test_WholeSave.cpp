// A file saved through QSaveFile on a full disk: a save small enough to wait in the file's buffer and one written at
// once both fail, and the target keeps what it held; with room on the disk the same save is put in place whole.

#include "tests/support/FileTestSupport.h"
#include "foundation/program/zanWholeSave.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_WholeSave {

namespace {

bool Save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && CommitWhole(file);
}

TEST(WholeSave, ASaveThatFillsTheDiskFailsAndKeepsTheTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target"));
    const QByteArray earlier = "earlier";
    for (const qsizetype size : {qsizetype(100), qsizetype(100'000)}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Save(path, earlier));
        const QByteArray bytes(size, 'x');
        TFullDisk disk;
        disk.Arm();
        ASSERT_TRUE(disk.Armed());
        const bool saved = Save(path, bytes);
        disk.Disarm();
        EXPECT_FALSE(saved);
        EXPECT_EQ(FileBytes(path), earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"target"});
        ASSERT_TRUE(Save(path, bytes));
        EXPECT_EQ(FileBytes(path), bytes);
    }
}

} // namespace

} // namespace test_WholeSave

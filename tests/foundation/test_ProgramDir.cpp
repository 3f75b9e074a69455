// The program's two folders: a data folder of one's choice, a portable folder with the shipped files in it, the
// user's chosen icons before the shipped ones, and the user's folder made on first start.
#include "tests/support/TestEnvironment.h"
#include "foundation/program/zanProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace test_ProgramDir {

namespace {

class ProgramDirTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetShippedDir(shipped_);
        SetUserDir(user_);
    }
    static void Touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    const QString shipped_ = ShippedDir();
    const QString user_ = UserDir();
    QTemporaryDir folder_;
};

TEST_F(ProgramDirTest, AChosenDataFolderHoldsTheUsersFilesAndTheShippedOnesOnlyWhenItHasThem)
{
    UseDataDir(folder_.path());
    EXPECT_EQ(UserFilePath(UserFile::ProjectDatabase), folder_.path() + "/Database/Environment.db");
    EXPECT_EQ(ShippedDir(), shipped_) << "an empty folder has no shipped files: they stay where they are";

    QDir().mkpath(folder_.path() + "/portable/Database/schema");
    UseDataDir(folder_.path() + "/portable");
    EXPECT_EQ(UserDir(), folder_.path() + "/portable");
    EXPECT_EQ(ShippedFilePath("language/ZanEng.ini"), folder_.path() + "/portable/language/ZanEng.ini");
}

TEST_F(ProgramDirTest, AnIconTheUserChoseComesBeforeTheShippedOne)
{
    SetShippedDir(folder_.path() + "/shipped");
    SetUserDir(folder_.path() + "/user");
    EXPECT_EQ(IconFilePath("32By32/tick.ico"), folder_.path() + "/shipped/Icon/32By32/tick.ico");
    Touch(folder_.path() + "/user/Icon/32By32/tick.ico");
    EXPECT_EQ(IconFilePath("32By32/tick.ico"), folder_.path() + "/user/Icon/32By32/tick.ico");
    EXPECT_EQ(IconFilePath("16By16/tick.ico"), folder_.path() + "/shipped/Icon/16By16/tick.ico")
        << "another size is another file";
}

TEST_F(ProgramDirTest, TheFirstStartMakesTheUsersFolderAndNamesWhatStandsInTheWayOfOneItCouldNotMake)
{
    SetUserDir(folder_.path() + "/new/tavix");
    ASSERT_TRUE(PrepareUserDir());
    EXPECT_TRUE(QFileInfo(folder_.path() + "/new/tavix/Database").isDir());
    EXPECT_TRUE(QFileInfo(folder_.path() + "/new/tavix/language").isDir());

    Touch(folder_.path() + "/file");
    SetUserDir(folder_.path() + "/file");   // a file where the folder should be
    QString error;
    EXPECT_FALSE(PrepareUserDir(&error));
    // The file that stands in the way is named, not the folder below it that could not be made.
    EXPECT_TRUE(error.contains(folder_.path() + "/file ")) << error.toStdString();
    EXPECT_FALSE(error.contains("/file/Database")) << error.toStdString();
}

} // namespace

} // namespace test_ProgramDir

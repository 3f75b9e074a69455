// The upload window's checks before anything is sent: the port as the window shows it, and the icon library
// whose pictures an icon upload sends (on a throw-away project and user folder).

#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/link/zanUploadChecks.h"

#include <QDir>
#include <QFile>

namespace test_UploadChecks {

namespace {

TEST(UploadChecks, PortsFrom0To65535)
{
    for (const char* good : {"9000", "0", "65535", " 80 "})
        EXPECT_TRUE(IsUploadPortText(QLatin1String(good))) << good;
    for (const char* bad : {"65536", "-1", "", "90a", "9000.5"})
        EXPECT_FALSE(IsUploadPortText(QLatin1String(bad))) << bad;
}

class IconCheck : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ASSERT_TRUE(PrepareDesignerFolders());
    }
    static QString IconPath(const QString& name)
    {
        return QDir(UserFilePath(UserFile::DesignerIcons)).filePath(name);
    }
    static void SetPictures(int id, const QString& on, const QString& off)
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("update defTouchScreenIcon set BMPOnFileName=?, BMPOffFileName=? where ID=?"),
                            {on, off, id}));
    }

    TTempUserDir userDir;
};

TEST_F(IconCheck, TheShippedLibraryPassesAndEachFaultStopsWithItsMessage)
{
    EXPECT_TRUE(CheckIconFilesInDB());
    EXPECT_EQ(TestMessages().Messages, QStringList());

    // An icon whose off picture file is missing: the message names that file's full path, with no caption.
    ASSERT_TRUE(QFile::copy(IconPath(QStringLiteral("DefaultOn.bmp")), IconPath(QStringLiteral("Hall-On.bmp"))));
    SetPictures(3, QStringLiteral("Hall-On.bmp"), QStringLiteral("Hall-Off.bmp"));
    EXPECT_FALSE(CheckIconFilesInDB());
    EXPECT_EQ(TestMessages().Messages,
              QStringList({QStringLiteral("The picture %1 does not exist!").arg(IconPath(QStringLiteral("Hall-Off.bmp")))}));
    EXPECT_EQ(TestMessages().Captions, QStringList({QString()}));

    // Both missing: the on picture is named first, and only one message is shown.
    TestMessages().Clear();
    SetPictures(3, QStringLiteral("Gone-On.bmp"), QStringLiteral("Gone-Off.bmp"));
    EXPECT_FALSE(CheckIconFilesInDB());
    EXPECT_EQ(TestMessages().Messages,
              QStringList({QStringLiteral("The picture %1 does not exist!").arg(IconPath(QStringLiteral("Gone-On.bmp")))}));

    // An empty picture name of the default icon, first in the library's order, is reported before icon 3's file.
    TestMessages().Clear();
    SetPictures(0, QStringLiteral("DefaultOn.bmp"), QString());
    EXPECT_FALSE(CheckIconFilesInDB());
    EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("other", "00741")}));

    // No icon at all.
    TestMessages().Clear();
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from defTouchScreenIcon")));
    EXPECT_FALSE(CheckIconFilesInDB());
    EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("other", "00740")}));
}

} // namespace

} // namespace test_UploadChecks

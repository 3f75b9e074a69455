// The room configuration file in both forms, byte for byte against golden files, in both languages and under a
// comma-decimal locale; which objects each form lists; the screen's INI dialect and the safe file write.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/protocol/ScreenFileTestSupport.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/files/zanRoomConfigFile.h"
#include "touchscreen/files/zanScreenIni.h"
#include "foundation/program/zanWholeFile.h"
#include "touchscreen/files/zanScreenTextFile.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace test_RoomConfigWriters {

namespace {

// The parameter is the number handed to OpenLanguageFile, so each test of this fixture runs once
// per language against the same expected bytes. A text that came into the output from the language
// file would make one of the two runs fail.
class RoomConfigWriterTest : public TZanTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(quint8(GetParam()));
        // German writes 1.5 as 1,5, so a number formatted through the default locale would differ
        // from the expected bytes.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A room that could not be made becomes -1 and stops at the assertion below; a fatal
        // failure in SetUp keeps the test body from running.
        hall = TRoomStore::NewRoom(QStringLiteral("Hall.bmp")).value_or(-1);
        ASSERT_GT(hall, 0);
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process. Without this line the tests that run
        // afterwards would still be under the German one.
        QLocale::setDefault(QLocale::c());
        TZanTest::TearDown();
    }
    // On a mismatch the bytes made are left beside the test program, to compare with the golden file.
    static void ExpectGolden(const std::optional<QByteArray>& made, const char* golden)
    {
        // The dereference below needs a value. ASSERT_TRUE leaves only this helper, so the calling
        // test goes on and can still compare its other form.
        ASSERT_TRUE(made.has_value());
        const QByteArray expected = GoldenFile(golden);
        EXPECT_EQ(*made, expected) << golden;
        // The failure is already recorded by now, so a dump file that cannot be opened is passed
        // over in silence.
        if (*made != expected) {
            QFile out(QStringLiteral("made-") + QLatin1String(golden));
            if (out.open(QIODevice::WriteOnly))
                out.write(*made);
        }
    }

    int hall = 0;
};

TEST_P(RoomConfigWriterTest, BothFormsMatchTheGoldenFilesByteForByte)
{
    FillGoldenRoom(hall);
    ExpectGolden(RoomConfigFile::IniForm(hall), "Hall-ini-form.ini");
    ExpectGolden(RoomConfigFile::TextForm(hall), "Hall-text-form.ini");
}

TEST_P(RoomConfigWriterTest, ObjectsOnIconsMissingFromTheLibraryOnlyTheTextFormLists)
{
    // Two different icon numbers are used, 99 and 100 in the text expected below, so the test also
    // sees that each object keeps its own number.
    AddGoldenObject(hall, 0, IconMissingFromLibrary, {1, 2, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, QStringLiteral("A"), 0});
    AddGoldenObject(hall, 1, IconMissingFromLibrary + 1, {3, 4, 1, 2, 4, 0, 0, 0, 0, 0, 0, 0, QStringLiteral("B"), 0});

    // A failed form becomes empty bytes here; the counts then read as an empty string instead of
    // "0" and the checks below fail.
    const TScreenIniReader ini(RoomConfigFile::IniForm(hall).value_or(QByteArray()));
    for (const char* key : {"LampCount", "CurtainCount", "ACCount", "TelecontrolCount"})
        EXPECT_EQ(ini.Value(QStringLiteral("AllCount"), QLatin1String(key)), QStringLiteral("0")) << key;
    // QString() equals an empty string as well as a null one, so this holds for an absent section
    // and for an empty value alike.
    EXPECT_EQ(ini.Value(QStringLiteral("Lamp1"), QStringLiteral("PointX")), QString());

    const QStringList text = ScreenTextLines(RoomConfigFile::TextForm(hall).value_or(QByteArray()));
    ASSERT_GE(text.size(), 25);
    EXPECT_EQ(text.mid(0, 2), QStringList({"2", "#LightState*1"}));
    EXPECT_EQ(text.mid(10, 4), QStringList({"A,0", "99", "#EndLight", "#LightState*2"}));
    EXPECT_EQ(text.mid(22, 2), QStringList({"B,0", "100"}));
}

TEST_P(RoomConfigWriterTest, ARoomWithoutObjectsOrScenesStillGivesEveryBlock)
{
    // A new room starts with six scenes, so they have to go before the room is really empty.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblGraphicsQueInfo where RoomID=?"), {hall}));
    // The form is compared as an optional: a failed read gives no value, which is unequal to any
    // bytes and fails the test.
    EXPECT_EQ(RoomConfigFile::TextForm(hall),
              QByteArray("0\r\n#LightState*0\r\n#EndLight\r\n#SceneType\r\n\r\n#EndSceneType\r\n"));
    EXPECT_EQ(RoomConfigFile::IniForm(hall),
              QByteArray("[AllCount]\r\nLampCount=0\r\nCurtainCount=0\r\nACCount=0\r\nTelecontrolCount=0\r\n"
                         "SceneCount=0\r\n"));
}

TEST_P(RoomConfigWriterTest, AFailingReadWritesNoFileAndKeepsTheOldOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Hall.ini"));
    // This first write must succeed, as its file is the old one that the failing writes below have
    // to leave in place.
    ASSERT_TRUE(RoomConfigFile::WriteIniForm(hall, path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), RoomConfigFile::IniForm(hall).value_or(QByteArray()));
    // Closed here because the same QFile is opened again below, and QFile refuses to open while it
    // is already open.
    written.close();

    // Without the table of scene targets neither form can be read completely, while the room
    // itself and its scenes are still there.
    ASSERT_TRUE(ExecSQL(QStringLiteral("drop table tblGraphicsChnsInfoOfCurQue")));
    EXPECT_FALSE(RoomConfigFile::WriteIniForm(hall, path));
    EXPECT_FALSE(RoomConfigFile::WriteTextForm(hall, path));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The six scenes come from the first write, so finding them shows that neither failed write
    // emptied or replaced the file.
    EXPECT_TRUE(written.readAll().contains("SceneCount=6"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Hall.ini"})) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RoomConfigWriterTest, ::testing::Values(0, 1));

// The writer matches section and key names without regard to letter case and keeps the spelling it
// met first. The third write therefore goes into [AllCount] although [Lamp1] was begun in between,
// and the fourth turns LampCount=0 into LampCount=3 at its old place, before SceneCount.
TEST(ScreenIni, AKeyWrittenAgainKeepsItsPlaceAndReadingIgnoresLetterCase)
{
    TScreenIniWriter ini;
    ini.Write(QStringLiteral("AllCount"), QStringLiteral("LampCount"), 0);
    // The value holds both an equals sign and a semicolon: the reader must split at the first "="
    // only, and must not take ";" as the start of a remark.
    ini.Write(QStringLiteral("Lamp1"), QStringLiteral("Remark"), QStringLiteral("a=b;c"));
    ini.Write(QStringLiteral("allcount"), QStringLiteral("SceneCount"), 2);
    ini.Write(QStringLiteral("ALLCOUNT"), QStringLiteral("lampcount"), 3);
    const QByteArray bytes = ini.Bytes();
    EXPECT_EQ(bytes, QByteArray("[AllCount]\r\nLampCount=3\r\nSceneCount=2\r\n[Lamp1]\r\nRemark=a=b;c\r\n"));

    const TScreenIniReader reader(bytes);
    EXPECT_EQ(reader.Value(QStringLiteral("allCOUNT"), QStringLiteral("LAMPcount")), QStringLiteral("3"));
    EXPECT_EQ(reader.Value(QStringLiteral("lamp1"), QStringLiteral("remark")), QStringLiteral("a=b;c"));
    EXPECT_EQ(reader.Value(QStringLiteral("Lamp2"), QStringLiteral("Remark")), QString());
}

TEST(ScreenIni, LinesAreGbkWithCrLfAndReadBackFromEitherLineEnd)
{
    TScreenLines lines;
    lines.Add(QStringLiteral("灯"));
    // An empty line is written as a bare CR LF and must come back as a line of its own, not be
    // dropped.
    lines.Add(QString());
    EXPECT_EQ(lines.Bytes(), QByteArray("\xb5\xc6\r\n\r\n"));
    EXPECT_EQ(ScreenTextLines(lines.Bytes()), QStringList({QStringLiteral("灯"), QString()}));
    // A last line without a line end still counts as a line. In the case above, the line end after
    // the last line adds no further empty one: two lines written are two lines read.
    EXPECT_EQ(ScreenTextLines("a\nb\r\nc"), QStringList({"a", "b", "c"}));
    // No bytes give no lines at all, not one empty line.
    EXPECT_EQ(ScreenTextLines(QByteArray()), QStringList());
}

TEST(ScreenIni, AWriteIntoAMissingFolderFailsNamingTheFile)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteWholeFile(dir.filePath(QStringLiteral("missing/Hall.ini")), "x", &error));
    EXPECT_TRUE(error.contains(dir.filePath(QStringLiteral("missing/Hall.ini")))) << error.toStdString();
    // The failed write must not create the missing folder as a side effect.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
}

} // namespace

} // namespace test_RoomConfigWriters

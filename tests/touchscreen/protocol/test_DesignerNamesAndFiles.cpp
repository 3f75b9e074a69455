// What the designer derives from names and values: room names and file names from a picture name, the value text
// of an air conditioner, which names from outside may become a file, files found whatever their letter case, and
// the designer's folders with the shipped icons.

#include "tests/support/TestEnvironment.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "touchscreen/design/zanAirConditionerText.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomNames.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlQuery>

namespace test_DesignerNamesAndFiles {

namespace {

// The four rows show three different cuts. The name ends at the first dot and is trimmed, the
// label ends at the last dot and keeps its spaces, and the screen file is in lower case, where
// .jpg stays before .cfg but .bmp is dropped: "Hall.east.jpg" gives "Hall", "Hall.east" and
// "hall.east.jpg.cfg".
TEST(RoomNames, NameLabelAndScreenFileComeFromThePictureName)
{
    struct Case {
        const char* picture;
        const char* name;
        const char* label;
        const char* screenFile;
    };
    for (const Case& c :
         {Case{"Hall.east.jpg", "Hall", "Hall.east", "hall.east.jpg.cfg"},
          Case{"Lobby.BMP", "Lobby", "Lobby", "lobby.cfg"}, Case{" Den .jpg", "Den", " Den ", " den .jpg.cfg"},
          Case{"NoExtension", "NoExtension", "NoExtension", "noextension.cfg"}}) {
        EXPECT_EQ(RoomNameFromPicture(c.picture), c.name) << c.picture;
        EXPECT_EQ(RoomListLabel(c.picture), c.label) << c.picture;
        EXPECT_EQ(RoomConfigFileName(c.picture), c.screenFile) << c.picture;
    }
}

class AirConditionerTextTest : public TZanTest { };

// Type 4 takes its unit from the value, 25 reading as C and 77 as F, while the rows for types 7
// and 8 read as C and F. Types 0 and 13 give N/A, type 2 an empty text and type 9 the bare number.
// A null expectation, for types 5 and 6, means that the text is looked up in the code tables
// instead.
TEST_F(AirConditionerTextTest, EachControlTypeReadsItsValueInTheChosenLanguage)
{
    struct Case {
        int type, value;
        const char* english;
        const char* chinese;
    };
    for (const Case& c : {Case{4, 25, "25C(Temperature)", "25C(温度)"}, Case{4, 77, "77F(Temperature)", "77F(温度)"},
                          Case{7, 30, "30C(Temperature)", "30C(温度)"}, Case{8, 31, "31F(Temperature)", "31F(温度)"},
                          Case{1, 1, "Open", "打开"}, Case{12, 0, "Close", "关闭"}, Case{2, 7, "", ""},
                          Case{0, 0, "N/A", "N/A"}, Case{13, 1, "N/A", "N/A"}, Case{9, 3, "3", "3"},
                          Case{5, 0, nullptr, nullptr}, Case{6, 1, nullptr, nullptr}}) {
        for (const quint8 language : {quint8(1), quint8(0)}) {
            // The language is switched before the text is made, 1 being English and 0 Chinese; the
            // expected unit further down is read in the same language.
            OpenLanguageFile(language);
            const QString text = AirConditionerValueText(c.type, c.value);
            const char* expected = language == 1 ? c.english : c.chinese;
            if (expected) {
                EXPECT_EQ(text, QString::fromUtf8(expected))
                    << c.type << "/" << c.value << " language " << int(language);
                continue;
            }
            // Fan speed and mode: the code table's text of the value, with the unit in parentheses.
            const char* table = c.type == 5 ? "tmpAirControlMode2" : "tmpAirControlMode1";
            const char* unit = c.type == 5 ? "03355" : "03356";
            QSqlQuery query(PublicConnection);
            // Table and column names cannot be bound as SQL parameters, so they are put into the
            // text. Type 5 with value 0 in English asks for NoteInEng of tmpAirControlMode2 where
            // ID=0.
            ASSERT_TRUE(query.exec(QStringLiteral("select %1 from %2 where ID=%3")
                                       .arg(language == 1 ? "NoteInEng" : "NoteInChn", table)
                                       .arg(c.value)));
            ASSERT_TRUE(query.next());
            // An empty table text would let a result holding only the unit in parentheses pass the
            // comparison below.
            ASSERT_FALSE(query.value(0).toString().isEmpty());
            EXPECT_EQ(text, query.value(0).toString() + '(' + GetLanguageText("frmPanel", unit) + ')');
        }
    }
}

// The length limit is tested on both sides: DesignerFileNameMaxLength characters pass and one more
// fails. Chinese letters and a space inside the name are accepted, but a space at either end,
// control characters including 0x7f, separators, and two dots even in the middle of a name are
// refused.
TEST(DesignerFileNames, OnlyOnePlainNameOfBoundedLengthIsAFileName)
{
    for (const QString& name : {QStringLiteral("Hall.jpg"), QStringLiteral("客厅.jpg"), QStringLiteral("a b.bmp"),
                                QString(DesignerFileNameMaxLength, 'x')})
        EXPECT_TRUE(IsSafeDesignerFileName(name)) << name.toStdString();
    for (const QString& name :
         {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a..b"), QStringLiteral("a/b"),
          QStringLiteral("a\\b"), QStringLiteral("c:b"), QStringLiteral("a,b"), QStringLiteral("a|b"),
          QStringLiteral("a*b"), QStringLiteral("a?b"), QStringLiteral("a\"b"), QStringLiteral("a<b"),
          QStringLiteral("a\nb"), QStringLiteral("a") + QChar(0x7f), QStringLiteral(" lead"), QStringLiteral("trail "),
          QString(DesignerFileNameMaxLength + 1, 'x')})
        EXPECT_FALSE(IsSafeDesignerFileName(name)) << name.toStdString();
}

// PrepareDesignerFolders writes into the user folder, so each test works in a temporary one.
class DesignerFilesTest : public TZanTest {
protected:
    TTempUserDir user_;
};

TEST_F(DesignerFilesTest, FilesAreFoundWhateverTheirLetterCaseAndNeverOutsideTheirFolder)
{
    // This makes the picture folder; without it the file below could not be created.
    ASSERT_TRUE(PrepareDesignerFolders());
    const QString folder = UserFilePath(UserFile::DesignerRoomPictures);
    QFile file(folder + "/Hall.JPG");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(FindDesignerFile(UserFile::DesignerRoomPictures, "hall.jpg"), folder + "/Hall.JPG");
    // Both functions return the spelling on disk when a file matches. They differ when none does:
    // DesignerFilePath gives the path a new file would take, FindDesignerFile gives an empty
    // string.
    EXPECT_EQ(DesignerFilePath(UserFile::DesignerRoomPictures, "HALL.jpg"), folder + "/Hall.JPG");
    EXPECT_EQ(DesignerFilePath(UserFile::DesignerRoomPictures, "New.jpg"), folder + "/New.jpg");
    EXPECT_TRUE(FindDesignerFile(UserFile::DesignerRoomPictures, "Other.jpg").isEmpty());
    EXPECT_TRUE(DesignerFilePath(UserFile::DesignerRoomPictures, "../Hall.JPG").isEmpty());
    EXPECT_TRUE(FindDesignerFile(UserFile::DesignerRoomPictures, "../RoomPic/Hall.JPG").isEmpty());
}

TEST_F(DesignerFilesTest, FoldersAreMadeWithTheShippedIconsAndAReplacedIconStays)
{
    const QString icons = UserFilePath(UserFile::DesignerIcons);
    // The icon folder and the user's picture must exist before PrepareDesignerFolders runs, as the
    // test is about what that call does with a picture already there.
    ASSERT_TRUE(QDir().mkpath(icons));
    {
        QFile replaced(icons + "/lamp1on.BMP"); // the user's own picture, named in another letter case
        ASSERT_TRUE(replaced.open(QIODevice::WriteOnly));
        replaced.write("mine");
    }
    ASSERT_TRUE(PrepareDesignerFolders());
    for (const QString& folder :
         {UserFile::DesignerRoomPictures, UserFile::DesignerRoomFiles, UserFile::DesignerTimer,
          UserFile::DesignerScreenPictures, UserFile::DesignerIconList + "/TMP", UserFile::DesignerReceivedFiles})
        EXPECT_TRUE(QDir(UserFilePath(folder)).exists()) << folder.toStdString();
    // A second copy under the shipped spelling would leave two files that both match a lookup
    // blind to letter case.
    EXPECT_FALSE(QFile::exists(icons + "/Lamp1On.bmp"));
    QFile replaced(icons + "/lamp1on.BMP");
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), "mine");

    // Every icon of the shipped library has both pictures, 60 x 60.
    QSqlQuery query(PublicConnection);
    ASSERT_TRUE(query.exec("select ID, BMPOnFileName, BMPOffFileName from defTouchScreenIcon where ID<>1 order by ID"));
    int icons_ = 0;
    while (query.next()) {
        ++icons_;
        // Columns 1 and 2 are the on and the off picture; column 0 is the ID.
        for (const int column : {1, 2}) {
            const QString path = IconPicturePath(query.value(column).toString());
            // An icon without its picture falls back to DefaultOn.bmp, so the size alone could not
            // show that the picture is missing; the path must end in the icon's own name.
            EXPECT_TRUE(path.endsWith('/' + query.value(column).toString())) << path.toStdString();
            EXPECT_EQ(QImage(path).size(), QSize(60, 60)) << path.toStdString();
        }
    }
    // The count also keeps the loop from passing on an empty result: one default icon and the
    // fourteen from 2 to 15 make 15, with icon 1 left out by the query.
    EXPECT_EQ(icons_, 15) << "the default icon and the built-in icons 2 to 15";
    EXPECT_EQ(QImage(ShippedFilePath("Icon/32By32/TS.ico")).size(), QSize(32, 32)) << "the designer's window icon";
    // No name and a name without a file both end at the default picture, so a caller gets a path
    // in either case.
    EXPECT_TRUE(IconPicturePath(QString()).endsWith("/DefaultOn.bmp"));
    EXPECT_TRUE(IconPicturePath("Gone.bmp").endsWith("/DefaultOn.bmp"));
}

} // namespace

} // namespace test_DesignerNamesAndFiles

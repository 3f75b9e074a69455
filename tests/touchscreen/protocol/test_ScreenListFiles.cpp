// The icon list made from the library and read back, and the screen's room list: entries up to the first empty
// field of the first line only, and entries whose number or name cannot be used skipped with a message.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/files/zanScreenListFiles.h"

namespace test_ScreenListFiles {

namespace {

// Turns rooms into "number:name" texts, so that a failed comparison prints readable entries and
// order counts as well as content.
QStringList RoomTexts(const QList<TScreenRoom>& rooms)
{
    QStringList texts;
    for (const TScreenRoom& room : rooms)
        texts << QStringLiteral("%1:%2").arg(room.Number).arg(room.Name);
    return texts;
}

// Uses the same comma-separated column order as the rows TableRows reads from defTouchScreenIcon,
// which lets a parsed list be compared directly with the table.
QStringList IconTexts(const QList<TScreenIcon>& icons)
{
    QStringList texts;
    for (const TScreenIcon& icon : icons)
        texts << QStringLiteral("%1,%2,%3,%4").arg(icon.ID).arg(icon.OnPicture, icon.OffPicture).arg(icon.Type);
    return texts;
}

class ScreenListFileTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
    }
};

TEST_F(ScreenListFileTest, TheIconListLeavesOutIconZeroAndReadsBackEqual)
{
    // Gives icon 2 a Chinese name, so the list has to convert text to the screen's two-byte
    // encoding: the character becomes the bytes b5 c6, and reading back must restore it.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update defTouchScreenIcon set BMPOnFileName=? where ID=2"),
                        {QStringLiteral("灯On.bmp")}));
    const std::optional<QByteArray> list = ScreenListFiles::IconList();
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->startsWith("1,Lamp1On.bmp,Lamp1Off.bmp,1\r\n2,\xb5\xc6On.bmp,Lamp2Off.bmp,1\r\n"));
    // The line end before the 7 ties the match to a whole line, so an icon number that merely ends
    // in 7 cannot satisfy it.
    EXPECT_TRUE(list->contains("\r\n7,Curtain1On.bmp,Curtain1Off.bmp,2\r\n"));
    EXPECT_TRUE(list->endsWith("\r\n"));
    const QStringList library =
        TableRows(QStringLiteral("select ID,BMPOnFileName,BMPOffFileName,Type from defTouchScreenIcon "
                                 "where ID<>0 order by ID"));
    EXPECT_EQ(IconTexts(ScreenListFiles::ParseIconList(*list)), library);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(ScreenListFileTest, AReceivedIconListTakesTypeOneWhenMissingAndSkipsBadLines)
{
    // Icon 3 has no type and gets 1. The lines refused are x for its number, 4 for the path in its
    // picture name and 5 for its missing second picture. The blank line is passed over without a
    // message, and the last line counts although no line end follows it.
    const QByteArray received = "3,A.bmp,B.bmp\r\n"
                                "x,C.bmp,D.bmp,1\r\n"
                                "4,../E.bmp,F.bmp,2\r\n"
                                "5,G.bmp\r\n"
                                "\r\n"
                                "0,Z.bmp,Y.bmp,1\r\n"
                                "6,H.bmp,I.bmp,4";
    // Starts at -1, so the 3 below must have been set by the call.
    int refused = -1;
    EXPECT_EQ(IconTexts(ScreenListFiles::ParseIconList(received, &refused)),
              QStringList({"3,A.bmp,B.bmp,1", "0,Z.bmp,Y.bmp,1", "6,H.bmp,I.bmp,4"}))
        << "the default icon 0 may come with the list";
    EXPECT_EQ(TestMessages().Messages.size(), 3);
    EXPECT_EQ(refused, 3);
}

TEST_F(ScreenListFileTest, TheRoomListReadsTheFirstLineUpToAnEmptyField)
{
    // An empty field ends the list silently, so "1,Hall||2,Bath|" gives only room 1. In the long
    // case five entries are refused: a bad number, two names with a slash, an empty name and an
    // entry without a name; reading still goes on to room 6. The number may reach 2147483647, the
    // largest 32-bit signed integer; one more, or -1, is refused.
    const struct {
        QByteArray file;
        QStringList rooms;
        int refused;
    } cases[] = {
        {"1,Hall|2,Bath|", {"1:Hall", "2:Bath"}, 0},
        {" 1 , Hall |2,Bath", {"1:Hall", "2:Bath"}, 0},
        {"|1,Hall|", {}, 0},
        {"1,Hall||2,Bath|", {"1:Hall"}, 0},
        {"1,Hall|\r\n2,Bath|\r\n", {"1:Hall"}, 0},
        {"1,\xbf\xcd\xcc\xfc|", {QStringLiteral("1:客厅")}, 0},
        {"", {}, 0},
        {"x,Hall|2,../Bath|3,a/b|4,|5|6,Ok|", {"6:Ok"}, 5},
        {"300,Hall|2147483647,Bath|", {"300:Hall", "2147483647:Bath"}, 0},
        {"2147483648,Hall|-1,Bath|", {}, 2},
    };
    for (const auto& c : cases) {
        TestMessages().Clear();
        EXPECT_EQ(RoomTexts(ScreenListFiles::ParseRoomList(c.file)), c.rooms) << c.file.toStdString();
        EXPECT_EQ(TestMessages().Messages.size(), c.refused) << c.file.toStdString();
    }
}

TEST_F(ScreenListFileTest, TheRoomListIsWrittenBackInTheGivenOrderAndReadsBackTheSame)
{
    // A number the renumbering took above one byte reads back too.
    const QList<TScreenRoom> rooms = {{7, "Hall"}, {2, QStringLiteral("客厅")}, {0, "Bath"}, {1000, "Den"}};
    const QByteArray file = ScreenListFiles::RoomListFile(rooms);
    // Each entry ends with its own bar, the last one too. The order 7, 2, 0, 1000 is kept rather
    // than sorted, and 0 is a valid room number.
    EXPECT_EQ(file, QByteArray("7,Hall|2,\xbf\xcd\xcc\xfc|0,Bath|1000,Den|"));
    EXPECT_EQ(RoomTexts(ScreenListFiles::ParseRoomList(file)),
              QStringList({"7:Hall", QStringLiteral("2:客厅"), "0:Bath", "1000:Den"}));
    // A design without rooms gives an empty file, not a lone bar; the reader takes an empty file
    // as no rooms and shows no message.
    EXPECT_EQ(ScreenListFiles::RoomListFile({}), QByteArray());
}

} // namespace

} // namespace test_ScreenListFiles

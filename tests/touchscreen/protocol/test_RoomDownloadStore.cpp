// What a room and icon download turn into in the project: the received room as a new room named by its picture's
// kind, an existing room of that name replaced (new number, old rows and files gone) only when all of it could be
// stored; hostile names and unreadable files refused with the old room as it was; the icon list replacing the
// library in line order in one transaction.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/files/zanRoomConfigFile.h"
#include "touchscreen/link/zanRoomDownloadStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace test_RoomDownloadStore {

namespace {

using RoomDownloadStore::TConfigForm;

const QByteArray JpegPicture("\xFF\xD8\xFF\xE0 a jpeg picture", 22);
const QByteArray BmpPicture("BM a bitmap picture");

// A room as the screen holds it: a lamp and a curtain, scene 1 switching both.
void FillScreenRoom(int room)
{
    // The values follow the column list of the insert below: room, object number, icon, X, Y,
    // subnet, device, channel, brightness, remark. The Chinese remark makes the test cover text
    // that is not ASCII on its way through the file and back.
    const TSqlParams objects[] = {
        {room, 0, 1, 10, 20, 1, 2, 3, 80, QStringLiteral("客厅灯")},
        {room, 1, 7, 50, 60, 1, 3, 0, 0, QStringLiteral("Curtain")},
    };
    for (const TSqlParams& object : objects)
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,X,Y,SubNetID,"
                                           "DeviceID,ChnsID,ChnsBright,LampRemark) values(?,?,?,?,?,?,?,?,?,?)"),
                            object));
    // ObjectID counts from 1 while LampID above counts from 0, so the first target belongs to lamp
    // 0 and the second to curtain 1. Their subnet and device pairs, 1/2 and 1/3, match those of
    // the objects.
    const TSqlParams targets[] = {
        {room, 1, 1, 1, 2, 4, 3, 100, 0, 5, 1},
        {room, 1, 2, 1, 3, 2, 5, 1, 0, 0, 1},
    };
    for (const TSqlParams& target : targets)
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(RoomID,QueID,ObjectID,SubNetID,"
                                           "DeviceID,Kind,FirstParameter,SecondParameter,RunTimeMinute,"
                                           "RunTimeSecond,IsOwnCurRoom) values(?,?,?,?,?,?,?,?,?,?,?)"),
                            target));
}

// The objects and scene targets of a room as they do not depend on its number (the screen numbers the objects
// from 1).
QStringList RoomContent(int room)
{
    // LampID only sorts the rows and is not selected, so two rooms with the same objects compare
    // equal even where their object numbers start differently. Brightness, second parameter and
    // run times are not part of the comparison.
    return TableRows(QStringLiteral("select X,Y,SubNetID,DeviceID,ChnsID,LampIconToolID,LampRemark from "
                                    "tblGraphicsLampInfo where RoomID=%1 order by LampID")
                         .arg(room))
           + TableRows(QStringLiteral("select QueID,ObjectID,SubNetID,DeviceID,Kind,FirstParameter from "
                                      "tblGraphicsChnsInfoOfCurQue where RoomID=%1 order by QueID,ObjectID")
                           .arg(room));
}

QStringList RoomTables()
{
    return TablesContent(
        {"tblGraphicsRoomInfo", "tblGraphicsLampInfo", "tblGraphicsQueInfo", "tblGraphicsChnsInfoOfCurQue"});
}

QStringList IconRows()
{
    // The rows are sorted by ID, so the order a received list asked for is seen in the OrderNO
    // column, the fourth value, and not in the order of the rows.
    return TableRows("select ID,BMPOnFileName,BMPOffFileName,OrderNO,Type from defTouchScreenIcon order by ID");
}

// The fixture plays both ends of a download. SetUp builds a room, turns it into the two file forms
// a screen would send and keeps them as bytes; the tests hand these bytes to the store and compare
// the new room with the source room, which stays in the database beside it.
class RoomDownloadStoreTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        // Needed before any call of Write, since QFile creates a file but not the folder it lies
        // in.
        ASSERT_TRUE(PrepareDesignerFolders());
        // The room the screen holds, as the designer wrote it for the screen.
        source = TRoomStore::NewRoom(QStringLiteral("Source.bmp")).value_or(-1);
        ASSERT_GT(source, 0);
        FillScreenRoom(source);
        // A form that could not be made becomes empty bytes, which the two checks below turn into
        // a failed set-up. Otherwise every test would run on an empty file.
        ini = RoomConfigFile::IniForm(source).value_or(QByteArray());
        text = RoomConfigFile::TextForm(source).value_or(QByteArray());
        ASSERT_FALSE(ini.isEmpty());
        ASSERT_FALSE(text.isEmpty());
    }
    static QString UserPath(const QString& relative) { return UserFilePath(relative); }
    // A file that cannot be opened gives the text "<missing>" and not empty bytes, so it cannot
    // pass for an empty file and is easy to see in a failure.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // WriteOnly empties an existing file first. The bytes are complete on disk when the function
    // returns, because the QFile closes as it goes out of scope.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // Every file below the user's folder, relative to it.
    QStringList UserFiles() const
    {
        // QDirIterator promises no order, so the list is sorted; two listings taken at different
        // times can then be compared as they are.
        QStringList files;
        QDirIterator it(user_.Path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(user_.Path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }
    // An older designer room "Hall.jpg" with an object, its picture and its file for the screen.
    int OldHall()
    {
        // The checks here are EXPECT and not ASSERT, since ASSERT returns without a value and this
        // function must return the room number.
        const int hall = TRoomStore::NewRoom(QStringLiteral("Hall.jpg")).value_or(-1);
        EXPECT_TRUE(TRoomStore::PlaceObject(hall, 0, 5, 5, 1));
        Write(UserPath(UserFile::DesignerRoomPictures + "/Hall.jpg"), "old picture");
        // The name is in lower case although the room is stored as Hall.jpg, so removing it needs
        // a search that ignores letter case.
        Write(UserPath(UserFile::DesignerRoomFiles + "/hall.jpg.cfg"), "old file");
        return hall;
    }

    // As a member it exists before SetUp prepares the folders in it, and it lasts until the test
    // is over.
    TTempUserDir user_;
    int source = 0;
    QByteArray ini;
    QByteArray text;
};

TEST_F(RoomDownloadStoreTest, AReceivedRoomIsNamedByItsPictureKindAndHoldsTheObjectsAndScenesOfItsFile)
{
    // The kind is told from the first bytes: "BM" in capitals makes a .bmp, and the other two
    // pictures become .jpg. The third picture begins with a lower-case "bm" and so shows that the
    // comparison is exact; that case also takes the text form through the store.
    const struct {
        QByteArray picture;
        TConfigForm form;
        const char* pictureName;
    } cases[] = {
        {JpegPicture, TConfigForm::Ini, "Hall.jpg"},
        {BmpPicture, TConfigForm::Ini, "Hall.bmp"},
        {QByteArray("bm lower case is no bitmap"), TConfigForm::Text, "Hall.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictureName);
        const std::optional<int> room = RoomDownloadStore::StoreReceivedRoom(
            "Hall", c.form == TConfigForm::Ini ? ini : text, c.picture, c.form, std::nullopt);
        ASSERT_TRUE(room.has_value());
        EXPECT_EQ(TableRows(QStringLiteral("select RoomPicName from tblGraphicsRoomInfo where RoomID=%1").arg(*room)),
                  QStringList{c.pictureName});
        EXPECT_EQ(FileBytes(UserPath(UserFile::DesignerRoomPictures + '/' + c.pictureName)), c.picture);
        // The configuration file is kept under the room's name with .ini in both forms, with
        // exactly the bytes received.
        EXPECT_EQ(FileBytes(UserPath(UserFile::DesignerRoomFiles + "/Hall.ini")), c.form == TConfigForm::Ini ? ini : text);
        // The INI form must bring back every compared column of objects and targets; for the text
        // form the test compares the number of objects.
        if (c.form == TConfigForm::Ini)
            EXPECT_EQ(RoomContent(*room), RoomContent(source));
        else
            EXPECT_EQ(TableRows(QStringLiteral("select count(*) from tblGraphicsLampInfo where RoomID=%1").arg(*room)),
                      TableRows(QStringLiteral("select count(*) from tblGraphicsLampInfo where RoomID=%1").arg(source)));
        // The name is looked up without the picture's extension and without regard to letter case,
        // so HALL finds Hall.jpg and Hall.bmp.
        EXPECT_EQ(RoomDownloadStore::RoomOfName("HALL"), room);
        // The cases share the name Hall, and the first and the third even the picture name
        // Hall.jpg. The room has to go before the next case stores it as new, because a taken name
        // is refused.
        ASSERT_TRUE(TRoomStore::DeleteRoom(*room));
    }
    // A store that succeeds reports nothing to the user, over all three cases.
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

TEST_F(RoomDownloadStoreTest, ReplacingARoomGivesItANewNumberAndRemovesTheOldRowsAndFiles)
{
    const int hall = OldHall();
    // A new room takes the largest number plus 1. With Source as 1, Hall as 2 and Study as 3 the
    // received room becomes 4. Without Study, deleting Hall first would make 2 free again, the new
    // room would get it, and the check for a new number would fail.
    ASSERT_TRUE(TRoomStore::NewRoom("Study.jpg").has_value());
    ASSERT_EQ(RoomDownloadStore::RoomOfName("Hall"), hall);

    // The old room has a .jpg picture and the received one is a bitmap, so the old picture is not
    // simply overwritten by the new one and must be removed on its own.
    const std::optional<int> room = RoomDownloadStore::StoreReceivedRoom("Hall", ini, BmpPicture, TConfigForm::Ini, hall);

    ASSERT_TRUE(room.has_value());
    EXPECT_NE(*room, hall);
    EXPECT_EQ(TableRows(QStringLiteral("select RoomID from tblGraphicsRoomInfo where RoomID=%1").arg(hall)),
              QStringList());
    // count(*) returns a row even when nothing matches, hence "0" here and an empty list in the
    // check above.
    EXPECT_EQ(TableRows(QStringLiteral("select count(*) from tblGraphicsLampInfo where RoomID=%1").arg(hall)),
              QStringList{"0"});
    EXPECT_EQ(RoomContent(*room), RoomContent(source));
    EXPECT_EQ(RoomDownloadStore::RoomOfName("Hall"), room);
    const QStringList files = UserFiles();
    EXPECT_TRUE(files.contains(UserFile::DesignerRoomPictures + "/Hall.bmp"));
    EXPECT_FALSE(files.contains(UserFile::DesignerRoomPictures + "/Hall.jpg"));
    EXPECT_FALSE(files.contains(UserFile::DesignerRoomFiles + "/hall.jpg.cfg"));
}

TEST_F(RoomDownloadStoreTest, ARoomThatCannotBeStoredLeavesTheOldRoomAndEveryFileAsTheyWere)
{
    const int hall = OldHall();
    const QStringList tables = RoomTables();
    const QStringList files = UserFiles();
    // An empty config stands for the valid file of the source room, so in those cases the name
    // alone is the reason for the refusal. The long name has 15 characters, one more than a base
    // name may hold; in the last case the name is good and the number 12a is not.
    const struct {
        const char* what;
        QString name;
        QByteArray config;
    } cases[] = {
        {"a path", "../Hall", {}},
        {"a path down", "x/../../Hall", {}},
        {"a comma", "a,b", {}},
        {"a bar", "a|b", {}},
        {"a dot", "Hall.east", {}},
        {"a name too long", "ABCDEFGHIJKLMNO", {}},
        {"a file that cannot be read", "Hall", "[AllCount]\r\nLampCount=1\r\n[Lamp1]\r\nPointX=12a\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the count below proves exactly one message for this
        // refusal.
        TestMessages().Clear();
        // isNull separates a case without a config of its own from one that brings its bytes.
        EXPECT_FALSE(RoomDownloadStore::StoreReceivedRoom(c.name, c.config.isNull() ? ini : c.config, JpegPicture,
                                                          TConfigForm::Ini, hall));
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_EQ(RoomTables(), tables);
        EXPECT_EQ(UserFiles(), files);
        // The received jpeg would be stored under the same name, Hall.jpg. The list of files
        // cannot show that it was overwritten; only its content can.
        EXPECT_EQ(FileBytes(UserPath(UserFile::DesignerRoomPictures + "/Hall.jpg")), "old picture");
    }

    // A statement failing part way (the scene targets refused) rolls back the deleted old room too.
    ASSERT_TRUE(ExecSQL("create trigger RefuseTargets before insert on tblGraphicsChnsInfoOfCurQue "
                        "begin select raise(abort, 'refused'); end"));
    EXPECT_FALSE(RoomDownloadStore::StoreReceivedRoom("Hall", ini, JpegPicture, TConfigForm::Ini, hall));
    EXPECT_EQ(RoomTables(), tables);
    EXPECT_EQ(UserFiles(), files);
    EXPECT_EQ(FileBytes(UserPath(UserFile::DesignerRoomPictures + "/Hall.jpg")), "old picture");
}

TEST_F(RoomDownloadStoreTest, TheIconListReplacesTheLibraryInLineOrderAndIsKeptAsItsListFile)
{
    // A line holds the icon's ID, its on picture, its off picture and its kind. The line of icon 0
    // has no kind and is stored with kind 1.
    const QByteArray list = "20,A.bmp,B.bmp,2\r\n0,Dflt.bmp,DfltOff.bmp\r\n3,C.bmp,D.bmp,4\r\n";
    // Pictures are given for A and B only; the lines naming other pictures are stored all the
    // same.
    ASSERT_TRUE(RoomDownloadStore::StoreReceivedIcons(list, {{"A.bmp", "BMa"}, {"B.bmp", "BMb"}}));
    // OrderNO is the place of the line in the list: icon 20 stands first and gets 1, icon 0 gets
    // 2, icon 3 gets 3. The kinds 2, 1 and 4 come last.
    EXPECT_EQ(IconRows(), QStringList({"0,Dflt.bmp,DfltOff.bmp,2,1", "3,C.bmp,D.bmp,3,4", "20,A.bmp,B.bmp,1,2"}));
    // The list is kept twice with its exact bytes, as "light" in the list folder and as "LIGHT" in
    // its TMP folder.
    EXPECT_EQ(FileBytes(DesignerFilePath(UserFile::DesignerIconList, "light")), list);
    EXPECT_EQ(FileBytes(DesignerFilePath(UserFile::DesignerIconList + "/TMP", "LIGHT")), list);
    EXPECT_EQ(FileBytes(DesignerFilePath(UserFile::DesignerIcons, "A.bmp")), "BMa");
    EXPECT_EQ(FileBytes(DesignerFilePath(UserFile::DesignerIcons, "B.bmp")), "BMb");

    // Icon 0 missing from the library is added from its line; a list without it leaves icon 0 alone.
    ASSERT_TRUE(ExecSQL("delete from defTouchScreenIcon where ID=0"));
    ASSERT_TRUE(RoomDownloadStore::StoreReceivedIcons("5,E.bmp,F.bmp,1\r\n0,G.bmp,H.bmp,1\r\n", {}));
    EXPECT_EQ(IconRows(), QStringList({"0,G.bmp,H.bmp,2,1", "5,E.bmp,F.bmp,1,1"}));
    // Icon 5 is gone after this list because its line is gone, while icon 0 keeps its pictures and
    // its old OrderNO 2. Icon 7 stands on the first line and gets 1.
    ASSERT_TRUE(RoomDownloadStore::StoreReceivedIcons("7,I.bmp,J.bmp,3\r\n", {}));
    EXPECT_EQ(IconRows(), QStringList({"0,G.bmp,H.bmp,2,1", "7,I.bmp,J.bmp,1,3"}));
}

TEST_F(RoomDownloadStoreTest, AnIconListWithABadLineOrAFailingRowLeavesTheLibraryAndItsFiles)
{
    // An old list and an old picture are laid down first, so that a refused download which had
    // already written its files would show in their content.
    const QString listPath = UserPath(UserFile::DesignerIconList + "/light");
    Write(listPath, "old list");
    const QString picturePath = UserPath(UserFile::DesignerIcons + "/A.bmp");
    Write(picturePath, "BM old A");
    const QStringList library = IconRows();
    const QStringList files = UserFiles();
    // Each list starts with a good line, so a store that wrote line by line would have changed the
    // library before it met the bad one. The second lines fail for an ID that is no number, a
    // picture name with a path, an ID above 255, and a repeated ID.
    const QByteArray lists[] = {
        "1,A.bmp,B.bmp,1\r\nx,C.bmp,D.bmp,1\r\n",
        "1,A.bmp,B.bmp,1\r\n2,../C.bmp,D.bmp,1\r\n",
        "1,A.bmp,B.bmp,1\r\n256,C.bmp,D.bmp,1\r\n",
        "1,A.bmp,B.bmp,1\r\n1,C.bmp,D.bmp,1\r\n",   // the same icon twice: its second row fails
    };
    for (const QByteArray& list : lists) {
        SCOPED_TRACE(list.toStdString());
        // A.bmp exists already and B.bmp does not: the first shows whether an old picture keeps
        // its content, the second whether a new one is left behind in the folder.
        EXPECT_FALSE(RoomDownloadStore::StoreReceivedIcons(list, {{"A.bmp", "BM new A"}, {"B.bmp", "BM new B"}}));
        EXPECT_EQ(IconRows(), library);
        EXPECT_EQ(FileBytes(listPath), "old list");
        EXPECT_EQ(FileBytes(picturePath), "BM old A");
        EXPECT_EQ(UserFiles(), files);
    }
}

} // namespace

} // namespace test_RoomDownloadStore

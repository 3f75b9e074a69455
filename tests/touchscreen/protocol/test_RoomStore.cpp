// The rooms of the touch-screen designer: new numbers and scenes, refused picture names, renumbering, deleting a
// room with its rows and files, the kind and picture of an object whose icon is gone, and the icon library's
// limits.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QDir>
#include <QFile>

namespace test_RoomStore {

namespace {

// Every row of the four room tables, for comparing before and after a refused change.
QStringList RoomTables()
{
    return TablesContent(
        {"tblGraphicsRoomInfo", "tblGraphicsLampInfo", "tblGraphicsQueInfo", "tblGraphicsChnsInfoOfCurQue"});
}

// Makes a file of one byte where only its existence matters. The folder must be there already, so
// this works only after PrepareDesignerFolders.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// Several tests count on the first room getting number 1, so each test has to start without rooms.
class RoomStoreTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        ASSERT_TRUE(PrepareDesignerFolders());
    }
    // A member, so the folder exists before SetUp prepares the designer's folders and stays until
    // the test ends.
    TTempUserDir user_;

    int Room(const QString& picture)
    {
        const std::optional<int> id = TRoomStore::NewRoom(picture);
        // ASSERT cannot be used in a function that returns a value. After a failure the test goes
        // on with room -1, which the assertions that follow will usually meet.
        EXPECT_TRUE(id.has_value()) << picture.toStdString();
        return id.value_or(-1);
    }
};

TEST_F(RoomStoreTest, NewRoomsTakeTheNextNumberAndSixScenes)
{
    EXPECT_EQ(Room("Hall.jpg"), 1);
    EXPECT_EQ(Room("Kitchen.jpg"), 2);
    EXPECT_EQ(Room("Study.jpg"), 3);
    ASSERT_TRUE(TRoomStore::DeleteRoom(3));
    EXPECT_EQ(Room("Porch.jpg"), 3) << "the largest number plus 1, so the deleted highest number comes back";
    // Number 3 was used before by the deleted room. Exactly six rows, each with its own number as
    // the remark, show that no scene of the old room was left under it.
    EXPECT_EQ(TableRows("select QueID, Remark from tblGraphicsQueInfo where RoomID=3 order by QueID"),
              QStringList({"1,1", "2,2", "3,3", "4,4", "5,5", "6,6"}));
}

TEST_F(RoomStoreTest, TheRoomListFindsPictureNamesByPlainTextAndMarksMissingPicturesWithoutDeleting)
{
    // The rooms get the numbers 1 to 5 in this order. The names are picked for the search below:
    // "ha" at the start, inside a word and after an apostrophe, and one name with both wildcards
    // of SQL's LIKE.
    for (const QString& picture :
         {QStringLiteral("Hall.jpg"), QStringLiteral("Chapel.jpg"), QStringLiteral("Study.jpg"),
          QStringLiteral("50%_off.jpg"), QStringLiteral("O'Hara.jpg")})
        Room(picture);
    // Chapel.jpg is left without a file on purpose. HALL.JPG is the picture of the room stored as
    // Hall.jpg, so it must be found without regard to letter case.
    for (const QString& picture : {QStringLiteral("HALL.JPG"), QStringLiteral("Study.jpg"),
                                   QStringLiteral("50%_off.jpg"), QStringLiteral("O'Hara.jpg")})
        Touch(UserFilePath(UserFile::DesignerRoomPictures) + '/' + picture);
    // Gives each room as "number name", followed by " missing" if its picture file is not there.
    // The name and the mark go into one call of arg, so a percent sign in a name is not read as a
    // place for the next argument.
    const auto listed = [](const QString& search) {
        QStringList rooms;
        for (const TRoomListEntry& room : TRoomStore::ListRooms(search))
            rooms << QStringLiteral("%1 %2%3")
                         .arg(room.RoomID)
                         .arg(room.RoomPicName, room.PictureMissing ? " missing" : "");
        return rooms;
    };
    struct Case {
        QString search;
        QStringList rooms;
    };
    // As LIKE wildcards "%" and "_" would match all five rooms, but as plain text each finds only
    // room 4. The quote must neither break the statement nor end its string: "' or 1=1 --" finds
    // nothing instead of everything.
    for (const Case& c :
         {Case{"", {"1 Hall.jpg", "2 Chapel.jpg missing", "3 Study.jpg", "4 50%_off.jpg", "5 O'Hara.jpg"}},
          Case{"ha", {"1 Hall.jpg", "2 Chapel.jpg missing", "5 O'Hara.jpg"}}, Case{"%", {"4 50%_off.jpg"}},
          Case{"_", {"4 50%_off.jpg"}}, Case{"'", {"5 O'Hara.jpg"}}, Case{"' or 1=1 --", {}}, Case{"\\", {}},
          Case{"nothing", {}}})
        EXPECT_EQ(listed(c.search), c.rooms) << c.search.toStdString();
    EXPECT_EQ(TableRows("select count(*) from tblGraphicsRoomInfo"), QStringList({"5"}))
        << "a room whose picture is missing stays until the user deletes it";
}

TEST_F(RoomStoreTest, OpeningARoomRenumbersItsObjectsAndTheToolBarListsIconsWithPictures)
{
    const int room = Room("Hall.jpg");
    // X is ten times the LampID, so each object can still be recognised after its number has
    // changed. Icon 99 is not in the library.
    for (const auto& [lamp, icon] : {std::pair{4, 7}, {1, 1}, {9, 99}})
        ASSERT_TRUE(ExecSQL("insert into tblGraphicsLampInfo(LampID, RoomID, X, Y, LampIconToolID) values(?,?,?,?,?)",
                            {lamp, room, 10 * lamp, 5, icon}));
    const std::optional<QList<TPlacedObject>> objects = TRoomStore::OpenRoomObjects(room);
    ASSERT_TRUE(objects.has_value());
    QStringList shown;
    for (const TPlacedObject& o : *objects)
        shown << QStringLiteral("%1 %2,%3 %4").arg(o.LampID).arg(o.X).arg(o.Y).arg(o.Picture);
    // The numbers 1, 4 and 9 close up to 0, 1 and 2 in that order, as the X values 10, 40 and 90
    // show. The object on the unknown icon is shown with the default picture.
    EXPECT_EQ(shown, QStringList({"0 10,5 Lamp1On.bmp", "1 40,5 Curtain1On.bmp", "2 90,5 DefaultOn.bmp"}));

    // The icon 3 loses its picture file, icon 5 its picture name, icon 2 moves to the end of the order.
    ASSERT_TRUE(QFile::remove(UserFilePath(UserFile::DesignerIcons) + "/Lamp3On.bmp"));
    ASSERT_TRUE(ExecSQL("update defTouchScreenIcon set BMPOnFileName='' where ID=5"));
    ASSERT_TRUE(ExecSQL("update defTouchScreenIcon set OrderNO=99 where ID=2"));
    // The library starts with the icons 0 to 15. Icon 3 without its file and icon 5 without a name
    // drop out, and icon 2 comes last because of its order number 99, which leaves 14 icons.
    QList<int> ids;
    for (const TToolIcon& icon : TRoomStore::ToolBarIcons()) {
        ids << icon.IconID;
        EXPECT_TRUE(QFile::exists(icon.PicturePath)) << icon.PicturePath.toStdString();
    }
    EXPECT_EQ(ids, QList<int>({0, 1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 2}));
}

TEST_F(RoomStoreTest, PictureNamesThatCannotBeAFileOrAreTakenAreRefusedBeforeAnythingIsWritten)
{
    Room("Hall.jpg");
    // Taken after Hall.jpg was made, so that the room whose name the last case repeats is part of
    // the state to be kept.
    const QStringList before = RoomTables();
    // The names fail for path characters, a comma or bar, a control character, a leading blank, an
    // empty base name, length, or a name already taken in another letter case. "Fifteen_chars_x"
    // is 15 characters long; the Chinese name has only 9, but they take 18 bytes in GBK.
    for (const QString& name :
         {QStringLiteral("a/b.jpg"), QStringLiteral("..\\x.jpg"), QStringLiteral("c:d.jpg"), QStringLiteral("a,b.jpg"),
          QStringLiteral("a|b.jpg"), QStringLiteral("tab\t.jpg"), QStringLiteral(" Hall2.jpg"), QStringLiteral(".jpg"),
          QStringLiteral("Fifteen_chars_x.jpg"), QStringLiteral("八个汉字的房间名字.jpg"),
          QStringLiteral("HALL.JPG")}) {
        // Each refusal must give exactly one message of its own, so those of the case before are
        // cleared.
        TestMessages().Clear();
        EXPECT_FALSE(TRoomStore::NewRoom(name).has_value()) << name.toStdString();
        EXPECT_EQ(TestMessages().Messages.size(), 1) << name.toStdString();
        EXPECT_EQ(RoomTables(), before) << name.toStdString();
    }
    // The number is 2, directly after Hall, so none of the refused names used up a room number.
    EXPECT_EQ(Room("Fourteen_chars.jpg"), 2) << "14 characters are the most a base name holds";
}

TEST_F(RoomStoreTest, RenumberingClosesGapsInLampIDOrderAndAFailingUpdateChangesNothing)
{
    const int room = Room("Hall.jpg");
    const int other = Room("Kitchen.jpg");
    // Placed out of order and with gaps, X again being ten times the LampID. Sorted by number the
    // objects are 0, 2 and 5, and so they become 0, 1 and 2 with X 0, 20 and 50.
    for (const auto& [lamp, x] : {std::pair{5, 50}, {0, 0}, {2, 20}})
        ASSERT_TRUE(TRoomStore::PlaceObject(room, lamp, x, 7, 1));
    // The other room has a gap as well; an update that forgot to limit itself to one room would
    // turn this 4 into another number.
    ASSERT_TRUE(TRoomStore::PlaceObject(other, 4, 44, 7, 1));
    ASSERT_TRUE(TRoomStore::RenumberObjects(room));
    EXPECT_EQ(
        TableRows(
            QStringLiteral("select LampID, X from tblGraphicsLampInfo where RoomID=%1 order by LampID").arg(room)),
        QStringList({"0,0", "1,20", "2,50"}));
    EXPECT_EQ(TableRows(QStringLiteral("select LampID from tblGraphicsLampInfo where RoomID=%1").arg(other)),
              QStringList({"4"}))
        << "another room's objects keep their numbers";

    // The room now holds 0, 1, 2, 7 and 9. The first three are in place already, so the pass has
    // two numbers to change.
    ASSERT_TRUE(TRoomStore::PlaceObject(room, 7, 70, 7, 1));
    ASSERT_TRUE(TRoomStore::PlaceObject(room, 9, 90, 7, 1));
    // The second update of the pass (9 -> 4) fails: the first (7 -> 3) must be undone with it.
    ASSERT_TRUE(ExecSQL("create trigger RefuseLamp4 before update on tblGraphicsLampInfo when new.LampID=4 "
                        "begin select raise(abort, 'refused'); end"));
    const QStringList before = RoomTables();
    EXPECT_FALSE(TRoomStore::RenumberObjects(room));
    EXPECT_EQ(RoomTables(), before);
}

TEST_F(RoomStoreTest, DeletingARoomTakesItsRowsPictureAndScreenFileAndNothingElse)
{
    const int hall = Room("Hall.jpg");
    const int lobby = Room("Lobby.bmp");
    // Each room gets an object and a scene target on top of the scenes it was made with, so all
    // four tables hold rows of both rooms. Without them the checks for rows gone and rows kept
    // would prove nothing.
    for (const int room : {hall, lobby}) {
        ASSERT_TRUE(TRoomStore::PlaceObject(room, 0, 10, 10, 1));
        ASSERT_TRUE(ExecSQL("insert into tblGraphicsChnsInfoOfCurQue(RoomID,QueID,ObjectID,IsOwnCurRoom) "
                            "values(?,1,1,0)",
                            {room}));
    }
    const QString pictures = UserFilePath(UserFile::DesignerRoomPictures) + '/';
    const QString screenFiles = UserFilePath(UserFile::DesignerRoomFiles) + '/';
    // Files of another letter case than the stored name are the room's too.
    for (const QString& file :
         {pictures + "HALL.JPG", screenFiles + "hall.jpg.cfg", pictures + "Lobby.bmp", screenFiles + "lobby.cfg"})
        Touch(file);

    ASSERT_TRUE(TRoomStore::DeleteRoom(hall));
    EXPECT_FALSE(QFile::exists(pictures + "HALL.JPG"));
    EXPECT_FALSE(QFile::exists(screenFiles + "hall.jpg.cfg"));
    // The other room's rows and files must survive, so the delete has to be tied to one room's
    // number and name.
    EXPECT_TRUE(QFile::exists(pictures + "Lobby.bmp"));
    EXPECT_TRUE(QFile::exists(screenFiles + "lobby.cfg"));
    for (const char* table :
         {"tblGraphicsRoomInfo", "tblGraphicsLampInfo", "tblGraphicsQueInfo", "tblGraphicsChnsInfoOfCurQue"}) {
        EXPECT_TRUE(TableRows(QStringLiteral("select * from %1 where RoomID=%2").arg(table).arg(hall)).isEmpty())
            << table;
        EXPECT_FALSE(TableRows(QStringLiteral("select * from %1 where RoomID=%2").arg(table).arg(lobby)).isEmpty())
            << table;
    }

    // A statement that fails in the middle (the scenes) leaves every table and both files as they were.
    ASSERT_TRUE(ExecSQL("create trigger KeepScenes before delete on tblGraphicsQueInfo "
                        "begin select raise(abort, 'refused'); end"));
    const QStringList before = RoomTables();
    EXPECT_FALSE(TRoomStore::DeleteRoom(lobby));
    EXPECT_EQ(RoomTables(), before);
    // A rollback brings back rows but not files, so the files may be removed only when the rows
    // are gone for good.
    EXPECT_TRUE(QFile::exists(pictures + "Lobby.bmp"));
    EXPECT_TRUE(QFile::exists(screenFiles + "lobby.cfg"));
}

TEST_F(RoomStoreTest, AnObjectWhoseIconIsGoneIsALampWithTheDefaultIcon)
{
    const int room = Room("Hall.jpg");
    const std::optional<int> icon = TRoomStore::AddIcon(TObjectKind::Curtain);
    ASSERT_TRUE(icon.has_value());
    // A new icon has no picture name; it gets one here so that the file name read below can be
    // told from the default.
    ASSERT_TRUE(ExecSQL("update defTouchScreenIcon set BMPOnFileName='MyCurtain.bmp' where ID=?", {*icon}));
    ASSERT_TRUE(TRoomStore::PlaceObject(room, 0, 10, 10, *icon));
    // Icon 13 is an air conditioner of the starting library and stays there, as a check that only
    // the object on the deleted icon changes.
    ASSERT_TRUE(TRoomStore::PlaceObject(room, 1, 80, 10, 13));
    EXPECT_EQ(TRoomStore::ObjectKind(room, 0), TObjectKind::Curtain);
    EXPECT_EQ(TRoomStore::ObjectKind(room, 1), TObjectKind::AirConditioner);
    EXPECT_EQ(TRoomStore::GetIconFileName(*icon), "MyCurtain.bmp");

    ASSERT_TRUE(ExecSQL("delete from defTouchScreenIcon where ID=?", {*icon}));
    // The kind of an object comes from its icon, so with the icon gone it can no longer be a
    // curtain.
    EXPECT_EQ(TRoomStore::ObjectKind(room, 0), TObjectKind::Lamp);
    // The row itself now holds icon 0, so the change to the default icon is stored and not just
    // shown; the object on icon 13 is untouched. The query names room 1, which is the only room
    // here.
    EXPECT_EQ(TableRows("select LampIconToolID from tblGraphicsLampInfo where RoomID=1 order by LampID"),
              QStringList({"0", "13"}));
    // The same default picture answers for a deleted icon, for icon 0 itself and, below, for an
    // icon whose picture name is empty.
    EXPECT_EQ(TRoomStore::GetIconFileName(*icon), "DefaultOn.bmp");
    EXPECT_EQ(TRoomStore::GetIconFileName(0), "DefaultOn.bmp");
    const std::optional<int> empty = TRoomStore::AddIcon(TObjectKind::Lamp);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(TRoomStore::GetIconFileName(*empty), "DefaultOn.bmp") << "a new icon has no picture yet";
}

TEST_F(RoomStoreTest, PlacedObjectsReadBackAsNumbersAndBadPlacesAreRefused)
{
    const int room = Room("Hall.jpg");
    ASSERT_TRUE(TRoomStore::PlaceObject(room, 0, 565, 317, 2));
    // Placing an object fills the other columns too: the remark is "Lamp" and the rest are 0, so
    // readers of the row find values and no nulls.
    EXPECT_EQ(
        TableRows("select X, Y, LampIconToolID, LampRemark, LampIconName, SubNetID, DeviceID, ChnsID, ChnsBright, "
                  "RunTimeMinuteOn, RunTimeSecondOff, IsShowChnsRemark, SwitchID, SwitchStatus "
                  "from tblGraphicsLampInfo"),
        QStringList({"565,317,2,Lamp,0,0,0,0,0,0,0,0,0,0"}));
    ASSERT_TRUE(TRoomStore::MoveObject(room, 0, 12, 34));
    EXPECT_EQ(TableRows("select X, Y from tblGraphicsLampInfo"), QStringList({"12,34"}));

    // Taken after the move, so it holds the object at 12,34. The comparison at the end covers the
    // refused placings and the refused move together.
    const QStringList before = RoomTables();
    struct Place {
        int room, lamp, x, y, icon;
    };
    // Each place has one fault: X below 0, Y of 5000 too large, a room that does not exist, an
    // icon not in the library, and a LampID below 0. Number 1 is free in the room, so it is not
    // the reason for a refusal.
    for (const Place& p : {Place{room, 1, -1, 0, 1}, Place{room, 1, 0, 5000, 1}, Place{room + 1, 1, 0, 0, 1},
                           Place{room, 1, 0, 0, 99}, Place{room, -1, 0, 0, 1}}) {
        TestMessages().Clear();
        EXPECT_FALSE(TRoomStore::PlaceObject(p.room, p.lamp, p.x, p.y, p.icon)) << p.room << p.lamp << p.x << p.icon;
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    EXPECT_FALSE(TRoomStore::MoveObject(room, 0, -5, 0));
    EXPECT_EQ(RoomTables(), before);
}

TEST_F(RoomStoreTest, TheIconLibraryKeepsIconIDsInOneByteAndAtMostFiftyIcons)
{
    const std::optional<int> first = TRoomStore::AddIcon(TObjectKind::AirConditioner);
    // The starting library ends at ID 15, so the next one is 16. It also goes to place 16 in the
    // order, has kind 4 for an air conditioner and, as the closing comma below shows, an empty
    // picture name.
    ASSERT_EQ(first, 16);
    EXPECT_EQ(TableRows("select OrderNO, Type, BMPOnFileName from defTouchScreenIcon where ID=16"),
              QStringList({"16,4,"}));

    // Put in directly, since going up to 255 through AddIcon would meet the limit on the number of
    // icons first. The next ID is the largest plus 1, here 256.
    ASSERT_TRUE(ExecSQL("insert into defTouchScreenIcon(ID, OrderNO, Type) values(255, 17, 1)"));
    const QStringList before = TableRows("select * from defTouchScreenIcon order by ID");
    EXPECT_FALSE(TRoomStore::AddIcon(TObjectKind::Lamp).has_value()) << "the next ID 256 does not fit one byte";
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // With 255 gone the largest ID is 16 again and the next icon can be 17.
    ASSERT_TRUE(ExecSQL("delete from defTouchScreenIcon where ID=255"));

    // Icons 1 to 16 make 16 besides the default one; the 34 added here bring them to 50.
    for (int i = 17; i <= 50; ++i)
        ASSERT_TRUE(TRoomStore::AddIcon(TObjectKind::Lamp).has_value()) << i;
    // The refusal of ID 256 has left a message, which would otherwise be counted with the next
    // one.
    TestMessages().Clear();
    // The next ID would be 51 and fit easily in one byte, so this refusal comes from the number of
    // icons alone.
    EXPECT_FALSE(TRoomStore::AddIcon(TObjectKind::Lamp).has_value()) << "50 icons besides the default icon";
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(TableRows("select count(*) from defTouchScreenIcon where ID<>0"), QStringList({"50"}));
}

} // namespace

} // namespace test_RoomStore

// The stand-alone designer's rooms: the default room list, names that are unique and one safe file name, and a
// rename or delete that moves or drops the room's rows, its file and its place in the list together.

#include "tests/support/FileTestSupport.h"
#include "tests/touchscreen/protocol/StandaloneTestSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"
#include "touchscreen/standalone/zanStandaloneRooms.h"
#include "touchscreen/standalone/zanStandaloneStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace test_StandaloneRooms {

namespace {

namespace Store = StandaloneStore;

QString RoomFilesPath(const QString& name)
{
    return UserFilePath(UserFile::StandaloneRoomFiles + '/' + name);
}

// The names a fresh load of the room list file gives.
QStringList LoadedNames()
{
    // Reads the list from disk and not from the fixture's object, which shows whether a change was
    // really written. The odd text for a failed load keeps it apart from a list without rooms.
    const std::optional<TStandaloneRooms> rooms = TStandaloneRooms::Load();
    return rooms ? rooms->Names() : QStringList{"<not loaded>"};
}

// A room lives in three places: its rows in the database, its own file and its entry in
// RoomList.ini. The tests change rooms through one loaded object and then look at each place
// separately, so a change that reached only some of them is noticed.
class RoomsTest : public TStandaloneTest {
protected:
    void SetUp() override
    {
        TStandaloneTest::SetUp();
        std::optional<TStandaloneRooms> loaded = TStandaloneRooms::Load();
        ASSERT_TRUE(loaded);
        rooms.emplace(*loaded);
    }
    // A room with an icon, a scene target and its file.
    void FillRoom(const QString& room)
    {
        // One icon and one target in scene 1 make RowsOf return 2 for a filled room. The file's
        // content does not matter, since the tests only check whether the file is there.
        ASSERT_TRUE(Store::AddIcon(room, StandaloneLists::Scene));
        ASSERT_TRUE(Store::SaveScene({room, 1, 0}, "Scene", {TSceneInfo{1, "", 1, 2, 0, 1, 100, 0}}));
        ASSERT_TRUE(WriteWholeFile(RoomFilesPath(room + ".ini"), "[Room]\r\n"));
    }
    // Counts icons and scene 1 targets together, so 2 means that all rows of a filled room are
    // present and 0 that none were left behind.
    int RowsOf(const QString& room)
    {
        return int(Store::RoomIcons(room)->size() + Store::SceneTargets(room, 1)->size());
    }
    std::optional<TStandaloneRooms> rooms;
};

TEST_F(RoomsTest, AFirstStartMakesTheRoomListWithTheThreeDefaultRooms)
{
    EXPECT_EQ(rooms->Names(), QStringList({"MasterRoom", "SaloonRoom", "ChildRoom"}));
    EXPECT_EQ(FileBytes(RoomFilesPath("RoomList.ini")),
              "[Room]\r\nRoomCount=3\r\nRoomName1=MasterRoom\r\nRoomName2=SaloonRoom\r\nRoomName3=ChildRoom\r\n"
              "[Mode]\r\nModeCount=0\r\n");
}

TEST_F(RoomsTest, ANewRoomNeedsANameNoOtherRoomHas)
{
    // A free name comes back unchanged, and a taken one gets the first free number from 2 upwards.
    // Case is ignored in the comparison but kept in the result, so "new room" gives "new room 3"
    // next to New Room and New Room 2.
    EXPECT_EQ(rooms->FreeName("New Room"), "New Room");
    ASSERT_TRUE(rooms->Add("New Room"));
    EXPECT_EQ(rooms->FreeName("New Room"), "New Room 2");
    ASSERT_TRUE(rooms->Add(rooms->FreeName("New Room")));
    EXPECT_EQ(rooms->FreeName("new room"), "new room 3");

    // Two of these differ from existing rooms only in case. Mode1 is a name kept for a special
    // scene, whose file lies in the same folder. The others hold a slash, start with a space or
    // are empty.
    for (const char* taken : {"new room", "MASTERROOM", "Mode1", "a/b", " Hall", ""}) {
        SCOPED_TRACE(taken);
        TestMessages().Clear();
        EXPECT_FALSE(rooms->Add(taken));
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    const QStringList expected{"MasterRoom", "SaloonRoom", "ChildRoom", "New Room", "New Room 2"};
    EXPECT_EQ(rooms->Names(), expected);
    EXPECT_EQ(LoadedNames(), expected);
}

TEST_F(RoomsTest, ARenameMovesTheRoomsRowsAndFileWithIt)
{
    FillRoom("MasterRoom");
    // A second filled room shows that the rename moves only the rows of the room it was asked to
    // move.
    FillRoom("SaloonRoom");
    ASSERT_TRUE(rooms->Rename(0, "Bedroom"));

    EXPECT_EQ(LoadedNames(), QStringList({"Bedroom", "SaloonRoom", "ChildRoom"}));
    EXPECT_EQ(RowsOf("Bedroom"), 2);
    EXPECT_EQ(RowsOf("MasterRoom"), 0);
    EXPECT_EQ(RowsOf("SaloonRoom"), 2);
    EXPECT_TRUE(QFileInfo::exists(RoomFilesPath("Bedroom.ini")));
    EXPECT_FALSE(QFileInfo::exists(RoomFilesPath("MasterRoom.ini")));

    TestMessages().Clear();
    EXPECT_FALSE(rooms->Rename(0, "saloonroom")) << "two rooms would share their rows";
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(RowsOf("Bedroom"), 2);
    // The check for a name already in use has to leave out the room being renamed, or a mere
    // change of case would be refused.
    ASSERT_TRUE(rooms->Rename(0, "BEDROOM")) << "the room's own name in other letters";
    EXPECT_EQ(RowsOf("BEDROOM"), 2);
    EXPECT_TRUE(QFileInfo::exists(RoomFilesPath("BEDROOM.ini")));
}

TEST_F(RoomsTest, ARenameThatCannotWriteTheListLeavesRowsFileAndListAsTheyWere)
{
    FillRoom("MasterRoom");
    const QByteArray list = FileBytes(RoomFilesPath("RoomList.ini"));
    // The list's name taken by a folder that holds a file: the new list cannot be moved into place.
    const QString blocked = RoomFilesPath("RoomList.ini");
    // The real list must be moved aside first, because a folder cannot take a name that a file
    // still holds. The rooms were already loaded in SetUp, so the rename starts from a valid list
    // and fails only when it writes.
    ASSERT_TRUE(QFile::rename(blocked, blocked + ".kept"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    ASSERT_TRUE(WriteWholeFile(blocked + "/inside", "x"));

    TestMessages().Clear();
    EXPECT_FALSE(rooms->Rename(0, "Bedroom"));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // The list in memory must go back to the old name as well; otherwise a later change would
    // write a name for which there are no rows and no file.
    EXPECT_EQ(rooms->Names()[0], "MasterRoom");
    EXPECT_EQ(RowsOf("MasterRoom"), 2);
    EXPECT_EQ(RowsOf("Bedroom"), 0);
    EXPECT_TRUE(QFileInfo::exists(RoomFilesPath("MasterRoom.ini")));
    EXPECT_FALSE(QFileInfo::exists(RoomFilesPath("Bedroom.ini")));
    EXPECT_EQ(FileBytes(blocked + ".kept"), list);
}

TEST_F(RoomsTest, DeletingTheSecondOfFourRoomsMovesTheLaterRoomsUpAndDropsItsRowsAndFile)
{
    ASSERT_TRUE(rooms->Add("Kitchen"));
    FillRoom("SaloonRoom");
    FillRoom("ChildRoom");
    // The index counts from 0, so this removes SaloonRoom. ChildRoom, which moves into its place,
    // is filled too, to show that its rows and file survive the shift.
    ASSERT_TRUE(rooms->Remove(1));

    EXPECT_EQ(LoadedNames(), QStringList({"MasterRoom", "ChildRoom", "Kitchen"}));
    EXPECT_TRUE(FileBytes(RoomFilesPath("RoomList.ini")).startsWith("[Room]\r\nRoomCount=3\r\n"));
    EXPECT_EQ(RowsOf("SaloonRoom"), 0);
    EXPECT_EQ(RowsOf("ChildRoom"), 2);
    EXPECT_FALSE(QFileInfo::exists(RoomFilesPath("SaloonRoom.ini")));
    EXPECT_TRUE(QFileInfo::exists(RoomFilesPath("ChildRoom.ini")));
}

TEST_F(RoomsTest, ARoomListWhoseNamesDoNotFitIsRefused)
{
    // The first case shows that names differing only in case count as the same. In the last one
    // the count promises two names and only one is given.
    const struct {
        const char* name;
        QByteArray list;
    } cases[] = {
        {"a name twice", "[Room]\r\nRoomCount=2\r\nRoomName1=Hall\r\nRoomName2=HALL\r\n"},
        {"a path", "[Room]\r\nRoomCount=1\r\nRoomName1=../../Database/Vesk\r\n"},
        {"a missing name", "[Room]\r\nRoomCount=2\r\nRoomName1=Hall\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteWholeFile(RoomFilesPath("RoomList.ini"), c.list));
        TestMessages().Clear();
        EXPECT_FALSE(TStandaloneRooms::Load());
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        // A list that is refused stays on disk as it was. The default rooms are for a first start
        // and must not overwrite a list that is there but cannot be used.
        EXPECT_EQ(FileBytes(RoomFilesPath("RoomList.ini")), c.list);
    }
}

} // namespace

} // namespace test_StandaloneRooms

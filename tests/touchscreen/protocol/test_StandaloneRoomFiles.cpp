// The files the stand-alone designer makes for its screen, byte for byte against golden files: a room with an
// icon of each kind of section and a scene with gaps in its target numbers, a room with nothing, the special
// scenes and the room list; and written again after deletions, with no section left of what was deleted.

#include "tests/support/FileTestSupport.h"
#include "tests/touchscreen/protocol/StandaloneTestSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"
#include "touchscreen/standalone/zanStandaloneRooms.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanUVSwitchList.h"

#include <QFileInfo>

namespace test_StandaloneRoomFiles {

namespace {

using namespace StandaloneLists;
namespace Store = StandaloneStore;

QString RoomFilesPath(const QString& name)
{
    return UserFilePath(UserFile::StandaloneRoomFiles + '/' + name);
}

class RoomFilesTest : public TStandaloneTest {
protected:
    void SetUp() override
    {
        TStandaloneTest::SetUp();
        std::optional<TStandaloneRooms> loaded = TStandaloneRooms::Load();
        ASSERT_TRUE(loaded);
        rooms = loaded->Names();
    }

    // MasterRoom: a light, an AC, a DVD with three functions set, a curtain, a scene icon and a TV without
    // functions; the scene's targets numbered 1, 2 and 5. Special scenes 1 and 3 have targets, 2 has none.
    void FillGoldenDesign()
    {
        const QString room = "MasterRoom";
        for (const int tool : {Light, AirConditioner, Dvd, Curtain, Scene, Tv})
            ASSERT_TRUE(Store::AddIcon(room, tool));
        Save(room, 0, [](TRmIcon& i) { i.Param1 = 3, i.Param2 = 80, i.RunTime = 90, i.LampRemark = "客厅灯"; });
        Save(room, 1, [](TRmIcon& i) { i.Param1 = 4, i.Param2 = 2, i.SubNetID = 2, i.DeviceID = 30; });
        Save(room, 3, [](TRmIcon& i) { i.Param1 = 1, i.Param2 = 2, i.LampRemark = "Curtain"; });
        Save(room, 4, [](TRmIcon& i) { i.SubNetID = 0, i.DeviceID = 0, i.LampRemark = "Evening"; });
        ASSERT_TRUE(Store::SaveUVSwitches(room, 2, {{"Power", "1"}, {"Play", "12"}, {"Stop", ""}}));

        ASSERT_TRUE(Store::SaveScene({room, 5, 0}, "Evening",
                                     {{1, "Lamp", 1, 2, SingleLight, 3, 80, 90},
                                      {2, "TV", 1, 9, UVSwitch, 4, 1, 0},
                                      {5, "Curtain", 1, 3, CurtainSwitch, 1, 2, 0}}));
        ASSERT_TRUE(Store::SaveScene({"Mode1", 1, 0}, "Welcome", {{1, "", 1, 20, Sequence, 2, 0, 0}}));
        ASSERT_TRUE(Store::SaveScene({"Mode3", 1, 0}, "Away", {{7, "", 1, 21, SceneSwitch, 1, 4, 0}}));
    }
    template <typename TChange>
    void Save(const QString& room, int slot, TChange change)
    {
        std::optional<TRmIcon> icon = Store::RoomIcon(room, slot);
        ASSERT_TRUE(icon);
        change(*icon);
        ASSERT_TRUE(Store::SaveIcon(*icon));
    }
    // On a mismatch the bytes made are left beside the test program, to compare with the golden file.
    static void ExpectGolden(const QString& name)
    {
        const QByteArray made = FileBytes(RoomFilesPath(name));
        const QByteArray expected = FileBytes(QStringLiteral(STANDALONE_GOLDEN_DIR "/") + name);
        if (made != expected) {
            QFile out(QStringLiteral("made-") + name);
            if (out.open(QIODevice::WriteOnly))
                out.write(made);
        }
        EXPECT_FALSE(expected.isEmpty()) << name.toStdString();
        EXPECT_EQ(made, expected) << name.toStdString();
    }

    QStringList rooms;
};

TEST_F(RoomFilesTest, EveryFileMatchesItsGoldenFileByteForByte)
{
    FillGoldenDesign();
    ASSERT_TRUE(StandaloneRoomFiles::WriteAllFiles(rooms));
    for (const char* name : {"RoomList.ini", "MasterRoom.ini", "SaloonRoom.ini", "Mode1.ini", "Mode3.ini"})
        ExpectGolden(name);
    EXPECT_FALSE(QFileInfo::exists(RoomFilesPath("Mode2.ini"))) << "special scene 2 has no targets";
}

TEST_F(RoomFilesTest, WrittenAgainAfterDeletionsNoSectionOfWhatWasDeletedStays)
{
    FillGoldenDesign();
    ASSERT_TRUE(StandaloneRoomFiles::WriteAllFiles(rooms));
    ASSERT_TRUE(Store::DeleteIcon("MasterRoom", 5));
    ASSERT_TRUE(Store::DeleteSceneTarget("MasterRoom", 5, 5));
    ASSERT_TRUE(Store::DeleteScene("Mode3", 1));
    ASSERT_TRUE(StandaloneRoomFiles::WriteAllFiles(rooms));

    const QByteArray master = FileBytes(RoomFilesPath("MasterRoom.ini"));
    EXPECT_EQ(master, StandaloneRoomFiles::RoomFileBytes("MasterRoom"));
    EXPECT_TRUE(master.contains("DeviceCount=5\r\n"));
    EXPECT_FALSE(master.contains("[Device06]"));
    EXPECT_TRUE(master.contains("[Scene1]\r\nENName=Evening\r\nCommandCount=2\r\n"));
    EXPECT_FALSE(master.contains("Scene1Element5"));
    EXPECT_FALSE(QFileInfo::exists(RoomFilesPath("Mode3.ini")));
    EXPECT_TRUE(FileBytes(RoomFilesPath("RoomList.ini")).endsWith("[Mode]\r\nModeCount=1\r\nMode1=Mode1\r\n"));
}

TEST_F(RoomFilesTest, ARoomFileWhoseReadFailsLeavesTheFileThatWasThere)
{
    FillGoldenDesign();
    ASSERT_TRUE(StandaloneRoomFiles::WriteAllFiles(rooms));
    const QByteArray before = FileBytes(RoomFilesPath("MasterRoom.ini"));
    ASSERT_TRUE(DModule().ExecSQL("drop table SceneInfos"));
    EXPECT_FALSE(StandaloneRoomFiles::WriteAllFiles(rooms));
    EXPECT_EQ(FileBytes(RoomFilesPath("MasterRoom.ini")), before);
}

} // namespace

} // namespace test_StandaloneRoomFiles

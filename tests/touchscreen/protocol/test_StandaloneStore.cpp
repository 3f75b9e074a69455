// The stand-alone designer's icons and scene targets: slots and the most icons of each tool, what a row shows in
// the grids, and input refused with a message before anything is written.

#include "tests/touchscreen/protocol/StandaloneTestSupport.h"
#include "touchscreen/standalone/zanStandaloneCells.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomInfo.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanUVSwitchList.h"

#include <functional>

namespace test_StandaloneStore {

namespace {

using namespace StandaloneLists;
namespace Store = StandaloneStore;

// Exercises the icon and scene store through the shared fixture, then checks the grid cell texts
// and the run-time parser as plain functions. The store tests build rooms with AddIcon and rely on
// the slots it hands out: slots count from 0, while the scene number and the default name "Device
// n" are the slot plus one. A later step therefore depends on the exact order of the adds and
// deletes before it. Results are read back from the tables, and refusals are judged by a false
// result, one collected message and unchanged data.
const QString Master = QStringLiteral("MasterRoom");

// The number of rows of both tables, to show that a refused write changed nothing.
QString RowCounts()
{
    // Each count is a scalar subquery, so the select gives one row even when both tables are
    // empty. The two columns come back joined by a dash, so two empty tables read "0-0". The
    // counts show rows added or removed but not a changed value, which is why the refusal test
    // also compares stored fields.
    return DModule().GetSearchResultFrmDB("select (select count(*) from RmIcons) as Icons,"
                                          "(select count(*) from SceneInfos) as Targets",
                                          "Icons", "Targets");
}

TSceneInfo LightTarget(int objNo, int runTime)
{
    // The fields are given by position. After the type come the three parameters: 3, the level 80,
    // and the run time, which ends up in Param3.
    return TSceneInfo{objNo, "Lamp", 1, 2, SingleLight, 3, 80, runTime};
}

using StoreTest = TStandaloneTest;

TEST_F(StoreTest, ANewIconTakesTheSmallestFreeSlotAndIsNamedAfterIt)
{
    // Four lights take slots 0 to 3.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Store::AddIcon(Master, Light));
    // Taking slot 2 out of the middle leaves a gap, which tells "smallest free slot" apart from
    // "one after the last", which would be 4.
    ASSERT_TRUE(Store::DeleteIcon(Master, 2));

    // A different tool is added to the gap, so a value left over from the deleted light would show
    // in the type and icon name.
    const std::optional<TRmIcon> icon = Store::AddIcon(Master, Curtain);
    ASSERT_TRUE(icon);
    // Slot 2 gives the name "Device 3". The device number does not follow the slot: three icons
    // were left and this one makes four.
    EXPECT_EQ(icon->LampID, 2);
    EXPECT_EQ(icon->LampRemark, "Device 3");
    EXPECT_EQ(icon->DeviceID, 4) << "the room's icon count after adding";
    EXPECT_EQ(icon->SubNetID, 1);
    EXPECT_EQ(icon->Type, CurtainSwitch);
    // The row is read again because the returned struct alone would not prove what was written.
    const std::optional<TRmIcon> stored = Store::RoomIcon(Master, 2);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LampIconName, "Curtain");
    // "0" is what a new icon holds here in place of a UV switch list.
    EXPECT_EQ(stored->Param4, "0");
}

TEST_F(StoreTest, ARoomHoldsNoMoreIconsOfAToolThanTheToolAllows)
{
    // The limits are written out as numbers, so a changed limit in the lists makes the test fail
    // instead of following along.
    const struct {
        int tool;
        int most;
    } cases[] = {{Light, 8}, {AirConditioner, 2}, {Dvd, 1}, {Curtain, 2}, {Scene, 8}, {Tv, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(NameAt(ToolNames(), c.tool).toStdString());
        // Each tool gets a room of its own, so its icons are counted without those of the other
        // tools.
        const QString room = QStringLiteral("Room%1").arg(c.tool);
        for (int i = 0; i < c.most; ++i)
            ASSERT_TRUE(Store::AddIcon(room, c.tool));
        // The collected messages are cleared just before the refused call, so the single message
        // counted afterwards belongs to that call.
        TestMessages().Clear();
        EXPECT_FALSE(Store::AddIcon(room, c.tool));
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        // The count after the refusal shows that the extra icon was not stored in spite of the
        // message.
        EXPECT_EQ(Store::RoomIcons(room)->size(), c.most);
    }
}

TEST_F(StoreTest, DeletingASceneIconTakesItsTargetsAndLeavesOtherScenes)
{
    ASSERT_TRUE(Store::AddIcon(Master, Scene));   // slot 0, scene 1
    ASSERT_TRUE(Store::AddIcon(Master, Scene));   // slot 1, scene 2
    ASSERT_TRUE(Store::AddIcon(Master, Light));   // slot 2
    // The key holds the room, the scene number and a third value. Scene number 1 belongs to the
    // icon in slot 0 and scene number 2 to the one in slot 1.
    ASSERT_TRUE(Store::SaveScene({Master, 1, 0}, "Evening", {LightTarget(1, 0)}));
    ASSERT_TRUE(Store::SaveScene({Master, 2, 1}, "Night", {LightTarget(1, 0)}));
    ASSERT_TRUE(Store::SaveScene({Master, 3, 8}, "Orphan", {LightTarget(1, 0)}));   // no icon in slot 2 is a scene

    // Deleting slot 0 must take the targets of scene 1 with it, since the scene number is the slot
    // plus one.
    ASSERT_TRUE(Store::DeleteIcon(Master, 0));
    // Slot 2 would match scene 3 by number, but it holds a light, so the delete has to look at the
    // icon's tool before it removes any targets.
    ASSERT_TRUE(Store::DeleteIcon(Master, 2));
    EXPECT_TRUE(Store::SceneTargets(Master, 1)->isEmpty());
    EXPECT_EQ(Store::SceneTargets(Master, 2)->size(), 1);
    EXPECT_EQ(Store::SceneTargets(Master, 3)->size(), 1) << "a light icon has no scene to take";

    // Clearing the whole room also removes the targets of scene 3, although no scene icon stands
    // for them. Only this makes the second count reach 0.
    ASSERT_TRUE(Store::DeleteAllIcons(Master));
    EXPECT_EQ(RowCounts(), "0-0");
}

TEST_F(StoreTest, ASceneWithoutNamesOrRemarksIsStoredWithEmptyTexts)
{
    // Both the scene name and the remark are null strings, not empty ones. Qt SQL binds a null
    // QString as NULL, so this is the input that would trip over a column that must hold a text.
    ASSERT_TRUE(Store::SaveScene({Master, 1, 0}, QString(), {TSceneInfo{1, QString(), 1, 2, SingleLight, 3, 80, 0}}));
    const std::optional<QList<TSceneInfo>> targets = Store::SceneTargets(Master, 1);
    ASSERT_TRUE(targets);
    ASSERT_EQ(targets->size(), 1);
    // Qt treats a null and an empty QString as equal, so this accepts either form on reading.
    EXPECT_EQ(targets->at(0).ObjRemark, QString());
}

TEST_F(StoreTest, SavingASceneReplacesItsTargetsAndKeepsARunTimeForLightsOnly)
{
    // The first save puts in targets 1, 2 and 3. The second one names 1 and 5, so a save that
    // merged would leave four targets instead of two.
    ASSERT_TRUE(Store::SaveScene({"Mode2", 1, 0}, "Party", {LightTarget(1, 45), LightTarget(2, 0), LightTarget(3, 0)}));
    // The last value, 30, is a run time that a UV switch cannot have. The save accepts the target
    // and stores 0 for it instead of refusing.
    TSceneInfo uv{5, "TV", 1, 9, UVSwitch, 4, 1, 30};
    ASSERT_TRUE(Store::SaveScene({"Mode2", 1, 0}, "Party", {LightTarget(1, 45), uv}));

    const std::optional<QList<TSceneInfo>> targets = Store::SceneTargets("Mode2", 1);
    ASSERT_TRUE(targets);
    ASSERT_EQ(targets->size(), 2);
    EXPECT_EQ((*targets)[0].Param3, 45);
    EXPECT_EQ((*targets)[1].ObjNo, 5);
    EXPECT_EQ((*targets)[1].Param2, 1);
    EXPECT_EQ((*targets)[1].Param3, 0) << "a UV switch has no run time";
    // The room name "Mode2" makes this special scene number 2. Saving it twice must leave one
    // entry that carries the scene's name.
    const std::optional<QList<TSpecialScene>> special = Store::StoredSpecialScenes();
    ASSERT_TRUE(special);
    ASSERT_EQ(special->size(), 1);
    EXPECT_EQ((*special)[0].Number, 2);
    EXPECT_EQ((*special)[0].SceRemark, "Party");

    // The last argument is the target's object number, here the UV switch with number 5, and not
    // its position in the list.
    ASSERT_TRUE(Store::DeleteSceneTarget("Mode2", 1, 5));
    EXPECT_EQ(Store::SceneTargets("Mode2", 1)->size(), 1);
}

TEST_F(StoreTest, InputOutsideItsListIsRefusedWithAMessageAndWritesNothing)
{
    // The DVD goes to slot 0 and the light to slot 1. The cases below depend on this order: a
    // switch list is refused for slot 1 because of the tool, and for slot 0 because of its
    // contents.
    ASSERT_TRUE(Store::AddIcon(Master, Dvd));
    ASSERT_TRUE(Store::AddIcon(Master, Light));
    ASSERT_TRUE(Store::SaveScene({Master, 1, 0}, "Scene", {LightTarget(1, 0)}));
    const std::optional<TRmIcon> light = Store::RoomIcon(Master, 1);
    ASSERT_TRUE(light);
    // Makes a write that starts from the stored light and spoils it through the given change, so
    // the rest of the row stays acceptable. The changed icon is captured by value because the
    // write runs later, in the loop below.
    const auto icon = [&](const std::function<void(TRmIcon&)>& change) {
        TRmIcon changed = *light;
        change(changed);
        return [changed] { return Store::SaveIcon(changed); };
    };
    // The arguments are copied into the returned function, as they are gone by the time the loop
    // calls it.
    const auto scene = [](TSceneKey key, QList<TSceneInfo> targets, QString name = "Scene") {
        return [=] { return Store::SaveScene(key, name, targets); };
    };
    QList<TSceneInfo> tooMany;
    // The numbers 1 to 101 all differ, so the count is the reason for the refusal and not a
    // repeated target number.
    for (int i = 1; i <= 101; ++i)
        tooMany << LightTarget(i, 0);
    // The curtain's state is 3, while the grid test further down shows 1 as Open and 2 as Close.
    TSceneInfo curtainOutOfList{2, "", 1, 2, CurtainSwitch, 1, 3, 0};
    // An air conditioner is a valid type for a room icon but not for a scene target.
    TSceneInfo airConditioner{2, "", 1, 2, AirConditionerSwitch, 1, 1, 0};

    const struct {
        const char* name;
        // Each case returns a plain bool. The adding cases convert explicitly, because
        // std::optional does not turn into bool by itself in a return statement.
        std::function<bool()> write;
    } cases[] = {
        {"room name with a separator", [] { return bool(Store::AddIcon("../Master", Light)); }},
        {"room name of a special scene's file", [] { return bool(Store::AddIcon("mode3", Light)); }},
        {"room name of the room list", [] { return bool(Store::AddIcon("RoomList", Light)); }},
        {"no such tool", [] { return bool(Store::AddIcon(Master, 10)); }},
        {"slot 26", icon([](TRmIcon& i) { i.LampID = 26; })},
        {"sub-net 256", icon([](TRmIcon& i) { i.SubNetID = 256; })},
        {"a light's level 101", icon([](TRmIcon& i) { i.Param2 = 101; })},
        {"UV switch neither on nor off", icon([](TRmIcon& i) { i.Type = UVSwitch, i.Param2 = 2; })},
        {"a sequence icon", icon([](TRmIcon& i) { i.Type = Sequence; })},
        {"a line break in a name", icon([](TRmIcon& i) { i.LampRemark = "Lamp\r\n[Device09]"; })},
        {"a negative run time", icon([](TRmIcon& i) { i.RunTime = -1; })},
        {"101 targets", scene({Master, 1, 0}, tooMany)},
        {"a target number twice", scene({Master, 1, 0}, {LightTarget(4, 0), LightTarget(4, 0)})},
        {"target number 0", scene({Master, 1, 0}, {LightTarget(0, 0)})},
        {"a curtain state outside the list", scene({Master, 1, 0}, {curtainOutOfList})},
        {"a control a scene cannot hold", scene({Master, 1, 0}, {airConditioner})},
        {"special scene at another place", scene({"Mode1", 2, 0}, {LightTarget(1, 0)})},
        {"scene 27 of a room", scene({Master, 27, 0}, {LightTarget(1, 0)})},
        {"a line break in a scene's name", scene({Master, 1, 0}, {LightTarget(1, 0)}, "Scene\n")},
        {"UV switch list of a light", [] { return Store::SaveUVSwitches(Master, 1, {{"Play", "1"}}); }},
        {"UV switch name with a comma", [] { return Store::SaveUVSwitches(Master, 0, {{"Pl,ay", "1"}}); }},
        {"UV switch number 256", [] { return Store::SaveUVSwitches(Master, 0, {{"Play", "256"}}); }},
    };
    // Taken after the set-up and before the first case. The loop compares with this one snapshot,
    // so a row that slipped in would fail that case and the ones after it.
    const QString before = RowCounts();
    const std::optional<QList<TSceneInfo>> targetsBefore = Store::SceneTargets(Master, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestMessages().Clear();
        EXPECT_FALSE(c.write());
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_EQ(RowCounts(), before);
    }
    // Equal row counts cannot reveal an overwritten value. These checks cover the light's level,
    // the scene's targets and the DVD's switch list.
    EXPECT_EQ(Store::RoomIcon(Master, 1)->Param2, light->Param2);
    EXPECT_EQ(Store::SceneTargets(Master, 1)->size(), targetsBefore->size());
    EXPECT_EQ(Store::RoomIcon(Master, 0)->Param4, "0");
}

TEST_F(StoreTest, AUVSwitchListIsStoredAndReadBackItemByItem)
{
    ASSERT_TRUE(Store::AddIcon(Master, Tv));
    // The list starts with one blank item per function, and the two items filled below are the
    // first and the one at index 25.
    QList<TUVSwitch> items(UVSwitchList::TvFunctions);
    items[0] = {"Power", "1"};
    items[25] = {"Mute", "26"};
    ASSERT_TRUE(Store::SaveUVSwitches(Master, 0, items));
    const QString stored = Store::RoomIcon(Master, 0)->Param4;
    // Each item is written as name, dash and number, with commas between items, so a blank one
    // shrinks to a single dash. The blanks must be kept, since an item's position says which
    // function it belongs to.
    EXPECT_TRUE(stored.startsWith("Power-1,-,-,")) << stored.toStdString();
    const QList<TUVSwitch> read = UVSwitchList::Parse(stored, UVSwitchList::TvFunctions);
    EXPECT_EQ(read[0].Name, "Power");
    EXPECT_EQ(read[25].Number, "26");
    // Writing the parsed list again must give the same text, which covers the blank items that are
    // not checked one by one.
    EXPECT_EQ(UVSwitchList::Text(read), stored);
}

TEST_F(StoreTest, ARoomsCountsAndScenesComeFromItsIconsInSlotOrder)
{
    // Slots 0 to 4 become Scene, Light, Scene, Light, Light. Slot 0 is then emptied and refilled
    // by the DVD, and the seven new scenes take slots 5 to 11.
    for (const int tool : {Scene, Light, Scene, Light, Light})
        ASSERT_TRUE(Store::AddIcon(Master, tool));
    ASSERT_TRUE(Store::DeleteIcon(Master, 0));
    ASSERT_TRUE(Store::AddIcon(Master, Dvd));   // slot 0
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(Store::AddIcon(Master, Scene));

    // The room information is worked out from the icon list passed in. The scenes in it are slot 2
    // and slots 5 to 11, eight in all.
    const TRoomInfo info = RoomInfoOf(Master, *Store::RoomIcons(Master));
    EXPECT_EQ(info.IconCounts[Light], 3);
    EXPECT_EQ(info.IconCounts[Dvd], 1);
    EXPECT_EQ(info.IconCounts[Scene], 8);
    EXPECT_EQ(info.SceneCount, 8);
    // Slot 2 gives scene number 3, so the first place in the list does not hold scene 1.
    EXPECT_EQ(info.SceneNumbers[0], 3) << "the first scene icon is in slot 2";
    EXPECT_EQ(info.SceneNames[0], "Device 3");
    EXPECT_EQ(info.SceneNumbers[1], 6) << "then the new ones from slot 5 on";
    // Scene 6 is the icon in slot 5, the second scene in slot order, hence place 1 counted from 0.
    EXPECT_EQ(info.ScenePlace(6), 1);
    // A scene number with no scene icon gives MostScenes, one past the last valid place, so
    // callers must test for it before using the result as an index.
    EXPECT_EQ(info.ScenePlace(1), TRoomInfo::MostScenes) << "slot 0 holds the DVD";
}

TEST(StandaloneCells, TheGridsShowNamesForListValuesARunTimeAsMinutesAndSecondsAndNotApplicableElse)
{
    // The second parameter is shown according to the type: a level as the number 80, 1 of a UV
    // switch as ON, 2 of a curtain as Close, and a scene's 0 as it is. The run time of 90 seconds
    // becomes 1:30.
    const struct {
        TSceneInfo target;
        QStringList cells;
    } targets[] = {
        {{1, "Hall", 1, 2, SingleLight, 3, 80, 90}, {"1", "Hall", "1", "2", "Single Light Control", "3", "80", "1:30"}},
        {{2, "", 1, 9, UVSwitch, 4, 1, 0}, {"2", "", "1", "9", "UV Switch", "4", "ON", "N/A"}},
        {{3, "", 1, 3, CurtainSwitch, 1, 2, 0}, {"3", "", "1", "3", "Curtain Switch", "1", "Close", "N/A"}},
        {{4, "", 0, 0, SceneSwitch, 2, 0, 0}, {"4", "", "0", "0", "Scene", "2", "0", "N/A"}},
    };
    for (const auto& c : targets)
        EXPECT_EQ(StandaloneCells::SceneTargetCells(c.target), c.cells);

    // Builds an icon from the values that decide its cells and fixes the others: sub-net 1, device
    // 5 and first parameter 7.
    const auto icon = [](int slot, int tool, int type, int param2, int runTime) {
        return TRmIcon{"R", slot, 1, 5, type, 7, param2, runTime, "0", tool, "Device", NameAt(ToolNames(), tool)};
    };
    // The first cell is the slot plus one. The two rows of type SceneSwitch differ by tool: the
    // Scene icon hides sub-net and device, the Light icon shows them, and both hide the parameters
    // and the run time.
    const struct {
        TRmIcon icon;
        QStringList cells;
    } icons[] = {
        {icon(0, Light, SingleLight, 100, 75),
         {"1", "Light", "Device", "1", "5", "Single Light Control", "7", "100", "1:15"}},
        {icon(1, Dvd, UVSwitch, 0, 0), {"2", "DVD", "Device", "1", "5", "UV Switch", "7", "OFF", "N/A"}},
        {icon(2, Curtain, CurtainSwitch, 1, 0), {"3", "Curtain", "Device", "1", "5", "Curtain Switch", "7", "Open", "N/A"}},
        {icon(3, Scene, SceneSwitch, 0, 0), {"4", "Scene", "Device", "N/A", "N/A", "Scene", "N/A", "N/A", "N/A"}},
        {icon(4, Light, SceneSwitch, 0, 0), {"5", "Light", "Device", "1", "5", "Scene", "N/A", "N/A", "N/A"}},
        {icon(5, AirConditioner, AirConditionerSwitch, 3, 0), {"6", "AC", "Device", "1", "5", "AC Switch", "N/A", "N/A", "N/A"}},
    };
    for (const auto& c : icons)
        EXPECT_EQ(StandaloneCells::IconPropertyCells(c.icon), c.cells);
}

TEST(StandaloneLists, ARunTimeIsTypedAsMinutesAndSecondsOrSeconds)
{
    // With a colon the seconds must stay below 60, so "1:60" is refused, while a number without
    // one is taken as seconds. Blanks around the parts are allowed: " 2 : 05 " is 2 * 60 + 5 =
    // 125. The last case would be 5,999,999,940 seconds, more than a 32-bit int holds, and must be
    // refused rather than wrap.
    const struct {
        const char* text;
        std::optional<int> seconds;
    } cases[] = {{"1:30", 90}, {"0:0", 0}, {"45", 45}, {" 2 : 05 ", 125}, {"1:60", std::nullopt},
                 {"1:2:3", std::nullopt}, {"a:1", std::nullopt}, {"-1:0", std::nullopt}, {"", std::nullopt},
                 {"99999999:0", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(RunTimeSeconds(c.text), c.seconds) << c.text;
}

} // namespace

} // namespace test_StandaloneStore

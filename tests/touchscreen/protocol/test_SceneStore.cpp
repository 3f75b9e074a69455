// The scene store and its rules: own-room targets listed first whatever their numbers, the target each object
// gives, which objects are offered, deleting exactly the chosen targets, the outside-target limit and numbering,
// the remark cleaning and limit, and the cells the scene window shows by kind.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/scenes/zanSceneRules.h"
#include "touchscreen/scenes/zanSceneStore.h"
#include "touchscreen/scenes/zanSceneTargetCells.h"

namespace test_SceneStore {

namespace {

// These numbers go into LampIconToolID and decide what target an object gives: tool 1 gives kind
// 4, tool 7 kind 7, tool 10 kind 2 and tool 13 kind 14.
constexpr int LampIcon = 1;
constexpr int CurtainIcon = 7;
constexpr int ApplianceIcon = 10;
constexpr int AirConditionerIcon = 13;

// Each test starts with two new rooms, hall and study. Objects and targets are inserted by plain
// SQL, so what the store lists, offers or deletes is checked against rows it did not write itself.
// The study room mostly serves as the neighbour that must stay untouched.
class SceneStoreTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        // A room that cannot be made becomes -1, so the ASSERT_GT checks below fail and the test
        // body is not run with an unusable room number.
        hall = TRoomStore::NewRoom(QStringLiteral("Hall.bmp")).value_or(-1);
        study = TRoomStore::NewRoom(QStringLiteral("Study.bmp")).value_or(-1);
        ASSERT_GT(hall, 0);
        ASSERT_GT(study, 0);
    }

    // A lamp is found by its channel and the curtain and appliance by their switch number, so
    // callers set one of the two and leave the other 0. An ASSERT here leaves only this helper,
    // not the calling test, although the test is still marked as failed.
    void Object(int room, int lampID, int icon, int subNet, int device, int channel, int switchNo)
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,SubNetID,"
                                           "DeviceID,ChnsID,SwitchID) values(?,?,?,?,?,?,?)"),
                            {room, lampID, icon, subNet, device, channel, switchNo}));
    }
    // Sub-net 1, device 2 and a run time of 0 minutes 5 seconds are the same for every row. Tests
    // that change targets rely on the 0 and 5 to see that a run time was left alone.
    void Target(int room, int scene, int objectID, bool own, int kind = 4, int first = 1, int second = 100)
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(RoomID,QueID,ObjectID,Kind,"
                                           "SubNetID,DeviceID,FirstParameter,SecondParameter,RunTimeMinute,"
                                           "RunTimeSecond,IsOwnCurRoom) values(?,?,?,?,1,2,?,?,0,5,?)"),
                            {room, scene, objectID, kind, first, second, own ? 1 : 0}));
    }
    // Keeps the order the store returns and marks own-room targets, for example "2own", so one
    // comparison checks order, number and ownership together.
    QStringList TargetIDs(int room, int scene)
    {
        QStringList ids;
        for (const TSceneTarget& t : SceneStore::ListTargets(room, scene))
            ids << QStringLiteral("%1%2").arg(t.ObjectID).arg(t.IsOwnCurRoom ? "own" : "");
        return ids;
    }

    int hall = 0;
    int study = 0;
};

TEST_F(SceneStoreTest, OwnRoomTargetsComeFirstWhateverTheirNumbers)
{
    // Neither the insertion order 1, 7, 3, 2 nor a plain sort by number gives the expected list:
    // the own targets 2 and 7 come first, then 1 and 3, each group ascending.
    Target(hall, 1, 1, false);
    Target(hall, 1, 7, true);
    Target(hall, 1, 3, false);
    Target(hall, 1, 2, true);
    EXPECT_EQ(TargetIDs(hall, 1), QStringList({"2own", "7own", "1", "3"}));
    EXPECT_EQ(SceneStore::ListOwnTargets(hall, 1).size(), 2);
}

TEST_F(SceneStoreTest, ANewRoomHasSixScenesRemarkedByNumber)
{
    const QList<TSceneRow> scenes = SceneStore::ListScenes(hall);
    ASSERT_EQ(scenes.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(scenes[i].QueID, i + 1);
        EXPECT_EQ(scenes[i].Remark, QString::number(i + 1));
        // Qt treats a null and an empty string as equal, so this holds whether the off remark is
        // read as null or as "".
        EXPECT_EQ(scenes[i].RemarkOff, QString());
        EXPECT_EQ(scenes[i].Mode, 0) << "an empty type reads as 0";
    }
}

TEST_F(SceneStoreTest, DeletingRemovesExactlyTheChosenTargetsOfTheScene)
{
    for (int id = 1; id <= 5; ++id) {
        // Targets 2 and 4 are own-room targets and the odd ones outside targets. The deletion of
        // 1, 2 and 4 therefore takes both sorts in one call, and the 3 and 5 left over carry no
        // "own".
        Target(hall, 1, id, id % 2 == 0);
        Target(hall, 2, id, false);
        Target(study, 1, id, false);
    }
    ASSERT_TRUE(SceneStore::DeleteTargets(hall, 1, {1, 2, 4}));
    EXPECT_EQ(TargetIDs(hall, 1), QStringList({"3", "5"}));
    EXPECT_EQ(TargetIDs(hall, 2).size(), 5) << "another scene of the room keeps its targets";
    EXPECT_EQ(TargetIDs(study, 1).size(), 5) << "the same scene of another room keeps its targets";
}

TEST_F(SceneStoreTest, EachObjectGivesItsTargetOnceAndIsOfferedAgainWhenItsTargetIsGone)
{
    Object(hall, 0, LampIcon, 1, 10, 3, 0);
    Object(hall, 1, CurtainIcon, 1, 11, 0, 4);
    Object(hall, 2, ApplianceIcon, 1, 12, 0, 5);
    Object(hall, 3, AirConditionerIcon, 1, 13, 0, 9);
    // A lamp in the other room, which must not appear among the four objects offered for the hall.
    Object(study, 0, LampIcon, 1, 20, 1, 0);

    bool hasObjects = false;
    QList<TRoomObjectTarget> offered = SceneStore::ObjectsNotInScene(hall, 1, &hasObjects);
    EXPECT_TRUE(hasObjects);
    ASSERT_EQ(offered.size(), 4);
    const auto asText = [](const TRoomObjectTarget& o) {
        return QStringLiteral("%1/%2 kind %3: %4,%5").arg(o.SubNetID).arg(o.DeviceID).arg(o.Kind)
            .arg(o.FirstParameter).arg(o.SecondParameter);
    };
    QStringList texts;
    for (const TRoomObjectTarget& o : offered)
        texts << asText(o);
    // The lamp gives its channel 3 at level 100, while the curtain and the appliance give their
    // switch numbers 4 and 5 with 1. The air conditioner gives 1,1 whatever its switch number,
    // here 9.
    EXPECT_EQ(texts, QStringList({"1/10 kind 4: 3,100", "1/11 kind 7: 4,1", "1/12 kind 2: 5,1",
                                  "1/13 kind 14: 1,1"}));

    // Adding the first and last offer shows that the new targets are numbered 1 and 2 by their
    // place in the list passed in, not by the LampID values 0 and 3 of their objects.
    ASSERT_TRUE(SceneStore::AddOwnTargets(hall, 1, {offered[0], offered[3]}));
    offered = SceneStore::ObjectsNotInScene(hall, 1);
    ASSERT_EQ(offered.size(), 2) << "objects that are targets now are not offered again";
    EXPECT_EQ(offered[0].DeviceID, 11);
    EXPECT_EQ(SceneStore::ObjectsNotInScene(hall, 2).size(), 4) << "another scene offers them all";
    EXPECT_EQ(TableRows("select ObjectID,SubNetID,DeviceID,Kind,FirstParameter,SecondParameter,IsOwnCurRoom "
                        "from tblGraphicsChnsInfoOfCurQue order by ObjectID"),
              QStringList({"1,1,10,4,3,100,1", "2,1,13,14,1,1,1"}));

    // Target 1 is the lamp's. With its row gone, the lamp joins the curtain and the appliance
    // again, while the air conditioner stays hidden by target 2.
    ASSERT_TRUE(SceneStore::DeleteTargets(hall, 1, {1}));
    EXPECT_EQ(SceneStore::ObjectsNotInScene(hall, 1).size(), 3) << "the lamp is offered again";
}

TEST_F(SceneStoreTest, TwoEqualObjectsAreBothOfferedUntilTheirTargetExists)
{
    // The two lamps differ only in LampID, which is not part of a target. Neither may be dropped
    // as a duplicate when offered, and once their targets are stored both must disappear from the
    // offers.
    Object(hall, 0, LampIcon, 1, 10, 3, 0);
    Object(hall, 1, LampIcon, 1, 10, 3, 0);
    const QList<TRoomObjectTarget> offered = SceneStore::ObjectsNotInScene(hall, 1);
    ASSERT_EQ(offered.size(), 2);
    ASSERT_TRUE(SceneStore::AddOwnTargets(hall, 1, offered));
    EXPECT_EQ(TargetIDs(hall, 1), QStringList({"1own", "2own"}));
    EXPECT_TRUE(SceneStore::ObjectsNotInScene(hall, 1).isEmpty());
}

TEST_F(SceneStoreTest, AnOutsideTargetOnTheSameChannelDoesNotHideTheObject)
{
    // Only the object's own target counts, and only by sub-net, device, kind and first parameter.
    Object(hall, 0, LampIcon, 1, 10, 3, 0);
    // This row agrees with the lamp's target in sub-net 1, device 10 and kind 4 and is marked as
    // the room's own. Only its first parameter differs, 4 against the lamp's channel 3, and that
    // alone must keep the lamp on offer.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(RoomID,QueID,ObjectID,Kind,SubNetID,"
                                       "DeviceID,FirstParameter,SecondParameter,IsOwnCurRoom) "
                                       "values(?,1,1,4,1,10,4,100,1)"),
                        {hall}));
    EXPECT_EQ(SceneStore::ObjectsNotInScene(hall, 1).size(), 1) << "channel 4 is not the object's channel 3";
}

TEST_F(SceneStoreTest, ARoomWithoutObjectsOffersNothing)
{
    // Starts as true so that the check below proves the call itself sets the flag to false when
    // the room has no objects.
    bool hasObjects = true;
    EXPECT_TRUE(SceneStore::ObjectsNotInScene(hall, 1, &hasObjects).isEmpty());
    EXPECT_FALSE(hasObjects);
}

TEST_F(SceneStoreTest, OutsideTargetsAreNumberedAfterTheLargestAndLimitedTo100)
{
    // An own target among the outside ones: it must not be counted towards the limit of 100, and
    // its number 40 must not influence the numbering, since 197 is larger.
    Target(hall, 1, 40, true);
    for (int id = 1; id <= 97; ++id)
        Target(hall, 1, id + 100, false);
    EXPECT_EQ(SceneStore::OutsideTargetCount(hall, 1), 97);
    const QStringList before = TableRows("select * from tblGraphicsChnsInfoOfCurQue order by ObjectID");
    // 97 and 4 make 101, one above the limit. The request is refused as a whole instead of adding
    // the three that would fit, which the unchanged table confirms.
    EXPECT_FALSE(SceneStore::AddOutsideTargets(hall, 1, 4));
    EXPECT_EQ(TableRows("select * from tblGraphicsChnsInfoOfCurQue order by ObjectID"), before);
    ASSERT_TRUE(SceneStore::AddOutsideTargets(hall, 1, 3));
    // The new rows follow the largest number 197 and do not fill the free numbers below 101. Kind
    // and sub-net stay empty until the user fills them in.
    EXPECT_EQ(TableRows("select ObjectID,Kind,SubNetID,IsOwnCurRoom from tblGraphicsChnsInfoOfCurQue "
                        "where ObjectID>197 order by ObjectID"),
              QStringList({"198,,,0", "199,,,0", "200,,,0"}));
    EXPECT_EQ(SceneStore::OutsideTargetCount(hall, 1), 100);
    EXPECT_FALSE(SceneStore::AddOutsideTargets(hall, 1, 1));
}

TEST_F(SceneStoreTest, TheCountOfOutsideTargetsIsChecked)
{
    struct TCase {
        const char* Text;
        int Used;
        std::optional<int> Count;
        const char* Message;   // section/key of the message, or empty
    };
    // With 97 used, 3 still fits and 4 does not. A full scene has its own message, a count below 1
    // another, and text that is not a number, the empty text included, a third.
    const TCase cases[] = {
        {"3", 97, 3, ""},
        {"4", 97, std::nullopt, "05408"},
        {"1", 100, std::nullopt, "05406"},
        {"0", 0, std::nullopt, "05407"},
        {"-1", 0, std::nullopt, "05407"},
        {"x", 0, std::nullopt, "99904"},
        {"", 0, std::nullopt, "99904"},
    };
    for (const TCase& c : cases) {
        // Messages pile up over the loop, so they are cleared for each case; otherwise the
        // comparison below would also see those of earlier cases.
        TestMessages().Clear();
        EXPECT_EQ(CheckOutsideTargetCount(QString::fromLatin1(c.Text), c.Used), c.Count) << c.Text;
        const QString key = QString::fromLatin1(c.Message);
        QString expected;
        if (key == "99904")
            expected = GetLanguageText("public", "99904");
        else if (!key.isEmpty())
            expected = GetLanguageText("frmEditImage", key);
        // The % in this message stands for the places left, here 100 - 97 = 3.
        if (key == "05408")
            expected.replace('%', "3");
        EXPECT_EQ(TestMessages().Messages, expected.isEmpty() ? QStringList() : QStringList{expected}) << c.Text;
    }
    // Without a % in the language text the replacement above would change nothing, and the test
    // would no longer show that the number of places left is reported.
    EXPECT_TRUE(GetLanguageText("frmEditImage", "05408").contains('%'));
}

TEST_F(SceneStoreTest, RemarksLoseCommasAndQuotesAndMustFitTenBytes)
{
    bool hadComma = false;
    // The space next to the comma goes with it, while the space in the second remark, which has no
    // comma, stays. The second call must also set the flag back to false, as it is still true from
    // the first.
    EXPECT_EQ(CleanSceneRemark(QStringLiteral("ab, cd"), &hadComma), QStringLiteral("abcd"));
    EXPECT_TRUE(hadComma);
    EXPECT_EQ(CleanSceneRemark(QStringLiteral("it's \"on\""), &hadComma), QStringLiteral("its on"));
    EXPECT_FALSE(hadComma);

    // Saving cleans the remarks itself, so callers may pass them as typed. The query below asks
    // for room 1, so it depends on the hall being the first room made in SetUp.
    ASSERT_TRUE(SceneStore::SaveSceneRemarks(hall, {{2, QStringLiteral("a , b"), QStringLiteral("'x,y'")}}));
    EXPECT_EQ(TableRows("select QueID,Remark,RemarkOff from tblGraphicsQueInfo where RoomID=1 and QueID<3 "
                        "order by QueID"),
              QStringList({"1,1,", "2,ab,xy"}));

    // The refused call below also holds a valid remark for scene 1. Comparing the whole table
    // shows that this one was not written either, so all remarks must be checked before the first
    // write.
    const QStringList before = TablesContent({"tblGraphicsQueInfo"});
    TestMessages().Clear();
    // Five two-byte characters fit, six do not; nothing is written when one remark does not fit.
    EXPECT_FALSE(SceneStore::SaveSceneRemarks(
        hall, {{1, QStringLiteral("ok"), QString()}, {3, QStringLiteral("客厅灯光场景"), QString()}}));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(TablesContent({"tblGraphicsQueInfo"}), before);
    EXPECT_TRUE(SceneStore::SaveSceneRemarks(hall, {{3, QStringLiteral("客厅灯光场"), QString()}}));
}

TEST_F(SceneStoreTest, OwnTargetValuesAreWrittenByKindOnly)
{
    Target(hall, 1, 1, true, 4, 3, 100);
    Target(hall, 1, 2, true, 7, 4, 1);
    Target(hall, 1, 3, true, 14, 1, 1);
    Target(hall, 1, 4, true, 2, 5, 1);
    Target(hall, 1, 5, false, 4, 3, 100);
    // The 99 and 9 values are ones that must not reach the table. A lamp takes the second
    // parameter and the run time, a curtain only the second parameter, and kind 14 both parameters
    // but no run time. For example, lamp 1 goes from 3,100,0,5 to 3,50,60,0.
    ASSERT_TRUE(SceneStore::SaveOwnTargetValues(hall, 1,
                                                {{1, 4, 99, 50, 60, 0},
                                                 {2, 7, 99, 2, 9, 9},
                                                 {3, 14, 4, 25, 9, 9},
                                                 {4, 2, 99, 0, 9, 9},
                                                 {5, 4, 99, 10, 1, 1}}));
    EXPECT_EQ(TableRows("select ObjectID,FirstParameter,SecondParameter,RunTimeMinute,RunTimeSecond "
                        "from tblGraphicsChnsInfoOfCurQue order by ObjectID"),
              QStringList({"1,3,50,60,0", "2,4,2,0,5", "3,4,25,0,5", "4,5,1,0,5", "5,3,100,0,5"}))
        << "a lamp keeps its channel; a universal switch and an outside target are not written";
}

TEST_F(SceneStoreTest, SceneTypesAreSavedByTheirID)
{
    const QList<TSceneType> types = SceneStore::SceneTypes();
    // The test uses the second type, so the list must hold at least two. Scene 4 is at index 3
    // because the scenes are listed from number 1.
    ASSERT_GE(types.size(), 2);
    ASSERT_TRUE(SceneStore::SaveSceneModes(hall, {{4, types[1].ID}}));
    EXPECT_EQ(SceneStore::ListScenes(hall)[3].Mode, types[1].ID);
    EXPECT_EQ(SceneStore::ListScenes(study)[3].Mode, 0);
}

TEST_F(SceneStoreTest, TheWindowShowsEachKindWithItsUnits)
{
    // Builds a target that differs only in kind and parameters. In the cells returned, index 4
    // shows the first parameter, 5 the second, 6 the run time and 7 whether it is the room's own.
    const auto cells = [](std::optional<int> kind, int first, int second, bool own = true) {
        TSceneTarget t;
        t.ObjectID = 9;
        t.IsOwnCurRoom = own;
        t.SubNetID = 1;
        t.DeviceID = 2;
        t.Kind = kind;
        t.FirstParameter = first;
        t.SecondParameter = second;
        t.RunTimeMinute = 1;
        t.RunTimeSecond = 5;
        return SceneTargetCells(t);
    };
    const QString temperature = GetLanguageText("frmPanel", "03357");
    const QString status = GetLanguageText("public", "99844");
    // For kind 14 the first parameter decides how the second is read: 4 gives degrees C, 7 degrees
    // F, 1 on or off, 0 shows N/A and 13 leaves the cell empty.
    EXPECT_EQ(cells(14, 4, 30)[5], "30C(" + temperature + ")");
    EXPECT_EQ(cells(14, 7, 32)[5], "32F(" + temperature + ")");
    EXPECT_EQ(cells(14, 0, 32)[5], "N/A");
    EXPECT_EQ(cells(14, 1, 1)[5], "ON(" + status + ")") << "an on/off control's stored 1 is on";
    EXPECT_EQ(cells(14, 13, 1)[5], QString());
    EXPECT_EQ(cells(2, 3, 1)[5], "ON(" + status + ")");
    EXPECT_EQ(cells(2, 3, 0)[5], "OFF(" + status + ")");
    const QStringList lamp = cells(4, 3, 80);
    EXPECT_EQ(lamp.mid(0, 3), QStringList({"9", "1", "2"}));
    EXPECT_EQ(lamp[4], "3(" + GetLanguageText("public", "99912") + ")");
    EXPECT_EQ(lamp[6], "1:5(" + GetLanguageText("frmQueControl", "00646") + ")");
    EXPECT_EQ(lamp[7], "YES");

    // Apart from its number this target keeps its default values, so empty fields must give empty
    // cells and not zeros.
    TSceneTarget empty;
    empty.ObjectID = 4;
    EXPECT_EQ(SceneTargetCells(empty), QStringList({"4", "", "", "", "", "", "", "NO"}))
        << "an outside target not filled in yet shows nothing but its number and NO";
}

} // namespace

} // namespace test_SceneStore

// What the room designer shows of a placed object, by kind (values, "N/A" where the kind has none, the icon's
// hint), and where an icon may lie on the room picture.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/design/zanObjectInfo.h"

namespace test_ObjectInfo {

namespace {

// Rows are made through TRoomStore, given settings by plain SQL and then read back by
// ReadObjectInfo, whose texts are compared field by field. The fixture supplies a temporary user
// folder, the language texts and one room, and its tests need that room before they can place
// anything. The icon position tests stand outside the fixture, because KeepObjectInside needs only
// a point and a rectangle.
class ObjectInfoTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        // A failed insert becomes -1 and stops the test at the assertion below. Expecting exactly
        // 1 also checks that the test starts without rooms from an earlier one.
        room_ = TRoomStore::NewRoom("Hall.jpg").value_or(-1);
        ASSERT_EQ(room_, 1);
    }
    TTempUserDir user_;
    int room_ = 0;
};

TEST_F(ObjectInfoTest, EachKindShowsItsOwnValuesAndHint)
{
    // Built-in icons 1, 7, 10 and 13 are a lamp, a curtain, an IR appliance and an air conditioner.
    for (const auto& [lamp, icon] : {std::pair{0, 1}, {1, 7}, {2, 10}, {3, 13}})
        ASSERT_TRUE(TRoomStore::PlaceObject(room_, lamp, 100 + lamp, 50, icon));
    // There is no where clause, so all four objects get the same settings and differ only in kind,
    // number and X. A cell that reads "N/A" is therefore hidden by the kind, not missing from the
    // row.
    ASSERT_TRUE(ExecSQL("update tblGraphicsLampInfo set SubNetID=1, DeviceID=20, ChnsID=3, ChnsBright=80, "
                        "RunTimeMinuteOn=1, RunTimeSecondOn=5, RunTimeMinuteOff=0, RunTimeSecondOff=30, SwitchID=2, "
                        "SwitchStatus=2, LampRemark='Desk'"));

    struct Case {
        int lamp;
        TObjectKind kind;
        QStringList values;   // ChnsID, Bright, OnRunTime, OffTime, SwitchID, SwitchStatus
        QStringList hint;
    };
    for (const Case& c :
         {Case{0, TObjectKind::Lamp, {"3", "80%", "1:5", "0:30", "N/A", "N/A"},
               {"X,Y(100,50)", "Subnet ID:1", "Device ID:20", "Channel:3", "Brightness:80%", "On time:1:5(mm:ss)",
                "Off time:0:30(mm:ss)", "Remark:Desk"}},
          Case{1, TObjectKind::Curtain, {"N/A", "N/A", "N/A", "N/A", "2", "Close"},
               {"X,Y(101,50)", "Subnet ID:1", "Device ID:20", GetLanguageText("frmEditPanelKeyFunConfig", "00418") + "2",
                "Status:Close", "Remark:Desk"}},
          Case{2, TObjectKind::Appliance, {"N/A", "N/A", "N/A", "N/A", "2", "N/A"},
               {"X,Y(102,50)", "Subnet ID:1", "Device ID:20", GetLanguageText("frmEditPanelKeyFunConfig", "00418") + "2",
                "Remark:Desk"}},
          Case{3, TObjectKind::AirConditioner, {"N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}, {}}}) {
        // The last argument is the label put before the curtain's state in the hint, which is why
        // the expected line reads "Status:Close".
        const std::optional<TObjectInfo> info = ReadObjectInfo(room_, c.lamp, "Status:");
        ASSERT_TRUE(info.has_value()) << c.lamp;
        EXPECT_EQ(info->Kind, c.kind) << c.lamp;
        EXPECT_EQ(QStringList({info->LampID, info->X, info->Y, info->SubNetID, info->DeviceID, info->LampRemark}),
                  QStringList({QString::number(c.lamp), QString::number(100 + c.lamp), "50", "1", "20", "Desk"}));
        EXPECT_EQ(QStringList({info->ChnsID, info->Bright, info->OnRunTime, info->OffTime, info->SwitchID,
                               info->SwitchStatus}),
                  c.values)
            << c.lamp;
        // The hint lines are joined by CR LF with none at the end. The air conditioner's empty
        // list joins to an empty text, so that kind must give no hint at all.
        EXPECT_EQ(info->Hint, c.hint.join("\r\n")) << c.lamp;
    }
    EXPECT_FALSE(ReadObjectInfo(room_, 9, "Status:").has_value());
}

TEST_F(ObjectInfoTest, AnObjectWhoseIconIsGoneReadsAsALampOnTheDefaultIcon)
{
    // The icon is made as an air conditioner's so that the Lamp read further down cannot be the
    // kind the object had before.
    const std::optional<int> icon = TRoomStore::AddIcon(TObjectKind::AirConditioner);
    ASSERT_TRUE(icon.has_value());
    ASSERT_TRUE(TRoomStore::PlaceObject(room_, 0, 5, 5, *icon));
    ASSERT_TRUE(ExecSQL("delete from defTouchScreenIcon where ID=?", {*icon}));
    const std::optional<TObjectInfo> info = ReadObjectInfo(room_, 0, "Status:");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Kind, TObjectKind::Lamp);
    EXPECT_EQ(info->Bright, "0%");
    // After the read the row itself holds icon 0, not only the returned info.
    EXPECT_EQ(TableRows("select LampIconToolID from tblGraphicsLampInfo"), QStringList({"0"}));
}

TEST(KeepObjectInside, IconsStayWithinTheRoomPicture)
{
    // The limits follow from a 60 x 60 icon: 625 - 60 = 565 across and 377 - 60 = 317 down. The
    // point (565, 317) is still allowed and stays as asked.
    const QRect picture(0, 0, 625, 377);
    struct Case { QPoint asked, kept; };
    for (const Case& c : {Case{{600, 10}, {565, 10}}, Case{{10, 370}, {10, 317}}, Case{{-20, -5}, {0, 0}},
                          Case{{565, 317}, {565, 317}}, Case{{300, 200}, {300, 200}}})
        EXPECT_EQ(KeepObjectInside(c.asked, picture), c.kept) << c.asked.x() << "," << c.asked.y();
    // Here the far limit, 10 + 40 - 60 = -10, lies left of the picture's own edge. The left and
    // top edges win, so the result is (10, 20).
    EXPECT_EQ(KeepObjectInside({50, 50}, QRect(10, 20, 40, 40)), QPoint(10, 20)) << "a picture smaller than an icon";
    // The picture's offset counts as well: 10 + 200 - 60 = 150 and 20 + 100 - 60 = 60.
    EXPECT_EQ(KeepObjectInside({900, 900}, QRect(10, 20, 200, 100)), QPoint(150, 60));
}

} // namespace

} // namespace test_ObjectInfo

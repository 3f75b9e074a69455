#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/deviceviews/zanDeviceTables.h"

#include <QComboBox>

namespace test_DeviceTables {

namespace {

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

class DeviceTablesTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // Two relays (area 6), one of them answering under two models, a hotel module (area 1), and one
        // stored project device.
        ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, DeviceType, Model, Remark) values "
                            "(1, 1, 12, 430, '6路小型继电器', 'Hall'), (2, 1, 3, 433, '12路继电器电流检测型', 'Stair'), "
                            "(3, 1, 12, 426, '12路继电器', 'Hall 2'), (4, 2, 7, 603, '酒店客房控制模块', 'Room 101')"));
        ASSERT_TRUE(ExecSQL("insert into tblDevice(DIndex, SubNetID, DeviceID, DeviceType, Model, Remark) values "
                            "(9, 1, 12, 430, '6路小型继电器', 'Stored hall')"));
    }
};

TEST_F(DeviceTablesTest, AreaComboListsTheAreasDevicesByAddressAndAppends)
{
    QComboBox combo;
    combo.addItem("kept");
    FillDeviceComboByArea(&combo, 6, false, " and 1=0");
    QStringList items = Items(combo);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.mid(0, 2), QStringList({"kept", "1-3-12路继电器电流检测型"}));
    items = items.mid(2);
    items.sort();                                                 // one address, two models: either order
    EXPECT_EQ(items, QStringList({"1-12-12路继电器", "1-12-6路小型继电器"}));

    combo.clear();
    FillDeviceComboByArea(&combo, 6, true, " and tmpDevice.Remark=?", {"Stair"});
    EXPECT_EQ(Items(combo), QStringList({"1-3-12路继电器电流检测型"}));

    IsAppClosing = true;
    FillDeviceComboByArea(&combo, 6, false, QString());
    EXPECT_EQ(combo.count(), 1);
}

TEST_F(DeviceTablesTest, AreaComboOnAQueryStartsEmpty)
{
    QComboBox combo;
    combo.addItem("dropped");
    FillDeviceComboByAreaOnQuery(PublicQuery2, &combo, 6, " and tmpDevice.Remark=?", {"Stair"});
    EXPECT_EQ(Items(combo), QStringList({"1-3-12路继电器电流检测型"}));
    FillDeviceComboByAreaOnQuery(PublicQuery2, &combo, 1, QString());
    EXPECT_EQ(Items(combo), QStringList({"2-7-酒店客房控制模块"}));
}

TEST_F(DeviceTablesTest, RemarkComboShowsTheRemarkInTheActiveLanguage)
{
    QComboBox combo;
    combo.addItem("old");
    LanguageType = 1;
    FillDeviceComboWithRemark(&combo, true, 1, true);
    EXPECT_EQ(Items(combo), QStringList({"2-7-酒店客房控制模块(Remark:Room 101)"}));
    LanguageType = 0;
    FillDeviceComboWithRemark(&combo, false, 0, true);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(1), "1-12-12路继电器(备注:Hall 2)");
    FillDeviceComboWithRemark(&combo, true, 6, false);
    EXPECT_EQ(combo.itemText(0), "1-3-12路继电器电流检测型");
}

TEST_F(DeviceTablesTest, ProjectComboShowsStoredDevicesOfTheArea)
{
    QComboBox combo;
    FillDeviceComboFromTblDevice(&combo, 6);
    FillDeviceComboFromTblDevice(&combo, 1);
    EXPECT_EQ(Items(combo), QStringList({"1-12-6路小型继电器"}));
}

TEST_F(DeviceTablesTest, RemarkAndTypeOfADevice)
{
    EXPECT_EQ(GetDeviceRemark(false, 1, 3), "Stair");
    EXPECT_EQ(GetDeviceRemark(true, 1, 12), "Stored hall");
    EXPECT_EQ(GetDeviceRemark(false, 9, 9), "");

    EXPECT_EQ(GetDeviceTypeFrmModel("12路继电器", 1, 12, true), 426);
    EXPECT_EQ(GetDeviceTypeFrmModel("6路小型继电器", 1, 12, false), 430);
    EXPECT_EQ(GetDeviceTypeFrmModel("12路继电器", 1, 12, false), 0);
    EXPECT_EQ(GetDeviceTypeFrmModel("x' or '1'='1", 1, 12, true), 0);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

} // namespace

} // namespace test_DeviceTables

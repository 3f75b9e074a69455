/*
 * Checks what the program derives from a device type: the highest scene number and level, the
 * yes/no capabilities, and the small code-to-text lookups. The expected values rest on the shipped
 * catalogue in defDeviceType and the fade tables. Some tests change catalogue rows through ExecSQL
 * and ask again, because the answers have to follow the table. LanguageType and ObjectTypes are
 * global state that the text lookups read, so they are set before the calls that depend on them.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanError.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"

namespace test_DeviceCaps {

namespace {

using DeviceCapsTest = TZanTest;

TEST_F(DeviceCapsTest, HighestSceneNumberByAreaTypeAndMaxValue)
{
    struct TCase {
        quint8 Area;
        quint16 Type;
        quint16 MaxValue;
        quint16 Expected;
    };
    // Neighbouring rows often differ in one input to show what decides: area 7 gives 1024 for type
    // 21 but 500 for type 20, and type 12 in area 1 gives 12 with a MaxValue of 4 but 99 with 8.
    const TCase cases[] = {
        {7, 21, 0, 1024}, {7, 20, 9, 500}, {23, 40, 64, 15}, {23, 1, 0, 15},
        {1, 12, 4, 12},   {1, 12, 8, 99},  {1, 8, 2, 99},    {1, 4, 6, 99},  {1, 9, 1, 99},
        {1, 19, 8, 12},   {1, 23, 24, 12}, {1, 603, 8, 48},  {1, 600, 6, 12},
        {6, 430, 6, 12},  // 2 x MaxValue of type 430 in the catalogue (6)
        {6, 433, 0, 24},  // 2 x 12, whatever the caller passes
        {7, 437, 0, 24},  // the relay rule overrides the area
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GetMaxQueNum(c.Area, c.Type, c.MaxValue), c.Expected)
            << int(c.Area) << "/" << c.Type << "/" << c.MaxValue;

    // 255 needs area 7, type 21 and a third argument of 1 together. Each of the next three calls
    // changes one of them and falls back to 100.
    EXPECT_EQ(GetMaxLevel(7, 21, 1), 255);
    EXPECT_EQ(GetMaxLevel(7, 21, 0), 100);
    EXPECT_EQ(GetMaxLevel(1, 21, 1), 100);
    EXPECT_EQ(GetMaxLevel(7, 20, 1), 100);
}

TEST_F(DeviceCapsTest, FlagsComeFromTheCatalogue)
{
    EXPECT_TRUE(DeviceTypeIsHotel(603));
    EXPECT_TRUE(DeviceTypeIsHasFireInterface(603));
    EXPECT_TRUE(DeviceTypeIsHasTurnonDelayPoweronDelay(603));
    EXPECT_FALSE(DeviceTypeIsHotel(430));
    EXPECT_TRUE(DeviceTypeIs512(21));
    EXPECT_FALSE(DeviceTypeIs512(20));
    EXPECT_TRUE(DeviceTypeIsHasSeries(430));
    EXPECT_TRUE(DeviceTypeIsOnlyOneZoneHasSeries(601));
    EXPECT_TRUE(DeviceTypeIsHasDMXChannelAndPort(21));
    EXPECT_TRUE(DeviceTypeIsHasIP(29));
    EXPECT_FALSE(DeviceTypeIsHasIP(603));
    // A type the catalogue does not have counts as lacking the capability, and no error is
    // recorded for it.
    EXPECT_FALSE(DeviceTypeIsHasSeries(65000));

    // Only two flags are switched on. The third check below stays false, which shows that each
    // flag is read from its own column.
    ASSERT_TRUE(ExecSQL("update defDeviceType set IsHasKeyLock=1, IsHasPagination=1 where DeviceType=172"));
    EXPECT_TRUE(DeviceTypeIsHasKeyLock(172));
    EXPECT_TRUE(DeviceTypeIsHasPagination(172));
    EXPECT_FALSE(DeviceTypeIsHasDownloadPic(172));

    // The flags and counts held in memory follow a change of the catalogue made after they were asked.
    EXPECT_EQ(GetMaxValueFrmDeviceType(430), 6);
    ASSERT_TRUE(ExecSQL("update defDeviceType set IsHotel=0, IsHasIP=1, MaxValue=8 where DeviceType=603"));
    ASSERT_TRUE(ExecSQL("update defDeviceType set MaxValue=4 where DeviceType=430"));
    EXPECT_FALSE(DeviceTypeIsHotel(603));
    EXPECT_TRUE(DeviceTypeIsHasIP(603));
    EXPECT_EQ(GetMaxValueFrmDeviceType(430), 4);
    // Twice the new MaxValue of 4. The 0 passed by the caller plays no part for this type.
    EXPECT_EQ(GetMaxQueNum(6, 430, 0), 8);

    EXPECT_TRUE(IsCombinationKeyMode(4));
    EXPECT_TRUE(IsCombinationKeyMode(5));
    EXPECT_FALSE(IsCombinationKeyMode(7));
    EXPECT_TRUE(IsCode81Or91(91));
    EXPECT_TRUE(IsNotCode81Or91(80));
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(DeviceCapsTest, SmallLookups)
{
    EXPECT_EQ(GetDescribeFrmDeviceType2(603), "酒店客房控制模块");
    // The same lookup returns the English text from here on; the call above relied on the
    // fixture's starting language.
    LanguageType = 1;
    EXPECT_EQ(GetDescribeFrmDeviceType2(40), "DALI dimmer module");
    EXPECT_EQ(GetDescribeFrmDeviceType2(65000), "");

    // The object type names come from this list in memory, each entry holding a code, the Chinese
    // name and the English name.
    ObjectTypes = {{85, "场景", "Scene"}, {88, "通用开关", "Universal switch"}};
    EXPECT_EQ(GetObjectTypeName(88), "Universal switch");
    EXPECT_EQ(GetObjectTypeName(1), "");

    EXPECT_EQ(GetFadeTimeFrmX(9), "11.31");
    EXPECT_EQ(GetFadeRateFrmX(15), "2.80");
    // The table has 15 entries, so 16 is past its end and gives an empty text.
    EXPECT_EQ(GetFadeTimeFrmX(16), "");
    EXPECT_EQ(GetXFrmFadeTime("64.00"), 14);
    EXPECT_EQ(GetXFrmFadeRate("357.80"), 1);
    // The reverse lookup matches the stored text and throws when there is none, whereas the
    // forward lookup returns an empty string.
    EXPECT_THROW(GetXFrmFadeTime("3.00"), EZanError);
    EXPECT_EQ(ReverseIndex3(1), 2);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

} // namespace

} // namespace test_DeviceCaps

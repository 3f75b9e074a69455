// The sensor types of the catalogue: their areas, input counts and what the capability checks answer.

#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"

namespace test_SensorCatalogue {

namespace {

using SensorCatalogueTest = TSensorTest;

TEST_F(SensorCatalogueTest, CapabilityChecksAnswerPerType)
{
    struct TCase {
        quint16 Type;
        bool Sensitivity, ReTrigger, MainSub, JumpValue, Code81Or91;
    };
    const TCase cases[] = {
        {80, false, false, false, false, false},  // dry contacts: none of the motion features
        {120, true, false, true, false, false},   // ceiling motion sensor with ready mode
        {125, true, true, true, false, false},    // four zones, long delays
        {130, true, true, false, false, false},   // four zones without ready mode
        {124, true, false, true, false, false},
        {81, false, false, false, false, true},   // linear sensor, reports its maximum level
        {91, false, false, false, true, true},    // linear light sensor
        {97, false, false, false, true, false},   // linear sensor without a maximum level of its own
        {86, false, false, false, false, false},  // not a sensor
        {94, false, false, false, false, false},  // multi-input module
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        EXPECT_EQ(DeviceTypeIsHasSensorSensitivity(c.Type), c.Sensitivity);
        EXPECT_EQ(DeviceTypeIsHasSensorReTrigger(c.Type), c.ReTrigger);
        EXPECT_EQ(DeviceTypeIsHasMainSubSensor(c.Type), c.MainSub);
        EXPECT_EQ(DeviceTypeIsHasSensorJumpValue(c.Type), c.JumpValue);
        EXPECT_EQ(IsCode81Or91(c.Type), c.Code81Or91);
        EXPECT_EQ(IsNotCode81Or91(c.Type), !c.Code81Or91);
    }
}

TEST_F(SensorCatalogueTest, SensorTypesLieInTheirAreasWithTheirCounts)
{
    struct TCase {
        quint16 Type;
        int Area;
        int MaxValue;
    };
    const TCase cases[] = {{121, 8, 1},  {124, 8, 1},   {130, 8, 4},   {133, 8, 4},   {97, 15, 1},
                           {92, 16, 4},  {93, 16, 4},   {94, 16, 13},  {113, 16, 12}, {114, 16, 12},
                           {115, 16, 12}, {116, 16, 13}};
    for (const TCase& c : cases) {
        EXPECT_EQ(Rows("select DeviceArea from defDeviceType where DeviceType=?", {c.Type}),
                  QStringList{QString::number(c.Area)})
            << c.Type;
        EXPECT_EQ(GetMaxValueFrmDeviceType(c.Type), c.MaxValue) << c.Type;
    }
    // Every sensor type of areas 8, 15 and 16 has a model in both languages.
    EXPECT_TRUE(Rows("select DeviceType from defDeviceType where DeviceArea in (8, 15, 16)"
                     " and (Model='' or ModelEng='' or Model is null or ModelEng is null)")
                    .isEmpty());
}

} // namespace

} // namespace test_SensorCatalogue

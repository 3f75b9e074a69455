// HVAC object rows as the object dialog writes them: numbered by temperature or row, parameter bytes per
// function with their ranges, and the changed rows written one by one to a simulated HVAC panel, the working
// table following what the panel took.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/protocol/zanAirObjRows.h"
#include "tools/busim/sim/zanSimDevice.h"

namespace test_AirObjRows {

namespace {

// The device address on the simulated bus; the model, 79, is given to AddPanel.
enum : quint8 { LcdPanel = 60 };

using TParms = std::array<quint8, 4>;

// Where the temperature counts, Celsius gives degrees plus 1 and Fahrenheit degrees minus 32 plus
// 1: 24C is 25, and 75F is 75 - 32 + 1 = 44. Type 2 takes the row number instead. No number
// results when the label holds no temperature ("dry") or one below the scale's start (20F is under
// 32).
TEST(AirObjRows, ObjectsAreNumberedByTemperatureOrByRow)
{
    const struct {
        quint8 Type;
        const char* Label;
        int Row;
        quint16 DeviceType;
        // 1 goes with the Fahrenheit labels, 0 with the others.
        quint8 TemType;
        std::optional<int> Order;
    } cases[] = {
        {1, "24C", 9, 79, 0, 25},   {1, "75F", 9, 86, 1, 44},  {5, "16C", 1, 605, 0, 17},
        {2, "Low", 2, 79, 0, 2},    {2, "", 3, 172, 0, 3},     {1, "24C", 3, 172, 0, 3},   // not an HVAC-page model
        {7, "20C", 4, 172, 0, 21},  {7, "dry", 4, 79, 0, std::nullopt}, {1, "20F", 1, 86, 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AirObjOrderID(c.Type, QString::fromLatin1(c.Label), c.Row, c.DeviceType, c.TemType), c.Order)
            << "type " << int(c.Type) << " " << c.Label << " on " << c.DeviceType;
}

// The cases sit on both sides of each limit. A channel takes a level up to 100 and a run time up
// to 60:00, which is 3600 seconds or 0E 10; 101 and 60:01 give no result. The third number of a
// group must lie in 1 to 250, while its first two go up to 255. Numbers a function does not use
// become 0, as with the scene's 9, and an unknown function such as 42 gives no result.
TEST(AirObjRows, ParametersFollowTheFunctionAndItsRanges)
{
    const struct {
        quint8 Function;
        TAirObjInput Input;
        std::optional<TParms> Parms;
    } cases[] = {
        {AirObjChannel, {.Parm1 = 4, .Parm2 = 80, .Minutes = 1, .Seconds = 30}, TParms{4, 80, 0x00, 0x5A}},
        {AirObjChannel, {.Parm1 = 4, .Parm2 = 100, .Minutes = 60}, TParms{4, 100, 0x0E, 0x10}},
        {AirObjChannel, {.Parm1 = 4, .Parm2 = 101}, std::nullopt},
        {AirObjChannel, {.Parm1 = 4, .Parm2 = 5, .Minutes = 60, .Seconds = 1}, std::nullopt},
        {AirObjScene, {.Parm1 = 2, .Parm2 = 3, .Parm3 = 9}, TParms{2, 3, 0, 0}},
        {AirObjScene, {.Parm1 = 256, .Parm2 = 3}, std::nullopt},
        {AirObjSwitch, {.Parm1 = 7, .Parm2 = 1}, TParms{7, 1, 0, 0}},
        {AirObjSentCount, {.Parm1 = 1, .Parm2 = 2, .Parm3 = 3}, TParms{1, 2, 3, 0}},
        {AirObjGroup, {.Parm1 = 1, .Parm2 = 2, .Parm3 = 250}, TParms{1, 2, 250, 0}},
        {AirObjGroup, {.Parm1 = 251, .Parm2 = 255, .Parm3 = 1}, TParms{251, 255, 1, 0}},   // as the table keeps them
        {AirObjGroup, {.Parm1 = 1, .Parm2 = 2, .Parm3 = 255}, std::nullopt},
        {AirObjGroup, {.Parm1 = 1, .Parm2 = 2, .Parm3 = 0}, std::nullopt},
        {AirObjNone, {.Parm1 = 9, .Parm2 = 9}, TParms{0, 0, 0, 0}},
        {42, {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AirObjParms(c.Function, c.Input), c.Parms) << "function " << int(c.Function);
}

// Calls SaveChangedAirObjs directly, without a dialog. The working table holds three objects of
// type 2 under DIndex 5, and each test compares what the bus, the table and the row flags say
// afterwards.
class TAirObjSaveTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(LcdPanel, 79);
        // Just the key columns are filled, so the others read back as 0 until a write is recorded.
        // That is how the tests tell a row that was written from one that was not.
        for (int order = 1; order <= 3; ++order)
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpAirObjInfo (DIndex, Type, OrderID) values (5, 2, ?)"),
                                {order}));
    }
    // Rows differ in order and device only, so the device number alone shows which row reached the
    // panel or the table.
    static TAirObjRow Row(quint8 order, quint8 device, bool changed = true)
    {
        return {.Object = {.Type = 2, .Order = order, .Kind = AirObjChannel, .SubNetID = 1, .DeviceID = device,
                           .Parms = {4, 80, 0x00, 0x5A}},
                .Changed = changed};
    }
};

// Row 2 differs from the table but is not flagged, so it must be neither sent nor recorded: two
// frames go out, for objects 1 and 3.
TEST_F(TAirObjSaveTest, ChangedRowsAreWrittenInOrderAndRecorded)
{
    std::vector<TAirObjRow> rows = {Row(1, 11), Row(2, 12, false), Row(3, 13)};
    bool anyWritten = false;
    // The text "5" is the DIndex under which the fixture stored its objects.
    EXPECT_TRUE(SaveChangedAirObjs(1, LcdPanel, QStringLiteral("5"), rows, anyWritten));
    EXPECT_TRUE(anyWritten);
    const std::vector<QByteArray> frames = bus.PayloadsOf(0xE0F6);
    ASSERT_EQ(frames.size(), 2u);
    // [type, OrderID, function 0x59, target sub-net, device, level channel 4, 80 %, run time 00 5A (1:30)]
    EXPECT_EQ(frames[0], QByteArray::fromHex("020159010b0450005a"));
    EXPECT_EQ(quint8(frames[1][1]), 3);
    // Function 0x59 reads back as 89 and the low run time byte 0x5A as 90. The middle object keeps
    // its zeros.
    EXPECT_EQ(Rows("select DeviceID||','||ObjType||','||Parm2||','||Parm4 from tmpAirObjInfo where DIndex=5 "
                   "order by OrderID"),
              (QStringList{"11,89,80,90", "0,0,0,0", "13,89,80,90"}));
    // The rows are changed in place, and a flag is cleared once its row has been written.
    EXPECT_FALSE(rows[0].Changed || rows[2].Changed);
}

// When the panel stops answering partway, the result is false although something was written.
// anyWritten reports that separately, so a caller can tell a partial save from one that did
// nothing.
TEST_F(TAirObjSaveTest, ASilentPanelKeepsTheRowsNotWrittenFlagged)
{
    // The first write is answered; from the second on the panel stays silent.
    bus.FindDevice(1, LcdPanel)->Faults.push_back({.Request = 0xE0F6, .FromNth = 2});
    std::vector<TAirObjRow> rows = {Row(1, 11), Row(2, 12), Row(3, 13)};
    bool anyWritten = false;
    EXPECT_FALSE(SaveChangedAirObjs(1, LcdPanel, QStringLiteral("5"), rows, anyWritten));
    EXPECT_TRUE(anyWritten);
    // The table follows the panel: object 1 is recorded, the two that were not taken keep their 0.
    EXPECT_EQ(Rows("select DeviceID from tmpAirObjInfo where DIndex=5 order by OrderID"),
              (QStringList{"11", "0", "0"}));
    EXPECT_FALSE(rows[0].Changed);
    // Both flags must stay, since they are what makes a later save write these rows.
    EXPECT_TRUE(rows[1].Changed && rows[2].Changed);
}

} // namespace

} // namespace test_AirObjRows

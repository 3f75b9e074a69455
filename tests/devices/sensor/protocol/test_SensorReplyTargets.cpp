// The sensor reply unit's target replies (0xD815): a copy, the targets of the motion sensors' own blocks, the
// ready-mode window's blocks and the targets of every other switch and linear sensor.
#include "tests/devices/sensor/protocol/SensorReplyTestSupport.h"

namespace test_SensorReplyTargets {

namespace {

class TSensorReplyTargets : public TSensorReplyTest {
protected:
    // The target record of block `block`, object 2: target 1/9, parameters 64 and 50, run time 0x0105 (4:21),
    // kind 4.
    static QByteArray Target(quint8 block) { return BytesOf({7, block, 2, 1, 9, 64, 50, 0x01, 0x05, 4}); }
    static void Ask(quint8 block)
    {
        CurObjNo = block;
        CurSubObjNo = 2;
    }
    static void ReceiveAsked(quint16 type, quint8 askedBlock, const QByteArray& payload, quint16 context = 0)
    {
        ExpectFrom(type);
        Ask(askedBlock);
        ReceiveUDPOfSwitchSensor(SensorFrame(type, 0xD815, payload), 0xD815, context);
    }
    static QStringList Targets(const QVariant& key)
    {
        return Rows("select SensorType, BlockID, ObjectID, SubNetID, DeviceID, Kind, FirstParameter,"
                    " SecondParameter, RunTimeMinute, RunTimeSecond, IsHadUpdated, Is305ReceiveTarget"
                    " from tmpSensorObjectInfo where DIndex=? order by BlockID",
                    {key});
    }
};

TEST_F(TSensorReplyTargets, AMotionSensorsOwnBlocksAreStoredItsReadyModeBlocksOnlyShown)
{
    const QVariant key = List(122);
    ReceiveAsked(122, 1, Target(1));
    EXPECT_TRUE(Seen(0xD815));
    EXPECT_EQ(Targets(key), QStringList{"7|1|2|1|9|4|64|50|4|21|1|1"});

    // Blocks 2 and 3 of a 122 are also its master/slave actions: with no ready-mode window to take them they
    // are kept for the target grid; the blocks after them belong to the ready-mode window only.
    ReceiveAsked(122, 2, Target(2));
    EXPECT_TRUE(Seen(0xD815));
    EXPECT_EQ(Targets(key).size(), 2);
    ReceiveAsked(122, 4, Target(4));
    EXPECT_FALSE(Seen(0xD815)) << "block 4 of type 122 belongs to the ready-mode window";
    ReceiveAsked(96, 0, Target(1));
    EXPECT_FALSE(Seen(0xD815)) << "another block than the one asked";

    TFakeReadyMode readyMode;
    ReceiveAsked(122, 3, Target(3));
    EXPECT_TRUE(Seen(0xD815));
    EXPECT_EQ(Targets(key).size(), 2) << "shown in the open ready-mode window, not kept";
    QStringList row;
    for (int col = 1; col <= 7; ++col)
        row << readyMode.Cells[{col, 3}];
    EXPECT_EQ(row, (QStringList{"3", "1", "9", "Single channel", "64(" + Text("frmQueControl", "00637") + ")",
                                "50(" + Text("frmQueControl", "00647") + ")",
                                "4:21(" + Text("frmQueControl", "00646") + ")"}));
}

TEST_F(TSensorReplyTargets, ReadyModeCellsFollowTheKind)
{
    TFakeReadyMode readyMode;
    struct TCase {
        quint8 Kind;
        QStringList Cells;   // columns 4 to 7
    };
    const TCase cases[] = {
        {0, {"Scene", "64(" + Text("public", "99840") + ")", "50(" + Text("public", "99841") + ")", "4:21"}},
        {5, {"Broadcast scene", "(" + Text("public", "99919") + ")", "50(" + Text("public", "99841") + ")",
             "4:21(" + Text("frmQueControl", "00646") + ")"}},
        {12, {"IR control", "64", "50", "--"}},
        {200, {"Invalid", "64", "50", "--"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        ReceiveAsked(125, 5, BytesOf({7, 5, 2, 1, 9, 64, 50, 0x01, 0x05, c.Kind}));
        EXPECT_TRUE(Seen(0xD815));
        QStringList cells;
        for (int col = 4; col <= 7; ++col)
            cells << readyMode.Cells[{col, 3}];
        EXPECT_EQ(cells, c.Cells);
    }
}

TEST_F(TSensorReplyTargets, ACopyTakesTheTargetWhateverBlockAndObject)
{
    List(122);
    ReceiveAsked(122, 0, Target(3), CopySensorTargetContext);
    EXPECT_TRUE(Seen(0xD815));
    EXPECT_EQ(std::vector<quint8>(CopiedSensorTarget.begin(), CopiedSensorTarget.end()),
              (std::vector<quint8>{4, 1, 9, 64, 50, 0x01, 0x05}));
    EXPECT_EQ(Rows("select count(*) from tmpSensorObjectInfo"), QStringList{"0"});

    // The short record of a dry contact sensor: the kind in the top two bits, no run time.
    ReceiveAsked(80, 0, BytesOf({7, 3, 2, 1, 9, 0x80 | 12, 50}), CopySensorTargetContext);
    EXPECT_EQ(std::vector<quint8>(CopiedSensorTarget.begin(), CopiedSensorTarget.end()),
              (std::vector<quint8>{2, 1, 9, 12, 50, 0, 0}));
}

TEST_F(TSensorReplyTargets, OtherSwitchAndLinearSensorsKeepTheTargetAskedFor)
{
    const QVariant dry = List(80);
    const QVariant linear = List(91);
    const QVariant presence = List(130);
    ReceiveAsked(80, 3, BytesOf({7, 3, 2, 1, 9, 0x40 | 12, 50}));
    EXPECT_TRUE(Seen(0xD815));
    ReceiveAsked(91, 1, Target(1));
    ReceiveAsked(130, 6, Target(6));
    EXPECT_EQ(Targets(dry), QStringList{"7|3|2|1|9|1|12|50|0|0|1|1"});
    EXPECT_EQ(Targets(linear), QStringList{"7|1|2|1|9|4|64|50|4|21|1|1"});
    EXPECT_EQ(Targets(presence), QStringList{"7|6|2|1|9|4|64|50|4|21|1|1"});

    ReceiveAsked(91, 2, Target(1));
    EXPECT_FALSE(Seen(0xD815)) << "not the block asked";
}

} // namespace

} // namespace test_SensorReplyTargets

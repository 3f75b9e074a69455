// The sensor reply unit's stores of blocks and settings (areas 8 and 15): what lands in the working tables and
// in the open switch and linear sensor windows.
#include "tests/devices/sensor/protocol/SensorReplyTestSupport.h"
#include "foundation/state/zanUiLinks.h"

namespace test_SensorReplySettings {

namespace {

using TSensorReplySettings = TSensorReplyTest;

// One delay reply and what must be stored from it. Stored is text because Rows hands back each row
// as a string, so it can differ from Seconds when the value is cut.
struct TDelayCase {
    quint16 Type;
    quint16 Op;
    quint16 Seconds;
    const char* Stored;
};

TEST_F(TSensorReplySettings, DelaysAreCappedAt3600ExceptTheLongDelaysOfSomeMotionSensors)
{
    // The same 4000 seconds are cut to 3600 for type 124 but kept for types 125 and 131. The last
    // row sends them to a 125 as 0xD825 and expects 3600 again, so the exemption depends on the
    // operation code as well as on the type.
    const TDelayCase cases[] = {
        {124, 0xD819, 4000, "3600"}, {125, 0xD819, 4000, "4000"}, {131, 0xD819, 4000, "4000"},
        {132, 0xD819, 7739, "7739"}, {133, 0xD819, 64800, "64800"}, {80, 0xD819, 120, "120"},
        {125, 0xD825, 4000, "3600"},
    };
    for (const TDelayCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Type).arg(c.Op, 4, 16).toStdString());
        const QVariant key = List(c.Type);
        Receive(c.Type, c.Op, WordBytes(c.Seconds));
        EXPECT_TRUE(Seen(c.Op));
        const char* column = c.Op == 0xD819 ? "DelayTime" : "ReportDelay";
        // Each %1 takes the same column name, so the row is picked by IsHadUpdatedDelayTime or
        // IsHadUpdatedReportDelay. A value stored without its flag would give no row and fail
        // here.
        EXPECT_EQ(Rows(QStringLiteral("select %1 from tmpSensorTypeInfo where DIndex=? and SensorType=0"
                                      " and ActionType=1 and IsHadUpdated%1=1")
                           .arg(QLatin1String(column)),
                       {key}),
                  QStringList{c.Stored});
    }
}

TEST_F(TSensorReplySettings, TheSwitchEditorShowsTheDelayOnlyForItsOwnReadAndInHoursForLongDelays)
{
    List(125);
    List(124);
    TFakeTouchPoint window;
    // 4000 seconds are 1 hour, 6 minutes and 40 seconds, shown as 1:6:40 without leading zeros.
    // The 90 seconds of the type 124 below stay a plain number.
    Receive(125, 0xD819, WordBytes(4000), 245);
    Receive(124, 0xD819, WordBytes(90), 245);
    // The same reply with context 0 must not reach the window: 245 marks the editor's own read,
    // and no "delay 91" may appear among the calls.
    Receive(124, 0xD819, WordBytes(91), 0);
    Receive(125, 0xD825, WordBytes(30));
    EXPECT_EQ(window.Calls, (QStringList{"delay 1:6:40", "delay 90", "report 30"}));

    // Type 96 was never listed here, so there is no row to store into. The call count must stay at
    // the three made above.
    Receive(96, 0xD819, WordBytes(5), 245);
    EXPECT_TRUE(Seen(0xD819)) << "a device without a row is still seen";
    EXPECT_EQ(window.Calls.size(), 3) << "but nothing stored is shown";
}

TEST_F(TSensorReplySettings, DeviceColumnsTakeTheirValuesWithTheirCaps)
{
    const QVariant linear = List(91);
    const QVariant other = List(86);
    const QVariant motion = List(125);
    // The same two bytes, 0x1234 or 4660, are kept as they are for type 91, while type 86 ends up
    // with 20000.
    Receive(91, 0xD81B, Hex("1234"));
    Receive(86, 0xD81B, Hex("1234"));
    // 0x3C is 60 and is stored as 50, the cap for the jumpiness value.
    Receive(91, 0xD831, Hex("3C"));
    Receive(91, 0xD821, Hex("07"));
    Receive(125, 0xD829, Hex("09"));
    Receive(125, 0xD82D, Hex("05"));
    // The rows come in the order of the List calls above. A value nobody reported reads NULL while
    // its flag reads 0, so a reply that touched another device or column shows up. The re-trigger
    // byte 5 is stored as 1.
    EXPECT_EQ(Rows("select DIndex, MaxLevel, IsHadUpdatedMaxLevel, JumpinessValue, IsHadUpdatedJumpinessValue,"
                   " ChangeValue, SensorSensitivity, IsHadUpdatedSensorSensitivity, TouchoffAgain"
                   " from tmpDevice order by DIndex"),
              (QStringList{linear.toString() + "|4660|1|50|1|7|NULL|0|NULL",
                           other.toString() + "|20000|1|NULL|0|NULL|NULL|0|NULL",
                           motion.toString() + "|NULL|0|NULL|0|NULL|9|1|1"}));

    // Type 124 has no row. Unlike a delay reply, which is seen even then, a sensitivity reply
    // without a row stays unseen, so a wait for it would go on.
    Receive(124, 0xD829, Hex("09"));
    EXPECT_FALSE(Seen(0xD829)) << "the sensitivity counts only once stored";
}

TEST_F(TSensorReplySettings, TheReTriggerAndTheEnableSwitchSelectTheirTextInTheOpenWindow)
{
    const QVariant key = List(125);
    List(91);
    TFakeTouchPoint touchPoint;
    TFakeLinearity linearity;
    Receive(125, 0xD82D, Hex("00"));
    // The first byte, 0xFF, names switch 255 and the second is its state. The context picks the
    // window: 251 reaches the switch window and 252 the linear one, and each list below must hold
    // nothing of the other's.
    Receive(125, 0xE019, Hex("FF05"), 251);
    Receive(91, 0xE019, Hex("FF00"), 252);
    EXPECT_EQ(touchPoint.Calls, (QStringList{"retrigger Disabled", "enable Enabled"}));
    EXPECT_EQ(linearity.Calls, QStringList{"enable Disabled"});
    // The state byte 5 is stored as 255, not as 5, and the re-trigger byte 0 as 0.
    EXPECT_EQ(Rows("select SensorLocalControl, TouchoffAgain from tmpDevice where DIndex=?", {key}),
              QStringList{"255|0"});
}

TEST_F(TSensorReplySettings, AUniversalSwitchStatusOutsideTheEditorsKeepsOnlyTheTargetSwitches)
{
    List(125);
    // 0xC8 is switch 200, whose flag is read back below. These replies carry no editor context,
    // which is what lets them reach the flags.
    Receive(125, 0xE019, Hex("C801"));
    Receive(125, 0xE019, Hex("0107"));
    Receive(125, 0xE019, Hex("0501"));
    EXPECT_TRUE(Seen(0xE019)) << "a switch without a flag is still an answer";
    EXPECT_EQ(SensorTargetValidBit(200), 1);
    // Counting the flags still at zero watches the ones beside switch 200, which the single lookup
    // above would miss.
    EXPECT_EQ(std::count(SensorTargetValidBits.begin(), SensorTargetValidBits.end(), 0), 103);
    // Switch 200 is now reported off, but with context 251, so its flag has to keep the 1 from
    // before.
    Receive(125, 0xE019, Hex("C800"), 251);
    EXPECT_EQ(SensorTargetValidBit(200), 1) << "the editors' reads leave the flags alone";
}

TEST_F(TSensorReplySettings, ADryContactBlockMarksItsFirstActionAndHasNoLevel)
{
    const QVariant key = List(80);
    Receive(80, 0xD813, Hex("02 00 00 1234"));
    Receive(80, 0xD813, Hex("02 01 00 1234"));
    // This reply ends after the sensor type and the block number. It must still be stored, so the
    // bytes behind them are not required from a type 80.
    Receive(80, 0xD813, Hex("03 02"));
    EXPECT_TRUE(Seen(0xD813));
    // Sensor type 2 answered with blocks 0 and 1 and has one row with action 1; the later block
    // neither doubles the row nor resets the action. Type 3 answered only with block 2 and gets 0.
    EXPECT_EQ(Rows("select SensorType, ActionType from tmpSensorTypeInfo where DIndex=? order by SensorType", {key}),
              (QStringList{"2|1", "3|0"}));
    // The level 0x1234 was in two of the replies, yet LevelStart stays NULL and its flag 0 for
    // this type.
    EXPECT_EQ(Rows("select SensorType, BlockID, LevelStart, IsHadUpdatedLevel from tmpSensorBlockInfo"
                   " where DIndex=? order by BlockID",
                   {key}),
              (QStringList{"2|0|NULL|0", "2|1|NULL|0", "3|2|NULL|0"}));
    EXPECT_EQ(Rows("select IsHadUpdatedSensorType from tmpDevice where DIndex=?", {key}), QStringList{"1"});
}

TEST_F(TSensorReplySettings, ABlockFromAnotherTypeCorrectsTheDeviceAndItsOnlineRow)
{
    // A linear sensor listed as 91 answers as 81.
    SaveSearchedDevice(1, 81, 91, 0, 0, false, QString(), true);
    const QVariant key = SensorDeviceIndex(1, 81);
    QStringList online;
    // The lambda writes into a local list, so the global link has to be cleared before the test
    // returns; otherwise a later reply would call it with a dangling reference.
    UiLinks().UpdateDeviceInOnlineList = [&online](quint8 s, quint8 d, bool, const QString&, bool checkModel,
                                                   const QString& model) {
        online << QStringLiteral("%1-%2-%3-%4").arg(s).arg(d).arg(model).arg(checkModel);
    };
    Receive(81, 0xD813, Hex("01 03 00 0FA0"));
    // The second reply names the same block with level 0x0FA1. It has to update the one block row
    // from 4000 to 4001 instead of adding another.
    Receive(81, 0xD813, Hex("01 03 00 0FA1"));
    UiLinks().UpdateDeviceInOnlineList = nullptr;
    EXPECT_EQ(Rows("select DeviceType, Model, IsHadUpdatedSensorType from tmpDevice where DIndex=?", {key}),
              QStringList{"81|Linear sensor|1"});
    EXPECT_EQ(online, QStringList{"1-81-Linear sensor-1"}) << "once: the second reply finds the type right";
    EXPECT_EQ(Rows("select SensorType, ActionType from tmpSensorTypeInfo where DIndex=?", {key}),
              QStringList{"1|NULL"});
    EXPECT_EQ(Rows("select BlockID, LevelStart, IsHadUpdatedLevel from tmpSensorBlockInfo where DIndex=?", {key}),
              QStringList{"3|4001|1"});
}

TEST_F(TSensorReplySettings, ValuesOnlyShownGoToTheirOpenWindow)
{
    Receive(91, 0xD801, Hex("00 0102"));
    EXPECT_TRUE(Seen(0xD801)) << "seen with the dialog closed";
    TFakeMaxLevelDialog dialog;
    TFakeTouchPoint touchPoint;
    // The level is the last two bytes, 0x0102 or 258; the byte before them is not part of it.
    Receive(91, 0xD801, Hex("00 0102"));
    Receive(126, 0xDB01, Hex("00000001"));
    Receive(126, 0xDB01, Hex("00000000"));
    EXPECT_EQ(dialog.Calls, QStringList{"level 258"});
    EXPECT_EQ(touchPoint.Calls, (QStringList{"status " + Text("frmDevice305", "00044"),
                                             "status " + Text("frmDevice305", "00043")}));

    // With no window open this reply counts as unseen, unlike 0xD801 above, so a read of the
    // column cannot end before something can show it.
    Receive(125, 0xD953, Hex("0102030405060708"));
    EXPECT_FALSE(Seen(0xD953)) << "the ready-mode column waits for its window";
    TFakeReadyMode readyMode;
    Receive(125, 0xD953, Hex("0102030405060708"));
    EXPECT_TRUE(Seen(0xD953));
    EXPECT_EQ(readyMode.Cells.size(), 8u);
    // Cells are keyed by column and row: the eighth byte lands in column 8, row 8.
    EXPECT_EQ((readyMode.Cells[{8, 8}]), "8");
}

} // namespace

} // namespace test_SensorReplySettings

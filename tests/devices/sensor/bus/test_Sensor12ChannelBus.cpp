// The 12-channel sensor requests against the simulated 114, 115 and 116 over the real UDP way: each write, then
// its read, brings back what was written, through the sensor reply unit into tmp12SensorOnOffInfo,
// tmp12SensorObjectInfo and the reply fields.

#include "tests/devices/sensor/bus/SensorBusTestSupport.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimSensor12Channel.h"

namespace test_Sensor12ChannelBus {

namespace {

using namespace sensor_bus;
class Sensor12ChannelBusTest : public TSensorBusTest {
protected:
    // The columns of one input row of the device, joined by "|"; empty when there is none.
    static QString InputRow(quint8 device, const char* columns, quint8 input, quint8 state)
    {
        // The device index stays a bound value, filled in by Rows; the columns, input and state go
        // into the text. value(0) gives an empty string for an empty list, so a missing row fails
        // the comparison instead of reading past the end. If several rows match, only the first is
        // seen.
        return Rows(QStringLiteral("select %1 from tmp12SensorOnOffInfo where DIndex=? and OnOffID=%2 and Status=%3")
                        .arg(QLatin1String(columns))
                        .arg(input)
                        .arg(state),
                    device)
            .value(0);
    }
};

TEST_F(Sensor12ChannelBusTest, InputSettingsAndTargetsReadBackAsWritten)
{
    // The 114 and the 116 run through the same steps, since both keep inputs, remarks, delays and
    // targets; where their storage differs, the expected value depends on t.
    for (const auto& [device, type] : {std::pair{Inputs, quint16(114)}, {Analog, quint16(116)}}) {
        SCOPED_TRACE(type);
        // Plain copies for the lambdas below, because structured bindings cannot be captured
        // portably before C++20.
        const quint8 d = device;
        const quint16 t = type;
        // This is program-wide state, so each pass sets it before its first request and does not
        // inherit the type of the pass before.
        Cur12SensorType = t;

        ExpectAnswered([=] { return Modify12SensorSwitchType(Sub, d, t, {1, 0, 1, 1}); });
        ExpectAnswered([=] { return ReadMultiSensorKeyType(Sub, d, 0, true); });
        EXPECT_EQ(MultiSensorSwitchTypes.size(), std::size_t(SimSensorInputCount(t)));
        // Four values were written but the sensor has more inputs. The fifth must read 0, which
        // shows that a short list leaves the remaining inputs at 0.
        EXPECT_EQ(TByteDynArray(MultiSensorSwitchTypes.begin(), MultiSensorSwitchTypes.begin() + 5),
                  (TByteDynArray{1, 0, 1, 1, 0}));
        // Inputs count from 0: input 2 is the third entry of {1, 0, 1, 1}, hence 1, and the second
        // column marks the value as read.
        EXPECT_EQ(InputRow(d, "SwitchType, IsHadUpdatedSwitchType", 2, 1), "1|1");

        ExpectAnswered([=] { return Modify12SensorMode(Sub, d, t, {0, 1}); });
        ExpectAnswered([=] { return Read12SensorMode(Sub, d, 0); });
        // The two rows are joined without a separator: input 0 has mode 0 and input 1 has mode 1,
        // which gives "01".
        EXPECT_EQ(InputRow(d, "Mode", 0, 1) + InputRow(d, "Mode", 1, 1), "01");

        ExpectAnswered([=] { return Modify12SensorOnOffRemark(Sub, d, 3, 0, QStringLiteral("Back door")); });
        ExpectAnswered([=] { return Read12SensorOnOffRemark(Sub, d, 3, 0, 320); });
        EXPECT_EQ(Reply12SensorRemark, "Back door");
        EXPECT_EQ(InputRow(d, "Remark, IsHadUpdatedRemark", 3, 0), "Back door|1");

        // 4:18 for input 3's ON state; the 116 keeps one delay an input, stored as state 0.
        ExpectAnswered([=] { return Modify12SensorOffDelay(Sub, d, 3, 1, 4, 18); });
        ExpectAnswered([=] { return Read12SensorCloseDelay(Sub, d, 3, 1, 321); });
        EXPECT_EQ(InputRow(d, "CloseDelayMinute, CloseDelaySecond", 3, t == 114 ? 1 : 0), "4|18");

        // Target 7 of input 3 in state 1: device 1/9, type 85, parameters 4 and 5, running time 2
        // minutes 5 seconds. The type stands after the address here but is the first column of the
        // select below, so the expected row starts with 85.
        ExpectAnswered([=] { return Modify12SensorObjectInfo(Sub, d, 3, 1, 7, 1, 9, 85, 4, 5, 2, 5, t, 0); });
        ExpectAnswered([=] { return Read12SensorObject(Sub, d, 3, 1, 7, 322); });
        EXPECT_EQ(Rows("select ObjType, SubNetID, DeviceID, FirstParameter, SecondParameter, RunTimeMinute,"
                       " RunTimeSecond, IsHadUpdated from tmp12SensorObjectInfo where DIndex=? and OnOffID=3 and"
                       " Status=1 and ObjectID=7",
                       d),
                  QStringList{"85|1|9|4|5|2|5|1"});
    }
}

TEST_F(Sensor12ChannelBusTest, AnalogChannelsAndKindsOfThe116ReadBackAsWritten)
{
    Cur12SensorType = 116;
    // The limits land in the channel's analog row, which its remark read makes.
    ExpectAnswered([] { return Modify12SensorOnOffRemark(Sub, Analog, 4, 2, QStringLiteral("Light")); });
    ExpectAnswered([] { return Read12SensorOnOffRemark(Sub, Analog, 4, 2, 320); });
    // The limits go in as decimal text and are kept in tenths: "0.5" becomes 5 and "10.0" becomes
    // 100 in the row checked below.
    ExpectAnswered([] { return Modify12SensorEnableHighLow(Sub, Analog, 4, AnalogChannelValid, "0.5", "10.0"); });
    ExpectAnswered([] { return Read12SensorEnableHighLow(Sub, Analog, 4); });
    EXPECT_EQ(InputRow(Analog, "Remark, EnableEng, EnableChn, LowLimite, HighLimite", 4, 2),
              QStringLiteral("Light|Valid|有效|5|100"));

    ExpectAnswered([] { return ReadOrModify12SensorAnalog(Sub, Analog, AnalogKindsWrite, {0, 1, 1, 0}); });
    // Emptied before the read, so that only the sensor's answer can supply the values compared
    // next.
    MultiSensorSettingBuf = {};
    ExpectAnswered([] { return ReadOrModify12SensorAnalog(Sub, Analog, AnalogKindsRead); });
    // The success byte F8 comes first, then the four written kinds; the other places of the
    // ten-byte buffer stay 0.
    EXPECT_EQ(MultiSensorSettingBuf, (TSensorSettingBuf{0xF8, 0, 1, 1, 0, 0, 0, 0, 0, 0}));

    ExpectAnswered([] { return Modify12SensorKeyEnable(Sub, Analog, 116, {1, 1, 0, 1}); });
    ExpectAnswered([] { return Read12SensorKeyEnable(Sub, Analog, 116); });
    // RecBuf is shared by the replies, so its values have to be checked before the next request
    // overwrites them.
    EXPECT_EQ((std::array{RecBuf[0], RecBuf[1], RecBuf[2], RecBuf[3]}), (std::array<quint8, 4>{1, 1, 0, 1}));
}

TEST_F(Sensor12ChannelBusTest, SecurityKeysEnablesAndRetriggersReadBackAsWritten)
{
    // The whole buffer goes out and must come back unchanged, F8 included. Its second byte is 2,
    // the number the read below asks for.
    const TSensorSettingBuf setting{0xF8, 2, 1, 1, 30, 2, 0, 8, 130, 0};
    ExpectAnswered([&] { return Modify12SensorSecurity(Sub, Inputs, setting); });
    MultiSensorSettingBuf = {};
    ExpectAnswered([] { return Read12SensorSecurity(Sub, Inputs, 2); });
    EXPECT_EQ(MultiSensorSettingBuf, setting);

    // These statuses have no write request in this test, so they are put straight into the
    // simulated sensor; the eight bytes must arrive in the same order.
    PresetSimSensorKeyStatus(*bus.FindDevice(Sub, Inputs), QByteArray::fromHex("0001020001000100"));
    ExpectAnswered([] { return Read12SensorKeyStatus(Sub, Inputs, 4); });
    EXPECT_EQ(MultiSensorKeyStatus, (TSensorKeyStatus{0, 1, 2, 0, 1, 0, 1, 0}));

    ExpectAnswered([] { return Modify12SensorKeyEnable(Sub, Retrigger, 115, {0, 1, 1, 1}); });
    // Enables and re-triggers are both written before either is read, with different patterns.
    // Since both reads end in RecBuf, a mix-up of the two settings would show as 1 0 0 1 in place
    // of 0 1 1 1, or the reverse.
    ExpectAnswered([] { return Modify12SensorRetrigger(Sub, Retrigger, {1, 0, 0, 1}); });
    ExpectAnswered([] { return Read12SensorKeyEnable(Sub, Retrigger, 115); });
    EXPECT_EQ((std::array{RecBuf[0], RecBuf[1], RecBuf[2], RecBuf[3]}), (std::array<quint8, 4>{0, 1, 1, 1}));
    ExpectAnswered([] { return Read12SensorRetrigger(Sub, Retrigger); });
    EXPECT_EQ((std::array{RecBuf[0], RecBuf[1], RecBuf[2], RecBuf[3]}), (std::array<quint8, 4>{1, 0, 0, 1}));
}

TEST_F(Sensor12ChannelBusTest, PowerOnStatesReachTheDeviceAndARefusalIsReported)
{
    ExpectAnswered([] { return ModifyMultiSensorPowerOnResume(Sub, Inputs, 114, {2, 1, 0, 2}); });
    // Looks into the device's own memory: four states were given, twelve bytes arrived, and the
    // inputs without a value got 0.
    EXPECT_EQ(bus.FindDevice(Sub, Inputs)->Memory["poweron"].toHex(' '), "02 01 00 02 00 00 00 00 00 00 00 00");
    ExpectAnswered([] { return ReadMultiSensorPowerOnResume(Sub, Inputs, 0, true); });

    // The refusal has to come last, because ExpectAnswered demands an empty message list and would
    // fail after the message it leaves.
    bus.FindDevice(Sub, Inputs)->RefuseWrites = true;
    EXPECT_FALSE(ModifyMultiSensorPowerOnResume(Sub, Inputs, 114, {1}));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText(QStringLiteral("public"), QStringLiteral("99917"))});
    // One payload is the accepted write above and one the refused write; a further try would make
    // three.
    EXPECT_EQ(bus.PayloadsOf(0xD203).size(), 2u) << "the refusal ended it at once";
}

} // namespace

} // namespace test_Sensor12ChannelBus

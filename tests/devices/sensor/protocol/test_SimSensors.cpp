// The simulated sensors: every sensor type of the catalogue answers the search, remark and MAC requests, and the
// sensors keep the settings they are sent.

#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorSecurity.h"

#include <algorithm>

namespace test_SimSensors {

namespace {

// The one answer of the bus to a request from the PC (1/254) to the device; empty when there is none.
TFrameView AskOnce(TSimBus& bus, quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                   QByteArray& reply)
{
    const QByteArray frame = BuildFrameFrom({1, 254, 0xFFFE}, reinterpret_cast<const quint8*>(payload.constData()),
                                            int(payload.size()), op, subNetID, deviceID, false);
    const std::vector<QByteArray> answers = bus.Answer(frame.mid(2));
    // No answer and several answers are treated alike. The bytes go into the caller's variable, so
    // what the view was built on outlives this function.
    reply = answers.size() == 1 ? answers.front().mid(2) : QByteArray();
    return TFrameView(reply);
}

// Returns the payload of the single answer, or the text "no answer" if there is none or its code
// is not the request code plus one. An answer with a wrong code therefore fails a test in the same
// way as silence.
QByteArray AnswerPayload(TSimBus& bus, quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload = {})
{
    QByteArray reply;
    const TFrameView view = AskOnce(bus, subNetID, deviceID, op, payload, reply);
    if (reply.isEmpty() || view.OperationCode() != op + 1)
        return QByteArray("no answer");
    return PayloadOf(view);
}

using SimSensorsTest = TSensorTest;

// Ties the simulator to the device catalogue in both directions: a sensor type added to areas 8,
// 15 or 16, or to one of the three simulator lists, fails here until the other side has it too.
TEST_F(SimSensorsTest, EverySensorTypeOfTheCatalogueIsSimulatedAndAnswersTheStandardRequests)
{
    RegisterSimSensorKinds();
    std::vector<quint16> simulated;
    for (const auto* types : {&SimSwitchSensorTypes(), &SimLinearSensorTypes(), &SimMultiInputSensorTypes()})
        simulated.insert(simulated.end(), types->begin(), types->end());
    // The three lists are joined one after another, so they are sorted to match the order of the
    // query. A type in two lists would appear twice and fail the comparison.
    std::sort(simulated.begin(), simulated.end());
    QStringList catalogue = Rows("select DeviceType from defDeviceType where DeviceArea in (8, 15, 16)"
                                 " order by DeviceType");
    QStringList expected;
    for (quint16 type : simulated)
        expected << QString::number(type);
    EXPECT_EQ(catalogue, expected);

    // All devices share one bus, and AskOnce accepts exactly one answer, so this also shows that a
    // sensor does not answer requests meant for another address.
    TSimBus bus;
    quint8 deviceID = 1;
    for (quint16 type : simulated) {
        SCOPED_TRACE(type);
        // The device ID is part of the MAC, so an answer from the wrong sensor would not match.
        const QByteArray mac = BytesOf({0x5A, 0x56, 0, 0, 0, 3, deviceID, 1});
        bus.AddDevice(3, deviceID, type, "Sensor", mac);
        QByteArray reply;
        const TFrameView search = AskOnce(bus, 3, deviceID, 0x000E, {}, reply);
        ASSERT_FALSE(reply.isEmpty());
        EXPECT_EQ(search.OperationCode(), 0x000F);
        EXPECT_EQ(search.SourceDeviceType(), type);
        EXPECT_EQ(PayloadOf(search).left(20), QByteArray("Sensor").leftJustified(20, ' '));
        EXPECT_EQ(AnswerPayload(bus, 3, deviceID, 0xF003), mac);
        // The remark is written with 0x0010 and confirmed by the status byte alone; the next line
        // looks in the device itself to see that it was stored with its padding.
        EXPECT_EQ(AnswerPayload(bus, 3, deviceID, 0x0010, QByteArray("Porch").leftJustified(20, ' ')),
                  QByteArray(1, char(0xF8)));
        EXPECT_EQ(bus.FindDevice(3, deviceID)->Remark(), QByteArray("Porch").leftJustified(20, ' '));
        ++deviceID;
    }
}

TEST_F(SimSensorsTest, SensorsKeepTheSettingsTheyAreSent)
{
    RegisterSimSensorKinds();
    TSimBus bus;
    bus.AddDevice(2, 7, 125);
    bus.AddDevice(2, 8, 97);
    // One setting of one device. Unwritten is what the read answers before the first write, and
    // Value is sent and expected back byte for byte.
    struct TCase {
        quint8 DeviceID;
        quint16 Write, Read;
        QByteArray Unwritten, Value;
    };
    const TCase cases[] = {
        {7, 0xD80C, 0xD818, BytesOf({0, 0}), BytesOf({0x0F, 0xA0})},  // delay 4000 s
        {7, 0xD822, 0xD824, BytesOf({0, 0}), BytesOf({0, 30})},       // report delay
        {7, 0xD826, 0xD828, BytesOf({0}), BytesOf({14})},             // sensitivity
        {7, 0xD82A, 0xD82C, BytesOf({0}), BytesOf({1})},              // re-trigger
        {8, 0xD816, 0xD81A, BytesOf({0x4E, 0x20}), BytesOf({0x27, 0x10})}, // maximum level, 20000 until written
        {8, 0xD81E, 0xD820, BytesOf({0}), BytesOf({5})},              // change value
        {8, 0xD832, 0xD830, BytesOf({0}), BytesOf({50})},             // jumpiness (up to 50)
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Write);
        // Read, write, read: the first read must come before the write, since it checks the
        // initial value.
        EXPECT_EQ(AnswerPayload(bus, 2, c.DeviceID, c.Read), c.Unwritten);
        EXPECT_EQ(AnswerPayload(bus, 2, c.DeviceID, c.Write, c.Value), QByteArray(1, char(0xF8)));
        EXPECT_EQ(AnswerPayload(bus, 2, c.DeviceID, c.Read), c.Value);
    }
    // A value above the limit is confirmed as done all the same, so the status does not tell that
    // 60 was not kept.
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xD832, BytesOf({60})), QByteArray(1, char(0xF8)));
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xD830), BytesOf({50})) << "kept at 50 at most";
    // A motion sensor has no linear settings.
    EXPECT_EQ(AnswerPayload(bus, 2, 7, 0xD830), QByteArray("no answer"));
}

// The four types differ in what they support: 132 and 133 keep item records and remarks, 126
// reports its status but has no item, and 131 answers none of the three reads. Type 133 is set to
// refuse writes, so its reads must still show the unwritten state at the end.
TEST_F(SimSensorsTest, SecurityMotionSensorsKeepTheirItemRecordAndRemarkAndReportTheirStatus)
{
    RegisterSimSensorKinds();
    TSimBus bus;
    PresetSimSensorPresence(bus.AddDevice(2, 8, 132), true);
    bus.AddDevice(2, 9, 126);
    bus.AddDevice(2, 10, 131);
    TSimDevice& refusing = bus.AddDevice(2, 11, 133);
    refusing.RefuseWrites = true;

    // Presence shows as 1 in the fourth of the eight status bytes. The device without the preset
    // answers eight zeros, which is still an answer, unlike the silence of type 131.
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xDB00, BytesOf({3})), BytesOf({0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(AnswerPayload(bus, 2, 9, 0xDB00, BytesOf({3})), QByteArray(8, '\0')) << "nobody there";
    for (quint16 op : {0xDB00, 0xDB06, 0xDB0A})
        EXPECT_EQ(AnswerPayload(bus, 2, 10, op, BytesOf({3})), QByteArray("no answer")) << "type 131, op " << op;
    EXPECT_EQ(AnswerPayload(bus, 2, 9, 0xDB06, BytesOf({3})), QByteArray("no answer")) << "126 has no security item";

    // Nine bytes, the first of which is the item number, here 3. The same number is used to read
    // the record back.
    const QByteArray record = QByteArray::fromHex("030201280200158212");
    const QByteArray remark = QByteArray("Kitchen").leftJustified(20, ' ');
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xDB06, BytesOf({3})), BytesOf({3, 0, 0, 0, 0, 0, 0, 0, 0}));
    // In remark messages the item number comes after the 20 text bytes, while in records it comes
    // first. An unwritten remark is 20 spaces.
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xDB0A, BytesOf({3})), QByteArray(20, ' ') + char(3));
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xDB04, record), record) << "the write is confirmed with the record kept";
    // The confirmation of a remark is the item number and a status, not the text; a record write
    // just above is confirmed with the record itself.
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xDB08, remark + char(3)), BytesOf({3, 0xF8}));
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xDB06, BytesOf({3})), record);
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xDB0A, BytesOf({3})), remark + char(3));
    EXPECT_EQ(AnswerPayload(bus, 2, 8, 0xDB06, BytesOf({2})), BytesOf({2, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "each item its own record";

    // A refused record write does not repeat the record: it answers with the item number and 0xF5,
    // so the length of the answer differs from that of a success.
    EXPECT_EQ(AnswerPayload(bus, 2, 11, 0xDB04, record), BytesOf({3, 0xF5}));
    EXPECT_EQ(AnswerPayload(bus, 2, 11, 0xDB08, remark + char(3)), BytesOf({3, 0xF5}));
    EXPECT_EQ(AnswerPayload(bus, 2, 11, 0xDB06, BytesOf({3})), BytesOf({3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(AnswerPayload(bus, 2, 11, 0xDB0A, BytesOf({3})), QByteArray(20, ' ') + char(3));
}

// Pins the address and type of the demo sensors, all on subnet 2. The count is checked too, so a
// sensor added to the demo fails here until it is listed.
TEST_F(SimSensorsTest, TheDemoHasADryContactTwoMotionAMultiFunctionAnUltrasonicTwo12ChannelAndALinearSensor)
{
    TSimBus bus;
    AddSimDemoSensors(bus);
    // ASSERT ends the test on a wrong count, before the lookups below use what FindDevice returns.
    ASSERT_EQ(bus.Devices().size(), 8u);
    EXPECT_EQ(bus.FindDevice(2, 13)->DeviceType, 114);
    EXPECT_EQ(bus.FindDevice(2, 15)->DeviceType, 116);
    EXPECT_EQ(bus.FindDevice(2, 5)->DeviceType, 80);
    EXPECT_EQ(bus.FindDevice(2, 7)->DeviceType, 125);
    EXPECT_EQ(bus.FindDevice(2, 8)->DeviceType, 132);
    EXPECT_EQ(bus.FindDevice(2, 9)->DeviceType, 307);
    EXPECT_EQ(bus.FindDevice(2, 11)->DeviceType, 308);
    EXPECT_EQ(bus.FindDevice(2, 16)->DeviceType, 91);
}

} // namespace

} // namespace test_SimSensors

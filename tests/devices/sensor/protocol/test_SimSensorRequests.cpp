// The simulated sensors' answers to the main window's sensor requests, from their memory.
#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorRequests.h"

namespace test_SimSensorRequests {

namespace {

// Requests go directly into a TSimBus, and the answer comes back as text that a test compares
// whole: Ask(7, 0xD94E) gives "d94f 01 01 2c", the reply code in hex and then the payload bytes.
// The bus belongs to the fixture, so each test starts without devices, while within a test later
// requests see what earlier ones wrote.
class SimSensorRequestsTest : public TSensorTest {
protected:
    void SetUp() override
    {
        TSensorTest::SetUp();
        RegisterSimSensorKinds();
    }
    // The reply code and payload of the sensor at 2/`deviceID`, "none" when it stays silent.
    QString Ask(quint8 deviceID, quint16 op, const QByteArray& payload = {})
    {
        // The request comes from 1/254 and goes to subnet 2. The first two bytes of a built frame
        // are cut off before the bus gets it, and likewise from the answer before it is read.
        const QByteArray frame = BuildFrameFrom({1, 254, 0xFFFE}, reinterpret_cast<const quint8*>(payload.constData()),
                                                int(payload.size()), op, 2, deviceID, false);
        const std::vector<QByteArray> answers = bus.Answer(frame.mid(2));
        // Two or more answers also give "none", so a request answered twice fails its test as
        // well.
        if (answers.size() != 1)
            return QStringLiteral("none");
        const QByteArray bytes = answers.front().mid(2);
        const TFrameView reply(bytes);
        return QString::number(reply.OperationCode(), 16) + " " + PayloadOf(reply).toHex(' ');
    }
    TSimBus bus;
};

TEST_F(SimSensorRequestsTest, BlocksAndUniversalSwitchesAnswerFromMemory)
{
    TSimDevice& motion = bus.AddDevice(2, 7, 125);
    bus.AddDevice(2, 11, 114);
    // The answer gives the sensor type, the block and three more bytes, with the level in the last
    // two, high byte first: 0x0102 shows as 01 02 after the preset.
    EXPECT_EQ(Ask(7, 0xD812, BytesOf({2})), "d813 01 02 00 00 00") << "type 1, level 0 until preset";
    PresetSimSensorBlock(motion, 6, 2, 0x0102);
    EXPECT_EQ(Ask(7, 0xD812, BytesOf({2})), "d813 06 02 00 01 02");
    // 0x4E20 is 20000, the level this type reports before one is written.
    EXPECT_EQ(Ask(11, 0xD81A), "d81b 4e 20");

    PresetSimSensorSwitch(motion, 255, 255);
    EXPECT_EQ(Ask(7, 0xE018, BytesOf({255})), "e019 ff ff");
    EXPECT_EQ(Ask(7, 0xE018, BytesOf({1})), "e019 01 00");
    EXPECT_EQ(Ask(7, 0xE018, BytesOf({2})), "e019 02 00");
    // The write is confirmed by repeating the switch and its value; the read after it proves that
    // the value was kept.
    EXPECT_EQ(Ask(7, 0xE01C, BytesOf({2, 1})), "e01d 02 01");
    EXPECT_EQ(Ask(7, 0xE018, BytesOf({2})), "e019 02 01");
}

TEST_F(SimSensorRequestsTest, BlocksTargetsAndValidBitsKeepWhatIsWritten)
{
    bus.AddDevice(2, 7, 125);
    bus.AddDevice(2, 5, 80);
    // A block write is confirmed with the whole request and a status byte behind it, 0xF8 for
    // done.
    EXPECT_EQ(Ask(7, 0xD808, BytesOf({6, 2, 0xD0, 1, 2})), "d809 06 02 d0 01 02 f8");
    EXPECT_EQ(Ask(7, 0xD812, BytesOf({2})), "d813 06 02 d0 01 02");

    // Ten bytes per (sensor type, block, object) on type 125; seven per (block, object) on type 80.
    EXPECT_EQ(Ask(7, 0xD814, BytesOf({6, 1, 3})), "d815 06 01 03 00 00 00 00 00 00 00") << "unwritten";
    EXPECT_EQ(Ask(7, 0xD80A, BytesOf({6, 1, 3, 1, 9, 4, 5, 0, 125, 85})), "d80b 06 01 03 01 09 04 05 00 7d 55 f8");
    EXPECT_EQ(Ask(7, 0xD814, BytesOf({6, 1, 3})), "d815 06 01 03 01 09 04 05 00 7d 55");
    EXPECT_EQ(Ask(7, 0xD814, BytesOf({7, 1, 3})), "d815 07 01 03 00 00 00 00 00 00 00") << "another sensor type";
    EXPECT_EQ(Ask(7, 0xD80A, BytesOf({6, 1, 3, 1, 9, 133, 6})), "none") << "a short record on a long type";
    // On type 80 the write still leads with the sensor type, but the read names just block and
    // object. The answer brings the stored type 4 back in front.
    EXPECT_EQ(Ask(5, 0xD80A, BytesOf({4, 0, 1, 1, 9, 133, 6})), "d80b 04 00 01 01 09 85 06 f8");
    EXPECT_EQ(Ask(5, 0xD814, BytesOf({0, 1})), "d815 04 00 01 01 09 85 06");

    // Switches 200..303 as bits of 13 bytes after the block.
    EXPECT_EQ(Ask(7, 0xE01C, BytesOf({201, 1})), "e01d c9 01");
    EXPECT_EQ(Ask(7, 0xE01C, BytesOf({208, 255})), "e01d d0 ff");
    // Bits count up from switch 200, eight to a byte: 201 is bit 1 of the first byte, 0x02, and
    // 208 is bit 0 of the second, 0x01. The value 255 counts as on just as 1 does.
    EXPECT_EQ(Ask(7, 0xD93E, BytesOf({2})), "d93f 02 02 01 00 00 00 00 00 00 00 00 00 00 00");
}

TEST_F(SimSensorRequestsTest, MotionSensorTablesAndTheReadyModeInTheTypesWidth)
{
    bus.AddDevice(2, 7, 125);
    bus.AddDevice(2, 8, 124);
    EXPECT_EQ(Ask(7, 0xD95C, BytesOf({15, 1, 3, 30})), "d95d f8");
    EXPECT_EQ(Ask(7, 0xD95E, BytesOf({15})), "d95f 0f 01 03 1e");
    EXPECT_EQ(Ask(7, 0xD95E, BytesOf({14})), "d95f 0e 00 00 00");
    // Rows run from 0 to 15, so 16 is the first that gets no answer.
    EXPECT_EQ(Ask(7, 0xD95E, BytesOf({16})), "none") << "sixteen rows";

    // The value has two bytes on type 125, where 0x012C is 300, and one on type 124, where 90 is
    // 0x5a. The mode byte leads in both.
    EXPECT_EQ(Ask(7, 0xD94C, BytesOf({1, 0x01, 0x2C})), "d94d 01 01 2c");
    EXPECT_EQ(Ask(7, 0xD94E), "d94f 01 01 2c");
    EXPECT_EQ(Ask(8, 0xD94C, BytesOf({1, 90})), "d94d 01 5a");
    EXPECT_EQ(Ask(8, 0xD94E), "d94f 01 5a");
    EXPECT_EQ(Ask(7, 0xD950, BytesOf({7, 9})), "d951 f8");
    // The 9 written with number 7 comes back as the last of the eight bytes.
    EXPECT_EQ(Ask(7, 0xD952, BytesOf({0})), "d953 00 00 00 00 00 00 00 09");
    EXPECT_EQ(Ask(7, 0xD944, BytesOf({40})), "d945 28");
    EXPECT_EQ(Ask(7, 0xD946), "d947 28");
}

// A refusal has two shapes. Block and target writes repeat the request and end in 0xF5 instead of
// 0xF8; the others here answer with 0xF5 alone, even where success would repeat the values. The
// reads show that nothing was stored.
TEST_F(SimSensorRequestsTest, ASensorThatRefusesWritesSaysSoAndKeepsWhatItHad)
{
    TSimDevice& motion = bus.AddDevice(2, 7, 125);
    motion.RefuseWrites = true;
    EXPECT_EQ(Ask(7, 0xD80A, BytesOf({6, 1, 3, 1, 9, 4, 5, 0, 125, 85})), "d80b 06 01 03 01 09 04 05 00 7d 55 f5");
    EXPECT_EQ(Ask(7, 0xD814, BytesOf({6, 1, 3})), "d815 06 01 03 00 00 00 00 00 00 00");
    EXPECT_EQ(Ask(7, 0xD808, BytesOf({6, 2, 0xD0, 1, 2})), "d809 06 02 d0 01 02 f5");
    EXPECT_EQ(Ask(7, 0xE01C, BytesOf({201, 1})), "e01d f5");
    EXPECT_EQ(Ask(7, 0xD95C, BytesOf({1, 1, 3, 30})), "d95d f5");
    EXPECT_EQ(Ask(7, 0xD94C, BytesOf({1, 0x01, 0x2C})), "d94d f5");
    EXPECT_EQ(Ask(7, 0xD936, BytesOf({2})), "d937 f5");
    EXPECT_EQ(Ask(7, 0xD80C, BytesOf({0, 9})), "d80d f5");
    EXPECT_EQ(Ask(7, 0xD94E), "d94f 00 00 00");
}

} // namespace

} // namespace test_SimSensorRequests

// The simulated sensors' answers to the main window's sensor requests, from their memory.
#include "tests/devices/sensor/SensorTestSupport.h"
#include "comm/zanFrame.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorRequests.h"

namespace {

// Sends request frames straight to simulated sensors, without a network, and compares their
// replies as text. Ask builds a frame, hands it to the bus and turns the answer into a reply code
// and payload in hex, so an expectation reads like "d813 06 02 00 01 02". What a sensor replies
// depends on its type and on the memory filled by the preset functions.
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
        const QByteArray frame = BuildFrameFrom({1, 254, 0xFFFE}, reinterpret_cast<const quint8*>(payload.constData()),
                                                int(payload.size()), op, 2, deviceID, false);
        // The bus takes and returns frames whose first two bytes differ in use, so they are
        // dropped on both sides.
        const std::vector<QByteArray> answers = bus.Answer(frame.mid(2));
        // More than one answer also counts as "none", so a doubled reply fails a test too.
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
    EXPECT_EQ(Ask(7, 0xD812, BytesOf({2})), "d813 01 02 00 00 00") << "type 1, level 0 until preset";
    PresetSimSensorBlock(motion, 6, 2, 0x0102);
    // The level 0x0102 arrives with its high byte first, after the type 6 and the block 2.
    EXPECT_EQ(Ask(7, 0xD812, BytesOf({2})), "d813 06 02 00 01 02");
    // 0x4E20 is 20000, reported without any preset.
    EXPECT_EQ(Ask(11, 0xD81A), "d81b 4e 20");

    PresetSimSensorSwitch(motion, 255, 255);
    EXPECT_EQ(Ask(7, 0xE018, BytesOf({255})), "e019 ff ff");
    // Switch 1 was never preset and answers as off, while switch 2 below gets no answer at all.
    EXPECT_EQ(Ask(7, 0xE018, BytesOf({1})), "e019 01 00");
    EXPECT_EQ(Ask(7, 0xE018, BytesOf({2})), "none");
}

} // namespace

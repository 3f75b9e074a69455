// Every curtain, fresh-air and module-control request over UDP on loopback against the simulated 701, 702, 112
// and 117: each write is read back through the real reply entry. Binds the bus port 6000.
#include "tests/devices/room/protocol/CurtainSimTestSupport.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "comm/requests/zanCurtainRequests.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/room/protocol/zanCurtainCtrlRequests.h"
#include "devices/room/protocol/zanCurtainRecords.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <memory>
#include <vector>

namespace test_CurtainOnBus {

namespace {

using namespace curtain_sim;

// Writes settings to four simulated room devices over UDP and reads each back through the
// program's own reply handling. SetUp registers the simulator kinds and the reply entries, puts
// the devices on the bus and into tmpDevice with the same numbers and types, and starts the link
// before the first request. Replies end up in a fake window's cells or in global buffers, which
// the tests clear where an old value could pass for a new one. ReadRemark builds its own request
// and takes the text straight from the reply frame. TearDown also fails a test that raised a
// message box.
class CurtainOnBus : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimRoomKinds();
        RegisterRoomFamily();
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Curtains, SimCurtainWithDelaysType},
                                       {PlainCurtains, SimCurtainType},
                                       {FreshAir, SimFreshAirType},
                                       {Module, SimFreshAirModuleType}})
            PresetSimRoomDevice(bus.AddDevice(Sub, id, type, "Room device"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 30, 701), (2, 1, 31, 702), (3, 1, 32, 112), (4, 1, 33, 117)")));
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        // The registration is program-wide, so the callback set by ReadRemark is taken back before
        // another test runs.
        RegisterShowChnsRemark(nullptr);
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    // The remark the device answers for a channel, as the dimmer family's decoder would get it.
    QByteArray ReadRemark(quint8 deviceID, quint8 channel)
    {
        QByteArray remark;
        // Registered before the request goes out, because the reply is handled while RunBusRequest
        // is still waiting. The text is the 20 bytes from offset 10 of the frame.
        RegisterShowChnsRemark([&remark](std::span<const quint8> frame) {
            remark = QByteArray(reinterpret_cast<const char*>(frame.data()) + 10, 20);
        });
        TBusRequest read = DeviceRequestWithContext(Sub, deviceID, 0xF00E, 400, BytesOf({channel}));
        // The wait ends on the channel number in the reply, so an answer for another channel does
        // not count as this one.
        read.IsReplied = [channel] { return QueReplyChnsNo == channel; };
        EXPECT_EQ(RunBusRequest(read), TWaitOutcome::Replied);
        return remark;
    }

    // The link works on the bus, so it is declared after it and destroyed before it.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(CurtainOnBus, CurtainTimesAndRemarksRoundTripOnBothControllers)
{
    // Must exist before the reads: the replies fill its cells, keyed by channel and column.
    TFakeCurtainWindow window;
    for (const quint8 id : {Curtains, PlainCurtains}) {
        SCOPED_TRACE(int(id));
        // Without this the second controller could pass with the texts of the first.
        window.Cells.clear();
        ASSERT_TRUE(ModifyCurtainRunTime(Sub, id, 2, 1, 30));
        ASSERT_TRUE(ReadCurtainStartDelay(Sub, id, 2, 0));
        // Column 3 holds the run time, written as 1 minute 30 seconds.
        EXPECT_EQ(window.Cells[std::pair(2, 3)], "1:30");
        ASSERT_TRUE(ReadCurtainStartDelay(Sub, id, 4, 0));
        // Channel 4 was not written, so its 0:40 shows that the write to channel 2 did not spill
        // over.
        EXPECT_EQ(window.Cells[std::pair(4, 3)], "0:40") << "channel 4 keeps its own";
        ASSERT_TRUE(ModifyChnsRemark(Sub, id, 3, QStringLiteral("Bedroom"), false));
        // The device returns the remark at its full width: the 7 letters of "Bedroom" and 13
        // spaces.
        EXPECT_EQ(ReadRemark(id, 3), QByteArray("Bedroom").leftJustified(20, ' '));
    }
    // The delays are tried on the controller type that has them, not on both. 65 seconds come back
    // as 1:5, with no leading zero, and 60 minutes as 60:0, with no step up to hours.
    ASSERT_TRUE(ModifyCurtainStartDelay(Sub, Curtains, 1, CurtainSeconds(0, 65)));
    ASSERT_TRUE(ModifyCurtainCloseDelay(Sub, Curtains, 3, CurtainSeconds(60, 0)));
    ASSERT_TRUE(ReadCurtainOnDelay(Sub, Curtains, 1, 0));
    ASSERT_TRUE(ReadCurtainCloseDelay(Sub, Curtains, 3, 0));
    EXPECT_EQ(window.Cells[std::pair(1, 4)], "1:5");
    EXPECT_EQ(window.Cells[std::pair(3, 5)], "60:0");
}

TEST_F(CurtainOnBus, FreshAirSettingsRoundTripOnBothFreshAirControllers)
{
    for (const quint8 id : {FreshAir, Module}) {
        SCOPED_TRACE(int(id));
        ASSERT_TRUE(SaveNewAirControl(Sub, id, 0x21));
        ASSERT_TRUE(ReadNewAirControl(Sub, id, 1));
        EXPECT_EQ(NewAirControlNo(), 1);
        EXPECT_EQ(NewAirControlValue(), 0x21);

        ASSERT_TRUE(SaveNewAirTime(Sub, id, {2, 9, 0x85, 1}));
        // Emptied between write and read, so the four values must come from the reply.
        CurtainWindTimes = {};
        ASSERT_TRUE(ReadNewAirTime(Sub, id));
        EXPECT_EQ(std::vector<quint8>(CurtainWindTimes.begin(), CurtainWindTimes.end()),
                  (std::vector<quint8>{2, 9, 0x85, 1}));

        ASSERT_TRUE(SaveNewAirWindEle(Sub, id, {20, 12, 4}));
        ASSERT_TRUE(ReadNewAirWindEle(Sub, id));
        // The three speeds are saved as a list from 0 but arrive from index 1 on, so 20 is found
        // at 1 and 4 at 3.
        EXPECT_EQ(CurtainWindSpeeds[1], 20);
        EXPECT_EQ(CurtainWindSpeeds[2], 12);
        EXPECT_EQ(CurtainWindSpeeds[3], 4);

        ASSERT_TRUE(SaveNewAirRelayFun(Sub, id, 3, 2, {5, 10, 15, 60}));
        ASSERT_TRUE(ReadNewRelayFunction(Sub, id, 3));
        // The buffer starts with the status 0xF8, followed by the relay 3, the value 2 and the
        // four steps as saved.
        EXPECT_EQ(std::vector<quint8>(CurtainStepReply.begin(), CurtainStepReply.begin() + 7),
                  (std::vector<quint8>{0xF8, 3, 2, 5, 10, 15, 60}));
    }
}

TEST_F(CurtainOnBus, TheModuleControlSettingsRoundTripAndTheMeasuredStatusStaysTheModules)
{
    ASSERT_TRUE(ReadModifyAutoRunFlag(Sub, Module, TReadOrModify::Read));
    // The preset value is 1, so reading 2 further down proves a real change.
    EXPECT_EQ(AutoRunFlag(), 1);
    ASSERT_TRUE(ReadModifyAutoRunFlag(Sub, Module, TReadOrModify::Modify, 2));
    ASSERT_TRUE(ReadModifyAutoRunFlag(Sub, Module, TReadOrModify::Read));
    EXPECT_EQ(AutoRunFlag(), 2);

    ASSERT_TRUE(ReadModifyOutputVoltage(Sub, Module, TReadOrModify::Modify, 1));
    ASSERT_TRUE(ReadModifyOutputVoltage(Sub, Module, TReadOrModify::Read));
    EXPECT_EQ(OutputKind(), 1);

    // Settings count from 1. Each gets three times its index, so a shift by one place would show:
    // index 1 holds 3 and index 9 holds 27.
    for (quint8 i = 1; i <= 9; ++i)
        CurtainAutoSetting[i] = quint8(i * 3);
    ASSERT_TRUE(ReadModifyAutoSetting(Sub, Module, TReadOrModify::Modify));
    CurtainAutoSetting = {};
    ASSERT_TRUE(ReadModifyAutoSetting(Sub, Module, TReadOrModify::Read));
    EXPECT_EQ(CurtainAutoSetting[1], 3);
    EXPECT_EQ(CurtainAutoSetting[9], 27);

    ASSERT_TRUE(ReadModifyNowStatus(Sub, Module, TReadOrModify::Read));
    // Kept before the array is overwritten; the loop puts 108 into place 8, and the last read must
    // bring back this value instead.
    const quint8 measured = CurtainNowStatus[8];
    for (quint8 i = 1; i <= 10; ++i)
        CurtainNowStatus[i] = quint8(100 + i);
    ASSERT_TRUE(ReadModifyNowStatus(Sub, Module, TReadOrModify::Modify));
    // Cleared so that 101 and 107 have to come from the device and not from the loop above.
    CurtainNowStatus = {};
    ASSERT_TRUE(ReadModifyNowStatus(Sub, Module, TReadOrModify::Read));
    EXPECT_EQ(CurtainNowStatus[1], 101);
    EXPECT_EQ(CurtainNowStatus[7], 107);
    EXPECT_EQ(CurtainNowStatus[8], measured) << "the current temperature is the module's own";
}

} // namespace

} // namespace test_CurtainOnBus

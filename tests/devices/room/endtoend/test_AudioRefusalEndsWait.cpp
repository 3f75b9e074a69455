// An audio player that refuses a radio station read with 0xF5 ends the wait at its first answer (it used to be
// waited out as silence, four tries).

#include "tests/support/RefusalEndsWaitSupport.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/zanRoomFamily.h"
#include "tools/busim/sim/zanSimAudio.h"

namespace test_AudioRefusalEndsWait {

namespace {

constexpr TAudioDevice RefusingPlayer{1, 95, AudioPlayer902};

class AudioRefusalEndsWaitTest : public TRefusalEndsWaitTest {
protected:
    void SetUp() override
    {
        TRefusalEndsWaitTest::SetUp();
        RegisterSimAudioKinds();
        RegisterRoomFamily();
        PresetSimAudio(bus.AddDevice(RefusingPlayer.SubNetID, RefusingPlayer.DeviceID, RefusingPlayer.DeviceType));
    }
};

TEST_F(AudioRefusalEndsWaitTest, ARefusedRadioStationReadEndsAtItsFirstAnswer)
{
    ExpectEndsAtFirstAnswer({"radio station read (status alone)", RefusingPlayer.SubNetID, RefusingPlayer.DeviceID,
                             0xE140, [](TSimDevice& d) { d.FailFrom(0xE140, 1, true); },
                             [] { return ReadRadioStation(RefusingPlayer, 3); }});
}

} // namespace

} // namespace test_AudioRefusalEndsWait

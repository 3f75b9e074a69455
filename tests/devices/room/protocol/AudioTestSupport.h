#pragma once
// The audio players' tests: the room family registered, a simulated 901 at 1/94 and a 902 at 1/95 with their
// demo images answering in this process on the fake clock, and frames of a player as the dispatcher gets them.

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "devices/room/audio/protocol/zanAudioReply.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/zanRoomFamily.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimAudio.h"
#include "tools/busim/sim/zanSimAudioImage.h"

namespace audio_test {

constexpr TAudioDevice Player901{1, 94, AudioPlayer901};
constexpr TAudioDevice Player902{1, 95, AudioPlayer902};

// A long frame of the player from its length byte on: the payload gets its two-byte count (of the whole payload)
// in front, so that the frame's size N is the count + 11.
inline QByteArray LongPlayerFrame(const TAudioDevice& player, quint16 op, const QByteArray& data)
{
    QByteArray payload = data;
    const int count = int(payload.size()) + 2;
    payload.prepend(char(count & 0xFF));
    payload.prepend(char(count >> 8));
    return BuildFrameFrom({player.SubNetID, player.DeviceID, player.DeviceType},
                          reinterpret_cast<const quint8*>(payload.constData()), int(payload.size()), op, 1, 254, true)
        .mid(2);
}

inline QByteArray PlayerFrame(const TAudioDevice& player, quint16 op, const QByteArray& payload)
{
    return DeviceFrame(player.SubNetID, player.DeviceID, player.DeviceType, op, payload);
}

inline QByteArray RecBufBytes(int count)
{
    return QByteArray(reinterpret_cast<const char*>(RecBuf.data()), count);
}

// A short name padded to even length, as a 902's paths carry it.
inline QByteArray Even(const QByteArray& name)
{
    return name.size() % 2 ? name + '\0' : name;
}

class TAudioTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterRoomFamily();
        RegisterSimAudioKinds();
        PresetSimAudio(bus.AddDevice(Player901.SubNetID, Player901.DeviceID, Player901.DeviceType));
        PresetSimAudio(bus.AddDevice(Player902.SubNetID, Player902.DeviceID, Player902.DeviceType));
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Sim(const TAudioDevice& player) { return *bus.FindDevice(player.SubNetID, player.DeviceID); }
    // The reply state a request to the player sets before its send.
    static void ExpectFrom(const TAudioDevice& player)
    {
        ResetReplyState();
        CurSubNetID = player.SubNetID;
        CurDeviceID = player.DeviceID;
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

} // namespace audio_test

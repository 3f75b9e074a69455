#pragma once
// The fuzz target's unit for the audio players' entry (area 28): the frame as a 901 or a 902 sends it (the
// layouts differ by type), with the station or setting number, the list kind and the transfer the frame itself
// names, so that both the matching and the other case of every acceptance test are reached; and seeds that start
// inside each answer, the long directory, song and playlist blocks among them.

#include "comm/frames/zanFrame.h"
#include "devices/room/audio/protocol/zanAudioReply.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"

#include <QByteArray>
#include <utility>
#include <vector>

namespace fuzz_audio {

// Byte 1's bit 0 picks the type, bit 1 which payload byte is the item asked for.
inline void DriveAudioReply(const QByteArray& frame, quint8 flags)
{
    QByteArray asSent = frame;
    if (asSent.size() > 4) {
        asSent[3] = char(0x03);
        asSent[4] = char(flags & 0x01 ? 0x86 : 0x85);
    }
    const TFrameView view(asSent);
    AudioItemNo = view.Payload(flags & 0x02 ? 0 : 1);
    AudioSelector = view.Payload(2);
    ReceiveUDPOfTuvradio(asSent, view.OperationCode(), 0);
}

// Answers that start inside their handlers (operation, payload); a payload too long for an ordinary frame goes
// in a long one, whose count the seed puts in front. The frame's own bytes 2 and 3 (or 4 and 5 behind a long
// frame's count) are the transfer number the target expects (payload bytes 2 and 3 of the frame).
inline std::vector<std::pair<quint16, QByteArray>> AudioSeedAnswers()
{
    const QByteArray block(1030, '\x41');
    return {
        {0x0203, QByteArray::fromHex("F8")},
        {0x0209, QByteArray::fromHex("F8000000") + block},
        {0x020B, QByteArray::fromHex("F8000102000000010000")},
        {0x020B, QByteArray::fromHex("F801F801000000000003FF") + block},
        {0x0211, QByteArray::fromHex("F8000102000001800000")},
        {0x0211, QByteArray::fromHex("F801F8010000000003FF") + block},
        {0x0213, QByteArray::fromHex("F80102")},
        {0x0217, QByteArray::fromHex("00170101F8") + QByteArray(23, '\x20')},
        {0x0223, QByteArray::fromHex("F815")},
        {0x0227, QByteArray::fromHex("07F801050603")},
        {0x022B, QByteArray::fromHex("F8036D7573696300")},
        {0x192F, QByteArray(20, '\0') + char(50)},
        {0xE141, QByteArray::fromHex("F80103CF") + QByteArray(40, '\x4A')},
        {0xE143, QByteArray::fromHex("F801")},
    };
}

} // namespace fuzz_audio

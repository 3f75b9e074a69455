#pragma once
// The reply entry of dimmer and relay modules (device areas 1, 6, 7, 17 and 23). The dispatcher hands it every
// frame from a device of these areas; it decides by the operation code what the frame means, checks that it
// answers the pending request (the expected source and, for item replies, the echoed item number), records the
// fact for the waiting request (LastReplyCommand, the echo fields, a refusal in IsReplyFail), keeps small
// results in the shared values and copies list replies into RecBuf for their caller's decoder. The storing
// decoders are reached through unitRecUDPconstDeviceAreaQueDecoders.h.
//
// A frame from a device that has no tmpDevice row is ignored completely. A frame is read only as far as its own
// length reaches: a reply too short to carry what it reports is ignored, so the request goes on waiting.
// Payload byte n is frame byte 9 + n (frames are given from their length byte on).

#include "comm/frames/zanFrame.h"

#include <QByteArray>
#include <optional>

// The entry: the frame from its length byte on, its operation code and the context code of the pending request.
// Keeps every exception inside.
void RecQueReply(const QByteArray& frame, quint16 op, quint16 context);

// The zone and scene a scene reply names.
struct TQueSceneKey {
    quint8 Zone = 0;
    quint16 Scene = 0;
};
// Scene levels (0x0001, 0x10FF, 0x1119) by the replying device's area: area 7 with 0x10FF zone byte 0 and scene
// bytes 1-2; area 7 otherwise (a long frame) zone byte 2 and scene bytes 3-4; any other area zone byte 0 and
// scene byte 1. Nothing when the frame does not carry those bytes.
std::optional<TQueSceneKey> QueLightKeyOf(const TFrameView& frame, quint16 op, int deviceArea);
// Scene remark 0xF025: zone byte 0, scene bytes 1-2 on area 7, else byte 1.
std::optional<TQueSceneKey> QueRemarkKeyOf(const TFrameView& frame, int deviceArea);

// RecBuf := the frame's bytes up to its own length, zeros after them (no bytes of an earlier reply stay).
void CopyFrameToRecBuf(const TFrameView& frame);

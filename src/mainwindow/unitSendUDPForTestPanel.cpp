/*
 * Packs each key function's arguments into a payload, in the order they are passed, and pairs it
 * with that function's fixed operation code. All the public functions go through SendKeyFrame, the
 * one place where a failed send is swallowed. They keep no state and need no order of calls, and
 * as they return nothing, a caller cannot tell whether a frame went out.
 */
#include "mainwindow/unitSendUDPForTestPanel.h"

#include "comm/frames/zanFrame.h"
#include "comm/transport/zanSendAddBuf.h"

namespace {

void SendKeyFrame(quint16 op, const QByteArray& payload, quint8 subNetID, quint8 deviceID)
{
    // SendAddBuf takes the payload before the operation code, the reverse of this helper's own
    // order.
    try {
        SendAddBuf(payload, op, subNetID, deviceID);
    } catch (...) {
        // A key frame that could not be sent is simply not sent; the tester presses again.
    }
}

} // namespace

void SendScene(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b)
{
    SendKeyFrame(0x0002, BytesOf({a, b}), subNetID, deviceID);
}

void SendSceneFull(quint8 subNetID, quint8 deviceID, quint8 a)
{
    // The second byte is fixed: a = 5 gives the payload 05 FF.
    SendKeyFrame(0x0002, BytesOf({a, 0xFF}), subNetID, deviceID);
}

void SendSeries(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b)
{
    SendKeyFrame(0x001A, BytesOf({a, b}), subNetID, deviceID);
}

void SendSingleChannel(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d)
{
    SendKeyFrame(0x0031, BytesOf({a, b, c, d}), subNetID, deviceID);
}

void SendSingleChannelFull(quint8 subNetID, quint8 deviceID, quint8 a, quint8 c, quint8 d)
{
    // The fixed 0xFF stands where SendSingleChannel puts b: a = 1, c = 0, d = 10 gives 01 FF 00
    // 0A.
    SendKeyFrame(0x0031, BytesOf({a, 0xFF, c, d}), subNetID, deviceID);
}

void SendUniversalSwitch(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b)
{
    SendKeyFrame(0xE01C, BytesOf({a, b}), subNetID, deviceID);
}

void SendKeyFunF116(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b)
{
    SendKeyFrame(0xF116, BytesOf({a, b}), subNetID, deviceID);
}

void SendKeyFunE3D0(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d)
{
    SendKeyFrame(0xE3D0, BytesOf({a, b, c, d}), subNetID, deviceID);
}

void SendKeyFunE3D4(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b)
{
    SendKeyFrame(0xE3D4, BytesOf({a, b}), subNetID, deviceID);
}

void SendKeyFunE3D8(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b)
{
    SendKeyFrame(0xE3D8, BytesOf({a, b}), subNetID, deviceID);
}

void SendKeyFunE3DC(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d)
{
    SendKeyFrame(0xE3DC, BytesOf({a, b, c, d}), subNetID, deviceID);
}

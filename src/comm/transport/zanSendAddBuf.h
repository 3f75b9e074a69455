#pragma once

#include <QByteArray>
#include <cstdint>

// Builds the frame of the first len bytes of buf with the operation code and target and hands it to the bus
// transport. A payload over MaxFramePayload bytes is refused with the error box and nothing is sent.
void SendAddBuf(const quint8* buf, int len, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID,
                bool longFrame = false);
void SendAddBuf(const QByteArray& payload, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID,
                bool longFrame = false);

#pragma once

#include <QByteArray>
#include <cstdint>

// Builds the frame of the first len bytes of buf with the operation code and target and hands it to the bus
// transport. A payload over MaxFramePayload bytes is refused with the error box and nothing is sent.
void SendAddBuf(const quint8* buf, int len, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID,
                bool longFrame = false);
void SendAddBuf(const QByteArray& payload, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID,
                bool longFrame = false);

// Counts the frames handed to the transport for one device while it lives (counts may nest), so that a long job
// that fails midway can say how many of its frames went out.
class TSentFrameCount {
public:
    TSentFrameCount(quint8 subNetID, quint8 deviceID);
    ~TSentFrameCount();
    TSentFrameCount(const TSentFrameCount&) = delete;
    TSentFrameCount& operator=(const TSentFrameCount&) = delete;

    int Count() const { return count_; }

private:
    friend void CountSentFrame(quint8 dstSubNetID, quint8 dstDeviceID);
    quint8 subNetID_;
    quint8 deviceID_;
    int count_ = 0;
};

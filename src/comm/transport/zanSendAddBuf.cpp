/*
 * Builds frames, hands them to the registered transport and counts them per target device. Living
 * counters stand in a plain list without a lock, so sending and counting belong on one thread.
 */
#include "comm/transport/zanSendAddBuf.h"

#include "comm/transport/zanBusTransport.h"
#include "foundation/text/zanError.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanMessage.h"

#include <algorithm>
#include <vector>

namespace {
IBusTransport* currentTransport = nullptr;
std::vector<TSentFrameCount*> frameCounts;
} // namespace

TSentFrameCount::TSentFrameCount(quint8 subNetID, quint8 deviceID) : subNetID_(subNetID), deviceID_(deviceID)
{
    frameCounts.push_back(this);
}

TSentFrameCount::~TSentFrameCount()
{
    std::erase(frameCounts, this);
}

void CountSentFrame(quint8 dstSubNetID, quint8 dstDeviceID)
{
    // Nested counters for one device all go up: with two for 1/5 and one for 1/6, a frame to 1/5
    // raises the first two.
    for (TSentFrameCount* count : frameCounts)
        if (count->subNetID_ == dstSubNetID && count->deviceID_ == dstDeviceID)
            ++count->count_;
}

void SetBusTransport(IBusTransport* transport)
{
    currentTransport = transport;
}

IBusTransport* BusTransport()
{
    return currentTransport;
}

void SendAddBuf(const quint8* buf, int len, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID, bool longFrame)
{
    try {
        if (len < 0 || len > MaxFramePayload)
            throw EZanError(QStringLiteral("A payload of %1 bytes does not fit one frame (at most %2)")
                                .arg(len)
                                .arg(MaxFramePayload));
        const QByteArray frame = BuildFrame(buf, len, cmd, dstSubNetID, dstDeviceID, longFrame);
        // Without a transport the frame is dropped and not counted; one whose sending throws is
        // not counted either.
        if (currentTransport) {
            currentTransport->SendFrame(frame);
            CountSentFrame(dstSubNetID, dstDeviceID);
        }
    } catch (const std::exception& e) {
        // Errors end here in a box, so the caller cannot tell from the call that nothing was sent.
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.SendAddBuf)"));
    }
}

void SendAddBuf(const QByteArray& payload, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID, bool longFrame)
{
    SendAddBuf(reinterpret_cast<const quint8*>(payload.constData()), int(payload.size()), cmd, dstSubNetID,
               dstDeviceID, longFrame);
}

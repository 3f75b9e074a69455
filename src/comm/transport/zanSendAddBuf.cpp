#include "comm/transport/zanSendAddBuf.h"

#include "comm/transport/zanBusTransport.h"
#include "foundation/text/zanError.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanMessage.h"

namespace {
IBusTransport* currentTransport = nullptr;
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
        if (currentTransport)
            currentTransport->SendFrame(frame);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.SendAddBuf)"));
    }
}

void SendAddBuf(const QByteArray& payload, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID, bool longFrame)
{
    SendAddBuf(reinterpret_cast<const quint8*>(payload.constData()), int(payload.size()), cmd, dstSubNetID,
               dstDeviceID, longFrame);
}

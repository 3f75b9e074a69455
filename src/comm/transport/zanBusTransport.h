#pragma once
// Where SendAddBuf hands finished frames: the UDP socket or the serial port, whichever way is open.

#include <QByteArray>

class IBusTransport {
public:
    virtual ~IBusTransport() = default;
    // Sends one whole frame (start bytes through CRC). Never waits for a reply.
    virtual void SendFrame(const QByteArray& frame) = 0;
};

// The transport in use; nullptr drops frames (no way is open). The caller keeps ownership.
void SetBusTransport(IBusTransport* transport);
IBusTransport* BusTransport();

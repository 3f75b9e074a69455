#pragma once
// Where SendAddBuf hands finished frames: the UDP socket or the serial port, whichever way is open.

#include <QByteArray>

class IBusTransport {
public:
    virtual ~IBusTransport() = default;
    // Sends one whole frame (start bytes through CRC). Never waits for a reply.
    virtual void SendFrame(const QByteArray& frame) = 0;
    // Hands on to the dispatcher what the line has already received and the event loop has not yet delivered,
    // without running the event loop (no click or timer runs here). A request calls it before its send: a frame
    // that reached the program before the request went out cannot be its answer.
    virtual void ReceivePending() {}
};

// The transport in use; nullptr drops frames (no way is open). The caller keeps ownership.
void SetBusTransport(IBusTransport* transport);
IBusTransport* BusTransport();

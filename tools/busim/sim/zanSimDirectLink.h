#pragma once
// The simulated bus wired straight to the program's receive path in the same process, without sockets: the
// program's frames go to the bus, and the devices' answers reach the dispatcher as the UDP receive path hands
// them over, when the test lets them (DeliverAnswers, typically once per pass of a fake wait clock). Tests of
// whole-bus work (a search of many devices, a round of on-line checks) then run on fake time.

#include "comm/transport/zanBusTransport.h"
#include "tools/busim/sim/zanSimBus.h"

#include <vector>

class TSimDirectLink final : public IBusTransport {
public:
    explicit TSimDirectLink(TSimBus& bus) : bus_(bus) {}
    void SendFrame(const QByteArray& frame) override;
    // Dispatches the answers to the frames sent so far; answers to frames sent meanwhile wait for the next
    // call. Returns how many were dispatched.
    int DeliverAnswers();

private:
    TSimBus& bus_;
    std::vector<QByteArray> answers_;   // whole frames, start bytes through CRC
};

// The round trips: a raw UDP ping-pong between two processes, the program's request and answer (a remark read),
// a scene-level read through the dimmer's reply unit, in interleaved rounds so that the machine's load falls on
// all three alike.

#include "tools/bench/BenchBus.h"
#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"

#include "comm/requests/zanRemarkRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"

#include <cstdio>

namespace {

constexpr quint8 RelayID = 10;    // the simulator's demo relay module, 1/10
constexpr quint16 SceneLevelsContext = 94;
constexpr int Rounds = 10;

} // namespace

int RunRequests(int count)
{
    TBenchBus bus;
    if (!bus.Start())
        return 1;
    std::printf("Project created from the schema: %.3f s (%.3f s processor time)\n", bus.CreationSeconds,
                bus.CreationCpuSeconds);
    // The dimmer is listed, as a search would have listed it: its reply unit answers listed devices only.
    TBenchBus::List(DemoSubNetID, DemoDimmerID, DemoDimmerType);

    std::printf("Round trips on loopback: %d of each kind, in %d interleaved rounds\n", count, Rounds);
    TTimes rawTimes;
    TTimes requestTimes;
    TTimes sceneTimes;
    int scene = 0;
    for (int round = 0; round < Rounds; ++round) {
        const int share = count / Rounds + (round < count % Rounds ? 1 : 0);
        Measure(rawTimes, share, [&bus] { return bus.Raw().Once(); });
        Measure(requestTimes, share, [] { return ReadDeviceRemark(1, RelayID, 0, false); });
        Measure(sceneTimes, share, [&scene] {
            scene = scene % 99 + 1;
            return ReadQueOfZone(1, quint16(scene), DemoSubNetID, DemoDimmerID, SceneLevelsContext, false, 12);
        });
    }
    PrintTimes("raw UDP ping-pong (two processes)", rawTimes);
    PrintTimes("request/answer (remark read)", requestTimes);
    PrintTimes("scene-level read (dimmer reply unit)", sceneTimes);
    std::printf("  the program's request above the raw round trip: %+.4f ms (median)\n",
                requestTimes.Median() - rawTimes.Median());
    return 0;
}

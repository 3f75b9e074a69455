/*
 * Adds one rule to a simulated device, which reacts to the matching question by queuing three
 * delayed frames in its Outbox.
 */
#include "tools/busim/sim/zanSimUniversalSwitchTester.h"

namespace {

constexpr quint16 TimerStatusQuestion = 0xF12E;
constexpr quint16 SetUniversalSwitch = 0xE01C;
constexpr quint16 AskUniversalSwitch = 0xE018;

} // namespace

void PresetSimUniversalSwitchTester(TSimDevice& device)
{
    device.AddRule({.Request = TimerStatusQuestion,
                    .Build = [](TSimDevice& self, const TFrameView&) -> std::optional<QByteArray> {
                        // Delays count from the question, not from the previous frame: 300, 600
                        // and 900 ms.
                        self.Outbox.push_back({SimUniversalSwitchStepMs, SetUniversalSwitch, QByteArray("\x03\x01", 2)});
                        self.Outbox.push_back(
                            {2 * SimUniversalSwitchStepMs, SetUniversalSwitch, QByteArray("\x07\xFF", 2)});
                        // Comes last, so the question about switch 7 follows the frame that turns
                        // it on.
                        self.Outbox.push_back({3 * SimUniversalSwitchStepMs, AskUniversalSwitch, QByteArray("\x07", 1)});
                        // The question is the timers': this device does not answer it.
                        return std::nullopt;
                    },
                    .AnyTarget = true});
}

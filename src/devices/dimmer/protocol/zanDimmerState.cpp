#include "devices/dimmer/protocol/zanDimmerState.h"

#include "comm/requests/zanReplyWait.h"

ZAN_DIMMER_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool resetRegistered = RegisterStateReset([] { ZAN_DIMMER_STATE(ZAN_RESET_PUBLIC_VARIANT) });

// Cleared before every send; 0xFFFF names no scene.
const bool dimmerEchoResetRegistered = RegisterReplyEchoReset([] {
    QueReplyZoneNo = 0;
    QueReplyQueNo = 0xFFFF;
    QueReplySeriesNo = 0;
    QueReplySeriesZone = 0;
    QueReplyStepNo = 0;
});

} // namespace

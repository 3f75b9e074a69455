/*
 * Defines the shared panel values from the header's one list and registers the resets that return
 * them to zero or empty.
 */
#include "devices/panel/protocol/zanPanelState.h"

#include "comm/requests/zanReplyWait.h"
#include "familylinks/zanPanelKeyRemarkEcho.h"

ZAN_PANEL_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool panelStateResetRegistered = RegisterStateReset([] {
    ZAN_PANEL_STATE(ZAN_RESET_PUBLIC_VARIANT)
    ZAN_PANEL_KEY_REMARK_ECHO_STATE(ZAN_RESET_PUBLIC_VARIANT)
});

// Clears only this echo value, leaving the other panel values alone.
const bool panelEchoResetRegistered = RegisterReplyEchoReset([] { PanelReplyKeyRemarkNo = 0; });

} // namespace

#include "devices/panel/protocol/zanPanelState.h"

ZAN_PANEL_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool panelStateResetRegistered = RegisterStateReset([] { ZAN_PANEL_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace

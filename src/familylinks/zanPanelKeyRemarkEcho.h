#pragma once
// The key the last key-remark answer (0xE005) named. The panel family's key-remark read waits for it; the panels'
// reply unit records it, and so does the IR family's, whose receivers answer the same read. Defined here, so that
// the IR family needs no link to the panels; the panel family's state file resets it with its own values and
// clears it before every send, as only the panels' read waits on it.

#include "foundation/state/zanPublicVariant.h"

#define ZAN_PANEL_KEY_REMARK_ECHO_STATE(X) X(quint8, PanelReplyKeyRemarkNo)

ZAN_PANEL_KEY_REMARK_ECHO_STATE(ZAN_INLINE_PUBLIC_VARIANT)

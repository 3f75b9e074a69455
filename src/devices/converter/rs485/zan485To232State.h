#pragma once
// The reply bookkeeping of the RS232/RS485 converter's per-switch reads: the switch whose value the reply entry
// stored last. A read sets it to 0 and asks for CurSwitchNo; the read is answered once the entry has stored
// that switch's value. GUI thread only; 0 at start and after the program-wide reset.

#include "foundation/state/zanPublicVariant.h"

#define ZAN_RS485_STATE(X) X(quint8, ReplySwitchNo)

ZAN_RS485_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

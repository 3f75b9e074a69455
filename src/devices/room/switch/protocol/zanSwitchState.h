#pragma once
// The bus switches' values: plain globals touched only on the GUI thread, zero at program start and after
// ResetPublicVariants(). IsSwitchReading is set while the switch window reads every switch (it refuses to close
// meanwhile); SwitchOldID is the ID a change of switch ID by MAC was sent to, from which its confirmation may
// come as well as from the new ID.

#include "foundation/state/zanPublicVariant.h"

// A switch is asked by its number on every sub-net: a switch of that number answers from its own.
constexpr quint8 AllSubNets = 255;

#define ZAN_SWITCH_STATE(X) X(bool, IsSwitchReading) X(quint8, SwitchOldID)

ZAN_SWITCH_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

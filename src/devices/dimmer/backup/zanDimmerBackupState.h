#pragma once
// The values the dimmer modules' restore shares between its steps: plain globals touched only on the GUI thread,
// zero at program start and after ResetPublicVariants(), which runs this reset with the program-wide one. The
// list declares each value once, as the foundation's topic headers do.
//
// RestoreZoneCount: the number of zones of the device being restored, set by the zone download; the sequence
// download takes it as its zone count.

#include "foundation/state/zanPublicVariant.h"

#define ZAN_DIMMER_BACKUP_STATE(X) X(quint8, RestoreZoneCount)

ZAN_DIMMER_BACKUP_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

#pragma once
// The target editor's shared values: plain globals touched only on the GUI thread, reset with the program-wide
// ones (ResetPublicVariants()).
//   IsLoadingTargets     set while the editor's entry fills the grid; row choices are ignored meanwhile
//   Is305ReceiveTargets  set when a remote-305 receiver's targets are loaded; picks the sensor writer's variant

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#define ZAN_TARGETS_STATE(X) X(bool, IsLoadingTargets) X(bool, Is305ReceiveTargets)

ZAN_TARGETS_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

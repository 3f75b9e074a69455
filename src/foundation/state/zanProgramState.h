#pragma once
// What the program as a whole is doing: closing, a read or search being cancelled, the main window's lists busy,
// and the control-target editor's source flag that the main window's start-up clears.

#include "foundation/state/zanPublicVariant.h"

#define ZAN_PROGRAM_STATE(X)                                                                                   \
    X(bool, IsAppClosing) X(bool, IsCancelRead) X(bool, IsStopSearch) X(bool, IsOnLineListBusy)                \
    X(bool, IsAutoCheckRoundDone) X(bool, Is305TargetEdit)

ZAN_PROGRAM_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

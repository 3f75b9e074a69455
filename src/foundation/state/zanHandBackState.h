#pragma once
// What a dialog or a device page hands back to the window that opened it: whether it saved, and the device's
// remark and MAC address as last read.

#include "foundation/state/zanPublicVariant.h"

#include <QString>

#define ZAN_HAND_BACK_STATE(X) X(bool, IsHadSaved) X(QString, CurRemark) X(QString, CurMAC)

ZAN_HAND_BACK_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

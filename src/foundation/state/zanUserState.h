#pragma once
// The user who logged in and the rights the checks before each device or project write look at.

#include "foundation/state/zanPublicVariant.h"

#include <QString>

#define ZAN_USER_STATE(X)                                                                                      \
    X(QString, CurUserName) X(bool, CurUserIsAdmin) X(bool, CurUserIsCanModify) X(bool, IsLogIn)              \
    X(quint8, UserLevel)

ZAN_USER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

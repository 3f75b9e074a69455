#pragma once
// The room-division window's values: the device its pages edit and the rows and items its pages chose. Plain
// globals touched only on the GUI thread, zero (or empty) at program start and after ResetPublicVariants(); the
// window gives the row and item values their first value (1 for rows, 0 for items) when it is made.
// DivDeviceText is the device list's text chosen last ("SubNetID-DeviceID-Model"), carried from page to page;
// DivIsBusy is set while a page of the window waits for the device (closing is refused meanwhile).

#include "foundation/state/zanPublicVariant.h"

#include <QString>

#define ZAN_DIVISION_STATE(X)                                                                                   \
    X(quint8, DivSubNetID) X(quint8, DivDeviceID) X(quint16, DivDeviceType) X(QString, DivModel)                 \
    X(QString, DivDIndex) X(QString, DivDeviceText) X(bool, DivIsBusy) X(quint8, DivCurComb)                     \
    X(quint8, DivCombRow) X(quint8, DivGroupRow) X(quint8, DivCombItem) X(quint8, DivGroupItem)                  \
    X(quint8, DivKeyRow)

ZAN_DIVISION_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

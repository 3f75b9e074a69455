#pragma once
// The state of the linear sensor editor that outlives its window (the window, its dialogs and the control-target
// editor's entry read it): plain globals on the GUI thread, reset with the program-wide values.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>

// CurLinearSensorDevice: the device-list entry ("SubNetID-DeviceID-Model") last chosen on either page.
// CurLinearSensorType: the sensor type of the device chosen on the configuration page.
// CurLinearDeviceType: the device type handed in by the entry, then that of the configuration page's device.
// CurLinearWayOfData: the way of data the entry received, in the dialogs' coding (0 device, 1 database); it is
//   handed on to the control-target editor as it came.
// IsLinearObjectRange: 1 while the configuration page's device shows the object range fields (types other than
//   81 and 91).
#define ZAN_LINEAR_SENSOR_STATE(X)                                                                                \
    X(QString, CurLinearSensorDevice) X(quint8, CurLinearSensorType) X(quint16, CurLinearDeviceType)             \
    X(quint8, CurLinearWayOfData) X(quint8, IsLinearObjectRange)

ZAN_LINEAR_SENSOR_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

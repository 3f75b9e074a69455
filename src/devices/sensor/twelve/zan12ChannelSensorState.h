#pragma once
// The state of the 12-channel sensor editor that outlives its window (the window, its dialogs and this family's
// requests read it): plain globals on the GUI thread, reset with the program-wide values.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>

// Cur12SensorType: the device type of the sensor last chosen on the editor's device page. The close-delay
//   requests lay out their payload by it (types 114 and 115 keep a delay per input and state).
// Cur12SensorDevice: the device-list entry ("SubNetID-DeviceID-Model") last chosen on any of the editor's pages.
// Cur12SensorDIndex: its tmpDevice row, as the device page found it.
// Cur12SensorWayOfData: the way of data the editor's entry received (0 device, 1 database).
// Is12SensorAnalogCaller: 1 while a dialog is opened from the analog test page, 0 from the inputs page.
#define ZAN_12CHANNEL_SENSOR_STATE(X)                                                                             \
    X(quint16, Cur12SensorType) X(QString, Cur12SensorDevice) X(QString, Cur12SensorDIndex)                       \
    X(quint8, Cur12SensorWayOfData) X(quint8, Is12SensorAnalogCaller)

ZAN_12CHANNEL_SENSOR_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

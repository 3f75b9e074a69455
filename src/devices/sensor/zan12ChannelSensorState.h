#pragma once
// The state of the 12-channel sensor editor that outlives its window (the window, its dialogs and this family's
// requests read it): plain globals on the GUI thread, reset with the program-wide values.

#include "foundation/zanPublicVariant.h"

// Cur12SensorType: the device type of the sensor last chosen on the editor's device page. The close-delay
//   requests lay out their payload by it (types 114 and 115 keep a delay per input and state).
#define ZAN_12CHANNEL_SENSOR_STATE(X) X(quint16, Cur12SensorType)

ZAN_12CHANNEL_SENSOR_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

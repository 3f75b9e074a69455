#pragma once
// What the pages of the 12-channel sensor editor ("frm12ChannelSensor", device area 16: types 92 to 94 and 113 to
// 116) use of their window: the sensor editors' host (the device being edited, its address and type, the busy
// state) and the type switches that show the pages and groups a device type has. A page reaches the window only
// through this interface, never another page.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"

constexpr quint8 TwelveChannelSensorDeviceArea = 16;

// The window's pages, in tab order.
enum class T12ChannelSensorPage { Device, Inputs, Security, AnalogTest };

// Whether a device type shows the page: the device and inputs pages every type, the security page 114 and 115,
// the analog test page 94 and 116.
bool Is12SensorPageOfType(T12ChannelSensorPage page, quint16 deviceType);
// The analog input/output group of the device page: type 116 only.
bool Has12SensorAnalogKinds(quint16 deviceType);

class I12ChannelSensorHost : public ISensorsHEditorHost {
public:
    // The pages and groups of the device type shown, the others hidden.
    virtual void ApplyDeviceType(quint16 deviceType) = 0;
};

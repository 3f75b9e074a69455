#pragma once
// What the pages of the switch sensor editor ("frmSensorTouchPoint", device area 8) use of their window: the
// area-30 editors' host (the device being edited, its address and type, the busy state) and the window's own
// state that its pages share (the way of data handed on to the target editor, the device type of the basic page,
// the sensor and action the configuration page edits), with the status bar's progress. A page reaches the window
// only through this interface, never another page.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "foundation/state/zanWayOfData.h"

#include <QString>

constexpr quint8 SensorTouchPointDeviceArea = 8;

// The security motion sensors, which report to a security module: they have the security page. Its tab follows
// the device chosen on the basic and on the configuration page alike.
constexpr bool SensorTypeHasSecurityPage(quint16 type)
{
    return type == 132 || type == 133;
}

struct TSensorTouchPointState {
    // As the opener handed it; the window reads from the device whatever it says.
    TWayOfData WayOfGetData = TWayOfData::Device;
    // The device-list entry last chosen on the basic or the configuration page, and its type.
    QString CurDeviceText;
    quint16 CurDeviceType = 0;
    // The type of the device chosen on the basic page: its sensitivity conversion follows it.
    quint16 InfoDeviceType = 0;
    quint8 CurSensorType = 0;
    quint8 CurActionType = 0;
    // The block whose targets are shown: 1 for an action type other than 0, else 0.
    quint8 CurBlock = 0;
    // Set by the status bar's cancel button: a running target read ends.
    bool IsCancelTargetRead = false;
};

class ISensorTouchPointHost : public ISensorsHEditorHost {
public:
    virtual TSensorTouchPointState& State() = 0;
    // The status bar: panel 0's text, and the gauge with its cancel button shown (at 0) or hidden.
    virtual void SetStatusText(const QString& text) = 0;
    virtual void ShowProgress(bool show) = 0;
    virtual void SetProgress(int done, int total) = 0;
    // The security page's tab: shown only for the device types with a security function.
    virtual void ShowSecurityPage(bool visible) = 0;
};

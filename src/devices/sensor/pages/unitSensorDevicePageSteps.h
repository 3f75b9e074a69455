#pragma once
// Steps the sensor editors' pages share beyond the device-information page: the device chosen from a page's list
// taken as the window's device, and the local control saved to it.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"

#include <QString>
#include <QtGlobal>

class QComboBox;
class QWidget;

// The device chosen from a page's list taken as the window's device: its working-table row (DIndex), or an empty
// text when the entry names no listed device or the window refused it. `device` holds what the entry names.
QString TakeChosenSensorDevice(ISensorsHEditorHost& host, const QString& entry, TSensorsHDevice& device);

// The local control chosen in the list (a defEnable note) written as the state of the sensor's universal switch
// `switchNo` (255 on, 0 off) while the window is busy and `busyControl` disabled; with nothing chosen
// frmSensorTouchPoint/03334 under the window's title. True when the device confirmed it. The caller has checked
// the right and the device.
bool SaveSensorLocalControl(ISensorsHEditorHost& host, const QComboBox* enable, quint8 switchNo, QWidget* busyControl);

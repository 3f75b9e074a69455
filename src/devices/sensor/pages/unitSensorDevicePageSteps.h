#pragma once
// Steps the basic-information pages of the sensor editors share (the area-30, 12-channel, switch and linear sensor
// editors'): the model's picture, the device remark typed and saved, and the local control saved to the window's
// device.

#include "devices/sensor/area30/unitSensorsHEditorHost.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"

#include <QString>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The device chosen from a page's list taken as the window's device: its working-table row (DIndex), or an empty
// text when the entry names no listed device or the window refused it. `device` holds what the entry names.
QString TakeChosenSensorDevice(ISensorsHEditorHost& host, const QString& entry, TSensorsHDevice& device);

// The model's picture in `image` and its file name in `title`; the delete button follows (the modify right and a
// picture shown). Nothing without an open project.
void ShowSensorModelPicture(QLabel* image, QLabel* title, QPushButton* deleteButton, const QString& model);
// The user picks a picture for the model (stored under pic/) and it is shown; the caller has checked the right.
void UploadSensorModelPicture(QWidget* window, QLabel* image, QLabel* title, QPushButton* deleteButton,
                              const QString& model);
// Asked under the window's title, the model's picture is deleted and the delete button disabled.
void DeleteSensorModelPicture(QWidget* window, QLabel* image, QLabel* title, QPushButton* deleteButton,
                              const QString& model);
// A remark typed: cut to the 20 bytes the bus carries, and the save button enabled, with the modify right only.
void SensorRemarkTyped(QLineEdit* edit, QPushButton* save);
// The remark (trimmed, quote characters taken out) saved to the window's device while the window is busy; the
// button is disabled once the device took it. The caller has checked the right and the device.
void SaveSensorRemark(ISensorsHEditorHost& host, QLineEdit* edit, QPushButton* save);
// The local control chosen in the list (a defEnable note) written as the state of the sensor's universal switch
// `switchNo` (255 on, 0 off) while the window is busy and `busyControl` disabled; with nothing chosen
// frmSensorTouchPoint/03334 under the window's title. True when the device confirmed it. The caller has checked
// the right and the device.
bool SaveSensorLocalControl(ISensorsHEditorHost& host, const QComboBox* enable, quint8 switchNo, QWidget* busyControl);

// The device's remark and MAC into the edits: from its tmpDevice row when read before, else read from the device
// under the contexts (the reply display fills the open window's edits). False when a read was not answered (the
// request has said why).
bool ShowSensorRemarkAndMAC(quint8 subNetID, quint8 deviceID, const QString& dIndex, quint16 remarkContext,
                            quint16 macContext, QLineEdit* remark, QLineEdit* mac);
// The window's device moved by its MAC to the new address typed (0..254 each, checked with messages); its model's
// picture follows, and the window's lists name the new address. The caller has checked the right and the device.
// True when the device confirmed the change.
bool MoveSensorByMAC(ISensorsHEditorHost& host, const QString& newSubNetID, const QString& newDeviceID,
                     const QString& mac, const QString& model, const QString& picTitle, QPushButton* button);

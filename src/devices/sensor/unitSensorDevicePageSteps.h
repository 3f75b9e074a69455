#pragma once
// Steps the basic-information pages of the sensor editors share (the area-30 editors' and the switch sensor
// editor's): the model's picture, and the device remark typed and saved to the window's device.

#include "devices/sensor/unitSensorsHEditorHost.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The model's picture in `image` and its file name in `title`; the delete button follows (the modify right and a
// picture shown). Nothing without an open project.
void ShowSensorModelPicture(QLabel* image, QLabel* title, QPushButton* deleteButton, const QString& model);
// A remark typed: cut to the 20 bytes the bus carries, and the save button enabled, with the modify right only.
void SensorRemarkTyped(QLineEdit* edit, QPushButton* save);
// The remark (trimmed, quote characters taken out) saved to the window's device while the window is busy; the
// button is disabled once the device took it. The caller has checked the right and the device.
void SaveSensorRemark(ISensorsHEditorHost& host, QLineEdit* edit, QPushButton* save);

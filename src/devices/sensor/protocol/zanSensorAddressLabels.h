#pragma once
// The group that shows a sensor's address and model in the sensor dialogs (grpDeviceInfo with lblSubNetID,
// lblDeviceID, lblModel and their ...Value labels), made under the names its layout files use.

#include <QString>
#include <QtGlobal>

class QGroupBox;
class QLabel;
class QWidget;

struct TSensorAddressLabels {
    QGroupBox* Group = nullptr;
    QLabel* SubNetID = nullptr;
    QLabel* SubNetIDValue = nullptr;
    QLabel* DeviceID = nullptr;
    QLabel* DeviceIDValue = nullptr;
    QLabel* Model = nullptr;
    QLabel* ModelValue = nullptr;

    void Show(quint8 subNetID, quint8 deviceID, const QString& model) const;
};

TSensorAddressLabels NewSensorAddressLabels(QWidget* parent);

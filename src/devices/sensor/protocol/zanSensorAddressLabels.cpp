/*
 * Builds the address group as named child widgets and fills in its three value labels; captions
 * and positions are not set here.
 */
#include "devices/sensor/protocol/zanSensorAddressLabels.h"

#include "ui/forms/zanForm.h"

#include <QGroupBox>
#include <QLabel>

TSensorAddressLabels NewSensorAddressLabels(QWidget* parent)
{
    TSensorAddressLabels labels;
    // Made first because it is the parent of all six labels, and Qt deletes them along with it.
    labels.Group = NewControl<QGroupBox>("grpDeviceInfo", parent);
    labels.SubNetID = NewControl<QLabel>("lblSubNetID", labels.Group);
    labels.SubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", labels.Group);
    labels.DeviceID = NewControl<QLabel>("lblDeviceID", labels.Group);
    labels.DeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", labels.Group);
    labels.Model = NewControl<QLabel>("lblModel", labels.Group);
    labels.ModelValue = NewControl<QLabel>("lblModelValue", labels.Group);
    return labels;
}

void TSensorAddressLabels::Show(quint8 subNetID, quint8 deviceID, const QString& model) const
{
    // The pointers start as null, so Show needs a struct that came from NewSensorAddressLabels and
    // whose widgets still exist.
    SubNetIDValue->setText(QString::number(subNetID));
    DeviceIDValue->setText(QString::number(deviceID));
    ModelValue->setText(model);
}

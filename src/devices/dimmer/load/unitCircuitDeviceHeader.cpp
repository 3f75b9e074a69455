/*
 * Creates the labels of the device header, fills in their values, and finds the open circuit
 * monitor by its form name.
 */
#include "devices/dimmer/load/unitCircuitDeviceHeader.h"

#include "devices/dimmer/load/unitModifilyHuilu.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"

#include <QGroupBox>
#include <QLabel>

// The group box is the parent of the labels, so it must stay the first member of the struct:
// members are initialised in the order of declaration, not of this list.
TCircuitDeviceHeader::TCircuitDeviceHeader(QWidget* window)
    : grpDeviceInfo(NewControl<QGroupBox>("grpDeviceInfo", window)),
      lblCurSubNetID(NewControl<QLabel>("lblCurSubNetID", grpDeviceInfo)),
      lblCurSubNetIDValue(NewControl<QLabel>("lblCurSubNetIDValue", grpDeviceInfo)),
      lblCurDeviceID(NewControl<QLabel>("lblCurDeviceID", grpDeviceInfo)),
      lblCurDeviceIDValue(NewControl<QLabel>("lblCurDeviceIDValue", grpDeviceInfo)),
      lblDeviceType(NewControl<QLabel>("lblDeviceType", grpDeviceInfo)),
      lblDeviceTypeValue(NewControl<QLabel>("lblDeviceTypeValue", grpDeviceInfo))
{
}

void TCircuitDeviceHeader::ShowDevice(quint8 subNetID, quint8 deviceID, const QString& model)
{
    lblCurSubNetIDValue->setText(QString::number(subNetID));
    lblCurDeviceIDValue->setText(QString::number(deviceID));
    lblDeviceTypeValue->setText(model);
}

TfrmModifilyHuilu* OpenCircuitMonitor()
{
    // The cast also gives nullptr when the form under that name is of another class.
    return dynamic_cast<TfrmModifilyHuilu*>(FindForm(QString::fromLatin1(ModifilyHuiluFormName)));
}

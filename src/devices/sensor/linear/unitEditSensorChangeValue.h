#pragma once
// TfrmEditSensorChangeValue ("frmEditSensorChangeValue"): a linear sensor's change low limit, 0 to 255, taken
// from tmpDevice or else read from the device; the field takes digits only. A saved value goes to the device,
// then to tmpDevice.

#include "devices/sensor/linear/unitLinearSensorDialog.h"

class QGroupBox;
class QLineEdit;
class TUnreadSettings;

class TfrmEditSensorChangeValue final : public TLinearSensorDialog, public IEditSensorChangeValueEntry {
    Q_OBJECT
public:
    explicit TfrmEditSensorChangeValue(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 deviceID, quint8 subNetID) override;

    void editChangeValueChange();

    QGroupBox* grpChangeValue;
    QLabel* lblChangeValue;
    QLineEdit* editChangeValue;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;

private:
    TUnreadSettings* unread_;
};

// Registers frmEditSensorChangeValue.
void RegisterEditSensorChangeValueDialog();

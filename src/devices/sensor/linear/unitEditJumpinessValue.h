#pragma once
// TfrmEditJumpinessValue ("frmEditJumpinessValue"): a linear sensor's jumpiness range, 0 to 50 percent, taken
// from tmpDevice or else read from the device. A typed value outside the range is reported and set back to 0.
// A saved value goes to the device, then to tmpDevice. When neither had it, the box shows no value (not 0, which is
// a value the sensor may hold) and the save asks for one.

#include "devices/sensor/linear/unitLinearSensorDialog.h"

class QGroupBox;
class QSpinBox;
class TUnreadSettings;

class TfrmEditJumpinessValue final : public TLinearSensorDialog, public IEditJumpinessValueEntry {
    Q_OBJECT
public:
    explicit TfrmEditJumpinessValue(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, const QString& dIndex, quint8 deviceID,
                                quint8 subNetID) override;

    void spineditValueChange();
    void spineditValueExit();

    QGroupBox* grpJumpiness;
    QLabel* lblValue;
    QSpinBox* spineditValue;
    QLabel* lblSign;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;

private:
    // The text a number 0..50 (with the check's messages), else set back to 0; `emptyPasses` for typing.
    void CheckValue(bool emptyPasses);

    TUnreadSettings* unread_;
};

// Registers frmEditJumpinessValue.
void RegisterEditJumpinessValueDialog();

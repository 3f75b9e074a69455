#pragma once
// The states the switch inputs (switch type 0) of a 12-channel sensor module take at power-on. The device only
// confirms its read, so the dialog shows what it last wrote (PoweronRestoreFlag of tmp12SensorOnOffInfo; the
// first defMultiSensorPoweron state until then). A save sends one state per input in one request and keeps the
// states in the table once the device confirmed them.

#include "devices/sensor/twelve/unit12SensorInputDialog.h"

class TfrmEditPoweronResumeMultiSensor final : public T12SensorListDialog, public IEditPoweronResumeMultiSensorEntry {
    Q_OBJECT
public:
    explicit TfrmEditPoweronResumeMultiSensor(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int inputCount, const QString& model) override;

    TZanStringGrid* const strgrdValue;
    QComboBox* const cboPoweronResume;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    void RefreshEditor() override { }

private:
    enum TCol { SwitchTypeCol = NumberCol + 1, StateCol };

    int inputCount_ = 0;
};

#pragma once
// The switch types of a 12-channel sensor module's inputs: the notes of defSwitchTypeOfMultiSensor, or type 113's
// own texts (switchType/00000..00007 for the codes 0..6 and 255). Only type 93 numbers its inputs in reverse here.

#include "devices/sensor/twelve/unit12SensorCodesDialog.h"

class TfrmEditSwitchTypeOfMultiSensor final : public T12SensorCodesDialog {
    Q_OBJECT
public:
    explicit TfrmEditSwitchTypeOfMultiSensor(QWidget* owner);

    TZanStringGrid* const strgrdValue;
    QComboBox* const cboSwitchType;

protected:
    void SetFormCaptions() override;
    void FillList() override;
    QList<QStringList> InputRows() override;
    int CodeOfText(const QString& text) const override;
    int InputOfShown(int shown) const override;
    bool SendCodes(const std::vector<quint8>& codes) override;
    QString UpdateStatement() const override;

private:
    enum TCol { SwitchTypeCol = NumberCol + 1 };
};

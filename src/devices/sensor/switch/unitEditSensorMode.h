#pragma once
// The modes (defMultSensorMode) of a 12-channel sensor module's inputs whose switch type is not 0, numbered as the
// inputs page lists them.

#include "devices/sensor/twelve/unit12SensorCodesDialog.h"

class TfrmEditSensorMode final : public T12SensorCodesDialog {
    Q_OBJECT
public:
    explicit TfrmEditSensorMode(QWidget* owner);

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
    enum TCol { ModeCol = NumberCol + 1 };
};

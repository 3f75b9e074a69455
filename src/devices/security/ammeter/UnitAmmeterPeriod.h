#pragma once
// The tariff period dialog of the energy meter editor ("frmAmmeterPeriod"): one period of AmmeterPeriods with its
// enabled flag, phase, start and end time and weekdays, written with 0xD994; and the period's energy cleared
// (0xDB02). A write the meter does not take leaves the period as it was.

#include "devices/security/protocol/zanSecurityState.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTimeEdit;

inline const QString AmmeterPeriodFormName = QStringLiteral("frmAmmeterPeriod");

class TfrmAmmeterPeriod final : public TZanFormOf<QDialog> {
public:
    explicit TfrmAmmeterPeriod(QWidget* owner = nullptr);

    // The meter (its list text and address) and the period 0..11 of AmmeterPeriods; false, showing nothing, when
    // the table does not hold the period or its times are no time of day.
    bool ReceiveValueFrmSrcForm(const QString& deviceText, quint8 subNetID, quint8 deviceID, int periodIndex);

    void btnSaveTime1Click();
    void btnClear1Click();

    // Told after the meter took the period, or cleared its energy.
    std::function<void(int periodIndex)> OnPeriodWritten;
    std::function<void(int periodIndex)> OnEnergyCleared;

    QComboBox* cboDeviceInSys;
    QCheckBox* chbTime1;
    QComboBox* cboPhase1;
    QTimeEdit* DtpFrmTime1;
    QTimeEdit* dtpToTime1;
    QListWidget* ChbLTime1;
    QPushButton* btnSaveTime1;
    QPushButton* btnClear1;
    QPushButton* btnExit;

protected:
    void SetFormCaptions() override;

private:
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    int periodIndex_ = -1;
};

void RegisterAmmeterPeriodDialog();

#pragma once
// The auto dial-out page of the basic security module editor ("TabSheet3"), for one area: whether and after which
// delay the module dials out through an auto-dial device channel and the GPRS module it uses (0x011A / 0x011C,
// held in SecurityAdvancedInfo), and per alarm kind the four GPRS message windows (0x0132 / 0x0134,
// SecurityModeTimes: flag, message number, from and to time).

#include "devices/security/module/pages/unitSecurityPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TSecurityDialPage final : public TSecurityPage {
public:
    TSecurityDialPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInDial; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    void Enter(const QString& areaText) override;

    void ReadAutoDialSetting();
    void chbEnableDialClick();
    void Button3Click();
    void cboModeSelectChange();
    void Button5Click();

    static constexpr int MessageRows = 4;

    QGroupBox* grpDeviceInDial;
    QComboBox* cboDeviceInDial;
    QGroupBox* grpAreaDial;
    QComboBox* cboAreaNoDial;
    QPushButton* Button4;
    QGroupBox* grpDial;
    QCheckBox* chbEnableDial;
    QLineEdit* EditADDelay;
    QLineEdit* Edit18;
    QLineEdit* Edit19;
    QLineEdit* Edit20;
    QLineEdit* Edit22;
    QLineEdit* Edit23;
    QPushButton* Button3;
    QGroupBox* grpMessages;
    QComboBox* cboModeSelect;
    QPushButton* Button5;
    std::array<QCheckBox*, MessageRows> chbMsn{};
    std::array<QLineEdit*, MessageRows> MSn{};
    std::array<QSpinBox*, MessageRows * 4> SpinEdit{};   // per row: from hour, from minute, to hour, to minute

private:
    void BuildDialBox();
    void BuildMessageBox();
    std::array<QLineEdit*, 5> AddressEdits() const { return {Edit18, Edit19, Edit20, Edit22, Edit23}; }
};

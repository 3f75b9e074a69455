#pragma once
// The auto dial-out page of the newer security module editor ("TabSheet3"), for one area: the dial-out delay
// (0x0254 / 0x0256), the address of the GPRS module that sends the messages (0x0258 / 0x025A), four message slots
// with a time window each per alarm mode (0x025C / 0x025E) and the dial-out targets 1-8 (0x0260, grid asgCD2;
// written by the control-target editor). A save without a chosen alarm mode writes only the delay and the
// address.

#include "devices/security/newer/pages/unitNewSecuPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class TZanStringGrid;

class TNewSecuDialPage final : public TNewSecuPage {
public:
    static constexpr int MessageSlots = 4;

    TNewSecuDialPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInDial; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    // Shown: read when an area is chosen.
    void Enter() override;
    void Refresh() override { cboAreaNoDialClick(); }

    void cboAreaNoDialClick();
    void btnReadDialClick();
    void cboModeSelectChange();
    void btnSaveDialClick();
    void asgCD2DblClick();

    QGroupBox* grpDeviceInDial;
    QComboBox* cboDeviceInDial;
    QGroupBox* grpAreaDial;
    QComboBox* cboAreaNoDial;
    QCheckBox* chbEnableDial;
    QLineEdit* EditADDelay;
    QLineEdit* GprsSubID;
    QLineEdit* GprsDevID;
    QGroupBox* grpTargetsDial;
    QLineEdit* DialFrm;
    QLineEdit* DialTo;
    QPushButton* btnReadDial;
    TZanStringGrid* asgCD2;
    QGroupBox* grpMessages;
    QComboBox* cboModeSelect;
    std::array<QCheckBox*, MessageSlots> chbMsn{};
    std::array<QLineEdit*, MessageSlots> MSn{};
    std::array<QTimeEdit*, MessageSlots> DtFrom{};   // Dt11, Dt21, Dt31, Dt41
    std::array<QTimeEdit*, MessageSlots> DtTo{};     // Dt12, Dt22, Dt32, Dt42
    QPushButton* btnRefreshDial;
    QPushButton* btnSaveDial;

private:
    std::optional<quint8> ChosenArea() const;
};

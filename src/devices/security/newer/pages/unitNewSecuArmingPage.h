#pragma once
// The arming page of the newer security module editor ("TabSheet4"), for one area: the targets 1-32 of each of
// the 7 arming types (0x0268, grid asgCD3; written by the control-target editor), the "Trigger when leaving"
// option of types 1-5 (0x0264 / 0x0266) and three automatic arming (slots 1-3, one mode each) or disarming times
// (slots 4-6, a set of modes each), 0x010E / 0x0110. Mode bits: 0 Away, 1 Night, 2 Night with guests, 3 Day.

#include "devices/security/newer/pages/unitNewSecuPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class TZanStringGrid;

class TNewSecuArmingPage final : public TNewSecuPage {
public:
    static constexpr int AutoSlots = 3;
    static constexpr int Modes = 4;

    TNewSecuArmingPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInAS; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    // Shown: area 1 when none is chosen, then its automatic times.
    void Enter() override;
    void Refresh() override { cboAreaNoASChange(); }

    void cboAreaNoASChange();
    void cboArmModeChange();
    void lvType2Click();
    void btnSaveASClick();
    void asgCD3DblClick();

    bool IsDisarming() const;

    QGroupBox* grpDeviceInAS;
    QComboBox* cboDeviceInAS;
    QGroupBox* grpAreaAS;
    QComboBox* cboAreaNoAS;
    QListWidget* lvType2;
    QCheckBox* chbArmDelay;
    QGroupBox* grpTargetsAS;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QPushButton* btnReadAS;
    TZanStringGrid* asgCD3;
    QGroupBox* grpAutoAS;
    QComboBox* cboArmMode;
    std::array<QCheckBox*, AutoSlots> chbAuto{};
    std::array<QTimeEdit*, AutoSlots> dtAuto{};
    std::array<QGroupBox*, AutoSlots> rbtnMode{};                       // the arming slots' one mode
    std::array<std::array<QRadioButton*, Modes>, AutoSlots> rbtnModeItem{};
    std::array<QGroupBox*, AutoSlots> chbDisArm{};                      // the disarming slots' set of modes
    std::array<std::array<QCheckBox*, Modes>, AutoSlots> chbDisArmItem{};
    QPushButton* btnRefreshAS;
    QPushButton* btnSaveAS;

private:
    void ShowModeControls();
    quint8 SlotModeBits(int row) const;
    void ShowSlotModeBits(int row, quint8 bits);
};

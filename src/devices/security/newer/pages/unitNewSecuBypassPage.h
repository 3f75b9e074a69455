#pragma once
// The bypass page of the newer security module editor ("TabSheet2"), for one area: the automatic bypass switch and
// the 32 devices the module checks before it arms (enable, sub-net, device, switch number), 0x012E / 0x0130. The
// switch travels as [area, 0, switch] and each entry as [area, n, enable, sub-net, device, switch number].

#include "devices/security/newer/pages/unitNewSecuPage.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class TZanStringGrid;

class TNewSecuBypassPage final : public TNewSecuPage {
public:
    static constexpr int Entries = 32;

    TNewSecuBypassPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInbypass; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    // Shown: read when an area is chosen.
    void Enter() override;
    void Refresh() override { cboAreaNobypassClick(); }

    void cboAreaNobypassClick();
    void btnSaveBypassClick();

    bool IsEntryEnabled(int entry) const;
    void SetEntryEnabled(int entry, bool enabled);

    QGroupBox* grpDeviceInbypass;
    QComboBox* cboDeviceInbypass;
    QGroupBox* grpAreaBypass;
    QComboBox* cboAreaNobypass;
    QCheckBox* chbBypassEnable;
    TZanStringGrid* listBypassSet;
    QPushButton* btnRefreshBypass;
    QPushButton* btnSaveBypass;

private:
    void InitGrid();
};

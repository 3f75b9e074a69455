#pragma once
// The device page of the curtain controller window ("tabsheetDevice"): the shared device-information page with
// the curtain shape. Choosing a device takes the remark and MAC the working table keeps of it and reads the rest
// from the device (context 1802); a failed read ends the reads with the page enabled again. A 117 also shows and
// writes its automatic-run flag (grpControlFlag), which decides whether the window offers its module-control page.

#include "devices/room/curtain/unitCurtainEditorHost.h"
#include "devices/room/pages/zanRoomDevicePage.h"

class TCurtainDevicePage final : public TRoomDevicePage {
public:
    TCurtainDevicePage(ICurtainEditorHost& host, QTabWidget* pages);

    void SetCaptions();
    // The page entered: the device handed from the page left is chosen and read when it is another.
    void SetControlsEnabled(bool enabled);
    void cboDeviceInDeviceClick() override;
    // The flag chosen in cboFlag (its index, a defEnable ID) written to the 117; the module-control page follows.
    void bibtnAutoFlagClick();

    QGroupBox* grpControlFlag = nullptr;
    QLabel* lblFlag = nullptr;
    QComboBox* cboFlag = nullptr;
    QPushButton* bibtnAutoFlag = nullptr;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    // The 117's flag read and shown; the other types hide the group. False when the read failed.
    bool ShowAutoRunFlag(TDeviceAddress device, quint16 type);

    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    ICurtainEditorHost& host_;
};

#pragma once
// The device page of the room-division window ("tabsheetDevice"): the shared device-information page with the
// room-division shape and the controller's valid flag (chkDeviceValid, saved with bitbtnModifyValid). Choosing
// a device takes the remark and MAC the working table keeps of it, reads the rest from the device (context
// 1804), then the valid flag; the model's picture is shown once the flag was read. The MAC is shown only.

#include "devices/room/division/unitRoomDivisionHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class QCheckBox;
class QGroupBox;

class TRoomDivisionDevicePage final : public TDeviceInfoPage, public IRoomDivisionPage {
public:
    TRoomDivisionDevicePage(IRoomDivisionHost& host, QTabWidget* pages);

    QGroupBox* grpDeviceValid = nullptr;
    QCheckBox* chkDeviceValid = nullptr;
    QPushButton* bitbtnModifyValid = nullptr;

    // IRoomDivisionPage
    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    void DeviceListClick() override { cboDeviceInDeviceClick(); }
    void SetCaptions() override;

    void cboDeviceInDeviceClick() override;
    // Nothing of a device shown (the entry's device is not in the list).
    void ShowNoDevice();
    // The flag the device answered (the reply entry, through the window).
    void ShowDeviceValid(bool valid);
    void chkDeviceValidClick();
    void bitbtnModifyValidClick();
    void bitbtnDeletePicClick() override;
    // The controls on, each as far as the user's rights allow, or all off while the page waits.
    void SetControlsEnabled(bool enabled);

private:
    void AddOwnControls(TDeviceInfoPart after) override;

    TBusyHold HoldBusy(QWidget* control) override;
    std::optional<TDeviceAddress> WrittenAddress() const override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    IRoomDivisionHost& host_;
};

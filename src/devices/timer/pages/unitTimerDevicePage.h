#pragma once
// The device page of the timer editor ("tabsheetDevice"): the shared device-information page with the timer's
// shape (address, model, remark, MAC shown only, address change by MAC, the model's picture, refresh) and the
// network settings group for the types with an IP port. Choosing a timer shows what the working table keeps of
// it and reads the rest from the device (remark 220, MAC 221, network settings 223); a failed read ends the reads
// and leaves the page cleared. Every write needs the modify right.

#include "devices/timer/pages/unitTimerEditorHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TTimerDevicePage final : public TDeviceInfoPage, public ITimerPage {
public:
    TTimerDevicePage(ITimerEditorHost& host, QTabWidget* pages);

    // ITimerPage
    TTimerPage Role() const override { return TTimerPage::Device; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    void Enter(const QString& deviceText) override;
    QString DeviceText() const override;
    // The rights table of the page: saves and edits with the modify right (the network ones for a type with an
    // IP port only); the MAC is never edited here.
    void SetControlsEnabled(bool enabled) override;

    // The values of the page emptied, the list too when asked (ClearCtrls 5).
    void ClearPage(bool clearList);

    void cboDeviceInDeviceClick() override;
    void bitbtnModifyNetInfoClick();

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    // Steps of the choice: the stored values, else the device's; false when a read failed.
    bool ShowDevice(TDeviceAddress device, const QString& dIndex);

    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    ITimerEditorHost& host_;
};

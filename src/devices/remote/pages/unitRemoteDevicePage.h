#pragma once
// The device page of the IR editor ("tabsheetDevice"): the shared device-information page with the IR shape
// (address, model, remark, MAC shown only, address change by MAC, the model's picture, refresh by Ctrl+R).
// Choosing a device takes the remark and MAC the working table keeps of it and reads the rest from the device
// (context 1801); a failed read ends the reads with the page enabled again. Every write needs the modify right.

#include "devices/remote/pages/unitRemoteEditorHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TRemoteDevicePage final : public TDeviceInfoPage, public IRemotePage {
public:
    TRemoteDevicePage(IRemoteEditorHost& host, QTabWidget* pages);

    // IRemotePage
    TRemotePage Role() const override { return TRemotePage::Device; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    void Enter(const QString& deviceText) override;

    // The page's writes with the modify right only; the MAC is never edited here.
    void SetControlsEnabled(bool enabled);
    void cboDeviceInDeviceClick() override;

private:
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    IRemoteEditorHost& host_;
};

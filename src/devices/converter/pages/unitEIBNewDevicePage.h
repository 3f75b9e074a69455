#pragma once
// The device page of the newer EIB converter window ("tabsheetDevice"): the shared device-information page with
// the remark and MAC replies under context 1813, the address change by MAC, the picture and the refresh (N1).

#include "devices/converter/pages/unitEIBHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TEIBNewDevicePage final : public TDeviceInfoPage {
public:
    TEIBNewDevicePage(IEIBEditorHost& host, QTabWidget* pages);

    void SetCaptions();
    // The page entered: the window's current device chosen and read when the list shows another.
    void Enter(const QString& deviceText) { EnterDevice(deviceText); }
    void cboDeviceInDeviceClick() override;

private:
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    IEIBEditorHost& host_;
};

#pragma once
// The device page of the HAI converter window (area 34) and of the CM converter window (area 35): the shared
// device-information page (remark and MAC read under the window's area as reply context, the address change by
// MAC to addresses 1..254, the model's picture, refresh) with nothing of its own.

#include "devices/converter/pages/unitEIBHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class THaiCmDevicePage final : public TDeviceInfoPage {
public:
    // `area` is 34 or 35: the reply context of the page's remark and MAC reads.
    THaiCmDevicePage(IEIBEditorHost& host, QTabWidget* pages, quint8 area);

    void SetCaptions();
    // The page entered: the window's current device chosen and read when the list shows another.
    void Enter(const QString& deviceText) { EnterDevice(deviceText); }
    void cboDeviceInDeviceClick() override;

private:
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    IEIBEditorHost& host_;
};

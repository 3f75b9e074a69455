#pragma once
// The sensor family's device-information pages (the switch, linear, 12-channel and area-30 sensor editors'): the
// shared page (TDeviceInfoPage) on a sensor editor's window. The window keeps the device being edited; the page's
// writes go to it, it holds the window busy while the page waits, and a device moved by its MAC becomes the
// window's device at its new address. Each page adds its own controls, reads its device and says when a device
// counts as chosen.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TSensorDevicePageBase : public TDeviceInfoPage, public ISensorsHPage {
public:
    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    // Remark and MAC emptied.
    void ClearPage() override { ClearRemarkAndMAC(); }
    void DeviceChosen() override { cboDeviceInDeviceClick(); }

protected:
    TSensorDevicePageBase(ISensorsHEditorHost& host, QTabWidget* pages, const TDeviceInfoShape& shape);

    QWidget* OwnerWindow() const override { return pageHost_.Window(); }
    QString MessageCaption() const override;
    TBusyHold HoldBusy(QWidget* control) override;
    std::optional<TDeviceAddress> WrittenAddress() const override;
    // The window takes the device at its new address (every page's list names it) and the labels show it.
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

private:
    ISensorsHEditorHost& pageHost_;
};

#pragma once
// The device page of the energy meter editor ("tabsheetDevice"): the shared device-information page (remark,
// MAC shown only, address change by MAC, the model's picture, the refresh menu). Choosing a meter reads its
// remark (context 1803) and MAC (context 11) unless the working table has them, then hands its type to the
// window, which shows the pages of that type.

#include "devices/security/ammeter/unitAmmeterHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TAmmeterDevicePage final : public TDeviceInfoPage {
public:
    TAmmeterDevicePage(IAmmeterHost& host, QTabWidget* pages);

    void SetCaptions();
    // The enable rule: the list follows `enabled`; the remark, address and picture controls the modify right too.
    void SetControlsEnabled(bool enabled);
    void cboDeviceInDeviceClick() override;
    // The chosen meter's type as the device page read it last (AmmeterCurDeviceType).
    quint16 AmmeterCurDeviceType() const { return deviceType_; }
    // The refresh of a meter other than the 899: its working row's read marks cleared, the meter read again.
    void pomnuitemRefleshDeviceClick() override;

private:
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    IAmmeterHost& host_;
    quint16 deviceType_ = 0;
};

#pragma once
// The shared device-information page as the security family's editors (the security modules, the energy meter
// and the GPRS module) use it: the chosen list entry shown in the address labels, the working table's row of it,
// and the writes going to the address the labels show.

#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

#include <QString>
#include <optional>

struct TListedSecurityDevice {
    TDeviceAddress Address;
    QString Model;
};

class TSecurityInfoPage : public TDeviceInfoPage {
protected:
    using TDeviceInfoPage::TDeviceInfoPage;

    // The list entry ("sub-net-device-model") shown in the address and model labels; none, with the labels left
    // as they are, when the entry names no address.
    std::optional<TListedSecurityDevice> ShowListedDevice(const QString& entry);
    // The DIndex of the device's row in the working table; empty when it has none.
    static QString WorkingRowOf(TDeviceAddress device);
    // The address the labels show; none unless both parts are numbers 0-255.
    std::optional<TDeviceAddress> WrittenAddress() const override;
};

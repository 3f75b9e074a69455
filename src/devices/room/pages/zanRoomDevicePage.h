#pragma once
// The device page as the room editors (card reader, HVAC, curtain) run it: the shared device-information page,
// entered with the window's current device, showing a chosen item's address, model and working row, with the
// refresh on Ctrl+R and the MAC shown but never written.

#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

#include <QString>
#include <optional>

class TRoomDevicePage : public TDeviceInfoPage {
public:
    using TDeviceInfoPage::TDeviceInfoPage;

    // The page entered: the window's current device is chosen and read when the list shows another.
    void Enter(const QString& deviceText);

protected:
    struct TShownDevice {
        TDeviceAddress Address;
        QString Model;
        QString DIndex;     // its tmpDevice row (empty when the tables lack it)
        quint16 Type = 0;   // by its model
    };

    // The item's address and model shown; nothing (fields left cleared) for an item that is no device.
    std::optional<TShownDevice> ShowEntryDevice(const QString& text);
    // The refresh item answers Ctrl+R anywhere on the page.
    void AddRefreshShortcut();
    // These devices' MAC is read only.
    void KeepMACShownOnly();
};

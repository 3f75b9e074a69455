#pragma once
// The device page as the room editors (card reader, HVAC, curtain, audio) run it: the shared device-information
// page, entered with the window's current device, showing a chosen item's address, model, working row and type.

#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

#include <QString>
#include <optional>

class TRoomDevicePage : public TDeviceInfoPage {
public:
    using TDeviceInfoPage::TDeviceInfoPage;

    // The page entered: the window's current device is chosen and read when the list shows another.
    void Enter(const QString& deviceText) { EnterDevice(deviceText); }

protected:
    struct TShownDevice : TListedDevice {
        quint16 Type = 0;   // by its model
    };

    // The item's address and model shown; nothing (fields left cleared) for an item that is no device.
    std::optional<TShownDevice> ShowEntryDevice(const QString& text);
};

#pragma once
// What the pages of the card reader window ("frmCard") use of their window: the caption, the device they share,
// the device page's address and the busy guard. A page reaches the window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoShape.h"
#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>
#include <QWidget>
#include <optional>

class ICardHost : public IDeviceInfoWindow {
public:
    virtual ~ICardHost() = default;
    virtual void SetCaption(const QString& caption) = 0;
    // The device chosen last ("sub-net-device-model").
    virtual void TakeDevice(const QString& deviceText) = 0;
    virtual QString CurrentDevice() const = 0;
    // The device the device page shows, which every card read goes to; none while its list shows none.
    virtual std::optional<TDeviceAddress> DevicePageAddress() const = 0;
    // The device page chooses and reads the entry (a choice made on the card page).
    virtual void ChooseOnDevicePage(const QString& deviceText) = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
};

class TCardBusy {
public:
    explicit TCardBusy(ICardHost& host) : host_(host) { host_.EnterBusy(); }
    ~TCardBusy() { host_.LeaveBusy(); }
    TCardBusy(const TCardBusy&) = delete;
    TCardBusy& operator=(const TCardBusy&) = delete;

private:
    ICardHost& host_;
};

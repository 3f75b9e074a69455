#pragma once
// What the pages of the room-division window ("frmRoomDivision") use of their window, and what the window asks of
// each page. A page reaches the window only here; the device the pages share is the division state
// (zanDivisionState.h).

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>

class QComboBox;
class QWidget;

class IRoomDivisionHost : public IDeviceInfoWindow {
public:
    virtual ~IRoomDivisionHost() = default;

    // Held around every wait of a page: DivIsBusy set, the page tabs off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    // A page dropped the device's groups and read them anew: the keys page, when it shows that device, takes it
    // again (its own device click), so that it lists the groups the device holds now.
    virtual void KeysPageTakesDeviceAgain(const QString& deviceText) = 0;
};

class TDivisionHostBusy {
public:
    explicit TDivisionHostBusy(IRoomDivisionHost& host) : host_(host) { host_.EnterBusy(); }
    ~TDivisionHostBusy() { host_.LeaveBusy(); }
    TDivisionHostBusy(const TDivisionHostBusy&) = delete;
    TDivisionHostBusy& operator=(const TDivisionHostBusy&) = delete;

private:
    IRoomDivisionHost& host_;
};

// A page of the window with a device list of its own: the window carries the device chosen last to it.
class IRoomDivisionPage {
public:
    virtual ~IRoomDivisionPage() = default;

    virtual QComboBox* DeviceList() const = 0;
    // The list's device read and shown (the page's own click handler).
    virtual void DeviceListClick() = 0;
    virtual void SetCaptions() = 0;
};

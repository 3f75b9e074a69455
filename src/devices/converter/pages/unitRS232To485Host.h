#pragma once
// What the pages of the RS232/RS485 converter window ("frmRS232To485") use of their window: the device they
// share, the busy guard and the switch pages' visibility. A page reaches the window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>

// The converter type whose switch and group pages the window offers (when its transform type is 255).
inline constexpr quint16 SwitchConverterDeviceType = 1011;
inline constexpr quint8 Rs485ConverterArea = 11;

class IRs485EditorHost : public IDeviceInfoWindow {
public:
    // The device chosen last ("sub-net-device-model"), handed from page to page.
    virtual QString CurrentDevice() const = 0;
    virtual void TakeDevice(const QString& deviceText) = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    // The switch pages shown or hidden after a transform type was saved, their device lists filled again.
    virtual void AllowSwitchPages(bool allowed) = 0;
    // The switch page wrote switches: the group page, when it shows a converter, reads its groups again.
    virtual void SwitchesSaved() = 0;
};

class TRs485Busy {
public:
    explicit TRs485Busy(IRs485EditorHost& host) : host_(host) { host_.EnterBusy(); }
    ~TRs485Busy() { host_.LeaveBusy(); }
    TRs485Busy(const TRs485Busy&) = delete;
    TRs485Busy& operator=(const TRs485Busy&) = delete;

private:
    IRs485EditorHost& host_;
};

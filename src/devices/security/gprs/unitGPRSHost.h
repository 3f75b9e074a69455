#pragma once
// What the pages of the GPRS module editor ("frmGPRS") use of their window: the caption, the module they share
// (DeviceText, SubNetID, DeviceID, DeviceType) and the busy guard. A page reaches the window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>
#include <QWidget>

class TGauge;

class IGPRSHost : public IDeviceInfoWindow {
public:
    virtual ~IGPRSHost() = default;

    // A module chosen on a page: every page's requests go to it, the other pages are brought to it.
    virtual void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID, quint16 deviceType) = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    // The status bar names the page shown; its gauge shows how far a long read has come.
    virtual void ShowActivePageCaption() = 0;
    virtual TGauge* Gauge() = 0;
    // The window is named after the kind of the module chosen on the basic page.
    virtual void ShowDeviceKind(quint16 deviceType) = 0;
};

class TGPRSHostBusy {
public:
    explicit TGPRSHostBusy(IGPRSHost& host) : host_(host) { host_.EnterBusy(); }
    ~TGPRSHostBusy() { host_.LeaveBusy(); }
    TGPRSHostBusy(const TGPRSHostBusy&) = delete;
    TGPRSHostBusy& operator=(const TGPRSHostBusy&) = delete;

private:
    IGPRSHost& host_;
};

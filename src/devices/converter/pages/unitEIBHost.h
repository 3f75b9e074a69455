#pragma once
// What the pages of the EIB, HAI and CM converter windows ("frmEIB", "frmHaiToBus", "frmCM2Zan") use of their
// window: the device they share, the busy guard, the status text and the progress gauge. A page reaches the
// window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>

class TGauge;

inline constexpr quint8 EIBConverterArea = 25;

class IEIBEditorHost : public IDeviceInfoWindow {
public:
    // The device chosen last on either page ("sub-net-device-model").
    virtual QString CurrentDevice() const = 0;
    virtual void TakeDevice(const QString& deviceText) = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual TGauge* Gauge() const = 0;
};

class TEIBBusy {
public:
    explicit TEIBBusy(IEIBEditorHost& host) : host_(host) { host_.EnterBusy(); }
    ~TEIBBusy() { host_.LeaveBusy(); }
    TEIBBusy(const TEIBBusy&) = delete;
    TEIBBusy& operator=(const TEIBBusy&) = delete;

private:
    IEIBEditorHost& host_;
};

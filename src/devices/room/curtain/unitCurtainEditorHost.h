#pragma once
// What the pages of the curtain controller window ("frmCurtainController") use of their window: the caption,
// the device they share, the pages a device type gets and the busy guard. A page reaches the window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>
#include <QWidget>

class ICurtainEditorHost : public IDeviceInfoWindow {
public:
    virtual ~ICurtainEditorHost() = default;

    // The device chosen on a page becomes the window's: the device the pages work on, the text of the device chosen
    // last on any page, the caption and the pages of its type. A page the type lacks is left for the device page,
    // which reads the device; the page left reads nothing (IsShownPage).
    virtual void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID, quint16 deviceType) = 0;
    // The device the fresh-air and module-control pages read and write, and its type.
    virtual quint8 DevSubNetID() const = 0;
    virtual quint8 DevDeviceID() const = 0;
    virtual quint16 DevType() const = 0;
    virtual void ShowPagesByDeviceType() = 0;
    // The 117's automatic-run flag as read from or written to it (0 for any other type): with 1 the window
    // offers the module-control page.
    virtual void TakeAutoRunFlag(int flag) = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
};

class TCurtainHostBusy {
public:
    explicit TCurtainHostBusy(ICurtainEditorHost& host) : host_(host) { host_.EnterBusy(); }
    ~TCurtainHostBusy() { host_.LeaveBusy(); }
    TCurtainHostBusy(const TCurtainHostBusy&) = delete;
    TCurtainHostBusy& operator=(const TCurtainHostBusy&) = delete;

private:
    ICurtainEditorHost& host_;
};

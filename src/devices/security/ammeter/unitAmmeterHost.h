#pragma once
// What the pages of the energy meter editor ("frmAmmeter") use of their window: the caption, the meter they
// share (AmmeterCurDeviceText and the current meter address), the chosen meter's type (899 switches the layout)
// and the busy guard. A page reaches the window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>
#include <QWidget>

class IAmmeterHost : public IDeviceInfoWindow {
public:
    virtual ~IAmmeterHost() = default;

    // A meter chosen on a page: its list text follows the user to the other pages, its address is the one the
    // status page's clear and rate actions go to.
    virtual void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID) = 0;
    virtual quint8 AmmeterCurSubNetID() const = 0;
    virtual quint8 AmmeterCurDeviceID() const = 0;
    // The device page's meter type (AmmeterCurDeviceType): 899 shows the voltage-monitoring layout and reads
    // its ranges, any other type the status pages with polling. False when the 899's ranges could not be read.
    virtual bool TakeDeviceType(quint16 deviceType) = 0;
    // A meter chosen in the list of a page beside the device page makes the window its own at once: when its type
    // lacks that page (the 899 has the alarm page alone, the other meters status, application and calibration), the
    // window shows the meter on its device page, which reads it. False then: the page that chose it reads nothing.
    virtual bool KeepsPageForMeter(QWidget* shownPage, const QString& deviceText) = 0;
    // Held around every read and write a user starts: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
};

class TAmmeterHostBusy {
public:
    explicit TAmmeterHostBusy(IAmmeterHost& host) : host_(host) { host_.EnterBusy(); }
    ~TAmmeterHostBusy() { host_.LeaveBusy(); }
    TAmmeterHostBusy(const TAmmeterHostBusy&) = delete;
    TAmmeterHostBusy& operator=(const TAmmeterHostBusy&) = delete;

private:
    IAmmeterHost& host_;
};

#pragma once
// What the pages of the HVAC window ("frmAirCondition") use of their window: the caption, the device they share,
// whether the control page is offered, the poll and the busy guard. A page reaches the window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>
#include <QWidget>

class IAirConditionHost : public IDeviceInfoWindow {
public:
    virtual ~IAirConditionHost() = default;
    virtual void SetCaption(const QString& caption) = 0;
    // The device chosen last on either page ("sub-net-device-model") and its type.
    virtual void TakeDevice(const QString& deviceText, quint16 deviceType) = 0;
    // The broadcast type has no control page.
    virtual void ShowControlPage(bool shown) = 0;
    // A device chosen in the control page's list makes the window its own at once: its caption and the pages of its
    // type. The broadcast type has the window show it on the device page, which reads it; false then, and the
    // control page asks it nothing.
    virtual bool KeepsPageForDevice(QWidget* shownPage, const QString& deviceText) = 0;
    // Held around a control-page write: no status poll meanwhile.
    virtual void PausePoll() = 0;
    virtual void ResumePoll() = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
};

class TAirConditionBusy {
public:
    explicit TAirConditionBusy(IAirConditionHost& host) : host_(host) { host_.EnterBusy(); }
    ~TAirConditionBusy() { host_.LeaveBusy(); }
    TAirConditionBusy(const TAirConditionBusy&) = delete;
    TAirConditionBusy& operator=(const TAirConditionBusy&) = delete;

private:
    IAirConditionHost& host_;
};

#pragma once
// What the pages of the logic editor ("frmLogicDevice") use of their window. The window keeps the logic device
// being edited (CurLogicDeviceText and the family's CurLogic... values, zanLogicState.h): the entry of a page's
// device list last chosen on any page, the target of every request. A page reaches the window only through this
// interface, never another page.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class TGauge;

class ILogicEditorHost {
public:
    virtual ~ILogicEditorHost() = default;

    // The window: owner of the pages' dialogs, its title the caption of their messages.
    virtual QWidget* Window() = 0;
    // The list entry "SubNetID-DeviceID-Model" becomes the window's device (address, model and type looked up
    // from the model, the title following it). False, leaving the device as it was, for an entry that names none.
    virtual bool TakeDevice(const QString& entry) = 0;
    // The device answered from its new address: the lists name it there and it stays the window's device.
    virtual void DeviceMoved(const QString& newEntry) = 0;

    // The status bar: panel 0-2 shows the text.
    virtual void ShowStatus(int panel, const QString& text) = 0;
    // The window's gauge (on its status bar).
    virtual TGauge* Gauge() = 0;

    // A page's wait for the device: while one is held the window refuses to close, to change page and to take
    // a new entry.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    virtual bool IsBusy() const = 0;
};

// Holds the window busy and a control off for one wait; both given back at the end of the scope.
class TLogicBusy {
public:
    TLogicBusy(ILogicEditorHost& host, QWidget* control);
    ~TLogicBusy();
    TLogicBusy(const TLogicBusy&) = delete;
    TLogicBusy& operator=(const TLogicBusy&) = delete;

private:
    ILogicEditorHost& host_;
    QPointer<QWidget> control_;   // a control freed during the wait is left alone
    bool wasEnabled_ = false;
};

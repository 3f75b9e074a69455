#pragma once
// What the pages of the two area-30 sensor editors (the multi-function sensor's "frmSensorsH" and the ultrasonic
// sensor's "frmUltrasonic") use of their window. The window keeps the device being edited: the entry of a page's
// device list last chosen on any page (DevText, "SubNetID-DeviceID-Model") and its address and type, the target of
// every request of every page. A page reaches the window only through this interface, never another page.

#include <QString>
#include <QtGlobal>

class QComboBox;
class QWidget;

// A device-list entry "SubNetID-DeviceID-Model" taken apart.
struct TSensorsHDevice {
    bool Valid = false;   // both addresses are numbers 0..255
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;        // the rest of the entry
    QString Text;         // the entry, trimmed
};

class ISensorsHEditorHost {
public:
    virtual ~ISensorsHEditorHost() = default;

    // The window: owner of the pages' dialogs and message boxes, its title the caption of their messages.
    virtual QWidget* Window() = 0;
    virtual QString DevText() const = 0;
    virtual quint8 DevSubNetID() const = 0;
    virtual quint8 DevDeviceID() const = 0;
    virtual quint16 DevType() const = 0;
    // The entry becomes the window's device: DevText, its address and its type (looked up from the model), and
    // the basic page's address labels. False, leaving the device as it was, for an entry that names none.
    virtual bool TakeDevice(const QString& entry) = 0;
    // The device's address changed: every page's device list is filled again and DevText names the new address.
    virtual void DeviceMoved(const QString& newEntry) = 0;

    // A page's wait for the device: while one is held the window refuses to close and to change page.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    virtual bool IsBusy() const = 0;
};

// A page of an area-30 sensor editor as the window drives it: its device list, its clearing (the refresh's first
// step) and its device choice (the list's click handler, which loads the page).
class ISensorsHPage {
public:
    virtual ~ISensorsHPage() = default;
    virtual QComboBox* DeviceList() const = 0;
    virtual void ClearPage() = 0;
    virtual void DeviceChosen() = 0;
};

// Holds the window busy and disables a control (the button pressed, the list chosen) for one wait; both are
// given back at the end of the scope, whatever the wait did.
class TSensorsHBusy {
public:
    TSensorsHBusy(ISensorsHEditorHost& host, QWidget* control = nullptr);
    ~TSensorsHBusy();
    TSensorsHBusy(const TSensorsHBusy&) = delete;
    TSensorsHBusy& operator=(const TSensorsHBusy&) = delete;

private:
    ISensorsHEditorHost& host_;
    QWidget* control_;
    bool wasEnabled_ = false;
    bool hadFocus_ = false;
};

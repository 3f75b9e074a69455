#pragma once
// What the pages of the IR editor ("frmRemoteSender") use of their window: the caption, the pages a device type
// gets and the busy guard. The device chosen last and its type are the family's values (zanRemoteState.h),
// because the remote-sensor window reads them too. A page reaches the window only through this interface.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>
#include <QWidget>

class QComboBox;

// The pages of pageRemote in their order.
enum class TRemotePage { Device, Sender, Receiver, Logic, Security };

class IRemoteEditorHost : public IDeviceInfoWindow {
public:
    virtual ~IRemoteEditorHost() = default;

    virtual void SetCaption(const QString& caption) = 0;
    // The pages by CurIRDeviceType: 302/306 the sender only, 303/304 the receiver beside it, 305/309 all of them;
    // any other type shows the receiver and hides the security page, leaving the logic page as it was.
    virtual void ShowPagesByDeviceType() = 0;
    // Held around every device read and transfer of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
};

// The busy guard for the length of one read or transfer.
class TRemoteHostBusy {
public:
    explicit TRemoteHostBusy(IRemoteEditorHost& host) : host_(host) { host_.EnterBusy(); }
    ~TRemoteHostBusy() { host_.LeaveBusy(); }
    TRemoteHostBusy(const TRemoteHostBusy&) = delete;
    TRemoteHostBusy& operator=(const TRemoteHostBusy&) = delete;

private:
    IRemoteEditorHost& host_;
};

// One page of pageRemote as the window sees it.
class IRemotePage {
public:
    virtual ~IRemotePage() = default;
    virtual TRemotePage Role() const = 0;
    virtual QWidget* Widget() = 0;
    virtual void SetCaptions() = 0;
    // The page's own device list and the device it shows (its trimmed text).
    virtual QComboBox* DeviceList() const = 0;
    // The page entered: the device handed from the page left is chosen and read when it is another.
    virtual void Enter(const QString& deviceText) = 0;
};

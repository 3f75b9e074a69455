#pragma once
// What the pages of the basic security module editor ("frmsecurityModule") use of their window: the caption, the
// device they share, the control-target editor on their target lists and the busy guard. A page reaches the
// window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QString>
#include <QWidget>

class TZanStringGrid;

// A page's target list as the control-target editor opens on it (a double click on the list's grid).
struct TSecurityTargetList {
    QString DeviceText;     // the page's device item ("sub-net-device-model"); empty: nothing opens
    quint8 ListNo = 0;      // 1 arming targets, 2 alarm commands, 3 advanced commands, 4 vacation commands
    quint8 Area = 0;
    quint8 Mode = 0;
    quint8 OnList = 0;      // vacation: 0 the ON list, 1 the OFF list
    quint16 RowToSelect = 0;   // 0: none
};

class ISecurityModuleHost : public IDeviceInfoWindow {
public:
    virtual ~ISecurityModuleHost() = default;

    // The device chosen on the device page: the pages and the window's own reads follow it.
    virtual void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID) = 0;
    // The device page's item remembered at the last page change ("sub-net-device-model") and the module the
    // area page talks to: the pages' saves that name no list of their own use them.
    virtual QString CurDeviceText() const = 0;
    virtual quint8 SecuritySubNetID() const = 0;
    virtual quint8 SecurityDeviceID() const = 0;
    // The grid of a list (TTargetCallerGrid::SecurityList1 + ListNo - 1), whose rows the editor copies.
    virtual void RegisterTargetGrid(TTargetCallerGrid list, TZanStringGrid* grid) = 0;
    // The control-target editor, modal, on the list (with the modify right only); it writes what changed itself.
    virtual void OpenTargetEditorFor(const TSecurityTargetList& list) = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
};

class TSecurityHostBusy {
public:
    explicit TSecurityHostBusy(ISecurityModuleHost& host) : host_(host) { host_.EnterBusy(); }
    ~TSecurityHostBusy() { host_.LeaveBusy(); }
    TSecurityHostBusy(const TSecurityHostBusy&) = delete;
    TSecurityHostBusy& operator=(const TSecurityHostBusy&) = delete;

private:
    ISecurityModuleHost& host_;
};

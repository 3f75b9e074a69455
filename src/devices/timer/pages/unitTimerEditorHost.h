#pragma once
// What the pages of the timer editor ("frmTimer") use of their window: the window state every page shares (the
// device chosen last, its type and model, whether the window reads from the device, the IP port of the type,
// which channel page is shown, a channel's run status), the pages a device type gets, the device lists with
// their conditions, the device-choice check and the busy guard. A page reaches the window only through this
// interface, never another page's controls.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

struct TTimerDeviceClock;
struct TTimerLocationView;

class QComboBox;

// The pages of pageTimer in their order.
enum class TTimerPage { Device, Channel, ChannelNew, SysSetup, Monitor };

// The device lists of the window and the device types each one lists (area-4 devices only, types bound).
enum class TTimerDeviceList {
    All,                 // cboDeviceInDevice, cboDeviceInSys
    Older,               // cboDeviceInChannel: types 100, 101, 108
    NewerAtEntry,        // cboDeviceInNew, cboDeviceInMonitor at the entry: neither 100, 101, 102 nor 108
    NewerAtPageEntry,    // cboDeviceInNew entered empty: neither 100, 101 nor 108
    MonitorAtPageEntry,  // cboDeviceInMonitor entered empty: neither 100 nor 101
};

// The run status of a channel as LoadCurChannelRunStatus reads it.
struct TTimerChannelRunStatus {
    quint8 DayType = 0;
    quint8 SeasonIndex = 0;
    quint8 WeekID = 0;
    quint8 FeastID = 0;
};

struct TTimerWindowState {
    quint16 CurDeviceType = 0;       // the timer chosen last (entry, any page's device choice)
    QString CurModel;
    QString CurDeviceText;           // the device item handed from the page left to the page entered
    quint8 IsReadFrmDevice = 0;      // 1 once the window was entered to read from the device
    quint8 IsTimerHasIP = 0;         // the type chosen on the device page has an IP port
    quint8 IsNewChannelPage = 0;     // 1 while the newer channel page is the channel page shown
    TTimerChannelRunStatus CurChannelRunStatus;
};

class ITimerEditorHost : public IDeviceInfoWindow {
public:
    virtual ~ITimerEditorHost() = default;

    virtual void SetCaption(const QString& caption) = 0;
    virtual TTimerWindowState& State() = 0;

    // The pages by CurDeviceType: 100, 101, 102, 108 the older channel page; 104, 105 the newer channel page and
    // the monitor; any other type leaves the pages as they are.
    virtual void ShowPagesByDeviceType() = 0;
    // True when the list shows a device; otherwise frmQueControl/00612 under the window's caption.
    virtual bool IsDeviceSelected(const QComboBox* list) = 0;
    // The list emptied and filled with "SubNetID-DeviceID-Model" of the listed timers, ordered by address.
    virtual void FillDeviceList(QComboBox* list, TTimerDeviceList kind) = 0;

    // The items of the device page's list (the system page copies them into its own when it has none).
    virtual QStringList DevicePageItems() const = 0;
    // The sunrise and sunset view of the timer, modal.
    virtual void ViewSunriseAndSundown(quint8 subNetID, quint8 deviceID, const QString& model) = 0;

    // The busy guard of a page's wait: while held the window refuses to close, to change page and to take a new
    // entry. Nested holds count.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    virtual bool IsBusy() const = 0;

    // The window's one progress panel, over the pages while a long read runs (TTimerProgressPanel).
    virtual void ShowProgressPanel(const QString& title) = 0;
    virtual void HideProgressPanel() = 0;
    virtual void ResetProgress() = 0;
    virtual void StepProgress(int n) = 0;
    virtual bool IsProgressPanelShown() const = 0;
};

// Holds the window busy for a scope; nothing is released once the window is gone.
class TTimerHostBusy {
public:
    explicit TTimerHostBusy(ITimerEditorHost& host) : host_(host), window_(host.Window()) { host_.EnterBusy(); }
    ~TTimerHostBusy()
    {
        if (!window_.isNull())
            host_.LeaveBusy();
    }
    TTimerHostBusy(const TTimerHostBusy&) = delete;
    TTimerHostBusy& operator=(const TTimerHostBusy&) = delete;

private:
    ITimerEditorHost& host_;
    QPointer<QWidget> window_;
};

// A page of the window as the window drives it.
class ITimerPage {
public:
    virtual ~ITimerPage() = default;
    virtual TTimerPage Role() const = 0;
    virtual QWidget* Widget() = 0;
    virtual void SetCaptions() = 0;
    // The page's device list (filled by the entry or on entering).
    virtual QComboBox* DeviceList() const = 0;
    // The page entered: the device handed on chosen in its list (its choice runs) when its list shows another.
    virtual void Enter(const QString& deviceText) = 0;
    // What the page hands on when it is left.
    virtual QString DeviceText() const = 0;
    // The page's controls for the window's state (SetCtrlsEnabled of its kind).
    virtual void SetControlsEnabled(bool enabled) = 0;
    // A pass of the window's monitor pacer while the window is active and not busy (the monitor page polls).
    virtual void PacerTick() {}
};

// The system-setup page as the reply unit's clock and location reach it through the window.
class ITimerSysSetupView {
public:
    virtual ~ITimerSysSetupView() = default;
    virtual void ShowDeviceClock(const TTimerDeviceClock& clock) = 0;
    virtual void ShowLocation(const TTimerLocationView& location) = 0;
};

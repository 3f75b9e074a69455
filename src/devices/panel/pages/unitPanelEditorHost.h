#pragma once
// What a page of the panel editor (frmPanel) may ask of the window that holds it: the state of the panel the
// window shows (chosen on the device or the key page and handed from page to page), the busy guard while a page
// waits for the bus, the window's enabling and clearing rules, its caption and its gauge. A page never reaches
// another page's controls; what pages share goes through the window.

#include "foundation/state/zanWayOfData.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class TGauge;

// The pages that SetCtrlsEnable and ClearCtrls name by number (6 the device page, 7 the key page, 8 the key
// page's function list).
enum TPanelCtrlPage : int {
    PanelDevicePage = 6,
    PanelKeyPage = 7,
    PanelKeyFunList = 8,
};

// The state of the open window that every page works on.
struct TPanelWindowState {
    // The panel chosen on the device or key page: every request of every page goes to it.
    quint8 PanelSubNetID = 0;
    quint8 PanelDeviceID = 0;
    QString PanelModel;
    // The chosen device list item "SubNetID-DeviceID-Model", carried from page to page.
    QString PanelDeviceText;
    // DIndex of the panel of the key page (tmpDevice in the device way, tblDevice in the database way); the
    // HVAC, music and basic-setting pages set it again for their panel.
    QString PanelDIndex;
    TWayOfData PanelWayOfData = TWayOfData::Device;
    // Set while the device page or the key page loads a panel (the window refuses to close).
    bool IsPanelBusy = false;
    quint8 PanelKeysPerPage = 0;   // MaxValue of the panel's type
    quint8 PanelCurPage = 1;       // the key page shown, from 1
    quint8 PanelRemoteIndex = 0;   // the remote-address index of a wireless panel, from 0
    bool IsWirelessPanel = false;  // the panel's device area is 22
    bool PanelHasPagination = false;
    bool PanelHas99KeyObject = false;
    bool PanelHasKeyRelation = false;
    bool PanelHasDownloadPic = false;
    bool PanelHasAdjust = false;
    std::vector<quint8> PanelKeyModeList;   // KeyModeID of the panel's tmpKey rows in key order
    quint8 CurKeyModeID = 0;
    // The picture files chosen for the menu pictures (1..7) and the thermostat icons (1..8); empty = none.
    std::array<QString, 9> ConnPicFiles;
    // The panel type the window shows and the device area it was opened for (also its Tag).
    quint16 DeviceType = 0;
    quint8 DeviceArea = 0;
};

class IPanelEditorHost {
public:
    virtual ~IPanelEditorHost() = default;

    virtual TPanelWindowState& State() = 0;
    virtual const TPanelWindowState& State() const = 0;

    // The panel of a device list's item becomes the window's panel: the state above, the window's device type
    // and caption, and the pages and controls its type has. False for a text that names no device.
    virtual bool ChoosePanel(const QString& deviceText) = 0;

    // The window's rules of a page's controls around an operation (TPanelCtrlPage) and its clearing.
    virtual void SetCtrlsEnable(int page, bool enable) = 0;
    virtual void ClearCtrls(int page, bool clearList) = 0;

    // The busy state, one for the whole window: while it is held the window refuses to close and to take a new
    // entry. Nested holds keep the outermost state. Use TPanelHostBusy.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    virtual bool IsBusy() const = 0;

    // The window's caption (the title of its messages), the status-bar gauge gaNew and the window itself (the
    // owner of the pages' dialogs).
    virtual QString Caption() const = 0;
    virtual TGauge* Gauge() = 0;
    virtual QWidget* Window() = 0;
    // Whether the page's tab is shown (the panel's type decides).
    virtual bool IsPageShown(const QWidget* page) const = 0;
    // The panel's remark as the device page shows it.
    virtual QString DeviceRemarkText() const = 0;
    // A door panel's doorbell settings read into the doorbell sheet (the key page's doorbell button); false when
    // the type has none or a read failed.
    virtual bool ReadDoorbellSettings(quint8 subNetID, quint8 deviceID, quint16 deviceType) = 0;
    // Sends a picture file as picture `pictureNo` of the panel (the picture sheet's gauge steps); false after
    // saying so for a picture the panel cannot take, or when a packet is not acknowledged.
    virtual bool SendPanelPicture(const QString& fileName, quint8 pictureNo) = 0;
};

// The window busy for the guard's life: every wait of every page holds one, so a close during a wait is refused
// in one place. Once the program ends the window may have gone; then nothing is restored.
class TPanelHostBusy {
public:
    explicit TPanelHostBusy(IPanelEditorHost& host) : host_(host), window_(host.Window()) { host_.EnterBusy(); }
    ~TPanelHostBusy()
    {
        if (!window_.isNull())
            host_.LeaveBusy();
    }
    TPanelHostBusy(const TPanelHostBusy&) = delete;
    TPanelHostBusy& operator=(const TPanelHostBusy&) = delete;

private:
    IPanelEditorHost& host_;
    QPointer<QWidget> window_;
};

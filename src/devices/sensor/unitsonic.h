#pragma once
// TfrmUltrasonic ("frmUltrasonic"): the editor window of the ultrasonic sensor, device type 308 of device area
// 30. The main window opens it from the on-line list for every area-30 device whose type has no editor of its
// own (the multi-function sensor 307 has frmSensorsH).
//
// A thin host over one class a page. pageCurtain keeps the pages in a fixed order, since page switching and the
// refresh go by the tab index; the pages still to be built are hidden empty tabs that hold their places:
//   0 tabsheetDevice basic information (TSensorsHDevicePage, shared with frmSensorsH)
//   1 tabIRsend      IR emitter codes
//   2 tabReceive     IR receiver
//   3 tabdetail      sensor settings (TUltrasonicSettingsPage)
//   4 tabLogic       logic blocks
//   5 tabsecu        fire function
//   6 tabRelays      relay settings
//   7 tabtest        simulation test
// Every device list holds the working table's devices of area 30 and type 308.
//
// The window keeps the device last chosen on any page (DevText, its address and type); a page shown reads only
// when its list does not show that device, the refresh (N1, F5) clears the page shown and reads it again, and
// status panel 0 names the page. While a page waits for the device the window refuses to close, to change page
// and to take another device or entry (only the waiting sequence's own control is disabled); a request started
// meanwhile is refused as busy by the request layer.
//
// The area-30 reply unit reaches the open window through IUltrasonicWindowLink with decoded values; the window
// hands each to the page that shows it and keeps what is the window's own (the key modes, the echo values of
// the relay and IR code requests, the code count, the last live readings for the logic page).

#include "devices/sensor/UnitSenHReShow.h"
#include "devices/sensor/unitSensorsHEditorHost.h"
#include "devices/sensor/zanSensorHLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/zanForm.h"

#include <QWidget>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class TGauge;
class TSensorsHDevicePage;
class TUltrasonicSettingsPage;

class TfrmUltrasonic final : public TZanFormOf<QWidget>,
                             public ISensorsHEditorHost,
                             public IUltrasonicWindowLink,
                             public IDeviceRemarkLink,
                             public IDeviceMACLink {
public:
    explicit TfrmUltrasonic(QWidget* owner = nullptr);
    ~TfrmUltrasonic() override;

    // The entry of the on-line list: the window's device, its entry chosen on the basic page and read, then that
    // page shown. A device the working table does not list leaves every page without a device and reads nothing.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // ISensorsHEditorHost
    QWidget* Window() override { return this; }
    QString DevText() const override { return devText_; }
    quint8 DevSubNetID() const override { return devSubNetID_; }
    quint8 DevDeviceID() const override { return devDeviceID_; }
    quint16 DevType() const override { return devType_; }
    bool TakeDevice(const QString& entry) override;
    void DeviceMoved(const QString& newEntry) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }

    // IUltrasonicWindowLink
    void ShowItemRemark(int item, const QString& remark) override;
    void ShowEnableFlags(const std::vector<bool>& enabled) override;
    void ShowCompensation(const TSensorsHCompensation& values) override;
    void ShowSimulation(const TSensorsHSimulation& simulation) override;
    void ShowLiveStatus(const TUltrasonicLiveStatus& status) override;
    quint8 CurRelayNo() const override { return RelayNo; }
    quint8 CurCodeIndex() const override { return CodeIndex; }
    void SetCodeCount(quint8 codeCount, quint8 nextCodeIndex) override;
    void SetKeyModes(const TUltrasonicKeyModes& modes) override { KeyModes = modes; }
    void ShowKeyRemark(int row, const QString& remark) override;
    void ShowCodeSpace(const QString& text) override;
    void ShowPowerOnDelay(int seconds) override;

    // IDeviceRemarkLink, IDeviceMACLink: the basic page's reads.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    void pageCurtainChange();
    // The refresh of the page shown (pop-up item N1, F5).
    void N1Click();

    QTabWidget* pageCurtain;
    TSensorsHDevicePage* tabsheetDevice;
    QWidget* tabIRsend;
    QWidget* tabReceive;
    TUltrasonicSettingsPage* tabdetail;
    QWidget* tabLogic;
    QWidget* tabsecu;
    QWidget* tabRelays;
    QWidget* tabtest;
    QStatusBar* stabarMain;
    QLabel* stabarPanel0;
    TGauge* gauge;
    QMenu* pomnuPage;
    QAction* N1;

    // The IR receiver's key modes, key n at [n - 1].
    TUltrasonicKeyModes KeyModes{};
    // The relay and IR code a pending relay or code reply must echo; the code count and next free index.
    quint8 RelayNo = 0;
    quint8 CodeIndex = 0;
    quint8 CodeCount = 0;
    quint8 NextCodeIndex = 0;
    // The last live readings (the logic page shows them as well).
    TUltrasonicLiveStatus LiveStatus;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* AddPendingPage(const char* name);
    QString PageCaption(int index) const;
    // Every page's device list filled again, each showing `entry` when it lists it.
    void FillDeviceLists(const QString& entry);
    void ApplyRights();
    ISensorsHPage* PageAt(int index) const;

    std::vector<ISensorsHPage*> pages_;   // by tab index; none for a page still to be built
    QString devText_;
    quint8 devSubNetID_ = 0;
    quint8 devDeviceID_ = 0;
    quint16 devType_ = 0;
    int busyDepth_ = 0;
};

// The form factory and the editor of area 30 for every type without one of its own.
void RegisterUltrasonicEditor();

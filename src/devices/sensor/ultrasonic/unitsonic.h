#pragma once
// TfrmUltrasonic ("frmUltrasonic"): the editor window of the ultrasonic sensor, device type 308 of device area
// 30. The main window opens it from the on-line list for every area-30 device whose type has no editor of its
// own (the multi-function sensor 307 has frmSensorsH).
//
// A thin host over one class a page, on the area-30 host frame both sensor editors share
// (TSensorsHEditorWindow). pageCurtain keeps the pages in a fixed order, since page switching and the refresh go
// by the tab index:
//   0 tabsheetDevice basic information (TSensorsHDevicePage, shared with frmSensorsH)
//   1 tabIRsend      IR emitter codes (TUltrasonicIRSendPage)
//   2 tabReceive     IR receiver (TUltrasonicIRReceivePage)
//   3 tabdetail      sensor settings (TUltrasonicSettingsPage)
//   4 tabLogic       logic blocks (TUltrasonicLogicPage)
//   5 tabsecu        fire function (TSensorsHFirePage, shared with frmSensorsH)
//   6 tabRelays      relay settings (TUltrasonicRelayPage)
//   7 tabtest        simulation test (TSensorsHSimulationPage, shared with frmSensorsH)
// Every device list holds the working table's devices of area 30 and type 308.
//
// The window keeps the device last chosen on any page (DevText, its address and type); a page shown reads only
// when its list does not show that device, the refresh (N1, F5) clears the page shown and reads it again, and
// status panel 0 names the page. While a page waits for the device the window refuses to close, to change page
// and to take another device or entry (only the waiting sequence's own control is disabled); a request started
// meanwhile is refused as busy by the request layer.
//
// The area-30 reply unit reaches the open window through IUltrasonicWindowLink with decoded values; the window
// hands each to the page that shows it and keeps what is the window's own (the key modes, the last live
// readings); the IR code state is the emitter page's, the relay a remark reply must echo the relay page's. The logic page's status
// texts are composed here from the settings page's captions and the readings.
//
// The control-target editor finds the window by its name: its rows (ITargetCallerLink) are the logic page's
// target grid or the IR receiver page's key targets, by the grid asked; its title (ITargetCallerTexts) is the
// target button of the page shown. The key-remark and key-mode dialogs reach the IR receiver page's key grid and
// the window's key modes through IRemoterKeyGridLink and IKeyModePageLink.

#include "devices/sensor/area30/protocol/UnitSenHReShow.h"
#include "devices/sensor/area30/pages/unitSensorsHEditorWindow.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicHost.h"
#include "devices/sensor/area30/protocol/zanSensorHLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "familylinks/zanTargetEditorLinks.h"

class TSensorsHDevicePage;
class TSensorsHFirePage;
class TSensorsHSimulationPage;
class TUltrasonicIRReceivePage;
class TUltrasonicIRSendPage;
class TUltrasonicRelayPage;
class TUltrasonicLogicPage;
class TUltrasonicSettingsPage;

class TfrmUltrasonic final : public TSensorsHEditorWindow,
                             public ISensorsHLogicHost,
                             public IUltrasonicWindowLink,
                             public IDeviceRemarkLink,
                             public IDeviceMACLink,
                             public ITargetCallerLink,
                             public ITargetCallerTexts,
                             public IRemoterKeyGridLink,
                             public IKeyModePageLink {
public:
    explicit TfrmUltrasonic(QWidget* owner = nullptr);
    ~TfrmUltrasonic() override;

    // The entry of the on-line list: the window's device, its entry chosen on the basic page and read, then that
    // page shown. A device the working table does not list leaves every page without a device and reads nothing.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // ISensorsHEditorHost
    void DeviceMoved(const QString& newEntry) override;

    // ISensorsHLogicHost
    bool IsSensorEnabled(int sensor) const override;
    QString LiveStatusCaption() const override;
    QString EnablesCaption() const override;
    QString SensorCaption(int sensor) const override;
    TGauge* Gauge() override { return gauge; }

    // ITargetCallerLink, ITargetCallerTexts: the logic page's target list, the IR receiver page's key targets.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid grid) override;
    QString TargetCallerText(TTargetCallerText which) const override;

    // IUltrasonicWindowLink
    void ShowItemRemark(int item, const QString& remark) override;
    void ShowEnableFlags(const std::vector<bool>& enabled) override;
    void ShowCompensation(const TSensorsHCompensation& values) override;
    void ShowSimulation(const TSensorsHSimulation& simulation) override;
    void ShowLiveStatus(const TUltrasonicLiveStatus& status) override;
    quint8 CurRelayNo() const override;
    quint8 CurCodeIndex() const override;
    void SetCodeCount(quint8 codeCount, quint8 nextCodeIndex) override;
    void SetKeyModes(const TUltrasonicKeyModes& modes) override { KeyModes = modes; }
    void ShowKeyRemark(int row, const QString& remark) override;
    void ShowCodeSpace(const QString& text) override;
    void ShowPowerOnDelay(int seconds) override;

    // IRemoterKeyGridLink, IKeyModePageLink: the IR receiver page's keys and the key modes.
    std::vector<TRemoterKeyRow> RemoterKeyRows() const override;
    void SetRemoterKeyRemarks(const QStringList& remarks) override;
    void SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows) override;
    QString RemoterCaption() const override { return windowTitle(); }
    QString KeyRemarkButtonCaption() const override;
    QString KeyModeButtonCaption() const override;
    QByteArray PageKeyModes() const override;
    QByteArray AllKeyModes() const override;
    void SetAllKeyModes(const QByteArray& modes) override;
    void ShowKeyModeTexts(const QStringList& texts) override;
    void ReloadKeyPage() override;

    // IDeviceRemarkLink, IDeviceMACLink: the basic page's reads.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    TSensorsHDevicePage* tabsheetDevice;
    TUltrasonicIRSendPage* tabIRsend;
    TUltrasonicIRReceivePage* tabReceive;
    TUltrasonicSettingsPage* tabdetail;
    TUltrasonicLogicPage* tabLogic;
    TSensorsHFirePage* tabsecu;
    TUltrasonicRelayPage* tabRelays;
    TSensorsHSimulationPage* tabtest;

    // The IR receiver's key modes, key n at [n - 1].
    TUltrasonicKeyModes KeyModes{};
    // The last live readings (the logic page shows them as well).
    TUltrasonicLiveStatus LiveStatus;

protected:
    void SetFormCaptions() override;
    void ShowTakenDevice(const TSensorsHDevice& device) override;
    // Status panel 0 names the page shown.
    void PageShown(int index) override;

private:
    QString PageCaption(int index) const;
    // Every page's device list filled again, each showing `entry` when it lists it.
    void FillDeviceLists(const QString& entry);
    void ApplyRights();
};

// The form factory and the editor of area 30 for every type without one of its own.
void RegisterUltrasonicEditor();

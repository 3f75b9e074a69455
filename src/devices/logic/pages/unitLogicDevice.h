#pragma once
// The logic editor ("frmLogicDevice", device area 51, opened from the on-line list): a thin host over one class a
// page of its page control `page`: the device page (tabsheetDevice), the logic-table page (tabsheetConfig), the
// system-setup page (tabsheetSysSetup) and the controlled-group page (TabControlledGroup). The window keeps the
// logic device being edited (the family's
// CurLogic... values), hands it from page to page, refuses to close, change page or take an entry while a page
// waits for the device, and passes on to its page what the reply display hands it (remark and MAC, context 1808;
// network settings, context 1809) and what the logic reply unit shows in it (clock and location on the system
// page, the enable flag on the logic-table page).
// Closing clears the drawing's records and the day types' read flags.

#include "familylinks/zanLogicWindowLinks.h"
#include "devices/logic/pages/unitLogicEditorHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QLabel;
class QStatusBar;
class QTabWidget;
class TGauge;
class TLogicConfigPage;
class TLogicDevicePage;
class TLogicGroupPage;
class TLogicSysSetupPage;

class TfrmLogicDevice final : public TZanFormOf<QWidget>,
                              public ILogicEditorHost,
                              public IDeviceRemarkLink,
                              public IDeviceMACLink,
                              public IDeviceNetInfoLink,
                              public ILogicGroupLink,
                              public ILogicDeviceLink {
public:
    explicit TfrmLogicDevice(QWidget* owner = nullptr);
    ~TfrmLogicDevice() override;

    // The entry of the on-line list: the device (its model as the list shows it) chosen on the device page and
    // read, that page shown. A device the list does not name leaves the page without a device.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType);

    // ILogicEditorHost
    QWidget* Window() override { return this; }
    bool TakeDevice(const QString& entry) override;
    void DeviceMoved(const QString& newEntry) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }
    void ShowStatus(int panel, const QString& text) override;
    TGauge* Gauge() override { return gamy; }

    // What the reply display hands the window.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override;

    // What the logic reply unit shows.
    void ShowDeviceClock(const TLogicDeviceClock& clock) override;
    void ShowLocation(const TLogicLocationView& location) override;
    void ShowDeviceEnable(bool enabled) override;

    // The control-target editor's controlled group (zanLogicControlledGroups.h).
    bool ReadControlledGroupMembers(quint16 groupNo) override;
    TLogicGroupMembers ControlledGroupMembers() const override;
    QString GetLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo) override;
    void SetControlledGroupMember(const TLogicGroupMemberRecord& member) override;

    // A page shown: it takes the window's device when its list shows another one.
    void pageChange();

    QTabWidget* page;
    TLogicDevicePage* tabsheetDevice;
    TLogicConfigPage* tabsheetConfig;
    TLogicSysSetupPage* tabsheetSysSetup;
    TLogicGroupPage* TabControlledGroup;
    QStatusBar* stabar;
    QLabel* stabarPanel0;
    QLabel* stabarPanel1;
    QLabel* stabarPanel2;
    TGauge* gamy;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RefuseWhileBusy();

    int busyDepth_ = 0;
};

// The form factory and the on-line list's editor of area 51.
void RegisterLogicEditor();

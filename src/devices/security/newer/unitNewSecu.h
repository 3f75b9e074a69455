#pragma once
// The newer security module editor ("frmNewSecu", every area-9 type but the 3055): a thin host over one class a
// page of pageQueControl. It keeps the device the pages share (the device key, sub-net and device), guards
// closing and page changes while a page waits for the module, hands what the replies give it (remark, MAC,
// clock) to the device page and answers the control-target editor with the rows of the pages' target grids.
// The window caption is the catalogue's description of the module's type, so one window serves every model.

#include "devices/security/links/zanSecurityWindowLinks.h"
#include "devices/security/module/unitSecurityEditorKit.h"
#include "devices/security/module/unitSecurityModuleHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/zanForm.h"

#include <QWidget>
#include <vector>

class QAction;
class QTabWidget;
class TGauge;
class TNewSecuAlarmPage;
class TNewSecuAreaPage;
class TNewSecuArmingPage;
class TNewSecuBypassPage;
class TNewSecuDefencePage;
class TNewSecuDialPage;
class TNewSecuHistoryBox;
class TNewSecuPage;
class TNewSecuVacationPage;
class TSecurityDevicePage;
class TWindowStatusBar;

class TfrmNewSecu final : public TZanFormOf<QWidget>,
                          public ISecurityModuleHost,
                          public IDeviceRemarkLink,
                          public IDeviceMACLink,
                          public ISecurityEditorLink,
                          public ITargetCallerLink {
public:
    explicit TfrmNewSecu(QWidget* owner = nullptr);
    ~TfrmNewSecu() override;

    // The main window's entry: the module's item is chosen in the device list and read; the device page shown.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // ISecurityModuleHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID) override;
    // A page's grid of target list n (1 buzzer, 2 dial, 3 arming, 4 alarm, 5 vacation, 6 defence).
    void RegisterTargetGrid(TTargetCallerGrid list, TZanStringGrid* grid) override;
    // The control-target editor on a page's list: ListNo the page kind 1-6, Mode the item (event, arming or
    // alarm type, period or defence level), OnList the vacation page's OFF state.
    void OpenTargetEditorFor(const TSecurityTargetList& list) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busy_.IsBusy(); }

    QString CurDeviceText() const override { return deviceKey_; }
    quint8 SecuritySubNetID() const override { return subNetID_; }
    quint8 SecurityDeviceID() const override { return deviceID_; }
    quint16 DeviceType() const { return deviceType_; }

    // The page change: the device page's item becomes the device key the other pages choose; the page shown
    // is read for it.
    void pageQueControlChange(int index);
    // The popup's refresh: the page shown is read again as its own Refresh button does.
    void RefreshClick();

    // What the replies hand the window: the remark (context 0), the MAC (1811), the clock (0xDA01).
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowSecurityDateTime(const TSecurityDateTime& clock) override;

    // ITargetCallerLink: the rows of the pages' target lists; the window does not read again afterwards.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}

    // Panel 2 of the status bar: the progress of the history clear.
    TGauge* Gauge() const;

    QTabWidget* pageQueControl;
    TSecurityDevicePage* tabsheetDevice;
    TNewSecuHistoryBox* grpHistory;
    TNewSecuAreaPage* TabSheet1;
    TNewSecuDialPage* TabSheet3;
    TNewSecuArmingPage* TabSheet4;
    TNewSecuAlarmPage* TabSheet5;
    TNewSecuVacationPage* TabSheet6;
    TNewSecuBypassPage* TabSheet2;
    TNewSecuDefencePage* TabSheet7;
    QAction* Refresh;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceLists();

    QString deviceKey_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    TSecurityTabsBusy busy_;
    TSecurityTargetGrids targetGrids_;
    std::vector<TNewSecuPage*> pages_;
};

// The form factory and the editor of every area-9 type but the 3055 (the on-line list).
void RegisterNewSecurityEditor();

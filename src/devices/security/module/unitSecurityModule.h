#pragma once
// The basic security module editor ("frmsecurityModule", type 3055 of device area 9): a thin host over one class
// a page of pageQueControl. It keeps the device the pages share (CurDeviceText, SecuritySubNetID and
// SecurityDeviceID), guards closing and page changes while a page waits for the module, and hands what the
// replies give it (remark, MAC, clock) to the page they belong to. A page change remembers the device page's
// module, chooses it in the new page's list and opens that page with the area of the area page; the pages are
// known by kind, so a change reads the same in both languages.

#include "devices/security/links/zanSecurityWindowLinks.h"
#include "devices/security/module/unitSecurityEditorKit.h"
#include "devices/security/module/unitSecurityModuleHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/zanForm.h"

#include <QWidget>
#include <vector>

class QTabWidget;
class TSecurityDevicePage;
class TSecurityPage;
class TSecurityAreaPage;
class TSecurityArmingPage;
class TSecurityDialPage;
class TSecurityAlarmPage;
class TSecurityVacationPage;
class TSecurityBypassPage;
class TSecurityAdvancedPage;
class TSecurityHistoryBox;

inline constexpr quint16 SecurityModuleType = 3055;

class TfrmsecurityModule final : public TZanFormOf<QWidget>,
                                 public ISecurityModuleHost,
                                 public IDeviceRemarkLink,
                                 public IDeviceMACLink,
                                 public ISecurityEditorLink,
                                 public ITargetCallerLink {
public:
    explicit TfrmsecurityModule(QWidget* owner = nullptr);
    ~TfrmsecurityModule() override;

    // The main window's entry: the module's item is chosen in the device list and read; page 1 shown.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // ISecurityModuleHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID) override;
    void RegisterTargetGrid(TTargetCallerGrid list, TZanStringGrid* grid) override;
    void OpenTargetEditorFor(const TSecurityTargetList& list) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busy_.IsBusy(); }

    QString CurDeviceText() const override { return curDeviceText_; }
    quint8 SecuritySubNetID() const override { return securitySubNetID_; }
    quint8 SecurityDeviceID() const override { return securityDeviceID_; }

    // The page change: the device remembered, the new page's module chosen, the page opened with the area.
    void pageQueControlChange(int index);

    // What the replies hand the window: the remark (context 0), the MAC (1811), the clock (0xDA01).
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowSecurityDateTime(const TSecurityDateTime& clock) override;

    // ITargetCallerLink: the rows of the pages' target lists; the window does not read again afterwards.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}

    QTabWidget* pageQueControl;
    TSecurityDevicePage* tabsheetDevice;
    TSecurityAreaPage* TabSheet1;
    TSecurityDialPage* TabSheet3;
    TSecurityArmingPage* TabSheet4;
    TSecurityAlarmPage* TabSheet5;
    TSecurityVacationPage* TabSheet6;
    TSecurityBypassPage* TabSheet2;
    TSecurityAdvancedPage* TabSheet7;
    TSecurityHistoryBox* grpHistory;   // on the device page

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceLists();
    void AddPage(TSecurityPage* page);

    QString curDeviceText_;
    quint8 securitySubNetID_ = 0;
    quint8 securityDeviceID_ = 0;
    TSecurityTabsBusy busy_;
    TSecurityTargetGrids targetGrids_;
    std::vector<TSecurityPage*> pages_;   // after the device page, in tab order
};

// The form factory and the editor of the 3055 in area 9 (the on-line list).
void RegisterSecurityModuleEditor();

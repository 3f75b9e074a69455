#pragma once
// What both security module editors ("frmsecurityModule" for the 3055, "frmNewSecu" for the newer modules) are
// alike as hosts of their pages: the device the pages share, the busy guard over the tab bar and the close, the
// replies handed to the device page, the pages' target grids the control-target editor copies, and that editor
// opened on one of them. Each editor makes its own pages and decides what a page change reads.

#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/security/module/pages/unitSecurityModuleHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <map>
#include <vector>

class QComboBox;
class QTabWidget;
class TSecurityDevicePage;

class TSecurityEditorWindow : public TZanFormOf<QWidget>,
                              public ISecurityModuleHost,
                              public IDeviceRemarkLink,
                              public IDeviceMACLink,
                              public ISecurityEditorLink,
                              public ITargetCallerLink {
public:
    // ISecurityModuleHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID) override;
    QString CurDeviceText() const override { return deviceText_; }
    quint8 SecuritySubNetID() const override { return subNetID_; }
    quint8 SecurityDeviceID() const override { return deviceID_; }
    void RegisterTargetGrid(TTargetCallerGrid list, TZanStringGrid* grid) override;
    // The control-target editor, modal, on a page's list: nothing without a module in the list's device item or
    // without the modify right. The editor writes what changed itself.
    void OpenTargetEditorFor(const TSecurityTargetList& list) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busy_.IsBusy(); }

    // What the replies hand the window: the remark, the MAC and the clock go to the device page.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowSecurityDateTime(const TSecurityDateTime& clock) override;

    // ITargetCallerLink: the rows of the pages' target lists; the window does not read again afterwards.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}

    QTabWidget* pageQueControl;
    TSecurityDevicePage* tabsheetDevice = nullptr;   // made by the editor with its module kind's flags

protected:
    // The window closes itself when closed; its tab widget is made here, first of its controls.
    TSecurityEditorWindow(QWidget* owner, const QString& formName);

    void closeEvent(QCloseEvent* event) override;
    // Every list filled with the security modules of the project (area 9), none chosen: the device page's and
    // the pages' own. A list that cannot be read stays as it is.
    void FillDeviceLists(const std::vector<QComboBox*>& pageLists);
    // The main window's entry on the device page: the address and model shown, the module's item chosen and read.
    void ChooseModule(quint8 subNetID, quint8 deviceID, const QString& model);
    // The page change's first step: the device page's item becomes the device the pages share (0, 0 when it
    // names no module). Gives the item's text.
    QString TakeDevicePageModule();

private:
    QString deviceText_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    TTabsBusyCount busy_;
    std::map<TTargetCallerGrid, TZanStringGrid*> targetGrids_;
};

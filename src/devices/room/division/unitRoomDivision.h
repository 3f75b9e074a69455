#pragma once
// The room-division window ("frmRoomDivision", device area 20): a thin host over one class a page of `page` (the
// device, panel-grouping and keys-and-targets pages). One window at a time, not modal. It carries the device chosen
// last (DivDeviceText) from the page left to the page entered, which chooses and reads it; it holds the busy state
// of every page's wait (closing and page changes refused meanwhile) and hands what the replies give it to the
// device page. Only the pages that exist are shown.

#include "devices/room/division/unitRoomDivisionHost.h"
#include "devices/room/division/zanRoomDivisionLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <vector>

class QTabWidget;
class TRoomDivisionDevicePage;
class TRoomDivisionGroupPage;
class TRoomDivisionKeyPage;

class TfrmRoomDivision final : public TZanFormOf<QWidget>,
                               public IRoomDivisionHost,
                               public IRoomDivisionValidLink,
                               public IDeviceRemarkLink,
                               public IDeviceMACLink,
                               public ITargetCallerLink {
public:
    explicit TfrmRoomDivision(QWidget* owner = nullptr);
    ~TfrmRoomDivision() override;

    // The main window's entry: that device shown on the device page; the combination model's tables emptied.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model,
                                const QString& dIndex);

    // IRoomDivisionHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void EnterBusy() override;
    void LeaveBusy() override;
    void KeysPageTakesDeviceAgain(const QString& deviceText) override;

    // What the replies hand the window.
    void ShowDeviceValid(bool valid) override;
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    // The control-target editor's rows: the keys page's target grid (columns 1 to 7).
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid grid) override;

    QTabWidget* page;
    TRoomDivisionDevicePage* tabsheetDevice;
    TRoomDivisionGroupPage* tabsheetGroup;
    TRoomDivisionKeyPage* tabsheetConfig;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceLists();
    // The page left gives the device chosen last; the page entered chooses it when it shows another.
    void pageChange(int index);
    IRoomDivisionPage* PageAt(int index) const;

    std::vector<std::pair<QWidget*, IRoomDivisionPage*>> pages_;
    IRoomDivisionPage* currentPage_ = nullptr;
    int busyDepth_ = 0;
};

// The form factory and the editor of area 20 (the on-line list, the menu item).
void RegisterRoomDivisionEditor();

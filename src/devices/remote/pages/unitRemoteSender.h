#pragma once
// The IR editor ("frmRemoteSender", device area 13): a thin host over one class a page of pageRemote. It keeps
// which pages a device type gets, hands the device of the page left to the page entered, reads the key list of
// a remote sensor at the entry, guards closing while a page waits for the device, and hands what the reply
// display gives it to the page it belongs to. Its shared state is the family's (zanRemoteState.h).
//
// The pages are built one by one: the host shows only pages that exist; ShownPages() tells which pages the
// current device type gets whether they exist yet or not.

#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/protocol/zanRemoteWindowLinks.h"
#include "familylinks/zanRemoteLibraryView.h"
#include "devices/remote/pages/unitRemoteEditorHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <set>
#include <vector>

class QTabWidget;
class TRemoteDevicePage;
class TRemoteLogicPage;
class TRemoteSecurityPage;
class TRemoteReceiverPage;
class TRemoteSenderPage;

class TfrmRemoteSender final : public TZanFormOf<QWidget>,
                               public IRemoteEditorHost,
                               public IDeviceRemarkLink,
                               public IDeviceMACLink,
                               public IRemoteSenderReplyLink,
                               public IRemoteReceiverKeysLink,
                               public IRemoteSenderKeyRemarkLink,
                               public IRemoterKeyGridLink,
                               public ITargetCallerLink,
                               public IRemoteEnvironLink,
                               public IRemoteLibraryView {
public:
    explicit TfrmRemoteSender(QWidget* owner = nullptr);
    ~TfrmRemoteSender() override;

    // The main window's entry (flag 1 and the device of the on-line list).
    void ReceiveValueFrmSrcForm(quint8 flag, quint8 subNetID, quint8 deviceID, const QString& model);

    // IRemoteLibraryView: the library box of the sender page follows a changed code library.
    void FillRemoteDeviceCombo() override;
    void cboDeviceForRemoteClick() override;

    // IRemoteEditorHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }
    void ShowPagesByDeviceType() override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busyDepth_ > 0; }

    // The pages the current device type gets (built or not), and whether the sender page's note is shown.
    const std::set<TRemotePage>& ShownPages() const { return shownPages_; }
    bool IsHintShown() const { return hintShown_; }
    // The page change: the device of the page left handed to the page entered.
    void pageRemoteChange(int index);

    // The remark and MAC replies of the device page's reads.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    // The reply unit's values, handed to the page that shows each (the remote sensor's delay, sensitivity and light
    // level to the logic page); while the window is closed they are shown nowhere, and the reply unit has stored them
    // all the same.
    void ShowFunctionEnabled(bool enabled) override;
    void ShowReceiverKeyMode(int row, const QString& modeText) override;
    void ShowRemoterKeyRemark(int keyNo, const QString& remark) override;
    void ReadReceiverKeysAgain() override;
    // The receiver page's key grid, for the key-remark dialog.
    std::vector<TRemoterKeyRow> RemoterKeyRows() const override;
    void SetRemoterKeyRemarks(const QStringList& remarks) override;
    void SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows) override;
    QString RemoterCaption() const override { return windowTitle(); }
    QString KeyRemarkButtonCaption() const override;
    // The control-target editor's rows: the receiver page's targets of the chosen key.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}
    // The logic page's values and its functions' remarks (the remark display's context 1810).
    void ShowDepartTime(int seconds) override;
    void ShowSensitivity(int sensitivity) override;
    void ShowMemoryUse(const QString& percentText) override;
    void ShowCurrentLight(int level) override;
    void ShowEnvironRemark(int row, const QString& remark) override;

    QTabWidget* pageRemote;
    TRemoteDevicePage* tabsheetDevice;
    TRemoteSenderPage* tabsheetSender;
    TRemoteReceiverPage* tabsheetReveiver;
    TRemoteLogicPage* tabLogicInfo;
    TRemoteSecurityPage* TabSecuritySet;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    IRemotePage* PageAt(int index) const;
    void ApplyShownPages();
    // The device page's list: every IR device of the working table, none chosen.
    void FillDeviceList();
    // The keys of a 305 or 309 that hold a code, into RemoteKeyList; false when a request failed.
    bool ReadKeyList(quint8 subNetID, quint8 deviceID, quint16 deviceType);

    std::vector<IRemotePage*> pages_;
    std::set<TRemotePage> shownPages_;
    IRemotePage* currentPage_ = nullptr;
    bool hintShown_ = false;
    int busyDepth_ = 0;
};

// The form factory and the editor of area 13 (the on-line list's double click, the menu and its tool button).
void RegisterRemoteEditor();

#pragma once
// TfrmDMX ("frmDMX"): the editor window of the DMX 8-channel input module (device area 14). A thin host over
// its two pages in pagePanel: the device page (tabsheetPanel) and the channel page (tabsheetKeyFun). The window
// keeps the entry, the editor state both pages share (the module chosen on one page is chosen on the other when
// it is entered), the rules that enable, clear and show the pages' controls, the busy state and closing.
//
// While a load or a target save waits for the module the window refuses to close (public/99908). The replies of
// context 450 reach it through the device-info links (remark, MAC), the key-remark grid link and the DMX target
// link; the control-target editor reaches its ON and OFF grids as ITargetCallerLink.

#include "devices/panel/dmx/unitDMXEditorHost.h"
#include "devices/panel/protocol/zanPanelWindowLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QTabWidget;
class TDMXChannelPage;
class TDMXDevicePage;

class TfrmDMX final : public TZanFormOf<QWidget>,
                      public IDMXEditorHost,
                      public IDeviceRemarkLink,
                      public IDeviceMACLink,
                      public IPanelKeyRemarkGridLink,
                      public IDMXKeyTargetsLink,
                      public ITargetCallerLink,
                      public IPanelKeyPageLink {
    Q_OBJECT
public:
    explicit TfrmDMX(QWidget* owner = nullptr);
    ~TfrmDMX() override;

    // Opens the window on a module: `fromDevice` 1 the device way, 0 the database way. The area, remark and
    // extra text are not used.
    void ReceiveValueFrmSrcForm(quint8 fromDevice, quint8 deviceArea, const QString& model, const QString& remark,
                                quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& extra);

    // ---- IDMXEditorHost ----------------------------------------------------------------------------------------
    TDMXEditorState& State() override { return DMXEditorState(); }
    void SetCtrlsEnable(int page, bool enable) override;
    void SetCtrlsVisible(int page, bool deviceWay) override;
    void ClearCtrls(int page, bool withList) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override;
    QString Caption() const override { return windowTitle(); }
    QWidget* Window() override { return this; }
    void InitCtrlsEnable();
    void SetUserRight();

    // ---- Links of the replies and of the target editor -----------------------------------------------------------
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowKeyRemark(int keyNo, const QString& remark) override;
    QString FirstObjectText() const override;
    void ShowDMXKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row, quint8 onOffStatus) override;
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid /*grid*/) override {}

    // ---- The channel page as the key remark and threshold dialogs see it (a module without pages) -------------
    std::vector<TPanelKeyRow> KeyRows() const override;
    QString ShownKeyText() const override;
    void SelectKeyPageRow(int grid, int row) override;
    void SetKeyFunParamTitles() override {}
    quint8 KeyPage() const override { return 0; }
    quint8 KeysPerPage() const override;
    int PageKeyOffset() const override { return 0; }
    bool IsWirelessKeyPage() const override { return false; }
    quint8 KeyPageRemoteIndex() const override { return 0; }
    void ReloadKeyListKeepingRow() override;
    void SetKeyColumn(int col, const QStringList& texts) override;

    QTabWidget* pagePanel;
    TDMXDevicePage* tabsheetPanel;
    TDMXChannelPage* tabsheetKeyFun;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pagePanelChanging(int leftIndex);
    void pagePanelChange();
    void EnterDevicePage();
    void EnterChannelPage();

    int busyDepth_ = 0;
    int shownPage_ = 0;
    bool isKeyPageLoaded_ = false;
    bool pageChangeQuiet_ = false;
};

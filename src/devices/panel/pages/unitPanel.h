#pragma once
// TfrmPanel ("frmPanel", Hint "frmPanel", Tag = the device area it was opened for): the editor window of wall
// panels (area 2) and wireless panels (area 22). A thin host over one class per page of its page control
// pagePanel: the device page (tabsheetPanel), the key page (tabsheetKeyFun), the HVAC (tabAirFun), thermostat
// (tabTh), music (TabMusic), basic-settings (tabBasicSetting) and radio (tabRadio) pages. The window keeps the
// entry, the state of the panel shown (handed from page to page), the pages a panel's type has, the rules that
// enable and clear the pages' controls, the busy state, the status bar with its gauge gaNew, and closing; the
// pages reach it only through IPanelEditorHost.
//
// While a page waits for the panel (TPanelHostBusy) the window refuses to close (public/99908) and to take a new
// entry (public/99950). The replies reach the window through the device-info links (remark, MAC, network
// settings) and the key-function links; the LED levels are placed by name (ShowPanelLEDLevel).

#include "devices/panel/pages/unitPanelEditorHost.h"
#include "devices/panel/protocol/zanPanelWindowLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <array>

class QLabel;
class QStatusBar;
class QTabWidget;
class TGauge;
class TPanelAirPage;
class TPanelBasicPage;
class TPanelDevicePage;
class TPanelKeyPage;
class TPanelMusicPage;
class IPanelPage;
class TPanelRadioPage;
class TPanelThermostatPage;

class TfrmPanel final : public TZanFormOf<QWidget>,
                        public IPanelEditorHost,
                        public IDeviceRemarkLink,
                        public IDeviceMACLink,
                        public IDeviceNetInfoLink,
                        public IPanelKeyFunTargetLink,
                        public IPanelKeyFunObjectLink,
                        public IPanelChosenDeviceLink,
                        public IPanelKeyRemarkGridLink,
                        public IPanelKeyTargetsLink,
                        public ITargetCallerLink,
                        public ITargetKeySideLink,
                        public IPanelKeyPageLink {
    Q_OBJECT
public:
    explicit TfrmPanel(QWidget* owner = nullptr);
    ~TfrmPanel() override;

    // Opens the window on a panel: `fromDevice` 1 the device way, 0 the database way; the main window's menu
    // passes address 0-0 and an empty model, which chooses no panel. The remark and the extra text are not used.
    void ReceiveValueFrmSrcForm(quint8 fromDevice, quint8 deviceArea, const QString& model, const QString& remark,
                                quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& extra);

    // ---- Window rules ----------------------------------------------------------------------------------------
    // The pages and controls of a panel type (the device area taken again from the type).
    void ApplyTypeRules(quint16 deviceType);
    void SetCtrlsVisible(int page, bool deviceMode);
    void InitCtrlsEnable();
    void SetUserRight();
    // Sends a picture file to the panel in 16-byte packets (the gauge of the panel-picture sheet steps by 5 a
    // packet). False, after saying so, for a picture that does not fit the panel's 1280 bytes or fills less than
    // one packet, and when a packet is not acknowledged.
    bool SendPanelPicture(const QString& fileName, quint8 pictureNo) override;
    // The icon file the window took for its area (Wireless.ico or Panel1.ico).
    QString FormIconFile() const { return iconFile_; }

    // ---- IPanelEditorHost ------------------------------------------------------------------------------------
    TPanelWindowState& State() override { return state_; }
    const TPanelWindowState& State() const override { return state_; }
    bool ChoosePanel(const QString& deviceText) override;
    void SetCtrlsEnable(int page, bool enable) override;
    void ClearCtrls(int page, bool clearList) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override;
    QString Caption() const override;
    TGauge* Gauge() override { return gaNew; }
    QWidget* Window() override { return this; }
    bool IsPageShown(const QWidget* page) const override;

    // ---- Links of the replies --------------------------------------------------------------------------------
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override;
    void ShowKeyFunTargetDevice(int row, const QString& text) override;
    void ShowKeyFunObjectText(int col, const QString& text) override;
    QString ChosenDeviceText() const override;
    QString DeviceRemarkText() const override;   // also IPanelEditorHost
    bool ReadDoorbellSettings(quint8 subNetID, quint8 deviceID, quint16 deviceType) override;
    void ShowKeyRemark(int keyNo, const QString& remark) override;
    // The key page's target grid, for the key-target store and the target editor.
    QString KeyModeText() const override;
    QString FirstObjectText() const override;
    int KeyFunRowCount() const override;
    QString KeyFunCell(int col, int row) const override;
    void SetKeyFunCell(int col, int row, const QString& text) override;
    void ShowKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row, quint8 keyMode,
                       bool forceZero) override;
    void SetKeyFunParamTitles() override;
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid /*grid*/) override {}
    bool IsOpenSideChosen() const override;
    // The key page as the key dialogs read it (unitPanelKeyPageLink.cpp).
    std::vector<TPanelKeyRow> KeyRows() const override;
    QString ShownKeyText() const override;
    void SelectKeyPageRow(int grid, int row) override;
    void ReloadKeyListKeepingRow() override;
    quint8 KeyPage() const override;
    quint8 KeysPerPage() const override;
    int PageKeyOffset() const override;
    bool IsWirelessKeyPage() const override;
    quint8 KeyPageRemoteIndex() const override;
    void SetKeyColumn(int col, const QStringList& texts) override;

    QTabWidget* pagePanel;
    TPanelDevicePage* tabsheetPanel;
    TPanelKeyPage* tabsheetKeyFun;
    TPanelAirPage* tabAirFun;
    TPanelThermostatPage* tabTh;
    TPanelMusicPage* TabMusic;
    TPanelBasicPage* tabBasicSetting;
    TPanelRadioPage* tabRadio;
    QStatusBar* StatusBar1;
    QLabel* StatusBar1Panel0;
    QWidget* StatusBar1Panel1;
    TGauge* gaNew;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Every page of the window, in tab order.
    std::array<IPanelPage*, 7> Pages() const;
    void CreateStatusBar();
    void InitCtrl();
    // The status bar's second panel got its rectangle: the gauge lies on it.
    void StatusBar1DrawPanel(const QRect& rect);
    void pagePanelChange();
    void EnterDevicePage();
    void EnterKeyPage();

    TPanelWindowState state_;
    int busyDepth_ = 0;
    bool pageChangeQuiet_ = false;
    QString iconFile_;
};

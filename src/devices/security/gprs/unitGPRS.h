#pragma once
// The GPRS module editor ("frmGPRS", device area 33): a thin host over one class a page of pageQueControl. It
// keeps the module the pages share (DeviceText, SubNetID, DeviceID, DeviceType), the busy guard and closing, and
// hands what the replies give it to the page they belong to. The control-target editor reaches the SMS control
// page's targets through the window.

#include "devices/security/gprs/unitGPRSHost.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QAction;
class QTabWidget;
class TGPRSBasicPage;
class TGPRSControlPage;
class TGPRSReportPage;
class TGPRSSimplePage;
class TGPRSTempPage;
class TGPRSTransferPage;
class QComboBox;
class TWindowStatusBar;

class TfrmGPRS final : public TZanFormOf<QWidget>,
                       public IGPRSHost,
                       public IGPRSEditorLink,
                       public IDeviceRemarkLink,
                       public IDeviceMACLink,
                       public IDeviceNetInfoLink,
                       public ITargetCallerLink,
                       public ITargetCallerTexts {
public:
    explicit TfrmGPRS(QWidget* owner = nullptr);
    ~TfrmGPRS() override;

    // The main window's entry: the module is chosen on the basic page and read; page 0 shown.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // IGPRSHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID, quint16 deviceType) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busy_.IsBusy(); }
    void ShowActivePageCaption() override;
    TGauge* Gauge() override;
    void ShowDeviceKind(quint16 deviceType) override;

    const QString& DeviceText() const { return deviceText_; }
    quint8 SubNetID() const { return subNetID_; }
    quint8 DeviceID() const { return deviceID_; }
    quint16 DeviceType() const { return deviceType_; }

    // The popup's refresh: the shown page reads its module again.
    void RefreshClick();

    // What the replies hand the window.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override;
    void ShowGPRSFirstChars(const std::array<QChar, 6>& chars) override;
    void ShowGPRSQueryWords(const std::array<QString, 4>& words) override;
    void ShowGPRSMessageCentre(const QString& centre) override;
    void ShowGPRSDateTime(const TSecurityDateTime& clock) override;
    void ShowGPRSAreaCode(const QString& areaCode) override;
    void ShowGPRSTransferFlags(bool broadcast, bool verifyPhone) override;

    // The control-target editor on the SMS control page's targets.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}
    QString TargetCallerText(TTargetCallerText which) const override;

    QTabWidget* pageQueControl;
    TGPRSBasicPage* tabsheetDevice;
    TGPRSControlPage* tabphone;
    TGPRSSimplePage* tabSimple;
    TGPRSReportPage* tabDevice;
    TGPRSTempPage* TabSheet1;
    TGPRSTransferPage* TabSheet4;
    QAction* Refresh;
    // Panel 0 the page caption, panel 1 the page shown, then the gauge.
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceLists();
    // The device list of the shown page.
    QComboBox* ShownDeviceList() const;
    // The page shown: its list brought to the module chosen last, and read when it named another one.
    void pageQueControlChange();

    QString deviceText_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    TTabsBusyCount busy_;
};

// The form factory and the editor of area 33 (the on-line list).
void RegisterGPRSEditor();

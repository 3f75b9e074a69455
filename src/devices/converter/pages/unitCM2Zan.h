#pragma once
// The CM converter window ("frmCM2Zan", device area 35): a thin host over its device page and the mapping page of
// the converter's 16 air conditioners. It keeps the device the pages share and the status bar, and refuses
// closing while a page waits for the device.

#include "devices/converter/pages/unitEIBHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/zanEditorDeviceLists.h"
#include "ui/zanForm.h"

#include <QWidget>

class QTabWidget;
class THaiCmDevicePage;
class TCM2ZanMapPage;
class TWindowStatusBar;

inline constexpr char CM2ZanFormName[] = "frmCM2Zan";

class TfrmCM2Zan final : public TZanFormOf<QWidget>,
                         public IEIBEditorHost,
                         public IDeviceRemarkLink,
                         public IDeviceMACLink {
public:
    explicit TfrmCM2Zan(QWidget* owner = nullptr);

    // From the on-line list with the converter.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // IEIBEditorHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    QString CurrentDevice() const override { return CurDeviceText; }
    void TakeDevice(const QString& deviceText) override { CurDeviceText = deviceText; }
    void EnterBusy() override;
    void LeaveBusy() override;
    void SetStatusText(const QString& text) override;
    TGauge* Gauge() const override;
    bool IsBusy() const { return busy_.IsBusy(); }

    // Remark and MAC replies (context 35).
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    void pagelChange(int index);

    QTabWidget* pagel;
    THaiCmDevicePage* tabsheetPanel;
    TCM2ZanMapPage* tabsheetKeyFun;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString CurDeviceText;
    TTabsBusyCount busy_;
};

// The form factory and the editor of area 35 (the on-line list).
void RegisterCM2ZanEditor();

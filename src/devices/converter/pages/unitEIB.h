#pragma once
// The EIB converter window ("frmEIB", device area 25): a thin host over its device page and table page. It keeps
// the device the pages share, the status bar with the table read's gauge, shows the physical address the
// converter answers while it is open, and refuses closing while a page waits for the device.

#include "devices/converter/pages/unitEIBHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/zanEditorDeviceLists.h"
#include "ui/zanForm.h"

#include <QWidget>

class QTabWidget;
class TEIBDevicePage;
class TEIBTablePage;
class TWindowStatusBar;

inline constexpr char EIBFormName[] = "frmEIB";

class TfrmEIB final : public TZanFormOf<QWidget>,
                      public IEIBEditorHost,
                      public IDeviceRemarkLink,
                      public IDeviceMACLink {
public:
    explicit TfrmEIB(QWidget* owner = nullptr);
    ~TfrmEIB() override;

    // From the on-line list with the converter, or from the menu with address 0, 0 and no model (none chosen).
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

    // Remark and MAC replies (context 1807).
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    void pagelChange(int index);

    QTabWidget* pagel;
    TEIBDevicePage* tabsheetDevice;
    TEIBTablePage* tabsheetConfig;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString CurDeviceText;
    TTabsBusyCount busy_;
};

// The form factory, the editor of area 25 (the on-line list and the main menu) and the table dialog's caption.
void RegisterEibEditor();

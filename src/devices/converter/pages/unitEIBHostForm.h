#pragma once
// The window frame the EIB, newer EIB, HAI and CM converter windows share as their pages' host: the device the
// pages share, the busy guard over the tab bar, the status text and gauge, the remark and MAC replies handed to
// the device page, and closing refused while a page waits for the device.

#include "devices/converter/pages/unitEIBHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QTabWidget;
class TDeviceInfoPage;
class TWindowStatusBar;

class TEIBHostForm : public TZanFormOf<QWidget>,
                     public IEIBEditorHost,
                     public IDeviceRemarkLink,
                     public IDeviceMACLink {
public:
    // IEIBEditorHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    QString CurrentDevice() const override { return CurDeviceText; }
    void TakeDevice(const QString& deviceText) override { CurDeviceText = deviceText; }
    void EnterBusy() override;
    void LeaveBusy() override;
    // Without a status bar the text goes nowhere and there is no gauge.
    void SetStatusText(const QString& text) override;
    TGauge* Gauge() const override;
    bool IsBusy() const { return busy_.IsBusy(); }

    // Remark and MAC replies go to the device page.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

protected:
    TEIBHostForm(QWidget* owner, const char* formName);
    // Called by the window once its tab widget, device page and status bar (if it has one) exist.
    void SetHostParts(QTabWidget* tabs, TDeviceInfoPage* devicePage, TWindowStatusBar* statusBar);
    void closeEvent(QCloseEvent* event) override;

    QString CurDeviceText;

private:
    QTabWidget* tabs_ = nullptr;
    TDeviceInfoPage* devicePage_ = nullptr;
    TWindowStatusBar* statusBar_ = nullptr;
    TTabsBusyCount busy_;
};

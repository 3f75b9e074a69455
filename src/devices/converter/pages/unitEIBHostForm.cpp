/*
 * Carries busy state, status text and device replies from the pages to the widgets of the window
 * around them. Each call is passed on to a tab widget, device page or status bar that a derived
 * window supplies, and closing depends on the same busy state that the pages enter and leave.
 */
#include "devices/converter/pages/unitEIBHostForm.h"

#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QCloseEvent>
#include <QTabWidget>

TEIBHostForm::TEIBHostForm(QWidget* owner, const char* formName)
    : TZanFormOf<QWidget>(owner, QLatin1String(formName))
{
}

// Keeps plain pointers. Until this runs all three are null, so replies and status text are
// dropped.
void TEIBHostForm::SetHostParts(QTabWidget* tabs, TDeviceInfoPage* devicePage, TWindowStatusBar* statusBar)
{
    tabs_ = tabs;
    devicePage_ = devicePage;
    statusBar_ = statusBar;
}

void TEIBHostForm::EnterBusy()
{
    busy_.Enter(tabs_);
}

void TEIBHostForm::LeaveBusy()
{
    busy_.Leave(tabs_);
}

void TEIBHostForm::SetStatusText(const QString& text)
{
    if (statusBar_)
        statusBar_->SetPanelText(0, text);
}

TGauge* TEIBHostForm::Gauge() const
{
    return statusBar_ ? statusBar_->Gauge() : nullptr;
}

void TEIBHostForm::closeEvent(QCloseEvent* event)
{
    CloseUnlessBusy(this, event, IsBusy(), Caption());
}

void TEIBHostForm::ShowDeviceRemark(const QString& remark)
{
    if (devicePage_)
        devicePage_->ShowDeviceRemark(remark);
}

void TEIBHostForm::ShowDeviceMAC(const QString& mac)
{
    if (devicePage_)
        devicePage_->ShowDeviceMAC(mac);
}

#pragma once
// The HVAC controller window ("frmAirCondition", device area 21): a thin host over its device page and control
// page. It keeps the device the pages share, offers the control page to every type but the broadcast one, runs
// the status poll while it is the active window showing the control page, and refuses closing while a page
// waits for the device.

#include "devices/room/hvac/threadAirCondition.h"
#include "devices/room/hvac/unitAirConditionHost.h"
#include "devices/room/hvac/zanAirConditionLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QTabWidget;
class TAirConditionControlPage;
class TAirConditionDevicePage;

class TfrmAirCondition final : public TZanFormOf<QWidget>,
                               public IAirConditionHost,
                               public IAirConditionStatusView,
                               public IAirConditionPollHost,
                               public IDeviceRemarkLink,
                               public IDeviceMACLink {
public:
    explicit TfrmAirCondition(QWidget* owner = nullptr);
    ~TfrmAirCondition() override;

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // IAirConditionHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }
    void TakeDevice(const QString& deviceText, quint16 deviceType) override;
    void ShowControlPage(bool shown) override;
    bool KeepsPageForDevice(QWidget* shownPage, const QString& deviceText) override;
    void PausePoll() override { poll_.Pause(); }
    void ResumePoll() override { poll_.Resume(); }
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busy_.IsBusy(); }

    // IAirConditionStatusView
    QString ControlPageDeviceText() const override;
    void ShowRealTemperature(const QString& text) override;
    // IAirConditionPollHost
    bool IsPollWanted() const override;
    int PollIntervalSeconds() const override;
    void RefreshAirConditionStatus() override;
    // Remark and MAC replies (context 1805).
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    void pageChange(int index);
    TthreadAirCondition& Poll() { return poll_; }

    QTabWidget* page;
    TAirConditionDevicePage* tabsheetDevice;
    TAirConditionControlPage* tabsheetGroup;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceLists();

    QString lastDevice_;
    TTabsBusyCount busy_;
    TthreadAirCondition poll_{*this, this};   // the window's own: its timer is among the window's
};

// The form factory and the editor of area 21 (the on-line list and the menu item).
void RegisterAirConditionEditor();

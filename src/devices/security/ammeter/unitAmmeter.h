#pragma once
// The energy meter editor ("frmAmmeter", device area 19): a thin host over one class a page of `page`. It keeps
// the meter the pages share (AmmeterCurDeviceText, AmmeterCurSubNetID and AmmeterCurDeviceID), the device page's
// meter type (the 899 has its own layout), the busy guard and the poll timer Timer1, and hands what the replies
// give it to the page they belong to. The host shows only the pages that exist: the device, status,
// application (clock and timer address) and calibration pages, or for the 899 its voltage ranges and alarm page.

#include "devices/security/ammeter/unitAmmeterHost.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QTabWidget;
class QTimer;
class TAmmeterAdjustPage;
class TAmmeterAlarmPage;
class TAmmeterVoltageArea;
class TAmmeterApplicationPage;
class TAmmeterDevicePage;
class TAmmeterStatusPage;

class TfrmAmmeter final : public TZanFormOf<QWidget>,
                          public IAmmeterHost,
                          public IAmmeterEditorLink,
                          public IDeviceRemarkLink,
                          public IDeviceMACLink,
                          public ITargetCallerLink,
                          public ITargetBlockLink {
public:
    explicit TfrmAmmeter(QWidget* owner = nullptr);
    ~TfrmAmmeter() override;

    // The main window's entry: the meter becomes the current one, is chosen on the device page and read.
    void ReceiveValueFrmSrcForm(quint8 wayOfData, quint8 subNetID, quint8 deviceID, const QString& model);

    // IAmmeterHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID) override;
    quint8 AmmeterCurSubNetID() const override { return curSubNetID_; }
    quint8 AmmeterCurDeviceID() const override { return curDeviceID_; }
    bool TakeDeviceType(quint16 deviceType) override;
    bool KeepsPageForMeter(QWidget* shownPage, const QString& deviceText) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busy_.IsBusy(); }

    const QString& AmmeterCurDeviceText() const { return curDeviceText_; }
    quint16 AmmeterCurDeviceType() const;

    // The poll timer's tick: the status page's meter is read while this window is the active one and shows
    // that page, no read of the window or another request waits, and the previous tick's reads are done.
    void Timer1Timer();

    // What the replies hand the window.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowAmmeterVoltages(const std::array<QString, 3>& texts, bool onAlarmPage) override;
    void ShowAmmeterPowerFactors(const TAmmeterPhaseTexts& texts) override;
    void ShowAmmeterCurrents(const std::array<QString, 3>& texts) override;
    void ShowAmmeterPowers(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive,
                           const TAmmeterPhaseTexts& apparent) override;
    void ShowAmmeterFrequency(const QString& text) override;
    void ShowAmmeterAdjustedVoltage(const QString& text, const QString& phase) override;
    void ShowAmmeterAdjustedCurrent(const QString& text, const QString& phase) override;
    void ShowAmmeterAdjustResult(int registerNo, const QString& text) override;
    void ShowAmmeterEnergies(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive) override;
    void ShowAmmeterDateTime(const TSecurityDateTime& clock) override;

    // The control-target editor on the 899's output targets: the alarm page's output grid travels both ways.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}
    // The meter's condition code the editor wrote to last.
    void SetCurrentBlock(quint8 block) override { currentBlock_ = block; }

    QTabWidget* page;
    TAmmeterDevicePage* tabsheetDevice;
    TAmmeterStatusPage* tabsheetStatusInfo;
    TAmmeterApplicationPage* TabSheetapplication;
    TAmmeterAdjustPage* tabsheetAdust;
    TAmmeterVoltageArea* grpVoltageArea;
    TAmmeterAlarmPage* tabExtraSet;
    QTimer* Timer1;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceLists();
    // The page change: the list of the page left names the current meter; the page shown is brought to it.
    void pageChange(int index);
    void StartPolling();
    // The pages of the meter's type shown, the others hidden; true when the page shown was one of those hidden and
    // the device page is shown instead, not yet entered.
    bool ShowPagesOfType(quint16 deviceType);

    QString curDeviceText_;
    quint8 curSubNetID_ = 0;
    quint8 curDeviceID_ = 0;
    TTabsBusyCount busy_;
    bool polling_ = false;
    QWidget* shownPage_ = nullptr;
    quint8 currentBlock_ = 0;
};

// The form factory and the editor of area 19 (the on-line list and the main menu).
void RegisterAmmeterEditor();

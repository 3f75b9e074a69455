#pragma once
// The linear sensor editor ("frmSensorLinearity", device area 15): a host over its two pages (the device page and
// the configuration page). It keeps the device in hand, the page enabling that follows the modify right, the
// page change that hands each page the device last chosen on either, the refresh of the page shown (pop-up items
// and F5) and the closing. It passes on to its pages what the reply display, the sensor reply unit, the
// control-target editor and the linear sensor dialogs hand it.

#include "devices/sensor/linear/unitSensorLinearityHost.h"
#include "devices/sensor/linear/zanSensorLinearityDialogs.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QAction;
class QMenu;
class QTabWidget;
class TSensorLinearityConfigPage;
class TSensorLinearityDevicePage;

class TfrmSensorLinearity final : public TZanFormOf<QWidget>,
                                  public ISensorLinearityHost,
                                  public ISensorLinearityLink,
                                  public ISensorLinearityDialogLink,
                                  public IDeviceRemarkLink,
                                  public IDeviceMACLink,
                                  public ITargetCallerLink {
public:
    explicit TfrmSensorLinearity(QWidget* owner = nullptr);
    ~TfrmSensorLinearity() override;

    // The entry of the on-line list (way 0 with the device) and the menu (way 0, no model): the way and the
    // device type are kept; a device with a model is chosen on the first page by address and read; the first
    // page is shown and enabled.
    void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType);

    // ISensorLinearityHost
    QWidget* Window() override { return this; }
    QString DevText() const override { return devText_; }
    quint8 DevSubNetID() const override { return devSubNetID_; }
    quint8 DevDeviceID() const override { return devDeviceID_; }
    quint16 DevType() const override { return devType_; }
    bool TakeDevice(const QString& entry) override;
    void DeviceMoved(const QString&) override {}
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }
    void SetPageEnabled(TLinearPage page, bool on) override;
    bool IsLevelChanged() const override { return isLevelChanged_; }
    void ClearLevelChanged() override { isLevelChanged_ = false; }

    // What the replies and the dialogs hand the window.
    void SelectDeviceEnable(const QString& note) override;
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void SetLevelChanged() override { isLevelChanged_ = true; }
    void SetLastBlockRange(const QString& range) override;

    // The control-target editor's copy of the configuration page's object grid (Objects).
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    // The window shows the targets as the editor left them in its grid.
    void RefreshTargets(TTargetCallerGrid) override {}

    void pageSensorChange();
    // F5: the refresh item of the page shown.
    void RefreshPageShown();

    QTabWidget* pageSensor;
    TSensorLinearityDevicePage* tabsheetDeviceInfo;
    TSensorLinearityConfigPage* tabsheetConfig;
    QMenu* pomnuDevice;
    QAction* pomnuitemRefleshDevice;
    QAction* actRefresh;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillDeviceLists();

    QString devText_;
    quint8 devSubNetID_ = 0;
    quint8 devDeviceID_ = 0;
    quint16 devType_ = 0;
    int busyDepth_ = 0;
    bool isLevelChanged_ = false;
};

// The form factory, the dialogs' captions and the editor of area 15 (the on-line list's double click; the menu
// opens it without a device).
void RegisterSensorLinearityEditor();

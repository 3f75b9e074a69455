#pragma once
// The switch sensor editor ("frmSensorTouchPoint", device area 8: dry contact and motion sensors): a host over
// one class per page of its page control pageSensor (the basic information, configuration and security pages;
// the security tab only for the types with a security function). It keeps the
// window state its pages share, the device handed from page to page, the refresh (pop-up item and F5), the
// status bar with its gauge and cancel button, and the closing, which empties the area-8 sensors' delay and
// target rows so that the next opening reads them from the devices again. It passes on to its pages what the
// sensor reply unit and the reply display hand it, and to the configuration page's targets what the
// control-target editor, which finds the window by its name, takes and gives back.

#include "devices/sensor/switch/unitSensorTouchPointHost.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TGauge;
class TOwnerDrawPanel;
class TSensorTouchPointConfigPage;
class TSensorTouchPointDevicePage;
class TSensorTouchPointSecurityPage;

class TfrmSensorTouchPoint final : public TZanFormOf<QWidget>,
                                   public ISensorTouchPointHost,
                                   public ISensorTouchPointLink,
                                   public IDeviceRemarkLink,
                                   public IDeviceMACLink,
                                   public ITargetCallerLink,
                                   public ITargetCallerTexts,
                                   public ITouchPointTargetLink {
public:
    explicit TfrmSensorTouchPoint(QWidget* owner = nullptr);
    ~TfrmSensorTouchPoint() override;

    // The entry of the on-line list and the sensor menu: the way of data is kept for the pages; a device with a
    // model is chosen on the basic page (by address) and read; the basic page is shown.
    void ReceiveValueFrmSrcForm(TWayOfData way, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& remark);

    // ISensorTouchPointHost. The device a page's list takes makes the caption and the pages its type's: the
    // security tab only for the types with a security function; a page the type lacks is left for the basic page.
    QWidget* Window() override { return this; }
    QString DevText() const override { return state_.CurDeviceText; }
    quint8 DevSubNetID() const override { return devSubNetID_; }
    quint8 DevDeviceID() const override { return devDeviceID_; }
    quint16 DevType() const override { return state_.CurDeviceType; }
    bool TakeDevice(const QString& entry) override;
    void DeviceMoved(const QString& newEntry) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }
    TSensorTouchPointState& State() override { return state_; }
    void SetStatusText(const QString& text) override;
    void ShowProgress(bool show) override;
    void SetProgress(int done, int total) override;

    // What the sensor reply unit and the reply display hand the window.
    void SelectDeviceEnable(const QString& note) override;
    void SelectTouchOffAgain(const QString& note) override;
    void ShowDelay(int seconds) override;
    void ShowDelayParts(int hours, int minutes, int seconds) override;
    void ShowReportDelay(int seconds) override;
    void ShowStatus(const QString& text) override;
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    // The control-target editor: the configuration page's target grid (Objects) out and back, the chosen
    // action's note, its code, whether it has a delay, and the valid flags written.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    // The page reads its range again after every save.
    void RefreshTargets(TTargetCallerGrid) override {}
    QString TargetCallerText(TTargetCallerText which) const override;
    int ActionTypeCode() const override { return state_.CurActionType; }
    bool HasDelay() const override;
    void SetObjectValid(int objectNo, quint8 valid) override;

    void pageSensorChange();
    // The refresh of the page shown.
    void pomnuitemRefreshInDeviceClick();
    // Asks whether to stop the read, and lets the running read see the answer.
    void bitbtnCancelClick();

    QTabWidget* pageSensor;
    TSensorTouchPointDevicePage* tabsheetDeviceInfo;
    TSensorTouchPointConfigPage* tabsheetConfig;
    TSensorTouchPointSecurityPage* tabSecu;
    QStatusBar* stabar;
    QLabel* stabarPanel0;
    TOwnerDrawPanel* stabarPanel1;
    QLabel* stabarPanel2;
    TGauge* gauge;
    QPushButton* bitbtnCancel;
    QMenu* pomnuDevice;
    QAction* pomnuitemRefreshInDevice;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Every page's writes follow the user's modify right.
    void ApplyRights();
    void stabarDrawPanel(const QRect& rect);
    // Every page's device list filled again with the area-8 devices of the working table, each showing what it
    // showed (`movedTo` where it showed `movedFrom`) when that is still listed, nothing otherwise.
    void FillDeviceLists(const QString& movedFrom = QString(), const QString& movedTo = QString());
    ISensorsHPage* PageAt(int index) const;
    // The security tab shown for the types with a security function; a page the type lacks is left for the basic
    // page, which is entered.
    void ShowPagesOfType(quint16 deviceType);

    std::vector<ISensorsHPage*> pages_;   // by tab index
    TSensorTouchPointState state_;
    quint8 devSubNetID_ = 0;
    quint8 devDeviceID_ = 0;
    int busyDepth_ = 0;
};

// Deletes the delay and target rows of every area-8 device from the working tables; the other families' rows in
// the same tables stay. False on a database error.
bool ClearSwitchSensorWorkingRows();

// The form factory and the editor of area 8 (the on-line list's double click and the sensor menu).
void RegisterSensorTouchPointEditor();

#pragma once
// The 12-channel sensor editor ("frm12ChannelSensor", device area 16): a host over one class per page of its page
// control pageSensor (the device, inputs, security and analog test pages) and the key settings group of the inputs
// page. It keeps the window state its pages and dialogs share (zan12ChannelSensor-
// State.h), shows the pages and groups of the chosen device's type, hands each page the device last chosen when
// it is shown, refreshes the page shown (pop-up item and F5), and passes on to its pages what the reply display
// and the sensor reply unit hand it.

#include "devices/sensor/twelve/unit12ChannelSensorHost.h"
#include "devices/sensor/twelve/zan12ChannelSensorDialogs.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <array>

class QAction;
class QMenu;
class QTabWidget;
class T12ChannelSensorDevicePage;
class T12ChannelSensorInputsPage;
class T12ChannelSensorSecurityPage;
class T12SensorKeySettings;
class T12ChannelSensorAnalogPage;

class Tfrm12ChannelSensor final : public TZanFormOf<QWidget>,
                                  public I12ChannelSensorHost,
                                  public ITwelveChannelSensorLink,
                                  public IDeviceRemarkLink,
                                  public IDeviceMACLink,
                                  public ITargetCallerLink,
                                  public ITwelveSensorListModeLink,
                                  public I12SensorInputsLink,
                                  public I12SensorAnalogLink {
public:
    explicit Tfrm12ChannelSensor(QWidget* owner = nullptr);
    ~Tfrm12ChannelSensor() override;

    // The entry of the on-line list (way 0 with the device) and the menu (no device): the way is kept in
    // Cur12SensorWayOfData; a device with a model is chosen on the device page by address and read; the first
    // page is shown.
    void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, const QString& remark, quint8 deviceID,
                                quint8 subNetID);

    // I12ChannelSensorHost
    QWidget* Window() override { return this; }
    QString DevText() const override;
    quint8 DevSubNetID() const override { return devSubNetID_; }
    quint8 DevDeviceID() const override { return devDeviceID_; }
    quint16 DevType() const override;
    bool TakeDevice(const QString& entry) override;
    void DeviceMoved(const QString& newEntry) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }
    void ApplyDeviceType(quint16 deviceType) override;

    // What the reply display and the sensor reply unit hand the window.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void RedrawTarget(bool analogGrid, quint8 input, quint8 state, quint8 object) override;

    // The control-target editor's copy of the inputs page's target grid (Objects) and of the analog test page's
    // (TestObjects).
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}
    // The lists of the target editor: one a input from the inputs page, five an input from the analog test page.
    int ListMode() const override;
    // What the input dialogs use of the inputs page.
    QList<QStringList> InputGridRows() const override;
    void SetInputGridCell(int col, int row, const QString& text) override;
    void ReadInputsAgain() override;
    // What the remarks and limits dialogs use of the analog test page.
    QList<QStringList> AnalogGridRows() const override;
    void SetAnalogGridCell(int col, int row, const QString& text) override;

    void pageSensorChange();
    // The refresh of the page shown.
    void pomnuitemRefleshDeviceClick();

    QTabWidget* pageSensor;
    T12ChannelSensorDevicePage* tabsheetDevice;
    T12ChannelSensorInputsPage* tabsheetConfig;
    T12ChannelSensorSecurityPage* tabsheetSetsecurityModule;
    // The key settings of 114 and 115 on the inputs page.
    T12SensorKeySettings* KeySettings;
    T12ChannelSensorAnalogPage* tabTestModule;
    QMenu* pomnuDevice;
    QAction* pomnuitemRefleshDevice;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The buttons that edit, on every page, follow the user's modify right.
    void ApplyRights();
    // Every built page's device list filled with the area-16 devices of the working table, each showing what it
    // showed (`movedTo` where it showed `movedFrom`) when that is still listed.
    void FillDeviceLists(const QString& movedFrom = QString(), const QString& movedTo = QString());

    std::array<QWidget*, 4> tabs_{};   // by T12ChannelSensorPage
    quint8 devSubNetID_ = 0;
    quint8 devDeviceID_ = 0;
    int busyDepth_ = 0;
};


// The form factory and the editor of area 16 (the on-line list's double click; the menu opens it without a device).
void Register12ChannelSensorEditor();

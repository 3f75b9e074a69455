#pragma once
// The multi-function sensor editor ("frmSensorsH", device type 307 of area 30): a host over one class per page of
// its page control pageCurtain (basic information, sensor settings, logic blocks, fire function, simulation). It keeps the device being edited (DevText and its address and type, the target of
// every request), lets a page reload only when its list does not show that device, refreshes the page shown (F5:
// cleared, then reloaded), refuses to close or change page while a page waits for the device, and passes on to
// its pages what the reply unit and the reply display hand it.

#include "devices/sensor/area30/pages/unitSensorsHEditorWindow.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicHost.h"
#include "devices/sensor/area30/protocol/zanSensorHLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanTargetEditorLinks.h"

class TSensorsHDevicePage;
class TSensorsHSettingsPage;
class TSensorsHLogicPage;
class TSensorsHFirePage;
class TSensorsHSimulationPage;

class TfrmSensorsH final : public TSensorsHEditorWindow,
                           public ISensorsHWindowLink,
                           public ISensorsHLogicHost,
                           public IDeviceRemarkLink,
                           public IDeviceMACLink,
                           public ITargetCallerLink,
                           public ITargetCallerTexts {
public:
    explicit TfrmSensorsH(QWidget* owner = nullptr);
    ~TfrmSensorsH() override;

    // The entry of the on-line list: the device (its model as the list shows it) chosen on the basic page, read,
    // and that page shown. A device the working table does not list leaves every page without a device.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // ISensorsHEditorHost
    void DeviceMoved(const QString& newEntry) override;

    // ISensorsHLogicHost: the settings page's enables and group captions, the simulation page's sensor captions.
    bool IsSensorEnabled(int sensor) const override;
    QString LiveStatusCaption() const override;
    QString EnablesCaption() const override;
    QString SensorCaption(int sensor) const override;
    TGauge* Gauge() override { return gauge; }

    // ITargetCallerLink, ITargetCallerTexts: the logic page's target list.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}
    QString TargetCallerText(TTargetCallerText which) const override;

    // What the reply unit and the reply display hand the window.
    void ShowItemRemark(int item, const QString& remark) override;
    void ShowEnableFlags(const std::vector<bool>& enabled) override;
    void ShowCompensation(const TSensorsHCompensation& values) override;
    void ShowSimulation(const TSensorsHSimulation& simulation) override;
    void ShowLiveStatus(const TSensorsHLiveStatus& status) override;
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    TSensorsHDevicePage* tabsheetDevice;
    TSensorsHSettingsPage* tabdetail;
    TSensorsHLogicPage* tabLogic;
    TSensorsHFirePage* tabsecu;
    TSensorsHSimulationPage* tabtest;

protected:
    void SetFormCaptions() override;
    void ShowTakenDevice(const TSensorsHDevice& device) override;

private:
    // Every page's device list filled again, each showing what it showed (`movedTo` where it showed `movedFrom`)
    // when that is still listed, nothing otherwise.
    void FillDeviceLists(const QString& movedFrom = QString(), const QString& movedTo = QString());
    void ApplyRights();
};

void RegisterSensorsHEditor();

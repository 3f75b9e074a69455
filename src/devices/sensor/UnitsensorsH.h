#pragma once
// The multi-function sensor editor ("frmSensorsH", device type 307 of area 30): a host over one class per page of
// its page control pageCurtain (basic information, sensor settings; the logic, fire-function and simulation pages
// join as they are built). It keeps the device being edited (DevText and its address and type, the target of
// every request), lets a page reload only when its list does not show that device, refreshes the page shown (F5:
// cleared, then reloaded), refuses to close or change page while a page waits for the device, and passes on to
// its pages what the reply unit and the reply display hand it.

#include "devices/sensor/unitSensorsHEditorHost.h"
#include "devices/sensor/zanSensorHLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/zanForm.h"

#include <QWidget>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class TGauge;
class TSensorsHDevicePage;
class TSensorsHSettingsPage;

class TfrmSensorsH final : public TZanFormOf<QWidget>,
                           public ISensorsHEditorHost,
                           public ISensorsHWindowLink,
                           public IDeviceRemarkLink,
                           public IDeviceMACLink {
public:
    explicit TfrmSensorsH(QWidget* owner = nullptr);
    ~TfrmSensorsH() override;

    // The entry of the on-line list: the device (its model as the list shows it) chosen on the basic page, read,
    // and that page shown. A device the working table does not list leaves every page without a device.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // ISensorsHEditorHost
    QWidget* Window() override { return this; }
    QString DevText() const override { return devText_; }
    quint8 DevSubNetID() const override { return devSubNetID_; }
    quint8 DevDeviceID() const override { return devDeviceID_; }
    quint16 DevType() const override { return devType_; }
    bool TakeDevice(const QString& entry) override;
    void DeviceMoved(const QString& newEntry) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }

    // What the reply unit and the reply display hand the window.
    void ShowItemRemark(int item, const QString& remark) override;
    void ShowEnableFlags(const std::vector<bool>& enabled) override;
    void ShowCompensation(const TSensorsHCompensation& values) override;
    void ShowSimulation(const TSensorsHSimulation& simulation) override;
    void ShowLiveStatus(const TSensorsHLiveStatus& status) override;
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    void pageCurtainChange();
    // The refresh of the page shown (pop-up item N1, F5).
    void N1Click();
    // The page at the tab index cleared (what the refresh does first).
    void ClearPageCtrls(int pageIndex);

    QTabWidget* pageCurtain;
    TSensorsHDevicePage* tabsheetDevice;
    TSensorsHSettingsPage* tabdetail;
    QStatusBar* stabarMain;
    QLabel* stabarPanel0;
    TGauge* gauge;
    QMenu* pomnuPage;
    QAction* N1;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Every page's device list filled again, each showing what it showed (`movedTo` where it showed `movedFrom`)
    // when that is still listed, nothing otherwise.
    void FillDeviceLists(const QString& movedFrom = QString(), const QString& movedTo = QString());
    void ApplyRights();
    ISensorsHPage* PageAt(int index) const;

    std::vector<ISensorsHPage*> pages_;   // by tab index
    QString devText_;
    quint8 devSubNetID_ = 0;
    quint8 devDeviceID_ = 0;
    quint16 devType_ = 0;
    int busyDepth_ = 0;
};

void RegisterSensorsHEditor();

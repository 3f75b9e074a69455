#pragma once
// The timer editor ("frmTimer", device area 4): a thin host over one class a page of pageTimer. It keeps the
// window state the pages share (unitTimerEditorHost.h), the entry of the main window, which pages a device type
// gets, the device handed from the page left to the page entered, the busy guard, the monitor pacer and the
// closing. It hands what the reply display and the timer reply unit give it to the page they belong to.
//
// The pages are built one by one: the host shows only pages that exist; ShownPages() tells which pages the
// current device type gets whether they exist yet or not.

#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "devices/timer/pages/unitTimerEditorHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <set>
#include <vector>

class QTabWidget;
class QTimer;
class TTimerChannelNewPage;
class TTimerChannelPage;
class TTimerDevicePage;
class TTimerMonitorPage;
class TTimerProgressPanel;
class TTimerSysSetupPage;

class TfrmTimer final : public TZanFormOf<QWidget>,
                        public ITimerEditorHost,
                        public ITimerEditorLink,
                        public ITimerDialogHost,
                        public IDeviceRemarkLink,
                        public IDeviceMACLink,
                        public IDeviceNetInfoLink {
public:
    explicit TfrmTimer(QWidget* owner = nullptr);
    ~TfrmTimer() override;

    // The main window's entry: the on-line list (1, the device's address, model and type) and the menu
    // (1, 0, 0, no model, type 103). The remark and the extra text are not used.
    void ReceiveValueFrmSrcForm(quint8 isReadFrmDevice, quint8 subNetID, quint8 deviceID, const QString& model,
                                const QString& remark, quint16 deviceType, const QString& extra);

    // ITimerEditorHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override;
    TTimerWindowState& State() override { return state_; }
    void ShowPagesByDeviceType() override;
    bool IsDeviceSelected(const QComboBox* list) override;
    void FillDeviceList(QComboBox* list, TTimerDeviceList kind) override;
    QStringList DevicePageItems() const override;
    void ViewSunriseAndSundown(quint8 subNetID, quint8 deviceID, const QString& model) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }
    void ShowProgressPanel(const QString& title) override;
    void HideProgressPanel() override;
    void ResetProgress() override;
    void StepProgress(int n) override;
    bool IsProgressPanelShown() const override;

    // The pages the current device type gets (built or not).
    const std::set<TTimerPage>& ShownPages() const { return shownPages_; }
    // SetCtrlsEnabled: the controls of a page by its kind (5 the device page); every kind keeps the MAC shown only.
    void SetCtrlsEnabled(int kind, bool enabled);
    // ClearCtrls 5: the device page emptied, its list too when asked; 10: the older channel page's labels (and list).
    void ClearCtrls(int kind, bool clearList);
    // The run status of a channel (0-based) of the device's row into State().CurChannelRunStatus; the last
    // updated row wins, nothing changes without one.
    void LoadCurChannelRunStatus(int channel, const QString& dIndex);
    // The page change: the device of the page left handed to the page entered.
    void pageTimerChange(int index);

    // The remark, MAC and network replies of the device page's reads.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override;

    // ITimerEditorLink: the system and monitor pages' replies go to those pages once they are built.
    void ShowDeviceClock(const TTimerDeviceClock& clock) override;
    void ShowLocation(const TTimerLocationView& location) override;
    bool IsMonitorPageCurrent() const override;
    bool HasMonitorDeviceAndChannel() const override;
    bool IsMonitorChannelOff() const override;
    int MonitorChannel() const override;
    int MonitorMode() const override;
    int MonitorSensorGroup() const override;
    bool IsMonitorModePresent(int mode) const override;
    void SetMonitorChannelImage(int channel, int image) override;
    void SetMonitorRootText(const QString& text) override;
    int MonitorModeNodeImage(int node) const override;
    void SetMonitorModeNodeImage(int node, int image) override;
    QStringList MonitorModeChildTexts(int node) const override;
    void SetMonitorModeChildImage(int node, int child, int image) override;
    void ShowMonitorSensors(const std::vector<TTimerMonitorSensorLine>& lines) override;

    // ITimerDialogHost: handed to the page that owns the control.
    QStringList ChannelItems(TTimerChannelList list) const override;
    void RenameChannelItem(TTimerChannelList list, int index, const QString& text) override;
    void SetChannelItemImage(TTimerChannelList list, int index, int image) override;
    bool MonitorShowsNewerDevice() const override;
    void RenameNewerNode(const TTimerNodeKey& node, const QString& text) override;
    void SetNewerNodeImage(const TTimerNodeKey& node, int image) override;
    void ReloadNewerNode(const TTimerNodeKey& node) override;
    void ReselectNewerNode(const TTimerNodeKey& node) override;
    void ReselectNewerHolidayDates() override;
    bool IsNewChannelPageShown() const override;
    void GroupManageClosed(bool membersChanged, bool remarkChanged) override;
    void ReloadSensorGroupNode(TTimerChannelTree tree, const TTimerNodeKey& mode) override;
    void SelectSensorGroupNode(const TTimerNodeKey& mode, int group) override;
    void SetSeasonNodeTexts(int channelIndex, const QStringList& texts) override;

    QTabWidget* pageTimer;
    TTimerDevicePage* tabsheetDevice;
    TTimerChannelPage* tabsheetChannel;
    TTimerChannelNewPage* tabsheetChannelNew;
    TTimerSysSetupPage* tabsheetSysSetup;
    TTimerMonitorPage* tabsheetMonitor;
    // Over the pages while a long read of the newer channel page or the monitor runs.
    TTimerProgressPanel* panShowProcess;
    // One pacer of the window for the monitor's polls (every 2 s), started by the entry, stopped on closing.
    QTimer* MonitorPacer;
    // A pass of the pacer: the monitor page polls while the window is active, free and shows that page.
    void MonitorTick();

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    ITimerPage* PageOf(TTimerPage role) const;
    ITimerPage* PageAt(int index) const;
    void ApplyShownPages();

    TTimerWindowState state_;
    std::vector<ITimerPage*> pages_;
    std::set<TTimerPage> shownPages_;
    ITimerPage* currentPage_ = nullptr;
    int busyDepth_ = 0;
};

// The form factory and the editor of area 4 (the on-line list's double click and the menu; the stored list
// opens none).
void RegisterTimerEditor();

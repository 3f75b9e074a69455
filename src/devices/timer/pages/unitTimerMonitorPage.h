#pragma once
// The newer timers' monitor page ("tabsheetMonitor", types 104 and 105): what one channel does right now. The
// installer picks a timer and a channel; the page reads the day the channel runs, shows that day's modes that
// have sensor conditions and, while it is the current page of the active window, asks the timer every pass of the
// window's pacer which modes run and which sensor groups are fulfilled (and, for a chosen sensor group, the live
// sensor values). The reply unit marks the tree and the list through the window (ITimerEditorLink); the texts of
// the sensor-group nodes are therefore fixed: the reply unit reads the group from the digit after "(S".

#include "devices/timer/protocol/zanTimerTableStore.h"
#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "devices/timer/pages/unitTimerEditorHost.h"

#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// What a node of the monitor tree stands for.
enum class TTimerMonitorNode { Day, Mode, SensorGroup, Condition, RelayStart, Sun, Feast };

class TTimerMonitorPage final : public QWidget, public ITimerPage {
public:
    TTimerMonitorPage(ITimerEditorHost& host, QTabWidget* pages);

    // ITimerPage
    TTimerPage Role() const override { return TTimerPage::Monitor; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceInMonitor; }
    void Enter(const QString& deviceText) override;
    QString DeviceText() const override;
    void SetControlsEnabled(bool enabled) override;
    // The pacer's pass: PollMonitor when this page is the window's current page.
    void PacerTick() override;

    // The handlers.
    void cboDeviceInMonitorClick();
    void cboChannelInMonitorClick();
    void trvChannelInMonitorExpanding(QTreeWidgetItem* node);
    void trvChannelInMonitorClick();
    void pomnuitemRefreshMonitorClick();

    // What the dialogs change: cboChannelInMonitor's items.
    QStringList ChannelItems() const;
    void RenameChannelItem(int index, const QString& text);

    // The helpers.
    void ShowMonitorChannelList();
    void ShowChannelInfoForMonitor();
    void PollMonitor();
    void ClearMonitorListView();
    void InitMonitorListView();
    void InitMonitorFeastListView();

    // The monitor part of ITimerEditorLink (the window forwards it).
    bool HasMonitorDeviceAndChannel() const;
    bool IsMonitorChannelOff() const;
    int MonitorChannel() const { return CurChannel; }
    int MonitorMode() const { return CurMode; }
    int MonitorSensorGroup() const { return CurMonitorSensorGroup; }
    bool IsMonitorModePresent(int mode) const;
    void SetMonitorChannelImage(int channel, int image);
    void SetMonitorRootText(const QString& text);
    int MonitorModeNodeImage(int node) const;
    void SetMonitorModeNodeImage(int node, int image);
    QStringList MonitorModeChildTexts(int node) const;
    void SetMonitorModeChildImage(int node, int child, int image);
    void ShowMonitorSensors(const std::vector<TTimerMonitorSensorLine>& lines);

    // The page state.
    quint8 TimerSubNetID = 0;
    quint8 TimerDeviceID = 0;
    quint8 CurChannel = 0;
    quint8 CurMode = 0;
    quint8 CurSeasonIndex = 0;   // always 0 on this page
    QString CurDIndex;
    int CurMonitorSensorGroup = -1;
    bool IsShowingMonitor = false;
    bool IsReadingMonitorSensor = false;
    std::array<bool, 12> MonitorModeShown{};
    std::vector<quint8> MonitorModeList;

    QGroupBox* grpMonitor;
    QLabel* lblDeviceInMonitor;
    QComboBox* cboDeviceInMonitor;
    QLabel* lblChannelInMonitor;
    QComboBox* cboChannelInMonitor;
    QTreeWidget* trvChannelInMonitor;
    QTreeWidget* lsvInMonitor;
    QGroupBox* grpTooltipInMonitor;
    QLabel* Image1;
    QLabel* lblTooltip1;
    QLabel* Image2;
    QLabel* lblTooltip2;
    QPushButton* bitbtnCloseInMonitor;
    QLabel* lblMonitorNoAnswer;   // shown while the timer does not answer the monitor's poll
    QMenu* pomnuMonitor;
    QAction* pomnuitemRefreshMonitor;

private:
    TTimerDayKey MonitorDay() const;
    TTimerTableStore Store() const { return TTimerTableStore(CurDIndex); }
    void ClearTreeAndList();
    QTreeWidgetItem* ModeNodeAt(int node) const;
    void ClickSun();
    void ClickFeast();
    void ClickSensorGroup(QTreeWidgetItem* node);

    ITimerEditorHost& host_;
};

#pragma once
// The newer timers' channel page ("tabsheetChannelNew", types 104 and 105): how one channel works through a day.
// The installer picks a timer, a channel and a day (the working day, a rest day or a holiday); the tree shows the
// day's twelve modes, each with its sixteen group slots, four sensor groups, start condition and relay start, plus
// the sun times of today and, on a holiday, its dates. A node's details go to the list beside it.
//
// Everything shown is read from the timer only when the working tables lack it (ReadThrough), so a second visit
// costs no bus traffic. Every read holds the window busy: a close or a second click meanwhile is refused. A read
// that goes unanswered ends the step: what comes after it (a channel list, a day list, a tree, list rows) is not
// built, so a half-answered timer never shows a half-built view.

#include "devices/timer/protocol/zanTimerTableStore.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "devices/timer/pages/unitTimerEditorHost.h"

#include <QIcon>
#include <QWidget>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// What a node of the tree stands for.
enum class TTimerNewNode { Day, Mode, Groups, GroupSlot, SensorGroups, SensorGroup, Condition, RelayStart, Sun, Feast };

// The image indexes of imglstChannelNew (also each node's selected image).
enum TTimerNewImage : int {
    ImageEnabled = 0,    // "V"
    ImageDisabled = 1,   // "X"
    ImageDay = 2,
    ImageGroupSlot = 3,
    ImageCondition = 5,
    ImageRelayStart = 6,
    ImageGroups = 7,
    ImageSensorGroups = 8,
    ImageSun = 9,
    ImageFeast = 10,
};

// The item-data roles the page keeps on its nodes, list rows and channel items; the monitor page keeps its own
// on the same roles.
inline constexpr int NodeKindRole = Qt::UserRole + 1;
inline constexpr int NodeIndexRole = Qt::UserRole + 2;
inline constexpr int ImageIndexRole = Qt::UserRole + 3;

// A list view's columns: a caption each and the width factor (tenths of the list's width).
struct TListColumn {
    QString Caption;
    double Factor;
};
// The list emptied, its columns replaced by these.
void InitListColumns(QTreeWidget* list, const std::vector<TListColumn>& columns);
// The detail lists of the channel page and the monitor: a sensor group's lines, and the sunrise and sunset times.
void InitSensorGroupColumns(QTreeWidget* list);
void InitSunColumns(QTreeWidget* list);

// The marks of imglstChannelNew by index (0 "V" enabled, 1 "X" disabled, ...), for the channel lists too.
QIcon ChannelNewImage(int index);
// The detail rows of a sensor group (device, day key, mode, group 1-4) into a list (also the monitor page's).
void ShowSensorGroupDetail(QTreeWidget* list, const QString& dIndex, quint8 sensorGroup, const TTimerDayKey& day,
                           quint8 mode);
// The dates of holiday `feastIndex` of the channel into a list (also the monitor page's): months 1-12 and days 1-31
// only; none gives the single other/00052 row.
void ShowFeastDates(QTreeWidget* list, const QString& dIndex, quint8 channel, quint8 feastIndex);
// The channel's holiday and over-day tables read where not read yet, under the window's progress panel (also the
// monitor page's); false when a read went unanswered. The panel is hidden again either way.
bool ReadHolidayDateTables(ITimerEditorHost& host, const TTimerTableStore& store, quint8 subNetID, quint8 deviceID,
                           quint8 channel);

class TTimerChannelNewPage final : public QWidget, public ITimerPage {
public:
    TTimerChannelNewPage(ITimerEditorHost& host, QTabWidget* pages);

    // ITimerPage
    TTimerPage Role() const override { return TTimerPage::ChannelNew; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceInNew; }
    // An empty list is filled with the newer timers; the device handed on is chosen when the list shows another.
    void Enter(const QString& deviceText) override;
    QString DeviceText() const override;
    void SetControlsEnabled(bool enabled) override;

    // The handlers.
    void cboDeviceInNewClick();
    void cboChannelInNewClick();
    void cboDayTypeInNewClick();
    void trvChannelInInNewExpanding(QTreeWidgetItem* node);
    void trvChannelInInNewClick();

    // The helpers.
    void ShowChannelList();
    void ShowDayTypeList();
    void ShowModeTreeNew(quint8 dayType, const QString& dayText);
    QString GetGroupSlotText(quint8 slot);
    void ShowGroupMembers(quint16 group);
    void InitGroupMemberListView();
    void InitFeastListView();

    // ---- The actions (unitTimerChannelNewPageActions.cpp): popups and buttons that read what a dialog edits and
    // is missing, then open the dialog (way of data 0). A failed read opens nothing. ----
    // The eleven items that depend on the node clicked last, hidden.
    void HideChannelNewMenuItems();
    // The items the node makes visible (after HideChannelNewMenuItems).
    void ShowChannelNewMenuItems(const QTreeWidgetItem* node);
    void pomnuitemEditDayRemarkNewClick();
    void pomnuitemSetFeastNewClick();
    void pomnuitemSetRestDayNewClick();
    void pomnuitemEditModeContentNewClick();
    void pomnuitemViewSunriseAndSumdownClick();
    void pomnuitemEditSensorGroupNewClick();
    void pomnuitemEditModeRemarkClick();
    void pomnuitemGroupManageClick();
    void pomnuitemSetOverDayClick();
    void bitbtnEditChannelEnableNewClick();
    void bitbtnEditChannelEnableClick();
    void pomnuitemRfreshInChannelNewClick();

    QMenu* pomnuChannelNew;
    QAction* pomnuitemEditDayRemarkNew;
    QAction* pomnuitemSetFeastNew;
    QAction* pomnuitemSetRestDayNew;
    QAction* pomnuitemEditModeContentNew;
    QAction* pomnuitemViewSunriseAndSumdown;
    QAction* pomnuitemEditSensorGroupNew;
    QAction* pomnuitemEditModeRemark;
    QAction* pomnuitemGoupManageInChnsNew;
    QAction* pomnuitemSetOverDay;
    QAction* pomnuitemRefreshInChnsNew;
    QMenu* pomnuLsvNew;
    QAction* pomnuitemEditSensorGroupInLsv;
    QAction* pomnuitemGroupManage;
    QAction* pomnuitemSetFeastInLsvNew;
    QAction* pomnuitemRefreshInLsvNew;
    QMenu* pomnuRefreshInChannelNew;
    QAction* pomnuitemRfreshInChannelNew;
    QPushButton* bitbtnEditChannelEnableNew;
    QPushButton* bitbtnEditChannelEnable;

    // The channel list and tree as the dialogs of the page change them (ITimerDialogHost, through the window).
    QStringList ChannelItems() const;
    void RenameChannelItem(int index, const QString& text);
    void SetChannelItemImage(int index, int image);
    void RenameNode(const TTimerNodeKey& key, const QString& text);
    void SetNodeImage(const TTimerNodeKey& key, int image);
    // The mode's children emptied of what was filled in and filled again (read anew where the tables lack it).
    void ReloadNode(const TTimerNodeKey& key);
    void ReselectNode(const TTimerNodeKey& key);
    void ReselectHolidayDates();
    void GroupManageClosed(bool membersChanged, bool remarkChanged);
    void ApplyGroupManageChanges();
    void ReloadSensorGroupNode(const TTimerNodeKey& mode);
    void SelectSensorGroupNode(const TTimerNodeKey& mode, int group);

    // The page state.
    quint8 TimerSubNetID = 0;
    quint8 TimerDeviceID = 0;
    quint8 CurChannel = 0;
    quint8 CurMode = 0;
    quint8 CurGroupSlot = 0;
    bool groupMembersChanged_ = false;
    bool groupRemarkChanged_ = false;
    bool sensorGroupClickPending_ = false;
    QString CurDIndex;
    quint8 CurDayType = 0;
    quint8 CurSeasonIndex = 0;   // always 0 on this page
    quint8 CurDayDtl = 0;
    QString CurDayText;
    quint8 CurSensorGroupNo = 0;
    quint16 CurGroupNo = 0xFFFF;

    QGroupBox* grpChannelNew;
    QLabel* lblDeviceInNew;
    QComboBox* cboDeviceInNew;
    QLabel* lblChannelInNew;
    QComboBox* cboChannelInNew;
    QLabel* lblDayTypeInNew;
    QComboBox* cboDayTypeInNew;
    QTreeWidget* trvChannelInInNew;
    QTreeWidget* lsvDtlInNew;
    QPushButton* bitbtnCloseInNew;   // every page of the window has its way out

private:
    TTimerDayKey Day() const { return {CurChannel, CurSeasonIndex, CurDayType, CurDayDtl}; }
    TTimerTableStore Store() const { return TTimerTableStore(CurDIndex); }
    // False (with the busy message) while another read of the window waits.
    bool IsFree();
    bool ReadDayOfTree();
    void FillModeContent(QTreeWidgetItem* mode);
    void FillGroupSlots(QTreeWidgetItem* groups);
    void ClickSun();
    void ClickFeast();
    void ClickSensorGroup(QTreeWidgetItem* node);
    void ClickGroupSlot(QTreeWidgetItem* node);
    QTreeWidgetItem* ModeNode(int mode) const;
    QTreeWidgetItem* NodeOf(const TTimerNodeKey& key) const;
    // S<group> under the mode's sensor-group branch, or nullptr.
    QTreeWidgetItem* SensorGroupNode(const TTimerNodeKey& mode, int group) const;
    bool IsShownDay(const TTimerNodeKey& key) const;
    void ClearTreeAndList();
    void BuildActions();
    // A chosen device, else frmQueControl/00612.
    bool HasDevice();
    // The root's text of the current day from the tables.
    QString DayRootText();

    ITimerEditorHost& host_;
};

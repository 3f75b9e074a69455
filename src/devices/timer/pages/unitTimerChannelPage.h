#pragma once
// The older timers' channel page ("tabsheetChannel", types 100, 101, 102 and 108): a channel's whole calendar as
// one tree. Four seasons, each with its working day and three rest days, then the 24 holidays; twelve modes a day,
// each with its controlled groups, sensor groups, condition and relay start. The tree is built as a skeleton at
// once; a node's children get their texts when it is expanded, read from the timer only when the working tables
// lack them, so a second visit costs no bus traffic. Five labels show where the selected node lies.

#include "devices/timer/protocol/zanTimerTableStore.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "devices/timer/pages/unitTimerEditorHost.h"

#include <QWidget>
#include <array>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// A season's dates as its node shows them: Chinese "3月1日", English "1st.Mar" (a month outside 1-12 stays a
// number).
QString SeasonDateText(int month, int day, quint8 language);
// The season node: its name and "(from-to)", or "(invalid)" when all four dates are 0.
QString SeasonNodeText(int season, int monthFrm, int dayFrm, int monthTo, int dayTo, const QString& invalidText,
                       quint8 language);

// What the older tree shows of a sensor group (a tmpSensorGroup row).
struct TTimerSensorGroupRecord {
    int Type = 0;
    int SubType = 0;
    int Valid = 0;
    int Low = 0;
    int High = 0;
    int Count = 0;
    int Relation = 0;
    std::array<int, 5> SubNetIDs{};
    std::array<int, 5> DeviceIDs{};
};
// The child rows of a sensor-group node by its kind: two for kinds 0, 3 and 4, three for 1 (a time) and 2 (a
// time range); for 5 (switch) and 6 (limits) the kind, validity, condition, sensor count, the relation when two
// or more sensors, and one address row a sensor (five at most). Empty for a kind above 6.
QStringList SensorGroupNodeRows(const TTimerSensorGroupRecord& group, quint8 language);

class TTimerChannelPage final : public QWidget, public ITimerPage {
public:
    TTimerChannelPage(ITimerEditorHost& host, QTabWidget* pages);

    // ITimerPage
    TTimerPage Role() const override { return TTimerPage::Channel; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceInChannel; }
    void Enter(const QString& deviceText) override;
    QString DeviceText() const override;
    void SetControlsEnabled(bool enabled) override;

    // The handlers.
    void rdobtnReadFrmDeviceInChannelsClick();
    void cboDeviceInChannelClick();
    void cboChannelsInChannelsClick();
    void trvChannelInfoExpanding(QTreeWidgetItem* node);
    void trvChannelInfoGetSelectedIndex();

    // ClearCtrls 10: the device list when asked, then the position labels.
    void ClearPage(bool clearList);
    // The older form: one item per channel whose remark was read, "number-remark".
    void ShowChannelList();
    QStringList ChannelItems() const;
    // True when four rows of the seasons 0-3 are read; a database error answers "not read".
    bool IsSeasonInfoRead() const;
    // The skeleton of the channel's tree; true when four seasons were found.
    bool ShowSeasonInfoInTreeView();

    // What the dialogs change through the window (ITimerDialogHost): a channel item renamed or marked, the season
    // nodes' texts of the channel shown, and the sensor groups of a mode read again.
    void RenameChannelItem(int index, const QString& text);
    void SetChannelItemImage(int index, int image);
    void SetSeasonNodeTexts(int channel, const QStringList& texts);
    void ReloadSensorGroupNodes(const TTimerNodeKey& mode);

    // ---- The actions (unitTimerChannelPageActions.cpp): the buttons and the tree's popup read what their dialog
    // edits and the tables lack (a failed read opens nothing), then open the dialog by name. ----
    // False with frmQueControl/00612 without a device, frmTimer/04814 without a channel when one is needed.
    bool IsDeviceAndChannelSelected(bool channelNeeded);
    // The popup's items for the node selected: the channel remark on the channel node, the season on a season or
    // the holidays' node; the mode content and sensor group always.
    void SetEditTimerMenuItems();
    // True when the season's three rest days are read; a database error answers "not read".
    bool IsRestDaysOfSeasonRead(quint8 season) const;
    void btnEditChannelRemarkClick();
    void pomnuitemEditChannelRemarkClick();
    void btnEditChannelEnableClick();
    void btnEditSeasonClick();
    void pomnuitemEditSeasonClick();
    void btnEditGroupClick();
    void btnEditFeastTableClick();
    void btnEditRestDayClick();
    void btnViewCurChannelRunStatusClick();
    void btnViewSunriseAndSundownClick();
    void pomnuitemModeContentClick();
    void pomnuitemEditSensorGroupClick();
    void pomnuitemRefreshInChannelClick();

    QRadioButton* rdobtnReadFrmDeviceInChannels;
    QRadioButton* rdobtnReadFrmDBInChannels;
    QComboBox* cboDeviceInChannel;
    QComboBox* cboChannelsInChannels;
    QTreeWidget* trvChannelInfo;
    QLabel* lblCurSeasonValue;
    QLabel* lblCurDayValue;
    QLabel* lblCurDayTypeValue;
    QLabel* lblCurModeValue;
    QLabel* lblCurSensorGroupValue;
    QPushButton* bitbtnCloseInChannels;
    QPushButton* btnEditChannelRemark;
    QPushButton* btnEditChannelEnable;
    QPushButton* btnEditSeason;
    QPushButton* btnEditGroup;
    QPushButton* btnEditFeastTable;
    QPushButton* btnEditRestDay;
    QPushButton* btnViewCurChannelRunStatus;
    QPushButton* btnViewSunriseAndSundown;
    QMenu* pomnuEditTimer;
    QAction* pomnuitemEditChannelRemark;
    QAction* pomnuitemEditSeason;
    QAction* pomnuitemEditWorkingDayRemark;   // hidden: no action
    QAction* pomnuitemEditRestDayRemark;      // hidden: no action
    QAction* pomnuitemEditModeRemarkOld;      // hidden
    QAction* pomnuitemModeContent;
    QAction* pomnuitemEditSensorGroup;
    QAction* pomnuitemEditGroupMember;        // hidden: no action
    QMenu* popmnuReleshInChannel;
    QAction* pomnuitemRefreshInChannel;

    quint8 TimerSubNetID = 0;
    quint8 TimerDeviceID = 0;
    quint8 CurChannel = 0;
    QString CurDIndex;

private:
    void BuildActions();
    // The mode the position labels name (season, day type, day, mode); false with 04822 or 04823 when the season
    // or mode label is empty, or quietly when a label is no number.
    bool LabelledMode(TTimerDayKey& day, quint8& mode);
    QString ItemModel() const;
    // True when the mode's condition is read; a database error answers "not read".
    bool IsConditionOfModeRead(const TTimerDayKey& day, quint8 mode) const;
    void OpenChannelRemark();
    void OpenSeason();
    bool TakeDevice();
    void ShowDayTypesOfSeason(QTreeWidgetItem* seasonNode, int season);
    void ShowDaysAndModes(QTreeWidgetItem* dayNode, int season);
    void ShowModesOfDay(QTreeWidgetItem* dayNode, int season, quint8 dayType, quint8 day);
    void ShowModesOfRestDay(QTreeWidgetItem* restDayNode, int season, quint8 restDay);
    void AddModes(QTreeWidgetItem* day, bool workingDay);
    // True when the mode's three group slots are read; a database error answers "not read".
    bool IsGroupsOfModeRead(const TTimerDayKey& day, quint8 mode) const;
    // The three slots of the groups node, read from the timer first when the tables lack them.
    void ShowGroupsOfMode(QTreeWidgetItem* groups);
    // The rows of sensor group k under its mode, read from the timer first when the tables lack it; the node gets
    // exactly the children its rows need.
    void ShowSensorGroupOfMode(QTreeWidgetItem* group);
    // The mode node the key names in the tree shown, or nullptr.
    QTreeWidgetItem* ModeNode(const TTimerNodeKey& mode) const;
    // The season-4 and day-type-2 rows the holidays are kept under, made once.
    void InitTmpDayAndSeason();

    ITimerEditorHost& host_;
    int seasonRows_ = 0;
};

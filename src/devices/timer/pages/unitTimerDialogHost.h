#pragma once
// What the timer dialogs need of the open timer editor, typed: the channel lists of the channel and monitor
// pages, the nodes of the newer channel page's tree, a sensor-group node of either channel tree and the season
// nodes of the older page's tree. The editor (TfrmTimer) implements it and hands each call to the page that owns
// the control; FindTimerDialogHost finds the open editor, so a dialog never reaches the editor's controls.

#include <QString>
#include <QStringList>

// The channel lists: cboChannelsInChannels (older page), cboChannelInNew, cboChannelInMonitor.
enum class TTimerChannelList { Older, Newer, Monitor };
// The channel trees: trvChannelInfo (older page), trvChannelInInNew.
enum class TTimerChannelTree { Older, Newer };

// A node of a channel tree by the day-mode key it shows (-1: a level the node lies above).
struct TTimerNodeKey {
    int ChannelIndex = -1;
    int SeasonIndex = -1;
    int DayType = -1;
    int DayDtl = -1;
    int Mode = -1;
};

class ITimerDialogHost {
public:
    virtual ~ITimerDialogHost() = default;

    // The items of a channel list in order (empty while its page is not there).
    virtual QStringList ChannelItems(TTimerChannelList list) const = 0;
    virtual void RenameChannelItem(TTimerChannelList list, int index, const QString& text) = 0;
    virtual void SetChannelItemImage(TTimerChannelList list, int index, int image) = 0;
    // The monitor page shows the device the newer channel page shows (their device lists read the same).
    virtual bool MonitorShowsNewerDevice() const = 0;

    // trvChannelInInNew: a node renamed, re-imaged, emptied and expanded again (its children read anew), or
    // selected again (its choice runs).
    virtual void RenameNewerNode(const TTimerNodeKey& node, const QString& text) = 0;
    virtual void SetNewerNodeImage(const TTimerNodeKey& node, int image) = 0;
    virtual void ReloadNewerNode(const TTimerNodeKey& node) = 0;
    virtual void ReselectNewerNode(const TTimerNodeKey& node) = 0;
    // The holiday-dates node of trvChannelInInNew, when the tree shows one, chosen again (it lists the dates anew).
    virtual void ReselectNewerHolidayDates() = 0;
    // Whether the editor shows the newer channel page (its tree is the one a dialog's save refreshes).
    virtual bool IsNewChannelPageShown() const = 0;
    // The sensor-group node under the day mode of either tree read again.
    virtual void ReloadSensorGroupNode(TTimerChannelTree tree, const TTimerNodeKey& mode) = 0;
    // trvChannelInInNew: node S<group> under the mode's sensor-group branch chosen and its click run, so the list
    // beside the tree shows what was saved. A dialog holds the editor busy while it is open: the click then runs
    // once the editor is free again.
    virtual void SelectSensorGroupNode(const TTimerNodeKey& mode, int group) = 0;
    // The group overview closed: under the current mode's group node of trvChannelInInNew, the remembered slot
    // line is chosen again when members changed, and the slot lines are filled again when a remark changed.
    virtual void GroupManageClosed(bool membersChanged, bool remarkChanged) = 0;
    // trvChannelInfo: the texts of the channel's season nodes.
    virtual void SetSeasonNodeTexts(int channelIndex, const QStringList& texts) = 0;
};

// The open timer editor, or nullptr.
ITimerDialogHost* FindTimerDialogHost();

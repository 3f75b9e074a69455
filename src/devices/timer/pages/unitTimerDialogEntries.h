#pragma once
// The entries of the timer dialogs that the editor opens by name (RunFamilyDialog), so that the editor is built
// and tested before them: a dialog not registered yet is "not available yet".

#include "foundation/state/zanWayOfData.h"

#include <QString>

// frmViewSunriseAndSundown: the sunrise and sunset of a date the user picks, asked of the timer.
class ITimerSunriseViewEntry {
public:
    virtual ~ITimerSunriseViewEntry() = default;
    // False when the view refuses the device (it is then not shown).
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model) = 0;
};

// The way of data the pages hand a dialog first.
inline constexpr quint8 DialogWayOfDevice = DialogWayOf(TWayOfData::Device);
inline constexpr quint8 DialogWayOfDatabase = DialogWayOf(TWayOfData::Database);

// The dialogs of the newer channel page. Each gets the way of data first (0: the working tables, read from the
// device) and the model; it answers false when it refuses what it was given (it is then not shown). Each writes
// the working tables itself before it closes: the page takes what it shows again from there.

// frmEditDayRemark: one day's remark.
class ITimerDayRemarkEntry {
public:
    virtual ~ITimerDayRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint16 deviceType, quint8 channel, quint8 dayType, quint8 dayDtl,
                                        quint8 season, const QString& dIndex, const QString& dayText,
                                        const QString& remark) = 0;
};

// frmEditFeastTable: the 80 holiday-table entries of a channel (the timer pages pass an empty text).
class ITimerFeastTableEntry {
public:
    virtual ~ITimerFeastTableEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, const QString& channelText, quint8 season,
                                        const QString& dIndex, const QString& text, quint8 number) = 0;
};

// frmEditRestDayNew: a rest day's weekday on the newer models.
class ITimerRestDayNewEntry {
public:
    virtual ~ITimerRestDayNewEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, quint8 season, quint8 restDayIndex) = 0;
};

// frmEditModeContentNew: a day mode's enable, relay start, condition and 16 group slots.
class ITimerModeContentNewEntry {
public:
    virtual ~ITimerModeContentNewEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, quint8 season, quint8 mode, quint8 dayType, quint8 dayDtl,
                                        const QString& seasonText, const QString& unused) = 0;
};

// frmEditSensorGroup: one sensor group (1-4) of a day mode.
class ITimerSensorGroupEntry {
public:
    virtual ~ITimerSensorGroupEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, quint8 season, quint8 mode, quint8 dayType, quint8 dayDtl,
                                        const QString& seasonText, quint8 sensorGroupNo, quint16 deviceType) = 0;
};

// frmEditModeRemark: the 12 mode remarks of a day.
class ITimerModeRemarkEntry {
public:
    virtual ~ITimerModeRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint16 deviceType, quint8 channel, quint8 dayType, quint8 dayDtl,
                                        quint8 season, const QString& dIndex) = 0;
};

// frmGroupManage: the timer's controlled groups and members; a group other than 0xFFFF is shown at once.
class ITimerGroupManageEntry {
public:
    virtual ~ITimerGroupManageEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint16 deviceType, quint16 group, const QString& dIndex) = 0;
};

// frmEditOverDayTable: the 64 over-day entries of a channel.
class ITimerOverDayTableEntry {
public:
    virtual ~ITimerOverDayTableEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, const QString& channelText, quint8 season,
                                        const QString& dIndex, const QString& unused) = 0;
};

// frmEditChannelEnable: the channels' enable flags, the given channel marked.
class ITimerChannelEnableEntry {
public:
    virtual ~ITimerChannelEnableEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, const QString& unused) = 0;
};

// frmEditChannelRemark: the channels' remarks.
class ITimerChannelRemarkEntry {
public:
    virtual ~ITimerChannelRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, quint16 deviceType, const QString& dIndex) = 0;
};

// The dialogs of the older channel page (the channel enable, channel remark, holiday table and sensor-group
// dialogs above serve it too).

// frmEditSeason: the four seasons of a channel.
class ITimerSeasonEntry {
public:
    virtual ~ITimerSeasonEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel) = 0;
};

// frmSetGroup: the timer's controlled groups.
class ITimerSetGroupEntry {
public:
    virtual ~ITimerSetGroupEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint16 deviceType, const QString& unused) = 0;
};

// frmEditRestDay: the three rest days of a season (season 0 when none is given).
class ITimerRestDayEntry {
public:
    virtual ~ITimerRestDayEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, bool isSeasonGiven, quint8 season) = 0;
};

// frmViewChannelRunStatus: what a channel runs now.
class ITimerChannelRunStatusEntry {
public:
    virtual ~ITimerChannelRunStatusEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, const QString& unused) = 0;
};

// frmEditModeContent: an older model's day mode (condition, three group slots, enable, relay start).
class ITimerModeContentEntry {
public:
    virtual ~ITimerModeContentEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 channel, quint8 season, quint8 mode, quint8 dayType, quint8 dayDtl,
                                        const QString& seasonText, const QString& unused) = 0;
};

// frmEditGroupRemark: one controlled group's remark (the group overview and the older groups window open it).
class ITimerGroupRemarkEntry {
public:
    virtual ~ITimerGroupRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& groupText, const QString& remark, const QString& dIndex) = 0;
};

// The window that opened frmEditGroupRemark takes the remark saved there when the dialog closes.
class ITimerGroupRemarkOpener {
public:
    virtual ~ITimerGroupRemarkOpener() = default;
    virtual void GroupRemarkSaved(const QString& remark) = 0;
};

// frmAddNewGroup: new groups of an older timer, one after another while it stays open.
class ITimerAddNewGroupEntry {
public:
    virtual ~ITimerAddNewGroupEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& unused) = 0;
};

// The window that opened frmAddNewGroup learns that a group was added (it lists the groups again).
class ITimerGroupsChangedLink {
public:
    virtual ~ITimerGroupsChangedLink() = default;
    virtual void SetGroupsChanged() = 0;
};

// frmAlterGroupName: a new number for an older timer's group.
class ITimerAlterGroupNameEntry {
public:
    virtual ~ITimerAlterGroupNameEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& oldGroupText, const QString& unused) = 0;
};

// The window that opened frmAlterGroupName shows the group under its new number.
class ITimerGroupRenamedLink {
public:
    virtual ~ITimerGroupRenamedLink() = default;
    virtual void GroupRenamed(quint16 oldGroup, quint16 newGroup) = 0;
};

// frmAddNewGroupMember: members appended to an older timer's group, as many as the group still has room for.
class ITimerAddNewGroupMemberEntry {
public:
    virtual ~ITimerAddNewGroupMemberEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint16 group, int memberCount, quint16 deviceType,
                                        const QString& unused) = 0;
};

// frmSetGroup, found by name by the dialogs that change its current group's members (the new-members dialog,
// which the target editor opens too): it lists that group's members again.
class ITimerSetGroupMembersLink {
public:
    virtual ~ITimerSetGroupMembersLink() = default;
    virtual void ShowCurrentGroupMembers() = 0;
};
inline const QString TimerSetGroupFormName = QStringLiteral("frmSetGroup");
// The older mode-content editor takes ITimerGroupsChangedLink under this name: a group added in frmSetGroup
// while it is open refills its group pickers.
inline const QString TimerModeContentFormName = QStringLiteral("frmEditModeContent");

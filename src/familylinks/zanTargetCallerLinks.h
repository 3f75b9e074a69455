#pragma once
// What the control-target editor asks of particular caller windows beyond their rows (ITargetCallerLink), each a
// small link the window implements and the editor finds by window name. A window that is not open
// answers nothing: the editor then does without (no open side, no refresh, no logic group).

#include <QString>
#include <array>

// frmPanel: its key-function page's open/close choice. The key writer adds 49 to the function number of a
// target written while the open side (rbOpen) is shown and chosen.
class ITargetKeySideLink {
public:
    virtual ~ITargetKeySideLink() = default;
    virtual bool IsOpenSideChosen() const = 0;
};

// frmEditImageQue, the touch-screen scene editor: shows the targets of its current scene row again
// (ShowObjectsOfCurQue) after the editor saved scene targets.
class ISceneTargetsRefreshLink {
public:
    virtual ~ISceneTargetsRefreshLink() = default;
    virtual void ShowObjectsOfCurQue() = 0;
};
inline const QString SceneEditorFormName = QStringLiteral("frmEditImageQue");

// frmGroupManage, the timer's group management: after the editor saved a timer group's members it marks them
// changed (the window re-selects the timer's channel when it closes) and shows its current group again
// (RefreshGroupManage).
class IGroupManageLink {
public:
    virtual ~IGroupManageLink() = default;
    virtual void SetMembersChanged() = 0;
    virtual void RefreshGroupManage() = 0;
};
inline const QString GroupManageFormName = QStringLiteral("frmGroupManage");

// One member of a logic controller's controlled group, as the logic window keeps it.
struct TLogicGroupMemberRecord {
    quint8 MemberNo = 0;
    quint8 Kind = 0;          // group-member kind (defGroupMemberType)
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Minutes = 0;
    quint8 Seconds = 0;
};
inline constexpr int LogicGroupMemberCount = 20;
using TLogicGroupMembers = std::array<TLogicGroupMemberRecord, LogicGroupMemberCount>;

// frmLogicDevice, the logic controller's window: the members of one controlled group and the groups' remarks.
class ILogicGroupLink {
public:
    virtual ~ILogicGroupLink() = default;
    // Reads the group's members from the controller (those not known yet); true when all 20 are known.
    virtual bool ReadControlledGroupMembers(quint16 groupNo) = 0;
    // The 20 members of the group read last.
    virtual TLogicGroupMembers ControlledGroupMembers() const = 0;
    // The group's remark: from the window's remark cache, else read from the controller; empty for group 0 or
    // on failure.
    virtual QString GetLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo) = 0;
    // After the editor wrote a member: the window's entry of that member number takes it (the kind as edited)
    // and is marked used.
    virtual void SetControlledGroupMember(const TLogicGroupMemberRecord& member) = 0;
};
inline const QString LogicDeviceFormName = QStringLiteral("frmLogicDevice");

// frmSensorTouchPoint, the switch sensor's window: what the sensor writers read of it and give back.
class ITouchPointTargetLink {
public:
    virtual ~ITouchPointTargetLink() = default;
    // The ActionType code (defSwitchSensorActionType) of the chosen action; 1 numbers the valid flags from 101.
    virtual int ActionTypeCode() const = 0;
    // Whether the delay edit holds a number other than 0 (type 80 writes its block record with a delay then).
    virtual bool HasDelay() const = 0;
    // The window's valid list takes the valid code written for an object number.
    virtual void SetObjectValid(int objectNo, quint8 valid) = 0;
};
inline const QString TouchPointFormName = QStringLiteral("frmSensorTouchPoint");

// The energy meter's window for its type 899: the alarm condition whose targets were saved (the block the
// writer wrote to) becomes its current one.
class ITargetBlockLink {
public:
    virtual ~ITargetBlockLink() = default;
    virtual void SetCurrentBlock(quint8 block) = 0;
};
inline const QString AmmeterFormName = QStringLiteral("frmAmmeter");

// frm12ChannelSensor: how its lists are numbered (0: one list an input, 1: five lists an input).
class ITwelveSensorListModeLink {
public:
    virtual ~ITwelveSensorListModeLink() = default;
    virtual int ListMode() const = 0;
};
inline const QString TwelveSensorFormName = QStringLiteral("frm12ChannelSensor");

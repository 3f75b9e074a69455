/*
 * Passes the target editor's write requests on to functions that other code puts into the slots of
 * one shared TTargetWriteRequests. Each Call routine picks its slot and hands it to RunSlot with
 * the slot's name and the arguments; the slot's answer comes back unchanged. A slot has to be
 * filled before its Call routine is used, otherwise the user gets a message and the caller gets
 * false. CallStoreConverterObject is the exception: it returns nothing and stays silent when its
 * slot is empty.
 */
#include "mainwindow/zanTargetWriteLinks.h"

#include "ui/zanFormRegistry.h"

namespace {

// Runs a filled slot; an empty one is a request not built yet.
template <typename TSlot, typename... TArgs>
bool RunSlot(const TSlot& slot, const char* name, TArgs&&... args)
{
    // This test has to come before the call, since an empty slot has nothing to run. The false it
    // returns looks the same to the caller as a false from the slot itself; only the message tells
    // them apart.
    if (!slot) {
        ShowFormNotAvailable(QString::fromLatin1(name));
        return false;
    }
    return slot(std::forward<TArgs>(args)...);
}

} // namespace

TTargetWriteRequests& TargetWriteRequests()
{
    // Built on the first call and kept until the program ends. The reference lets other code fill
    // the slots in place, and a slot changed later takes effect at the next call.
    static TTargetWriteRequests requests;
    return requests;
}

bool CallModifyPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, const TKeyTarget& target)
{
    // The text is what the message shows for an empty slot and has no part in choosing the slot,
    // so the two must be kept in step by hand.
    return RunSlot(TargetWriteRequests().ModifyPanelKeyFunConfig, "ModifyPanelKeyFunConfig", subNetID, deviceID,
                   target);
}

bool CallModifyDivisionKeyMember(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member)
{
    return RunSlot(TargetWriteRequests().ModifyDivisionKeyMember, "ModifyDivisionKeyMember", subNetID, deviceID,
                   member);
}

bool CallModifySumSungObject(quint8 subNetID, quint8 deviceID, const TConverterObject& object)
{
    return RunSlot(TargetWriteRequests().ModifySumSungObject, "ModifySumSungObject", subNetID, deviceID, object);
}

void CallStoreConverterObject(const TConverterObject& object)
{
    // Tested here instead of through RunSlot, so that an empty slot brings up no message.
    if (TargetWriteRequests().StoreConverterObject)
        TargetWriteRequests().StoreConverterObject(object);
}

bool CallModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark)
{
    return RunSlot(TargetWriteRequests().ModifyLogicGroupRemark, "ModifyLogicGroupRemark", subNetID, deviceID,
                   groupNo, remark);
}

bool CallModifyLogicControlledMember(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                     const TTargetBytes& target)
{
    return RunSlot(TargetWriteRequests().ModifyLogicControlledMember, "ModifyLogicControlledMember", subNetID,
                   deviceID, groupNo, memberNo, target);
}

bool CallModifyTimerGroupMember(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change)
{
    return RunSlot(TargetWriteRequests().ModifyTimerGroupMember, "ModifyTimerGroupMember", subNetID, deviceID, change);
}

bool CallModifyTimerGroupMemberNewVersion(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change)
{
    // Takes the same change record as CallModifyTimerGroupMember but has a slot of its own; the
    // choice between the two lies with the caller.
    return RunSlot(TargetWriteRequests().ModifyTimerGroupMemberNewVersion, "ModifyTimerGroupMemberNewVersion",
                   subNetID, deviceID, change);
}

bool CallModifySensorObjectInfo(quint8 subNetID, quint8 deviceID, quint16 group, quint8 memberIndex,
                                const TTargetBytes& target)
{
    return RunSlot(TargetWriteRequests().ModifySensorObjectInfo, "ModifySensorObjectInfo", subNetID, deviceID, group,
                   memberIndex, target);
}

bool CallModifySensorBlockInfo(quint8 subNetID, quint8 deviceID, quint8 sensorListNo, quint8 block, quint8 mode,
                               quint16 value)
{
    // The list number, block and mode are all single bytes handed on by position, so swapping two
    // of them would still compile.
    return RunSlot(TargetWriteRequests().ModifySensorBlockInfo, "ModifySensorBlockInfo", subNetID, deviceID,
                   sensorListNo, block, mode, value);
}

bool CallModifySensorBlockObjectInfo(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                     const TSensorObjectTarget& target)
{
    return RunSlot(TargetWriteRequests().ModifySensorBlockObjectInfo, "ModifySensorBlockObjectInfo", subNetID,
                   deviceID, deviceType, target);
}

bool CallModifySensorObjectInfoNew(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                   const TSensorObjectTarget& target)
{
    // The arguments are the same as for ModifySensorBlockObjectInfo, so the compiler would not
    // notice if the wrong one of these two slots were named.
    return RunSlot(TargetWriteRequests().ModifySensorObjectInfoNew, "ModifySensorObjectInfoNew", subNetID, deviceID,
                   deviceType, target);
}

bool CallModifyMotionSensorObjectEnable(quint8 subNetID, quint8 deviceID, quint8 objectNo, quint8 valid)
{
    return RunSlot(TargetWriteRequests().ModifyMotionSensorObjectEnable, "ModifyMotionSensorObjectEnable", subNetID,
                   deviceID, objectNo, valid);
}

bool CallModify12SensorObjectInfo(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint16 deviceType,
                                  quint8 extra)
{
    // Here the device type follows the target, while the two TSensorObjectTarget requests above
    // take it before the target.
    return RunSlot(TargetWriteRequests().Modify12SensorObjectInfo, "Modify12SensorObjectInfo", subNetID, deviceID,
                   target, deviceType, extra);
}

bool CallModifySecurity0118(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint8 flag)
{
    return RunSlot(TargetWriteRequests().ModifySecurity0118, "ModifySecurity0118", subNetID, deviceID, target, flag);
}

bool CallModifyNewSecurityTarget(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& record,
                                 const QString& caption)
{
    // The record goes on as raw bytes together with its op; nothing here looks at its length or
    // content.
    return RunSlot(TargetWriteRequests().ModifyNewSecurityTarget, "ModifyNewSecurityTarget", subNetID, deviceID, op,
                   record, caption);
}

bool CallModifyEIBObject(quint8 subNetID, quint8 deviceID, quint8 mode, const TListTarget& target)
{
    // The mode comes before the target, unlike the flag of CallModifySecurity0118, which comes
    // after it.
    return RunSlot(TargetWriteRequests().ModifyEIBObject, "ModifyEIBObject", subNetID, deviceID, mode, target);
}

#include "mainwindow/zanTargetWriteLinks.h"

#include "ui/zanFormRegistry.h"

namespace {

// Runs a filled slot; an empty one is a request not built yet.
template <typename TSlot, typename... TArgs>
bool RunSlot(const TSlot& slot, const char* name, TArgs&&... args)
{
    if (!slot) {
        ShowFormNotAvailable(QString::fromLatin1(name));
        return false;
    }
    return slot(std::forward<TArgs>(args)...);
}

} // namespace

TTargetWriteRequests& TargetWriteRequests()
{
    static TTargetWriteRequests requests;
    return requests;
}

bool CallModifyPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, const TKeyTarget& target)
{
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
    if (TargetWriteRequests().StoreConverterObject)
        TargetWriteRequests().StoreConverterObject(object);
}

bool CallModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark)
{
    return RunSlot(TargetWriteRequests().ModifyLogicGroupRemark, "ModifyLogicGroupRemark", subNetID, deviceID,
                   groupNo, remark);
}

// The remote key groups (the group editor's key and time reads) and the control object of a remote sensor.
#include "devices/remote/protocol/unitconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRReply.h"

#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/database/zanDBAccess.h"

namespace {

constexpr quint8 HighestGroup = 20;        // a group number above it: the key is in no group
constexpr quint8 WholeGroupValue = 255;    // stored as value 1
constexpr quint8 LongestGroupTime = 120;   // a longer time reads as none

} // namespace

bool SaveRemoteEditGroupEntry(const QByteArray& frame)
{
    const TFrameView view(frame);
    if (!view.HasPayload(2))
        return false;
    const quint8 group = view.Payload(0);
    const quint8 value = view.Payload(1) == WholeGroupValue ? 1 : view.Payload(1);
    const quint8 key = view.Payload(2);
    if (key >= 1 && key <= RemoteGroupFlags.size())
        RemoteGroupFlags[key] = group <= HighestGroup ? key : 0;
    // The key the device names, so that a read that failed before leaves no gap that shifts the keys after it.
    return ExecSQL(QStringLiteral("insert into tmpRemoteEditGroup (KeyIndex, GroupNo, GroupMember) values (?, ?, ?) "
                                  "on conflict (KeyIndex) do update set GroupNo=excluded.GroupNo, "
                                  "GroupMember=excluded.GroupMember"),
                   {key, group, value});
}

void ShowGroupEntry(const TIRReply& r)
{
    if (SaveRemoteEditGroupEntry(r.Frame))
        r.Seen();
}

void ShowGroupTime(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    RemoteGroupTime = r.P(1) > LongestGroupTime ? 0 : r.P(1);
    r.Seen();
}

void ShowControlKeys(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    ControlKeyNo1 = r.P(0);
    ControlKeyNo2 = r.P(1);
    r.Seen();
}

void ShowControlValues(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    ControlObjState = r.P(0);
    ControlObjectValue2 = r.P(1);
    r.Seen();
}

void ShowControlTime(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    ControlObjTimeValue = r.P(0);
    ControlObjEleValue = r.P(1);
    r.Seen();
}

void ShowControlCurrent(const TIRReply& r)
{
    if (!r.Has(0))
        return;
    ControlObjNewEleValue = r.P(0);
    r.Seen();
}

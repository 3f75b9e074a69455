// The two replies stored as rows of the working tables: a controlled group's member and an object's state.
#include "devices/logic/protocol/unitReceiveUDPForLogic.h"
#include "devices/logic/protocol/zanLogicReplyFrame.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/database/zanDBAccess.h"

#include <algorithm>

namespace {

constexpr quint8 OtherKind = 3;
constexpr quint8 NoValue = 255;
constexpr quint8 BusAddressOfNone = 254;
constexpr int MaxMemberSeconds = 3600;
constexpr quint8 MaxCountOfKind12 = 20;
constexpr quint8 CountMarkOfKind12 = 187;

// Kinds the model does not know are read as a plain target (3).
quint8 MemberKindOf(const TLogicModel& model, quint8 kind)
{
    // The newer kinds leave a gap: 7 and 12 to 18 pass, 9 and 19 become 3. On the other models 12
    // becomes 3 as well, so the separate time rules for kinds 12 and 16 below apply to the newer
    // models alone.
    if (model.HasNewerMemberKinds)
        return (kind >= 8 && kind <= 11) || kind > 18 ? OtherKind : kind;
    return kind > 7 ? OtherKind : kind;
}

// 255 becomes 254 in the table rows; the member buffer keeps the 255 as received.
quint8 AddressOrNone(quint8 value)
{
    return value == NoValue ? BusAddressOfNone : value;
}

} // namespace

// Stores the member undecoded in LogicGroupMembers when toBuffer is set, otherwise decoded as a
// table row. ShowLogicGroupMember acks on true, so a false result leaves LastReplyCommand as it
// was.
bool SaveLogicGroupMember(const TLogicReply& r, quint16 groupNo, quint8 index, quint8 toBuffer)
{
    if (!r.Has(10))
        return false;
    if (toBuffer) {
        if (index < 1 || index > LogicGroupMemberSlots)
            return false;
        TLogicGroupMember& member = LogicGroupMembers[index];
        member.GroupNo = groupNo;
        member.ObjectNo = index;
        // As the device keeps it: a backup writes the kind back as it was read.
        member.Kind = r.P(4);
        member.SubNetID = r.P(5);
        member.DeviceID = r.P(6);
        member.Para1 = r.P(7);
        member.Para2 = r.P(8);
        member.ObjMinute = r.P(9);
        member.ObjSecond = r.P(10);
        return true;
    }

    // The kind as read is kept apart from the kind to store. With kind 0 and Para1 255 the row
    // gets kind 5 but, through readKind, still the time 0:00; testing `kind` there would take
    // bytes 9 and 10 for seconds.
    const quint8 readKind = MemberKindOf(r.Model, r.P(4));
    quint8 kind = readKind;
    const quint8 para1 = r.P(7);
    // 255 in Para1 splits two kinds for the table: 0 is then stored as 5, and 4 as 6.
    if (kind == 0 && para1 == NoValue)
        kind = 5;
    else if (kind == 4 && para1 == NoValue)
        kind = 6;
    int minute = 0;
    int second = 0;
    if (readKind == 0) {
        // A kind-0 target has no run time.
    } else if (kind == 12) {
        // Bytes 9 and 10 are two separate values here, not one number of seconds. Byte 9 passes as
        // 0 to 20 or as 187; 21 is stored as 0.
        minute = r.P(9) <= MaxCountOfKind12 || r.P(9) == CountMarkOfKind12 ? r.P(9) : 0;
        second = r.P(10);
    } else if (kind == 16) {
        minute = r.P(9);
        second = r.P(10);
    } else {
        // The run time travels as seconds (the member write sends minutes x 60 + seconds).
        const int seconds = std::min(int(r.Word(9)), MaxMemberSeconds);
        // 95 seconds become 1 and 35; 5000 are first cut to 3600 and become 60 and 0, so the
        // minute can reach 60.
        minute = seconds / 60;
        second = seconds % 60;
    }
    // Reading a member again overwrites its row, which relies on GroupNo and ObjectNo being unique
    // together in the table. The values must follow the order of the column list.
    return ExecSQL(QStringLiteral("insert into tmpLogicGroupFor1102 "
                                  "(GroupNo, ObjectNo, Kind, SubNetID, DeviceID, Para1, Para2, ObjMinute, ObjSecond) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?) on conflict (GroupNo, ObjectNo) do update set "
                                  "Kind=excluded.Kind, SubNetID=excluded.SubNetID, DeviceID=excluded.DeviceID, "
                                  "Para1=excluded.Para1, Para2=excluded.Para2, ObjMinute=excluded.ObjMinute, "
                                  "ObjSecond=excluded.ObjSecond"),
                   {groupNo, index, kind, AddressOrNone(r.P(5)), AddressOrNone(r.P(6)), para1, r.P(8), minute, second});
}

bool SaveLogicObjectState(const TLogicReply& r)
{
    if (!r.Has(9))
        return false;
    // A non-zero byte counts as 1, so 7 is stored as 1.
    const auto flag = [&r](int i) { return std::min<int>(r.P(i), 1); };
    // A later state of the same object replaces the former row, found by its ID. When the
    // statement fails, ShowLogicObjects does not ack.
    return ExecSQL(QStringLiteral("insert into tmpObjState "
                                  "(ID, Type, SubNetID, DeviceID, SampleArea, SampleState, RemoteState, HasSave) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?) on conflict (ID) do update set "
                                  "Type=excluded.Type, SubNetID=excluded.SubNetID, DeviceID=excluded.DeviceID, "
                                  "SampleArea=excluded.SampleArea, SampleState=excluded.SampleState, "
                                  "RemoteState=excluded.RemoteState, HasSave=excluded.HasSave"),
                   {r.Word(1), r.P(3), r.P(4), r.P(5), r.P(6), flag(7), flag(8), flag(9)});
}

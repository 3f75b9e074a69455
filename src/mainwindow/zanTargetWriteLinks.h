#pragma once
// The requests of other families that the control-target editor's writers send, reached without linking those
// families. Each owning family fills its slot when it registers at start-up (RegisterAllFamilies): the panel
// family the key-function write, the room family the room-division key member, the converter family the
// converter object write, its command records and the EIB object write, the logic family the group remark and
// the controlled-group member, the timer family the group-member writes, the sensor family the sensor block,
// target, valid-flag and 12-channel writes, the security family the security target writes. An empty slot is a
// request not built yet: the call says "not available yet" and fails, sending nothing.

#include "comm/zanKeyTargetRecord.h"

#include <QByteArray>
#include <QString>
#include <functional>

// One target of a room-division key (ModifyDivisionKeyMember).
struct TDivisionKeyMember {
    quint8 Key = 0;          // 1..32: keys of group 2 are 17..32
    quint8 ObjectNo = 0;     // target number 1..99
    quint8 Kind = 0;         // defKeyFunType code as sent
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Minutes = 0;
    quint8 Seconds = 0;
    quint16 DeviceType = 0;  // 200: the combination variant, which sends the selector first
    quint8 Selector = 0;     // combination (type 200)
};

// One bus object of a converter command (ModifySumSungObject and the converter window's command records).
struct TConverterObject {
    quint8 CommandNo = 0;
    quint8 ObjectNo = 0;
    quint8 Kind = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Third = 0;        // run-time minutes; kinds 93 and 96: their value
    quint8 Fourth = 0;       // run-time seconds
    quint16 DeviceType = 0;  // 1005 Samsung; 1006-1009, 1013, 1016 C-BUS
    quint8 GridSel = 0;      // C-BUS table kind: 3 the RS485-to-bus commands
};

// The bytes of one group-member target (defGroupMemberType kind) as a family request sends them. Third and Fourth
// are the run time's minutes and seconds for timed kinds, else the kind's third and fourth byte.
struct TTargetBytes {
    quint8 Kind = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Third = 0;
    quint8 Fourth = 0;
    bool operator==(const TTargetBytes&) const = default;
};

// One member of a timer group before and after an edit (0xD01E).
struct TTimerMemberChange {
    quint16 Group = 0;
    quint8 MemberIndex = 0;   // from 0
    TTargetBytes Old;
    TTargetBytes New;
};

// One target object of a sensor block (0xD80A, 0xD98C).
struct TSensorObjectTarget {
    quint8 SensorListNo = 0;  // the sensor type of the block record
    quint8 Block = 0;
    quint8 ObjectIndex = 0;   // from 0
    TTargetBytes Target;
};

// One target of a 12-channel sensor's list (0xD21E) or of a security module's list (0x0118).
struct TListTarget {
    quint8 ListNo = 0;
    quint8 Status = 0;
    quint8 ObjectIndex = 0;   // from 0 (the EIB write: the target number)
    TTargetBytes Target;
};

struct TTargetWriteRequests {
    // 0xE002: one function of a panel key (wall panels, wireless receivers, the DMX input module).
    std::function<bool(quint8 subNetID, quint8 deviceID, const TKeyTarget& target)> ModifyPanelKeyFunConfig;
    // 0xE21A / 0xE46A: one target of a room-division key.
    std::function<bool(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member)> ModifyDivisionKeyMember;
    // 0xE407 / 0xE416 / 0xDA57: one bus object of a converter command.
    std::function<bool(quint8 subNetID, quint8 deviceID, const TConverterObject& object)> ModifySumSungObject;
    // The converter window's in-memory command record of the object, after it was written.
    std::function<void(const TConverterObject& object)> StoreConverterObject;
    // 0xDA32: the remark of a logic controller's controlled group (and the family's remark cache).
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark)>
        ModifyLogicGroupRemark;
    // 0xDA1E: one member (1..20) of a logic controller's controlled group.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo, const TTargetBytes& target)>
        ModifyLogicControlledMember;

    // 0xD01E: a timer group's member replaced; 16 bytes (type 101, no run times) ...
    std::function<bool(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change)> ModifyTimerGroupMember;
    // ... or 17 bytes (the other timers).
    std::function<bool(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change)>
        ModifyTimerGroupMemberNewVersion;
    // 0xD084: one target of a timer group (the newer timers), member index from 0.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 group, quint8 memberIndex, const TTargetBytes& target)>
        ModifySensorObjectInfo;

    // 0xD808: a sensor block's record (sensor type, block, mode byte, start level).
    std::function<bool(quint8 subNetID, quint8 deviceID, quint8 sensorListNo, quint8 block, quint8 mode,
                       quint16 value)>
        ModifySensorBlockInfo;
    // 0xD80A: one target of a sensor block, laid out by the sensor's device type.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 deviceType, const TSensorObjectTarget& target)>
        ModifySensorBlockObjectInfo;
    // 0xD98C: one target of a remote-305 receiver (the new layout, without the sensor type).
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 deviceType, const TSensorObjectTarget& target)>
        ModifySensorObjectInfoNew;
    // 0xE01C: the valid flag of one sensor object.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint8 objectNo, quint8 valid)> ModifyMotionSensorObjectEnable;
    // 0xD21E: one target of a 12-channel sensor list; type 3055 sends `extra` (its list kind) second.
    std::function<bool(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint16 deviceType, quint8 extra)>
        Modify12SensorObjectInfo;

    // 0x0118 (11 bytes): one alarm-command target of a security module 3055, with the list's ON/OFF flag.
    std::function<bool(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint8 flag)> ModifySecurity0118;
    // One target record of a newer security module (3049), sent as given with the write code of its list through
    // SendAndWaitReply (the caption as the messages' text); record byte 0 is the area the answer echoes.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& record, const QString& caption)>
        ModifyNewSecurityTarget;

    // 0x0156: one entry of the newer EIB converter; mode 2 (scene targets) sends 11 bytes.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint8 mode, const TListTarget& target)> ModifyEIBObject;
};

// The slots; families fill theirs at start-up, tests replace them.
TTargetWriteRequests& TargetWriteRequests();

// Each runs its slot; an empty slot says "not available yet" (naming the request) and answers false.
bool CallModifyPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, const TKeyTarget& target);
bool CallModifyDivisionKeyMember(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member);
bool CallModifySumSungObject(quint8 subNetID, quint8 deviceID, const TConverterObject& object);
void CallStoreConverterObject(const TConverterObject& object);
bool CallModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark);
bool CallModifyLogicControlledMember(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                     const TTargetBytes& target);
bool CallModifyTimerGroupMember(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change);
bool CallModifyTimerGroupMemberNewVersion(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change);
bool CallModifySensorObjectInfo(quint8 subNetID, quint8 deviceID, quint16 group, quint8 memberIndex,
                                const TTargetBytes& target);
bool CallModifySensorBlockInfo(quint8 subNetID, quint8 deviceID, quint8 sensorListNo, quint8 block, quint8 mode,
                               quint16 value);
bool CallModifySensorBlockObjectInfo(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                     const TSensorObjectTarget& target);
bool CallModifySensorObjectInfoNew(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                   const TSensorObjectTarget& target);
bool CallModifyMotionSensorObjectEnable(quint8 subNetID, quint8 deviceID, quint8 objectNo, quint8 valid);
bool CallModify12SensorObjectInfo(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint16 deviceType,
                                  quint8 extra);
bool CallModifySecurity0118(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint8 flag);
bool CallModifyNewSecurityTarget(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& record,
                                 const QString& caption);
bool CallModifyEIBObject(quint8 subNetID, quint8 deviceID, quint8 mode, const TListTarget& target);

#pragma once
// The requests of other families that the control-target editor's writers send, reached without linking those
// families. Each owning family fills its slot when it registers at start-up (RegisterAllFamilies): the panel
// family the key-function write, the room family the room-division key member, the converter family the
// converter object write and its command records, the logic family the group remark. An empty slot is a request
// not built yet: the call says "not available yet" and fails, sending nothing.

#include "comm/zanKeyTargetRecord.h"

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
};

// The slots; families fill theirs at start-up, tests replace them.
TTargetWriteRequests& TargetWriteRequests();

// Each runs its slot; an empty slot says "not available yet" (naming the request) and answers false.
bool CallModifyPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, const TKeyTarget& target);
bool CallModifyDivisionKeyMember(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member);
bool CallModifySumSungObject(quint8 subNetID, quint8 deviceID, const TConverterObject& object);
void CallStoreConverterObject(const TConverterObject& object);
bool CallModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark);

#pragma once
// The security setting of one key of the 12-channel sensors 114 and 115 (MultiSensorSettingBuf, ten bytes: the
// reply's 0xF8, the key, enable 0xF8/0xF5, condition, the security module's address, the area, the 24-hour zone
// kind, the arm modes of another level and the delay) as its page shows and edits it, and the four keys' wiring
// and state (MultiSensorKeyStatus) as the page's status lines.

#include "devices/sensor/protocol/zanSensorState.h"

#include <QStringList>

constexpr quint8 SecurityKeyEnabled = 0xF8;
constexpr quint8 SecurityKeyDisabled = 0xF5;
constexpr int SecurityKeyCount = 4;
// The kinds of a 24-hour zone (fire, gas, panic, salience emergency, current), one bit each in this order.
constexpr int SecurityKeyZoneKinds = 5;
// The arm modes of another level (vacation, away, night, night with guest, day), one bit each in this order.
constexpr int SecurityKeyArmModes = 5;
// The delay factors 1X, 2X, 4X.
constexpr int SecurityKeyDelays = 3;

// What the controls show; -1 is "nothing chosen" for each item.
struct T12SensorKeySecurity {
    bool Enabled = false;
    int ConditionItem = -1;    // 0: on condition 1, 1: any other
    QString SubNetID;          // the security module, as typed
    QString DeviceID;
    int AreaItem = -1;         // area 1..8 as item 0..7
    int ZoneLevel = -1;        // 0: a 24-hour zone, 1: another security level
    int ZoneKindItem = -1;     // level 0: the kind
    quint8 ArmModes = 0;       // level 1: the arm-mode bits
    bool Delay = false;        // level 1: a delay ...
    int DelayItem = -1;        // ... of this factor
};

// The record as read. A kind or delay the device reports that has no item leaves the item at -1 (the delay
// then unticked); an area outside 1..8 gives -1.
T12SensorKeySecurity Decode12SensorKeySecurity(const TSensorSettingBuf& record);
// The record to write: `record` as read with positions 1 to 9 set from the controls. Without a zone level the
// positions 7 to 9 stay as read; a 24-hour zone without a kind keeps position 7.
TSensorSettingBuf Encode12SensorKeySecurity(TSensorSettingBuf record, quint8 keyIndex,
                                            const T12SensorKeySecurity& security);

// The four status lines of `status` in the active language ("Key:1 N.O     Close"): the wiring 0 normally open,
// 1 normally closed, 2 invalid; the state 0 closed, 1 open; any other value an empty text.
QStringList KeyStatusLines(const TSensorKeyStatus& status);

#pragma once
// Requests of the switch and motion sensors (device area 8) that the linear sensors share in part: delays,
// sensitivity, re-trigger, block and target records, and the universal switches. Each sends one code to one
// device and waits for the reply the sensor reply unit records (code + 1 unless said otherwise), up to four
// sends of 2000 ms; what a read brings back is in the sensor working tables or reply fields afterwards. All
// return true on the reply and while the program closes (without a message), false after the last time-out
// (the text named below, section public unless said otherwise), on a watched refusal (public/99917, at once),
// while another request waits, and after an error (shown in the error box). 16-bit values go high byte first.
// Reads that take a context code put it into CurContextCode.

#include <QtGlobal>

// 0xD818 -> 0xD819, the action delay into tmpSensorTypeInfo; 99915.
bool ReadSensorDelayTime(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// 0xD80C [delay, 16 bits of seconds]; 99903.
bool ModifySensorDelay(quint8 subNetID, quint8 deviceID, quint16 delaySeconds);
// 0xD824 -> 0xD825, the report delay into tmpSensorTypeInfo; 99915.
bool ReadSensorReportDelayTime(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// 0xD822 [report delay, 16 bits of seconds]; refusal watched; 99903.
bool ModifySensorReportDelay(quint8 subNetID, quint8 deviceID, quint16 delaySeconds);
// 0xD828 -> 0xD829, into tmpDevice; 99915 only when showMessage.
bool ReadSensorSensitivity(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage);
// 0xD826 [sensitivity]; 99903.
bool ModifySensorSensitivity(quint8 subNetID, quint8 deviceID, quint8 sensitivity);
// 0xD82C -> 0xD82D, into tmpDevice; refusal watched; 99915.
bool ReadTouchoffAgain(quint8 subNetID, quint8 deviceID);
// 0xD82A [re-trigger 0 or 1]; refusal watched; 99915.
bool ModifyTouchOffAgain(quint8 subNetID, quint8 deviceID, quint8 retrigger);

// The block record's mode byte: the linear sensor editor and the restore send 0; the switch sensor editor, after
// saving the delay of action type 1, sends 0xD0 for a delay that is not 0 and 0xC0 for none.
constexpr quint8 SensorBlockPlainMode = 0x00;
constexpr quint8 SensorBlockDelayMode = 0xD0;
constexpr quint8 SensorBlockNoDelayMode = 0xC0;
// 0xD808 [sensor type, block, mode, start level (16 bits)]; done on 0xD809 with 0xF8 after the record; 99903.
bool ModifySensorBlockInfo(quint8 subNetID, quint8 deviceID, quint8 sensorType, quint8 block, quint8 mode,
                           quint16 startLevel);

// One target of a sensor block, as the caller gives it; the run time goes on the bus as minutes x 60 + seconds.
struct TSensorTargetWrite {
    quint8 SensorType = 0;
    quint8 Block = 0;
    quint8 ObjectID = 0;         // counted from 0
    quint8 SubNetID = 0;         // the target's address
    quint8 DeviceID = 0;
    quint8 Kind = 0;             // defGroupMemberType ID
    quint8 FirstParameter = 0;
    quint8 SecondParameter = 0;
    quint8 Minutes = 0;
    quint8 Seconds = 0;
};

// The record by the sensor's device type: 7 bytes for 80 and 81 (0xD80A: sensor type, block, object, address,
// first parameter + kind x 64, second parameter); 9 bytes with 0xD98C for 305 while IsObjectNewLayout is set
// (block, object, address, parameters, run time, kind); 10 bytes otherwise (0xD80A: sensor type, block, object,
// address, parameters, run time, kind). Waits for the code + 1; 99903. IsObjectNewLayout is cleared when it ends,
// whatever the end (a busy refusal and an error included).
bool ModifySensorBlockObjectInfo(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                 const TSensorTargetWrite& target);
// The 9-byte new-layout record with 0xD98C, for type 305 while IsObjectNewLayout is set (the flag is left to the
// caller); 99903. Any other call has no record: it sends nothing and returns false after the error box.
bool ModifySensorObjectInfoNew(quint8 subNetID, quint8 deviceID, quint16 deviceType, const TSensorTargetWrite& target);

// Universal switches. The switch sensor editor switches the sensor's own enable with switch 255 (status 255 on,
// 0 off) and reads it in context 251; the linear sensor editor reads switch 1 in context 252.
// 0xE018 [switch] -> 0xE019; 99915.
bool ReadUniversalSwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint16 contextCode);
// 0xE01C [switch, status] -> 0xE01D, confirmed by the dispatcher's match of CurSwitchNo (set before each send);
// frmMainZanVelmora/00978.
bool ModifyUniversalSwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status);
// The same frame, confirmed by the sensor reply unit's match of CurSensorBlockNo (set before each send); 99915.
bool ModifyMotionSensorObjectEnable(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status);

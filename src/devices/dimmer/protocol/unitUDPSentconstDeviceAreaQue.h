#pragma once
// Requests of dimmer and relay modules (device areas 1, 6, 7, 17 and 23) about the device, its zones and its
// channels. Each one sends one request to the module at sub/dev and waits for its answer, which the family's
// reply entry (RecQueReply) records, copies into RecBuf or stores; the caller decodes copied replies after the
// wait. Every request returns true when the module answered (or the program began closing) and false after a
// time-out, a refusal or an error, having shown its message; see unitUDPSentconstDeviceAreaQueBase.h for the
// shared rules and the kinds of module.
//
// Arguments keep the design's order: the number of the item comes first where the design puts it first.

#include <QByteArray>
#include <QString>

// ---- Device and zones ----------------------------------------------------------------------------------------

// The start address of a module with sub-modules: 0xE5F0, answered by 0xE5F1 (whose first byte the reply entry
// keeps in NewAddrReplyNo). Stops on a refusal.
bool ReadNewAddress(quint8 subNetID, quint8 deviceID);
// 0xE5F2 [start address] -> 0xE5F3; true only when the module took it (IsNewAddrDone), so that a module that
// answered without taking it (LastReplyCommand is then 0xE5F3) is not a write done.
bool ModifyNewAddress(quint8 subNetID, quint8 deviceID, quint8 startAddress);
// 0xF00A [zone], done when the zone-remark reply names that zone. Also ends, answered, when the panel key-function
// dialog's reading is cancelled. The time-out message only when `show`.
bool ReadZoneRemark(quint8 zone, quint8 subNetID, quint8 deviceID, quint16 context, bool show);
// 0xF00C [zone, remark 20 bytes] -> 0xF00D.
bool ModifyZoneRemark(quint8 subNetID, quint8 deviceID, quint8 zone, const QString& remark);
// ReadZoneRemark for zones 1..zoneCount, stopping at the first failure; nothing is sent for 0 zones.
bool ReadAllZoneRemark(quint8 zoneCount, quint8 subNetID, quint8 deviceID, quint16 context);

// ---- Channels ------------------------------------------------------------------------------------------------

// 0xF00E [channel] or, two-byte, [channel hi, lo]; done when the channel-remark reply names the channel.
bool ReadChnsRemark(quint16 channel, quint8 subNetID, quint8 deviceID, quint16 context, bool twoByte);
// Load types of every channel: 0xF012 / 0x1002 / 0x1104 (reads of the new layout send [0, 0] as a long frame).
bool ReadChnsLoadType(quint8 subNetID, quint8 deviceID, quint16 context, bool newLayout, quint16 channelMax);
// Writes `count` load types (one a channel, from channel 1): old layout the bytes alone; new layout behind the
// table count. A count of 512 addresses the 512-channel model (0x1106).
bool ModifyChnsLoadType(quint8 subNetID, quint8 deviceID, int count, const QByteArray& loadTypes, bool newLayout);
// Lower (k = 0) or upper (k = 1) limits: 0xF016 [k] / 0x1004 / 0x1108 [0, 1, k] as a long frame.
bool ReadChnsLimit(bool lower, quint8 subNetID, quint8 deviceID, quint16 context, bool newLayout, quint16 channelMax);
// `values` = the kind byte (0 lower, 1 upper limits; 2 fade rates, 3 system failure levels, 4 power-on levels of
// the DALI parameters) then `count` values; old layout these count + 1 bytes alone, new layout behind the table
// count. A count of 512 addresses the 512-channel model (0x110A). A try waits 3000 ms for device type 40. Its
// time-out names the table written.
bool ModifyChnsLimit(quint8 subNetID, quint8 deviceID, quint16 deviceType, int count, const QByteArray& values,
                     bool newLayout, quint8 unused);
// Maximum levels: 0xF020 / 0x1006 (answered by 0xF021) / 0x110C.
bool ReadChnsMaxLevel(quint8 subNetID, quint8 deviceID, quint16 context, bool newLayout, quint16 channelMax);
// Change attributes (new layout only): 0x1008 (-> 0xF089), or 0x1110 (-> 0x1111) on the 512-channel model;
// payload [0, 0] in an ordinary frame.
bool ReadChnsChange(quint8 subNetID, quint8 deviceID, quint16 context, quint16 channelMax);
// `count` change records behind the table count: 0x1009 (-> 0xF08B), or 0x1112 (-> 0x1113) for 512.
bool ModifyChnsChange(quint8 subNetID, quint8 deviceID, const QByteArray& data, int count);
// Sends the caller's wiring table unchanged: 0xA010 on device area 23, 0x1116 (512) or 0x100B on area 7, 0xF05B
// on the others.
bool ModifyChnsDistributeTable(quint8 subNetID, quint8 deviceID, const QByteArray& table, quint8 deviceArea,
                               quint16 channelMax);
// Power-on delays: 0xF03F, or 0xE908 [4] on hotel models (CurObjNo := 4).
bool ReadChnsPowerOnDelayTime(quint8 subNetID, quint8 deviceID, quint16 context, quint16 deviceType);
// Turn-on delays: 0xF04D, or 0xE908 [3] on hotel models (CurObjNo := 3). Stops on a refusal.
bool ReadChnsTurnOnDelayTime(quint8 subNetID, quint8 deviceID, quint16 context, quint16 deviceType);
// Channel information of a DALI module: 0xF016 [item] -> 0xF017.
bool ReadDLChnsInfo(quint8 subNetID, quint8 deviceID, quint8 item);

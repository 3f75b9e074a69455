#pragma once
// The keys and learned codes of IR senders (device area 13): the key list, key remarks in two halves, adding a
// key with its code packages, deleting keys and making the device send a key. Each request sets CurDeviceType
// to the type given (the reply unit takes the key and code replies only from that type), sends one frame, waits
// for its reply up to four times (2000 ms unless said otherwise) and returns true when the device confirmed.
// Values a read brings back are left by the reply unit in the IR values (zanRemoteState.h) and tmpRemoteKeyInfo.
// A refusal the request watches ends it at once with public/99917 (other texts below); an error shows its
// message with the request's name and gives false.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// 0xD914 -> 0xD915: IRSenderKeyCount and FirstKeyNo. Sets CurContextCode. Time-out frmRemoteSender/03850.
bool ReadRemoteHowManyKeysD914(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint16 contextCode);
// 0xD916 [first key, count] -> 0xD917: one batch of the key list (at most 11 keys) into tmpRemoteKeyInfo.
// Complete when the reply echoes the batch asked; 1500 ms a try. Time-out frmRemoteSender/03851.
bool ReadRemoteHowManyKeys(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 fromKey, quint8 count);
// The IR editor reads the key list under this context, in batches of at most this many keys.
inline constexpr quint16 IRKeyListContext = 1801;
inline constexpr int IRKeyBatchSize = 11;
// 0xD90C [key, half] -> 0xD90D: one half of a key remark (the second half builds IRCodeText). Complete too when
// the device names the half asked. With `quiet` 255 a refusal ends the wait without a text and gives true;
// otherwise public/99917. Time-out frmRemoteSender/03852.
bool ReadRemoteKeyRemark(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key, quint8 half,
                         quint8 quiet);
// 0xD90E [key, half, the half's 10 bytes of the 20-byte remark field of `remark`] -> 0xD90F; a refusal ends it
// at once. Time-out frmRemoteSender/03853. A half other than 0 or 1 sends nothing.
bool ModifyRemoteKeyRemark(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key, quint8 half,
                           const QString& remark);
// 0xD900 [key, word high, word low] -> 0xD901; 3500 ms a try; complete too when the device names the key.
// Refused with reason 3 (no room): frmAddNewSeries/01862. Time-out frmRemoteSender/03854.
bool AddNewRemoteKey(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key, quint16 word);
// 0xD906 [the 16-byte code package] -> 0xD907 (the package CurCodePackNo or the key AddedKeyNo echoed); 3500 ms a
// try. A package of another length sends nothing. Time-out public/99915.
bool SendPackToRemote(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QByteArray& package);
// 0xD904 [key] -> 0xD905. Time-out frmRemoteSender/03855.
bool DeleteRemoteKey(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key);
// 0xD9E0 -> 0xD9E1: every key. Time-out frmRemoteSender/03855.
bool DeleteRemoteKeyD9E0(quint8 subNetID, quint8 deviceID, quint16 deviceType);
// 0xD912 [key, value] -> 0xD913: the device sends the key's code. A refusal gives false without a text (the
// caller shows SendKeyFailReason). Time-out public/99915.
bool PCSendKeyCode(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key, quint8 value);
// 0xD910 -> 0xD911: stops sending. Sets CurContextCode. Time-out public/99915.
bool StopSendKeyCode(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint16 contextCode);

// 0xE01C [switch, status] -> 0xE01D (the universal switch's frame, comm/frames/zanSwitchStatusFrames.h): switches a
// universal switch of the device; the dispatcher takes the reply naming CurSwitchNo := the switch. Time-out
// public/99915.
bool PCSendKeyCodeE01C(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status);
inline constexpr quint8 RemoteSwitchOn = 0xFF;
inline constexpr quint8 RemoteSwitchOff = 0x00;

// The size of one learned-code package.
inline constexpr int CodePackageBytes = 16;

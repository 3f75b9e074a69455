#pragma once
// The IR receivers' keys and the remote sensors' settings, logic functions, security items and remarks (device
// area 13). Each sends one frame, waits for its reply (op + 1) up to four times 2000 ms and returns true when the
// device answered; what a read brings back the reply unit leaves in the IR values (zanRemoteState.h), RecBuf or
// tmpSensorObjectInfo. "Watched": a refusal ends it at once with public/99917; otherwise a refusal is not looked
// at. Texts are section/key; "kept" means the reply state is left as the reply set it. A text argument that is
// not a number in its range shows an error and sends nothing.

#include <QString>
#include <QtGlobal>

// Receiver keys (0 to 7). Time-out public/99915.
bool ReadRemoteD93A(quint8 subNetID, quint8 deviceID, quint8 receiverKey);              // -> IRReceiveRemark; watched
bool ReadRemoteD940(quint8 subNetID, quint8 deviceID, quint8 receiverKey);              // -> IRReceiveMode; watched
bool ModifyReceiverKeyMode(quint8 subNetID, quint8 deviceID, quint8 receiverKey, quint8 mode);

// Move sensing; time-out frmMainZanVelmora/00959 (with `showText` only when it is true); kept.
bool ReadRemoteInfoD828(quint8 subNetID, quint8 deviceID);                              // -> IRSensitivity
// 0xD826 [115 - the number (0..115)].
bool ModifyMoveSensorSensitivity(quint8 subNetID, quint8 deviceID, const QString& text);
// 0xD826 [the byte as the device keeps it] (the backup's raw IRSensitivity, not inverted).
bool ReadRemoteInfoD826(quint8 subNetID, quint8 deviceID, quint8 sensitivityByte);
bool ReadRemoteInfoD818(quint8 subNetID, quint8 deviceID, bool showText);               // -> IRDepartTime
// 0xD80C [the number (0..65535), high byte first].
bool ModifyMoveSensorDelay(quint8 subNetID, quint8 deviceID, const QString& text, bool showText);

// The light level (0xD992, empty payload): the reply shows it in the IR editor (`toSender`) or in the
// remote-sensor window. Silent unless `showText` (frmMainZanVelmora/00959).
bool ReadDevicelight_v(quint8 subNetID, quint8 deviceID, bool toSender, bool showText);

// Logic functions (0 to 31). Status read and write: time-out public/99915, watched.
bool ReadRemoteDB32(quint8 subNetID, quint8 deviceID, quint8 logic);   // echo in IRSenderKeyCount -> LogicFunctionStatus
bool ModifyRemoteDB30(quint8 subNetID, quint8 deviceID, quint8 logic, quint8 status);
// 0xD986 [0, logic, half] -> LogicRemarkBuf; CurLogicNo := logic, the echo CurSecurityItemNo := logic each try.
// Time-out frmMainZanVelmora/00959 when `showText`; kept.
bool ReadRemoteBlockD986(quint8 subNetID, quint8 deviceID, quint8 logic, quint8 half, bool showText);
// 0xD982 [part, logic] -> RecBuf; frmMainZanVelmora/00959; kept.
bool ReadRemoteBlockD982(quint8 subNetID, quint8 deviceID, quint8 part, quint8 logic);
// 0xD984 [part, logic, the part's six bytes] -> 0xD985 (status at payload byte 2). Time-out frmMainZanVelmora/00959
// when `showText`; watched. A part of another length is refused before anything is sent.
bool ModifyRemote305Condition(quint8 subNetID, quint8 deviceID, bool showText, quint8 part, quint8 logic,
                              const QByteArray& partBytes);
// 0xDB00 [logic] -> 0xDB01, shown by the open remote-sensor window. Time-out frmMainZanVelmora/00959; a failure
// inside the request is a failure, never an answer.
bool ReadRemote305State(quint8 subNetID, quint8 deviceID, quint8 logic);
// 0xD98A [logic, target] -> tmpSensorObjectInfo; the echo IRReceiverObjNo := target (the caller sets CurLogicNo).
// public/99915. While the program closes: false.
bool ReadSensorBlockObjectInfo(quint8 subNetID, quint8 deviceID, quint8 logic, quint8 target);
// 0xDB0A (types 305, 309) or 0xDB34 [index] -> RecBuf; the echo RemoteRemarkItemNo := index.
// frmMainZanVelmora/00959; watched; kept.
bool ReadRemoteRemark(quint8 subNetID, quint8 deviceID, quint8 index, quint16 deviceType);

// Security items and settings of the remote sensor: time-out frmRemoteSender/03849, watched.
bool Remote305InTotalDB06(quint8 subNetID, quint8 deviceID, quint8 item);               // -> SecurityItemBuf
// 0xD994 -> Remote305Enables; CurDeviceType := the type, IRSenderKeyCount := 0.
bool Remote305InTotalD994(quint8 subNetID, quint8 deviceID, quint16 deviceType);
bool Remote305InTotalD990(quint8 subNetID, quint8 deviceID, quint8 item);               // -> Remote305Limits
// 0xD98E [item, high (0..65535) high byte first, low likewise].
bool Remote305InTotalD98E(quint8 subNetID, quint8 deviceID, quint8 item, const QString& lowText,
                          const QString& highText);
// 0xDB36 [item, 20-byte remark] -> 0xDB37 with the item echoed (CurRemarkItemNo, each try; a wrong echo is a
// refusal, which ends it at once). frmMainZanVelmora/00989; kept.
bool ModifyDeviceRemarkDB36(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark);

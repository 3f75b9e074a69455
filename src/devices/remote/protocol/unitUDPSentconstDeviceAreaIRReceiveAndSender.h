#pragma once
// Requests of the IR and remote family (device area 13) that the sensor windows, the logic controller's target
// editor and the sensor backup call too. Each sends one frame to one device and waits for op + 1, up to four
// sends of 2000 ms, through RunDeviceRequest; a second request during another's wait is refused as busy and
// sends nothing. An error is shown in the error box with the name given below and gives false. The family's
// other requests are in zanIRKeyRequests.h, zanIRDeviceRequests.h and zanIRGroupRequests.h.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One target of a sensor block (device types 80 and 81: 0xD814 [block, target]; every other type:
// [sensor type, block, target]) -> 0xD815, which the sensor reply unit stores as the context code tells it (the
// working table tmpSensorObjectInfo, or the sensors' copy buffer). Sets the context and the echo the reply must
// carry, CurObjNo := block and CurSubObjNo := target. A refusal is not looked at. Time-out: public/99915 in a box
// without caption. While the program closes: false. Error: "(TfrmMain.ReadSensorBlockObjectInfo)".
bool ReadSensorBlockObjectInfoD814(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 sensorType,
                                   quint8 block, quint8 target, quint16 contextCode);

// A remark item of a remote-type device. Device types 305 and 309: 0xDB08 [20-byte remark, item]. Every other
// type writes one half of a logic function's remark: 0xD988 [0, CurLogicNo - 1, item (the half, 0 or 1), the
// half's 10 bytes of LogicRemarkBuf (bytes 3-12 or 13-22)]; the text is the caller's, put there beforehand.
// Time-out frmMainZanVelmora/00989; a refused half (0xF5 after the echo) or whole remark (0xF5 in payload byte 1)
// fails at once; the reply state is left as the reply set it.
// Error: "(TfrmMain.ModifyDeviceRemark)".
bool ModifyRemoteRemark(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark, quint16 deviceType);

// The remote-sensor settings record: 0xDB04 with the first nine bytes of `bytes`. Fewer than nine is an error
// and sends nothing. Refusal (0xDB05 [item, 0xF5], or 0xF5 alone) public/99917 at once; time-out
// frmRemoteSender/03849.
// Error: "(TfrmsetRemote305InTotal)".
bool Remote305InTotalDB04(quint8 subNetID, quint8 deviceID, const QByteArray& bytes);

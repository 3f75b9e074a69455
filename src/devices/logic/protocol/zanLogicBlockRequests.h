#pragma once
// The logic controllers' requests on logic numbers and their blocks (zanLogicBlockCodec.h gives a block's bytes).
// The form of every request is zanLogicRequest.h's. A block number outside 1-24, a block count above what the
// model holds and inputs of another length than the model's are refused before sending (error box with the
// request's suffix, false).
//
//   zanReadLogicTableTotalSize  0xDA14 [logic (2)] -> LogicTablePartCount (0 while asking) and the block list;
//                               CurObjNo := logic
//   ModifyLogicTableSize        0xDA16 [logic (2), size], or on the models that list their blocks (1105-1107)
//                               [logic (2), the 21 bytes of CurPartIndexList] whatever `size` says; CurObjNo
//   zanReadLogicTablePart       0xDA18 [logic (2), block] -> LogicImages[block] (RecBuf while raw);
//                               CurObjNo, CurSubObjNo := logic, block; CurContextCode := context, once
//                               (1 the logic window and the backups, 2 the graphical editor)
//   ModifyLogicTablePart        0xDA1A, the block's 45 or 53 bytes by `deviceType` (53 on 1104-1107), the
//                               inputs copied whole after the head; CurObjNo, CurSubObjNo := logic, block
//   zanReadLogicTableRemark     0xDA38 [logic (2), block] -> LogicImages[block].PartRemark; CurObjNo, CurSubObjNo
//   ModiflyLogicTableRemark     0xDA3A [logic (2), block, remark (20)]; CurObjNo, CurSubObjNo
//   zanReadLogicNORemark        0xDA2C [logic (2)] -> LogicReplyText, LogicNORemarks; CurObjNo := logic; on the
//                               answer the number's section of LogicNew.ini (a 1101's) or Logic.ini is
//                               written anew (zanLogicRemarkCache.h)
//   ModifyLogicNORemark         0xDA2E [logic (2), remark (20)]; CurObjNo; on the answer Logic.ini's key is set
//
// While the program closes a request ends as done and writes no cache.

#include "devices/logic/protocol/zanLogicRecords.h"

#include <QByteArray>
#include <QString>

bool zanReadLogicTableTotalSize(quint8 subNetID, quint8 deviceID, quint16 logicNo);
QByteArray LogicTableSizePayload(quint16 logicNo, quint8 size);   // by CurLogicDeviceType
bool ModifyLogicTableSize(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 size);

bool zanReadLogicTablePart(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 blockNo, quint16 context);

struct TLogicBlockGroups {
    quint8 GroupLoopNumber = 0;
    quint8 GroupNowRunNumber = 0;
    quint16 Group1 = 0, Group2 = 0, Group3 = 0, Group4 = 0;
};
QByteArray LogicTablePartPayload(quint16 logicNo, quint8 blockNo, quint8 relation, quint8 outputNo, quint16 x,
                                 quint16 y, quint16 delayTime, const QByteArray& inputs, quint16 deviceType,
                                 const TLogicBlockGroups& groups);
bool ModifyLogicTablePart(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 blockNo, quint8 relation,
                          quint8 outputNo, quint16 x, quint16 y, quint16 delayTime, const QByteArray& inputs,
                          quint16 deviceType, const TLogicBlockGroups& groups);
// The inputs of a block record as ModifyLogicTablePart sends them (bytActionTime last in each input).
QByteArray LogicBlockInputBytes(const TLogicImageFor1102& block, quint16 deviceType);
// Writes a block record as it stands, numbered by its LogicNO and LogicTableNo; a field the installer left as the
// block's read kept it goes out as the device answered it (LogicImageAsDevice).
bool ModifyLogicTablePart(quint8 subNetID, quint8 deviceID, const TLogicImageFor1102& block, quint16 deviceType);

bool zanReadLogicTableRemark(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 blockNo);
bool ModiflyLogicTableRemark(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 blockNo,
                             const QString& remark);

bool zanReadLogicNORemark(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint16 deviceType);
bool ModifyLogicNORemark(quint8 subNetID, quint8 deviceID, quint16 logicNo, const QString& remark);

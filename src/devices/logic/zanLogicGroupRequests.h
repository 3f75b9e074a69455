#pragma once
// Requests of the logic controllers (device area 51) about their controlled groups, as far as they are built.
//
// ModifyLogicGroupRemark writes a group's remark: 0xDA32 [group high, low, the remark as 20 bus bytes]
// (22 bytes: the trimmed text, never half a character, zero-filled). CurObjNo := group; the answer 0xDA33 must
// echo it (ReceiveUDPOfLogic). On the answer the remark is kept in the remark cache Group.ini (section
// "REMARK<group>", key "REMARK") of the user's folder. Four unanswered tries: public/99915 without caption,
// false; while the program closes true, without a cache write.

#include <QByteArray>
#include <QString>

QByteArray LogicGroupRemarkPayload(quint16 groupNo, const QString& remark);
bool ModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark);

// The reply entry of area 51 as far as it is built: the group-remark confirmation 0xDA33.
void ReceiveUDPOfLogic(const QByteArray& frame, quint16 op, quint16 contextCode);

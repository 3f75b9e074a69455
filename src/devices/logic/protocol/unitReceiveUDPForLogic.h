#pragma once
// The logic controllers' reply unit: every frame of device area 51. A frame counts only when it comes from the
// device of the pending request (CurSubNetID/CurDeviceID). Its first payload byte is a status, except on the
// enable replies 0xF113 and 0xF117: 0xF8 goes on to the code's handler, 0xF5 marks the request refused
// (IsReplyFail; the object-settings and broadcast-time replies ignore it), anything else is ignored. The handler
// checks the echo numbers its request set (CurObjNo, CurSubObjNo), stores what the reply says into the family's
// records (zanLogicState.h), its working tables (tmpLogicGroupFor1102, tmpObjState) or the open logic window
// (familylinks/zanLogicWindowLinks.h), and acks (LastReplyCommand := the code). Every handler first checks that the
// frame carries the bytes it reads: a frame too short for them, with a wrong echo or of another code is left
// alone and acks nothing. Rules that differ by model follow the reply's own device type.
//
// Blocks and members are read raw while IsLogicRawReply is set (the backups): a block reply is copied, from its
// LogicNO on, to the start of RecBuf; a member reply goes to LogicGroupMembers. The echo test holds in raw mode
// too, so that another block's late reply is never taken for the one asked.

#include <QByteArray>
#include <QtGlobal>

// Registered for area 51 by RegisterLogicFamily(). Keeps its exceptions inside: a reply that fails to be stored
// is not acked, and its request times out.
void RecLogicReply(const QByteArray& frame, quint16 op);

struct TLogicReply;

// Stores a member reply (payload: status, group (2), member, kind, sub-net, device, para1, para2, time (2)):
// with `toBuffer` into LogicGroupMembers[index] (kind above 7 read as 3, time bytes as they stand), otherwise as
// the row (GroupNo, ObjectNo) of tmpLogicGroupFor1102, inserted or updated. On the table: kinds the model does
// not have read as 3; kind 0 with para1 255 as 5, kind 4 with para1 255 as 6; sub-net or device 255 as 254; the
// time of kinds 12 and 16 is two bytes of their own (kind 12's first kept only up to 20 or as 187), of kind 0
// none, of every other kind seconds (at most 3600) stored as minutes and seconds. True when stored.
bool SaveLogicGroupMember(const TLogicReply& reply, quint16 groupNo, quint8 index, quint8 toBuffer);

// Stores an object-state reply (payload: status, ID (2), type, sub-net, device, sample area, sample state, remote
// state, has-save; the three states above 1 read as 1) as the row ID of tmpObjState, inserted or updated. True
// when stored.
bool SaveLogicObjectState(const TLogicReply& reply);

#pragma once
// The writers of the callers whose targets hang on a sensor input or a module list: switch, linear and
// touch-point sensors, IR senders and remotes and the energy meter (caller kinds 8, 13, 15, 19), 12-channel
// sensors and security modules (16, 9), the multi-function and ultrasonic sensors (30) and the newer EIB
// converter (27). Each is a TTargetWriter run by the Save action (RunTargetSave) through the row pass
// (RunTargetRowPass), the rows' bytes from GroupMemberRowOf (zanTargetGroupValues.h); the requests are the
// owning families' target writers (familylinks/zanTargetWriters.h), every table value is bound.
//
//   SaveTargetToSensorObject   8, 13, 15, 19: type 80 first writes its block record (SaveSensorBlockDelay) before
//                              every row; 0xD80A (0xD98C for a remote-305 receiver's targets, 305 and 309; other
//                              types with receiver targets send nothing) with the object index = target
//                              number - 1; the block of type 899 is its alarm condition's code (SensorWriteBlock);
//                              then the tmpSensorObjectInfo row; the rows go back to the caller's grid.
//   SaveSensorBlockDelay       0xD808 [list, block, 208 (a block other than 0 with a delay) or 192, 0, 0].
//   SaveTargetValidFlags       after the sensor writer for 8 with types 120, 122, 123, 125-133: each row whose
//                              valid cell changed, 0xE01C [target number (+ 100 for action type 1), defValid ID];
//                              the touch-point window's valid list takes it; IsHadSaved.
//   SaveTargetTo12SensorObject 9, 16: list number and status by type (TwelveSensorList), 0xD21E, 0x0118 (3055
//                              lists above 3) or a newer module's list write code (NewSecurityTargetRecord), then the
//                              tmp12SensorObjectInfo row; the rows go back to the caller's grid.
//   SaveTargetToMultiSensor    30: one 9-byte record a row (MultiSensorRecord) through SendAndWaitReply, 0x1614
//                              (307), 0x1678 (308's key page), 0x1656 (308); 100 ms on the wait clock after each
//                              written row; no table; 308's key page gets its rows back.
//   SaveTargetToEibObject      27: 0x0156 mode 2 with the list (first value shown) and status (second); no table;
//                              the rows go back to the caller's vacation grid.
//
// RegisterSensorCallerWriters() registers them with the save path (RegisterTargetWriter).

#include "devices/targets/protocol/zanTargetSave.h"
#include "comm/frames/zanTargetBytes.h"

#include <QByteArray>
#include <optional>

bool SaveTargetToSensorObject(TTargetSaveContext& ctx);
bool SaveSensorBlockDelay(const TTargetEditorState& state);
bool SaveTargetValidFlags(TTargetSaveContext& ctx);
bool SaveTargetTo12SensorObject(TTargetSaveContext& ctx);
bool SaveTargetToMultiSensor(TTargetSaveContext& ctx);
bool SaveTargetToEibObject(TTargetSaveContext& ctx);

// The block a sensor writer writes to: the editor's block, for type 899 (an alarm condition from 0) its code
// 1 -> 3, 2 -> 1, 3 -> 4, 4 -> 2 (others unchanged). Computed from the editor's block at every save.
quint8 SensorWriteBlock(quint16 sourceType, quint8 block);

// The list number and status a 12-channel or security target is written to; listMode is the 12-channel window's
// (0 one list an input, 1 five). Nothing when the values shown give no list (a number below 0 or above 255).
struct TTwelveSensorList {
    quint8 ListNo = 0;
    quint8 Status = 0;
};
std::optional<TTwelveSensorList> TwelveSensorList(const TTargetEditorState& state, int listMode);

// A newer security module's list write code (lists 1-6 of its window) and its record of a target.
quint16 NewSecurityTargetOp(quint8 list);
QByteArray NewSecurityTargetRecord(const TTargetEditorState& state, const TTwelveSensorList& list, quint8 number,
                                   const TTargetBytes& target);

// The multi-function sensors' record of a target and its write code.
QByteArray MultiSensorRecord(const TTargetEditorState& state, quint8 number, const TTargetBytes& target);
quint16 MultiSensorOp(const TTargetEditorState& state);

void RegisterSensorCallerWriters();

#pragma once
// The block cache LogicNewFor1102.ini in the user's data folder (UserFile::LogicBlockCache): the blocks of each
// logic number read completely from the device, so that showing it again needs no requests. The logic-table
// page empties it whenever a day type or logic number is chosen, so it only ever holds the device in work.
//
// One section per logic number, named by the number in decimal ("[3]"): "Size" the block count 0-24, then keys
// "1" .. Size, one per block record, each the block's values as the device holds them (LogicImageAsDevice), in
// decimal joined by "," without blanks:
// the fields of the block after LogicNO in their wire order (zanLogicBlockCodec.h): LogicTableNo, Relation,
// OutputNo, X, Y, DelayTime, GroupLoopNumber, GroupNowRunNumber, Group1..Group4, then the
// four inputs, input 1 first, each InputType, Para2..Para5, bytActionTime (36 values in all) on the models with
// 6-byte inputs, InputType, Para2..Para7, bytActionTime (44 values) on those with 8-byte inputs.

#include "devices/logic/protocol/zanLogicState.h"

#include <QString>

QString LogicBlockCachePath();

// Creates the cache empty, or empties it. False when it cannot be written.
bool EmptyLogicBlockCache();

// Loads the logic number's blocks into LogicImages: every record reset (LogicNO the number, the count in
// PartList[0]) and records 1..Size filled. True for a section read whole, Size 0 included. A section that is
// missing gives false; one that does not parse (Size not 0-24, a block line missing, with another number of
// values than the model's or a value that is no number of its field's range) is erased and gives false too,
// so the logic number is read from the device again. After a false no record holds a logic number (LogicNO 0).
// A loaded block shows what a read of the device would show (TakeLogicBlockAsDevice).
// A device type that is no logic controller loads nothing and leaves the cache alone.
bool LoadLogicNOFromCache(quint16 logicNO, quint16 deviceType = CurLogicDeviceType);

// Writes blocks 1..count of LogicImages as the logic number's section, at the end of the cache (a section it
// had before goes). False when the cache cannot be written, for a count above 24 and for a device type that is
// no logic controller.
bool SaveLogicNOToCache(int count, quint16 logicNO, quint16 deviceType = CurLogicDeviceType);

#pragma once
// Operations on the logic records of zanLogicState.h: emptying the blocks, the day types and the work of the
// editor window, and the block count and block list as the models report them.

#include "devices/logic/protocol/zanLogicModels.h"

#include <QtGlobal>
#include <span>

// Every block record back to "nothing loaded": numbers, relation, place, delay, groups and rules 0, the bytes of
// every input 0, OutputNo 255 and OutputLink -1 (no link), nothing answered by the device.
void ClearLogicImages();

// Group k (1-4) of the block at position `block` (0-23); 0 for any other k or position.
quint16 GetLogicGroupOfBlock(int block, int k);

// Starts the editor window's work on a device afresh: the read flags of the older models' week and holiday logic
// and of their modes cleared, the member buffer reset (group 0xFFFF, flags 0), CurLogicNO and CurLogicGroupNo 0,
// and the records' side of the drawing cleared (ClearLogicDrawingRecords). The window frees its pictures itself.
void ResetLogicWorkData();

// The read flags of the 40 day types and of their weekdays cleared, so the next display reads them again.
void ClearHolidayReadFlags();

// The records' side of clearing the drawing: blocks no longer shown (IsShown 0, OutputNo 255, OutputLink -1) and
// every link line unused with its blocks and input 255.
void ClearLogicDrawingRecords();

// Stores a size reply's block count and, on the models that list them, the block numbers in use:
// `countAndList` is the count followed by the list (at most 20 numbers are kept). The count is taken as far as
// the model holds blocks.
void StoreLogicBlockCount(const TLogicModel& model, std::span<const quint8> countAndList);
// The block count stored last.
int LogicBlockCountOf();
// Entry k (1-20) of the block list of 1105-1107; 0 outside the list.
quint8 LogicListedBlock(int k);

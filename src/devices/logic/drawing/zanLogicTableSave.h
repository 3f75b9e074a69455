#pragma once
// Writing the logic number in the graphical editor back to the device: the block count, then each block shown,
// then the block cache. The 1102 keeps a deleted block's record free, while the device reads blocks 1..n: its
// blocks are closed up first, so no gap is read as a block.

#include "devices/logic/protocol/zanLogicRecords.h"

#include <vector>

// 1102: the shown blocks moved down to records 1..n in their order, numbered 1..n, their OutputNo and the
// sources of their link inputs renumbered (a link to a block no longer shown is released); the records after
// them cleared. Every record keeps n as the count. Returns n. Other models are left as they are.
int CompactLogicBlocks(quint16 deviceType, TLogicImages& blocks);

// One block the save sends: the part number the device files it under and the record it comes from.
struct TLogicSavePart {
    quint8 PartNo = 0;
    int Record = 0;
};

// The blocks to send, in order (1102-1104 records 1..n, 1105-1107 those CurPartIndexList names), where n is
// the count of blocks shown. Marks with OutputNo 210 each block whose output feeds no block (OutputNo above 24)
// while one of its inputs is a link, and the block of a table of one; the records keep the mark.
std::vector<TLogicSavePart> PlanLogicSave(quint16 deviceType, TLogicImages& blocks,
                                          const TLogicPartIndexList& partList);

// Size, then the planned blocks, then (models that number their blocks 1..n) the block cache. Stops at the
// first request that fails (it showed its own message); false then.
bool SaveLogicTable(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint16 deviceType);

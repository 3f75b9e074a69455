/*
 * Writes the edited block records to the device and then, for models numbered 1..n, to the block
 * cache. SaveLogicTable works in a fixed order: it closes gaps, sends the block count, then sends
 * each block that PlanLogicSave names. All steps work on the shared LogicImages records, so
 * renumbering and output marks stay in them even when a later request fails.
 */
#include "devices/logic/drawing/zanLogicTableSave.h"

#include "devices/logic/pages/zanLogicCanvasEdits.h"
#include "devices/logic/protocol/zanLogicBlockCache.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"

#include <algorithm>

namespace {

bool HasLinkInput(const TLogicImageFor1102& block, quint8 linkKind)
{
    return std::any_of(block.Inputs.begin(), block.Inputs.end(),
                       [linkKind](const LogicInput& in) { return in.InputType == linkKind; });
}

} // namespace

int CompactLogicBlocks(quint16 deviceType, TLogicImages& blocks)
{
    const int shown = ShownLogicBlocks(blocks);
    if (deviceType != 1102)
        return shown;
    // With blocks 1, 2 and 4 shown, 4 becomes 3, while 3 stays 0 and so counts as gone.
    std::array<quint8, LogicBlockCount + 1> newNumber{};   // old block number -> new, 0 gone
    int n = 0;
    for (int old = 1; old <= LogicBlockCount; ++old)
        if (blocks[std::size_t(old)].IsShown == 1)
            newNumber[std::size_t(old)] = quint8(++n);
    const auto renumber = [&newNumber](quint8 number) -> quint8 {
        return number >= 1 && number <= LogicBlockCount ? newNumber[number] : 0;
    };
    const quint8 linkKind = LogicLinkKind(deviceType);
    // Copied whole so that record 0 is kept; records 1 and up are then cleared and refilled from
    // the untouched originals.
    TLogicImages moved = blocks;
    for (int record = 1; record <= LogicBlockCount; ++record)
        moved[std::size_t(record)] = TLogicImageFor1102{};
    for (int old = 1; old <= LogicBlockCount; ++old) {
        const quint8 to = newNumber[std::size_t(old)];
        if (to == 0)
            continue;
        TLogicImageFor1102 block = blocks[std::size_t(old)];
        block.LogicTableNo = to;
        // Values above the block range are marks, not block numbers, and pass through unchanged.
        if (block.OutputNo >= 1 && block.OutputNo <= LogicBlockCount) {
            const quint8 target = renumber(block.OutputNo);
            block.OutputNo = target ? target : LogicNoLink;
        }
        for (LogicInput& in : block.Inputs) {
            if (in.InputType != linkKind)
                continue;
            in.Para2 = renumber(in.Para2);
            // The source block is gone, so the whole input is reset and not left as a link to
            // block 0.
            if (in.Para2 == 0)
                in = LogicInput{};
        }
        moved[to] = block;
    }
    for (int record = 1; record <= LogicBlockCount; ++record) {
        TLogicImageFor1102& block = moved[std::size_t(record)];
        // Cleared records still need the logic number, read from the old record 1 because blocks
        // is replaced only at the end.
        if (record > n) {
            block.LogicNO = blocks[1].LogicNO;
            block.OutputNo = LogicNoLink;
            block.OutputLink = -1;
        }
        block.PartList[0] = quint8(n);
    }
    blocks = moved;
    return n;
}

std::vector<TLogicSavePart> PlanLogicSave(quint16 deviceType, TLogicImages& blocks,
                                          const TLogicPartIndexList& partList)
{
    const int n = ShownLogicBlocks(blocks);
    const bool listed = ListsLogicBlockNumbers(deviceType);
    const quint8 linkKind = LogicLinkKind(deviceType);
    std::vector<TLogicSavePart> parts;
    for (int k = 1; k <= n; ++k) {
        // A list too short for k yields 0, which the range check below skips.
        const int record = listed ? (std::size_t(k) < partList.size() ? partList[std::size_t(k)] : 0) : k;
        if (record < 1 || record > LogicBlockCount)
            continue;
        TLogicImageFor1102& block = blocks[std::size_t(record)];
        if (n == 1 || (block.OutputNo > LogicBlockCount && HasLinkInput(block, linkKind)))
            block.OutputNo = LogicOutputToNoBlock;
        parts.push_back({quint8(record), record});
    }
    return parts;
}

bool SaveLogicTable(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint16 deviceType)
{
    CompactLogicBlocks(deviceType, LogicImages);
    const int n = ShownLogicBlocks(LogicImages);
    // Entry 0 of the list holds the count; the block numbers start at entry 1.
    CurPartIndexList[0] = quint8(n);
    if (!ModifyLogicTableSize(subNetID, deviceID, logicNo, quint8(n)))
        return false;
    const TLogicModel& model = LogicModelOfReply(deviceType);
    for (const TLogicSavePart& part : PlanLogicSave(deviceType, LogicImages, CurPartIndexList)) {
        TLogicImageFor1102& record = LogicImages[std::size_t(part.Record)];
        // Number and part are set on a copy, so the record takes back only the bytes noted after a
        // successful write.
        TLogicImageFor1102 block = record;
        block.LogicNO = logicNo;
        block.LogicTableNo = part.PartNo;
        if (!ModifyLogicTablePart(subNetID, deviceID, block, deviceType))
            return false;
        // A later save compares with what the device holds now, so a value set back to what the read showed is sent.
        NoteLogicBlockWritten(block, model);
        record.AnsweredBytes = block.AnsweredBytes;
        record.KeptBytes = block.KeptBytes;
    }
    // The cache keeps records 1..n: the models that list their block numbers are read from the device again.
    return n == 0 || ListsLogicBlockNumbers(deviceType) || SaveLogicNOToCache(n, logicNo, deviceType);
}

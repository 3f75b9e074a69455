/*
 * Keeps the block records and the link-line table in step while blocks are added, linked and
 * deleted. A link is held twice: as a line entry with block indexes from 0, and in the receiving
 * input as the source's number from 1 together with its line entry. CreateLogicLinkLine writes
 * both sides, deletion releases them, and RebuildLogicLinkLines makes the lines again from the
 * inputs. The IsShown flags decide which blocks count, so steps that read them depend on the flags
 * being set first.
 */
#include "devices/logic/pages/zanLogicCanvasEdits.h"

#include "devices/logic/pages/zanLogicLinkRules.h"
#include "devices/logic/protocol/zanLogicInputCodec.h"
#include "devices/logic/protocol/zanLogicModels.h"

#include <algorithm>

namespace {

constexpr int ListedBlocks1105 = 20;
constexpr int TopMargin = 22;       // room for the title strip above a block
constexpr int BottomMargin = 20;    // and the group strip below
constexpr int LineThickness = 4;

// Turns a block index (0-23) into its record, index 0 being record 1. The index is not checked
// here.
TLogicImageFor1102& Block(TLogicImages& blocks, int b)
{
    return blocks[std::size_t(b + 1)];
}

QRect PlaceOf(const TLogicImageFor1102& block)
{
    return {int(block.X), int(block.Y), LogicBlockWidth, LogicBlockHeight};
}

// A line entry given up: unused, naming no blocks.
void ReleaseLine(TLogicLinkLines& lines, int entry)
{
    if (entry < 0 || entry >= LogicBlockCount)
        return;
    TLogicLinkLine& line = lines[std::size_t(entry + 1)];
    line.IsUsed = 0;
    line.FromBlock = line.ToBlock = line.ToInput = LogicNoBlock;
}

bool IsUsedLine(const TLogicLinkLines& lines, int entry)
{
    return entry >= 0 && entry < LogicBlockCount && lines[std::size_t(entry + 1)].IsUsed == 1;
}

void SetBlockCount(TLogicImages& blocks, int count)
{
    for (int b = 0; b < LogicBlockCount; ++b)
        Block(blocks, b).PartList[0] = quint8(count);
}

// The data of a block emptied: what a deleted block leaves in its record.
void ClearBlockRecord(TLogicImageFor1102& block)
{
    block.LogicNO = 0;
    block.LogicTableNo = 0;
    block.Relation = 0;
    block.OutputNo = 0;
    block.X = block.Y = 0;
    block.IsShown = 0;
    block.DelayTime = 0;
    block.Group1 = block.Group2 = block.Group3 = block.Group4 = 0;
    block.GroupLoopNumber = block.GroupNowRunNumber = 0;
    block.PartRemark.clear();
    // The input kinds, OutputLink and InputLink stay as they are; AddLogicBlock resets the kinds
    // and OutputLink when the record is used again.
    for (std::size_t k = 1; k <= 4; ++k) {
        LogicInput& in = block.Inputs[k];
        in.Para2 = in.Para3 = in.Para4 = in.Para5 = in.Para6 = 0;
    }
}

// Frees both ends of the links before ClearBlockRecord wipes OutputNo and the input sources, which
// lead to the neighbours. Other blocks keep their places, so no link needs renumbering.
int Delete1102Block(int b, TLogicImages& blocks, TLogicLinkLines& lines)
{
    TLogicImageFor1102& block = Block(blocks, b);
    // The output: the line and the input it fed.
    if (IsUsedLine(lines, block.OutputLink))
        ReleaseLine(lines, block.OutputLink);
    // OutputNo counts from 1; 0 and 255 fail this test. With b = 2 and OutputNo 5, block index 4
    // is searched for the link input whose Para2 is 3, and that input goes back to kind 0.
    if (block.OutputNo >= 1 && block.OutputNo <= LogicBlockCount) {
        TLogicImageFor1102& fed = Block(blocks, block.OutputNo - 1);
        for (std::size_t k = 1; k <= 4; ++k) {
            if (fed.Inputs[k].InputType == LogicKindA::Link && fed.Inputs[k].Para2 == b + 1) {
                fed.Inputs[k].InputType = 0;
                break;
            }
        }
    }
    // The inputs: their sources feed nothing any more.
    for (std::size_t k = 1; k <= 4; ++k) {
        LogicInput& in = block.Inputs[k];
        if (in.InputType != LogicKindA::Link || in.Para2 < 1 || in.Para2 > LogicBlockCount)
            continue;
        Block(blocks, in.Para2 - 1).OutputNo = LogicNoBlock;
        in.InputType = 0;
        if (IsUsedLine(lines, in.InputLink))
            ReleaseLine(lines, in.InputLink);
    }
    block.IsShown = 0;
    const int count = ShownLogicBlocks(blocks);
    ClearBlockRecord(block);
    block.PartList[0] = quint8(count);
    return count;
}

// The blocks after `b` take their place one lower: the links naming them follow, then every record moves.
void MoveBlocksDown(int b, int count, quint8 kind, TLogicImages& blocks)
{
    // Renumbering runs while the records are still in their old places, since the test against i +
    // 1 needs the old number. With b = 1 and count = 4, a link from number 4 becomes 3 and one
    // from number 1 stays.
    for (int i = 0; i < count; ++i) {
        if (i == b)
            continue;
        for (std::size_t k = 1; k <= 4; ++k) {
            LogicInput& in = Block(blocks, i).Inputs[k];
            if (in.InputType == kind && in.Para2 >= 1 && in.Para2 <= LogicBlockCount && in.Para2 != i + 1 &&
                in.Para2 - 1 > b)
                --in.Para2;
        }
    }
    for (int i = b; i < count - 1; ++i) {
        // PartList belongs to the position and not to the block, so it is put back after the whole
        // record has been copied over.
        const auto partList = Block(blocks, i).PartList;
        Block(blocks, i) = Block(blocks, i + 1);
        Block(blocks, i).PartList = partList;
    }
    ClearBlockRecord(Block(blocks, count - 1));
}

} // namespace

quint8 LogicLinkKind(quint16 deviceType)
{
    return ListsLogicBlockNumbers(deviceType) ? LogicKindB::Link : LogicKindA::Link;
}

int LogicCanvasCapacity(quint16 deviceType)
{
    return ListsLogicBlockNumbers(deviceType) ? ListedBlocks1105 : LogicBlockCount;
}

int ShownLogicBlocks(const TLogicImages& blocks)
{
    int shown = 0;
    for (int b = 1; b <= LogicBlockCount; ++b)
        shown += blocks[std::size_t(b)].IsShown == 1 ? 1 : 0;
    return shown;
}

std::optional<int> AddLogicBlock(quint16 deviceType, QPoint at, quint8 relation, const QString& picture,
                                 TLogicImages& blocks, TLogicPartIndexList& partList)
{
    // Tested apart from the search below, because on 1105-1107 the limit of 20 is reached while
    // records 21-24 may still be free.
    if (ShownLogicBlocks(blocks) >= LogicCanvasCapacity(deviceType))
        return std::nullopt;
    int b = 0;
    while (b < LogicBlockCount && Block(blocks, b).IsShown == 1)
        ++b;
    if (b == LogicBlockCount)
        return std::nullopt;
    TLogicImageFor1102& block = Block(blocks, b);
    block.IsShown = 1;
    block.OutputNo = LogicNoBlock;
    block.OutputLink = -1;
    for (std::size_t k = 1; k <= 4; ++k)
        block.Inputs[k].InputType = 0;
    block.X = quint16(std::max(0, at.x()));
    block.Y = quint16(std::max(0, at.y()));
    block.Relation = relation;
    block.RelationBmp = picture;
    const int count = ShownLogicBlocks(blocks);
    block.PartList[0] = quint8(count);
    // The list of block numbers stays ascending: the new number goes in before the first greater one.
    partList[0] = quint8(count);
    const int listed = count - 1;   // the numbers listed before this one
    if (count < int(partList.size())) {
        // With 1, 2, 4 listed and b = 2, place stops at slot 3, the 4 moves to slot 4 and the new
        // 3 goes into slot 3.
        int place = 1;
        while (place <= listed && partList[std::size_t(place)] < b + 1)
            ++place;
        for (int i = listed; i >= place; --i)
            partList[std::size_t(i + 1)] = partList[std::size_t(i)];
        partList[std::size_t(place)] = quint8(b + 1);
    }
    return b;
}

QPoint ClampLogicBlockDrag(QPoint wanted, QSize canvas)
{
    // On a canvas smaller than a block the upper bound would fall below the lower one, which
    // std::clamp does not allow. An 800 x 600 canvas gives x 0-600 and y 22-480.
    const int right = std::max(0, canvas.width() - LogicBlockWidth);
    const int bottom = std::max(TopMargin, canvas.height() - LogicBlockHeight - BottomMargin);
    return {std::clamp(wanted.x(), 0, right), std::clamp(wanted.y(), TopMargin, bottom)};
}

int CountFreeInputs(const TLogicImageFor1102& block)
{
    int taken = 0;
    for (std::size_t k = 1; k <= 4; ++k) {
        const LogicInput& in = block.Inputs[k];
        taken += in.InputType != 0 && in.InputType != 255 && in.Para2 != 0 ? 1 : 0;
    }
    return 4 - taken;
}

TLogicLinePlace PlaceLogicLinkLine(const QLine& line)
{
    const QPoint s = line.p1();
    const QPoint e = line.p2();
    const int height = std::max(LineThickness, std::abs(e.y() - s.y()));
    if (s.x() == e.x())
        return {TLogicLinePicture::Vertical, QRect(s.x() - LineThickness / 2, std::min(s.y(), e.y()), LineThickness, height)};
    // A line running leftward lies between its ends all the same.
    const int left = std::min(s.x(), e.x());
    // Not 0 here, as equal x values have already returned the vertical picture. From (300, 100) to
    // (200, 160) gives Down with left 200, top 100, width 100 and height 60.
    const int width = std::abs(e.x() - s.x());
    if (s.y() < e.y())
        return {TLogicLinePicture::Down, QRect(left, s.y(), width, height)};
    if (s.y() > e.y())
        return {TLogicLinePicture::Up, QRect(left, e.y(), width, height)};
    return {TLogicLinePicture::Level, QRect(left, s.y(), width, LineThickness)};
}

// The caller picks the entry, and a line already held there is overwritten. Arguments out of range
// leave everything unchanged.
void CreateLogicLinkLine(int entry, int from, int input, int to, quint16 deviceType, TLogicImages& blocks,
                         TLogicLinkLines& lines)
{
    if (entry < 0 || entry >= LogicBlockCount || !IsLogicBlockIndex(from) || !IsLogicBlockIndex(to) || input < 1
        || input > 4)
        return;
    const QLine ends = LogicLinkLine(PlaceOf(Block(blocks, from)), PlaceOf(Block(blocks, to)), input);
    // The line holds block indexes from 0, while Para2 and OutputNo below count from 1. Linking
    // block 0 to input 2 of block 3 stores FromBlock 0 and ToBlock 3, but Para2 1 and, on 1102,
    // OutputNo 4.
    lines[std::size_t(entry + 1)] = TLogicLinkLine{.FromBlock = quint8(from),
                                                   .Kind = LogicKindA::Link,
                                                   .ToBlock = quint8(to),
                                                   .ToInput = quint8(input),
                                                   .Left = qint16(ends.x1()),
                                                   .FromY = qint16(ends.y1()),
                                                   .Right = qint16(ends.x2()),
                                                   .ToY = qint16(ends.y2()),
                                                   .IsUsed = 1};
    LogicInput& in = Block(blocks, to).Inputs[std::size_t(input)];
    // On the other models the input's kind is left alone, so it must already be the link kind for
    // a later rebuild to find the link.
    if (deviceType == 1102) {
        Block(blocks, from).OutputNo = quint8(to + 1);
        Block(blocks, from).OutputLink = entry;
        in.InputType = LogicKindA::Link;
    }
    in.Para2 = quint8(from + 1);
    in.InputLink = entry;
}

bool LogicLinkLineExists(const TLogicLinkLines& lines, int from, int to, int input)
{
    for (int e = 1; e <= LogicBlockCount; ++e) {
        const TLogicLinkLine& line = lines[std::size_t(e)];
        if (line.IsUsed == 1 && line.FromBlock == from && line.ToBlock == to && line.ToInput == input)
            return true;
    }
    return false;
}

void FreeLogicLinkLines(TLogicLinkLines& lines)
{
    for (int e = 0; e < LogicBlockCount; ++e)
        ReleaseLine(lines, e);
}

// Expects the lines to be freed first: entries are handed out from 0 upwards without a look at
// whether they are in use. The IsShown flags must be final too, since a source that is not shown
// gets no line.
void RebuildLogicLinkLines(int count, quint16 deviceType, TLogicImages& blocks, TLogicLinkLines& lines)
{
    const quint8 kind = LogicLinkKind(deviceType);
    int next = 0;
    for (int i = 0; i < std::min(count, LogicBlockCount); ++i) {
        for (int k = 1; k <= 4 && next < LogicBlockCount; ++k) {
            const LogicInput& in = Block(blocks, i).Inputs[std::size_t(k)];
            const int source = in.Para2;
            if (in.InputType != kind || source < 1 || source > LogicBlockCount || source == i + 1 ||
                Block(blocks, source - 1).IsShown != 1 || LogicLinkLineExists(lines, source - 1, i, k))
                continue;
            CreateLogicLinkLine(next++, source - 1, k, i, deviceType, blocks, lines);
        }
    }
}

int DeleteLogicBlock(int b, quint16 deviceType, TLogicImages& blocks, TLogicLinkLines& lines,
                     TLogicPartIndexList& partList)
{
    if (!IsLogicBlockIndex(b))
        return ShownLogicBlocks(blocks);
    if (deviceType == 1102)
        return Delete1102Block(b, blocks, lines);
    const quint8 kind = LogicLinkKind(deviceType);
    const int count = ShownLogicBlocks(blocks);
    if (ListsLogicBlockNumbers(deviceType)) {
        partList[0] = quint8(std::max(0, count - 1));
        const auto first = partList.begin() + 1;
        const auto last = partList.begin() + std::min<int>(ListedBlocks1105 + 1, int(partList.size()));
        const auto found = std::find(first, last, quint8(b + 1));
        if (found != last) {
            std::move(found + 1, last, found);
            *(last - 1) = 0;
        }
    }
    TLogicImageFor1102& block = Block(blocks, b);
    // Links into the block.
    for (std::size_t k = 1; k <= 4; ++k) {
        LogicInput& in = block.Inputs[k];
        if (in.InputType != kind || in.Para2 < 1 || in.Para2 > LogicBlockCount || in.Para2 == b + 1)
            continue;
        // The entry must be in use and end at this block before it is released; with an outdated
        // InputLink a line of another block could be lost.
        if (IsUsedLine(lines, in.InputLink) && lines[std::size_t(in.InputLink + 1)].ToBlock == b) {
            ReleaseLine(lines, in.InputLink);
            in.Para2 = LogicNoBlock;
        }
    }
    // Links out of it.
    for (int e = 0; e < LogicBlockCount; ++e) {
        const TLogicLinkLine& line = lines[std::size_t(e + 1)];
        if (line.IsUsed != 1 || line.FromBlock != b)
            continue;
        if (IsLogicBlockIndex(line.ToBlock) && line.ToInput >= 1 && line.ToInput <= 4)
            Block(blocks, line.ToBlock).Inputs[line.ToInput].Para2 = LogicNoBlock;
        // Comes after the input is reset, because line refers to the entry itself and releasing it
        // overwrites ToBlock and ToInput.
        ReleaseLine(lines, e);
    }
    if (ListsLogicBlockNumbers(deviceType) || b >= count - 1) {
        block.IsShown = 0;
        const int left = ShownLogicBlocks(blocks);
        if (!ListsLogicBlockNumbers(deviceType))
            SetBlockCount(blocks, left);
        return left;
    }
    // 1103/1104 number their blocks 1..count: the ones after it close the gap.
    MoveBlocksDown(b, count, kind, blocks);
    // The entries still name the old places of the moved blocks, so they are dropped here and made
    // again below.
    FreeLogicLinkLines(lines);
    SetBlockCount(blocks, count - 1);
    // Set before the rebuild, which relies on these flags to accept a source.
    for (int j = 0; j < LogicBlockCount; ++j)
        Block(blocks, j).IsShown = j < count - 1 ? 1 : 0;
    RebuildLogicLinkLines(count - 1, deviceType, blocks, lines);
    return count - 1;
}

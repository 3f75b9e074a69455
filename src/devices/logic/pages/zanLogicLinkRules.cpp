/*
 * Turns the link data held in the block records into line records for the drawing. FindLogicLinks
 * walks the blocks and lets a helper chosen by device type offer candidates to one TLinkList,
 * which filters them and stops the walk when full. LogicLinkLine and LogicLinkBounds then give a
 * link its geometry, and KeepLogicLink writes it back into the line and block tables. Positions
 * count from 0 while block numbers, block records and line records count from 1, so the + 1 and -
 * 1 here convert between the two.
 */
#include "devices/logic/pages/zanLogicLinkRules.h"

#include "devices/logic/protocol/zanLogicInputCodec.h"

#include <algorithm>

namespace {

constexpr int OutputHeight = 50;
constexpr int InputStep = 20;
constexpr int LevelLineHeight = 4;

bool IsBlockNumber(int number)
{
    return number >= 1 && number <= LogicBlockCount;
}

// Keeps links in the order they are offered, which decides which ones survive the cap. It refers
// to the caller's block table and must not outlive it.
class TLinkList {
public:
    explicit TLinkList(const TLogicImages& blocks) : blocks_(blocks) {}

    // Adds the link of `from` (block number) into `to`'s input when the block exists, is drawn and is not linked
    // already; false once the list is full.
    bool Add(int fromNumber, int toPosition, int input)
    {
        if (links_.size() >= std::size_t(LogicBlockCount))
            return false;
        // A candidate that cannot be drawn is dropped with true, because false would end the whole
        // walk. The number is tested first, so it is a valid index when IsShown is read.
        if (!IsBlockNumber(fromNumber) || !blocks_[std::size_t(fromNumber)].IsShown)
            return true;
        const TLogicLink link{quint8(fromNumber - 1), quint8(toPosition), quint8(input)};
        if (std::find(links_.begin(), links_.end(), link) == links_.end())
            links_.push_back(link);
        // The link that fills the last place is kept, yet already answers false.
        return links_.size() < std::size_t(LogicBlockCount);
    }
    std::vector<TLogicLink> Take() { return std::move(links_); }

private:
    const TLogicImages& blocks_;
    std::vector<TLogicLink> links_;
};

// The 1102: the output's named block, at the first of its inputs that names this block back; then the inputs
// whose named block's output names this block.
bool AddLinksOf1102(int position, const TLogicImages& blocks, TLinkList& links)
{
    const TLogicImageFor1102& block = blocks[std::size_t(position + 1)];
    const int fed = block.OutputNo;
    // Both ends must agree on the 1102. If block 1 has OutputNo 3 and input 2 of block 3 names
    // block 1, the link {0, 2, 2} is offered at position 0 and again from the input side at
    // position 2; Add keeps it once.
    if (IsBlockNumber(fed) && blocks[std::size_t(fed)].IsShown) {
        const TLogicImageFor1102& target = blocks[std::size_t(fed)];
        for (int k = 1; k <= 4; ++k) {
            const LogicInput& input = target.Inputs[std::size_t(k)];
            if (input.InputType == LogicKindA::Link && input.Para2 == position + 1) {
                if (!links.Add(position + 1, fed - 1, k))
                    return false;
                // If further inputs of the fed block name this one, they are offered by the loop
                // below when the walk reaches the fed block.
                break;
            }
        }
    }
    for (int k = 1; k <= 4; ++k) {
        const LogicInput& input = block.Inputs[std::size_t(k)];
        if (input.InputType != LogicKindA::Link || !IsBlockNumber(input.Para2))
            continue;
        if (blocks[std::size_t(input.Para2)].OutputNo == position + 1 && !links.Add(input.Para2, position, k))
            return false;
    }
    return true;
}

bool AddLinksByInput(int position, quint8 linkKind, const TLogicImages& blocks, TLinkList& links)
{
    const TLogicImageFor1102& block = blocks[std::size_t(position + 1)];
    for (int k = 1; k <= 4; ++k) {
        const LogicInput& input = block.Inputs[std::size_t(k)];
        // An input naming its own block gives no line. A Para2 that is no block number goes
        // through to Add, which passes over it.
        if (input.InputType == linkKind && input.Para2 != position + 1 && !links.Add(input.Para2, position, k))
            return false;
    }
    return true;
}

} // namespace

std::vector<TLogicLink> FindLogicLinks(quint16 deviceType, int count, const TLogicImages& blocks)
{
    TLinkList links(blocks);
    if (deviceType < 1102 || deviceType > 1107)
        return {};
    // The 1105-1107 keep their blocks at the records their block list names, not in the first `count` records:
    // every drawn record is walked there, so links into a block numbered above the count are found too.
    const bool listsItsBlocks = deviceType >= 1105;
    // The clamp keeps position + 1 inside the records; a negative count gives an empty walk.
    const int blocksInUse = listsItsBlocks ? LogicBlockCount : std::clamp(count, 0, LogicBlockCount);
    for (int position = 0; position < blocksInUse; ++position) {
        if (listsItsBlocks && !blocks[std::size_t(position + 1)].IsShown)
            continue;
        const bool more = deviceType == 1102 ? AddLinksOf1102(position, blocks, links)
                                             : AddLinksByInput(position,
                                                               deviceType <= 1104 ? LogicKindA::Link : LogicKindB::Link,
                                                               blocks, links);
        if (!more)
            break;
    }
    return links.Take();
}

// IsUsed has to be tested because 0 is a valid block position, so zeroed fields alone do not mark
// a free line.
bool IsLogicLinkDrawn(const TLogicLinkLines& lines, const TLogicLink& link)
{
    return std::any_of(lines.begin(), lines.end(), [&](const TLogicLinkLine& line) {
        return line.IsUsed && line.FromBlock == link.FromBlock && line.ToBlock == link.ToBlock
               && line.ToInput == link.ToInput;
    });
}

QLine LogicLinkLine(const QRect& from, const QRect& to, int input)
{
    // With `from` at (10, 20) and 100 wide, the line starts at (110, 70); with `to` at (200, 40),
    // input 3 ends it at (200, 100). QRect::right() would be one pixel short of x + width.
    return {QPoint(from.x() + from.width(), from.y() + OutputHeight), QPoint(to.x(), to.y() + InputStep * input)};
}

QRect LogicLinkBounds(const QLine& line)
{
    // The corners are sorted because a QRect built from swapped corners has a negative size. Both
    // corners count as inside, so a vertical line is still 1 wide and a level one 1 high before
    // the minimum applies.
    QRect bounds(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                 QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
    if (bounds.height() < LevelLineHeight)
        bounds.setHeight(LevelLineHeight);
    return bounds;
}

void KeepLogicLink(int index, const TLogicLink& link, const QLine& line, quint16 deviceType, TLogicLinkLines& lines,
                   TLogicImages& blocks)
{
    TLogicLinkLine& kept = lines[std::size_t(index + 1)];
    // The whole record is replaced, so nothing of an earlier link remains in it. Kind is the same
    // for every model, also where the block input itself uses the LogicKindB value.
    kept = TLogicLinkLine{.FromBlock = link.FromBlock,
                          .Kind = LogicKindA::Link,
                          .ToBlock = link.ToBlock,
                          .ToInput = link.ToInput,
                          .Left = qint16(line.x1()),
                          .FromY = qint16(line.y1()),
                          .Right = qint16(line.x2()),
                          .ToY = qint16(line.y2()),
                          .IsUsed = 1};
    TLogicImageFor1102& fed = blocks[std::size_t(link.ToBlock + 1)];
    LogicInput& input = fed.Inputs[std::size_t(link.ToInput)];
    // This holds the 0-based line index, although the line itself sits at record index + 1.
    input.InputLink = index;
    // AddLinksOf1102 finds a link again only if OutputNo and the input's kind and Para2 match, so
    // these are written together.
    if (deviceType == 1102) {
        TLogicImageFor1102& feeding = blocks[std::size_t(link.FromBlock + 1)];
        feeding.OutputNo = quint8(link.ToBlock + 1);
        feeding.OutputLink = index;
        input.InputType = LogicKindA::Link;
        input.Para2 = quint8(link.FromBlock + 1);
    }
}

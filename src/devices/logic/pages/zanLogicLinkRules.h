#pragma once
// Which link lines the logic-table drawing shows between its blocks, and where. A link runs from a block's output
// to one input of another block. The 1102 keeps a link on both ends (the output's OutputNo names the block fed,
// the input of kind 5 names the feeding block in Para2); the 1103 and 1104 name it on the input only (kind 5),
// the 1105 to 1107 too (kind 1). The drawing has room for 24 lines; links beyond them are not shown.

#include "devices/logic/protocol/zanLogicRecords.h"

#include <QLine>
#include <QRect>
#include <vector>

// One link: blocks are record positions 0-23, the input 1-4.
struct TLogicLink {
    quint8 FromBlock = 0;
    quint8 ToBlock = 0;
    quint8 ToInput = 0;
    bool operator==(const TLogicLink&) const = default;
};

// The links of the first `count` blocks of a model's logic number (on the 1105-1107, of every drawn block, as
// their blocks sit at the records their block list names) in the order the drawing numbers them, each once, at
// most 24; only blocks marked IsShown are linked to. Nothing for a type outside 1102-1107.
std::vector<TLogicLink> FindLogicLinks(quint16 deviceType, int count, const TLogicImages& blocks);

// True when a used line of `lines` is exactly this link.
bool IsLogicLinkDrawn(const TLogicLinkLines& lines, const TLogicLink& link);

// The line from the output point of the block at `from` (its right edge, 50 below its top) to input `input` of
// the block at `to` (its left edge, 20 x input below its top).
QLine LogicLinkLine(const QRect& from, const QRect& to, int input);
// The area a line is painted in: always of positive width and at least 4 high, whichever way the line runs
// (a link running leftward or upward is drawn like any other).
QRect LogicLinkBounds(const QLine& line);

// Line `index` (0-based) kept as used for `link` with its ends; input `link.ToInput` of the block fed names the
// line. On the 1102 both ends of the link are written into the blocks too, as that model keeps them.
void KeepLogicLink(int index, const TLogicLink& link, const QLine& line, quint16 deviceType, TLogicLinkLines& lines,
                   TLogicImages& blocks);

#pragma once
// What the graphical logic-table editor's canvas does to the records when the user edits a logic number: a block
// added with a relation tool, dragged, linked or deleted. The canvas paints what these leave in LogicImages,
// LogicLinkLines and (1105-1107) CurPartIndexList; they touch no widget, so each edit is checked on its own.
//
// Blocks are indexes b (0-23, record b + 1). A link runs from a block's output to input k (1-4) of another block;
// the input's kind marks it linked: 5 on 1102-1104, 1 on 1105-1107.

#include "devices/logic/protocol/zanLogicRecords.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

inline constexpr int LogicBlockWidth = 200;
inline constexpr int LogicBlockHeight = 100;

// The input kind of a link on the model.
quint8 LogicLinkKind(quint16 deviceType);
// The blocks a logic number of the model can hold: 24, on 1105-1107 20 (their block list holds 20 numbers).
int LogicCanvasCapacity(quint16 deviceType);
// The blocks marked shown.
int ShownLogicBlocks(const TLogicImages& blocks);

// A block added with a relation tool at the click: the lowest free block (nothing when the model's capacity is
// reached), shown, 200 x 100 at the click (each coordinate at least 0), with the tool's relation and picture,
// output and its line none, its four inputs of kind 0; the count kept in its record; on 1105-1107 its number
// inserted into CurPartIndexList in ascending order. Returns the block's index.
std::optional<int> AddLogicBlock(quint16 deviceType, QPoint at, quint8 relation, const QString& picture,
                                 TLogicImages& blocks, TLogicPartIndexList& partList);

// Where a dragged block may go on a canvas of `canvas` size: left 0 to width - 200, top 22 to height - 100 - 20.
QPoint ClampLogicBlockDrag(QPoint wanted, QSize canvas);

// Inputs of the block neither unused (kind 0 or 255) nor without a parameter: 4 minus those.
int CountFreeInputs(const TLogicImageFor1102& block);

// How a link's line picture lies: straight down, up or level from the output, or vertical when both ends share x.
enum class TLogicLinePicture { Down, Up, Level, Vertical };
struct TLogicLinePlace {
    TLogicLinePicture Picture = TLogicLinePicture::Level;
    QRect Area;   // always of positive size: a vertical line 4 wide centred on x, a level one 4 high
};
TLogicLinePlace PlaceLogicLinkLine(const QLine& line);

// The link line `entry` (0-23) made from block `from`'s output to input `input` of block `to`, with its ends from
// the blocks' places; both ends recorded as the model keeps them (1102: the output's OutputNo and OutputLink and
// the input's kind 5; every model: the input's source in Para2 and its line in InputLink).
void CreateLogicLinkLine(int entry, int from, int input, int to, quint16 deviceType, TLogicImages& blocks,
                         TLogicLinkLines& lines);
// True when a used line runs from `from` to input `input` of `to`.
bool LogicLinkLineExists(const TLogicLinkLines& lines, int from, int to, int input);
// Every line unused, with blocks and input 255.
void FreeLogicLinkLines(TLogicLinkLines& lines);
// The lines of the first `count` blocks made again from their inputs of the model's link kind, numbered from 0.
void RebuildLogicLinkLines(int count, quint16 deviceType, TLogicImages& blocks, TLogicLinkLines& lines);

// A block deleted as the model keeps its blocks. 1102: its links released on both ends (the input it fed back to
// kind 0, its sources' OutputNo 255), its record cleared. 1103/1104: its links released; the blocks after it move
// down one place (their links' sources renumbered, every line made again). 1105-1107: its links released and its
// number taken out of CurPartIndexList. Returns the blocks left.
int DeleteLogicBlock(int block, quint16 deviceType, TLogicImages& blocks, TLogicLinkLines& lines,
                     TLogicPartIndexList& partList);

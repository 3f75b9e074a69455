#pragma once
// The texts that describe one block of a logic number: the full description shown as the block picture's hint,
// and the one short line per input written on the block pictures of the 1105 to 1107. Pure text building: the
// code-to-text lookups come in as a function, so the drawing passes the database and a test passes a fixture.

#include "devices/logic/protocol/zanLogicRecords.h"

#include <functional>

// The text of code `id` in the definition table `table` (defLogicType, defLogicRelation, ...); empty when none.
using TLogicNoteLookup = std::function<QString(const QString& table, int id)>;

// The full description of the block at record position `position` (0-23): relation, delay, the four inputs with
// their details and action times, the output, the four groups with their remarks and the two group rules.
QString DescribeLogicPart(const TLogicImageFor1102& block, int position, const TLogicRemarks& groupRemarks,
                          const TLogicNoteLookup& note);

// The same description in the graphical editor's words (the hint of its block pictures and of the dialogs that
// show a block), for block index `index` (0-23). Its time conditions (kinds 1 to 5) are worded on their own: kind 1
// and the two points of kind 4 keep their minutes as stored, kinds 2 and 3 show at most 60; a panel button (kind 14)
// also says whether it is pressed on or off.
QString GetLogicPartDescription(const TLogicImageFor1102& block, int index, const TLogicRemarks& groupRemarks,
                                const TLogicNoteLookup& note);

// The short lines of the block's four inputs. `uvSwitchRemarks[k]` ends the line of input k when it is of kind 6
// (the caller reads the universal switch's remark first). The 1105-1107 (`deviceType`) number their kinds
// differently and have their own lines for kinds 1-5, 13 and 14; kinds without a short line give an empty line.
TLogicInputTexts ShortInputLines(quint16 deviceType, const TLogicImageFor1102& block,
                                 const TLogicInputTexts& uvSwitchRemarks, const TLogicNoteLookup& note);

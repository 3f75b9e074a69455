#pragma once
// Loading one logic number's blocks into LogicImages, the same way for the logic-table page and the graphical
// editor: from the block cache when it holds the number, else from the device (the block count, then each
// block), after which the models that number their blocks 1..n in order are cached. The 1105-1107 list the
// numbers of their blocks (CurPartIndexList) and are read from the device each time.

#include <QtGlobal>
#include <functional>

// True when the blocks are in LogicImages. On false no record holds a logic number (LogicNO 0). `context` is
// the block read's context code (1 the logic window, 2 the graphical editor); `step` hears the share of the
// work (percent) each block read took.
bool LoadLogicTable(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint16 context,
                    const std::function<void(int percent)>& step = {});

#pragma once
// The writers of the callers whose targets are key functions: wall and wireless panels and the DMX input module
// (SaveTargetToKeyFun), room division (SaveTargetToDivisionObject, ...New for type 200), the area-24 converters
// (SaveTargetToConverterCommand) and the HAI converter (SaveTargetToHaiObject, group-member kinds written the
// same way). Each sends its rows through the owning family's target writer (familylinks/zanTargetWriters.h), updates
// that family's working row where it keeps one, and answers true when no row failed.
//
// RegisterKeyFunctionCallerWriters() registers them with the save path (RegisterTargetWriter).

#include "devices/targets/protocol/zanTargetSave.h"

// Mode 2 (the Save action's) first takes the rows the batch-modify dialog wrote into RowModified.
bool SaveTargetToKeyFun(TTargetSaveContext& ctx, int mode);
bool SaveTargetToDivisionObject(TTargetSaveContext& ctx);
bool SaveTargetToDivisionObjectNew(TTargetSaveContext& ctx);
bool SaveTargetToConverterCommand(TTargetSaveContext& ctx);
// Every changed row is attempted: a failed row makes the result false and stays marked for the next Save, the
// others go on; after each written row the whole grid goes back into the HAI window's grid of the active page.
bool SaveTargetToHaiObject(TTargetSaveContext& ctx);

// The function number a panel target is written to: the target number, + 49 on the open side of a key with an
// open/close choice (not for types 3057, 3060, 3062, which number both sides alike).
int PanelFunctionNumber(int targetNumber, bool openSideChosen, quint16 sourceType);

// The room-division key a save addresses: keys of group 2 are 16 further on.
quint8 DivisionKeyOf(quint8 keyNo, quint8 groupNo);

void RegisterKeyFunctionCallerWriters();

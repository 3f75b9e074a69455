#pragma once
// The batch-modify dialog's rules: the batch type of a kind and the texts it writes into a range of target rows.
//
// Batch types (key-function codes, the group-member twins alike): 1 scene (85 / 0), 2 sequence (86 / 1),
// 3 universal switch (88 / 2), 4 single channel (89 / 4), 5 time sequence (87), 6 curtain (92). A kind without a
// batch type keeps its code, which is none of 1..6 for the kinds the dialog lists: the rows are only marked.

#include "devices/targets/protocol/zanTargetEditorState.h"

#include <QString>
#include <QtGlobal>

quint8 BatchTypeOf(quint8 kindCode);

// What the dialog's parameter widgets hold.
struct TBatchInputs {
    QString Param1;
    QString Param2;
    QString OnOffNote;     // the defChannelEnable note of the ON/OFF combo's item index
    QString CurtainNote;   // the defCurtainStatus note of the curtain combo's item index
    int Minutes = 0;
    int Seconds = 0;
};

struct TBatchTexts {
    QString First;   // column 5
    QString Second;  // column 6, or the run time of column 7 (batch type 4)
};

// The texts of a batch type; each value directly followed by its frmCurModifilyMode unit text.
TBatchTexts ComposeBatchParamTexts(quint8 batchType, const TBatchInputs& inputs);

// The rows marked by the batch dialog taken into RowModified (a row is written when marked in either); the
// key writer runs it before its pass.
void JoinBatchMarks(TTargetEditorState& state);

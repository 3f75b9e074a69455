/*
 * Gives the batch-modify dialog its type and cell texts, and merges the rows it marked into the
 * marks the writer uses.
 */
#include "devices/targets/protocol/zanTargetBatch.h"

#include "foundation/text/zanLanguage.h"

#include <algorithm>

// A code without a mapping comes back unchanged; one outside 1 to 6 then gets two empty texts from
// ComposeBatchParamTexts.
quint8 BatchTypeOf(quint8 kindCode)
{
    switch (kindCode) {
    case 85: return 1;
    case 86: return 2;
    case 88: return 3;
    case 89: return 4;
    case 87: return 5;
    case 92: return 6;
    default: return kindCode;
    }
}

TBatchTexts ComposeBatchParamTexts(quint8 batchType, const TBatchInputs& in)
{
    switch (batchType) {
    case 1:
        return {in.Param1 + GetLanguageText("frmCurModifilyMode", "00000"),
                in.Param2 + GetLanguageText("frmCurModifilyMode", "00001")};
    case 2:
        return {in.Param1 + GetLanguageText("frmCurModifilyMode", "00000"),
                in.Param2 + GetLanguageText("frmCurModifilyMode", "00002")};
    case 3:
    case 5:
        return {in.Param1 + GetLanguageText("frmCurModifilyMode", "00003"),
                in.OnOffNote + GetLanguageText("frmCurModifilyMode", "00004")};
    case 4:
        // Minutes and seconds are not padded: 1 and 5 give "1:5".
        return {QString(), QString::number(in.Minutes) + ":" + QString::number(in.Seconds)};
    case 6:
        return {in.Param1 + GetLanguageText("frmCurModifilyMode", "00003"),
                in.CurtainNote + GetLanguageText("frmCurModifilyMode", "00004")};
    default:
        return {};
    }
}

void JoinBatchMarks(TTargetEditorState& state)
{
    if (!state.IsBatchMarked)
        return;
    // The two lists may differ in length; marks beyond the shorter one are ignored.
    const size_t rows = std::min(state.BatchMarks.size(), state.RowModified.size());
    // Marks are only added: {0, 1} joined into {1, 0} gives {1, 1}. A second run changes nothing.
    for (size_t i = 0; i < rows; ++i)
        if (state.BatchMarks[i] == 1)
            state.RowModified[i] = 1;
}

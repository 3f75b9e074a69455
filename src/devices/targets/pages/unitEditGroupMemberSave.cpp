// The Save action: the visible cell editors committed, the caller kind's writer run, the Save button's rule.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/database/zanTargetCells.h"
#include "devices/targets/protocol/zanTargetSave.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanQuestion.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanSelection.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

bool TfrmEditGroupMember::MayWrite() const
{
    // A caller opened from the project database never writes to its device.
    return state_.WayOfData == 0 && CanModify();
}

void TfrmEditGroupMember::UpdateSaveButton()
{
    if (loadingRow_)
        return;   // loading a row is no edit
    bitbtnModifyDevice->setEnabled(MayWrite());
}

void TfrmEditGroupMember::MarkRow(int row)
{
    if (row >= 1 && size_t(row - 1) < state_.RowModified.size())
        state_.RowModified[size_t(row - 1)] = 1;
}

void TfrmEditGroupMember::WriteCellIfChanged(int col, const QString& text)
{
    const int row = curRow_;
    // Only what the user changed is written: a row merely passed through stays as stored.
    if (!rowTouched_ || row < 1 || row >= strgrdMember->RowCount() || state_.RowModified.empty()
        || strgrdMember->Cells(col, row).trimmed() == text)
        return;
    strgrdMember->SetCells(col, row, text);
    MarkRow(row);
    UpdateSaveButton();
}

void TfrmEditGroupMember::bitbtnModifyDeviceClick()
{
    bool result = false;
    try {
        CommitCellEditors();
        HideParamWidgets();
        if (state_.CallerKind == 51 && state_.CurGroupNo == 0) {
            ShowMessageBox(GetLanguageText("frmModifyLogicMode", "00033"), QString());
            return;
        }
        if (!MayWrite())
            return;
        TWaitCursor wait;
        TBusyHold busy(*this);
        bitbtnModifyDevice->setEnabled(false);
        TTargetSaveContext context{state_, *strgrdMember, lists_, CallerLink(), windowTitle()};
        result = RunTargetSave(context);
    } catch (...) {
        result = false;
    }
    if (state_.CallerKind == 51) {
        ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00032") + "("
                           + GetLanguageText("frmSetLogicPart", "00035") + QString::number(state_.CurGroupNo) + ")",
                       windowTitle());
        UpdateSaveButton();
        return;
    }
    // After a successful save Save waits for the next edit; after a failure the marked rows can be saved again.
    bitbtnModifyDevice->setEnabled(!result && MayWrite());
}

std::optional<TAnswer> TfrmEditGroupMember::AskSaveChangedRows()
{
    if (!HasByteOne(state_.RowModified))
        return std::nullopt;
    return AskYesNoCancel(this,
                          GetLanguageText("frmModifyLogicMode", "00001") + "(" + GetLanguageText("frmSetLogicPart", "00035")
                              + QString::number(state_.CurGroupNo) + ")",
                          windowTitle());
}

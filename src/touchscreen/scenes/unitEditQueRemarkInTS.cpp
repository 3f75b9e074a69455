/*
 * Lets the user edit the open and close remark of each scene through two line edits laid over the
 * chosen grid row. The base class TSceneRowsDialog keeps the grid, the change marks and the save
 * button, and calls PlaceEditor, CommitEditor and SaveRows of this class at the right moments.
 * Text goes from the cells into the edits when a row is chosen, and back into the cells when an
 * edit is left, on Enter, before a row change, on saving and on closing. The grid is thus the one
 * place from which remarks are saved.
 */
#include "touchscreen/scenes/unitEditQueRemarkInTS.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/scenes/zanSceneRules.h"
#include "touchscreen/scenes/zanSceneStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The remark dialog's columns: the scene window's number, type text and both remarks.
enum RemarkDialogColumn { RemarkSceneColumn = 1, RemarkTypeColumn = 2, OpenColumn = 3, CloseColumn = 4 };

} // namespace

TfrmEditQueRemarkInTS::TfrmEditQueRemarkInTS(QWidget* owner)
    : TSceneRowsDialog(owner, QStringLiteral("frmEditQueRemarkInTS"), "strgrdRemark", {1, 2, 3, 4})
{
    grpModifyRemark = NewControl<QGroupBox>("grpModifyRemark", this);
    Grid->setParent(grpModifyRemark);   // the grid lies in the group
    editRemark = NewControl<QLineEdit>("editRemark", Grid->viewport());
    editRemark2 = NewControl<QLineEdit>("editRemark2", Grid->viewport());
    for (QLineEdit* edit : {editRemark, editRemark2}) {
        // The limit here counts characters; SaveSceneRemarks puts the cleaned text through
        // zanIsValidString with the same number before anything is written.
        edit->setMaxLength(MaxSceneRemarkBytes);
        new TEditorExitFilter(edit, [this] { CommitEditor(); });
        // textEdited comes from typing only, not from setText, so laying the edits over another
        // row does not enable the save button.
        connect(edit, &QLineEdit::textEdited, this, [this] { EnableSave(); });
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { EditEntered(edit); });
    }
    // Comes last, since the captions and the layout of this class use the group and both edits.
    CreateRowsDialog();
}

void TfrmEditQueRemarkInTS::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditImage", "05370"));
    grpModifyRemark->setTitle(GetLanguageText("frmEditImage", "05370"));
    grpCurRoomInfo->setTitle(GetLanguageText("frmEditImage", "05371"));
    lblCurRoomID->setText(GetLanguageText("frmEditImage", "05372"));
    Grid->SetCells(RemarkSceneColumn, 0, GetLanguageText("frmEditImage", "05373"));
    Grid->SetCells(RemarkTypeColumn, 0, GetLanguageText("2006-10-26", "00000"));
    Grid->SetCells(OpenColumn, 0, GetLanguageText("2006-10-26", "00010"));
    Grid->SetCells(CloseColumn, 0, GetLanguageText("2006-10-26", "00011"));
}

void TfrmEditQueRemarkInTS::resizeEvent(QResizeEvent* event)
{
    TSceneRowsDialog::resizeEvent(event);
    LayOutGridColumns(Grid, {0.2, 0.2, 0.28, 0.28});
    // New column widths move the cells, so the edits have to be laid over them again.
    PlaceEditor(EditorRow());
}

void TfrmEditQueRemarkInTS::PlaceEditor(int row)
{
    // A scene without a type text is no scene of the room: it gets no edit.
    if (row < 1 || Grid->Cells(RemarkTypeColumn, row).isEmpty()) {
        editRemark->hide();
        editRemark2->hide();
        return;
    }
    editRemark->setText(Grid->Cells(OpenColumn, row).trimmed());
    editRemark2->setText(Grid->Cells(CloseColumn, row).trimmed());
    PlaceOverCell(editRemark, Grid, OpenColumn, row);
    PlaceOverCell(editRemark2, Grid, CloseColumn, row);
    editRemark->show();
    editRemark2->show();
    editRemark->setFocus();
}

void TfrmEditQueRemarkInTS::CommitEditor()
{
    // Hidden edits may still hold the text of an earlier row, which must not reach the grid.
    if (!editRemark->isVisible())
        return;
    TakeEditorText(OpenColumn, editRemark->text().trimmed());
    TakeEditorText(CloseColumn, editRemark2->text().trimmed());
}

void TfrmEditQueRemarkInTS::EditEntered(QLineEdit* edit)
{
    CommitEditor();
    const int row = EditorRow();
    // With six scenes, Enter on row 5 goes on to row 6, and Enter on row 6 goes to the save
    // button. The focus is set after SetRow because PlaceEditor gives it to editRemark, whichever
    // edit Enter was pressed in.
    if (row >= 1 && row < LastRow()) {
        Grid->SetRow(row + 1);
        edit->setFocus();
        edit->selectAll();
    } else if (bitbtnModifyDevice->isEnabled()) {
        bitbtnModifyDevice->setFocus();
    }
}

bool TfrmEditQueRemarkInTS::SaveRows(const QList<int>& rows)
{
    QList<TSceneRemarks> remarks;
    for (int row : rows) {
        bool hadComma = false;
        const QString open = CleanSceneRemark(Grid->Cells(OpenColumn, row), &hadComma);
        // A comma in the open remark does not stop the save: after the message the cleaned text is
        // used, so "a, b" is kept as "ab".
        if (hadComma)
            ShowMessageBox(GetLanguageText("frmPCToTouchScreen", "05619"), windowTitle());
        remarks << TSceneRemarks{Grid->Cells(RemarkSceneColumn, row).toInt(), open,
                                 CleanSceneRemark(Grid->Cells(CloseColumn, row))};
    }
    // On failure the cells keep what was typed, and the base class keeps the marks for another
    // try.
    if (!SceneStore::SaveSceneRemarks(RoomID(), remarks))
        return false;
    // remarks[i] belongs to rows[i]. Cells and edits must both take the cleaned text: an edit
    // still holding "a,b" over a cell with "ab" would mark the row as changed again at the next
    // commit.
    for (int i = 0; i < rows.size(); ++i) {
        Grid->SetCells(OpenColumn, rows[i], remarks[i].Open);
        Grid->SetCells(CloseColumn, rows[i], remarks[i].Close);
    }
    // The edits show the remarks as saved.
    PlaceEditor(EditorRow());
    return true;
}

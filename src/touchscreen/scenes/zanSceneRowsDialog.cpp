/*
 * Keeps a working copy of the scene rows and carries it from loading through editing to saving.
 * ReceiveValueFrmSrcForm fills the grid and clears the marks, SelectRow moves the derived dialog's
 * editor, and TakeEditorText writes its text back and marks the row. The save hands only marked
 * rows to SaveRows. editorRow_ ties the editor to its row, so each step that moves the editor or
 * reads the marks commits the editor first.
 */
#include "touchscreen/scenes/zanSceneRowsDialog.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Rows of both scene dialogs: as high as their editors.
constexpr int SceneDialogRowHeight = 21;

} // namespace

TSceneRowsDialog::TSceneRowsDialog(QWidget* owner, const QString& formName, const char* gridName,
                                   QList<int> sceneColumns)
    : TZanFormOf<QDialog>(owner, formName), sceneColumns_(std::move(sceneColumns))
{
    grpCurRoomInfo = NewControl<QGroupBox>("grpCurRoomInfo", this);
    lblCurRoomID = NewControl<QLabel>("lblCurRoomID", grpCurRoomInfo);
    lblCurRoomIDValue = NewControl<QLabel>("lblCurRoomIDValue", grpCurRoomInfo);
    Grid = NewControl<TZanStringGrid>(gridName, this);
    // One column more than is copied: column 0 gets no scene value, so {1, 2} gives three columns.
    Grid->SetColCount(int(sceneColumns_.size()) + 1);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bitbtnModifyDevice = NewDialogButton("bitbtnModifyDevice", this);
    bitbtnClose = NewCloseButton(this);
}

void TSceneRowsDialog::CreateRowsDialog()
{
    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    bitbtnModifyDevice->setText(GetLanguageText("public", "99807"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, &TSceneRowsDialog::bitbtnModifyDeviceClick);
    // loading_ is true from the start, so selections made before the first ReceiveValueFrmSrcForm
    // are ignored by SelectRow.
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] { SelectRow(Grid->Row()); });
}

void TSceneRowsDialog::ReceiveValueFrmSrcForm(int roomID, const TZanStringGrid* sceneGrid)
{
    loading_ = true;
    roomID_ = roomID;
    lblCurRoomIDValue->setText(QString::number(roomID));
    bitbtnModifyDevice->setEnabled(true);
    {
        const QSignalBlocker quiet(Grid);
        Grid->SetRowCount(sceneGrid->RowCount());
        // Row 0 is copied too, so the scene window's headings replace those set with the captions.
        for (int row = 0; row < sceneGrid->RowCount(); ++row) {
            if (row > 0)
                Grid->SetRowHeights(row, SceneDialogRowHeight);
            for (int i = 0; i < sceneColumns_.size(); ++i)
                Grid->SetCells(i + 1, row, sceneGrid->Cells(sceneColumns_[i], row));
        }
    }
    // The heading row has no mark: the mark of row r is at r - 1, so 7 grid rows give 6 marks. The
    // max keeps an empty grid from turning -1 into a huge size.
    changed_.assign(size_t(std::max(0, Grid->RowCount() - 1)), false);
    editorRow_ = 0;
    PlaceEditor(0);
    loading_ = false;
}

int TSceneRowsDialog::LastRow() const
{
    return Grid->RowCount() - 1;
}

bool TSceneRowsDialog::IsRowChanged(int row) const
{
    return row >= 1 && size_t(row) <= changed_.size() && changed_[size_t(row - 1)];
}

void TSceneRowsDialog::EnableSave() const
{
    bitbtnModifyDevice->setEnabled(true);
}

void TSceneRowsDialog::TakeEditorText(int col, const QString& text)
{
    const int row = editorRow_;
    // Equal text returns before the mark is set, so passing over a row without a change does not
    // get it saved.
    if (row < 1 || size_t(row) > changed_.size() || Grid->Cells(col, row) == text)
        return;
    Grid->SetCells(col, row, text);
    changed_[size_t(row - 1)] = true;
    EnableSave();
}

void TSceneRowsDialog::SelectRow(int row)
{
    if (loading_)
        return;
    // What the editor holds goes to the row it stood over before it moves.
    CommitEditor();
    // Any row outside 1 to LastRow becomes 0, for which PlaceEditor hides the editor. The row is
    // stored only after the commit, which still needs the old one.
    editorRow_ = row >= 1 && row <= LastRow() ? row : 0;
    PlaceEditor(editorRow_);
}

void TSceneRowsDialog::bitbtnModifyDeviceClick()
{
    // Text still in the editor has no mark yet, so it is committed before the marked rows are
    // collected.
    CommitEditor();
    TWaitCursor hourglass;
    QList<int> rows;
    for (int row = 1; row <= LastRow(); ++row)
        if (IsRowChanged(row))
            rows << row;
    // A failed save leaves marks and button as they are, so the same rows can be saved again.
    // Without marked rows SaveRows is not called and saved_ does not change.
    if (!rows.isEmpty() && !SaveRows(rows))
        return;
    std::fill(changed_.begin(), changed_.end(), false);
    // Once a save wrote rows this stays true, even if a later click finds nothing to save.
    saved_ = saved_ || !rows.isEmpty();
    bitbtnModifyDevice->setEnabled(false);
}

void TSceneRowsDialog::done(int result)
{
    // The commit and the question run once, even if done is entered again.
    if (!closing_) {
        closing_ = true;
        // Without this commit, a text typed last would be missing from the marks and the question
        // would not be asked.
        CommitEditor();
        const bool unsaved = std::find(changed_.begin(), changed_.end(), true) != changed_.end();
        if (unsaved && AskYesNo(this, GetLanguageText("public", "99910"), windowTitle()))
            bitbtnModifyDeviceClick();
    }
    QDialog::done(result);
}

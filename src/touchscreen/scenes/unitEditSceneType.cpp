/*
 * Lets the user choose the type of each scene from a combo box laid over the type cell of the
 * chosen grid row. The base class TSceneRowsDialog keeps the rows and change marks and calls the
 * three overrides that place, commit and save. The grid holds type texts only; SaveRows turns them
 * back into IDs through the list the combo box was filled from.
 */
#include "touchscreen/scenes/unitEditSceneType.h"

#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The type dialog's columns: the scene window's number and type text.
enum TypeDialogColumn { TypeSceneColumn = 1, TypeTextColumn = 2 };

} // namespace

TfrmEditSceneType::TfrmEditSceneType(QWidget* owner)
    : TSceneRowsDialog(owner, QStringLiteral("frmEditSceneType"), "strgrd", {1, 2})
{
    cboMode = NewControl<QComboBox>("cboMode", Grid->viewport());
    // Combo items and types_ are filled in the same order, so a combo index is also an index into
    // types_; SaveRows relies on this. Sorting or adding items in one of them alone would save
    // wrong IDs.
    types_ = SceneStore::SceneTypes();
    for (const TSceneType& type : types_)
        cboMode->addItem(type.Text);
    new TEditorExitFilter(cboMode, [this] { CommitEditor(); });
    // activated comes from a choice of the user, not from setCurrentIndex, so PlaceEditor does not
    // set off a commit.
    connect(cboMode, &QComboBox::activated, this, [this] {
        EnableSave();
        CommitEditor();
    });
    CreateRowsDialog();
}

void TfrmEditSceneType::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("2006-10-26", "00006"));
    grpCurRoomInfo->setTitle(GetLanguageText("frmEditImage", "05371"));
    lblCurRoomID->setText(GetLanguageText("frmEditImage", "05372"));
    Grid->SetCells(TypeSceneColumn, 0, GetLanguageText("frmEditImage", "05373"));
    Grid->SetCells(TypeTextColumn, 0, GetLanguageText("2006-10-26", "00000"));
}

void TfrmEditSceneType::resizeEvent(QResizeEvent* event)
{
    TSceneRowsDialog::resizeEvent(event);
    LayOutGridColumns(Grid, {0.3, 0.69});
    PlaceEditor(EditorRow());
}

void TfrmEditSceneType::PlaceEditor(int row)
{
    if (row < 1 || Grid->Cells(TypeTextColumn, row).isEmpty()) {
        cboMode->hide();
        return;
    }
    // A text that is not among the types gives index -1, an empty choice, which CommitEditor
    // leaves out so that the cell keeps its text.
    cboMode->setCurrentIndex(cboMode->findText(Grid->Cells(TypeTextColumn, row)));
    PlaceOverCell(cboMode, Grid, TypeTextColumn, row);
    cboMode->show();
}

void TfrmEditSceneType::CommitEditor()
{
    if (cboMode->isVisible() && cboMode->currentIndex() >= 0)
        TakeEditorText(TypeTextColumn, cboMode->currentText());
}

bool TfrmEditSceneType::SaveRows(const QList<int>& rows)
{
    QList<std::pair<int, int>> modes;
    for (int row : rows) {
        const int index = cboMode->findText(Grid->Cells(TypeTextColumn, row));
        // One unknown text refuses the whole save before anything is written.
        if (index < 0)
            return false;
        modes.append({Grid->Cells(TypeSceneColumn, row).toInt(), types_[index].ID});
    }
    return SceneStore::SaveSceneModes(RoomID(), modes);
}

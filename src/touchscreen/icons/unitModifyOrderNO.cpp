/*
 * Lets the order number and kind of library icons be edited in a grid through one edit field and
 * one combo box that float over the selected row. PlaceEditors loads them from the cells, the
 * Commit methods write them back through SetCellMarked, and that marks the row in changed_. The
 * save gathers the marked rows and gives them to IconLibraryStore. Whatever moves the editors to
 * another row or hides them must commit first, because the commit goes to editorRow_, the row they
 * stand over now.
 */
#include "touchscreen/icons/unitModifyOrderNO.h"

#include "foundation/text/zanCheck.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/icons/zanIconLibraryStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// The grid's columns after its fixed one.
enum OrderGridColumn { OrderIDColumn = 1, OrderNumberColumn, OrderKindColumn, OrderOnColumn, OrderOffColumn };
// Rows as high as the editors over them.
constexpr int OrderGridRowHeight = 22;

} // namespace

TfrmModifyOrderNO::TfrmModifyOrderNO(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmModifyOrderNO"))
{
    strgrd = NewControl<TZanStringGrid>("strgrd", this);
    // The last column is number 5, so with the fixed column 0 there are six.
    strgrd->SetColCount(OrderOffColumn + 1);
    strgrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrd->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both editors are children of the viewport because Qt gives cell positions in the viewport's
    // coordinates.
    editNewOrderNO = NewControl<QLineEdit>("editNewOrderNO", strgrd->viewport());
    cboType = NewControl<QComboBox>("cboType", strgrd->viewport());
    chkSyn = NewControl<QCheckBox>("chkSyn", this);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this);

    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    editNewOrderNO->setMaxLength(3);
    for (const TIconKindText& kind : IconLibraryStore::Kinds())
        cboType->addItem(kind.Text, kind.ID);
    ShowIcons();
    PlaceEditors(0);

    new TEditorExitFilter(editNewOrderNO, [this] { CommitOrderNO(); });
    new TEditorExitFilter(cboType, [this] { CommitKind(); });
    connect(editNewOrderNO, &QLineEdit::textEdited, this, &TfrmModifyOrderNO::editNewOrderNOChange);
    // activated fires only for a choice by the user. PlaceEditors sets the index by code at each
    // row change; a signal that also fired then would, with chkSyn checked, spread that row's kind
    // over the whole grid.
    connect(cboType, &QComboBox::activated, this, &TfrmModifyOrderNO::cboTypeChange);
    connect(strgrd, &QTableWidget::itemSelectionChanged, this, [this] { strgrdSelectCell(strgrd->Row()); });
    connect(bitbtnSave, &QPushButton::clicked, this, &TfrmModifyOrderNO::bitbtnSaveClick);
}

void TfrmModifyOrderNO::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetTSIcon", "00019"));
    strgrd->SetCells(OrderIDColumn, 0, QStringLiteral("ID"));
    strgrd->SetCells(OrderNumberColumn, 0, GetLanguageText("frmSetTSIcon", "00016"));
    strgrd->SetCells(OrderKindColumn, 0, GetLanguageText("TouchScreen", "00012"));
    strgrd->SetCells(OrderOnColumn, 0, GetLanguageText("frmSetTSIcon", "00017"));
    strgrd->SetCells(OrderOffColumn, 0, GetLanguageText("frmSetTSIcon", "00018"));
}

void TfrmModifyOrderNO::ShowIcons()
{
    const QList<TLibraryEntry> icons = IconLibraryStore::ListedIcons();
    // Filling the grid must not set off the selection handler, which would commit and move the
    // editors over half-filled rows.
    const QSignalBlocker quiet(strgrd);
    strgrd->SetRowCount(int(icons.size()) + 1);
    for (int i = 0; i < icons.size(); ++i) {
        const int row = i + 1;
        strgrd->SetRowHeights(row, OrderGridRowHeight);
        strgrd->SetCells(OrderIDColumn, row, QString::number(icons[i].ID));
        strgrd->SetCells(OrderNumberColumn, row, QString::number(icons[i].OrderNO));
        strgrd->SetCells(OrderKindColumn, row, icons[i].KindText);
        strgrd->SetCells(OrderOnColumn, row, icons[i].OnPicture);
        strgrd->SetCells(OrderOffColumn, row, icons[i].OffPicture);
    }
    // Grid row 1 is the first icon, so its mark has index 0. The marks are sized together with the
    // rows, and SetCellMarked relies on that.
    changed_.assign(size_t(icons.size()), false);
}

void TfrmModifyOrderNO::resizeEvent(QResizeEvent* event)
{
    TZanFormOf<QDialog>::resizeEvent(event);
    // The columns get their widths first, since the editors take their place from the cells. The
    // shares add up to 1.
    LayOutGridColumns(strgrd, {0.08, 0.13, 0.27, 0.26, 0.26});
    PlaceEditors(editorRow_);
}

void TfrmModifyOrderNO::mousePressEvent(QMouseEvent* event)
{
    // The commit has to come before the hiding: hidden editors and row 0 make both Commit methods
    // return without writing.
    CommitEditors();
    PlaceEditors(0);
    TZanFormOf<QDialog>::mousePressEvent(event);
}

int TfrmModifyOrderNO::LastRow() const
{
    return strgrd->RowCount() - 1;
}

// Row 0 is the header and has no mark, so it gives false, as does a row past the end. Row 3 reads
// index 2.
bool TfrmModifyOrderNO::IsRowChanged(int row) const
{
    return row >= 1 && size_t(row) <= changed_.size() && changed_[size_t(row - 1)];
}

// A text equal to the cell's leaves the row unmarked, so stepping through rows without editing
// gives nothing to save. A mark once set stays until a successful save, even if the old text is
// put back.
void TfrmModifyOrderNO::SetCellMarked(int col, int row, const QString& text)
{
    if (row < 1 || row > LastRow() || strgrd->Cells(col, row) == text)
        return;
    strgrd->SetCells(col, row, text);
    changed_[size_t(row - 1)] = true;
}

void TfrmModifyOrderNO::PlaceEditors(int row)
{
    // A row without an order number counts as no row, which hides the editors.
    editorRow_ = row >= 1 && row <= LastRow() && !strgrd->Cells(OrderNumberColumn, row).isEmpty() ? row : 0;
    if (editorRow_ == 0) {
        editNewOrderNO->hide();
        cboType->hide();
        return;
    }
    editNewOrderNO->setText(strgrd->Cells(OrderNumberColumn, editorRow_).trimmed());
    // A kind text that is not in the box gives index -1; CommitKind then leaves the cell alone.
    cboType->setCurrentIndex(cboType->findText(strgrd->Cells(OrderKindColumn, editorRow_)));
    PlaceOverCell(editNewOrderNO, strgrd, OrderNumberColumn, editorRow_);
    PlaceOverCell(cboType, strgrd, OrderKindColumn, editorRow_);
    editNewOrderNO->show();
    cboType->show();
}

void TfrmModifyOrderNO::strgrdSelectCell(int row)
{
    // What the editors hold goes to the row they stood over before they move.
    CommitEditors();
    PlaceEditors(row);
}

void TfrmModifyOrderNO::CommitEditors()
{
    CommitOrderNO();
    CommitKind();
}

// Corrects a number out of range to 1 while typing, but lets the field be empty for the moment;
// CommitOrderNO deals with a field left empty.
void TfrmModifyOrderNO::editNewOrderNOChange()
{
    const QString text = editNewOrderNO->text();
    if (!text.isEmpty() && !IsNumericInRange(text, true, 1, IconLibraryStore::MaxOrderNO, true))
        editNewOrderNO->setText(QStringLiteral("1"));
}

void TfrmModifyOrderNO::CommitOrderNO()
{
    if (editorRow_ == 0 || !editNewOrderNO->isVisible())
        return;
    const QString text = editNewOrderNO->text().trimmed();
    // An empty or wrong number is not taken: the cell keeps its number.
    if (text.isEmpty() || !IsNumericInRange(text, true, 1, IconLibraryStore::MaxOrderNO, false))
        return;
    // Going through the number drops leading zeros: "007" over a cell with "7" is no change and
    // marks nothing.
    SetCellMarked(OrderNumberColumn, editorRow_, QString::number(text.toInt()));
}

void TfrmModifyOrderNO::CommitKind()
{
    if (editorRow_ != 0 && cboType->isVisible() && cboType->currentIndex() >= 0)
        SetCellMarked(OrderKindColumn, editorRow_, cboType->currentText());
}

void TfrmModifyOrderNO::cboTypeChange()
{
    if (cboType->currentIndex() < 0)
        return;
    if (!chkSyn->isChecked()) {
        CommitKind();
        return;
    }
    // SetCellMarked skips rows that already have this kind, so only those that really change are
    // saved.
    for (int row = 1; row <= LastRow(); ++row)
        SetCellMarked(OrderKindColumn, row, cboType->currentText());
}

void TfrmModifyOrderNO::bitbtnSaveClick()
{
    // A number still being typed over its cell would otherwise be missing from the save.
    CommitEditors();
    bitbtnSave->setEnabled(false);
    // The guard enables the button on every way out, the early return after a failed save
    // included.
    const auto enableAgain = qScopeGuard([this] { bitbtnSave->setEnabled(true); });
    TWaitCursor hourglass;
    QList<TIconOrder> orders;
    for (int row = 1; row <= LastRow(); ++row) {
        if (!IsRowChanged(row))
            continue;
        // The grid holds the kind's text only, so its ID is looked up in the box; a text not found
        // there is saved as 0.
        const int kind = cboType->findText(strgrd->Cells(OrderKindColumn, row));
        orders.append({strgrd->Cells(OrderIDColumn, row).toInt(), strgrd->Cells(OrderNumberColumn, row).toInt(),
                       kind < 0 ? 0 : cboType->itemData(kind).toInt()});
    }
    // A failed save keeps every mark: nothing of it was stored.
    if (!orders.isEmpty() && !IconLibraryStore::SaveOrders(orders))
        return;
    std::fill(changed_.begin(), changed_.end(), false);
    // A later save with nothing to store must not take back what an earlier one reported. The
    // message is shown in both cases.
    IsHadSaved = IsHadSaved || !orders.isEmpty();
    ShowMessageBox(GetLanguageText("frmModifyOrderNO", "00001"));
}

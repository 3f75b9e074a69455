/*
 * Shows day rows (number, day, mode) in a grid, edits them through editors laid over the chosen
 * row and writes them back. ShowRows copies the rows of LoadRows into cell texts, the editors
 * commit into those cells, and SaveClick reads the cells again for SaveRows. modified_ marks edits
 * not stored yet, and editorRow_ is the row under the editors, 0 when none is open. The cells are
 * current only after CommitEditors, which therefore runs before a check or a save. CreateDayPage
 * has to run before the page is used, as it makes the mode editor.
 */
#include "touchscreen/timer/unitTimerDayGridPage.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/timer/zanTimerDayRules.h"
#include "touchscreen/timer/zanTimerDayStore.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

TTimerDayGridPage::TTimerDayGridPage(ITouchScreenTimerHost& host, const TDayPageNames& names,
                                     const TDayPageKeys& keys)
    : host_(host), keys_(keys)
{
    setObjectName(QLatin1String(names.Page));
    Grid = NewControl<TZanStringGrid>(names.Grid, this);
    Grid->SetColCount(4);
    Grid->SetRowCount(2);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ModeList = NewControl<QComboBox>(names.ModeList, Grid->viewport());
    AddButton = NewDialogButton(names.Add, this);
    DeleteButton = NewDialogButton(names.Delete, this);
    SaveButton = NewDialogButton(names.Save, this);
    CloseButton = NewCloseButton(host.Window(), this, names.Close);
}

void TTimerDayGridPage::CreateDayPage()
{
    modeEditor_ = new TCellCombo(ModeList, Grid, ModeColumn, [this] { EditorChanged(); });
    SaveButton->setEnabled(false);
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] { SelectRow(Grid->Row()); });
    // A click on the row already chosen brings back its editors after they were hidden.
    connect(Grid, &QTableWidget::cellClicked, this, [this] {
        // A click on another row has already opened its editors through the selection signal by
        // now; this opens them only when they are hidden.
        if (editorRow_ < 1)
            SelectRow(Grid->Row());
    });
    connect(AddButton, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(SaveButton, &QPushButton::clicked, this, [this] { SaveClick(); });
}

void TTimerDayGridPage::mousePressEvent(QMouseEvent* event)
{
    // The commit has to come first: hiding sets editorRow_ to 0, and CommitEditors then writes
    // nothing.
    CommitEditors();
    HideCellEditors();
    QWidget::mousePressEvent(event);
}

void TTimerDayGridPage::EditorChanged()
{
    modified_ = true;
    SaveButton->setEnabled(true);
}

void TTimerDayGridPage::ShowNormalList()
{
    // The mode list is filled anew without a choice; an open editor would show a stale list.
    HideCellEditors();
    const QSignalBlocker quiet(ModeList);
    ModeList->clear();
    for (const TTimerListItem& mode : TimerDayStore::Modes())
        ModeList->addItem(ListItemText(mode.Number, mode.Remark));
    // The first item added to an empty combo box becomes current; -1 takes that choice back.
    ModeList->setCurrentIndex(-1);
}

void TTimerDayGridPage::ShowRows()
{
    const QList<TTimerDayRow> rows = LoadRows();
    HideCellEditors();
    const QSignalBlocker quiet(Grid);
    // Row 0 is the header and row 1 always stays: three stored rows make four grid rows, no stored
    // row still makes two, with row 1 blanked below.
    Grid->SetRowCount(std::max(2, int(rows.size()) + 1));
    for (int col = NumberColumn; col <= ModeColumn; ++col)
        Grid->SetCells(col, 1, QString());
    for (int i = 0; i < rows.size(); ++i) {
        const TTimerDayRow& row = rows[i];
        Grid->SetCells(NumberColumn, i + 1, QString::number(row.ID));
        Grid->SetCells(DayColumn, i + 1, DayText(row));
        Grid->SetCells(ModeColumn, i + 1, row.ModeNumber ? ListItemText(*row.ModeNumber, row.ModeRemark) : QString());
    }
    modified_ = false;
}

void TTimerDayGridPage::Enter()
{
    // A blank number in row 1 means that nothing is shown yet; a filled grid is kept as it is.
    if (Grid->Cells(NumberColumn, 1).isEmpty())
        ShowRows();
}

bool TTimerDayGridPage::MayLeave()
{
    CommitEditors();
    HideCellEditors();
    // Equal days refuse the change before the save question, even when nothing was edited.
    if (!CheckRows(true))
        return false;
    return AskSave();
}

void TTimerDayGridPage::HideCellEditors()
{
    modeEditor_->Hide();
    PlaceDayEditor(0);
    editorRow_ = 0;
}

void TTimerDayGridPage::CommitEditors()
{
    if (editorRow_ < 1)
        return;
    CommitDayEditor();
    modeEditor_->Commit();
}

void TTimerDayGridPage::SelectRow(int row)
{
    // The old row gets its values while editorRow_ still points to it.
    CommitEditors();
    if (row < 1 || Grid->Cells(NumberColumn, row).isEmpty()) {
        HideCellEditors();
        return;
    }
    editorRow_ = row;
    PlaceDayEditor(row);
    modeEditor_->PlaceOver(row);
}

bool TTimerDayGridPage::CheckRows(bool show)
{
    QStringList days;
    for (int row = 1; row < Grid->RowCount(); ++row)
        days << Grid->Cells(DayColumn, row).trimmed();
    if (!FirstSameText(days))
        return true;
    if (show)
        ShowMessageBox(keys_.SameDay(), host_.Caption());
    return false;
}

void TTimerDayGridPage::AddClick()
{
    const TDisabledWhile<QPushButton> busy(AddButton);
    const TWaitCursor hourglass;
    // Open edits are settled first, because showing the new row loads the grid again.
    if (AskSave() && InsertRow()) {
        ShowRows();
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05542"), host_.Caption());
    }
}

void TTimerDayGridPage::DeleteClick()
{
    if (!AskSave())
        return;
    // Read after AskSave, which has loaded the grid again. A grid row below 1 counts as row 1,
    // whose number is blank when the list is empty.
    const QString number = Grid->Cells(NumberColumn, std::max(1, Grid->Row())).trimmed();
    if (number.isEmpty()) {
        ShowMessageBox(keys_.NoRowChosen(), host_.Caption());
        return;
    }
    if (!AskYesNo(this, keys_.AskDelete().replace('%', number),
                  host_.Caption()))
        return;
    const TDisabledWhile<QPushButton> busy(DeleteButton);
    const TWaitCursor hourglass;
    if (DeleteRow(number.toInt())) {
        ShowRows();
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05541"), host_.Caption());
    }
}

bool TTimerDayGridPage::SaveClick()
{
    CommitEditors();
    if (!CheckRows(true))
        return false;
    const TWaitCursor hourglass;
    SaveButton->setEnabled(false);
    if (!modified_)
        return true;
    // Rows whose day or mode is not chosen yet are left as they are.
    QList<TTimerDayRow> rows;
    for (int row = 1; row < Grid->RowCount(); ++row) {
        TTimerDayRow day{Grid->Cells(NumberColumn, row).toInt(), 0, 0,
                         ListItemNumber(Grid->Cells(ModeColumn, row)), QString()};
        // The blank row 1 of an empty list drops out here, its number reading as 0.
        if (day.ID > 0 && day.ModeNumber && TakeDay(Grid->Cells(DayColumn, row).trimmed(), day))
            rows << day;
    }
    if (!SaveRows(rows)) {
        SaveButton->setEnabled(true);
        return false;
    }
    modified_ = false;
    return true;
}

// True lets the caller go on: nothing was edited, the answer was No, or the save worked. In all
// three cases the rows are loaded again, which throws away edits answered with No and clears
// modified_.
bool TTimerDayGridPage::AskSave()
{
    CommitEditors();
    if (modified_ && AskYesNo(this, keys_.AskSave(), host_.Caption())
        && !SaveClick())
        return false;   // a refused save keeps what the installer chose
    ShowRows();
    return true;
}

/*
 * Supplies the weekday-specific parts of a grid page that gives rest days a mode. The base class
 * TTimerDayGridPage is handed the control names and messages, and the overrides here load, add,
 * delete and save rows through the timer stores and turn a day into text and back. A day is held
 * as a number from 0 to 6 that is also its place in cboWeek, so SetCaptions has to fill that list
 * before days can be shown or read.
 */
#include "touchscreen/timer/unitTimerRestDayPage.h"

#include "foundation/text/zanLanguage.h"
#include "touchscreen/timer/zanTimerDayStore.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>

namespace {

constexpr int RestDayWeekdays = 7;   // defWeek: 0 Sunday to 6 Saturday

} // namespace

TTimerRestDayPage::TTimerRestDayPage(ITouchScreenTimerHost& host)
    : TTimerDayGridPage(host,
                        {.Page = "tabsht4", .Grid = "strgrdRestDay", .ModeList = "cboModeOfRestDay",
                         .Add = "bitbtnAddRestDay", .Delete = "bitbtnDeleteRestDay", .Save = "bitbtnSaveRestDay",
                         .Close = "bitbtnCloseRestDay"},
                        {.NoRowChosen = [] { return GetLanguageText("frmEditTouchScreen", "05546"); },
                         .AskDelete = [] { return GetLanguageText("frmEditTouchScreen", "05547"); },
                         .AskSave = [] { return GetLanguageText("frmEditTouchScreen", "05527"); },
                         .SameDay = [] { return GetLanguageText("2006-09-09", "00008"); }})
{
    // A child of the grid's viewport, so it can be laid over a cell in the grid's own coordinates.
    cboWeek = NewControl<QComboBox>("cboWeek", Grid->viewport());
    weekEditor_ = new TCellCombo(cboWeek, Grid, DayColumn, [this] { EditorChanged(); });
    CreateDayPage();
}

void TTimerRestDayPage::SetCaptions()
{
    Grid->SetCells(NumberColumn, 0, GetLanguageText("other", "00805"));
    Grid->SetCells(DayColumn, 0, GetLanguageText("other", "00806"));
    Grid->SetCells(ModeColumn, 0, GetLanguageText("other", "00804"));
    // Cleared first so that a repeated call doesn't add the weekdays twice.
    cboWeek->clear();
    cboWeek->addItems(TimerDayStore::CodeTexts("defWeek"));   // by ID: the item's place is the weekday
    // Adding items to an empty list selects the first one; this takes that choice back.
    cboWeek->setCurrentIndex(-1);
}

void TTimerRestDayPage::resizeEvent(QResizeEvent* event)
{
    TTimerDayGridPage::resizeEvent(event);
    // The shares add up to 0.97, which leaves a little of the width free.
    LayOutGridColumns(Grid, {0.2, 0.3, 0.47});
}

// Numbers outside 0 to 6 give blank text instead of a wrong weekday.
QString TTimerRestDayPage::DayText(const TTimerDayRow& row) const
{
    return row.First >= 0 && row.First < RestDayWeekdays ? cboWeek->itemText(row.First) : QString();
}

// The reverse of DayText: the third entry gives 2. Text that isn't in the list returns false and
// leaves the row as it was.
bool TTimerRestDayPage::TakeDay(const QString& text, TTimerDayRow& row) const
{
    const int week = cboWeek->findText(text);
    if (week < 0)
        return false;
    row.First = week;
    return true;
}

QList<TTimerDayRow> TTimerRestDayPage::LoadRows() const
{
    return TimerDayStore::RestDays();
}

bool TTimerRestDayPage::InsertRow()
{
    return TTimerStore::AddRestDay();
}

bool TTimerRestDayPage::DeleteRow(int id)
{
    return TimerDayStore::DeleteRestDay(id);
}

bool TTimerRestDayPage::SaveRows(const QList<TTimerDayRow>& rows)
{
    return TimerDayStore::SaveRestDays(rows);
}

void TTimerRestDayPage::PlaceDayEditor(int row)
{
    // Rows below 1 are the title row or no row at all, so there is no day to edit.
    if (row < 1)
        weekEditor_->Hide();
    else
        weekEditor_->PlaceOver(row);
}

void TTimerRestDayPage::CommitDayEditor()
{
    weekEditor_->Commit();
}

/*
 * Supplies the date-specific half of a day grid: the base page runs the adding, deleting, checking
 * and saving, and calls back here for the table, the text of a day and the editor over the day
 * cell. That editor is a small panel with a month list and a day list. PlaceDayEditor loads it
 * from the cell, and CommitDayEditor writes it back when a list is left. The cell's text is the
 * only place where an unsaved date is kept, so both directions go through the same pair of text
 * functions.
 */
#include "touchscreen/timer/unitTimerHolidayPage.h"

#include "foundation/text/zanLanguage.h"
#include "touchscreen/timer/zanTimerDayRules.h"
#include "touchscreen/timer/zanTimerDayStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

TTimerHolidayPage::TTimerHolidayPage(ITouchScreenTimerHost& host)
    : TTimerDayGridPage(host,
                        {.Page = "tabsht5", .Grid = "strgrdFeast", .ModeList = "cboModeOfDate", .Add = "bitbtnAddDate",
                         .Delete = "bitbtnDeleteDate", .Save = "bitbtnSaveFeast", .Close = "bitbtnCloseInDate"},
                        {.NoRowChosen = [] { return GetLanguageText("frmEditTouchScreen", "05543"); },
                         .AskDelete = [] { return GetLanguageText("frmEditTouchScreen", "05544"); },
                         .AskSave = [] { return GetLanguageText("frmEditTouchScreen", "05530"); },
                         .SameDay = [] { return GetLanguageText("2006-09-09", "00007"); }})
{
    // A child of the viewport, so the panel shares the coordinates of the cells it is laid over.
    panDate = NewControl<QWidget>("panDate", Grid->viewport());
    cboMonth = NewControl<QComboBox>("cboMonth", panDate);
    lblSeperate = NewControl<QLabel>("lblSeperate", panDate);
    cboDay = NewControl<QComboBox>("cboDay", panDate);
    lblSeperate->setText(QStringLiteral("-"));
    lblSeperate->setAlignment(Qt::AlignCenter);
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(QString::number(month));
    for (int day = 1; day <= 31; ++day)
        cboDay->addItem(QString::number(day));
    panDate->setAutoFillBackground(true);
    panDate->hide();
    for (QComboBox* list : {cboMonth, cboDay}) {
        connect(list, &QComboBox::activated, this, [this] {
            // A new row may have neither part chosen. Half a date is no edit yet, so the page is
            // marked only once both lists have a choice.
            if (cboMonth->currentIndex() >= 0 && cboDay->currentIndex() >= 0)
                EditorChanged();
        });
        new TEditorExitFilter(list, [this] { CommitDayEditor(); });
    }
    // Has to come last, since the base expects the day editor to exist by then.
    CreateDayPage();
}

void TTimerHolidayPage::SetCaptions()
{
    Grid->SetCells(NumberColumn, 0, QStringLiteral("NO."));
    Grid->SetCells(DayColumn, 0, GetLanguageText("other", "00803"));
    Grid->SetCells(ModeColumn, 0, GetLanguageText("other", "00804"));
}

void TTimerHolidayPage::resizeEvent(QResizeEvent* event)
{
    TTimerDayGridPage::resizeEvent(event);
    LayOutGridColumns(Grid, {0.2, 0.3, 0.47});
}

QString TTimerHolidayPage::DayText(const TTimerDayRow& row) const
{
    return HolidayDateText({row.First, row.Second});
}

bool TTimerHolidayPage::TakeDay(const QString& text, TTimerDayRow& row) const
{
    const std::optional<THolidayDate> date = ParseHolidayDate(text);
    // A text that is no date leaves the row untouched.
    if (!date)
        return false;
    row.First = date->Month;
    row.Second = date->Day;
    return true;
}

QList<TTimerDayRow> TTimerHolidayPage::LoadRows() const
{
    return TimerDayStore::Holidays();
}

bool TTimerHolidayPage::InsertRow()
{
    return TTimerStore::AddHoliday();
}

bool TTimerHolidayPage::DeleteRow(int id)
{
    return TimerDayStore::DeleteHoliday(id);
}

bool TTimerHolidayPage::SaveRows(const QList<TTimerDayRow>& rows)
{
    return TimerDayStore::SaveHolidays(rows);
}

void TTimerHolidayPage::PlaceDayEditor(int row)
{
    if (row < 1) {
        panDate->hide();
        return;
    }
    // The lists are being loaded, not edited, so their signals are held back while the indexes are
    // set.
    const QSignalBlocker quietMonth(cboMonth);
    const QSignalBlocker quietDay(cboDay);
    const std::optional<THolidayDate> date = ParseHolidayDate(Grid->Cells(DayColumn, row).trimmed());
    // Indexes count from 0: month 3 is index 2. A cell without a date clears both lists with -1.
    cboMonth->setCurrentIndex(date ? date->Month - 1 : -1);
    cboDay->setCurrentIndex(date ? date->Day - 1 : -1);
    PlaceOverCell(panDate, Grid, DayColumn, row);
    // Month and day two fifths of the column each, the "-" centred in the fifth between them.
    const int fifth = panDate->width() / 5;
    cboMonth->setGeometry(0, 0, 2 * fifth, panDate->height());
    lblSeperate->setGeometry(2 * fifth, 0, fifth, panDate->height());
    // The day list takes what the division leaves over. At a width of 103 a fifth is 20, so month
    // gets 0 to 40, the dash 40 to 60 and day the remaining 43.
    cboDay->setGeometry(3 * fifth, 0, panDate->width() - 3 * fifth, panDate->height());
    panDate->show();
}

void TTimerHolidayPage::CommitDayEditor()
{
    const int row = EditorRow();
    // isVisibleTo asks whether the panel itself was hidden, regardless of whether the page is on
    // screen. An incomplete choice is not written either.
    if (row < 1 || !panDate->isVisibleTo(Grid->viewport()) || cboMonth->currentIndex() < 0
        || cboDay->currentIndex() < 0)
        return;
    const QString text = HolidayDateText({cboMonth->currentIndex() + 1, cboDay->currentIndex() + 1});
    // Leaving a list without a change must not mark the page as modified.
    if (text == Grid->Cells(DayColumn, row).trimmed())
        return;
    Grid->SetCells(DayColumn, row, text);
    EditorChanged();
}

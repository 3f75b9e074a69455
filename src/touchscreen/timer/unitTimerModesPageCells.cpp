// The point grid's cell editors of the modes page: laid over the chosen row, their values written into that row
// (or, with an apply-to-all box, into every point of the mode) when they change or are left.

#include "touchscreen/timer/unitTimerModesPage.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "touchscreen/timer/zanTimerDayRules.h"
#include "touchscreen/timer/zanTimerStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// The order matters: CommitEditors writes into editorRow_, which still names the row being left,
// so it must run before that field takes the new row. Otherwise the old row's remark and time
// would land in the new one. The title row and rows without an ID hold no point, so they get no
// editors.
void TTimerModesPage::SelectRow(int row)
{
    CommitEditors();
    if (row < 1 || strgrdNormalDtlInfo->Cells(IDColumn, row).isEmpty()) {
        HideCellEditors();
        return;
    }
    editorRow_ = row;
    PlaceEditors(row);
}

void TTimerModesPage::PlaceEditors(int row)
{
    const TZanStringGrid* grid = strgrdNormalDtlInfo;
    // Filling the lists from the row is no choice by the user; with their signals blocked it can't
    // pass for one.
    const QSignalBlocker quietType(cboTimeType);
    const QSignalBlocker quietGroup(cboGroupInNormal);
    const QSignalBlocker quietStatus(cboStatus);
    editNormalDtlRemark->setText(grid->Cells(RemarkColumn, row).trimmed());
    // A type text that isn't in the list gives -1 from findText, which max turns into the first
    // type.
    const int type = std::max(0, cboTimeType->findText(grid->Cells(TypeColumn, row)));
    cboTimeType->setCurrentIndex(type);
    const std::optional<TPointTime> time = PointTimeFromCells(type, grid->Cells(TimeColumn, row));
    // Hour and minute stay blank for the other types and for a time cell that can't be read.
    // TimeLeft would turn blanks into 0, which is why CommitEditors calls it only while the time
    // panel is in use.
    editHour->setText(time && type == int(TPointTimeType::Fixed) ? QString::number(time->Hour) : QString());
    editMinute->setText(time && type == int(TPointTimeType::Fixed) ? QString::number(time->Minute) : QString());
    // The group is looked up by a part of the cell text split at "-", not by the whole text as the
    // status is.
    cboGroupInNormal->setCurrentIndex(GetItemIndexIncboCtrl(
        cboGroupInNormal, GetSubString(grid->Cells(GroupColumn, row), 1, QStringLiteral("-")), false, 1));
    cboStatus->setCurrentIndex(GetItemIndexIncbo(cboStatus, grid->Cells(StatusColumn, row).trimmed(), true, 0));

    PlaceOverCell(editNormalDtlRemark, grid, RemarkColumn, row, 0, -1);
    PlaceOverCell(cboTimeType, grid, TypeColumn, row);
    PlaceOverCell(panTime, grid, TimeColumn, row);
    // Hour and minute two fifths of the column each, the colon centred in the fifth between them.
    const int fifth = panTime->width() / 5;
    editHour->setGeometry(0, 0, 2 * fifth, panTime->height());
    lblColon->setGeometry(2 * fifth, 0, fifth, panTime->height());
    // The minute field takes what the division leaves over: with a width of 103 a fifth is 20, so
    // the hour gets 40, the colon 20 and the minute 43.
    editMinute->setGeometry(3 * fifth, 0, panTime->width() - 3 * fifth, panTime->height());
    PlaceOverCell(cboGroupInNormal, grid, GroupColumn, row);
    PlaceOverCell(cboStatus, grid, StatusColumn, row);
    editNormalDtlRemark->show();
    cboTimeType->show();
    panTime->setVisible(type == int(TPointTimeType::Fixed));
    cboGroupInNormal->show();
    cboStatus->show();
}

void TTimerModesPage::Changed()
{
    modified_ = true;
    bitbtnSaveNormalDtl->setEnabled(true);
}

// The row test protects the title row and covers editorRow_ being 0. Equal text returns early, so
// leaving an editor without a change doesn't mark the page as modified.
bool TTimerModesPage::WriteCell(int col, int row, const QString& text)
{
    if (row < 1 || strgrdNormalDtlInfo->Cells(col, row) == text)
        return false;
    strgrdNormalDtlInfo->SetCells(col, row, text);
    Changed();
    return true;
}

// Only the remark and the time are fetched here; type, group and status reach the grid as soon as
// they are chosen, through TypeChosen and ListChosen.
void TTimerModesPage::CommitEditors()
{
    if (editorRow_ < 1)
        return;
    RemarkLeft();
    // isVisibleTo asks whether the panel itself is hidden below the viewport, so the answer holds
    // even when the whole page is out of sight. For a type without a fixed time, TimeLeft would
    // overwrite the cell's "N/A" with "0:0".
    if (panTime->isVisibleTo(strgrdNormalDtlInfo->viewport()))
        TimeLeft();
}

void TTimerModesPage::RemarkLeft()
{
    const QString remark = editNormalDtlRemark->text().trimmed();
    // A remark longer than the screen keeps is not taken; the cell keeps its text.
    if (editorRow_ >= 1 && IsValidString(remark, TTimerStore::MaxRemarkBytes, false))
        WriteCell(RemarkColumn, editorRow_, remark);
}

// An empty half counts as 0 and nothing is padded: hour "7" with an empty minute gives "7:0".
QString TTimerModesPage::EditedTimeText() const
{
    const auto value = [](const QLineEdit* edit) { return edit->text().trimmed().isEmpty() ? QStringLiteral("0")
                                                                                          : edit->text().trimmed(); };
    return value(editHour) + ':' + value(editMinute);
}

void TTimerModesPage::TimeTyped(QLineEdit* edit, int maximum, QLineEdit* other, int otherMaximum)
{
    // An emptied field is let through, so that the user can clear it before typing a new number.
    if (edit->text().isEmpty())
        return;
    if (!IsNumeric(edit->text(), true, 0, maximum, true))
        edit->setText(QStringLiteral("0"));
    // Save is available from the first key, although without the apply-to-all box the cell and the
    // modified mark wait for TimeLeft.
    bitbtnSaveNormalDtl->setEnabled(true);
    if (!chkSynTime->isChecked())
        return;
    // The other half is checked too, because both go into the rows together. If empty it stays so
    // on screen and EditedTimeText counts it as 0.
    if (!other->text().isEmpty() && !IsNumeric(other->text(), true, 0, otherMaximum, false))
        other->setText(QStringLiteral("0"));
    // Every fixed-time point of the mode takes the time; the "N/A" of the other types stays.
    const QString fixedType = cboTimeType->itemText(int(TPointTimeType::Fixed));
    for (int row = 1; row < strgrdNormalDtlInfo->RowCount(); ++row)
        if (!strgrdNormalDtlInfo->Cells(IDColumn, row).isEmpty()
            && strgrdNormalDtlInfo->Cells(TypeColumn, row) == fixedType)
            WriteCell(TimeColumn, row, EditedTimeText());
}

void TTimerModesPage::TimeLeft()
{
    for (QLineEdit* edit : {editHour, editMinute})
        if (edit->text().trimmed().isEmpty())
            edit->setText(QStringLiteral("0"));
    if (!chkSynTime->isChecked())
        WriteCell(TimeColumn, editorRow_, EditedTimeText());
}

// The place in the type list is also the TPointTimeType value, so the list's order must match the
// enumeration.
void TTimerModesPage::TypeChosen(int type)
{
    if (editorRow_ < 1 || type < 0)
        return;
    const QString typeText = cboTimeType->itemText(type);
    // Type and time change together, since what the time cell may hold depends on the type.
    const auto takeType = [&](int row) {
        WriteCell(TypeColumn, row, typeText);
        WriteCell(TimeColumn, row,
                  TimeTextAfterTypeChange(TPointTimeType(type), strgrdNormalDtlInfo->Cells(TimeColumn, row)));
    };
    if (chkSynType->isChecked()) {
        for (int row = 1; row < strgrdNormalDtlInfo->RowCount(); ++row)
            if (!strgrdNormalDtlInfo->Cells(IDColumn, row).isEmpty())
                takeType(row);
    } else {
        takeType(editorRow_);
    }
    const bool fixed = type == int(TPointTimeType::Fixed);
    // Read back only after takeType has rewritten the row's time cell, so the editors show the new
    // text; a time that can't be read shows as 0 and 0.
    if (fixed) {
        const std::optional<TPointTime> time =
            PointTimeFromCells(type, strgrdNormalDtlInfo->Cells(TimeColumn, editorRow_));
        editHour->setText(QString::number(time ? time->Hour : 0));
        editMinute->setText(QString::number(time ? time->Minute : 0));
    }
    panTime->setVisible(fixed);
}

// Serves both the group and the status list, with the box and column that belong to each. An index
// below 0 means nothing is chosen, so no cell is overwritten with blank text.
void TTimerModesPage::ListChosen(QComboBox* list, QCheckBox* toAll, int col)
{
    if (editorRow_ < 1 || list->currentIndex() < 0)
        return;
    bitbtnSaveNormalDtl->setEnabled(true);
    if (!toAll->isChecked()) {
        WriteCell(col, editorRow_, list->currentText());
        return;
    }
    for (int row = 1; row < strgrdNormalDtlInfo->RowCount(); ++row)
        if (!strgrdNormalDtlInfo->Cells(IDColumn, row).isEmpty())
            WriteCell(col, row, list->currentText());
}

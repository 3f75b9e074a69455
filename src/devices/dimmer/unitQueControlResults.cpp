/*
 * Puts typed results into the sequence page's controls: overload resolution picks the control from
 * the result's type, and nothing is written unless the page is TQuePage::Series. Both grids keep
 * their titles in row 0, so data rows count from 1. A status result lays out the sequence grid
 * afresh, so the remarks and modes that belong in its rows have to come after it.
 */
#include "devices/dimmer/unitQueControlResults.h"

#include "devices/dimmer/unitQueControl.h"
#include "devices/dimmer/unitQuePageKit.h"
#include "devices/dimmer/unitQueWorkingRows.h"
#include "devices/dimmer/unitRecQueStore.h"
#include "devices/dimmer/unitRecQueZone.h"
#include "foundation/zanConvert.h"
#include "ui/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <iterator>

namespace {

constexpr int RemarkColumn = 2;

// The grid's rows 1..rows - 1 emptied: its row count is first cut to the title row, then set.
void ResetRows(TZanStringGrid* grid, int rows)
{
    grid->SetRowCount(1);
    grid->SetRowCount(rows);
}

QStringList ItemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

void TQueDataPageResults::ShowResult(const TZoneConfigResult& zones)
{
    if (page_ == TQuePage::Series)
        window_.lblCountZoneValueInSeries->setText(QString::number(zones.Zones));
}

void TQueDataPageResults::ShowResult(const TZoneRemarkResult& remark)
{
    // A zone whose remark arrives again is found in the list and adds no second entry.
    if (page_ == TQuePage::Series && !IsExistZone(ItemsOf(window_.cboZoneInSeries), remark.Item()))
        AddComboItemKeepingChoice(window_.cboZoneInSeries, remark.Item());
}

void TQueDataPageResults::ShowResult(const TSceneRemarkResult& remark)
{
    if (page_ == TQuePage::Series)
        window_.strgrdStepInSeries->SetCells(RemarkColumn, remark.Row, remark.Item());
}

void TQueDataPageResults::ShowResult(const TSeriesRemarkResult& remark)
{
    if (page_ != TQuePage::Series)
        return;
    window_.strgrdSeriesInSeries->SetCells(1, remark.Row, QString::number(remark.Sequence));
    window_.strgrdSeriesInSeries->SetCells(RemarkColumn, remark.Row, remark.Remark);
}

void TQueDataPageResults::ShowResult(const TSeriesStatusResult& status)
{
    if (page_ != TQuePage::Series)
        return;
    TZanStringGrid* grid = window_.strgrdSeriesInSeries;
    // With no sequence in use this gives 2 rows, the title and a blank one; three sequences give
    // 4.
    ResetRows(grid, int(std::max<std::size_t>(status.InUse.size(), 1)) + 1);
    int row = 0;
    // Sequences are packed without gaps: 2 and 5 in use go to rows 1 and 2.
    for (int sequence : status.InUse) {
        grid->SetCells(1, ++row, QString::number(sequence));
        grid->SetCells(6, row, status.InUseText);
    }
}

void TQueDataPageResults::ShowResult(const TSeriesModeResult& mode)
{
    if (page_ != TQuePage::Series)
        return;
    TZanStringGrid* grid = window_.strgrdSeriesInSeries;
    // Done before the row check, so a relay module gets its title and two rows even when the
    // result names no row.
    if (mode.RelayModule)
        grid->SetRowCount(3);
    if (mode.Row <= 0)
        return;
    grid->SetCells(3, mode.Row, mode.Mode);
    grid->SetCells(4, mode.Row, mode.Repeat);
    grid->SetCells(5, mode.Row, mode.Steps);
    grid->SetCells(6, mode.Row, mode.Status);
}

void TQueDataPageResults::ShowResult(const TSeriesStepResult& step)
{
    if (page_ != TQuePage::Series)
        return;
    // The step number is itself the row.
    window_.strgrdStepInSeries->SetCells(2, step.Step, QString::number(step.Scene));
    window_.strgrdStepInSeries->SetCells(3, step.Step, step.Interval);
}

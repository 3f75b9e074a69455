// The sequence page's rows (see unitQueSeriesPage.h): what the working tables already hold, shown in its grids
// so that the page asks the module only for what is missing; its grids written back to the working tables in
// one transaction each; the checks its buttons run; and the replies' typed results. Errors of the lookups are
// swallowed: a routine then answers what it had.

#include "devices/dimmer/pages/unitQueSeriesPage.h"

#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/pages/unitQueWorkingRows.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The grid's rows 1..rows - 1 emptied: its row count is first cut to the title row, then set.
void ResetRows(TZanStringGrid* grid, int rows)
{
    grid->SetRowCount(1);
    grid->SetRowCount(rows);
}

// A step time "minutes:seconds" where the seconds may carry tenths ("1:05.3", "0:0.5").
struct TStepTime {
    // StepTimeOf fills this from one cell of the step grid and SaveSeriesGridToTmp stores the
    // three numbers in separate columns of tmpStep. "1:05.3" becomes Minute 1, Second 5, Tenth 3.
    int Minute = 0;
    int Second = 0;
    // In what StepTimeOf returns this is 0 to 9, the remainder after the whole seconds are taken
    // out.
    int Tenth = 0;
};

// Gives no value when the minute or the seconds part is not a number or the seconds are negative;
// the saver then gives up the whole save rather than storing a zero time.
std::optional<TStepTime> StepTimeOf(const QString& cell)
{
    const std::optional<int> minute = TextToInt(GetSubString(cell, 1, ":"));
    const std::optional<double> seconds = TextToFloat(GetSubString(cell, 2, ":"));
    if (!minute || !seconds || *seconds < 0)
        return std::nullopt;
    // The tenths are kept: a seconds text with a fraction is split into whole seconds and tenths.
    int tenths = int(std::lround(*seconds * 10.0));
    // For "1:05.3" the seconds 5.3 give 53 tenths, so 53 / 10 = 5 seconds and 53 % 10 = 3 tenths.
    // Rounding rather than cutting keeps a product that lands just under a whole number from
    // losing a tenth; "5.25" is rounded up to 53 tenths as well.
    return TStepTime{*minute, tenths / 10, tenths % 10};
}

} // namespace

// ---- What the working tables hold ------------------------------------------------------------------------------

bool TQueSeriesPage::ShowSeriesRemarkFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence,
                                            int row)
{
    try {
        // The name mark is part of the condition because a row may exist in tmpSeries without its
        // remark having been read. Such a row counts as not found.
        const auto found = FirstQueRecord(QStringLiteral("select Remark from tmpSeries where DIndex=? and ZoneIndex=?"
                                                      " and SeriesIndex=? and IsQueCtrl=1 and IsHadUpdatedSeriesName=1"),
                                       {DIndexParam(dIndex), DIndexParam(zone), DIndexParam(sequence)});
        // The cells are written only on a hit, so after false the grid row is as it was and the
        // caller can still fill it from the module.
        if (found) {
            strgrdSeriesInSeries->SetCells(1, row, sequence);
            strgrdSeriesInSeries->SetCells(2, row, QueFieldText(*found, "Remark"));
        }
        return found.has_value();
    } catch (...) {
        return false;
    }
}

// The counterpart of ShowSeriesRemarkFrmTmp for columns 3 to 6. It tests its own mark, so a
// sequence may have its remark shown from tmpSeries while its mode still has to be asked for.
bool TQueSeriesPage::ShowSeriesModeFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence,
                                          int row)
{
    try {
        const auto found = FirstQueRecord(QStringLiteral("select * from tmpSeries where DIndex=? and ZoneIndex=?"
                                                      " and SeriesIndex=? and IsQueCtrl=1"
                                                      " and IsHadUpdatedModeAndTotalStep=1"),
                                       {DIndexParam(dIndex), DIndexParam(zone), DIndexParam(sequence)});
        if (!found)
            return false;
        // Listed in grid order: entry i goes to column 3 + i, so the runs land in column 4 and the
        // steps in column 5. SaveSeriesGridToTmp and IsSeriesReady read the same columns by
        // number, so a change of order has to be made there too.
        const char* const columns[] = {"ModeNote", "QtyRunTimes", "QtyTotalStep", "SeriesStatusNote"};
        for (int i = 0; i < 4; ++i)
            strgrdSeriesInSeries->SetCells(3 + i, row, QueFieldText(*found, columns[i]));
        return true;
    } catch (...) {
        return false;
    }
}

bool TQueSeriesPage::ShowSeriesFrmTmp(int code, const QString& dIndex, const QString& zone, const QString& sequence,
                                      const QString& scene, int row)
{
    // Only code 38 sets this. When a lookup of another code throws, the answer is therefore false,
    // even if some cells or labels were already written.
    bool found = false;
    try {
        const QVariant device = DIndexParam(dIndex);
        const QVariant zoneNo = DIndexParam(zone);
        switch (code) {
        case 19: {
            // The zones are added to the list already there; nothing is removed first. The count
            // label shows the stored zones, not the number of items in the list.
            const auto zones = ModuleZones(dIndex);
            lblCountZoneValueInSeries->setText(QString::number(zones.size()));
            for (const QSqlRecord& row : zones)
                AddComboItemKeepingChoice(cboZoneInSeries, QueZoneItem(row));
            return !zones.empty();
        }
        case 17: {
            // SeriesStatusNote holds the status as text, so the join finds its meaning by
            // comparing it with the note column of the current language. A row whose text is not
            // in that column drops out, as does one that lacks either of the two marks. The column
            // name is put in with arg because SQL can't bind a column name as a parameter.
            const auto rows = ReadQueRecords(
                QStringLiteral("select tmpSeries.* from tmpSeries inner join defSeriesStatus"
                               " on defSeriesStatus.%1=tmpSeries.SeriesStatusNote where DIndex=? and ZoneIndex=?"
                               " and IsQueCtrl=1 and IsHadUpdatedSeriesName=1 and IsHadUpdatedModeAndTotalStep=1"
                               " and defSeriesStatus.SeriesStatus=1 order by SeriesIndex")
                    .arg(LanguageNoteColumn()),
                {device, zoneNo});
            // One row more than the records, for the title row. With no records only the title row
            // remains, and false is returned.
            strgrdSeriesInSeries->SetRowCount(int(rows.size()) + 1);
            const char* const columns[] = {"SeriesIndex", "Remark", "ModeNote", "QtyRunTimes", "QtyTotalStep",
                                           "SeriesStatusNote"};
            for (int r = 1; r <= int(rows.size()); ++r)
                for (int col = 1; col <= 6; ++col)
                    strgrdSeriesInSeries->SetCells(col, r, QueFieldText(rows[std::size_t(r - 1)], columns[col - 1]));
            return !rows.empty();
        }
        case 18: {
            const auto rows = ReadQueRecords(QStringLiteral("select * from tmpStep where DIndex=? and ZoneIndex=?"
                                                     " and SeriesIndex=? order by StepIndex"),
                                      {device, zoneNo, DIndexParam(sequence)});
            // Count and grid are set before the answer is known, so a sequence with no stored
            // steps shows 0 and an empty grid along with the false result.
            lblCountStepValue->setText(QString::number(rows.size()));
            strgrdStepInSeries->SetRowCount(int(rows.size()) + 1);
            for (int r = 1; r <= int(rows.size()); ++r) {
                const QSqlRecord& step = rows[std::size_t(r - 1)];
                strgrdStepInSeries->SetCells(1, r, QueFieldText(step, "StepIndex"));
                strgrdStepInSeries->SetCells(2, r, QueFieldText(step, "QueIndex"));
                strgrdStepInSeries->SetCells(3, r, QueFieldTimeText(step, "QtyIntervalMinute", "QtyIntervalSecond",
                                                                    "QtyIntervalTenthSecond"));
            }
            return !rows.empty();
        }
        case 38: {
            const auto rows = ReadQueRecords(QStringLiteral("select Remark from tmpQue where DIndex=? and ZoneIndex=?"
                                                     " and QueIndex=? and IsHadUpdatedQueName=1"),
                                      {device, zoneNo, DIndexParam(scene)});
            found = !rows.empty();
            if (found) {
                // Expects the cell to hold the bare scene number still, since the remark is
                // appended to whatever is there: "5" with the remark "Evening" becomes
                // "5-Evening". The lookup itself goes by the scene passed in, not by the cell.
                const QString scenePart = strgrdStepInSeries->Cells(2, row).trimmed();
                strgrdStepInSeries->SetCells(2, row, scenePart + "-" + QueFieldText(rows.front(), "Remark"));
            }
            return found;
        }
        default:
            // A code not handled here answers true, so it does not look like missing data.
            return true;
        }
    } catch (...) {
    }
    return found;
}

// Prepares the step grid before the steps are filled in: every cell below the title row is emptied
// and column 1 gets the step numbers. 3 steps give 4 rows numbered 1 to 3; 0 or fewer give one
// blank row without a number, which IsSeriesReady reports as incomplete when it checks the steps.
void TQueSeriesPage::SetStrgrdStepNum(int steps)
{
    try {
        strgrdStepInSeries->SetRowCount(steps > 0 ? steps + 1 : 2);
        for (int r = 1; r < strgrdStepInSeries->RowCount(); ++r)
            for (int col = 1; col < strgrdStepInSeries->ColCount(); ++col)
                strgrdStepInSeries->SetCells(col, r, col == 1 && steps > 0 ? QString::number(r) : QString());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.SetStrgrdStepNum)"));
    }
}

// ---- Savers ------------------------------------------------------------------------------------------------------

bool TQueSeriesPage::SaveSeriesGridToTmp(int kind, const QString& sequence)
{
    // Other kinds have nothing to save here and count as success.
    if (kind != 17 && kind != 18)
        return true;
    try {
        const std::optional<TQueSaverTarget> target = QueSaverTarget(cboDeviceInSeries, cboZoneInSeries);
        if (!target)
            return false;
        const TSqlParams place{target->Device, target->Zone};
        if (kind == 17) {
            return RunInTransaction([&] {
                for (int r = 1; r < strgrdSeriesInSeries->RowCount(); ++r) {
                    // The sequence number and the step count must be numbers. One row where either
                    // is not makes the body answer false, and the rows after it are not tried.
                    const std::optional<int> number = TextToInt(strgrdSeriesInSeries->Cells(1, r));
                    const std::optional<int> steps = TextToInt(strgrdSeriesInSeries->Cells(5, r));
                    if (!number || !steps)
                        return false;
                    // The order follows the placeholders, not the grid: mode (3), steps (5), runs
                    // (4), status (6), remark (2). The update sets its columns in this order with
                    // the key last, and the insert names its columns the same way, so one list
                    // serves both. Reorder all three together.
                    const TSqlParams values{strgrdSeriesInSeries->Cells(3, r), *steps, strgrdSeriesInSeries->Cells(4, r),
                                            strgrdSeriesInSeries->Cells(6, r), strgrdSeriesInSeries->Cells(2, r)};
                    const TSqlParams key = place + TSqlParams{*number};
                    // Update or insert is chosen for each row. Stored sequences that the grid
                    // doesn't show are left in tmpSeries, unlike the steps below, which are
                    // replaced as a whole.
                    const bool known = HasQueRow(QStringLiteral("select SeriesIndex from tmpSeries where DIndex=? and"
                                                             " ZoneIndex=? and SeriesIndex=?"),
                                              key);
                    const bool written =
                        known ? ExecSQL(QStringLiteral("update tmpSeries set ModeNote=?, QtyTotalStep=?, QtyRunTimes=?,"
                                                       " SeriesStatusNote=?, Remark=?, IsHadUpdatedSeriesName=1,"
                                                       " IsHadUpdatedModeAndTotalStep=1, IsQueCtrl=1"
                                                       " where DIndex=? and ZoneIndex=? and SeriesIndex=?"),
                                        values + key)
                              : ExecSQL(QStringLiteral("insert into tmpSeries (ModeNote, QtyTotalStep, QtyRunTimes,"
                                                       " SeriesStatusNote, Remark, DIndex, ZoneIndex, SeriesIndex,"
                                                       " IsHadUpdatedSeriesName, IsHadUpdatedModeAndTotalStep, IsQueCtrl)"
                                                       " values (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1)"),
                                        values + key);
                    if (!written)
                        return false;
                }
                return true;
            });
        }
        const std::optional<int> sequenceNo = TextToInt(sequence);
        if (!sequenceNo)
            return false;
        const TSqlParams key = place + TSqlParams{*sequenceNo};
        // Delete and inserts share one transaction because the delete comes first: on their own, a
        // bad row halfway would leave the sequence with only part of its steps. A grid with just
        // its title row deletes the old steps and succeeds.
        return RunInTransaction([&] {
            // The grid holds every step of the sequence: the old ones go first.
            if (!ExecSQL(QStringLiteral("delete from tmpStep where DIndex=? and ZoneIndex=? and SeriesIndex=?"), key))
                return false;
            for (int r = 1; r < strgrdStepInSeries->RowCount(); ++r) {
                // The cell may read "scene-remark" once the remark is shown, so it goes through
                // QueCellNumber instead of TextToInt.
                const std::optional<int> scene = QueCellNumber(strgrdStepInSeries->Cells(2, r));
                const std::optional<TStepTime> time = StepTimeOf(strgrdStepInSeries->Cells(3, r));
                // StepIndex is the row number r; the text in column 1 is not read.
                if (!scene || !time
                    || !ExecSQL(QStringLiteral("insert into tmpStep (DIndex, ZoneIndex, SeriesIndex, StepIndex, QueIndex,"
                                               " QtyIntervalMinute, QtyIntervalSecond, QtyIntervalTenthSecond)"
                                               " values (?, ?, ?, ?, ?, ?, ?, ?)"),
                                key + TSqlParams{r, *scene, time->Minute, time->Second, time->Tenth}))
                    return false;
            }
            return true;
        });
    } catch (...) {
        return false;
    }
}

// ---- Checks ------------------------------------------------------------------------------------------------------

bool TQueSeriesPage::IsExsitedChnsOfZone(const QString& dIndex, const QString& zone)
{
    if (IsExsitData(QStringLiteral("select DIndex from tmpChns where DIndex=? and ZoneIndex=? limit 1"),
                    {DIndexParam(dIndex), DIndexParam(zone)}))
        return true;
    // The method is static and has no host_ to ask for a window caption, hence the empty title.
    ShowMessageBox(GetLanguageText("other", "00085"), QString());
    return false;
}

// Device and zone are checked first, in either way of reading, and the first one missing ends the
// check with its message. Grids with only a title row pass the row checks.
bool TQueSeriesPage::IsSeriesReady(bool checkSequences, bool checkSteps)
{
    if (cboDeviceInSeries->currentText().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return false;
    }
    if (cboZoneInSeries->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00613"), host_.Caption());
        return false;
    }
    // The database way shows the data grids, so the string grids have nothing to check.
    if (!rdobtnReadFrmDeviceInSeries->isChecked())
        return true;
    bool ready = true;
    if (checkSequences) {
        // Mode, runs and steps are required; an empty remark or status does not matter. The loop
        // stops at the first incomplete row, so the user gets one message, about the first missing
        // cell of that row.
        for (int r = 1; r < strgrdSeriesInSeries->RowCount() && ready; ++r) {
            QString missing;
            if (strgrdSeriesInSeries->Cells(3, r).trimmed().isEmpty())
                missing = GetLanguageText("frmQueControl", "00616");
            else if (strgrdSeriesInSeries->Cells(4, r).trimmed().isEmpty())
                missing = GetLanguageText("frmQueControl", "00617");
            else if (strgrdSeriesInSeries->Cells(5, r).trimmed().isEmpty())
                missing = GetLanguageText("frmQueControl", "00618");
            if (!missing.isEmpty()) {
                ShowMessageBox(missing, host_.Caption());
                ready = false;
            }
        }
    }
    // Runs even when the sequence check has failed, so the user may get a second message, for the
    // steps. Here one text stands for any of the three cells.
    if (checkSteps) {
        for (int r = 1; r < strgrdStepInSeries->RowCount(); ++r) {
            if (strgrdStepInSeries->Cells(1, r).trimmed().isEmpty() || strgrdStepInSeries->Cells(2, r).trimmed().isEmpty()
                || strgrdStepInSeries->Cells(3, r).trimmed().isEmpty()) {
                ShowMessageBox(GetLanguageText("frmQueControl", "00624"), host_.Caption());
                ready = false;
                break;
            }
        }
    }
    return ready;
}

// ---- Replies ------------------------------------------------------------------------------------------------------

void TQueSeriesPage::ShowResult(const TZoneConfigResult& zones)
{
        lblCountZoneValueInSeries->setText(QString::number(zones.Zones));
}

void TQueSeriesPage::ShowResult(const TZoneRemarkResult& remark)
{
    AddQueZoneItem(cboZoneInSeries, remark.Item());
}

void TQueSeriesPage::ShowResult(const TSceneRemarkResult& remark)
{
        strgrdStepInSeries->SetCells(QueRemarkColumn, remark.Row, remark.Item());
}

// Also writes the sequence number, so the row is identified even if no status reply listed it
// before.
void TQueSeriesPage::ShowResult(const TSeriesRemarkResult& remark)
{
    strgrdSeriesInSeries->SetCells(1, remark.Row, QString::number(remark.Sequence));
    strgrdSeriesInSeries->SetCells(QueRemarkColumn, remark.Row, remark.Remark);
}

void TQueSeriesPage::ShowResult(const TSeriesStatusResult& status)
{
    TZanStringGrid* grid = strgrdSeriesInSeries;
    // Three places in use give 4 rows, title included. With none in use the 1 keeps a single blank
    // row below the title, giving 2. The type is named in std::max because size() and the literal
    // 1 have different types.
    ResetRows(grid, int(std::max<std::size_t>(status.InUse.size(), 1)) + 1);
    int row = 0;
    for (int sequence : status.InUse) {
        // The rows are packed in the order of the reply, so the row number is not the sequence
        // number: places 2 and 5 in use fill rows 1 and 2. Column 1 is what identifies the
        // sequence.
        grid->SetCells(1, ++row, QString::number(sequence));
        grid->SetCells(6, row, status.InUseText);
    }
}

void TQueSeriesPage::ShowResult(const TSeriesModeResult& mode)
{
    TZanStringGrid* grid = strgrdSeriesInSeries;
    // The title row and the relay's two sequences. This is done before the row test, so a reply
    // that carries no row still sizes the grid.
    if (mode.RelayModule)
        grid->SetRowCount(3);
    // Row 0 is the title row and must not be overwritten.
    if (mode.Row <= 0)
        return;
    grid->SetCells(3, mode.Row, mode.Mode);
    grid->SetCells(4, mode.Row, mode.Repeat);
    grid->SetCells(5, mode.Row, mode.Steps);
    grid->SetCells(6, mode.Row, mode.Status);
}

void TQueSeriesPage::ShowResult(const TSeriesStepResult& step)
{
    // Puts the bare scene number in the cell, replacing any "scene-remark" text there. That is the
    // form ShowSeriesFrmTmp with code 38 needs, so the remark has to be looked up after this.
    strgrdStepInSeries->SetCells(2, step.Step, QString::number(step.Scene));
    strgrdStepInSeries->SetCells(3, step.Step, step.Interval);
}

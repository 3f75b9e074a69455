// What the scene and sequence grids show, written back to the working tables in one transaction each; and the
// checks every edit button runs before it opens a dialog or sends anything.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQuePageKit.h"
#include "devices/dimmer/unitQueWorkingRows.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanError.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "ui/zanStringGrid.h"
#include "foundation/zanWorkTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A step time "minutes:seconds" where the seconds may carry tenths ("1:05.3", "0:0.5").
struct TStepTime {
    int Minute = 0;
    int Second = 0;
    int Tenth = 0;
};

// Splits the cell at the colon: "1:05.3" gives minute 1 and 5.3 seconds, which become 53 tenths
// and so Second 5, Tenth 3. A part that is not a number, or negative seconds, gives nullopt, and
// the caller then refuses the whole save.
std::optional<TStepTime> StepTimeOf(const QString& cell)
{
    const std::optional<int> minute = TextToInt(GetSubString(cell, 1, ":"));
    const std::optional<double> seconds = TextToFloat(GetSubString(cell, 2, ":"));
    if (!minute || !seconds || *seconds < 0)
        return std::nullopt;
    // The tenths are kept: a seconds text with a fraction is split into whole seconds and tenths.
    int tenths = int(std::lround(*seconds * 10.0));
    return TStepTime{*minute, tenths / 10, tenths % 10};
}

} // namespace

// ---- Savers ------------------------------------------------------------------------------------------------------

bool TfrmQueControl::SaveSeriesGridToTmp(int kind, const QString& sequence)
{
    // Kind 17 saves the sequence grid and ignores `sequence`; kind 18 saves the step grid as the
    // steps of `sequence`. Other kinds have nothing to save here and count as success.
    if (kind != 17 && kind != 18)
        return true;
    try {
        const std::optional<TQueSaverTarget> target = QueSaverTarget(cboDeviceInSeries, cboZoneInSeries);
        if (!target)
            return false;
        // Device and zone lead the key of every statement below, so their order here must stay
        // that of DIndex, ZoneIndex.
        const TSqlParams place{target->Device, target->Zone};
        if (kind == 17) {
            return RunInTransaction([&] {
                // Row 0 holds the titles. The first row without a whole number in column 1 or 5,
                // or whose write fails, ends the loop with false, so one bad row fails the save of
                // the whole grid.
                for (int r = 1; r < strgrdSeriesInSeries->RowCount(); ++r) {
                    const std::optional<int> number = TextToInt(strgrdSeriesInSeries->Cells(1, r));
                    const std::optional<int> steps = TextToInt(strgrdSeriesInSeries->Cells(5, r));
                    if (!number || !steps)
                        return false;
                    // The order follows the placeholders, not the grid: mode, steps, repeat,
                    // status and remark come from columns 3, 5, 4, 6 and 2. Both statements rely
                    // on it.
                    const TSqlParams values{strgrdSeriesInSeries->Cells(3, r), *steps, strgrdSeriesInSeries->Cells(4, r),
                                            strgrdSeriesInSeries->Cells(6, r), strgrdSeriesInSeries->Cells(2, r)};
                    const TSqlParams key = place + TSqlParams{*number};
                    // Sequences missing from the grid keep their rows in tmpSeries, as nothing is
                    // deleted here; each grid row therefore has to be looked up to choose between
                    // update and insert.
                    const bool known = HasQueRow(QStringLiteral("select SeriesIndex from tmpSeries where DIndex=? and"
                                                             " ZoneIndex=? and SeriesIndex=?"),
                                              key);
                    // The insert names its key columns after the five values so that `values +
                    // key` binds in the same order as in the update. The three flags are literals
                    // and take no parameter.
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
        // Kind 18 from here on: without a numeric sequence there is no key to delete or insert
        // under, so this is settled before the transaction starts.
        const std::optional<int> sequenceNo = TextToInt(sequence);
        if (!sequenceNo)
            return false;
        const TSqlParams key = place + TSqlParams{*sequenceNo};
        return RunInTransaction([&] {
            // The grid holds every step of the sequence: the old ones go first.
            if (!ExecSQL(QStringLiteral("delete from tmpStep where DIndex=? and ZoneIndex=? and SeriesIndex=?"), key))
                return false;
            for (int r = 1; r < strgrdStepInSeries->RowCount(); ++r) {
                // The grid row becomes the StepIndex, so row 3 is stored as step 3 whatever column
                // 1 shows. Columns 2 and 3 supply the scene and the interval.
                const std::optional<int> scene = QueCellNumber(strgrdStepInSeries->Cells(2, r));
                const std::optional<TStepTime> time = StepTimeOf(strgrdStepInSeries->Cells(3, r));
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
        // An exception from the lookups or the SQL is reported like a failed write, so callers
        // have just the one result to check.
        return false;
    }
}

// ---- Checks ------------------------------------------------------------------------------------------------------

bool TfrmQueControl::IsDeviceChosen(const QComboBox* combo)
{
    return IsQueDeviceChosen(combo, windowTitle());
}

bool TfrmQueControl::IsZoneChosen(const QComboBox* combo)
{
    return IsQueZoneChosen(combo, windowTitle());
}

bool TfrmQueControl::IsExsitedChnsOfZone(const QString& dIndex, const QString& zone)
{
    // One matching row answers the question, hence the limit. Without any, the user gets the
    // message here and the caller only has to stop.
    if (IsExsitData(QStringLiteral("select DIndex from tmpChns where DIndex=? and ZoneIndex=? limit 1"),
                    {DIndexParam(dIndex), DIndexParam(zone)}))
        return true;
    ShowMessageBox(GetLanguageText("other", "00085"), QString());
    return false;
}

bool TfrmQueControl::IsSeriesReady(bool checkSequences, bool checkSteps)
{
    if (cboDeviceInSeries->currentText().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        return false;
    }
    if (cboZoneInSeries->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00613"), windowTitle());
        return false;
    }
    // The grids are checked only while the device way is chosen; otherwise a device and a zone are
    // enough.
    if (!rdobtnReadFrmDeviceInSeries->isChecked())
        return true;
    bool ready = true;
    if (checkSequences) {
        // `ready` in the loop condition stops at the first incomplete row, so a grid with many
        // gaps brings up one message. Within a row, columns 3, 4 and 5 are tested in that order
        // and the first blank one picks the text.
        for (int r = 1; r < strgrdSeriesInSeries->RowCount() && ready; ++r) {
            QString missing;
            if (strgrdSeriesInSeries->Cells(3, r).trimmed().isEmpty())
                missing = GetLanguageText("frmQueControl", "00616");
            else if (strgrdSeriesInSeries->Cells(4, r).trimmed().isEmpty())
                missing = GetLanguageText("frmQueControl", "00617");
            else if (strgrdSeriesInSeries->Cells(5, r).trimmed().isEmpty())
                missing = GetLanguageText("frmQueControl", "00618");
            if (!missing.isEmpty()) {
                ShowMessageBox(missing, windowTitle());
                ready = false;
            }
        }
    }
    if (checkSteps) {
        // Runs whatever the sequence check found, so a call that asks for both checks can show two
        // messages.
        for (int r = 1; r < strgrdStepInSeries->RowCount(); ++r) {
            if (strgrdStepInSeries->Cells(1, r).trimmed().isEmpty() || strgrdStepInSeries->Cells(2, r).trimmed().isEmpty()
                || strgrdStepInSeries->Cells(3, r).trimmed().isEmpty()) {
                ShowMessageBox(GetLanguageText("frmQueControl", "00624"), windowTitle());
                ready = false;
                break;
            }
        }
    }
    return ready;
}

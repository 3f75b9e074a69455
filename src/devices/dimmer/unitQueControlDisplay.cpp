// What the working tables already hold for the chosen module, shown in the sequence page's string grids: each routine
// selects the rows whose update flag for its topic is set, writes them into its grid or combo and says whether it
// found any, so that a page asks the module only for what is missing. The topic codes are the pages' reply
// contexts. Errors are swallowed: a routine then answers what it had.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQuePageKit.h"
#include "devices/dimmer/unitQueWorkingRows.h"
#include "devices/dimmer/unitRecQueStore.h"
#include "devices/dimmer/unitRecQueTexts.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "ui/zanStringGrid.h"
#include "foundation/zanWorkTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// ---- Sequences and steps -----------------------------------------------------------------------------------------

bool TfrmQueControl::ShowSeriesRemarkFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence,
                                            int row)
{
    // Fills columns 1 and 2 of the given grid row; ShowSeriesModeFrmTmp fills the rest. Name and
    // mode carry separate marks, so one may be found while the other must still be requested. If
    // nothing is found the row stays as it was.
    try {
        const auto found = FirstQueRecord(QStringLiteral("select Remark from tmpSeries where DIndex=? and ZoneIndex=?"
                                                      " and SeriesIndex=? and IsQueCtrl=1 and IsHadUpdatedSeriesName=1"),
                                       {DIndexParam(dIndex), DIndexParam(zone), DIndexParam(sequence)});
        if (found) {
            strgrdSeriesInSeries->SetCells(1, row, sequence);
            strgrdSeriesInSeries->SetCells(2, row, QueFieldText(*found, "Remark"));
        }
        return found.has_value();
    } catch (...) {
        return false;
    }
}

// Fills columns 3 to 6 of the sequence's row from a record whose mode mark is set, and leaves them
// untouched otherwise.
bool TfrmQueControl::ShowSeriesModeFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence,
                                          int row)
{
    try {
        const auto found = FirstQueRecord(QStringLiteral("select * from tmpSeries where DIndex=? and ZoneIndex=?"
                                                      " and SeriesIndex=? and IsQueCtrl=1"
                                                      " and IsHadUpdatedModeAndTotalStep=1"),
                                       {DIndexParam(dIndex), DIndexParam(zone), DIndexParam(sequence)});
        if (!found)
            return false;
        // The order is that of the grid columns: i = 0 puts ModeNote in column 3, i = 3 puts
        // SeriesStatusNote in column 6.
        const char* const columns[] = {"ModeNote", "QtyRunTimes", "QtyTotalStep", "SeriesStatusNote"};
        for (int i = 0; i < 4; ++i)
            strgrdSeriesInSeries->SetCells(3 + i, row, QueFieldText(*found, columns[i]));
        return true;
    } catch (...) {
        return false;
    }
}

// The code picks the topic: 19 the zones, 17 the sequences of a zone, 18 the steps of a sequence,
// 38 the remark of one step's scene. The arguments sequence, scene and row matter only to the
// codes that use them. Any other code answers true, so nothing is requested for it.
bool TfrmQueControl::ShowSeriesFrmTmp(int code, const QString& dIndex, const QString& zone, const QString& sequence,
                                      const QString& scene, int row)
{
    bool found = false;
    try {
        const QVariant device = DIndexParam(dIndex);
        const QVariant zoneNo = DIndexParam(zone);
        switch (code) {
        case 19: {
            const auto zones = ModuleZones(dIndex);
            lblCountZoneValueInSeries->setText(QString::number(zones.size()));
            for (const QSqlRecord& row : zones)
                AddComboItemKeepingChoice(cboZoneInSeries, QueZoneItem(row));
            return !zones.empty();
        }
        case 17: {
            // The status is stored as text in the user's language, so the join compares it with
            // the note column of the current language; a row whose text isn't in that column drops
            // out. The column name is put in with arg because SQL can't bind names. Only rows with
            // both marks set and status 1 are listed.
            const auto rows = ReadQueRecords(
                QStringLiteral("select tmpSeries.* from tmpSeries inner join defSeriesStatus"
                               " on defSeriesStatus.%1=tmpSeries.SeriesStatusNote where DIndex=? and ZoneIndex=?"
                               " and IsQueCtrl=1 and IsHadUpdatedSeriesName=1 and IsHadUpdatedModeAndTotalStep=1"
                               " and defSeriesStatus.SeriesStatus=1 order by SeriesIndex")
                    .arg(LanguageNoteColumn()),
                {device, zoneNo});
            // One row more than records, for the heading: three sequences make four rows, and grid
            // row r shows record r - 1. No records leave the heading alone.
            strgrdSeriesInSeries->SetRowCount(int(rows.size()) + 1);
            const char* const columns[] = {"SeriesIndex", "Remark", "ModeNote", "QtyRunTimes", "QtyTotalStep",
                                           "SeriesStatusNote"};
            for (int r = 1; r <= int(rows.size()); ++r)
                for (int col = 1; col <= 6; ++col)
                    strgrdSeriesInSeries->SetCells(col, r, QueFieldText(rows[std::size_t(r - 1)], columns[col - 1]));
            return !rows.empty();
        }
        case 18: {
            // No update mark is tested here: any stored step of the sequence counts as found.
            const auto rows = ReadQueRecords(QStringLiteral("select * from tmpStep where DIndex=? and ZoneIndex=?"
                                                     " and SeriesIndex=? order by StepIndex"),
                                      {device, zoneNo, DIndexParam(sequence)});
            lblCountStepValue->setText(QString::number(rows.size()));
            strgrdStepInSeries->SetRowCount(int(rows.size()) + 1);
            for (int r = 1; r <= int(rows.size()); ++r) {
                const QSqlRecord& step = rows[std::size_t(r - 1)];
                strgrdStepInSeries->SetCells(1, r, QueFieldText(step, "StepIndex"));
                strgrdStepInSeries->SetCells(2, r, QueFieldText(step, "QueIndex"));
                // The parts are joined as stored, without padding: 1, 5 and 3 show as "1:5.3".
                strgrdStepInSeries->SetCells(3, r, QueFieldText(step, "QtyIntervalMinute") + ":" + QueFieldText(step, "QtyIntervalSecond")
                                                       + "." + QueFieldText(step, "QtyIntervalTenthSecond"));
            }
            return !rows.empty();
        }
        case 38: {
            const auto rows = ReadQueRecords(QStringLiteral("select Remark from tmpQue where DIndex=? and ZoneIndex=?"
                                                     " and QueIndex=? and IsHadUpdatedQueName=1"),
                                      {device, zoneNo, DIndexParam(scene)});
            found = !rows.empty();
            if (found) {
                // Expects the bare scene number that code 18 wrote into this cell and appends the
                // remark: "5" becomes "5-Evening". The steps must therefore be listed before their
                // remarks are looked up.
                const QString scenePart = strgrdStepInSeries->Cells(2, row).trimmed();
                strgrdStepInSeries->SetCells(2, row, scenePart + "-" + QueFieldText(rows.front(), "Remark"));
            }
            return found;
        }
        default:
            return true;
        }
    } catch (...) {
    }
    // Reached only after an exception. Code 38 alone sets found, so the other topics answer false
    // here and count as missing.
    return found;
}

// Prepares the grid before the steps are known: 3 steps give four rows, numbered 1 to 3 in column
// 1, with the other cells blanked so that no text of an earlier sequence remains. Zero or less
// leaves one blank row under the heading.
void TfrmQueControl::SetStrgrdStepNum(int steps)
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

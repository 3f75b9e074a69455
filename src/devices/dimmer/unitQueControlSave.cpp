// What the scene and sequence grids show, written back to the working tables in one transaction each; and the
// checks every edit button runs before it opens a dialog or sends anything.

#include "devices/dimmer/unitQueControl.h"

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

// The device and zone a saver writes for; nothing when either is not chosen or the device has no working row.
struct TSaverTarget {
    QVariant Device;
    QVariant Zone;
};

std::optional<TSaverTarget> SaverTarget(const QComboBox* devices, const QComboBox* zones)
{
    const QString device = devices->currentText().trimmed();
    if (device.isEmpty())
        return std::nullopt;
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(GetSubString(device, 1, "-"), GetSubString(device, 2, "-"),
                                       GetSubString(device, 3, "-"), dIndex);
    const QString zone = GetSubString(zones->currentText(), 1, "-");
    if (dIndex.trimmed().isEmpty() || zone.isEmpty())
        return std::nullopt;
    return TSaverTarget{DIndexParam(dIndex), DIndexParam(zone)};
}

// A whole number of a grid cell (its first "-" field, so that "3-Relay" or "3-Living room" gives 3).
std::optional<int> CellNumber(const QString& cell)
{
    return TextToInt(GetSubString(cell, 1, "-"));
}

bool HasRow(const QString& sql, const TSqlParams& params)
{
    QSqlQuery query(PublicConnection);
    QString error;
    if (!RunStatement(query, sql, params, &error))
        throw EZanError(error);
    return query.next();
}

// A step time "minutes:seconds" where the seconds may carry tenths ("1:05.3", "0:0.5").
struct TStepTime {
    int Minute = 0;
    int Second = 0;
    int Tenth = 0;
};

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

bool TfrmQueControl::SaveQueGridToTmp(int kind, const QString& scene)
{
    if (kind != 5 && kind != 16)
        return true;
    try {
        const std::optional<TSaverTarget> target = SaverTarget(cboDeviceInQue, cboZoneInQue);
        const std::optional<int> sceneNo = TextToInt(scene);
        if (!target || !sceneNo)
            return false;
        const TSqlParams key{target->Device, target->Zone, *sceneNo};
        if (kind == 5) {
            const std::optional<int> first = TextToInt(editFrmQue->text());
            if (!first)
                return false;
            const QString remark = strgrdQueInQue->Cells(2, *sceneNo - *first + 1).trimmed();
            return RunInTransaction([&] {
                if (!HasRow(QStringLiteral("select QueIndex from tmpQue where DIndex=? and ZoneIndex=? and QueIndex=?"),
                            key)
                    && !ExecSQL(QStringLiteral("insert into tmpQue (DIndex, ZoneIndex, QueIndex) values (?, ?, ?)"), key))
                    return false;
                return ExecSQL(QStringLiteral("update tmpQue set Remark=?, IsQueCtrl=1, IsHadUpdatedQueName=1"
                                              " where DIndex=? and ZoneIndex=? and QueIndex=?"),
                               TSqlParams{remark} + key);
            });
        }
        return RunInTransaction([&] {
            const int rows = strgrdChnsInQue->RowCount();
            if (!HasRow(QStringLiteral("select ChnsIndex from tmpQueBright where DIndex=? and ZoneIndex=? and QueIndex=?"),
                        key)) {
                for (int r = 1; r < rows; ++r) {
                    const std::optional<int> channel = CellNumber(strgrdChnsInQue->Cells(1, r));
                    if (!channel || !ExecSQL(QStringLiteral("insert into tmpQueBright (DIndex, ZoneIndex, QueIndex,"
                                                            " ChnsIndex) values (?, ?, ?, ?)"),
                                             key + TSqlParams{*channel}))
                        return false;
                }
            }
            for (int r = 1; r < rows; ++r) {
                const QString levelText = strgrdChnsInQue->Cells(3, r).trimmed();
                if (levelText.isEmpty())
                    continue;
                const std::optional<int> channel = CellNumber(strgrdChnsInQue->Cells(1, r));
                const std::optional<int> level = TextToInt(levelText);
                if (!channel || !level
                    || !ExecSQL(QStringLiteral("update tmpQueBright set QtyBright=?, IsHadUpdatedQtyBright=1"
                                               " where DIndex=? and ZoneIndex=? and QueIndex=? and ChnsIndex=?"),
                                TSqlParams{*level} + key + TSqlParams{*channel}))
                    return false;
            }
            return true;
        });
    } catch (...) {
        return false;
    }
}

bool TfrmQueControl::SaveSeriesGridToTmp(int kind, const QString& sequence)
{
    if (kind != 17 && kind != 18)
        return true;
    try {
        const std::optional<TSaverTarget> target = SaverTarget(cboDeviceInSeries, cboZoneInSeries);
        if (!target)
            return false;
        const TSqlParams place{target->Device, target->Zone};
        if (kind == 17) {
            return RunInTransaction([&] {
                for (int r = 1; r < strgrdSeriesInSeries->RowCount(); ++r) {
                    const std::optional<int> number = TextToInt(strgrdSeriesInSeries->Cells(1, r));
                    const std::optional<int> steps = TextToInt(strgrdSeriesInSeries->Cells(5, r));
                    if (!number || !steps)
                        return false;
                    const TSqlParams values{strgrdSeriesInSeries->Cells(3, r), *steps, strgrdSeriesInSeries->Cells(4, r),
                                            strgrdSeriesInSeries->Cells(6, r), strgrdSeriesInSeries->Cells(2, r)};
                    const TSqlParams key = place + TSqlParams{*number};
                    const bool known = HasRow(QStringLiteral("select SeriesIndex from tmpSeries where DIndex=? and"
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
        return RunInTransaction([&] {
            // The grid holds every step of the sequence: the old ones go first.
            if (!ExecSQL(QStringLiteral("delete from tmpStep where DIndex=? and ZoneIndex=? and SeriesIndex=?"), key))
                return false;
            for (int r = 1; r < strgrdStepInSeries->RowCount(); ++r) {
                const std::optional<int> scene = CellNumber(strgrdStepInSeries->Cells(2, r));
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
        return false;
    }
}

// ---- Checks ------------------------------------------------------------------------------------------------------

bool TfrmQueControl::IsDeviceChosen(const QComboBox* combo)
{
    if (!combo->currentText().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
    return false;
}

bool TfrmQueControl::IsZoneChosen(const QComboBox* combo)
{
    if (!combo->currentText().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00613"), windowTitle());
    return false;
}

bool TfrmQueControl::IsChnsReady()
{
    if (cboDeviceInChns->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        return false;
    }
    if (lblZoneValueInChns->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00613"), windowTitle());
        return false;
    }
    return true;
}

bool TfrmQueControl::IsExsitedChnsOfZone(const QString& dIndex, const QString& zone)
{
    if (IsExsitData(QStringLiteral("select DIndex from tmpChns where DIndex=? and ZoneIndex=? limit 1"),
                    {DIndexParam(dIndex), DIndexParam(zone)}))
        return true;
    ShowMessageBox(GetLanguageText("other", "00085"), QString());
    return false;
}

bool TfrmQueControl::IsQueReady(bool checkScenes, bool checkChannels)
{
    const auto say = [this](const QString& text) {
        ShowMessageBox(text, windowTitle());
        return false;
    };
    if (cboDeviceInQue->currentText().trimmed().isEmpty())
        return say(GetLanguageText("frmQueControl", "00612"));
    if (cboZoneInQue->currentText().trimmed().isEmpty())
        return say(GetLanguageText("frmQueControl", "00613"));
    if (lblCurQueValueInQue->text().trimmed().isEmpty())
        return say(GetLanguageText("frmQueControl", "00614"));
    if (rdobtnReadFrmDeviceInQue->isChecked()) {
        const auto complete = [](const TZanStringGrid* grid) {
            for (int r = 1; r < grid->RowCount(); ++r)
                if (grid->Cells(1, r).trimmed().isEmpty() || grid->Cells(3, r).trimmed().isEmpty())
                    return false;
            return true;
        };
        if ((checkScenes && !complete(strgrdQueInQue)) || (checkChannels && !complete(strgrdChnsInQue)))
            return say(GetLanguageText("frmQueControl", "00624"));
        return true;
    }
    const auto* levels = qobject_cast<const QSqlQueryModel*>(grdChnsInQue->model());
    if (!levels || levels->rowCount() == 0)
        return say(GetLanguageText("frmQueControl", "00615"));
    return true;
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
    if (!rdobtnReadFrmDeviceInSeries->isChecked())
        return true;
    bool ready = true;
    if (checkSequences) {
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

// The scene levels dialog's scratch table and project reads (see unitEditQueBright.h).

#include "devices/dimmer/dialogs/unitEditQueBright.h"

#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <QSqlRecord>

namespace {

// Turns the stored run time into the cell's text. For DALI only the seconds column is used, as the
// input of GetFadeTimeFrmX(); the other areas show minutes, seconds and tenths, with area 7 passed
// on as a flag for the format.
QString RunTimeText(const QSqlRecord& row, quint8 area)
{
    const int minute = row.value(QStringLiteral("QtyRunTimeMinute")).toInt();
    const int second = row.value(QStringLiteral("QtyRunTimeSecond")).toInt();
    if (area == DeviceArea::DALI)
        return GetFadeTimeFrmX(second);
    return QueTimeText({minute, second, row.value(QStringLiteral("QtyRunTimeTenthSecond")).toInt()}, area == 7);
}

} // namespace

// Empties the whole table, whatever device, zone or scene its rows belong to.
void TfrmEditQueBright::ClearTmpEditQueBright()
{
    ExecSQL(QStringLiteral("delete from tmpEditQueBright"));
}

// Stores the current scene's levels, or just one grid row when onlyRow is given. Without a scratch
// index it returns false silently; a store that fails is reported in an error box.
bool TfrmEditQueBright::UpdateToTmpTable(std::optional<int> onlyRow)
{
    if (ScratchDIndex().isEmpty())
        return false;
    if (StoreCurScene(onlyRow))
        return true;
    ShowErrorBox(GetLanguageText("frmEditQueBright", "01823"), QStringLiteral("(TfrmEditQueBright.UpdateToTmpTable)"));
    return false;
}

// Goes the same way as UpdateToTmpTable() and differs only in the place named in the error box.
// Despite its name it writes to tmpEditQueBright; tblQueBright is changed by SaveToDatabase().
bool TfrmEditQueBright::UpdateQueBrightToDB(std::optional<int> onlyRow)
{
    if (ScratchDIndex().isEmpty())
        return false;
    if (StoreCurScene(onlyRow))
        return true;
    ShowErrorBox(GetLanguageText("frmEditQueBright", "01823"),
                 QStringLiteral("(TfrmEditQueBright.UpdateQueBrightToDB)"));
    return false;
}

// Copies levels from the grid into the scratch table under the current device, zone and scene. It
// reports failure only by its result, since exceptions from the database end here as false.
bool TfrmEditQueBright::StoreCurScene(std::optional<int> onlyRow)
{
    const QString dIndex = ScratchDIndex();
    const std::optional<int> scene = TextToInt(CurSceneText());
    if (dIndex.isEmpty() || !scene)
        return false;
    const TSqlParams key{DIndexParam(dIndex), int(CurZoneNo), *scene};
    const auto store = [&](int row) {
        const std::optional<int> channel = ChannelOfRow(row);
        const std::optional<int> level = StoredLevelOf(row, strgrdQueBright->Cells(ValueCol, row));
        // A row without a channel or with a level that cannot be read fails the store, and the
        // loop below then stops at it.
        if (!channel || !level)
            return false;
        // Needs a unique key over the four conflict columns. Storing channel 3 first with 50 and
        // later with 80 leaves one row holding 80. The flag set to 1 is what
        // ShowQueBrightFrmTmpEdit() selects by.
        return ExecSQL(QStringLiteral("insert into tmpEditQueBright (DIndex,ZoneIndex,QueIndex,ChnsIndex,QtyBright,"
                                      "IsHadUpdatedQtyBright) values (?,?,?,?,?,1) on conflict "
                                      "(DIndex,ZoneIndex,QueIndex,ChnsIndex) do update set "
                                      "QtyBright=excluded.QtyBright,IsHadUpdatedQtyBright=1"),
                       key + TSqlParams{*channel, *level});
    };
    try {
        return RunInTransaction([&] {
            if (onlyRow)
                return store(*onlyRow);
            // The rows up to the first without a channel.
            for (int row = 1; row < strgrdQueBright->RowCount(); ++row) {
                // An empty list has a blank row 1, so the loop ends at once and the store succeeds
                // without writing anything.
                if (strgrdQueBright->Cells(NumberCol, row).trimmed().isEmpty())
                    break;
                if (!store(row))
                    return false;
            }
            return true;
        });
    } catch (...) {
        return false;
    }
}

// Lays the levels kept for the current scene over the grid's value column. The result is false
// when none were kept or the read failed, so a caller can tell that the grid was not filled from
// here.
bool TfrmEditQueBright::ShowQueBrightFrmTmpEdit(const QString& dIndex, const QString& table)
{
    try {
        // The table is one of the two named by the code, never a text from outside.
        const QString sql = QStringLiteral("select ChnsIndex,QtyBright from %1 where DIndex=? and ZoneIndex=? and "
                                           "QueIndex=? and IsHadUpdatedQtyBright=1 order by ChnsIndex")
                                .arg(table == QStringLiteral("tmpQueBright") ? table : QStringLiteral("tmpEditQueBright"));
        const auto rows = ReadQueRows(sql, {DIndexParam(dIndex), int(CurZoneNo), int(CurQueNo)});
        // Levels are placed by position and not by channel number, so the grid must already list
        // the channels in the order of ChnsIndex. Surplus entries are ignored: six stored levels
        // and a RowCount of 5 fill rows 1 to 4.
        for (int row = 1; row <= int(rows.size()) && row < strgrdQueBright->RowCount(); ++row)
            strgrdQueBright->SetCells(ValueCol, row, CellOfStoredLevel(row, rows[size_t(row - 1)].value(1).toInt()));
        return !rows.empty();
    } catch (...) {
        return false;
    }
}

// Lists the zone's scenes from FirstQueNo to lastScene, both included, and returns whether there
// were any.
bool TfrmEditQueBright::ShowQueFrmTblQue(quint16 lastScene)
{
    const auto rows = ReadQueRecords(QStringLiteral("select QueIndex,Remark,QtyRunTimeMinute,QtyRunTimeSecond,"
                                                    "QtyRunTimeTenthSecond from tblQue where DIndex=? and ZoneIndex=? "
                                                    "and QueIndex>=? and QueIndex<=? order by QueIndex"),
                                     {DIndexParam(ScratchDIndex()), int(CurZoneNo), int(FirstQueNo), int(lastScene)});
    // The header plus at least one row: 8 scenes give a RowCount of 9, none gives 2.
    strgrdQue->SetRowCount(std::max<int>(int(rows.size()), 1) + 1);
    for (int row = 1; row <= int(rows.size()); ++row) {
        const QSqlRecord& scene = rows[size_t(row - 1)];
        strgrdQue->SetCells(NumberCol, row, scene.value(QStringLiteral("QueIndex")).toString());
        strgrdQue->SetCells(RemarkCol, row, scene.value(QStringLiteral("Remark")).toString());
        strgrdQue->SetCells(ValueCol, row, RunTimeText(scene, CurDeviceArea));
    }
    // One entry for each listed scene, all unmarked. With no scene the list is empty although the
    // grid keeps a row.
    RowModified.assign(rows.size(), 0);
    return !rows.empty();
}

// Shows the levels of one scene as the project holds them. The inner join supplies the channel's
// remark and also drops levels whose channel has no row in tblChns.
bool TfrmEditQueBright::ShowQueBrightFrmTblQueBright(quint16 scene)
{
    const auto rows = ReadQueRows(QStringLiteral("select b.ChnsIndex,c.Remark,b.QtyBright from tblQueBright b inner "
                                                 "join tblChns c on c.ChnsIndex=b.ChnsIndex and c.DIndex=b.DIndex and "
                                                 "c.ZoneIndex=b.ZoneIndex where b.DIndex=? and b.ZoneIndex=? and "
                                                 "b.QueIndex=? order by b.ChnsNO"),
                                  {DIndexParam(ScratchDIndex()), int(CurZoneNo), int(scene)});
    strgrdQueBright->SetRowCount(std::max<int>(int(rows.size()), 1) + 1);
    // Row 1 remains even when nothing was found, so its old texts are cleared first; otherwise
    // they would look like a channel of this scene.
    for (int col = NumberCol; col <= ValueCol; ++col)
        strgrdQueBright->SetCells(col, 1, QString());
    for (int row = 1; row <= int(rows.size()); ++row) {
        const QVariantList& channel = rows[size_t(row - 1)];
        strgrdQueBright->SetCells(NumberCol, row, channel.value(0).toString());
        strgrdQueBright->SetCells(RemarkCol, row, channel.value(1).toString());
        strgrdQueBright->SetCells(ValueCol, row, CellOfStoredLevel(row, channel.value(2).toInt()));
    }
    return !rows.empty();
}

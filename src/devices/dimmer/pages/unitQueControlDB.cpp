// The database way of the data pages: each data grid bound to a select on the project tables, with every value
// bound, its titles and its column widths.

#include "devices/dimmer/pages/unitQueControl.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <cmath>

namespace {

// Fills the data pages from the project database. ReadDataFrmDB takes a kind, gets its SQL from
// Statement and its values from Params, runs the query and hands it to the model that DBGridOfKind
// finds. It then sets widths and titles, and for the zone, scene and sequence lists emits a click
// on the first row so that the page reacts to it. The current device area selects the relay form
// (area 6) of the channel and scene-level selects, and the titles and widths follow the same test,
// so select, titles and factors must change together.
constexpr double SameAsMarked = -2;   // a column as wide as the one marked before it

// The statement of a kind; the caller binds DIndex, zone, scene or sequence, first and last scene in the order
// of the '?' marks.
QString Statement(int kind, quint8 deviceArea)
{
    // The name of the column holding the text in the current language. A column name can't be
    // bound to a '?', so it is put into the SQL with arg(). In the delay below, null stays null
    // and gives an empty cell rather than 0.0, while 3 is shown as 3.0.
    const QString note = LanguageNoteColumn();
    // A delay shown with one decimal, as the channel grid shows it.
    const QString turnOnDelay = QStringLiteral(
        "case when QtyTurnOnDelayTime is null then null else printf('%.1f', QtyTurnOnDelayTime) end as TurnOnDelayTime");
    switch (kind) {
    case TfrmQueControl::DBDevice:
        return QStringLiteral("select tblDevice.*, defDeviceType.Model as CatalogueModel, defDeviceType.ModelEng"
                              " from tblDevice inner join defDeviceType on tblDevice.DeviceType=defDeviceType.DeviceType"
                              " where DIndex=?");
    case TfrmQueControl::DBZonesOfZonePage:
    case TfrmQueControl::DBZonesOfChannelPage:
        return QStringLiteral("select ZoneIndex, Remark, QtyChns from tblZone where DIndex=? order by ZoneIndex");
    case TfrmQueControl::DBChannelsOfZone:
        return QStringLiteral("select ChnsIndex, Remark from tblChns where DIndex=? and ZoneIndex=? order by ChnsIndex");
    // Area 6 yields six columns: number, index, remark, load type and two delays. Other areas get
    // the three limit columns before the delays, nine in all. The inner join drops a channel whose
    // LoadType has no row in defChnsLoadType.
    case TfrmQueControl::DBChannels:
        return QStringLiteral("select ChnsNO, ChnsIndex, Remark, defChnsLoadType.%1%2, %3, QtyPowerOnDelayTime"
                              " from tblChns inner join defChnsLoadType on defChnsLoadType.LoadType=tblChns.LoadType"
                              " where DIndex=? and ZoneIndex=? order by ChnsIndex")
            .arg(note,
                 deviceArea == 6 ? QString() : QStringLiteral(", QtyLowLimit, QtyHighLimit, QtyMaxLevel"),
                 turnOnDelay);
    // Both scene bounds are inclusive. A missing minute or second counts as 0, so 1 minute and 5
    // seconds shows as 1:05 and two nulls as 0:00. Keep this text away from arg(), which could
    // take the %02 of printf for a place marker.
    case TfrmQueControl::DBScenes:
        return QStringLiteral("select QueIndex, Remark,"
                              " printf('%d:%02d', ifnull(QtyRunTimeMinute, 0), ifnull(QtyRunTimeSecond, 0)) as RunTime"
                              " from tblQue where DIndex=? and ZoneIndex=? and QueIndex>=? and QueIndex<=?"
                              " order by QueIndex");
    // Relay modules show the stored value as a status text, other modules as the bare number. The
    // join to tblChns compares device and zone as well as channel index, so an equal index
    // elsewhere lends no remark. A level without a matching channel row is not listed, nor is a
    // relay value that defRelayStatus lacks.
    case TfrmQueControl::DBSceneLevels:
        if (deviceArea == 6)
            return QStringLiteral("select tblQueBright.ChnsIndex, tblChns.Remark, defRelayStatus.%1"
                                  " from (tblQueBright inner join defRelayStatus"
                                  " on defRelayStatus.RelayStatus=tblQueBright.QtyBright)"
                                  " inner join tblChns on tblChns.ChnsIndex=tblQueBright.ChnsIndex"
                                  " and tblChns.DIndex=tblQueBright.DIndex and tblChns.ZoneIndex=tblQueBright.ZoneIndex"
                                  " where tblQueBright.DIndex=? and tblQueBright.ZoneIndex=? and tblQueBright.QueIndex=?"
                                  " order by tblQueBright.ChnsNO")
                .arg(note);
        return QStringLiteral("select tblQueBright.ChnsIndex, tblChns.Remark, tblQueBright.QtyBright from tblQueBright"
                              " inner join tblChns on tblChns.ChnsIndex=tblQueBright.ChnsIndex"
                              " and tblChns.DIndex=tblQueBright.DIndex and tblChns.ZoneIndex=tblQueBright.ZoneIndex"
                              " where tblQueBright.DIndex=? and tblQueBright.ZoneIndex=? and tblQueBright.QueIndex=?"
                              " order by tblQueBright.ChnsNO");
    // Lists just the sequences whose Status is 1, so the row count shown on the sequence page
    // leaves out the others. Both %1 marks are filled by the one arg() call.
    case TfrmQueControl::DBSequences:
        return QStringLiteral("select SeriesIndex, tblSeries.Remark, defSeriesMode.%1 as SeriesMode, RunTimes,"
                              " QtyTotalStep, defSeriesStatus.%1 as Status"
                              " from (tblSeries inner join defSeriesMode on defSeriesMode.Mode=tblSeries.Mode)"
                              " inner join defSeriesStatus on defSeriesStatus.SeriesStatus=tblSeries.Status"
                              " where DIndex=? and ZoneIndex=? and tblSeries.Status=1 order by SeriesIndex")
            .arg(note);
    // The left join keeps a step whose scene has no row in tblQue. ifnull is needed because
    // joining text to null gives null in SQL: scene 3 without a remark shows as "3-" instead of an
    // empty cell. An interval of 5 seconds and 2 tenths shows as 0:05.2.
    case TfrmQueControl::DBSteps:
        return QStringLiteral("select StepIndex, tblStep.QueIndex || '-' || ifnull(tblQue.Remark, '') as Que,"
                              " printf('%d:%02d.%d', ifnull(QtyIntervalMinute, 0), ifnull(QtyIntervalSecond, 0),"
                              " ifnull(QtyIntervalTenthSecond, 0)) as StepRunTime"
                              " from tblStep left join tblQue on tblQue.QueIndex=tblStep.QueIndex"
                              " and tblQue.DIndex=tblStep.DIndex and tblQue.ZoneIndex=tblStep.ZoneIndex"
                              " where tblStep.DIndex=? and tblStep.ZoneIndex=? and tblStep.SeriesIndex=?"
                              " order by StepIndex");
    // An empty statement tells ReadDataFrmDB that there is nothing to read, which it reports as
    // success.
    default:
        return QString();
    }
}

// The list has to match the '?' marks of Statement in number and order, so a changed where clause
// needs a change here too. Values that a kind does not use are ignored, which lets ReadPageFrmDB
// pass one item as both scene and sequence.
TSqlParams Params(int kind, const QString& dIndex, const QString& zone, const QString& scene,
                  const QString& sequence, quint16 first, quint16 last)
{
    const QVariant device = DIndexParam(dIndex);
    switch (kind) {
    case TfrmQueControl::DBDevice:
    case TfrmQueControl::DBZonesOfZonePage:
    case TfrmQueControl::DBZonesOfChannelPage:
        return {device};
    case TfrmQueControl::DBChannelsOfZone:
    case TfrmQueControl::DBChannels:
    case TfrmQueControl::DBSequences:
        return {device, DIndexParam(zone)};
    case TfrmQueControl::DBScenes:
        return {device, DIndexParam(zone), first, last};
    case TfrmQueControl::DBSceneLevels:
        return {device, DIndexParam(zone), DIndexParam(scene)};
    case TfrmQueControl::DBSteps:
        return {device, DIndexParam(zone), DIndexParam(sequence)};
    default:
        return {};
    }
}

} // namespace

// Finds the model by comparing view pointers in dbGrids_. An unlisted kind, DBDevice included,
// returns a pair of null pointers. ReadDataFrmDB uses the model without a test, so a new grid kind
// needs a case here as well as its statement.
TfrmQueControl::TDBGrid TfrmQueControl::DBGridOfKind(int kind) const
{
    QTableView* view = nullptr;
    switch (kind) {
    case DBZonesOfZonePage: view = tabsheetZone->grdZoneInZone; break;
    case DBChannelsOfZone: view = tabsheetZone->grdChnsInZone; break;
    case DBZonesOfChannelPage: view = tabsheetChns->grdZoneInChns; break;
    case DBChannels: view = tabsheetChns->grdChnsInChns; break;
    case DBScenes: view = tabsheetQue->grdQueInQue; break;
    case DBSceneLevels: view = tabsheetQue->grdChnsInQue; break;
    case DBSequences: view = tabsheetSeries->grdSeriesInSeries; break;
    case DBSteps: view = tabsheetSeries->grdStepInSeries; break;
    default: break;
    }
    for (const TDBGrid& grid : dbGrids_)
        if (grid.View == view)
            return grid;
    return {};
}

bool TfrmQueControl::ReadDataFrmDB(int kind, const QString& dIndex, const QString& zone, const QString& scene,
                                   const QString& sequence, quint16 firstScene, quint16 lastScene)
{
    try {
        // The area is read from the window and not passed in, so it must already be that of the
        // device being read; otherwise the relay and dimmer forms of the select get mixed up.
        const QString sql = Statement(kind, CurDeviceAreaValue);
        if (sql.isEmpty() || IsAppClosing)
            return true;
        QSqlQuery query(PublicConnection);   // handed to the model
        QString error;
        if (!RunStatement(query, sql, Params(kind, dIndex, zone, scene, sequence, firstScene, lastScene), &error))
            throw EZanError(error);
        // The device kind fills fields instead of a grid, so it ends before the grid lookup.
        // Without a stored row the page is left as it is and the result is still true.
        if (kind == DBDevice) {
            if (query.next())
                tabsheetDevice->ShowStoredRow(query);
            return true;
        }
        const TDBGrid grid = DBGridOfKind(kind);
        grid.Model->setQuery(std::move(query));
        // When the driver does not report a result's size, QSqlQueryModel loads rows in blocks of
        // 256 and rowCount() counts just those loaded. Without this loop a list of 300 rows would
        // be counted as 256.
        while (grid.Model->canFetchMore())
            grid.Model->fetchMore();
        if (grid.Model->lastError().isValid())
            throw EZanError(grid.Model->lastError().text());
        const QString rows = QString::number(grid.Model->rowCount());
        // The literals 2 to 9 below are the case numbers of SetDBGridColWidth and SetDBGridTitle
        // and must agree with both. Both calls come after setQuery because they need the columns
        // of the new result.
        switch (kind) {
        case DBZonesOfZonePage:
            tabsheetZone->lblCountZoneValueInZone->setText(rows);
            SetDBGridColWidth(2);
            // The click handler connected by the page runs inside this call, before the titles are
            // set, so anything it reads or changes happens while this read is still in progress.
            EmitFirstRowClick(grid.View);
            SetDBGridTitle(2);
            break;
        case DBChannelsOfZone:
            SetDBGridColWidth(9);
            SetDBGridTitle(9);
            break;
        case DBZonesOfChannelPage:
            SetDBGridColWidth(3);
            EmitFirstRowClick(grid.View);
            SetDBGridTitle(3);
            break;
        case DBChannels:
            SetDBGridColWidth(4);
            SetDBGridTitle(4);
            break;
        case DBScenes:
            SetDBGridColWidth(5);
            EmitFirstRowClick(grid.View);
            SetDBGridTitle(5);
            break;
        case DBSceneLevels:
            SetDBGridColWidth(6);
            SetDBGridTitle(6);
            break;
        case DBSequences:
            tabsheetSeries->lblCanUseedSeriesValue->setText(rows);
            SetDBGridColWidth(7);
            SetDBGridTitle(7);
            EmitFirstRowClick(grid.View);
            break;
        case DBSteps:
            SetDBGridColWidth(8);
            SetDBGridTitle(8);
            break;
        default:
            break;
        }
        return true;
    } catch (const std::exception& e) {
        // A failed statement and a model error both end here: the user gets the message with this
        // method's tag, and the caller learns of it only through false.
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.ReadDataFrmDB)"));
        return false;
    }
}

// Titles are matched to columns by position alone, so each list must keep the column order of its
// select in Statement.
void TfrmQueControl::SetDBGridTitle(int kind)
{
    try {
        QStringList titles;
        QTableView* view = nullptr;
        const QString remark = GetLanguageText("frmQueControl", "00635");
        switch (kind) {
        case 2:
        case 3:
            view = kind == 2 ? tabsheetZone->grdZoneInZone : tabsheetChns->grdZoneInChns;
            titles = {GetLanguageText("frmQueControl", "00634"), remark, GetLanguageText("frmQueControl", "00636")};
            break;
        case 4:
            // The titles follow the columns of the select: the relay modules' select has no limits.
            view = tabsheetChns->grdChnsInChns;
            titles = {GetLanguageText("frmQueControl", "00638"), GetLanguageText("frmQueControl", "00637"), remark,
                      GetLanguageText("frmQueControl", "00639")};
            // With the limits left out the two delay titles land on columns five and six; with
            // them, on eight and nine.
            if (CurDeviceAreaValue != 6)
                titles << GetLanguageText("frmQueControl", "00640") << GetLanguageText("frmQueControl", "00641")
                       << GetLanguageText("frmQueControl", "00642");
            titles << GetLanguageText("frmQueControl", "00643") << GetLanguageText("frmQueControl", "00644");
            break;
        case 5:
            view = tabsheetQue->grdQueInQue;
            titles = {GetLanguageText("frmQueControl", "00645"), remark, GetLanguageText("frmQueControl", "00646")};
            break;
        case 6:
            view = tabsheetQue->grdChnsInQue;
            titles = {GetLanguageText("frmQueControl", "00637"), remark, GetLanguageText("frmQueControl", "00647")};
            break;
        case 7:
            view = tabsheetSeries->grdSeriesInSeries;
            titles = {GetLanguageText("frmQueControl", "00649"), remark, GetLanguageText("frmQueControl", "00650"),
                      GetLanguageText("frmQueControl", "00651"), GetLanguageText("frmQueControl", "00652"),
                      GetLanguageText("frmQueControl", "00653")};
            break;
        case 8:
            view = tabsheetSeries->grdStepInSeries;
            titles = {GetLanguageText("frmQueControl", "00654"), GetLanguageText("frmQueControl", "00655"),
                      GetLanguageText("frmQueControl", "00656")};
            break;
        case 9:
            view = tabsheetZone->grdChnsInZone;
            titles = {GetLanguageText("frmQueControl", "00637"), remark};
            break;
        default:
            return;
        }
        QAbstractItemModel* model = view->model();
        // Stops at the shorter of the two, so a title without a column is skipped and a column
        // without a title keeps its name from the select.
        for (int col = 0; col < titles.size() && col < model->columnCount(); ++col)
            model->setHeaderData(col, Qt::Horizontal, titles[col]);
    } catch (...) {
        // Titles are cosmetic; the grid keeps the column names.
    }
}

// Factors are tenths of the view's width. At 400 pixels the unit is 40, so kind 2 gets columns of
// 80, 160 and 142. The widths are fixed pixels taken from the view's size at the time of the call;
// a later resize does not rescale them here until the next call.
void TfrmQueControl::SetDBGridColWidth(int kind)
{
    try {
        QTableView* view = nullptr;
        std::vector<double> factors;
        switch (kind) {
        case 2: view = tabsheetZone->grdZoneInZone; factors = {2, 4, 3.55}; break;
        case 3: view = tabsheetChns->grdZoneInChns; factors = {1.6, 5, 2.1}; break;
        case 4:
            view = tabsheetChns->grdChnsInChns;
            // Area 7 keeps whatever widths the channel grid has, although its select returns the
            // same nine columns as the other non-relay areas.
            if (CurDeviceAreaValue == 7)
                return;
            factors = CurDeviceAreaValue == 6
                          ? std::vector<double>{1, 1.5, 4.3, SameAsMarked, SameAsMarked, SameAsMarked}
                          : std::vector<double>{0.8, 1.2, 1.5, 2, SameAsMarked, SameAsMarked, SameAsMarked, 1.8, 1.7};
            break;
        case 5: view = tabsheetQue->grdQueInQue; factors = {1.5, 5.6, 2.1}; break;
        case 6: view = tabsheetQue->grdChnsInQue; factors = {2, 5, SameAsMarked}; break;
        case 7: view = tabsheetSeries->grdSeriesInSeries; factors = {1.7, 2.55, 2, 1, 1.5, SameAsMarked}; break;
        case 8: view = tabsheetSeries->grdStepInSeries; factors = {2, 4.55, 3}; break;
        case 9: view = tabsheetZone->grdChnsInZone; factors = {2, 7.55}; break;
        default: return;
        }
        // The marked column: the first of kinds 4 (relays) and 6, the second of kind 4, the fourth of kind 7.
        const int marked = kind == 7 ? 3 : (kind == 4 && CurDeviceAreaValue != 6 ? 1 : 0);
        // The marked index must point at a real factor, never at SameAsMarked, or the width would
        // come out negative. For kind 4 outside the relays at 500 pixels the unit is 50 and the
        // marked second column is 60, giving 40, 60, 75, 100, 60, 60, 60, 90 and 85. That is 630
        // in all, wider than the view, so the grid scrolls sideways.
        const double unit = view->width() / 10.0;
        const int markedWidth = int(std::nearbyint(unit * factors[std::size_t(marked)]));
        for (int col = 0; col < int(factors.size()); ++col)
            view->setColumnWidth(col, factors[std::size_t(col)] == SameAsMarked
                                          ? markedWidth
                                          : int(std::nearbyint(unit * factors[std::size_t(col)])));
    } catch (...) {
        // Widths are cosmetic.
    }
}

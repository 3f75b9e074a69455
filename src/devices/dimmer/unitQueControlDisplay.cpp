// What the working tables already hold for the chosen module, shown in the data pages' string grids: each routine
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

namespace {

constexpr int MaxPercent = 100;
constexpr int MaxCurtainStatus = 2;
constexpr int HotelCurtainChannel = 9;
constexpr quint8 HotelRelayType = 2;
constexpr quint8 HotelCurtainType = 4;
constexpr quint16 DimmerWithRawMaxLevel = 16;

// The first row of a select; nothing when it has none.
std::optional<QSqlRecord> FirstRecord(const QString& sql, const TSqlParams& params)
{
    std::vector<QSqlRecord> rows = ReadQueRecords(sql, params);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

QString Text(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toString();
}

int Number(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toInt();
}

QString ZoneItem(const QSqlRecord& zone)
{
    return Text(zone, "ZoneIndex") + "-" + Text(zone, "Remark");
}

// A stored level of a 512-channel module: as stored in show style 1, otherwise as a rounded percentage.
QString Level512Shown(int level, quint8 showStyle)
{
    return QString::number(showStyle == 1 ? level : int(std::nearbyint(level * 100.0 / 255.0)));
}

QString RelayStatusNote(int status)
{
    QString note;
    ReadFirstFieldQuietly(
        PublicQuery1,
        QStringLiteral("select %1 as Remark from defRelayStatus where RelayStatus=?").arg(LanguageNoteColumn()),
        QStringLiteral("Remark"), {status}, note);
    return note.trimmed();
}

} // namespace

// ---- Zones -------------------------------------------------------------------------------------------------------

// ---- Channels ----------------------------------------------------------------------------------------------------

bool TfrmQueControl::ShowChnsFrmTmp(int code, const QString& dIndex, const QString& zone)
{
    bool found = false;
    try {
        const QVariant device = DIndexParam(dIndex);
        const QVariant zoneNo = DIndexParam(zone);
        if (code == 3) {
            const auto zones = ModuleZones(dIndex);
            if (!zones.empty())
                ListZones(strgrdZoneInChns, lblCountZoneValueInChns, zones);
            return !zones.empty();
        }
        if (code == 35) {
            const auto remark = ZoneRemark(dIndex, zone);
            if (remark)
                strgrdZoneInChns->SetCells(2, zone.toInt(), Text(*remark, "Remark"));
            return remark.has_value();
        }

        QString sql;
        switch (code) {
        case 10:
            // A load type without a definition row still has its channel shown (with the text of load type 0).
            sql = QStringLiteral("select tmpChns.*, defChnsLoadType.%1 as LoadTypeNote from tmpChns left join"
                                 " defChnsLoadType on tmpChns.QtyLoadType=defChnsLoadType.LoadType"
                                 " where tmpChns.DIndex=? and tmpChns.ZoneIndex=? and tmpChns.IsHadUpdatedLoadType=1"
                                 " order by ChnsNO")
                      .arg(LanguageNoteColumn());
            break;
        case 39:
            sql = QStringLiteral("select tmpChns.*, defChnsChange.%1 as ChangeNote from tmpChns left join defChnsChange"
                                 " on tmpChns.QtyChnsChangeAttribute=defChnsChange.ID where tmpChns.DIndex=?"
                                 " and tmpChns.ZoneIndex=? and IsHadUpdatedChangeAttribute=1 order by ChnsNO")
                      .arg(LanguageNoteColumn());
            break;
        default: {
            const char* flag = nullptr;
            switch (code) {
            case 9: flag = "IsHadUpdatedChnsName"; break;
            case 11: flag = "IsHadUpdatedLowLimit"; break;
            case 12: flag = "IsHadUpdatedHighLimit"; break;
            case 13: flag = "IsHadUpdatedMaxLevel"; break;
            case 32: flag = "IsHadUpdatedTurnOnDelayTime"; break;
            case 36: flag = "IsHadUpdatedPowerOnDelayTime"; break;
            case 40: flag = "IsHadUpdatedChnsDistribute"; break;
            case 41: flag = "IsHadUpdatedFadeRate"; break;
            case 42: flag = "IsHadUpdatedSysFail"; break;
            case 43: flag = "IsHadUpdatedPowerOn"; break;
            default: return true;
            }
            sql = QStringLiteral("select * from tmpChns where DIndex=? and ZoneIndex=? and %1=1 order by ChnsNO")
                      .arg(QLatin1String(flag));
            break;
        }
        }
        const auto rows = ReadQueRecords(sql, {device, zoneNo});
        if (rows.empty())
            return false;
        // Remarks count only when every channel of the grid has one.
        if (code == 9 && int(rows.size()) != strgrdChnsInChns->RowCount() - 1)
            return false;
        const bool hotel = DeviceTypeIsHotel(SelDeviceType);
        const auto level = [&](int value, int channel, bool rawFor16) -> QString {
            if (Is512Device || (rawFor16 && SelDeviceType == DimmerWithRawMaxLevel))
                return Level512Shown(value, ChnsShowStyle);
            if (hotel && (GetHotelChnsType(channel) == HotelRelayType || GetHotelChnsType(channel) == HotelCurtainType))
                return NotApplicableText();
            return QString::number(value);
        };
        const auto delay = [&](const QString& value, int channel) {
            return hotel && GetHotelChnsType(channel) != HotelRelayType ? NotApplicableText() : value;
        };
        for (int r = 1; r <= int(rows.size()); ++r) {
            const QSqlRecord& row = rows[std::size_t(r - 1)];
            const int channel = Number(row, "ChnsIndex");
            strgrdChnsInChns->SetCells(1, r, QString::number(r));
            strgrdChnsInChns->SetCells(2, r, QueChannelLabel(SelDeviceType, channel));
            switch (code) {
            case 9: strgrdChnsInChns->SetCells(3, r, Text(row, "Remark")); break;
            case 10: {
                const QString note = Text(row, "LoadTypeNote").trimmed();
                strgrdChnsInChns->SetCells(4, r, note.isEmpty() ? GetLoadTypeNoteFrmLoadType(0) : note);
                break;
            }
            case 11: strgrdChnsInChns->SetCells(5, r, level(Number(row, "QtyLowLimit"), channel, false)); break;
            case 12: strgrdChnsInChns->SetCells(6, r, level(Number(row, "QtyHighLimit"), channel, false)); break;
            case 13: strgrdChnsInChns->SetCells(7, r, level(Number(row, "QtyMaxLevel"), channel, true)); break;
            case 32:
                strgrdChnsInChns->SetCells(
                    8, r, delay(OneDecimalText(row.value(QStringLiteral("QtyTurnOnDelayTime")).toDouble()), channel));
                break;
            case 36: strgrdChnsInChns->SetCells(9, r, delay(Text(row, "QtyPowerOnDelayTime"), channel)); break;
            case 39: strgrdChnsInChns->SetCells(10, r, Text(row, "ChangeNote")); break;
            case 40: return false;   // the wiring is always read from the module
            case 41: strgrdChnsInChns->SetCells(11, r, GetFadeRateFrmX(Number(row, "QtyFadeRate"))); break;
            case 42: strgrdChnsInChns->SetCells(12, r, Text(row, "QtySysFail")); break;
            case 43: strgrdChnsInChns->SetCells(13, r, Text(row, "QtyPowerOn")); break;
            default: break;
            }
        }
        found = true;
    } catch (...) {
    }
    return found;
}

// ---- Scenes ------------------------------------------------------------------------------------------------------

bool TfrmQueControl::ShowQueFrmTmp(int code, const QString& dIndex, const QString& zone, const QString& scene,
                                   const QString& /*unused*/)
{
    bool found = false;
    try {
        const QVariant device = DIndexParam(dIndex);
        const QVariant zoneNo = DIndexParam(zone);
        switch (code) {
        case 4: {
            const auto zones = ModuleZones(dIndex);
            if (zones.empty())
                return false;
            cboZoneInQue->clear();
            for (const QSqlRecord& row : zones)
                AddComboItemKeepingChoice(cboZoneInQue, ZoneItem(row));
            lblCountZoneValueInQue->setText(QString::number(zones.size()));
            return true;
        }
        case 5: {
            const auto rows = ReadQueRecords(QStringLiteral("select * from tmpQue where DIndex=? and ZoneIndex=?"
                                                            " and QueIndex=? and IsQueCtrl=1 and IsHadUpdatedQueName=1"),
                                             {device, zoneNo, DIndexParam(scene)});
            found = !rows.empty();
            if (found) {
                const int row = scene.toInt() - editFrmQue->text().toInt() + 1;
                strgrdQueInQue->SetCells(1, row, Text(rows.front(), "QueIndex"));
                strgrdQueInQue->SetCells(2, row, Text(rows.front(), "Remark"));
            }
            return found;
        }
        case 15: {
            const auto rows = ReadQueRecords(QStringLiteral("select ChnsIndex, Remark from tmpChns where DIndex=?"
                                                            " and ZoneIndex=? and IsHadUpdatedChnsName=1 order by ChnsIndex"),
                                             {device, zoneNo});
            const auto zones = ReadQueRecords(QStringLiteral("select QtyChns from tmpZone where DIndex=? and ZoneIndex=?"),
                                       {device, zoneNo});
            // The names are shown only when every channel of the zone has one.
            if (rows.empty() || zones.empty() || int(rows.size()) != Number(zones.front(), "QtyChns"))
                return false;
            strgrdChnsInQue->SetRowCount(int(rows.size()) + 1);
            for (int r = 1; r <= int(rows.size()); ++r) {
                const QSqlRecord& row = rows[std::size_t(r - 1)];
                strgrdChnsInQue->SetCells(1, r, QueChannelLabel(SelDeviceType, Number(row, "ChnsIndex")));
                strgrdChnsInQue->SetCells(2, r, Text(row, "Remark"));
            }
            return true;
        }
        case 16: {
            const auto rows = ReadQueRecords(QStringLiteral("select * from tmpQueBright where DIndex=? and ZoneIndex=?"
                                                     " and QueIndex=? and IsHadUpdatedQtyBright=1 order by ChnsIndex"),
                                      {device, zoneNo, DIndexParam(scene)});
            found = !rows.empty();
            const bool hotel = DeviceTypeIsHotel(SelDeviceType);
            for (int r = 1; r <= int(rows.size()); ++r) {
                const QSqlRecord& row = rows[std::size_t(r - 1)];
                const int level = Number(row, "QtyBright");
                const int channel = Number(row, "ChnsIndex");
                QString shown;
                if (CurDeviceAreaValue == 6) {
                    shown = RelayStatusNote(level == 0 || level == MaxPercent ? level : 255);
                } else if (Is512Device) {
                    shown = Level512Shown(level, QueShowStyle);
                } else if (hotel && IsHotelRelayChannel(channel)) {
                    shown = GetNoteFrmID(PublicQuery1, QStringLiteral("defOnOff"), level == MaxPercent ? MaxPercent : 0);
                } else if (hotel && channel == HotelCurtainChannel) {
                    shown = GetNoteFrmID(PublicQuery1, QStringLiteral("defCurtainStatus"),
                                         level > MaxCurtainStatus ? 0 : level);
                } else {
                    shown = QString::number(std::min(level, MaxPercent));
                }
                strgrdChnsInQue->SetCells(3, r, shown);
            }
            return found;
        }
        default:
            return true;
        }
    } catch (...) {
    }
    return found;
}

bool TfrmQueControl::ShowQueRunTimeFrmTmp(const QString& dIndex, const QString& zone, const QString& scene)
{
    try {
        const auto row = FirstRecord(QStringLiteral("select * from tmpQue where DIndex=? and ZoneIndex=? and QueIndex=?"
                                                     " and IsQueCtrl=1 and IsHadUpdatedRunTime=1"),
                                     {DIndexParam(dIndex), DIndexParam(zone), DIndexParam(scene)});
        if (!row)
            return false;
        QString runTime;
        if (CurDeviceAreaValue == 7)
            runTime = Text(*row, "QtyRunTimeMinute") + ":" + Text(*row, "QtyRunTimeSecond") + "."
                      + Text(*row, "QtyRunTimeTenthSecond");
        else if (CurDeviceAreaValue == 23)
            runTime = GetFadeTimeFrmX(Number(*row, "QtyRunTimeSecond"));
        else
            runTime = Text(*row, "QtyRunTimeMinute") + ":" + Text(*row, "QtyRunTimeSecond");
        strgrdQueInQue->SetCells(3, scene.toInt() - editFrmQue->text().toInt() + 1, runTime);
        return true;
    } catch (...) {
        return false;
    }
}

// ---- Sequences and steps -----------------------------------------------------------------------------------------

bool TfrmQueControl::ShowSeriesRemarkFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence,
                                            int row)
{
    try {
        const auto found = FirstRecord(QStringLiteral("select Remark from tmpSeries where DIndex=? and ZoneIndex=?"
                                                      " and SeriesIndex=? and IsQueCtrl=1 and IsHadUpdatedSeriesName=1"),
                                       {DIndexParam(dIndex), DIndexParam(zone), DIndexParam(sequence)});
        if (found) {
            strgrdSeriesInSeries->SetCells(1, row, sequence);
            strgrdSeriesInSeries->SetCells(2, row, Text(*found, "Remark"));
        }
        return found.has_value();
    } catch (...) {
        return false;
    }
}

bool TfrmQueControl::ShowSeriesModeFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence,
                                          int row)
{
    try {
        const auto found = FirstRecord(QStringLiteral("select * from tmpSeries where DIndex=? and ZoneIndex=?"
                                                      " and SeriesIndex=? and IsQueCtrl=1"
                                                      " and IsHadUpdatedModeAndTotalStep=1"),
                                       {DIndexParam(dIndex), DIndexParam(zone), DIndexParam(sequence)});
        if (!found)
            return false;
        const char* const columns[] = {"ModeNote", "QtyRunTimes", "QtyTotalStep", "SeriesStatusNote"};
        for (int i = 0; i < 4; ++i)
            strgrdSeriesInSeries->SetCells(3 + i, row, Text(*found, columns[i]));
        return true;
    } catch (...) {
        return false;
    }
}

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
                AddComboItemKeepingChoice(cboZoneInSeries, ZoneItem(row));
            return !zones.empty();
        }
        case 17: {
            const auto rows = ReadQueRecords(
                QStringLiteral("select tmpSeries.* from tmpSeries inner join defSeriesStatus"
                               " on defSeriesStatus.%1=tmpSeries.SeriesStatusNote where DIndex=? and ZoneIndex=?"
                               " and IsQueCtrl=1 and IsHadUpdatedSeriesName=1 and IsHadUpdatedModeAndTotalStep=1"
                               " and defSeriesStatus.SeriesStatus=1 order by SeriesIndex")
                    .arg(LanguageNoteColumn()),
                {device, zoneNo});
            strgrdSeriesInSeries->SetRowCount(int(rows.size()) + 1);
            const char* const columns[] = {"SeriesIndex", "Remark", "ModeNote", "QtyRunTimes", "QtyTotalStep",
                                           "SeriesStatusNote"};
            for (int r = 1; r <= int(rows.size()); ++r)
                for (int col = 1; col <= 6; ++col)
                    strgrdSeriesInSeries->SetCells(col, r, Text(rows[std::size_t(r - 1)], columns[col - 1]));
            return !rows.empty();
        }
        case 18: {
            const auto rows = ReadQueRecords(QStringLiteral("select * from tmpStep where DIndex=? and ZoneIndex=?"
                                                     " and SeriesIndex=? order by StepIndex"),
                                      {device, zoneNo, DIndexParam(sequence)});
            lblCountStepValue->setText(QString::number(rows.size()));
            strgrdStepInSeries->SetRowCount(int(rows.size()) + 1);
            for (int r = 1; r <= int(rows.size()); ++r) {
                const QSqlRecord& step = rows[std::size_t(r - 1)];
                strgrdStepInSeries->SetCells(1, r, Text(step, "StepIndex"));
                strgrdStepInSeries->SetCells(2, r, Text(step, "QueIndex"));
                strgrdStepInSeries->SetCells(3, r, Text(step, "QtyIntervalMinute") + ":" + Text(step, "QtyIntervalSecond")
                                                       + "." + Text(step, "QtyIntervalTenthSecond"));
            }
            return !rows.empty();
        }
        case 38: {
            const auto rows = ReadQueRecords(QStringLiteral("select Remark from tmpQue where DIndex=? and ZoneIndex=?"
                                                     " and QueIndex=? and IsHadUpdatedQueName=1"),
                                      {device, zoneNo, DIndexParam(scene)});
            found = !rows.empty();
            if (found) {
                const QString scenePart = strgrdStepInSeries->Cells(2, row).trimmed();
                strgrdStepInSeries->SetCells(2, row, scenePart + "-" + Text(rows.front(), "Remark"));
            }
            return found;
        }
        default:
            return true;
        }
    } catch (...) {
    }
    return found;
}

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

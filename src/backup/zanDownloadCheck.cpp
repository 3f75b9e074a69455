// The check of a backup before the restore writes anything: a backup file comes from outside, and a value that
// does not fit where it goes would be cut to a byte or laid outside a table.
#include "backup/zanDownload.h"

#include "backup/zanDownloadRows.h"
#include "foundation/zanError.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanWorkTable.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <exception>
#include <vector>

namespace {

constexpr int ByteMax = 255;
constexpr int WordMax = 65535;
constexpr int WiredPositions = 512;
constexpr int ChangeValueMax = ByteMax * 16 + 15;   // sent as value div 16 and value mod 16

struct TRange {
    const char* Column;
    int Minimum;
    double Maximum;
};

struct TTableRanges {
    const char* Table;
    std::vector<TRange> Ranges;
};

// The rows of the table whose column holds no number or one outside the range (a null is allowed).
bool HasValueOutside(QSqlDatabase backup, const QString& key, const QString& table, const TRange& range)
{
    const QString column = QString::fromLatin1(range.Column);
    const QString sql = QStringLiteral("select count(*) from %1 where DIndex=? and %2 is not null and "
                                       "(typeof(%2) not in ('integer', 'real') or %2 < %3 or %2 > %4)")
                            .arg(table, column)
                            .arg(range.Minimum)
                            .arg(QString::number(range.Maximum));
    const auto rows = BackupRows(backup, sql, {DIndexParam(key)});
    return !rows.empty() && rows.front().value(0).toInt() > 0;
}

std::vector<TTableRanges> RangesOf(int channelCount, quint8 deviceArea)
{
    const bool panel = deviceArea == 2 || deviceArea == 22;
    if (panel)
        return {{"tmpDevice",
                 {{"QtyRedLevel", 0, ByteMax}, {"QtyGreenLevel", 0, ByteMax}, {"MaxLevel", 0, ByteMax},
                  {"ChangeValue", 0, ChangeValueMax}, {"KeyLock", 0, ByteMax}, {"DMXChannelStartAddr", 0, WordMax},
                  {"SensorSensitivity", 0, ByteMax}, {"SensorLocalControl", 0, ByteMax},
                  {"TouchoffAgain", 0, WordMax}}},
                {"tmpKey",
                 {{"KeyIndex", 1, ByteMax}, {"KeyModeID", 0, ByteMax}, {"IsSaveStatus", 0, ByteMax},
                  {"LightingInfo", 0, ByteMax}, {"RemodeAddrIndex", 0, 3}}},
                {"tmpKeyFun",
                 {{"KeyIndex", 0, ByteMax}, {"KeyFunIndex", 0, ByteMax}, {"KeyFunType", 0, ByteMax},
                  {"SubNetID", 0, ByteMax}, {"DeviceID", 0, ByteMax}, {"FirstParameter", 0, ByteMax},
                  {"SecondParameter", 0, ByteMax}, {"RunTimeMinute", 0, ByteMax}, {"RunTimeSecond", 0, ByteMax},
                  {"RemodeAddrIndex", 0, 3}}},
                {"tmpAirObjInfo",
                 {{"Type", 0, ByteMax}, {"OrderID", 0, ByteMax}, {"ObjType", 0, ByteMax}, {"SubNetID", 0, ByteMax},
                  {"DeviceID", 0, ByteMax}, {"Parm1", 0, ByteMax}, {"Parm2", 0, ByteMax}, {"Parm3", 0, ByteMax},
                  {"Parm4", 0, ByteMax}}}};
    return {{"tmpZone",
             {{"ZoneIndex", 1, ByteMax}, {"PowerOnResumeTypeFlag", 0, ByteMax}, {"PowerOnResumeQue", 0, WordMax}}},
            {"tmpChns",
             {{"ChnsIndex", 1, double(channelCount)}, {"ZoneIndex", 0, ByteMax}, {"QtyLoadType", 0, ByteMax},
              {"QtyLowLimit", 0, ByteMax}, {"QtyHighLimit", 0, ByteMax}, {"QtyMaxLevel", 0, ByteMax},
              // tenths of a second, one byte
              {"QtyTurnOnDelayTime", 0, ByteMax / 10.0}, {"QtyPowerOnDelayTime", 0, ByteMax},
              {"QtyChnsChangeAttribute", 0, ByteMax}, {"QtyChnsDistribute", 0, WordMax},
              {"CurtainStartDelay", 0, WordMax}, {"CurtainCloseDelay", 0, WordMax}}},
            {"tmpChnsDistributeTable", {{"DimmerIndex", 1, WiredPositions}, {"ChnsIndex", 0, double(channelCount)}}},
            {"tmpKeyFun",
             {{"KeyIndex", 0, 3}, {"KeyFunIndex", 0, ByteMax}, {"KeyFunType", 0, ByteMax}, {"SubNetID", 0, ByteMax},
              {"DeviceID", 0, ByteMax}, {"FirstParameter", 0, ByteMax}, {"SecondParameter", 0, ByteMax},
              {"RunTimeMinute", 0, ByteMax}, {"RunTimeSecond", 0, ByteMax}, {"RemodeAddrIndex", 0, ByteMax}}},
            {"tmpQue",
             {{"ZoneIndex", 1, ByteMax}, {"QueIndex", 0, WordMax}, {"QtyRunTimeMinute", 0, ByteMax},
              {"QtyRunTimeSecond", 0, ByteMax}, {"QtyRunTimeTenthSecond", 0, ByteMax}}},
            {"tmpQueBright", {{"ChnsIndex", 1, double(channelCount)}, {"QtyBright", 0, ByteMax}}},
            {"tmpSeries",
             {{"ZoneIndex", 1, ByteMax}, {"SeriesIndex", 1, ByteMax}, {"Mode", 0, ByteMax},
              {"QtyTotalStep", 0, ByteMax}}},
            {"tmpStep",
             {{"StepIndex", 1, ByteMax}, {"SeriesIndex", 1, ByteMax}, {"QueIndex", 0, WordMax},
              {"QtyIntervalMinute", 0, ByteMax}, {"QtyIntervalSecond", 0, ByteMax},
              {"QtyIntervalTenthSecond", 0, ByteMax}}}};
}

// The texts the restore reads besides the numbers of RangesOf.
std::vector<TTableRanges> TextColumnsOf(quint8 deviceArea)
{
    if (deviceArea == 2 || deviceArea == 22)
        return {{"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}, {"Remark", 0, 0}}},
                {"tmpKey", {{"DIndex", 0, 0}, {"KeyMode", 0, 0}, {"Remark", 0, 0}}},
                {"tmpKeyFun", {{"DIndex", 0, 0}}},
                {"tmpAirObjInfo", {{"DIndex", 0, 0}}}};
    return {{"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}, {"Remark", 0, 0}}},
            {"tmpZone", {{"DIndex", 0, 0}, {"Remark", 0, 0}}},
            {"tmpChns", {{"DIndex", 0, 0}, {"Remark", 0, 0}}},
            {"tmpChnsDistributeTable", {{"DIndex", 0, 0}}},
            {"tmpKeyFun", {{"DIndex", 0, 0}}},
            {"tmpQue", {{"DIndex", 0, 0}, {"Remark", 0, 0}}},
            {"tmpQueBright", {{"DIndex", 0, 0}, {"ZoneIndex", 0, 0}, {"QueIndex", 0, 0}}},
            {"tmpSeries", {{"DIndex", 0, 0}, {"Remark", 0, 0}}},
            {"tmpStep", {{"DIndex", 0, 0}, {"ZoneIndex", 0, 0}}}};
}

// The columns of a table as the backup has them (none when it lacks the table).
QSet<QString> ColumnsOf(QSqlDatabase backup, const QString& table)
{
    QSet<QString> columns;
    for (const QSqlRecord& row : BackupRows(backup, QStringLiteral("select name from pragma_table_info(?)"), {table}))
        columns.insert(row.value(0).toString().toLower());
    return columns;
}

// The first table or column the restore reads that the backup lacks, as other/00395 says it; empty when none.
QString MissingColumn(QSqlDatabase backup, const std::vector<TTableRanges>& tables)
{
    for (const TTableRanges& table : tables) {
        const QString name = QString::fromLatin1(table.Table);
        const QSet<QString> columns = ColumnsOf(backup, name);
        for (const TRange& column : table.Ranges)
            if (!columns.contains(QString::fromLatin1(column.Column).toLower()))
                return GetLanguageText(QStringLiteral("other"), QStringLiteral("00395"))
                    .replace(QLatin1Char('%'), name)
                    .replace(QLatin1Char('&'), QString::fromLatin1(column.Column));
    }
    return {};
}

// The key mode texts the voice panel's radio keys send as a.b.
bool HasBadKeyModeText(QSqlDatabase backup, const QString& key)
{
    static const QRegularExpression modeText(QStringLiteral("^\\d{1,3}\\.\\d{1,3}$"));
    for (const QSqlRecord& row : BackupRows(backup, QStringLiteral("select KeyMode from tmpKey where DIndex=?"),
                                            {DIndexParam(key)}))
        if (!modeText.match(row.value(0).toString().trimmed()).hasMatch())
            return true;
    return false;
}

QString OutOfRange(const QString& table)
{
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00393")).replace(QLatin1Char('%'), table);
}

QString Unreadable(const QString& why)
{
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00396")).replace(QLatin1Char('%'), why);
}

QString RefusalOf(QSqlDatabase backup, const QString& key, int channelCount, quint8 deviceArea, quint16 deviceType)
{
    constexpr quint16 VoicePanel = 274;
    const std::vector<TTableRanges> ranges = RangesOf(channelCount, deviceArea);
    if (QString missing = MissingColumn(backup, TextColumnsOf(deviceArea)); !missing.isEmpty())
        return missing;
    if (QString missing = MissingColumn(backup, ranges); !missing.isEmpty())
        return missing;
    for (const TTableRanges& table : ranges)
        for (const TRange& range : table.Ranges)
            if (HasValueOutside(backup, key, QString::fromLatin1(table.Table), range))
                return OutOfRange(QString::fromLatin1(table.Table));
    if (deviceArea != 2 && deviceArea != 22) {
        const auto zones =
            BackupRows(backup, QStringLiteral("select count(*) from tmpZone where DIndex=?"), {DIndexParam(key)});
        if (!zones.empty() && zones.front().value(0).toInt() > ByteMax)
            return OutOfRange(QStringLiteral("tmpZone"));
    }
    if (deviceType == VoicePanel && HasBadKeyModeText(backup, key))
        return OutOfRange(QStringLiteral("tmpKey"));
    return {};
}

} // namespace

QString BackupFileDamage(QSqlDatabase backup)
{
    // The full check reads every page: a zeroed page or a cut-off file shows here rather than halfway through a
    // restore.
    QSqlQuery check(backup);
    check.setForwardOnly(true);
    QStringList problems;
    if (!check.exec(QStringLiteral("pragma integrity_check(8)")))
        problems << check.lastError().text();
    while (problems.isEmpty() && check.next()) {
        const QString line = check.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    if (check.lastError().isValid() && problems.isEmpty())
        problems << check.lastError().text();
    if (problems.isEmpty())
        return {};
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00394"))
        .replace(QLatin1Char('%'), problems.join(QStringLiteral("; ")));
}

QString BackupRestoreRefusal(QSqlDatabase backup, const QString& key, int channelCount, quint8 deviceArea,
                             quint16 deviceType)
{
    try {
        return RefusalOf(backup, key, channelCount, deviceArea, deviceType);
    } catch (const std::exception& error) {
        return Unreadable(ExceptionMessage(error));
    }
}

bool CheckBackupForRestore(QSqlDatabase backup, const QString& key, int channelCount, quint8 deviceArea,
                           quint16 deviceType)
{
    const QString refusal = BackupRestoreRefusal(backup, key, channelCount, deviceArea, deviceType);
    if (refusal.isEmpty())
        return true;
    ShowMessageBox(refusal);
    return false;
}

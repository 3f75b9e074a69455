/*
 * Turns the timer tables into the text of the timer file. Content runs four builders in a fixed
 * order, position, groups, modes and dates, and each appends its tagged section to the same
 * TScreenLines. A builder returns false as soon as a statement fails; Content then stops and drops
 * every line gathered so far, so a half-built section is not handed on. Write is a thin step on
 * top: it asks for the bytes and passes them to WriteWholeFile only when they are complete.
 */
#include "touchscreen/files/zanTimerFile.h"

#include "foundation/program/zanWholeFile.h"
#include "touchscreen/files/zanScreenFileRows.h"
#include "touchscreen/files/zanScreenFileValues.h"
#include "touchscreen/files/zanScreenTextFile.h"

#include <QStringList>

namespace {

// The marks a time point's MinutePart carries for the time types 0 and 1; the file writes them as they are.
constexpr int TimeType0Mark = 254;
constexpr int TimeType1Mark = 255;

// Gives a mark alone and drops the hour, so minute 255 yields "255" whatever the hour is. Other
// times are joined without padding: hour 7 and minute 5 give "7.5", while minute 50 gives "7.50".
QString TimePointText(int hour, int minute)
{
    // Both marks lie above 59, the largest minute of a clock time, so a real time is not mistaken
    // for one.
    if (minute == TimeType0Mark || minute == TimeType1Mark)
        return QString::number(minute);
    return QStringLiteral("%1.%2").arg(hour).arg(minute);
}

bool AddPosition(TScreenLines& lines)
{
    lines.Add(QStringLiteral("<earthlink>"));
    bool first = true;
    const bool read = ForEachScreenRow(QStringLiteral("select * from tblGraphicsTimeZone"), {}, [&](const QSqlRecord& row) {
        // Later rows are passed over here, so the section holds one position however many rows the
        // table has. With no rows the two tags still stand, with nothing between them.
        if (!first)
            return;
        first = false;
        const auto trimmed = [&](const char* column) { return TextOfRow(row, column).trimmed(); };
        // The dot only separates degrees from minutes, it is no decimal point: 113 and 20 give
        // "113.20" after the sign.
        lines.Add(trimmed("LongitudeSign") + trimmed("Longitude") + QLatin1Char('.') + trimmed("LongitudeMinute"));
        lines.Add(trimmed("LatitudeSign") + trimmed("Latitude") + QLatin1Char('.') + trimmed("LatitudeMinute"));
        lines.Add(TextOfRow(row, "TimeZone") + QLatin1Char(',') + TextOfRow(row, "TimeZoneNote"));
    });
    lines.Add(QStringLiteral("</earthlink>"));
    return read;
}

bool AddGroups(TScreenLines& lines)
{
    // The groups are collected before any member is read, so the member statements do not run
    // inside the callback of the group statement.
    QList<QSqlRecord> groups;
    if (!ForEachScreenRow(QStringLiteral("select * from tblGraphicsGroup order by GroupID"), {},
                          [&](const QSqlRecord& row) { groups << row; }))
        return false;
    for (const QSqlRecord& group : groups) {
        lines.Add(QStringLiteral("<group>"));
        lines.Add(QString::number(IntOfRow(group, "GroupID")) + QLatin1Char('-') + TextOfRow(group, "Remark"));
        const bool read = ForEachScreenRow(
            QStringLiteral("select * from tblGraphicsMember where GroupID=? order by MemberID"),
            {IntOfRow(group, "GroupID")}, [&](const QSqlRecord& row) {
                // The fields carry no names in the file, so their order here is the format.
                // RunTimeOf makes one number of minutes and seconds, which leaves six fields from
                // seven columns.
                const QList<int> values{IntOfRow(row, "SubNetID"),
                                        IntOfRow(row, "DeviceID"),
                                        KindForScreen(IntOfRow(row, "KindID")),
                                        IntOfRow(row, "FirstParameter"),
                                        IntOfRow(row, "SecondParameter"),
                                        RunTimeOf(IntOfRow(row, "RunTimeMinute"), IntOfRow(row, "RunTimeSecond"))};
                QStringList fields;
                for (int value : values)
                    fields << QString::number(value);
                lines.Add(fields.join(QLatin1Char('-')));
            });
        // The open group tag left behind does no harm, since Content drops all lines on false.
        if (!read)
            return false;
        lines.Add(QStringLiteral("</group>"));
    }
    return true;
}

bool AddModes(TScreenLines& lines)
{
    QList<QSqlRecord> modes;
    if (!ForEachScreenRow(QStringLiteral("select * from tblNormalInfoTS order by NormalID"), {},
                          [&](const QSqlRecord& row) { modes << row; }))
        return false;
    for (const QSqlRecord& mode : modes) {
        lines.Add(QStringLiteral("<normal>"));
        lines.Add(QString::number(IntOfRow(mode, "NormalID")));
        const QString remark = TextOfRow(mode, "Remark");
        // An empty remark becomes the word null, so its line still holds text between the mode's
        // number and its time points.
        lines.Add(remark.isEmpty() ? QStringLiteral("null") : remark);
        const bool read = ForEachScreenRow(
            QStringLiteral("select * from tblNormalDtlTS where NormalID=? order by NormalDtlID"),
            {IntOfRow(mode, "NormalID")}, [&](const QSqlRecord& row) {
                // Hour 18, minute 30, remark "Evening", group 3 and status 1 give
                // "18.30,Evening,3,1"; with minute 254 the line starts with "254" instead.
                lines.Add(QStringList{TimePointText(IntOfRow(row, "HourPart"), IntOfRow(row, "MinutePart")),
                                      TextOfRow(row, "Remark"), QString::number(IntOfRow(row, "GroupID")),
                                      QString::number(IntOfRow(row, "Status"))}
                              .join(QLatin1Char(',')));
            });
        if (!read)
            return false;
        lines.Add(QStringLiteral("</normal>"));
    }
    return true;
}

// One line per mode of the day table: the prefix, the mode's days (each row's columns joined by the separator,
// the rows by ','), '-' and the mode. Without day columns the line is the prefix and the mode only.
bool AddDayLines(TScreenLines& lines, const QString& table, const QString& prefix, const QString& order,
                 const QStringList& dayColumns)
{
    QList<int> modes;
    // A table name cannot be bound as a value, so it goes into the statement's text; AddDates
    // passes literals only. The mode below is bound.
    if (!ForEachScreenRow(QStringLiteral("select distinct NormalID from %1 order by NormalID").arg(table), {},
                          [&](const QSqlRecord& row) { modes << IntOfRow(row, "NormalID"); }))
        return false;
    for (int mode : modes) {
        QStringList days;
        const bool read = ForEachScreenRow(
            QStringLiteral("select * from %1 where NormalID=? order by %2").arg(table, order), {mode},
            [&](const QSqlRecord& row) {
                QStringList parts;
                for (const QString& column : dayColumns)
                    parts << QString::number(row.value(column).toInt());
                days << parts.join(QLatin1Char('.'));
            });
        if (!read)
            return false;
        // Month 1 day 1 and month 5 day 1 under mode 2 give "d-1.1,5.1-2"; week days 6 and 7 under
        // mode 3 give "x-6,7-3". Without day columns each row adds an empty text, which would
        // leave bare commas, so the days are left out: "w-1".
        lines.Add(dayColumns.isEmpty() ? prefix + QString::number(mode)
                                       : prefix + days.join(QLatin1Char(',')) + QLatin1Char('-')
                                             + QString::number(mode));
    }
    return true;
}

bool AddDates(TScreenLines& lines)
{
    lines.Add(QStringLiteral("<date>"));
    // The chain stops at the first table that fails, and the result tells Content to drop the
    // text.
    const bool read =
        AddDayLines(lines, QStringLiteral("tblFeastDayTS"), QStringLiteral("d-"), QStringLiteral("MonthID,DayID"),
                    {QStringLiteral("MonthID"), QStringLiteral("DayID")})
        && AddDayLines(lines, QStringLiteral("tblRestDayTS"), QStringLiteral("x-"), QStringLiteral("WeekID"),
                       {QStringLiteral("WeekID")})
        && AddDayLines(lines, QStringLiteral("tblWorkingDayTS"), QStringLiteral("w-"),
                       QStringLiteral("WorkingDayID"), {});
    lines.Add(QStringLiteral("</date>"));
    return read;
}

} // namespace

namespace TimerFile {

std::optional<QByteArray> Content()
{
    TScreenLines lines;
    if (!AddPosition(lines) || !AddGroups(lines) || !AddModes(lines) || !AddDates(lines))
        return std::nullopt;
    return lines.Bytes();
}

// When a statement fails nothing is written and *error is left as it was; only WriteWholeFile is
// given it.
bool Write(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = Content();
    return bytes && WriteWholeFile(path, *bytes, error);
}

} // namespace TimerFile

/*
 * Converts the icon list and the room list between their file bytes and the program's data.
 * IconList reads the icon table and RoomListFile takes rooms from its caller, while the two
 * parsers check each entry by itself. A bad entry costs only that entry: it is shown in a message
 * and reading goes on with the next.
 */
#include "touchscreen/files/zanScreenListFiles.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanScreenFileRows.h"
#include "touchscreen/files/zanScreenFileValues.h"
#include "touchscreen/files/zanScreenTextFile.h"

#include <QStringList>

namespace {

// Icon IDs and icon types travel in one byte.
constexpr int MaxScreenByte = 255;

void ShowRefusedEntry(const QString& entry)
{
    ShowMessageBox(GetLanguageText("other", "00660").replace(QLatin1Char('%'), entry));
}

} // namespace

namespace ScreenListFiles {

std::optional<QByteArray> IconList()
{
    TScreenLines lines;
    const bool read = ForEachScreenRow(
        QStringLiteral("select * from defTouchScreenIcon where ID<>0 order by ID"), {}, [&](const QSqlRecord& row) {
            lines.Add(QStringList{QString::number(IntOfRow(row, "ID")), TextOfRow(row, "BMPOnFileName"),
                                  TextOfRow(row, "BMPOffFileName"), QString::number(IntOfRow(row, "Type"))}
                          .join(QLatin1Char(',')));
        });
    if (!read)
        return std::nullopt;
    return lines.Bytes();
}

QList<TScreenIcon> ParseIconList(const QByteArray& bytes, int* refused)
{
    QList<TScreenIcon> icons;
    if (refused)
        *refused = 0;
    for (const QString& line : ScreenTextLines(bytes)) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        const std::optional<int> id = ReceivedInt(fields.value(0), 0, MaxScreenByte);
        // The type may be left out, but one that is given must be 1 to 255: "7,a.bmp,b.bmp" gets
        // type 1, and a fourth field of 0 refuses the line.
        const std::optional<int> type =
            fields.size() > 3 ? ReceivedInt(fields.value(3), 1, MaxScreenByte) : std::optional<int>(1);
        const QString on = fields.value(1).trimmed();
        const QString off = fields.value(2).trimmed();
        // The count is tested as well, so a line without its off picture is refused.
        if (fields.size() < 3 || !id || !type || !IsSafeDesignerFileName(on) || !IsSafeDesignerFileName(off)) {
            ShowRefusedEntry(line);
            if (refused)
                ++*refused;
            continue;
        }
        icons.append({*id, on, off, *type});
    }
    return icons;
}

QList<TScreenRoom> ParseRoomList(const QByteArray& bytes)
{
    QList<TScreenRoom> rooms;
    const QString firstLine = ScreenTextLines(bytes).value(0);
    for (const QString& field : firstLine.split(QLatin1Char('|'))) {
        // "1,Hall|2,Bath|" splits into two entries and an empty field, which ends the list. An
        // empty field in the middle ends it too, and what follows is not read.
        if (field.isEmpty())
            break;
        const qsizetype comma = field.indexOf(QLatin1Char(','));
        // An entry without a comma has no number and is refused below.
        const std::optional<int> number =
            comma < 0 ? std::nullopt : ReceivedInt(field.left(comma).trimmed(), 0, ScreenListFiles::MaxRoomNumber);
        // Only the first comma separates, so "3,Hall,East" gives the name "Hall,East" to the
        // check.
        const QString name = comma < 0 ? QString() : field.mid(comma + 1).trimmed();
        if (!number || !IsSafeDesignerFileName(name)) {
            ShowRefusedEntry(field);
            continue;
        }
        rooms.append({*number, name});
    }
    return rooms;
}

QByteArray RoomListFile(const QList<TScreenRoom>& rooms)
{
    QString line;
    // Each entry ends with '|', the last one too, which gives ParseRoomList the empty field it
    // stops at.
    for (const TScreenRoom& room : rooms)
        line += QString::number(room.Number) + QLatin1Char(',') + room.Name + QLatin1Char('|');
    return TextToBusBytes(line);
}

} // namespace ScreenListFiles

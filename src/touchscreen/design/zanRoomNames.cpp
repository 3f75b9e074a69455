/*
 * Derives each name from the picture name alone, with no look at the database or the disk.
 */
#include "touchscreen/design/zanRoomNames.h"

#include "foundation/text/zanConvert.h"

QString RoomNameFromPicture(const QString& roomPicName)
{
    return GetSubString(roomPicName, 1, QStringLiteral("."));
}

QString RoomListLabel(const QString& roomPicName)
{
    return RemoveFileExt(roomPicName);
}

QString RoomConfigFileName(const QString& roomPicName)
{
    QString name = roomPicName.toLower();
    // Only the first match goes: "a.bmp.bmp" becomes "a.bmp.cfg".
    const qsizetype bmp = name.indexOf(QStringLiteral(".bmp"));
    if (bmp >= 0)
        name.remove(bmp, 4);
    return name + QStringLiteral(".cfg");
}

#pragma once
// An icon library as a touch screen sends it to the designer: its list (one line an icon, an on and an off picture
// each) and the pictures it names, bitmaps of the given size.

#include "touchscreen/link/zanRoomDownloadStore.h"

#include <QByteArray>
#include <QList>
#include <QString>

inline QByteArray ScreenIconList(int icons)
{
    QByteArray list;
    for (int id = 1; id <= icons; ++id)
        list += QStringLiteral("%1,On%1.bmp,Off%1.bmp,1\r\n").arg(id).toLatin1();
    return list;
}

// Each picture "BM" and filler bytes up to `bytes` (at least the two letters).
inline QList<RoomDownloadStore::TReceivedIconPicture> ScreenIconPictures(int icons, int bytes)
{
    QList<RoomDownloadStore::TReceivedIconPicture> pictures;
    for (int id = 1; id <= icons; ++id)
        for (const QString& name : {QStringLiteral("On%1.bmp").arg(id), QStringLiteral("Off%1.bmp").arg(id)})
            pictures.append({name, QByteArray("BM").leftJustified(bytes, char('a' + id % 26))});
    return pictures;
}

#pragma once
// The two list files exchanged with a touch screen: the icon list (LampBitmap/TMP/LIGHT, one line
// "ID,on picture,off picture,type" per icon of the library but icon 0) and the screen's room list
// (Receive File/RoomList.cfg, one line of entries "number,name|"). A received entry whose number is no whole
// number in range or whose name is not one safe file name is skipped with a message: the names become file names.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct TScreenIcon {
    int ID = 0;
    QString OnPicture;
    QString OffPicture;
    int Type = 1;
};

struct TScreenRoom {
    int Number = 0;
    QString Name;
};

namespace ScreenListFiles {

// The largest room number of a room list: any number the download window's renumbering takes.
inline constexpr int MaxRoomNumber = 2147483647;

// The icon list of the library; nothing when the read fails.
std::optional<QByteArray> IconList();
// The icons of a received list, in the file's order (icon 0, the default icon, included). A missing fourth field
// means type 1. The count of lines skipped with a message goes to *refused.
QList<TScreenIcon> ParseIconList(const QByteArray& bytes, int* refused = nullptr);

// The rooms of a received room list: only the first line counts, cut at '|' until a field is empty; in each
// field the number before the first ',' and the name after it, both trimmed.
QList<TScreenRoom> ParseRoomList(const QByteArray& bytes);
// The room list as the update sends it back: one line of "number,name|" per entry in the given order (the last
// entry's "|" included, no line end), in the screen's code page.
QByteArray RoomListFile(const QList<TScreenRoom>& rooms);

} // namespace ScreenListFiles

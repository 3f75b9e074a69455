#pragma once
// What a room or icon download from a touch screen turns into in the project. Everything received is first held
// apart (bytes in memory, files under temporary names); the rows are replaced in one transaction and the files
// put in place only when all of it succeeded, so a download that fails part way leaves the old room and icons as
// they were.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace RoomDownloadStore {

// The two forms of a room configuration file; the version probe tells which one the screen sent.
enum class TConfigForm { Ini, Text };

// The picture name of a received room: "<room>.bmp" when the picture's first two bytes are "BM", else
// "<room>.jpg", whatever the picture really is.
QString ReceivedPictureName(const QString& roomName, const QByteArray& picture);

// The designer room whose picture is "<room>.bmp" or "<room>.jpg" (letter case ignored), if any.
std::optional<int> RoomOfName(const QString& roomName);

// The received room as a new designer room (the next RoomID, its six scenes) with the objects, scenes and
// targets of its configuration file, its picture in the room pictures' folder and the configuration file kept as
// CFG/<room>.ini. With `replacedRoom`, that room's rows go in the same transaction and its files after it. Refused
// with a message when the name is no safe file name or the room cannot be made; a configuration file that cannot
// be read refuses the whole room. The new RoomID, or nothing with the project and its files as they were.
std::optional<int> StoreReceivedRoom(const QString& roomName, const QByteArray& config, const QByteArray& picture,
                                     TConfigForm form, std::optional<int> replacedRoom);

// A picture of the icons the screen sent, under the name its list gives it.
struct TReceivedIconPicture {
    QString Name;
    QByteArray Bytes;
};

// The received icon list as the icon library: icon 0 updated (or added) from its line, every other icon
// replaced by the lines in their order (OrderNO 1, 2, 3 ... by line), in one transaction; with it the list is kept
// as received (LampBitmap/TMP/LIGHT) and as the library's list file (LampBitmap/light), and the pictures in the
// icon folder. A list with a line that cannot be read, a picture of no safe name, or a statement or file that
// fails leaves the library and every file as they were (with a message for the refused line). True when the
// library was replaced.
bool StoreReceivedIcons(const QByteArray& list, const QList<TReceivedIconPicture>& pictures);

} // namespace RoomDownloadStore

#pragma once
// The rooms of the touch-screen designer in the project database: rooms (tblGraphicsRoomInfo) with their six
// scenes (tblGraphicsQueInfo), the objects placed on their pictures (tblGraphicsLampInfo) and the icon library
// (defTouchScreenIcon). Every value is bound; a write of several rows runs in one transaction. Input that does
// not fit is refused with a message before anything is written.

#include <QList>
#include <QString>
#include <optional>

// The kinds of object an icon stands for (defTouchScreenIconType).
enum class TObjectKind : int { Lamp = 1, Curtain = 2, Appliance = 3, AirConditioner = 4 };

// A room as the room list shows it.
struct TRoomListEntry {
    int RoomID = 0;
    QString RoomPicName;
    QString Remark;
    bool PictureMissing = false;   // no file of that name (in any letter case) in the room pictures' folder
};

// A placed object as the designer draws it: where, and with which icon picture.
struct TPlacedObject {
    int LampID = 0;
    int X = 0;
    int Y = 0;
    int IconID = 0;
    QString Picture;   // the icon's on-picture name ("DefaultOn.bmp" for an icon without one)
};

// An icon of the tool bar: the icons with a picture file, in the library's order.
struct TToolIcon {
    int IconID = 0;
    QString PicturePath;
};

// An icon of the library as the icon-change dialog lists it.
struct TLibraryIcon {
    int IconID = 0;
    QString OnPicture;
    int Type = 1;
};

class TRoomStore {
public:
    // The designer carries an icon's ID in one byte; the library holds at most this many icons besides icon 0.
    static constexpr int MaxIconID = 255;
    static constexpr int MaxLibraryIcons = 50;
    // The longest picture base name (the name without its extension), in bus bytes.
    static constexpr int MaxPictureBaseName = 14;
    // The scenes every room has.
    static constexpr int ScenesOfRoom = 6;

    // A new room on the picture of that name: the next RoomID with its scenes 1 to 6 (remarks '1' to '6').
    // Refused with a message when the name is no safe file name, its base name is empty or too long, or another
    // room has that picture. The new RoomID, or nothing.
    static std::optional<int> NewRoom(const QString& roomPicName);
    // The rooms in RoomID order, all of them or those whose picture name holds the search text (ASCII letter
    // case ignored; '%', '_' and quotes in it are plain characters). A room whose picture is missing is listed and
    // marked, never deleted here: only the user deletes a room.
    static QList<TRoomListEntry> ListRooms(const QString& search = QString());
    // An object placed at (x, y) of the picture (its icon's top-left corner), remark "Lamp". Refused with a
    // message when the room or the icon does not exist or a number is out of range.
    static bool PlaceObject(int roomID, int lampID, int x, int y, int iconID);
    static bool MoveObject(int roomID, int lampID, int x, int y);
    // One object of the room, or all of them; the others keep their numbers until the room is opened again.
    static bool DeleteObject(int roomID, int lampID);
    static bool DeleteAllObjects(int roomID);
    // The object's icon; 0 (the default icon) when it has none.
    static int ObjectIconID(int roomID, int lampID);
    // Numbers the room's objects 0, 1, 2 ... in their LampID order, in one transaction: false, with nothing
    // changed, when a statement fails.
    static bool RenumberObjects(int roomID);
    // Deletes the room's objects, scene targets, scenes and row, in that order and in one transaction, then its
    // picture and its file for the screen. False, with the tables unchanged, when a statement fails.
    static bool DeleteRoom(int roomID);
    // Only the rows of DeleteRoom, in one transaction (a savepoint inside another): the files stay, for a caller
    // whose own transaction may still roll back.
    static bool DeleteRoomRows(int roomID);

    // Opening a room: its objects renumbered 0, 1, 2 ... (RenumberObjects), then read in that order. Nothing
    // when the renumbering fails.
    static std::optional<QList<TPlacedObject>> OpenRoomObjects(int roomID);
    // The tool bar's icons: every icon of the library (the default icon 0 included) in OrderNO order whose
    // on-picture file exists; an icon without one leaves no button.
    static QList<TToolIcon> ToolBarIcons();

    // The kind of an object by its icon; an object whose icon is gone from the library is a lamp and takes the
    // default icon 0 from then on.
    static TObjectKind ObjectKind(int roomID, int lampID);
    // The icon's "on" picture name, "DefaultOn.bmp" when it has none.
    static QString GetIconFileName(int iconID);
    // A new icon of the kind, without pictures, at the end of the order. Refused with a message when the library
    // is full, the next ID or order number would not fit in one byte, or the kind is unknown. The new ID, or
    // nothing.
    static std::optional<int> AddIcon(TObjectKind kind);
    // Every icon of the library, the default icon 0 included, in OrderNO order.
    static QList<TLibraryIcon> LibraryIcons();
    // The object takes another icon, possibly of another kind; its kind values stay in the row. Refused with a
    // message when the icon or the object does not exist.
    static bool SetObjectIcon(int roomID, int lampID, int iconID);
};

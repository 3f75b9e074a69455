/*
 * Keeps the designer's rooms, their placed objects and the icon library in the database, together
 * with the files that belong to a room. Methods that change several rows run in one transaction,
 * so a failure leaves the tables as they were; files are touched only after the rows are gone.
 * Within a room an object is known by its LampID, which OpenRoomObjects renumbers from 0 so that
 * it matches the object's place in the list. An object's kind is not stored with it but follows
 * from its icon's type.
 */
#include "touchscreen/design/zanRoomStore.h"

#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanDesignerRows.h"
#include "touchscreen/design/zanRoomNames.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Object positions are picture pixels; no picture the designer shows is larger than this.
constexpr int MaxObjectCoordinate = 4096;

// A statement that fails counts as no row, so PlaceObject and SetObjectIcon refuse when their
// checks cannot be read.
bool RowExists(const QString& sql, const TSqlParams& params)
{
    TCachedQuery query;
    return RunStatement(query, sql, params) && query.next();
}

// The checks run from the name itself to the database: first a usable file name, then the length,
// then whether another room has it in any letter case.
bool IsRoomPictureNameUsable(const QString& roomPicName)
{
    // Everything before the last dot, so "Hall.east.jpg" is measured as "Hall.east". A name with
    // nothing but blanks there is refused.
    const QString base = QFileInfo(roomPicName).completeBaseName();
    if (!IsSafeDesignerFileName(roomPicName) || base.trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00000"));
        return false;
    }
    if (!zanIsValidString(base, TRoomStore::MaxPictureBaseName, true, LanguageType))
        return false;
    if (RowExists(QStringLiteral("select 1 from tblGraphicsRoomInfo where RoomPicName=? collate nocase"),
                  {roomPicName})) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00001"));
        return false;
    }
    return true;
}

// Both limits are allowed values: 0 and 4096 pass, -1 and 4097 do not. The picture's real size is
// not known here, so keeping the icon inside it is up to KeepObjectInside.
bool IsObjectPositionUsable(int x, int y)
{
    if (x >= 0 && y >= 0 && x <= MaxObjectCoordinate && y <= MaxObjectCoordinate)
        return true;
    ShowMessageBox(GetLanguageText("TouchScreenModel", "00002"));
    return false;
}

// Whether the file could be removed is not reported; a name that finds no file is simply passed
// over.
void RemoveDesignerFile(const QString& folder, const QString& name)
{
    const QString path = FindDesignerFile(folder, name);
    if (!path.isEmpty())
        QFile::remove(path);
}

// The search text as a LIKE pattern that matches it anywhere, its wildcards taken literally (escaped by '\').
QString RoomSearchPattern(const QString& search)
{
    QString escaped = search;
    // The backslash must be doubled first: done last, it would also double the ones put before '%'
    // and '_'. The search "a_1" becomes "%a\_1%" and so does not match "ab1".
    escaped.replace('\\', QStringLiteral("\\\\"));
    escaped.replace('%', QStringLiteral("\\%")).replace('_', QStringLiteral("\\_"));
    return '%' + escaped + '%';
}

} // namespace

QList<TRoomListEntry> TRoomStore::ListRooms(const QString& search)
{
    QList<TRoomListEntry> rooms;
    TCachedQuery query;
    // Without a search text the condition is left out altogether, which also lists rows whose
    // picture name is NULL; a LIKE would never match those.
    const bool read = search.isEmpty()
                          ? RunStatement(query, QStringLiteral("select RoomID, RoomPicName, Remark from "
                                                               "tblGraphicsRoomInfo order by RoomID"),
                                         {})
                          : RunStatement(query, QStringLiteral("select RoomID, RoomPicName, Remark from "
                                                               "tblGraphicsRoomInfo where RoomPicName like ? "
                                                               "escape '\\' order by RoomID"),
                                         {RoomSearchPattern(search)});
    while (read && query.next()) {
        const QString picture = query.value(1).toString();
        // The last value is true when the picture's file is not found, so the room is still listed
        // and can be shown as lacking its picture.
        rooms.append({query.value(0).toInt(), picture, query.value(2).toString(),
                      FindDesignerFile(UserFile::DesignerRoomPictures, picture).isEmpty()});
    }
    return rooms;
}

std::optional<int> TRoomStore::NewRoom(const QString& roomPicName)
{
    if (!IsRoomPictureNameUsable(roomPicName))
        return std::nullopt;
    // Set only as the transaction's last step and handed out only when the transaction was stored,
    // so the caller never gets the number of a room that was rolled back.
    std::optional<int> roomID;
    const bool stored = RunInTransaction([&] {
        // With 7 as the largest RoomID the new room is 8; in an empty table it is 1. The number is
        // read inside the transaction that uses it.
        const std::optional<qint64> next = NextDesignerNumber(QStringLiteral("tblGraphicsRoomInfo"),
                                                              QStringLiteral("RoomID"));
        if (!next || !ExecSQL(QStringLiteral("insert into tblGraphicsRoomInfo(RoomID,RoomPicName) values(?,?)"),
                              {*next, roomPicName}))
            return false;
        // A room starts with all its scenes, numbered from 1 and with that number as their remark;
        // if one cannot be inserted, the room itself is not kept either.
        for (int scene = 1; scene <= ScenesOfRoom; ++scene)
            if (!ExecSQL(QStringLiteral("insert into tblGraphicsQueInfo(QueID,RoomID,Remark) values(?,?,?)"),
                         {scene, *next, QString::number(scene)}))
                return false;
        roomID = int(*next);
        return true;
    });
    return stored ? roomID : std::nullopt;
}

// The caller chooses the LampID. The object starts with the remark 'Lamp' and its number as the
// icon name; columns not named in the insert take the table's own defaults.
bool TRoomStore::PlaceObject(int roomID, int lampID, int x, int y, int iconID)
{
    if (!IsObjectPositionUsable(x, y))
        return false;
    // The room and the icon must both exist, otherwise the row would belong to no room or have no
    // icon to take its kind from.
    if (lampID < 0 || !RowExists(QStringLiteral("select 1 from tblGraphicsRoomInfo where RoomID=?"), {roomID})
        || !RowExists(QStringLiteral("select 1 from defTouchScreenIcon where ID=?"), {iconID})) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00003"));
        return false;
    }
    return ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(LampID,RoomID,X,Y,LampIconToolID,LampRemark,"
                                  "LampIconName) values(?,?,?,?,?,'Lamp',?)"),
                   {lampID, roomID, x, y, iconID, QString::number(lampID)});
}

bool TRoomStore::MoveObject(int roomID, int lampID, int x, int y)
{
    // An unusable position ends the expression before the update, so the stored position stays.
    return IsObjectPositionUsable(x, y)
           && ExecSQL(QStringLiteral("update tblGraphicsLampInfo set X=?,Y=? where RoomID=? and LampID=?"),
                      {x, y, roomID, lampID});
}

// Leaves a gap in the room's LampIDs; the other objects keep their numbers until RenumberObjects
// closes it when the room is next opened.
bool TRoomStore::DeleteObject(int roomID, int lampID)
{
    return ExecSQL(QStringLiteral("delete from tblGraphicsLampInfo where RoomID=? and LampID=?"), {roomID, lampID});
}

bool TRoomStore::DeleteAllObjects(int roomID)
{
    return ExecSQL(QStringLiteral("delete from tblGraphicsLampInfo where RoomID=?"), {roomID});
}

// The result is 0 when the object does not exist, when the read fails and when the column is NULL;
// 0 is also the icon ObjectKind gives an object whose own icon is gone.
int TRoomStore::ObjectIconID(int roomID, int lampID)
{
    TCachedQuery query;
    if (RunStatement(query,
                     QStringLiteral("select LampIconToolID from tblGraphicsLampInfo where RoomID=? and LampID=?"),
                     {roomID, lampID})
        && query.next())
        return query.value(0).toInt();
    return 0;
}

// Closes the gaps deletions leave: LampIDs 0, 2, 5 become 0, 1, 2 by changing 2 to 1 and then 5 to
// 2. Objects that already have the right number are not written. The transaction keeps a failure
// from leaving the room half renumbered.
bool TRoomStore::RenumberObjects(int roomID)
{
    return RunInTransaction([&] {
        // The numbers are read out completely before the first update, because the updates change
        // the very column the query is ordered by.
        QList<qint64> lampIDs;
        {
            TCachedQuery query;
            if (!RunStatement(query,
                              QStringLiteral("select LampID from tblGraphicsLampInfo where RoomID=? order by LampID"),
                              {roomID}))
                return false;
            while (query.next())
                lampIDs << query.value(0).toLongLong();
        }
        // In ascending order each object's new number is free: the ones below it already took theirs.
        for (qint64 n = 0; n < lampIDs.size(); ++n)
            if (lampIDs[n] != n
                && !ExecSQL(QStringLiteral("update tblGraphicsLampInfo set LampID=? where RoomID=? and LampID=?"),
                            {n, roomID, lampIDs[n]}))
                return false;
        return true;
    });
}

bool TRoomStore::DeleteRoom(int roomID)
{
    // The picture's name must be read before the rows are deleted, as it is stored nowhere else
    // and both files are found through it.
    QString picture;
    {
        TCachedQuery query;
        if (RunStatement(query, QStringLiteral("select RoomPicName from tblGraphicsRoomInfo where RoomID=?"), {roomID})
            && query.next())
            picture = query.value(0).toString();
    }
    // The rows go first: if they cannot be deleted, the room keeps its files. A file that cannot
    // be removed does not change the result.
    const bool deleted = DeleteRoomRows(roomID);
    if (deleted && !picture.isEmpty()) {
        // FindDesignerFile refuses a stored name that is no safe file name: such a name names no file of ours.
        RemoveDesignerFile(UserFile::DesignerRoomPictures, picture);
        RemoveDesignerFile(UserFile::DesignerRoomFiles, RoomConfigFileName(picture));
    }
    return deleted;
}

bool TRoomStore::DeleteRoomRows(int roomID)
{
    return RunInTransaction([&] {
        // The rows that refer to the room go before the room's own row. The table names are fixed
        // here, which is why they may be put into the statement's text; the room number is bound.
        for (const char* table : {"tblGraphicsLampInfo", "tblGraphicsChnsInfoOfCurQue", "tblGraphicsQueInfo",
                                  "tblGraphicsRoomInfo"})
            if (!ExecSQL(QStringLiteral("delete from %1 where RoomID=?").arg(QLatin1String(table)), {roomID}))
                return false;
        return true;
    });
}

std::optional<QList<TPlacedObject>> TRoomStore::OpenRoomObjects(int roomID)
{
    // Renumbering has to come first: only then does the LampID of each object equal its index in
    // the returned list. If it fails the room is not opened, since the two could differ.
    if (!RenumberObjects(roomID))
        return std::nullopt;
    QList<TPlacedObject> objects;
    {
        TCachedQuery query;
        if (!RunStatement(query,
                          QStringLiteral("select LampID, X, Y, LampIconToolID from tblGraphicsLampInfo where RoomID=? "
                                         "order by LampID"),
                          {roomID}))
            return std::nullopt;
        while (query.next())
            objects.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                            query.value(3).toInt(), QString()});
    }
    // Filled in after the query above has ended, because GetIconFileName runs a query of its own
    // for each object.
    for (TPlacedObject& object : objects)
        object.Picture = GetIconFileName(object.IconID);
    return objects;
}

// Icons without a picture name, or whose file is not found, are left out; LibraryIcons lists them
// as well. An icon here carries the full path that was found, not the stored name.
QList<TToolIcon> TRoomStore::ToolBarIcons()
{
    QList<TToolIcon> icons;
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select ID, BMPOnFileName from defTouchScreenIcon order by OrderNO, ID"),
                      {}))
        return icons;
    while (query.next()) {
        const QString name = query.value(1).toString().trimmed();
        const QString path = name.isEmpty() ? QString() : FindDesignerFile(UserFile::DesignerIcons, name);
        if (!path.isEmpty())
            icons.append({query.value(0).toInt(), path});
    }
    return icons;
}

// The join gives no row when the object's icon is no longer in the library. The object is then
// moved to icon 0 for good, so merely asking for the kind can change the table.
TObjectKind TRoomStore::ObjectKind(int roomID, int lampID)
{
    TCachedQuery query;
    if (RunStatement(query,
                     QStringLiteral("select i.Type from tblGraphicsLampInfo l join defTouchScreenIcon i on "
                                    "i.ID=l.LampIconToolID where l.RoomID=? and l.LampID=?"),
                     {roomID, lampID})
        && query.next()) {
        // A type outside the known kinds counts as a lamp, but here the icon exists and the object
        // keeps it.
        const int type = query.value(0).toInt();
        if (type >= int(TObjectKind::Lamp) && type <= int(TObjectKind::AirConditioner))
            return TObjectKind(type);
        return TObjectKind::Lamp;
    }
    ExecSQL(QStringLiteral("update tblGraphicsLampInfo set LampIconToolID=0 where RoomID=? and LampID=?"),
            {roomID, lampID});
    return TObjectKind::Lamp;
}

// Gives the name as stored, without a folder. An unknown icon and one whose name is empty or blank
// both get the default picture, so the result is usable in either case.
QString TRoomStore::GetIconFileName(int iconID)
{
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select BMPOnFileName from defTouchScreenIcon where ID=?"), {iconID})
        && query.next()) {
        const QString name = query.value(0).toString().trimmed();
        if (!name.isEmpty())
            return name;
    }
    return DefaultIconPicture;
}

std::optional<int> TRoomStore::AddIcon(TObjectKind kind)
{
    // An enum variable can hold a number that is none of its values after a cast, and the type is
    // stored as a plain number.
    if (int(kind) < int(TObjectKind::Lamp) || int(kind) > int(TObjectKind::AirConditioner))
        return std::nullopt;
    // Icon 0 is not counted towards the library's limit: it is the one objects fall back to when
    // theirs is gone.
    const std::optional<qint64> icons = CountDesignerRows(QStringLiteral("defTouchScreenIcon"), " where ID<>0");
    const std::optional<qint64> id = NextDesignerNumber(QStringLiteral("defTouchScreenIcon"), QStringLiteral("ID"));
    const std::optional<qint64> order = NextDesignerNumber(QStringLiteral("defTouchScreenIcon"),
                                                           QStringLiteral("OrderNO"));
    if (!icons || !id || !order)
        return std::nullopt;
    // The count and the numbers are limited separately. New numbers follow the largest one and do
    // not fill gaps, so after deletions the ID or the order can reach its limit while the library
    // still has room.
    if (*icons >= MaxLibraryIcons || *id > MaxIconID || *order > MaxIconID) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00004"));
        return std::nullopt;
    }
    // The icon starts without pictures: until a name is stored, GetIconFileName answers with the
    // default picture and ToolBarIcons leaves the icon out.
    if (!ExecSQL(QStringLiteral("insert into defTouchScreenIcon(ID,BMPOnFileName,BMPOffFileName,OrderNO,Type) "
                                "values(?,'','',?,?)"),
                 {*id, *order, int(kind)}))
        return std::nullopt;
    return int(*id);
}

// Lists every row in the tool bar's order, with name and type exactly as stored; a failed read
// gives an empty list.
QList<TLibraryIcon> TRoomStore::LibraryIcons()
{
    QList<TLibraryIcon> icons;
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select ID, BMPOnFileName, Type from defTouchScreenIcon order by OrderNO, ID"),
                      {}))
        return icons;
    while (query.next())
        icons.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt()});
    return icons;
}

// A new icon can also change the object's kind, since ObjectKind takes it from the icon's type.
// The object's other values stay as they are.
bool TRoomStore::SetObjectIcon(int roomID, int lampID, int iconID)
{
    // Checking the object too means that a LampID which is gone gives a message rather than an
    // update that changes no row.
    if (!RowExists(QStringLiteral("select 1 from defTouchScreenIcon where ID=?"), {iconID})
        || !RowExists(QStringLiteral("select 1 from tblGraphicsLampInfo where RoomID=? and LampID=?"),
                      {roomID, lampID})) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00003"));
        return false;
    }
    return ExecSQL(QStringLiteral("update tblGraphicsLampInfo set LampIconToolID=? where LampID=? and RoomID=?"),
                   {iconID, lampID, roomID});
}

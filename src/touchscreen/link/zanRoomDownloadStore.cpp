/*
 * Turns a room or an icon list received from a screen into database rows and designer files. Both
 * store functions take the same path: they refuse bad input first, stage the files in a
 * TStagedFiles, then pass the row changes to CommitWithRows as a callback that returns false at
 * the first step that fails. Texts about files that cannot be staged or stored collect in one
 * `why` string, which SayWhyNotStored shows when it is not empty.
 */
#include "touchscreen/link/zanRoomDownloadStore.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomNames.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/files/zanRoomConfigReader.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "touchscreen/files/zanStagedFiles.h"

#include <QFile>

namespace {

// The icon list as received, in the list folder's TMP folder, and the library's copy of it beside that folder.
const QString ReceivedIconListFolder = UserFile::DesignerIconList + QStringLiteral("/TMP");
// The two names differ only in letter case, so on a file system that ignores case the separate TMP
// folder is what keeps the files apart.
const QString ReceivedIconListName = QStringLiteral("LIGHT");
const QString LibraryIconListName = QStringLiteral("light");

// Nothing means either that the read failed or that the room has no row; StoreReceivedRoom gives
// up in both cases.
std::optional<QString> PictureOfRoom(int roomID)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select RoomPicName from tblGraphicsRoomInfo where RoomID=?"), {roomID})
        || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool ReadConfig(int roomID, const QByteArray& config, RoomDownloadStore::TConfigForm form)
{
    return form == RoomDownloadStore::TConfigForm::Ini ? RoomConfigReader::ReadIniForm(roomID, config)
                                                       : RoomConfigReader::ReadTextForm(roomID, config);
}

bool StoreIconRow(const TScreenIcon& icon, int orderNO)
{
    // The row of icon 0 survives the delete in StoreReceivedIcons, so a plain insert could meet a
    // row that is already there. It is looked up first, and a look-up that fails stops the store
    // instead of trying the insert.
    if (icon.ID == 0) {
        TCachedQuery query;
        if (!RunStatement(query, QStringLiteral("select 1 from defTouchScreenIcon where ID=0"), {}))
            return false;
        if (query.next())
            return ExecSQL(QStringLiteral("update defTouchScreenIcon set BMPOnFileName=?,BMPOffFileName=?,OrderNO=?,"
                                          "Type=? where ID=0"),
                           {icon.OnPicture, icon.OffPicture, orderNO, icon.Type});
    }
    return ExecSQL(QStringLiteral("insert into defTouchScreenIcon(ID,BMPOnFileName,BMPOffFileName,OrderNO,Type) "
                                  "values(?,?,?,?,?)"),
                   {icon.ID, icon.OnPicture, icon.OffPicture, orderNO, icon.Type});
}

// A file of the download that cannot be staged or flushed (a folder that cannot be read or made, a file that cannot
// be written) is said by name; the window then says that nothing was stored.
void SayWhyNotStored(const QString& why)
{
    if (!why.isEmpty())
        ShowMessageBox(why);
}

} // namespace

namespace RoomDownloadStore {

QString ReceivedPictureName(const QString& roomName, const QByteArray& picture)
{
    return roomName + (picture.startsWith("BM") ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
}

std::optional<int> RoomOfName(const QString& roomName)
{
    TCachedQuery query;
    // When several rooms match, the lowest RoomID wins. A failed read gives the same empty answer
    // as no match.
    if (!RunStatement(query, QStringLiteral("select RoomID from tblGraphicsRoomInfo where RoomPicName=? collate nocase "
                                            "or RoomPicName=? collate nocase order by RoomID limit 1"),
                      {roomName + QStringLiteral(".bmp"), roomName + QStringLiteral(".jpg")})
        || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

std::optional<int> StoreReceivedRoom(const QString& roomName, const QByteArray& config, const QByteArray& picture,
                                     TConfigForm form, std::optional<int> replacedRoom)
{
    const QString pictureName = ReceivedPictureName(roomName, picture);
    // The room's name is the base of its file names: one safe name, without the "." that would end it.
    if (!IsSafeDesignerFileName(pictureName) || roomName.contains(QLatin1Char('.'))) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00000"));
        return std::nullopt;
    }
    // The old picture name must be read now: the commit deletes the row that holds it, and the
    // names of the files to remove come from it.
    const std::optional<QString> oldPicture = replacedRoom ? PictureOfRoom(*replacedRoom) : std::nullopt;
    if (replacedRoom && !oldPicture)
        return std::nullopt;

    TStagedFiles files;
    QString why;
    if (!PrepareDesignerFolders(&why)
        || !files.Add(UserFile::DesignerRoomFiles, roomName + QStringLiteral(".ini"), config, &why)
        || !files.Add(UserFile::DesignerRoomPictures, pictureName, picture, &why)) {
        SayWhyNotStored(why);
        return std::nullopt;
    }
    // Removal goes by the stored name, so when "Hall.bmp" is received again as "Hall.jpg", the
    // .bmp is marked to go as well.
    if (oldPicture) {
        files.Remove(UserFile::DesignerRoomFiles, RoomConfigFileName(*oldPicture));
        files.Remove(UserFile::DesignerRoomPictures, *oldPicture);
    }
    std::optional<int> roomID;
    const bool stored = files.CommitWithRows(
        [&] {
            // The old rows go before NewRoom adds the new ones, and ReadConfig comes last because
            // it needs the new RoomID.
            if (replacedRoom && !TRoomStore::DeleteRoomRows(*replacedRoom))
                return false;
            roomID = TRoomStore::NewRoom(pictureName);
            return roomID && ReadConfig(*roomID, config, form);
        },
        &why);
    SayWhyNotStored(why);
    // roomID may already hold a number when ReadConfig or the commit fails, so `stored` decides
    // what is returned.
    return stored ? roomID : std::nullopt;
}

bool StoreReceivedIcons(const QByteArray& list, const QList<TReceivedIconPicture>& pictures)
{
    int refused = 0;
    const QList<TScreenIcon> icons = ScreenListFiles::ParseIconList(list, &refused);
    if (refused > 0)
        return false;
    TStagedFiles files;
    QString why;
    if (!PrepareDesignerFolders(&why) || !files.Add(ReceivedIconListFolder, ReceivedIconListName, list, &why)
        || !files.Add(UserFile::DesignerIconList, LibraryIconListName, list, &why)) {
        SayWhyNotStored(why);
        return false;
    }
    for (const TReceivedIconPicture& picture : pictures)
        if (!files.Add(UserFile::DesignerIcons, picture.Name, picture.Bytes, &why)) {
            SayWhyNotStored(why);
            return false;
        }
    const bool stored = files.CommitWithRows(
        [&] {
            // Icon 0 is spared here and updated by its own line; when the list has no line for it,
            // the old row stays as it was.
            if (!ExecSQL(QStringLiteral("delete from defTouchScreenIcon where ID<>0")))
                return false;
            for (int line = 0; line < icons.size(); ++line)
                if (!StoreIconRow(icons[line], line + 1))
                    return false;
            return true;
        },
        &why);
    SayWhyNotStored(why);
    return stored;
}

} // namespace RoomDownloadStore

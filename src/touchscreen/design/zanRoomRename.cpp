/*
 * Renames a room's picture file and the name in its row as one step. RenameRoomPicture reads the
 * current name, builds the new one with the old extension, checks that it is usable and free,
 * renames the file and then updates the row. Every refusal comes before the first change; after
 * it, only the row's update can still fail, and that renames the file back.
 */
#include "touchscreen/design/zanRoomRename.h"

#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

// Nothing comes back both when the room has no row and when the read fails; the caller refuses the
// rename either way.
std::optional<QString> CurrentRoomPicture(int roomID)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select RoomPicName from tblGraphicsRoomInfo where RoomID=?"), {roomID})
        || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

// The new picture name: the base name with the extension of the current one.
QString RenamedPicture(const QString& currentName, const QString& newBaseName)
{
    // The extension is what follows the last dot, so "Hall.east.jpg" renamed "Garden" becomes
    // "Garden.jpg": the middle part belongs to the old base name and goes with it.
    const QString suffix = QFileInfo(currentName).suffix();
    return suffix.isEmpty() ? newBaseName : newBaseName + '.' + suffix;
}

// The base name is tested for being empty on its own, because the full name would still read
// ".jpg". The length limit also applies to the base name, without the extension.
bool IsRenameNameUsable(const QString& newBaseName, const QString& newName)
{
    if (newBaseName.isEmpty() || !IsSafeDesignerFileName(newName)) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00000"));
        return false;
    }
    return zanIsValidString(newBaseName, TRoomStore::MaxPictureBaseName, true, LanguageType);
}

// Another room has the name, or a file of that name (in any letter case) lies in the pictures' folder.
bool IsRoomNameTaken(const QString& newName)
{
    // Both places are asked, since a row may name a picture whose file is gone, and a file may lie
    // in the folder without belonging to a room.
    TCachedQuery query;
    const bool rowFound =
        RunStatement(query, QStringLiteral("select 1 from tblGraphicsRoomInfo where RoomPicName=? collate nocase"),
                     {newName})
        && query.next();
    return rowFound || !FindDesignerFile(UserFile::DesignerRoomPictures, newName).isEmpty();
}

} // namespace

QString RenameRoomPicture(int roomID, const QString& typedBaseName)
{
    const std::optional<QString> currentName = CurrentRoomPicture(roomID);
    if (!currentName) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00005"));
        return QString();
    }
    const QString newBaseName = typedBaseName.trimmed();
    const QString newName = RenamedPicture(*currentName, newBaseName);
    if (!IsRenameNameUsable(newBaseName, newName))
        return QString();
    if (IsRoomNameTaken(newName)) {
        ShowMessageBox(GetLanguageText("frmEditRoomName", "00004"));
        return QString();
    }

    // The file first: a row that names a picture which is not there is what a failure must never leave.
    const QString oldPath = FindDesignerFile(UserFile::DesignerRoomPictures, *currentName);
    // The file stays in the folder it was found in. When no file was found, both paths are empty
    // and only the row is renamed.
    const QString newPath = oldPath.isEmpty() ? QString() : QFileInfo(oldPath).dir().filePath(newName);
    if (!oldPath.isEmpty() && !QFile::rename(oldPath, newPath)) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00000"));
        return QString();
    }
    const bool stored = RunInTransaction([&] {
        return ExecSQL(QStringLiteral("update tblGraphicsRoomInfo set RoomPicName=? where RoomID=?"),
                       {newName, roomID});
    });
    if (!stored) {
        // Puts the old file name back, so that the row, which still holds the old name, finds its
        // picture.
        if (!oldPath.isEmpty())
            QFile::rename(newPath, oldPath);
        return QString();
    }
    return newName;
}

/*
 * Holds the room names in memory and carries each change of them through to RoomList.ini, the
 * database rows and the room's file. `Load` is the one way to get an object; the changing methods
 * then work on a copy of the list and put it into `names_` after everything else has succeeded, so
 * a refused change leaves the object as it was. Adding touches the list file alone, while renaming
 * and removing need the open database, because they wrap the row changes and the list write in one
 * transaction. Files do not roll back with that transaction, so they are put back by hand.
 */
#include "touchscreen/standalone/zanStandaloneRooms.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanScreenIni.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"
#include "touchscreen/standalone/zanStandaloneStore.h"

#include <QFile>
#include <filesystem>

namespace {

// Gives false so that a caller can show the message and fail in one return; `Load` ignores the
// result and returns nothing itself.
bool RefuseRooms(const QString& reason)
{
    ShowMessageBox(reason);
    return false;
}

// The error_code overload turns a failed rename into false; an exception would leave `Rename` from
// inside its transaction callback, past the code that restores the file and the list.
bool RenameRoomFile(const QString& from, const QString& to)
{
    std::error_code failed;
    std::filesystem::rename(from.toStdString(), to.toStdString(), failed);
    return !failed;
}

// Writes the list, whole or not at all (why it could not in *error); without the database the Mode section lists
// no special scene.
bool WriteRoomListFile(const QStringList& rooms, QString* error = nullptr)
{
    if (DModule().IsOpen())
        return StandaloneRoomFiles::WriteRoomList(rooms, error);
    return WriteWholeFile(StandaloneRoomFiles::FilePath(StandaloneRoomFiles::RoomListName),
                          StandaloneRoomFiles::RoomListBytes(rooms, {}), error);
}

} // namespace

std::optional<TStandaloneRooms> TStandaloneRooms::Load()
{
    const QString existing = FindDesignerFile(UserFile::StandaloneRoomFiles, StandaloneRoomFiles::RoomListName);
    if (existing.isEmpty()) {
        const QStringList rooms = StandaloneRoomFiles::DefaultRooms();
        // The folder has to exist before the list can be written into it; whichever step fails
        // leaves its reason in `why`.
        if (QString why; !MakeFolder(UserFilePath(UserFile::StandaloneRoomFiles), &why) || !WriteRoomListFile(rooms, &why)) {
            RefuseRooms(WithReason(
                QStringLiteral("The room list cannot be written in %1").arg(UserFilePath(UserFile::StandaloneRoomFiles)),
                why));
            return std::nullopt;
        }
        return TStandaloneRooms(rooms);
    }
    QFile file;
    if (const QString refusal = OpenChosenFile(existing, file, FileBound::ScreenFile); !refusal.isEmpty()) {
        RefuseRooms(refusal);
        return std::nullopt;
    }
    const TScreenIniReader ini(file.readAll());
    const QString section = QStringLiteral("Room");
    // A count that is no number reads as 0, which gives a list without rooms rather than a
    // refusal.
    const int count = ini.Value(section, QStringLiteral("RoomCount")).toInt();
    // Names are checked against those already taken in, so of two equal names the second is
    // reported, with its place in the file. One bad name refuses the whole list.
    TStandaloneRooms rooms({});
    for (int n = 1; n <= count; ++n) {
        const QString name = ini.Value(section, QStringLiteral("RoomName%1").arg(n));
        if (const QString fault = rooms.NameFault(name, -1); !fault.isEmpty()) {
            RefuseRooms(QStringLiteral("%1, room %2: %3").arg(existing).arg(n).arg(fault));
            return std::nullopt;
        }
        rooms.names_ << name;
    }
    return rooms;
}

// With the rooms "Hall" and "Hall 2", the base "Hall" goes through "Hall 2" to "Hall 3". Among the
// base and the numbers 2 to size + 1 there is one more candidate than there are rooms, so one is
// not taken. The bound also ends the loop when the base is unfit for another reason; the result
// can then still be refused by `Add`.
QString TStandaloneRooms::FreeName(const QString& base) const
{
    QString name = base;
    for (int n = 2; !NameFault(name, -1).isEmpty() && n <= names_.size() + 1; ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

// Room `index` is left out of the comparison so that a room can change the letter case of its own
// name; -1 matches no place and compares with every room.
QString TStandaloneRooms::NameFault(const QString& name, int index) const
{
    if (const QString fault = StandaloneStore::RoomNameFault(name); !fault.isEmpty())
        return fault;
    for (int i = 0; i < names_.size(); ++i)
        if (i != index && names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("There is a room named \"%1\" already").arg(names_[i]);
    return QString();
}

bool TStandaloneRooms::Add(const QString& name)
{
    if (const QString fault = NameFault(name, -1); !fault.isEmpty())
        return RefuseRooms(fault);
    QStringList rooms = names_;
    rooms << name;
    if (QString why; !WriteRoomListFile(rooms, &why))
        return RefuseRooms(WithReason(QStringLiteral("The room list cannot be written"), why));
    names_ = rooms;
    return true;
}

bool TStandaloneRooms::Rename(int index, const QString& name)
{
    if (index < 0 || index >= names_.size())
        return false;
    const QString oldName = names_[index];
    // Compared with letter case: "hall" to "Hall" is a real rename and goes on, while an unchanged
    // name succeeds without needing the database.
    if (name == oldName)
        return true;
    if (const QString fault = NameFault(name, index); !fault.isEmpty())
        return RefuseRooms(fault);
    if (!DModule().IsOpen())
        return RefuseRooms(QStringLiteral("The designer's database is not open"));

    QStringList rooms = names_;
    rooms[index] = name;
    const QString folder = UserFile::StandaloneRoomFiles;
    const QString oldFile = FindDesignerFile(folder, StandaloneRoomFiles::RoomFileName(oldName));
    // A rename in letter case only finds the room's own file under the new name: it goes to the name as typed.
    const QString newFile = UserFilePath(folder + QLatin1Char('/') + StandaloneRoomFiles::RoomFileName(name));
    bool fileMoved = false;
    bool listWritten = false;
    QString why;
    // The list is written last, so a failure of the rows or the file leaves it untouched. The two
    // flags record what was really done outside the database, since the transaction can also fail
    // after the callback has finished.
    const bool done = DModule().RunInTransaction([&] {
        if (!StandaloneStore::RenameRoomRows(oldName, name))
            return false;
        // A room that has no file yet is renamed in the rows and the list alone.
        if (!oldFile.isEmpty() && !(fileMoved = RenameRoomFile(oldFile, newFile)))
            return false;
        return listWritten = WriteRoomListFile(rooms, &why);
    });
    if (done) {
        names_ = rooms;
        return true;
    }
    // The rows went back with the transaction; the file and the list go back too.
    if (fileMoved)
        RenameRoomFile(newFile, oldFile);
    // `names_` still holds the old names here, as it changes only on success.
    if (listWritten)
        WriteRoomListFile(names_);
    return RefuseRooms(WithReason(QStringLiteral("The room \"%1\" cannot be renamed").arg(oldName), why));
}

bool TStandaloneRooms::Remove(int index)
{
    if (index < 0 || index >= names_.size())
        return false;
    if (!DModule().IsOpen())
        return RefuseRooms(QStringLiteral("The designer's database is not open"));
    const QString room = names_[index];
    QStringList rooms = names_;
    rooms.removeAt(index);
    bool listWritten = false;
    QString why;
    const bool done = DModule().RunInTransaction(
        [&] { return StandaloneStore::DeleteRoomRows(room) && (listWritten = WriteRoomListFile(rooms, &why)); });
    if (!done) {
        // The list may have been written before the transaction failed; it is written again from
        // the unchanged `names_` so that it still names the room.
        if (listWritten)
            WriteRoomListFile(names_);
        return RefuseRooms(WithReason(QStringLiteral("The room \"%1\" cannot be deleted").arg(room), why));
    }
    names_ = rooms;
    // The list no longer names the file: a file that stays is never sent again.
    const QString file = FindDesignerFile(UserFile::StandaloneRoomFiles, StandaloneRoomFiles::RoomFileName(room));
    // Done after the transaction has succeeded, because a deleted file could not be brought back
    // by a rollback.
    if (!file.isEmpty())
        QFile::remove(file);
    return true;
}
